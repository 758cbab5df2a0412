/*
 * Holds the steps that tables share for turning a player's message into a settled hand. takeStakes
 * checks a whole submission and charges it, settle works out the win and tells the floor, and
 * sendResult reports it. settle leaves the balance alone, so the caller credits the win between
 * settle and sendResult, as the player-spun table does here.
 */
#include "house/table.h"

#include <algorithm>
#include <cmath>

#include "house/timed_table.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

std::optional<Stake> readStake(const ParamValue& value) {
    const auto* record = value.as<ParamObject>();
    if (!record) return std::nullopt;
    const auto type = record->findInt("bettype");
    const auto position = record->findString("betpos");
    const auto amount = record->findDouble("betamount");
    if (!type || !position || !amount || !isStakeMoney(*amount)) return std::nullopt;
    return Stake{*type, *position, roundHalfToEven(*amount, 2)};  // the cent it is, to the last bit
}

class PlayerSpunTable final : public Table {
public:
    using Table::Table;

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        // Questions to the game are answered first and take no money; a command that is neither
        // one of these nor the stakes command gets no reply.
        if (auto answer = game->answer(cmd, params)) return account.send(answer->cmd, std::move(answer->params));
        if (cmd != game->stakesCommand()) return;
        const auto submission = game->asBetSubmission(params);
        auto stakes = submission ? takeStakes(account, *submission) : std::nullopt;
        // A submission without "MDOS" comes back as an empty list, not as nullopt, and is refused
        // here too, so no hand is settled without a stake.
        if (!stakes || stakes->empty()) {
            ParamObject refusal{{"comment", "Invalid Bet"},
                                {"winamount", "0"},
                                {"handid", "0"},
                                {"realchips", formatPlain(account.balance)}};
            // This outcome only fills in the refusal: nothing is charged, settled or counted as a
            // hand.
            if (game->refusalTellsResult()) game->describe({.outcome = game->draw(floor.random)}, refusal);
            account.send("MR", std::move(refusal));
            return;
        }
        const Settlement settlement = settle(std::move(*stakes), game->draw(floor.random));
        // Must come before sendResult, which reads the balance for "realchips".
        account.balance += settlement.win;
        sendResult(account, settlement);
    }
};

}  // namespace

void Table::join(Account& account) {
    game->greet(account);
    account.send("LR", joinState(account));
}

ParamObject Table::joinState(const Account& account) const {
    return {{"realchips", account.balance.amount()},
            {"resultToCome", "1"},
            {"takebtnflag", "0"},
            {"betssent", "0"},
            {"actualtime", formatPlain(std::floor(floor.now * 1000))},
            {"nextHandStart", "0"}};
}

std::optional<std::vector<Stake>> Table::takeStakes(Account& account, const ParamObject& params,
                                                    const RoundStakes& before) const {
    if (!params.contains("MDOS")) return std::vector<Stake>{};
    const ParamArray* records = params.findArray("MDOS");
    // Records are counted before they are merged: on a board of two spots, three records are
    // refused even if they all name one spot.
    if (!records || records->size() > game->spots()) return std::nullopt;
    RoundStakes brought;
    for (const ParamValue& record : *records) {
        const auto stake = readStake(record);
        const auto spot = stake ? game->onSpot(*stake) : std::nullopt;
        if (!spot) return std::nullopt;
        brought.add(std::span(&*spot, 1));
    }
    // The round as it would stand: as large as the board, however many messages it took.
    RoundStakes round = before;
    // The limits are judged on the merged round, the balance only on what is new: with 60 on a
    // spot and 50 more brought, the game is asked about 110 and the balance must cover 50.
    round.add(brought.bySpot());
    if (brought.total() > account.balance || !game->accepts(round.bySpot())) return std::nullopt;
    charge(account, brought.total());
    return brought.take();
}

bool Table::takes(std::span<const Stake> stakes) const {
    return std::ranges::all_of(stakes, [](const Stake& stake) { return isStakeMoney(stake.amount); }) &&
           game->accepts(stakes);
}

void Table::charge(Account& account, double amount) const {
    account.balance -= amount;
    floor.received.emit(room, amount);
}

Settlement Table::settle(std::vector<Stake> stakes, const Outcome& outcome) {
    Settlement settlement{outcome, std::move(stakes)};
    for (const Stake& stake : settlement.stakes) {
        settlement.staked += stake.amount;
        settlement.win += game->payout(stake, outcome);
    }
    settlement.win = centsDown(settlement.win);
    // A settlement without stakes uses up no hand number, but it is still emitted below, so
    // listeners must expect empty ones.
    if (!settlement.stakes.empty()) settlement.handId = ++floor.lastHandId;
    floor.settled.emit(room, settlement);
    return settlement;
}

void Table::sendResult(const Account& account, const Settlement& settlement) const {
    ParamObject result{{"comment", "0"},
                       {"winamount", formatPlain(settlement.win)},
                       {"handid", std::to_string(settlement.handId)},
                       {"realchips", formatPlain(account.balance)}};
    game->describe(settlement, result);
    account.send("MR", std::move(result));
}

std::unique_ptr<Table> makeTable(std::string room, TablePlan plan, Floor& floor) {
    // Comes first, so a plan with both a schedule and a table of its own gets its own table.
    if (plan.ownTable) return plan.ownTable(std::move(room), std::move(plan.game), floor);
    if (!plan.schedule) return std::make_unique<PlayerSpunTable>(std::move(room), std::move(plan.game), floor);
    return std::make_unique<TimedTable>(std::move(room), std::move(plan.game), floor, *plan.schedule);
}

}  // namespace casino::house
