// The themed building blocks of every screen.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"
#include "shared/art/icons.h"
#include "shared/art/theme.h"

namespace casino {

enum class ButtonLook {
    Plain,    ///< Dark, with a gold edge.
    Lit,      ///< Plain, glowing: the other phase of a blink.
    Primary,  ///< Gold: the one thing to do next.
    Bare,     ///< No frame, for the top bar.
};

/// The button without its text.
Sprite buttonSprite(Vec2 size, ButtonLook look);
Sprite iconButtonSprite(Icon icon, ButtonLook look);
inline constexpr Vec2 kIconButtonSize{44, 44};

/// Its text is the child "label".
Button& addButton(Node& parent, std::string name, const Rect& rect, std::string text,
                  ButtonLook look = ButtonLook::Plain);
Button& addIconButton(Node& parent, std::string name, Vec2 center, Icon icon, ButtonLook look = ButtonLook::Plain);
Toggle& addToggle(Node& parent, std::string name, const Rect& rect, std::string text);
TextInput& addTextField(Node& parent, std::string name, const Rect& rect, std::string placeholder, bool masked = false);

/// With a caption along its top, unless that is empty.
Node& addPanel(Node& parent, std::string name, const Rect& rect, const std::string& caption = "");
/// Moves a panel and repaints it, its glass reaching `wings` beyond each side: the parts on it keep their places.
void placePanel(Node& panel, const Rect& rect, double wings);
/// Takes the clicks that would go to what lies under it.
Node& addCard(Node& parent, std::string name, const Rect& rect);

// These fill the screen whatever its shape; their parent must cover the stage.
void addFelt(Node& parent, Color felt);
/// Takes every click. Transparent, it is only a click blocker.
Node& addBackdrop(Node& parent, std::string name, Color color);
/// Both give a node at the bar's place on the stage, for its content.
Node& addTopBar(Node& parent);
Node& addBottomBar(Node& parent);
/// For a table's bars: on a wide screen, what lies left of `theme::kTopBarRightGroup` in the top bar and left of
/// `theme::kBottomBarRightGroup` in the bottom bar keeps to the screen's left edge, the rest to its right edge.
void keepBarsToSides(Node& topBar, Node& bottomBar);

/// A caption with its value below, in the top bar.
Label& addStat(Node& topBar, std::string name, const std::string& caption, double x, double width,
               Color color = theme::kIvory);
/// The player's name as a stat: a long name ends in an ellipsis at a size that can be read, and shows whole in a
/// tooltip under the pointer.
Label& addNameStat(Node& topBar, std::string name, double x, double width);

}  // namespace casino
