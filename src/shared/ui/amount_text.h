// How a table writes an amount that is not a balance (a stake, a win): two decimals when it has cents, and the
// plain number when it is whole ("25", "2.50"). Balances are `formatMoney` and `formatPaddedMoney`.
#pragma once

#include <string>

namespace casino {

std::string formatAmount(double value);

}  // namespace casino
