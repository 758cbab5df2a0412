// A player seated at a table of any family, in the real app: what the tests of every room do and look at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "drive/any_room.h"
#include "drive/driver.h"
#include "platform/core/numbers.h"
#include "shared/table/game_room.h"

namespace casino {

/// "<bettype>/<betpos>:<amount>" for each record of one "MD".
using Bets = std::vector<std::string>;
/// An "MD" without the key, as opposed to one with an empty list.
inline const Bets kNoList{"no MDOS"};

class SeatedPlayer : public Driver {
public:
    /// Against the house, with 10000 chips.
    explicit SeatedPlayer(const std::string& room, DriverOptions options = {}) : Driver(std::move(options)) {
        login();
        join(room);
        sent();
    }

    /// Against a server that says only what the test pushes. Its "LR" has a balance of 1000 and the keys of `usual`,
    /// unless `state` says otherwise.
    SeatedPlayer(const std::string& room, ParamObject usual, const ParamObject& state) : Driver({.server = "silent"}) {
        login();
        join(room);
        usual.put("realchips", 1000.0);
        for (const ParamEntry& entry : state.entries()) usual.put(entry.key, entry.value);
        push("LR", usual);
    }

    /// Picks the chip and clicks each spot, given as "<bettype>/<betpos>".
    void bet(int chip, std::initializer_list<std::string_view> spots) {
        click("chips/" + std::to_string(chip));
        for (std::string_view spot : spots) click("spots/" + std::string(spot));
    }

    /// Every "MD" since the last call.
    std::vector<Bets> sentBets() {
        std::vector<Bets> messages;
        for (const ParamObject& params : sent("MD")) {
            Bets& bets = messages.emplace_back();
            if (!params.contains("MDOS")) {
                bets = kNoList;
                continue;
            }
            for (const ParamValue& value : params.getArray("MDOS")) {
                const ParamObject& record = value.object();
                bets.push_back(std::to_string(record.getInt("bettype")) + "/" + record.getString("betpos") + ":" +
                               formatPlain(record.getDouble("betamount")));
            }
        }
        return messages;
    }

    void pushTopUp(double amount, double balance) {
        push("refreshChips", {{"realchips", balance}, {"refreshAmount", amount}});
    }

    /// Runs until the round that is under way has been settled and drawn.
    void awaitStop() {
        EXPECT_TRUE(waitUntil([this] { return !audit().awaitsResult; }, 90));
        wait(0.1);
    }

    TableAudit audit() {
        const auto* room = engine().root().findComponent<GameRoom>();
        if (!room) throw DriveError("no room is loaded, but " + scene());
        return room->audit();
    }

    std::string balance() { return textOfFirst(kBalanceLabels); }
    std::string alert() { return textOfFirst(kAlertTexts); }
    /// The text of the first of `names` that is shown, as `text` gives it.
    std::string textOfFirst(std::span<const std::string_view> names) {
        for (const std::string_view name : names) {
            if (shows(name)) return text(name);
        }
        return text(names.front());
    }
    bool says(std::string_view label) { return std::ranges::count(texts(), label) > 0; }
};

}  // namespace casino
