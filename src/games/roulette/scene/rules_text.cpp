/*
 * Turns a room's layout, limits and furniture into the paragraphs and payout rows of its rules
 * window. Both payout tables are built by payoutRows from the same list of bet kinds and differ
 * just in the function that writes the return. Row i therefore names the same bet in both, which
 * TableMenu relies on when it replaces the returns by index.
 */
#include "games/roulette/scene/rules_text.h"

#include <fmt/core.h>

#include "platform/core/numbers.h"

namespace casino::roulette {
namespace {

using Details = WheelGamesPayoutDetails;

// One row of the payout table. The example spot stands for its whole kind when numbers are counted
// or a return is looked up; the member pointer picks the matching field from whichever details
// object is passed in.
struct BetKind {
    std::string_view name;
    Spot example;
    double Details::*payout;
};

/// The kinds of bet that the layout has.
std::vector<BetKind> betKinds(const Layout& layout) {
    using enum BetType;
    std::vector<BetKind> kinds{{"Straight", {STRAIGHT, 1}, &Details::straightBet},
                               {"Split", {SPLIT, 1}, &Details::splitBet},
                               {"Street", {STREET, 1}, &Details::streetBet},
                               {"Corner", {CORNER, 1}, &Details::carnorBet}};
    if (layout.hasPocket(kDoubleZero)) kinds.push_back({"Top line", {ZERO, 9}, &Details::doublezeroonerowBet});
    // No numbers behind the first line spot means that the layout has no line bets. The Line row
    // is then left out and the dozen field is shown as Block.
    if (layout.getnos({LINE, 1}).empty()) {
        kinds.back().name = "Corner, column";
        kinds.push_back({"Block", {DOZEN, 1}, &Details::dozenBet});
    } else {
        kinds.push_back({"Line", {LINE, 1}, &Details::sixBet});
        kinds.push_back({"Dozen, column", {DOZEN, 1}, &Details::dozenBet});
    }
    kinds.push_back({"Even chances", {OTHER, kOnEven}, &Details::evenoddBet});
    return kinds;
}

std::vector<Rules::Payout> payoutRows(const Layout& layout, const std::function<std::string(const BetKind&)>& returns) {
    std::vector<Rules::Payout> rows;
    for (const BetKind& kind : betKinds(layout)) {
        // Counting the example's numbers on this layout keeps the row true to it; one number gives
        // "Straight (1 number)", without the plural s.
        const std::size_t count = layout.getnos(kind.example).size();
        rows.push_back({fmt::format("{} ({} number{})", kind.name, count, count == 1 ? "" : "s"), returns(kind)});
    }
    return rows;
}

}  // namespace

std::vector<Rules::Payout> serverPayouts(const Layout& layout, const WheelGamesPayoutDetails& details) {
    // The member access binds tighter than the product, so the field is read first and then
    // multiplied: 3.6 is shown as 36.
    return payoutRows(layout, [&](const BetKind& kind) { return formatPlain(10 * details.*kind.payout); });
}

Rules rulesOf(const RouletteRoom& room) {
    const Layout& layout = *room.layout;
    Rules rules{
        .title = std::string(room.title),
        .payouts = payoutRows(
            layout, [&](const BetKind& kind) { return fmt::format("{} x", layout.practiceReturn(kind.example)); }),
        .practiceReturn = layout.paysBack};
    // The rows still hold the practice returns at this point; TableMenu::ShowRules writes the
    // server's values over them when the window opens.
    if (room.furniture.payoutsFromServer) rules.payoutsCaption = "PAYOUTS, TIMES THE STAKE";

    // The highest number follows from the streets of three: 12 streets end at 36.
    rules.paragraphs = {
        fmt::format("The ball comes to rest on one of the numbers {} to {}. Every bet that covers that number wins.",
                    layout.hasPocket(kDoubleZero) ? "00 and 0" : "0", 3 * layout.streets),
        "Pick a chip and tap a number, the line between two, the corner of four, the lower edge of a street, or one of "
        "the outer boxes. Tap again to add a chip. Hold a spot, or right-click it, to take its bet off.",
    };
    if (room.furniture.racetrack != Racetrack::None) {
        rules.paragraphs.emplace_back(
            "The racetrack lists the numbers in the order of the wheel. A number there puts a chip on itself and on "
            "its two neighbours on each side; Tiers, Orphelins and Voisins put one on every number beside them. These "
            "are straight bets, and are taken off on the board.");
    }
    rules.paragraphs.emplace_back(room.howToPlay);
    rules.paragraphs.push_back(fmt::format("A spot takes {} to {}. All bets together may put at most {} on one number.",
                                           room.limits.minBetLimit, room.limits.maxBetLimit, room.limits.STRAIGHTMAX));
    return rules;
}

}  // namespace casino::roulette
