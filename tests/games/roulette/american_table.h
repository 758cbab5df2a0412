// A seat in one of the two double-zero rooms, against a server that says only what the test pushes.
#pragma once

#include "games/roulette/roulette_table.h"

namespace casino::roulette {

inline constexpr const char* kAmerican = "SpecialAmRouletteTimer";
inline constexpr const char* kTakeWin = "KelRouletteTimer";

inline int roundSecond(RouletteTable& table) {
    return table.session().timeValue + table.session().st.wholeSeconds();
}

/// Runs until the clock next reads `second`, and the room has acted on it.
inline void runTo(RouletteTable& table, int second) {
    EXPECT_TRUE(table.waitUntil([&] { return roundSecond(table) == second; }, 60));
    table.wait(0.1);
}

/// Pushes the result at second 50, and runs until the wheel has stopped on it.
inline void playOut(RouletteTable& table, const ParamObject& result) {
    runTo(table, 50);
    table.push("MR", result);
    table.awaitStop();
}

/// The names of the client's messages since the last call: "leave", "join" or the command's.
inline std::vector<std::string> sentNames(RouletteTable& table) {
    std::vector<std::string> names;
    for (const ParamObject& message : table.sent())
        names.push_back(message.findString("cmd").value_or(message.getString("type")));
    return names;
}

}  // namespace casino::roulette
