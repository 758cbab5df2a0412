/*
 * Reads amounts of money from server parameters and lets one rule, asMoney, decide for numbers and
 * text alike what counts as an amount.
 */
#include "session/money.h"

#include <cmath>
#include <string>

#include "platform/core/numbers.h"

namespace casino {
namespace {

std::optional<double> asMoney(std::optional<double> amount) {
    // Zero is an amount. NaN, an infinity or a negative number ends up as nothing, just like a
    // missing key.
    return amount && std::isfinite(*amount) && *amount >= 0 ? amount : std::nullopt;
}

}  // namespace

std::optional<double> findMoney(const ParamObject& params, std::string_view key) {
    return asMoney(params.findDouble(key));
}

std::optional<double> findMoneyText(const ParamObject& params, std::string_view key) {
    const auto text = params.findString(key);
    return text ? asMoney(parseDouble(*text)) : std::nullopt;
}

double getMoney(const ParamObject& params, std::string_view key) {
    if (const auto money = findMoney(params, key)) return *money;
    throw ParamError("\"" + std::string(key) + "\" holds no amount of money");
}

}  // namespace casino
