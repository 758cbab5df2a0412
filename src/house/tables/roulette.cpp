/*
 * Plays roulette on whichever layout its options name: the layout decides the pockets, the numbers
 * a spot covers and what the spot returns, so one Game serves the single-zero, double-zero and
 * twelve-number wheels. Stakes become spots through spotOf, both when a round is checked and when
 * it is paid. The functions at the end differ in layout, limits, result key and schedule.
 */
#include "house/tables/roulette.h"

#include <algorithm>

#include "games/roulette/rules/bet_book.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using namespace roulette;
using enum BetType;

class Roulette final : public Game {
public:
    // The layout is held by reference and must outlive the table. Fields that a table leaves out
    // keep these defaults, so an empty Options is a single-zero wheel that sends no payouts.
    struct Options {
        const Layout& layout = SingleZero();
        BetLimits limits;
        std::string_view resultKey = "result";
        bool tellsPayouts = false;
    };

    explicit Roulette(const Options& options) : options_(options) {}

    std::size_t spots() const override { return options_.layout.coverage.size(); }

    bool accepts(std::span<const Stake> stakes) const override {
        std::vector<BetRecord> records;
        for (const Stake& stake : stakes) {
            // A spot that covers no numbers is not on this layout, and refuses the whole round
            // before the limits are looked at.
            if (options_.layout.getnos(spotOf(stake)).empty()) return false;
            records.push_back({spotOf(stake), stake.amount});
        }
        return roundRefusals(options_.layout, options_.limits, records).empty();
    }

    Outcome draw(Random& random) const override { return {std::to_string(random.pick(options_.layout.pockets))}; }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const bool wins = std::ranges::count(options_.layout.getnos(spotOf(stake)), parseInt(outcome.result)) > 0;
        return wins ? stake.amount * options_.layout.practiceReturn(spotOf(stake)) : 0;
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        result.put(options_.resultKey, settlement.outcome.result).put("totalbet", formatPlain(settlement.staked));
    }

    void greet(const Account& account) const override {
        if (!options_.tellsPayouts) return;
        // The tables show ten times what they are told.
        const auto tenth = [&](BetType type, int pos) { return options_.layout.practiceReturn({type, pos}) / 10.0; };
        // The figures come from the same practiceReturn that payout uses, so a spot that returns
        // 36 is told as 3.6. One position speaks for its whole bet type, except ZERO, which is
        // read at 9 and at 1; spots of one type that returned different amounts would not show
        // here.
        account.send("payoutdetails",
                     {{"aw", options_.layout.hasPocket(kDoubleZero)},
                      {"wt", 3 * options_.layout.streets},
                      {"insideBets", ParamObject{{"STRAIGHTBETSPAY", tenth(STRAIGHT, 1)},
                                                 {"SPLITBETSPAY", tenth(SPLIT, 1)},
                                                 {"STREETBETSPAY", tenth(STREET, 1)},
                                                 {"CORNERBETSPAY", tenth(CORNER, 1)},
                                                 {"LINEBETSPAY", tenth(LINE, 1)},
                                                 {"DOUBLEZEROONEROWPAY", tenth(ZERO, 9)},
                                                 {"DOUBLEZEROSPLITPAY", tenth(ZERO, 1)}}},
                      {"outsideBets", ParamObject{{"DOZEN", tenth(DOZEN, 1)}, {"EVENODD", tenth(OTHER, kOnEven)}}}});
    }

private:
    // Checks neither the type nor the position: an unreadable position becomes -1, and accepts
    // turns the stake away if the layout has no numbers for it.
    static Spot spotOf(const Stake& stake) {
        return {static_cast<BetType>(stake.type), parseInt(stake.position).value_or(-1)};
    }

    Options options_;
};

TablePlan table(const Roulette::Options& options, std::optional<Schedule> schedule = std::nullopt) {
    return {std::make_unique<Roulette>(options), schedule};
}

TablePlan withEarlyResult(int cycle, int earlyResultAt) {
    // Betting closes at the early result and the round settles one second later. For europeanTimer
    // that is a draw told at 61, wins paid at 62 and a new round at 69.
    return table({}, Schedule{.cycle = cycle, .earlyResultAt = earlyResultAt, .resultAt = earlyResultAt + 1});
}

TablePlan american(bool holdsWins) {
    // With no early result, betting runs to second 50, where the draw and the settling fall
    // together, and nine seconds are left before the next round.
    return table({.layout = DoubleZero(), .limits = kAmericanLimits, .tellsPayouts = true},
                 Schedule{.cycle = 59, .resultAt = 50, .holdsWins = holdsWins});
}

}  // namespace

TablePlan singleZeroRoulette() {
    return table({.resultKey = "wheelresult"});
}

TablePlan europeanTimer() {
    return withEarlyResult(69, 61);
}

TablePlan europeanMiniTimer() {
    return withEarlyResult(49, 41);
}

TablePlan neighboursTimer() {
    return withEarlyResult(59, 52);
}

TablePlan neighboursMiniTimer() {
    return withEarlyResult(49, 37);
}

TablePlan americanTimer() {
    return american(false);
}

TablePlan americanTakeWin() {
    return american(true);
}

TablePlan twelveNumberRoulette() {
    return table(
        {.layout = TwelveNumber(), .limits = kTwelveNumberLimits, .resultKey = "wheelresult", .tellsPayouts = true});
}

}  // namespace casino::house
