// Where a table's round stands, as the round driver writes it and the table's checks read it. No nodes, no clock.
#pragma once

namespace casino {

struct TableStatus {
    bool bettingOpen = false;
    bool waitsForResult = false;  ///< the stakes have gone out and no result has come yet
    bool wheelTurns = false;
    bool autoPlayWaits = false;  ///< between two rounds of an automatic run
    bool clicksAllowed = true;
    bool betsConfirmed = false;  ///< confirmed, or sent ahead of the result
    bool rebetArmed = true;      ///< a press of Rebet is taken; some tables take one a prompt
    bool rebetWaiting = false;   ///< nothing but a rebet will do
    bool hidesKeptChips = false;

    bool roundRunning() const { return waitsForResult || wheelTurns; }
};

}  // namespace casino
