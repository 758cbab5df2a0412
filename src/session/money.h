// Money as the server tells it: a finite amount, never below 0. A reply that tells of any other is bad, in the session
// and in every room alike.
#pragma once

#include <optional>
#include <string_view>

#include "platform/net/params.h"

namespace casino {

/// A double under `key`; nothing when the key is missing, holds another type, or holds no such amount.
std::optional<double> findMoney(const ParamObject& params, std::string_view key);

/// The same for an amount that travels as a text number.
std::optional<double> findMoneyText(const ParamObject& params, std::string_view key);

/// `findMoney`, or a ParamError.
double getMoney(const ParamObject& params, std::string_view key);

}  // namespace casino
