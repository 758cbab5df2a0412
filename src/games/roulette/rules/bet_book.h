// The bets on a table and the limits they keep to. It knows nothing of rounds, and never touches the balance.
#pragma once

#include <optional>
#include <vector>

#include "games/roulette/rules/layout.h"

namespace casino::roulette {

struct BetLimits {
    int minBetLimit = 2;         ///< of one spot
    int maxBetLimit = 10000;     ///< of one spot
    double STRAIGHTMAX = 10000;  ///< of the stakes that fall on one number
    double maxTotalBetLimit = 1'000'000;
};

struct BetRecord {
    Spot spot;
    double amount;

    bool operator==(const BetRecord&) const = default;
};

/// What a chip ran into.
enum class Limit {
    Exposure,
    TableFull,
    Balance,
    SpotMinimum,
    SpotFull,
    CutToSpotMaximum,  ///< the only one with which the chip is still placed
    RaisePassesTable,
    RaisePassesSpot,
    NewSpotPassesTable,
};

struct Placement {
    double staked = 0;
    std::optional<Limit> limit;
};

class BetBook {
public:
    BetBook(const Layout& layout, BetLimits limits) : layout_(&layout), limits_(limits) {}

    /// One record a spot, in the order the spots were first played.
    const std::vector<BetRecord>& allBets() const { return allBets_; }
    bool empty() const { return allBets_.empty(); }
    double totalBet() const;
    double getBetAmtOnPos(Spot spot) const;

    /// The part of all stakes that falls on one number.
    double exposure(int number) const;

    Placement AddBetRecord(Spot spot, double chip, double balance);

    /// Returns the stake that was on the spot.
    double RemoveBet(Spot spot);
    void clear();

    /// Returns what was added, which is less than the total only where the table's maximum cuts in.
    double doubleAll();

    /// A double was cut at the table's maximum, and nothing has been taken off since.
    bool BIsTableMaxBetLimit() const { return bIsTableMaxBetLimit_; }
    /// True while every exposure can still be doubled.
    bool isStriaghtPlayReached() const;
    /// Some stake would pass its maximum if it were doubled.
    bool isAnyBetReachedMaxBet() const;

private:
    bool checkMaxBetForStraightBets(const Numbers& numbers, double amount) const;
    std::optional<Limit> checkValidness(double onSpot, double chip, double balance) const;
    std::optional<Limit> CheckForOverrideBet(double raisedTo) const;

    const Layout* layout_;
    BetLimits limits_;
    std::vector<BetRecord> allBets_;
    bool bIsTableMaxBetLimit_ = false;
};

}  // namespace casino::roulette
