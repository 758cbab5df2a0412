// A titled window over a dimmed screen, and the rules window built on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "shared/art/theme.h"
#include "shared/seat/practice_return.h"

namespace casino {

/// It starts hidden. Its owner shows and hides `node`, since rooms do more than that when a window closes.
struct ModalWindow {
    Node& node;
    Node& body;  ///< The room below the title.
    Button& closeButton;
};

/// `parent` must cover the stage. Centred on it, or at `place`.
ModalWindow addModalWindow(Node& parent, std::string name, std::string title, Vec2 size);
ModalWindow addModalWindowAt(Node& parent, std::string name, std::string title, const Rect& place);

/// Where a table's history and rules windows stand, both alike, over the table area. An open slide menu's tabs lie
/// under the top right corner, whole, rather than peeking out at an edge.
inline constexpr Rect kTableWindow = Rect::around(theme::kTableArea.center(), {720, 500});

struct Rules {
    struct Payout {
        std::string bet;
        std::string returns;
    };

    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<Payout> payouts;  ///< The practice server's.
    std::string payoutsCaption = "PRACTICE PAYOUTS, STAKE INCLUDED";
    /// Said after the paragraphs, where the room plays at the practice house.
    std::optional<PracticeReturn> practiceReturn;
};

struct RulesWindow : ModalWindow {
    std::vector<Label*> payoutLabels;  ///< For a room whose server tells the payouts.
};

/// Marks the place in a rules window's title bar that is kept for the button of the room's rule video.
inline constexpr const char* kRuleVideoSlotTag = "RuleVideoSlot";

/// Named "RulesWindow".
RulesWindow addRulesWindow(Node& parent, const Rules& rules);

}  // namespace casino
