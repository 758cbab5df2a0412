#include "house/table.h"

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
    if (!type || !position || !amount || *amount <= 0) return std::nullopt;
    return Stake{*type, *position, *amount};
}

class PlayerSpunTable final : public Table {
public:
    using Table::Table;

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (auto answer = game->answer(cmd, params)) return account.send(answer->cmd, std::move(answer->params));
        if (cmd != game->stakesCommand()) return;
        const auto submission = game->asBetSubmission(params);
        auto stakes = submission ? takeStakes(account, *submission) : std::nullopt;
        if (!stakes || stakes->empty()) {
            ParamObject refusal{{"comment", "Invalid Bet"},
                                {"winamount", "0"},
                                {"handid", "0"},
                                {"realchips", formatPlain(account.balance)}};
            if (game->refusalTellsResult()) game->describe({.outcome = game->draw(floor.random)}, refusal);
            account.send("MR", std::move(refusal));
            return;
        }
        const Settlement settlement = settle(std::move(*stakes), game->draw(floor.random));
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
    return {{"realchips", account.balance},
            {"resultToCome", "1"},
            {"takebtnflag", "0"},
            {"betssent", "0"},
            {"actualtime", formatPlain(std::floor(floor.now * 1000))},
            {"nextHandStart", "0"}};
}

std::optional<std::vector<Stake>> Table::takeStakes(Account& account, const ParamObject& params,
                                                    std::span<const Stake> before) const {
    std::vector<Stake> stakes;
    if (!params.contains("MDOS")) return stakes;
    const ParamArray* records = params.findArray("MDOS");
    if (!records) return std::nullopt;
    std::vector<Stake> round(before.begin(), before.end());
    double total = 0;
    for (const ParamValue& record : *records) {
        const auto stake = readStake(record);
        if (!stake) return std::nullopt;
        stakes.push_back(*stake);
        round.push_back(*stake);
        total += stake->amount;
    }
    if (total > account.balance || !game->accepts(round)) return std::nullopt;
    charge(account, total);
    return stakes;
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
    settlement.win = roundHalfToEven(settlement.win, 2);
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
    if (plan.ownTable) return plan.ownTable(std::move(room), std::move(plan.game), floor);
    if (!plan.schedule) return std::make_unique<PlayerSpunTable>(std::move(room), std::move(plan.game), floor);
    return std::make_unique<TimedTable>(std::move(room), std::move(plan.game), floor, *plan.schedule);
}

}  // namespace casino::house
