#pragma once

#include <algorithm>
#include <string>

#include "platform/core/numbers.h"

namespace casino::Utils {

/// Cuts the number, as it is written, after `nplaces` decimals: 2.3456 gives 2.34, and 0.29 stays 0.29.
inline double getCustomRoundedNumber(double num, int nplaces) {
    const std::string text = formatPlain(num);
    const auto point = text.find('.');
    if (point == std::string::npos) return parseDouble(text).value_or(-1);
    return nplaces < 0 ? -1 : parseDouble(text.substr(0, point + 1 + nplaces)).value_or(-1);
}

}  // namespace casino::Utils

namespace casino::Extensions {

/// Sets every element, and gives the array back.
template <class Array, class Value>
Array& Populate(Array& arr, const Value& value) {
    std::ranges::fill(arr, value);
    return arr;
}

}  // namespace casino::Extensions
