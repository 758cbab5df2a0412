/*
 * Builds the two sic bo rooms by filling in a `BoardLook` and handing it to the shared board view
 * and controller. The look gathers the cloth painter, one entry for each spot of the rules, and
 * the rules window with its texts and payouts. A single `timed` flag picks the felt, the title,
 * the first paragraph and whether there is a Play button. In both builders the view is attached
 * first, because the controller takes a reference to it, and the timed one also needs the view's
 * table and fit to place its clock.
 */
#include "games/dice/sicbo/rooms/sicbo_rooms.h"

#include <fmt/core.h>

#include "games/dice/board/board_controller.h"
#include "games/dice/board/timed/bet_region_game_logic_timer.h"
#include "games/dice/sicbo/art/board_art.h"
#include "games/dice/sicbo/art/board_layout.h"
#include "games/dice/sicbo/sicbo_game.h"
#include "platform/core/numbers.h"
#include "shared/art/theme.h"
#include "shared/ui/amount_text.h"

namespace casino::dice::sicbo {
namespace {

constexpr const char* kGame =
    "Three dice are rolled for every round. Pick a chip, put it on the spots you think the dice will make winners, "
    "and press Play. The dice tumble, and each spot that the roll wins lights up: green where you staked it, yellow "
    "where you did not.";
constexpr const char* kTimedGame =
    "Three dice are rolled for every round, on the server's clock for everyone at the table. Pick a chip and put it "
    "on the spots you think the dice will make winners: betting closes at second 50 of the clock, and your stakes go "
    "out by themselves. The dice tumble when the server rolls them, and each spot that the roll wins lights up: green "
    "where you staked it, yellow where you did not.";
constexpr const char* kSpots =
    "A die in the bottom row wins when any die shows its face, and pays more for two or three. A DOUBLE wins when at "
    "least two dice show its face, a TRIPLE when all three do, and ANY TRIPLE on three alike. A pair of faces wins "
    "when both show. A total wins when the three dice add up to it. SMALL is a total of 4 to 10 and BIG one of 11 to "
    "17; both lose to a triple.";
constexpr const char* kHands =
    "Hold a spot, or right-click it, to take its stake off. Undo and Redo step through this round's chips, Double "
    "stakes every spot once more, and after a round Rebet puts the last round's stakes down again.";

std::string limitsText() {
    const TableLimits& limits = practiceLimits();
    const auto range = [&](BetType type) {
        // One position stands for its whole kind here, which suits the kinds whose spots share
        // their limits. Totals differ from spot to spot, so they are written from their own table
        // below.
        const SpotLimits spot = limits.of({type, positionsOf(type).first});
        return fmt::format("{} to {}", formatPlain(spot.minimum), formatPlain(spot.maximum));
    };
    // `kSumMaximum` is indexed by total less 4, so the front is total 4 and entry 6 is total 10.
    // The sentence gives 17 and 11 the same figures, so it holds only while the table is the same
    // from both ends.
    return fmt::format(
        "A round stakes {} to {} in all. On one spot: a die {}, a double {}, a pair {}, a triple {}, any triple {}, "
        "small or big {}, a total {} to {} at 4 and 17 and up to {} at 10 and 11.",
        formatPlain(limits.tableMinimum), formatPlain(limits.tableMaximum), range(BetType::OneDice),
        range(BetType::DoubleDice), range(BetType::PairCombination), range(BetType::TripleDice),
        range(BetType::AnyTripleDice), range(BetType::SmallBig), formatPlain(kSumMinimum),
        formatPlain(kSumMaximum.front()), formatPlain(kSumMaximum[6]));
}

/// The bets of the payout list, in its order: the window shows each payout times 10, what a stake of 10 wins.
std::vector<std::string> payoutBets() {
    // These captions are matched to `rulesList()` by index alone: eight kinds, then the totals 4
    // to 17, 22 lines in all. A change of order or number on either side must be made on the other
    // too, or a caption shows another bet's payout.
    std::vector<std::string> bets{"A die shown once", "A die shown twice", "A die shown three times",
                                  "A double",         "A pair of faces",   "A triple",
                                  "Any triple",       "Small or big"};
    for (int total = 4; total <= 17; ++total) bets.push_back(fmt::format("Total {}", total));
    return bets;
}

}  // namespace

SpotTable sicBoSpots(Color felt) {
    SpotTable spots;
    for (const Spot& spot : allSpots()) {
        // Both painters keep their own copy of the spot, and of the felt where they need it, since
        // they are called long after this loop has ended.
        spots.push_back({.betType = static_cast<int>(spot.type),
                         .betPos = spot.position,
                         .betName = std::string(betName(spot.type)),
                         .place = spotPlace(spot),
                         .paint = [spot, felt](Canvas& canvas, const Rect& area,
                                               const BoardSpot&) { paintSpot(canvas, area, spot, felt); },
                         .stakeRoom = [spot](Vec2 size) { return stakeRoom(spot, size); }});
    }
    return spots;
}

Rules sicBoRulesText(bool timed) {
    Rules rules{.title = timed ? "Sic Bo Timer" : "Sic Bo",
                .paragraphs = {timed ? kTimedGame : kGame, kSpots, kHands, limitsText()},
                .payoutsCaption = "WHAT A STAKE OF 10 WINS, STAKE NOT INCLUDED",
                .practiceReturn = kPracticeReturn};
    const std::vector<double> payouts = practicePayouts().rulesList();
    const std::vector<std::string> bets = payoutBets();
    // The loop runs over the captions and does not check the payouts' length, so `rulesList()`
    // must hold at least as many entries. A payout of 1 is shown as 10.
    for (std::size_t i = 0; i < bets.size(); ++i) rules.payouts.push_back({bets[i], formatBalance(payouts[i] * 10)});
    return rules;
}

BoardLook sicBoLook(bool timed) {
    const Color felt = timed ? kSicBoTimerFelt : kSicBoFelt;
    // The timed room gets no Play button, as its stakes go out by the server's clock. Undo and
    // redo are there in both.
    return {.felt = felt,
            .cloth =
                [felt](Canvas& canvas, const BoardFit& fit) {
                    // `paintCloth` draws in stage units, while this canvas starts at the table
                    // area's corner. Shifting back by that corner puts the tray and frame where
                    // the stage coordinates of the layout say; without it they would stand off
                    // from the spots.
                    canvas.translate({-theme::kTableArea.x, -theme::kTableArea.y});
                    paintCloth(canvas, felt, fit);
                },
            .spots = sicBoSpots(felt),
            .chips = kSicBoChips,
            .dice = kDice,
            .rules = sicBoRulesText(timed),
            .alert = kAlert,
            .winScreen = {400, 300},
            .winPanel = kWinPanel,
            .score = kScore,
            .appIcon = kAppIcon,
            .undoRedo = true,
            .playButton = !timed};
}

void buildSicBo(Node& root) {
    // Built on the first call and kept until the program ends, so entering the room again does not
    // write the texts or the spot list anew.
    static const BoardLook look = sicBoLook(false);
    auto& view = root.attach<BoardView>(look, kSicBoRules);
    root.add("GameController").attach<BoardController>(view, std::make_unique<SicBoGame>(), kSicBoRules);
}

void buildSicBoTimer(Node& root) {
    static const BoardLook look = sicBoLook(true);
    auto& view = root.attach<BoardView>(look, kSicBoTimerRules);
    // The clock's rectangle is given for the unfitted stage, so it is moved by the view's own fit
    // before the timed board is made. The controller then gets that board as its extra argument,
    // which the untimed room leaves out.
    const auto board = timedBoard(view.frame.table, view.boardFit().moved(kClock), kSicBoTimerRules.timed.display);
    root.add("GameController").attach<BoardController>(view, std::make_unique<SicBoGame>(), kSicBoTimerRules, board);
}

}  // namespace casino::dice::sicbo
