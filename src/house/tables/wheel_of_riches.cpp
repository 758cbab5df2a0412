#include "house/tables/wheel_of_riches.h"

#include <map>

#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/riches/riches_table.h"
#include "house/tables/practice_odds.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

namespace riches = number_wheels::riches;
using riches::kBonus;
using riches::kFreeSpins;

/// The scene has loaded by then, and hears the limits and the payouts.
constexpr double kGreetingDelay = 1;

std::optional<Spot> spotOf(const Stake& stake) {
    const auto pos = parseInt(stake.position);
    if (!pos || stake.type < 0 || stake.type > static_cast<int>(BetType::COLUMN)) return std::nullopt;
    const Spot spot{static_cast<BetType>(stake.type), *pos};
    if (riches::richesBoard().getnos(spot).empty()) return std::nullopt;
    return spot;
}

/// Weights of the multipliers, in the order of `kBonusValues`; out of a thousand.
constexpr std::array<int, riches::kBonusValues.size()> kBonusOdds{400, 250, 150, 100, 50, 30, 15, 5};

/// The slots' weights, of `kSlotWeights`: the bonus and the free spins pay on every stake of the round, and are drawn
/// rarely enough to leave the house its edge.
constexpr int kNumbers = kBonus;
constexpr int kNumberWeight = 20;
constexpr int kBonusWeight = 1;
constexpr int kFreeSpinsWeight = 1;
constexpr int kSlotWeights = kNumbers * kNumberWeight + kBonusWeight + kFreeSpinsWeight;

/// The multiplier that a "bonusvalue" names.
constexpr int wholeOf(std::string_view digits) {
    int whole = 0;
    for (const char digit : digits) whole = 10 * whole + (digit - '0');
    return whole;
}

/// What a spot returns over many rounds, from the odds that the house draws by: the grid's numbers paid on each it
/// covers, the bonus's multiplier, and the free spins', each a draw of the numbers alone.
constexpr double paysBack() {
    double bonus = 0;
    for (std::size_t index = 0; index < kBonusOdds.size(); ++index)
        bonus += kBonusOdds.at(index) * wholeOf(riches::kBonusValues.at(index)) / 1000.0;
    const double freeSpins = (riches::kFewestFreeSpins + riches::kMostFreeSpins) / 2.0;
    const double spin = 36.0 / kNumbers;
    return (36.0 * kNumberWeight + kBonusWeight * bonus + kFreeSpinsWeight * freeSpins * spin) / kSlotWeights;
}
static_assert(agrees(paysBack(), riches::kRichesReturn.most));

class RichesGame final : public Game {
public:
    std::size_t spots() const override { return riches::richesBoard().coverage.size(); }

    bool accepts(std::span<const Stake> stakes) const override {
        std::vector<casino::Stake<Spot>> onSpots;
        for (const Stake& stake : stakes) {
            const auto spot = spotOf(stake);
            if (!spot) return false;
            onSpots.push_back({*spot, stake.amount});
        }
        return riches::roundRefusals(onSpots, riches::kHouseTableMaximum).empty();
    }

    /// The bonus carries its multiplier's index, the free spins their count.
    Outcome draw(Random& random) const override {
        const int slot = random.below(kSlotWeights);
        if (slot < kNumbers * kNumberWeight) return {std::to_string(slot / kNumberWeight), 0};
        if (slot >= kNumbers * kNumberWeight + kBonusWeight) {
            const int counts = riches::kMostFreeSpins - riches::kFewestFreeSpins + 1;
            return {std::to_string(kFreeSpins), riches::kFewestFreeSpins + random.below(counts)};
        }
        int roll = random.below(1000);
        int index = 0;
        while ((roll -= kBonusOdds.at(static_cast<std::size_t>(index))) >= 0) ++index;
        return {std::to_string(kBonus), index};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const int result = parseInt(outcome.result).value_or(-1);
        if (result == kFreeSpins) return 0;  // the free spins pay
        if (result == kBonus) return stake.amount * multiplier(outcome.bonus);
        const auto spot = spotOf(stake);
        if (!spot || std::ranges::count(riches::richesBoard().getnos(*spot), result) == 0) return 0;
        return stake.amount * riches::richesBoard().practiceReturn(*spot);
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        const int drawn = parseInt(settlement.outcome.result).value_or(-1);
        result.put("wheelresult", settlement.outcome.result)
            .put("freespin", drawn == kFreeSpins)
            .put("bonus", drawn == kBonus);
        if (drawn == kFreeSpins) result.put("freespincount", settlement.outcome.bonus);
        if (drawn == kBonus)
            result.put("bonusvalue",
                       std::string(riches::kBonusValues.at(static_cast<std::size_t>(settlement.outcome.bonus))));
    }

    static double multiplier(int index) {
        return parseDouble(riches::kBonusValues.at(static_cast<std::size_t>(index))).value_or(0);
    }
};

/// A player-spun table that greets each player with its limits and payouts, and plays the free spins that a round
/// has won, one for each request.
class RichesTable final : public Table {
public:
    using Table::Table;

    void join(Account& account) override {
        Table::join(account);
        seats_[&account] = {.joinedAt = floor.now};
    }

    void leave(Account& account) override {
        // Free spins that the player walked away from are still the player's.
        while (seats_.contains(&account) && seats_[&account].freeSpins > 0) playFreeSpin(account, false);
        seats_.erase(&account);
    }

    bool owes(const Account& account) const override {
        const auto seat = seats_.find(&account);
        return seat != seats_.end() && seat->second.freeSpins > 0;
    }

    void update() override {
        for (auto& [account, seat] : seats_) {
            if (seat.greeted || floor.now - seat.joinedAt < kGreetingDelay) continue;
            seat.greeted = true;
            greet(*account);
        }
    }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd != "MD" || !seats_.contains(&account)) return;
        if (riches::isFreeSpinRequest(params)) return playFreeSpin(account, true);
        if (seats_[&account].freeSpins > 0) return refuse(account);  // no round before the free spins are played
        auto stakes = takeStakes(account, params);
        if (!stakes || stakes->empty()) return refuse(account);
        const Settlement settlement = settle(std::move(*stakes), game->draw(floor.random));
        account.balance += settlement.win;
        if (settlement.outcome.result == std::to_string(kFreeSpins)) {
            seats_[&account].freeSpins = settlement.outcome.bonus;
            seats_[&account].stakes = settlement.stakes;
        }
        sendResult(account, settlement);
    }

protected:
    ParamObject joinState(const Account& account) const override {
        ParamObject state = Table::joinState(account);
        state.put("userinfo", ParamObject{{"realchips", account.balance.amount()}});
        return state;
    }

private:
    struct Seat {
        double joinedAt = 0;
        bool greeted = false;
        int freeSpins = 0;
        std::vector<Stake> stakes;  ///< of the round that won them
    };

    static void greet(const Account& account) {
        account.send("betdetails", {{"minbet", formatPlain(riches::kSpotMinimum)},
                                    {"maxbet", formatPlain(riches::kHouseTableMaximum)},
                                    {"maxstraightbet", formatPlain(riches::kSpotMaximum)},
                                    {"maxcornerbet", formatPlain(riches::kSpotMaximum)},
                                    {"minrowbet", formatPlain(riches::kSpotMinimum)},
                                    {"maxrowsbet", formatPlain(riches::kSpotMaximum)},
                                    {"maxoddevenbet", formatPlain(riches::kSpotMaximum)},
                                    {"maxdiamondsbet", formatPlain(riches::kSpotMaximum)},
                                    {"maxhalfsbet", formatPlain(riches::kSpotMaximum)}});
        // A tenth of what each returns, as the operator's tables tell it.
        const auto tenth = [](int returns) { return formatPlain(returns / 10.0); };
        account.send("PAYOUT", {{"straight", tenth(36)},
                                {"split", tenth(18)},
                                {"onerow", tenth(12)},
                                {"tworow", tenth(6)},
                                {"corner", tenth(9)},
                                {"column", tenth(3)},
                                {"evenodd", tenth(2)},
                                {"redblack", tenth(4)},
                                {"dozen", tenth(3)}});
    }

    /// A refused round still turns the wheel, for no hand and no win.
    void refuse(Account& account) {
        const Outcome outcome{std::to_string(floor.random.below(kNumbers)), 0};
        settle({}, outcome);
        account.send("MR", {{"comment", "Invalid Bet"},
                            {"handid", "0"},
                            {"wheelresult", outcome.result},
                            {"winamount", "0"},
                            {"realchips", formatPlain(account.balance)},
                            {"freespin", false},
                            {"bonus", false}});
    }

    /// Plays the won stakes again on a draw of the numbers alone, for nothing.
    void playFreeSpin(Account& account, bool answers) {
        Seat& seat = seats_[&account];
        if (seat.freeSpins <= 0) return;
        const Outcome outcome{std::to_string(floor.random.below(kNumbers)), 0};
        Settlement settlement{outcome, seat.stakes};
        for (const Stake& stake : seat.stakes) settlement.win += game->payout(stake, outcome);
        settlement.win = centsDown(settlement.win);
        floor.settled.emit(room, settlement);
        account.balance += settlement.win;
        --seat.freeSpins;
        if (!answers) return;
        account.send("MRFS", {{"freespinresult", outcome.result},
                              {"freespinwin", formatPlain(settlement.win)},
                              {"realchips", formatPlain(account.balance)},
                              {"remainingspins", seat.freeSpins}});
    }

    std::map<const Account*, Seat> seats_;
};

}  // namespace

TablePlan wheelOfRiches() {
    return {.game = std::make_unique<RichesGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<RichesTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
