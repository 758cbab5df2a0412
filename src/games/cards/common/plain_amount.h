// How the card tables write a stake or a win: the plain number ("25", "2.5"), and from a trillion on by its size, so
// that no amount a faulty server sends runs out of its label.
#pragma once

#include <string>

#include "platform/core/numbers.h"
#include "shared/ui/amount_text.h"

namespace casino::cards {

inline std::string plainAmount(double value) {
    return formatAmountText(formatPlain(value));
}

}  // namespace casino::cards
