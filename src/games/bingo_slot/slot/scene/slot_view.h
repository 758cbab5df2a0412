// The card slot's scene: the reels in their cabinet, the side payout panel that slides in from the right edge, the
// win, the stake input with + and -, the coin panel, Clear and Spin, the payout window, the slide menu with its
// history and rules, and the alert box. It decides nothing.
#pragma once

#include <array>
#include <vector>

#include "games/bingo_slot/slot/scene/bonus_text.h"
#include "games/bingo_slot/slot/scene/reels.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/digits_field.h"
#include "shared/ui/modal_window.h"

namespace casino::bingo_slot::slot {

/// The coin buttons, from the one nearest the top coin up.
inline constexpr std::array<int, 5> kCoins{1, 5, 10, 50, 100};

inline constexpr double kSidePanelSeconds = 1.5;
inline constexpr double kCardGap = 14;
inline constexpr double kSidePanelTab = 22;

/// Where the cabinet and its panels stand on the stage, for a screen that shows `visible` of it: as large as the space
/// between the bars lets the reels be, and spread over a wide screen. On a narrow screen the win stands over the note
/// at the cabinet's right; on a wide one the note stands at its left.
struct SlotPlan {
    Rect cabinet;
    Rect window;  ///< in the cabinet
    Vec2 card;
    Rect note;
    Rect win;
    /// The strip that cuts off the side payout panel, at the right edge of all; the panel is as wide as the win.
    Rect strip;
    Vec2 sidePanel;
    Rect alert;

    static SlotPlan forScreen(const Rect& visible);
    /// The side panel's left edge in the strip: open, it lies over the win with its tab beside the cabinet; closed,
    /// only its tab is left in the strip.
    double sidePanelOpenX() const { return strip.w - sidePanel.x - kSidePanelTab; }
    double sidePanelClosedX() const { return strip.w; }
};

class SlotView : public Component {
public:
    explicit SlotView(Node& root);

    const SlotPlan plan;
    const RoomFrame frame;
    ReelAnimationController& reels;
    /// Made, with the note, before the side payout panel, which slides in over both.
    Label& winAmtText;
    /// Closed; its tab slides it in and out.
    Node& sidePayoutPanel;
    Button& payoutTab;
    /// The payouts, in the side panel and in the payout window.
    std::array<std::array<Label*, kHandCount>, 2> valPayouts{};
    DigitsOnly& inputChipAmount;  ///< the step amount
    Button& minusBtn;
    Button& plusBtn;
    Button& clearBtn;
    Button& spinBtn;
    /// The coin panel: the coins gather under the top coin, which shows the one chosen.
    std::vector<Button*> objectsToTween;
    Button& topButton;
    Label& topButtonText;
    /// The app's download, with a tooltip; hidden.
    Node& androidIcon;
    Button& payoutBtn;
    const ModalWindow payoutPanel;
    const TableChrome chrome;
    playBonusTextAnim& bonusText;

    /// Where coin `index` stands while the panel is open, and where all gather when it is closed.
    Vec2 coinPlace(std::size_t index, bool open) const;
    void closeWindows();
    /// The stake input, the coins and the top coin: read-only or not.
    void setStakeEntry(bool open);

private:
    Node& targetPosition_;
};

/// The rules window's text, with the practice payouts.
Rules slotRules();

}  // namespace casino::bingo_slot::slot
