/*
 * Picks a scale for table and wheel by the screen's aspect ratio and returns it relative to the
 * 5:4 class, which itself comes out as 1, 1 and no shift.
 */
#include "games/roulette/scene/screen_fit.h"

namespace casino::roulette {
namespace {

struct AspectClass {
    std::string_view name;
    double from;
    double tableScale;
    double wheelScale;
    double wheelPanelX;
};

constexpr AspectClass kFiveByFour{"5:4", 1.25, 0.94, 0.94, 0.8};
constexpr AspectClass kOther{"Other", 0, 1, 1, 0.8};
// Must stay sorted from wide to narrow, as the first bound reached wins: 1.65 misses 1.7 and takes
// 16:10.
constexpr AspectClass kClasses[] = {
    {"16:9", 1.7, 1.3, 1.3, 0.97},
    {"16:10", 1.6, 1.2, 1.2, 0.9},
    {"3:2", 1.5, 1.12, 1.12, 0.86},
    {"4:3", 1.33, 1.0, 1.12, 0.8},
    kFiveByFour,
};

// For 16:9 the table scale is 1.3 / 0.94, about 1.38, and the shift 0.17.
ScreenFit relative(const AspectClass& found) {
    return {.name = found.name,
            .tableScale = found.tableScale / kFiveByFour.tableScale,
            .wheelScale = found.wheelScale / kFiveByFour.wheelScale,
            .wheelShift = found.wheelPanelX - kFiveByFour.wheelPanelX};
}

}  // namespace

ScreenFit GetResolutionRatio(double aspect) {
    for (const AspectClass& candidate : kClasses) {
        if (aspect >= candidate.from) return relative(candidate);
    }
    return relative(kOther);
}

}  // namespace casino::roulette
