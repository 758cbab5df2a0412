#include "shared/seat/practice_return.h"

#include <cmath>

#include <fmt/core.h>

namespace casino {
namespace {

/// One decimal, down, so that the window never promises more than the house pays: 0.97297 is "97.2%".
std::string percent(double share) {
    const double tenths = std::floor(share * 1000 + 1e-9);
    return fmt::format("{:.1f}%", tenths / 10);
}

}  // namespace

std::string practiceReturnText(const PracticeReturn& range) {
    if (percent(range.least) == percent(range.most)) {
        return fmt::format("Over many rounds the practice house pays back {} of what is staked here.",
                           percent(range.most));
    }
    return fmt::format(
        "Over many rounds the practice house pays back between {} and {} of what is staked here, by bet.",
        percent(range.least), percent(range.most));
}

}  // namespace casino
