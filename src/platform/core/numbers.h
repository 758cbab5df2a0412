// The ways numbers are written and read. None of them depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace casino {

/// "{0:00.00}": two decimals and at least two whole digits (7.5 is "07.50").
std::string formatPaddedMoney(double value);

/// "{0:0.00}": two decimals (7.5 is "7.50").
std::string formatMoney(double value);

/// "00": a whole number of at least two digits.
std::string formatTwoDigits(double value);

/// The plain number: at most 15 significant digits, no trailing zeros, no exponent (1500, 2.5).
std::string formatPlain(double value);

/// Rounds to `places` decimals, halves to the even neighbour.
double roundHalfToEven(double value, int places = 0);

/// The whole text, blanks around it aside, must be a finite decimal number.
std::optional<double> parseDouble(std::string_view text);

/// The whole text, blanks around it aside, must be a 32-bit integer.
std::optional<int> parseInt(std::string_view text);

/// Whether the whole text, blanks around it aside, is a number of any size: infinities and NaN count.
bool isNumber(std::string_view text);

}  // namespace casino
