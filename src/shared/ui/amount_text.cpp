/*
 * Writes amounts as text, each formatter handing those from `kLargestWrittenOut` up, of either
 * sign, to `formatBySize` and the rest to the ordinary number formats.
 */
#include "shared/ui/amount_text.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "platform/core/numbers.h"

namespace casino {
namespace {

/// "1.25 × 10¹²": three significant digits at most, and the power in superscript.
std::string formatBySize(double value) {
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    static constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string scientific = fmt::format("{:.2e}", std::abs(value));  // d.dde+xx
    const std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    // Trailing zeros go, then a point left bare: "2.50" becomes "2.5", and "3.00" first "3." and
    // then "3".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    std::string power;
    // Going through a number drops the plus sign and leading zeros. A minus sign would make `at`
    // throw, so a value such as 0.5, with its "e-01", must not get here.
    for (const char digit : std::to_string(parseInt(scientific.substr(e + 1)).value_or(0))) {
        power += kSuperscripts.at(static_cast<std::size_t>(digit - '0'));
    }
    return (value < 0 ? "-" : "") + mantissa + " × 10" + power;
}

bool isWrittenBySize(double value) {
    // Infinity counts as large; NaN does not, and goes to the ordinary formats.
    return !std::isnan(value) && std::abs(value) >= kLargestWrittenOut;
}

}  // namespace

std::string formatAmount(double value) {
    if (isWrittenBySize(value)) return formatBySize(value);
    // Whole once written to the cent: 24.999 shows as 25, not 25.00.
    const std::string cents = formatMoney(value);
    return cents.ends_with(".00") ? formatPlain(std::round(value)) : cents;
}

std::string formatPlainAmount(double value) {
    return isWrittenBySize(value) ? formatBySize(value) : formatPlain(value);
}

std::string formatBalance(double value, bool padded) {
    if (isWrittenBySize(value)) return formatBySize(value);
    return padded ? formatPaddedMoney(value) : formatMoney(value);
}

// Text that is no number comes back as it is, and so does a number of ordinary size, so that
// "5.10" keeps its zero. One with an exponent is rewritten whatever its size: "1e3" is formatted
// as 1000.
std::string formatAmountText(std::string_view text) {
    const auto value = parseDouble(text);
    if (!value) return std::string(text);
    const bool exponent = text.find_first_of("eE") != std::string_view::npos;
    return exponent || isWrittenBySize(*value) ? formatAmount(*value) : std::string(text);
}

}  // namespace casino
