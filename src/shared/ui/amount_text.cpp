#include "shared/ui/amount_text.h"

#include <cmath>

#include "platform/core/numbers.h"

namespace casino {

std::string formatAmount(double value) {
    // Whole once written to the cent: 24.999 shows as 25, not 25.00.
    const std::string cents = formatMoney(value);
    return cents.ends_with(".00") ? formatPlain(std::round(value)) : cents;
}

}  // namespace casino
