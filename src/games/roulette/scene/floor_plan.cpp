#include "games/roulette/scene/floor_plan.h"

namespace casino::roulette {
namespace {

constexpr double kMargin = 16;
constexpr double kGap = 8;
constexpr double kTop = 68;
constexpr double kBottom = 348;  ///< of what stands above the board
constexpr double kPanelHeight = 136;
constexpr double kWheelSize = 286;
constexpr double kLargestWheel = 294;
constexpr int kFewStreets = 4;
constexpr Rect kBoard{kMargin, 360, kStage.w - 2 * kMargin, 198};

Rect wheelAt(double x) {
    return Rect::around({x, (kTop + kBottom) / 2}, {kWheelSize, kWheelSize});
}

/// The wheel in the middle, and a column of panels on each side.
void planAroundWheel(FloorPlan& plan, const RouletteFurniture& furniture) {
    constexpr double kWidth = 210;
    const auto below = [](const Rect& above) {
        return Rect{above.x, above.bottom() + kGap, kWidth, kBottom - above.bottom() - kGap};
    };
    // On a wide screen the panels draw in, until they are in line with the numbers.
    const double inset = std::min((plan.board.w - kBoard.w) / 4, plan.board.w * 0.9 / 14);
    plan.wheel = wheelAt(kStage.center().x);
    plan.strip = {plan.board.x + inset, kTop, kWidth, kBottom - kTop};
    plan.side = {plan.board.right() - inset - kWidth, kTop, kWidth, kPanelHeight};
    plan.result = below(plan.side);
    // An open menu hangs over the upper panel, and must not hide the clock.
    if (furniture.slideMenu && furniture.slideMenu->direction == SlideMenuMotion::Direction::Down) {
        std::swap(plan.side, plan.result);
    }
    // The countdown is blank while the wheel turns, so the close-up hides nothing there.
    plan.closeUp = furniture.sidePanel == SidePanel::Countdown ? plan.side : plan.result;
    // A close-up that stays on needs a place of its own; those rooms have short strips.
    if (furniture.closeUpOffAfter) return;
    plan.strip.h = 80;
    plan.closeUp = below(plan.strip);
}

/// The wheel on the left, and the panels in a row above the racetrack.
void planWithRacetrack(FloorPlan& plan, const RouletteFurniture& furniture) {
    const double extra = plan.board.w - kBoard.w;
    plan.wheel = wheelAt(plan.board.x + kWheelSize / 2 + extra / 16);
    const double left = plan.wheel.right() + 10 + extra / 6;
    const double racetrackTop = kTop + kPanelHeight + kGap;
    plan.racetrack = {left, racetrackTop, plan.board.right() - left, kBottom - racetrackTop};

    // The strip comes last because the menu slides out over it, and it has nothing to press.
    constexpr double kSide = 160;
    constexpr double kResult = 128;
    constexpr double kStrip = 164;
    plan.panelWings = std::max(0.0, plan.racetrack.w - kSide - kResult - kStrip - 2 * kGap) / 6;
    const double between = 2 * plan.panelWings + kGap;
    plan.side = {left + plan.panelWings, kTop, kSide, kPanelHeight};
    plan.result = {plan.side.right() + between, kTop, kResult, kPanelHeight};
    plan.strip = {plan.result.right() + between, kTop, kStrip, kPanelHeight};
    plan.closeUp = furniture.sidePanel == SidePanel::Countdown ? plan.side : plan.result;
}

/// A board of few numbers stands beside a larger wheel, under the panels.
void planBesideWheel(FloorPlan& plan) {
    constexpr double kSize = 332;
    const Rect area{plan.board.x, kTop, plan.board.w, plan.board.bottom() - kTop};
    const double extra = area.w - kBoard.w;
    plan.wheel = {area.x + extra / 10, kTop, kSize, kSize};
    plan.closeUp = {plan.wheel.x + 34, area.bottom() - kPanelHeight - kGap, kSize - 68, kPanelHeight + kGap};

    const double left = plan.wheel.right() + 2 * kGap + extra / 8;
    const double boardTop = kTop + kPanelHeight + 2 * kGap;
    plan.board = {left, boardTop, area.right() - left, area.bottom() - boardTop};
    constexpr double kWidth = 200;
    plan.panelWings = std::max(0.0, plan.board.w - 2 * kWidth - kGap) / 4;
    plan.strip = {left + plan.panelWings, kTop, kWidth, kPanelHeight};
    plan.result = {plan.strip.right() + 2 * plan.panelWings + kGap, kTop, kWidth, kPanelHeight};
}

}  // namespace

FloorPlan floorPlan(const RouletteRoom& room, const ScreenFit& fit, double visibleWidth) {
    // The stage's height is all in use, so the table grows in width alone.
    const double width = std::min(kBoard.w * fit.tableScale, visibleWidth - 2 * kMargin);
    FloorPlan plan{.wheelScale = std::min(fit.wheelScale, kLargestWheel / kWheelSize),
                   .board = Rect::around(kBoard.center(), {width, kBoard.h})};
    // An alert stands at the foot of the wheel, or over the middle of the table where the wheel stands aside.
    bool alertInTheMiddle = false;
    if (room.layout->streets <= kFewStreets) {
        planBesideWheel(plan);
    } else if (room.furniture.racetrack == Racetrack::None) {
        planAroundWheel(plan, room.furniture);
    } else {
        planWithRacetrack(plan, room.furniture);
        plan.wheel.x += fit.wheelShift * kWheelSize / 2;
        alertInTheMiddle = true;
    }
    const double alertX = alertInTheMiddle ? plan.board.center().x : plan.wheel.center().x;
    plan.alert = Rect::around({alertX, plan.wheel.bottom() - 35}, {kWheelSize + 6, 72});
    return plan;
}

}  // namespace casino::roulette
