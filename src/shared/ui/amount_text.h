// How a table writes an amount that is not a balance (a stake, a win): two decimals when it has cents, and the
// plain number when it is whole ("25", "2.50"). Balances are `formatBalance`.
//
// From a trillion on, an amount is written by its size ("1.25 × 10¹²"): no label holds its digits, and nobody reads
// them. Only a faulty server sends such a number; the wire allows up to 1.8 × 10³⁰⁸, and two of them add up to "∞".
#pragma once

#include <string>
#include <string_view>

namespace casino {

inline constexpr double kLargestWrittenOut = 1e12;

std::string formatAmount(double value);

/// The plain number ("25", "2.5", at most 15 significant digits), as the tables that write amounts so do, up to a
/// trillion.
std::string formatPlainAmount(double value);

/// "{0:0.00}", or with `padded` "{0:00.00}" (at least two whole digits), up to a trillion.
std::string formatBalance(double value, bool padded = false);

/// An amount that the server wrote as text: a number in an exponent's form ("1e308") or beyond a trillion is written
/// as `formatAmount` writes it; any other text stays as it came.
std::string formatAmountText(std::string_view text);

}  // namespace casino
