// The bingo scene: six tickets with their cells, stakes, win texts and amount fields, the buttons of the round, the
// result reels and the bonus plane, the ten stars, the double-up card, the win and jackpot amounts, the menu with its
// history and rules, and the alert box. It shows the model and runs the marks and blinks; it decides nothing.
#pragma once

#include <array>
#include <map>

#include "games/bingo_slot/bingo/rules/bingo_table.h"
#include "games/bingo_slot/bingo/scene/animate_texture.h"
#include "games/bingo_slot/bingo/scene/result_reels.h"
#include "shared/cards/card_view.h"
#include "shared/table/button_row.h"
#include "shared/table/hold_to_remove.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/modal_window.h"

namespace casino::bingo_slot::bingo {

/// One cell of a ticket: its mark, and its number.
struct TicketCell {
    Image* mark = nullptr;
    Label* text = nullptr;
};

struct TicketView {
    Node* node = nullptr;  ///< "tickets/<n>"
    HoldToRemove* input = nullptr;
    Label* stake = nullptr;       ///< `betLableOne` .. `betLableSix`
    Label* win = nullptr;         ///< `WinAmtLable1` .. 6: the ticket's win text as the server gives it
    Label* winCaption = nullptr;  ///< "WIN" beside it, while it shows one
    TextInput* field = nullptr;
    std::map<int, TicketCell> cells;  ///< by the cell's name
};

class BingoView : public Component {
public:
    explicit BingoView(Node& root);

    const RoomFrame frame;
    std::array<TicketView, kTickets> tickets;
    ButtonRow buttons;
    Button& startButton;
    Button& clearButton;
    Button& takeButton;
    Button& smallButton;
    Button& bigButton;
    Button& jackpotButton;
    Label& winLabel;
    Label& DoubleLable;
    ResultReels& reels;
    BonusPlane& plane;
    std::array<Image*, 10> stars{};
    CardView& Card;
    const TableChrome chrome;
    TableAlerts alerts;
    /// The app's download icon (`androidIcon`), hidden from the start; its tooltip shows while the pointer is on it.
    Node& androidIcon;
    /// The older five-plane reel, kept in the scene; nothing plays it.
    AnimateTexture& animateTexture;

    /// Labels, buttons and stars as the table's model and ledger have them.
    void present(const BingoTable& table);
    void showStars(int jackpot);
    /// Every star takes the "devup" picture, emptied.
    void disableStar();

    /// Number `number` (26 for none) marked on every ticket that has it.
    void mark(int number);
    /// The marks of these numbers come off; their texts stay.
    void unmark(const std::array<int, kColumns>& numbers);
    /// The cells blink green and white, half a second each.
    void blink(int ticket, const std::vector<std::string>& cells);
    /// Each blinking cell keeps the colour it has now.
    void stopBlinking();
    /// How many cells blink.
    int blinking() const;
    void clearFields();
    /// Every button of the bottom bar takes clicks, or none, each named in the log as it is switched.
    void setClickable(bool clickable);

private:
    TimedRoutine blinkCell(Image* mark);

    std::vector<RoutineHandle> blinks_;
};

/// The rules window's text, with the practice house's patterns and payouts.
Rules bingoRules();

}  // namespace casino::bingo_slot::bingo
