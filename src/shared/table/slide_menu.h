// The menu whose history, rules and leave buttons slide out from under its button.
#pragma once

#include <array>

#include "platform/widgets/button.h"

namespace casino {

/// For the history, rules and leave buttons in that order. The menu button, and so a closed tab, lies at 30.
struct SlideMenuMotion {
    enum class Direction { Down, Left };

    Direction direction = Direction::Down;
    std::array<double, 3> openAt{90, 137, 183};
    std::array<double, 3> openSeconds{0.55, 0.7, 0.8};
    std::array<double, 3> closeSeconds{0.2, 0.35, 0.45};
};

/// The slower pace of the tables whose tabs take a full second to come out.
inline constexpr SlideMenuMotion kUnhurriedMenu{.openSeconds = {0.55, 0.75, 1}, .closeSeconds = {0.3, 0.45, 0.55}};

/// Where the top bar has room for the menu button, and to its left for two more.
inline constexpr Vec2 kMenuButtonCenter{720, 28};

class SlideMenu : public Component {
public:
    /// `node` must cover the stage. The menu button toggles the menu by itself, unless `togglesItself` is cleared.
    SlideMenu(Node& node, const SlideMenuMotion& motion);

    /// Off for a table that decides itself what a press of the menu button does.
    bool togglesItself = true;

    Button& historybtn;
    Button& rulesbtn;
    /// The leave tab: it leaves the room, and closes nothing. `close()` is what closes the menu.
    Button& closebtn;
    Button& menuButton;

    bool isMenuClosed() const { return closed_; }
    void OpenButtonTabsInMenu() { slide(!closed_); }
    /// Closes the menu, sliding its tabs home; the room stays. Runs the movement and the click blocker even when the
    /// menu is closed already.
    void close() { slide(true); }
    /// Opens or closes it, running the movement and the click blocker either way.
    void setOpen(bool open) { slide(!open); }
    /// All four buttons.
    void setInteractable(bool interactable);

private:
    void slide(bool closed);

    SlideMenuMotion motion_;
    Node& raycastMenu_;
    bool closed_ = true;
    std::array<ValueTween, 3> tweens_;
    RoutineHandle unblock_;
};

/// Named "slideMenu", over the whole of `overlay`, which must cover the stage.
SlideMenu& addSlideMenu(Node& overlay, const SlideMenuMotion& motion);

}  // namespace casino
