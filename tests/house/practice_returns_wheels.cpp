// The wheels' cases for the test of the practice returns.
#include "house/practice_returns.h"
#include "house/tables/roulette.h"

namespace casino::house {

std::vector<ReturnCase> wheelReturnCases() {
    return {
        onSpot("single zero, a number", singleZeroRoulette(), {1, "17", 1}, {36.0 / 37, 36.0 / 37}, 2'000'000),
    };
}

}  // namespace casino::house
