#include "platform/core/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/text.h"

namespace casino {
namespace {

/// Rounds the number as it is written, halves away from zero, so that 1.005 shows as 1.01. It works on the digits of
/// the plain form, so no number is too large or too small for it.
std::string formatFixed(double value, std::size_t wholeDigits, std::size_t places) {
    const std::string plain = formatPlain(std::abs(value));
    const std::size_t point = std::min(plain.find('.'), plain.size());
    std::string fraction = point < plain.size() ? plain.substr(point + 1) : "";
    const bool roundsUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    std::string digits = plain.substr(0, point) + fraction;
    if (roundsUp) {
        // The carry turns trailing 9s into 0s, and a number of 9s alone gains a 1 in front.
        auto digit = digits.rbegin();
        for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
        if (digit == digits.rend()) {
            digits.insert(0, "1");
        } else {
            ++*digit;
        }
    }
    const std::size_t whole = digits.size() - places;
    if (whole < wholeDigits) digits.insert(0, wholeDigits - whole, '0');
    if (places > 0) digits.insert(digits.size() - places, ".");
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !zero ? "-" + digits : digits;
}

/// Reads the whole text, blanks around it and a leading '+' aside.
template <class Number>
std::errc scan(std::string_view text, Number& value) {
    const std::string trimmed = trim(text);
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return end != last ? std::errc::invalid_argument : error;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    if (scan(text, value) != std::errc{}) return std::nullopt;
    return value;
}

}  // namespace

std::string formatPaddedMoney(double value) {
    return formatFixed(value, 2, 2);
}

std::string formatMoney(double value) {
    return formatFixed(value, 1, 2);
}

std::string formatTwoDigits(double value) {
    return formatFixed(value, 2, 0);
}

std::string formatPlain(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    const std::string scientific = fmt::format("{:.14e}", std::abs(value));  // d.dddddddddddddde+xx
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    const int exponent = parse<int>(scientific.substr(17)).value_or(0);
    const auto wholeDigits = static_cast<std::size_t>(std::max(exponent, 0)) + 1;
    if (exponent < 0) digits.insert(0, static_cast<std::size_t>(-exponent), '0');
    if (digits.size() < wholeDigits) digits.resize(wholeDigits, '0');
    digits.insert(wholeDigits, ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return value < 0 ? "-" + digits : digits;
}

double roundHalfToEven(double value, int places) {
    const double factor = std::pow(10.0, places);
    const double scaled = value * factor;
    // From 2^52 on, a double has no fraction, and scaling it back would only lose its last bit.
    return std::abs(scaled) < 0x1p52 ? std::nearbyint(scaled) / factor : value;
}

std::optional<double> parseDouble(std::string_view text) {
    const auto value = parse<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

bool isNumber(std::string_view text) {
    double value = 0;
    const std::errc error = scan(text, value);
    return error == std::errc{} || error == std::errc::result_out_of_range;
}

}  // namespace casino
