#include "shared/seat/refusals.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/numbers.h"

namespace casino {

bool isChipLimit(Reason reason) {
    return reason >= Reason::TableFull && reason <= Reason::RaisePassesSpotMaximum;
}

std::optional<std::string> wordRefusal(std::span<const std::span<const RefusalText>> tables, Action action,
                                       Refusal refusal) {
    for (const std::span<const RefusalText> texts : tables) {
        const auto line = std::ranges::find_if(texts, [&](const RefusalText& text) {
            return text.reason == refusal.reason && text.action.value_or(action) == action;
        });
        if (line != texts.end()) return fmt::format(fmt::runtime(line->text), formatPlain(refusal.limit));
    }
    return std::nullopt;
}

Refusals chipChecks(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                    const ChipRules& rules) {
    Refusals refusals;
    for (const Reason check : rules.order) {
        switch (check) {
            case Reason::TableFull:
                if (total >= limits.tableMaximum) refusals.push_back({Reason::TableFull});
                break;
            case Reason::ChipAboveBalance:
                if (chip > balance) refusals.push_back({Reason::ChipAboveBalance});
                break;
            case Reason::BelowSpotMinimum:
                if (onSpot + chip < limits.spotMinimum) {
                    refusals.push_back(limits.spotMinimum > balance
                                           ? Refusal{Reason::ChipAboveBalance}
                                           : Refusal{Reason::BelowSpotMinimum, limits.spotMinimum});
                }
                break;
            case Reason::AboveSpotMaximum:
                if (onSpot >= limits.spotMaximum) refusals.push_back({Reason::AboveSpotMaximum, limits.spotMaximum});
                break;
            default: break;
        }
    }
    return refusals;
}

ChipVerdict checkChip(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                      const ChipRules& rules) {
    if (rules.cutsToBalance && chip > balance && balance > 0) chip = balance;
    ChipVerdict verdict{.refusals = chipChecks(onSpot, chip, total, balance, limits, rules)};
    if (!verdict.refusals.empty()) return verdict;

    double staked = chip;
    if (chip > limits.spotMaximum) {
        if (!rules.cutsToSpotMaximum) return {.refusals = {{Reason::AboveSpotMaximum, limits.spotMaximum}}};
        staked = limits.spotMaximum;
        verdict.refusals.push_back({Reason::CutToSpotMaximum, limits.spotMaximum});
    }
    if (onSpot == 0) {
        if (total + staked > limits.tableMaximum) return {.refusals = {{Reason::NewBetPassesTableMaximum}}};
    } else {
        const double raisedTo = onSpot + staked;
        const bool passesSpot = raisedTo > limits.spotMaximum;
        if (rules.spotMaximumFirst && passesSpot) return {.refusals = {{Reason::RaisePassesSpotMaximum}}};
        if (total + (rules.raiseCountsSpotTwice ? raisedTo : staked) > limits.tableMaximum)
            return {.refusals = {{Reason::RaisePassesTableMaximum}}};
        if (passesSpot) return {.refusals = {{Reason::RaisePassesSpotMaximum}}};
    }
    verdict.staked = staked;
    return verdict;
}

ChipVerdict cutToBalance(double onSpot, double chip, double balance, double spotMinimum) {
    if (chip <= balance) return {.staked = chip};
    if (onSpot + balance <= spotMinimum) return {.refusals = {{Reason::ShortOfBalance}}};
    return {.staked = balance};
}

Refusals roundChecks(std::span<const double> spotTotals, const StakeLimits& limits) {
    // Sums of cents, added in another order than the table added them, may differ from its own in the last bits.
    constexpr double kSlack = 1e-6;
    Refusals refusals;
    const auto passed = [&](Reason reason, double limit) {
        if (std::ranges::count(refusals, Refusal{reason, limit}) == 0) refusals.push_back({reason, limit});
    };
    double total = 0;
    for (const double onSpot : spotTotals) {
        if (onSpot < limits.spotMinimum - kSlack) passed(Reason::BelowSpotMinimum, limits.spotMinimum);
        if (onSpot > limits.spotMaximum + kSlack) passed(Reason::PassesSpotMaximum, limits.spotMaximum);
        total += onSpot;
    }
    if (total > limits.tableMaximum + kSlack) passed(Reason::PassesTableMaximum, limits.tableMaximum);
    if (total > 0 && total < limits.tableMinimum - kSlack) passed(Reason::BelowMinimumTotal, limits.tableMinimum);
    return refusals;
}

bool doubleRunsInto(Reason reason, double total, double largest, double balance, const StakeLimits& limits) {
    switch (reason) {
        case Reason::ShortOfBalance: return total > balance;
        case Reason::ReachesTableMaximum: return 2 * total >= limits.tableMaximum;
        case Reason::PassesTableMaximum: return 2 * total > limits.tableMaximum;
        case Reason::PassesSpotMaximum: return 2 * largest > limits.spotMaximum;
        default: return false;
    }
}

}  // namespace casino
