// The card, dice and bingo tables' cases for the test of the practice returns.
#include "house/practice_returns.h"

namespace casino::house {

std::vector<ReturnCase> tableReturnCases() {
    return {};
}

}  // namespace casino::house
