// One player at one table of the house, on a clock of its own: what the tests of the house's tables look at.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "house/table.h"

namespace casino::house {

struct Sent {
    std::string cmd;
    ParamObject params;
};

/// The "MD" of these records.
inline ParamObject stakes(std::initializer_list<Stake> records) {
    ParamArray list;
    for (const Stake& stake : records)
        list.emplace_back(
            ParamObject{{"bettype", stake.type}, {"betpos", stake.position}, {"betamount", stake.amount}});
    return {{"MDOS", std::move(list)}};
}

class HouseSeat {
public:
    /// Seated with 10000 chips.
    explicit HouseSeat(TablePlan plan, const std::string& room = "Room")
        : table(makeTable(room, std::move(plan), floor)) {
        account.balance = 10000;
        account.line = [this](const ParamObject& message) {
            sent.push_back({message.getString("cmd"), message.getObject("params")});
        };
        table->join(account);
    }

    /// Runs the house's clock to `second` of a timed table's first round, on which the following rounds count on.
    void at(double second) {
        floor.now = second - kFirstRoundUnderWay;
        table->update();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const Sent& message : sent) names.push_back(message.cmd);
        return names;
    }
    const ParamObject& last(std::string_view cmd) const {
        for (auto message = sent.rbegin(); message != sent.rend(); ++message) {
            if (message->cmd == cmd) return message->params;
        }
        throw std::runtime_error("nothing sent");
    }

    Floor floor{Random(11)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<Sent> sent;
};

}  // namespace casino::house
