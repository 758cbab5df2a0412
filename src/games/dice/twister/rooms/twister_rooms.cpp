/*
 * Builds the two dice twister rooms from the shared dice board. Each builder makes the room's look
 * once, attaches a `BoardView` with it, then adds a controller node holding the `BoardController`
 * and the highlight of the faces. The view has to come first, as the controller and the highlight
 * are both built on it. The timed room also makes a clock, has no Play button and tells its own
 * closing times in the rules.
 */
#include "games/dice/twister/rooms/twister_rooms.h"

#include <memory>

#include "games/dice/board/board_controller.h"
#include "games/dice/board/timed/bet_region_game_logic_timer.h"
#include "games/dice/board/timed/clock_display.h"
#include "games/dice/twister/art/twister_art.h"
#include "games/dice/twister/rules/practice_returns.h"
#include "games/dice/twister/straight_bets.h"
#include "games/dice/twister/twister_game.h"
#include "shared/art/theme.h"

namespace casino::dice::twister {
namespace {

// Fills the foot of the limits panel's column, below the limits (y 66 to 120) and the win panel
// (128 to 188), with 8 between each; the panel itself ends at 256.
constexpr Rect kClock{604, 196, 172, 52};

/// One row a payout of the reply, in its order: the faces, high, mid, low, even, odd, mix, and each total.
Rules twisterRules(bool timed) {
    Rules rules{.title = timed ? "Dice Twister Timer" : "Dice Twister",
                .paragraphs = {"Three dice are rolled. Stake on a face, on high, mid or low, on all even, all odd or "
                               "a mix, or on the total of the three dice.",
                               "A face pays more the more dice show it. Low is a total of 3 to 9, mid 10 or 11, high "
                               "12 to 18. At most three faces may be staked in one round.",
                               timed ? "Betting closes at second 40 of each round and the stakes go out by themselves; "
                                       "the dice come at 45."
                                     : "Press Play to roll. After a round, Rebet places the same stakes again."},
                .payoutsCaption = "WHAT A STAKE OF 10 RETURNS, STAKE INCLUDED",
                .practiceReturn = kPracticeReturn};
    // These nine rows and the sixteen totals make 25. The order carries the meaning: a row moved
    // here would stand beside another bet's payout.
    for (const char* bet : {"A face on one die", "A face on two dice", "A face on all three dice", "High, 12 to 18",
                            "Mid, 10 or 11", "Low, 3 to 9", "All even", "All odd", "A mix of odd and even"}) {
        rules.payouts.push_back({bet, ""});
    }
    for (int total = kLowestTotal; total < kLowestTotal + kTotals; ++total) {
        rules.payouts.push_back({"Total " + std::to_string(total), ""});
    }
    return rules;
}

/// The highlight of the face spots, which the controller shows once the pointer is over the table.
void addStraightBets(BoardView& view, Node& controller) {
    // The frame joins the table before the component that is given the table to work on.
    addStraightBetsHighlight(view.frame.table, view.boardFit());
    controller.attach<StraightBetsHighlight>(view.frame.table, theme::kTableArea);
}

}  // namespace

BoardLook twisterLook(bool timed) {
    BoardLook look{.felt = kTwisterFelt,
                   .cloth = paintTwisterCloth,
                   .spots = twisterSpotTable(),
                   .dice = kDicePlaces,
                   .pastResults = kPastPanel,
                   .rules = twisterRules(timed),
                   .winScreen = {400, 486},  // over the totals, so that the dice and the lit faces stay in sight
                   .winPanel = {kLimitsPanel.x, 128, kLimitsPanel.w, 60},
                   .minMax = {kLimitsPanel.x, kLimitsPanel.y, kLimitsPanel.w,
                              54}};  // the app-download icon stays hidden in these rooms
    look.historyHeadings = {"No.", "Hand", "Dice", "Play", "Win"};
    // The server runs the timed rounds, so only the other room has a Play button.
    look.playButton = !timed;
    return look;
}

void buildDiceTwister(Node& root) {
    // Static, so the look is made on the first visit, serves later ones, and outlives any view
    // built from it. The timed room keeps a look of its own, as its rules and button differ.
    static const BoardLook look = twisterLook(false);
    auto& view = root.attach<BoardView>(look, kDiceTwisterRules);
    Node& controller = root.add("GameController");
    controller.attach<BoardController>(view, std::make_unique<TwisterGame>(TwisterGame::Round::PlayerSpun),
                                       kDiceTwisterRules);
    addStraightBets(view, controller);
}

void buildDiceTwisterTimer(Node& root) {
    static const BoardLook look = twisterLook(true);
    auto& view = root.attach<BoardView>(look, kDiceTwisterTimerRules);
    // Made before the controller, which takes it as its last argument. The clock's place goes
    // through the same fit as the rest of the table.
    const auto board =
        timedBoard(view.frame.table, view.boardFit().moved(kClock), kDiceTwisterTimerRules.timed.display);
    Node& controller = root.add("GameController");
    controller.attach<BoardController>(view, std::make_unique<TwisterGame>(TwisterGame::Round::Timed),
                                       kDiceTwisterTimerRules, board);
    addStraightBets(view, controller);
}

}  // namespace casino::dice::twister
