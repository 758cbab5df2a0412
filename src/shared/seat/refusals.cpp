/*
 * Judges a chip, a whole round or a doubling against the stake limits and the balance, and finds
 * the words for a refusal. `checkChip` is the full path for one chip: it runs `chipChecks` first,
 * and only when these find nothing does it work out the amount staked and hold the new totals
 * against the maxima. The functions keep no state; what varies between tables comes in through
 * `ChipRules` and the text tables.
 */
#include "shared/seat/refusals.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/numbers.h"

namespace casino {

bool isChipLimit(Reason reason) {
    // Compares positions in the enum, so the chip limits must stay together between these two
    // reasons when one is added or moved.
    return reason >= Reason::TableFull && reason <= Reason::RaisePassesSpotMaximum;
}

// Earlier tables win over later ones, and within a table the first match wins. A text without an
// action fits every action, so one meant for a single action has to stand before it.
std::optional<std::string> wordRefusal(std::span<const std::span<const RefusalText>> tables, Action action,
                                       Refusal refusal) {
    for (const std::span<const RefusalText> texts : tables) {
        const auto line = std::ranges::find_if(texts, [&](const RefusalText& text) {
            return text.reason == refusal.reason && text.action.value_or(action) == action;
        });
        // The text is a format string read at run time: a placeholder receives the limit, a text
        // without one ignores it, and a malformed one throws.
        if (line != texts.end()) return fmt::format(fmt::runtime(line->text), formatPlain(refusal.limit));
    }
    return std::nullopt;
}

namespace {

/// `SpotMinimum::OfTheChipBelowMaxima`: a chip of 1 that raises a stake, within the balance and below both maxima.
bool raisesByOne(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                 const ChipRules& rules) {
    return rules.minimum == SpotMinimum::OfTheChipBelowMaxima && chip == 1 && total != 0 && onSpot != 0 &&
           chip <= balance && total < limits.tableMaximum && onSpot < limits.spotMaximum;
}

std::optional<Refusal> belowMinimum(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                                    SpotMinimum minimum) {
    switch (minimum) {
        case SpotMinimum::OfTheStake:
            // The chip counts together with what lies on the spot: with a minimum of 10, a chip of
            // 5 passes on a spot that holds 5.
            if (onSpot + chip >= limits.spotMinimum) return std::nullopt;
            // When the balance itself is under the minimum, the balance is named as the reason
            // instead.
            if (limits.spotMinimum > balance) return Refusal{Reason::ChipAboveBalance};
            break;
        case SpotMinimum::OfTheChip:
            if (chip >= limits.spotMinimum) return std::nullopt;
            break;
        case SpotMinimum::OfTheChipBelowMaxima:
            // At either maximum the minimum raises no objection, which leaves the refusal to the
            // checks of the maxima.
            if (chip >= limits.spotMinimum || total >= limits.tableMaximum || onSpot >= limits.spotMaximum)
                return std::nullopt;
            if (total != 0 && chip > balance) return Refusal{Reason::ChipAboveBalance};
            break;
    }
    return Refusal{Reason::BelowSpotMinimum, limits.spotMinimum};
}

}  // namespace

Refusals chipChecks(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                    const ChipRules& rules) {
    const bool raisedByOne = raisesByOne(onSpot, chip, total, balance, limits, rules);
    Refusals refusals;
    // The table's order decides both which checks run and how their refusals are listed; a reason
    // missing from it is not checked here. Every failing check adds its own entry, so the result
    // may hold several.
    for (const Reason check : rules.order) {
        switch (check) {
            case Reason::TableFull:
                // With a maximum of 1000, a total of 995 and a chip of 10, counting the chip
                // refuses it at once. Otherwise only a total of 1000 or more is refused here, and
                // `checkChip` catches the 1005 later.
                if (rules.maximaCountTheChip ? total + chip > limits.tableMaximum : total >= limits.tableMaximum)
                    refusals.push_back({Reason::TableFull});
                break;
            case Reason::ChipAboveBalance:
                // A table that places partially needs just some balance, since `checkChip` lowers
                // the stake to what is there.
                if (rules.placesPartially ? balance <= 0 : chip > balance)
                    refusals.push_back({Reason::ChipAboveBalance});
                break;
            case Reason::BelowSpotMinimum:
                if (raisedByOne) break;
                if (const auto refusal = belowMinimum(onSpot, chip, total, balance, limits, rules.minimum))
                    refusals.push_back(*refusal);
                break;
            case Reason::AboveSpotMaximum:
                if (raisedByOne) break;
                if (rules.maximaCountTheChip ? onSpot + chip > limits.spotMaximum : onSpot >= limits.spotMaximum)
                    refusals.push_back({Reason::AboveSpotMaximum, limits.spotMaximum});
                break;
            default: break;
        }
    }
    return refusals;
}

ChipVerdict checkChip(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                      const ChipRules& rules) {
    // Cut before the checks, so that they judge the smaller chip: 50 with a balance of 30 is
    // checked as 30. An empty balance leaves the chip whole.
    if (rules.cutsToBalance && chip > balance && balance > 0) chip = balance;
    ChipVerdict verdict{.refusals = chipChecks(onSpot, chip, total, balance, limits, rules)};
    if (!verdict.refusals.empty()) return verdict;

    // Of a chip that goes down whatever its spot's limits, or one cut to what its spot has left, only the table's
    // maximum is asked.
    const bool spotHeld = !rules.placesPartially && !raisesByOne(onSpot, chip, total, balance, limits, rules);
    double staked = chip;
    if (rules.placesPartially) {
        staked = std::min(staked, balance);
        // A spot of 80 with a maximum of 100 takes 20 of a chip of 50.
        if (staked + onSpot > limits.spotMaximum) staked = limits.spotMaximum - onSpot;
        if (!(staked > 0)) return {};
    } else if (spotHeld && chip > limits.spotMaximum) {
        if (!rules.cutsToSpotMaximum) return {.refusals = {{Reason::AboveSpotMaximum, limits.spotMaximum}}};
        staked = limits.spotMaximum;
        // This entry goes along with a stake rather than refusing it, so a verdict with entries
        // may still place chips. It survives only on an empty spot: on any other, the full spot
        // maximum added to what lies there fails the raise checks below.
        verdict.refusals.push_back({Reason::CutToSpotMaximum, limits.spotMaximum});
    }
    if (onSpot == 0) {
        if (total + staked > limits.tableMaximum) return {.refusals = {{Reason::NewBetPassesTableMaximum}}};
    } else {
        const double raisedTo = onSpot + staked;
        const bool passesSpot = spotHeld && raisedTo > limits.spotMaximum;
        // When a raise passes both maxima, this rule decides which of the two is reported.
        if (rules.spotMaximumFirst && passesSpot) return {.refusals = {{Reason::RaisePassesSpotMaximum}}};
        // With a total of 500, 100 of it on the spot, and a chip of 50, the total is taken as 650
        // when the spot counts twice, and as 550 otherwise.
        if (total + (rules.raiseCountsSpotTwice ? raisedTo : staked) > limits.tableMaximum)
            return {.refusals = {{Reason::RaisePassesTableMaximum}}};
        if (passesSpot) return {.refusals = {{Reason::RaisePassesSpotMaximum}}};
    }
    verdict.staked = staked;
    return verdict;
}

ChipVerdict cutToBalance(double onSpot, double chip, double balance, double spotMinimum) {
    // A chip of 50 with a balance of 30, an empty spot and a minimum of 10 is staked as 30.
    if (chip <= balance) return {.staked = chip};
    if (onSpot + balance <= spotMinimum) return {.refusals = {{Reason::ShortOfBalance}}};
    return {.staked = balance};
}

Refusals roundChecks(std::span<const double> spotTotals, const StakeLimits& limits) {
    // Sums of cents, added in another order than the table added them, may differ from its own in the last bits.
    constexpr double kSlack = 1e-6;
    Refusals refusals;
    const auto passed = [&](Reason reason, double limit) {
        // Several spots that break the same limit give one refusal.
        if (std::ranges::count(refusals, Refusal{reason, limit}) == 0) refusals.push_back({reason, limit});
    };
    double total = 0;
    for (const double onSpot : spotTotals) {
        // An entry of 0 counts as a spot below a positive minimum, so the span should hold only
        // spots with a stake.
        if (onSpot < limits.spotMinimum - kSlack) passed(Reason::BelowSpotMinimum, limits.spotMinimum);
        if (onSpot > limits.spotMaximum + kSlack) passed(Reason::PassesSpotMaximum, limits.spotMaximum);
        total += onSpot;
    }
    if (total > limits.tableMaximum + kSlack) passed(Reason::PassesTableMaximum, limits.tableMaximum);
    // A round without stakes is not reported as below the table's minimum.
    if (total > 0 && total < limits.tableMinimum - kSlack) passed(Reason::BelowMinimumTotal, limits.tableMinimum);
    return refusals;
}

bool doubleRunsInto(Reason reason, double total, double largest, double balance, const StakeLimits& limits) {
    switch (reason) {
        // Doubling costs the present total once more, so a total of 100 needs a balance of 100,
        // not 200.
        case Reason::ShortOfBalance: return total > balance;
        // A total of 500 under a maximum of 1000 reaches it when doubled but does not pass it, so
        // the two reasons differ at exactly that point.
        case Reason::ReachesTableMaximum: return 2 * total >= limits.tableMaximum;
        case Reason::PassesTableMaximum: return 2 * total > limits.tableMaximum;
        case Reason::PassesSpotMaximum: return 2 * largest > limits.spotMaximum;
        default: return false;
    }
}

}  // namespace casino
