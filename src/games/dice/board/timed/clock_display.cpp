#include "games/dice/board/timed/clock_display.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/numbers.h"
#include "shared/art/theme.h"

namespace casino::dice {

ClockZones ClockZones::of(int gametime, int redOffset, int yellowOffset) {
    const int red = gametime - std::abs(redOffset);
    return {.redzonetime = red, .yellowzonetime = red - std::abs(yellowOffset)};
}

Zone ClockZones::zoneAt(int second) const {
    if (second >= redzonetime) return Zone::Red;
    return second >= yellowzonetime ? Zone::Yellow : Zone::Green;
}

ClockDisplay::ClockDisplay(ClockKind kind, Node& overlay, Label& lblTimeLeft, Image* ring)
    : kind_(kind), overlay_(overlay), lblTimeLeft_(lblTimeLeft), ring_(ring) {}

void ClockDisplay::SetZoneTime(int gametime, int redOffset, int yellowOffset) {
    gametime_ = gametime;
    zones_ = ClockZones::of(gametime, redOffset, yellowOffset);
}

bool ClockDisplay::UpdateClockTime(int second) {
    const Color color = ringColor(zones_.zoneAt(second));
    const int remaining = gametime_ - second;
    if (kind_ == ClockKind::Ring) {
        if (!overlay_.isActive()) return false;
        const double fill = gametime_ > 0 ? 1 - static_cast<double>(second) / gametime_ : 0;
        ring_->fillAmount = std::clamp(fill, 0.0, 1.0);
        ring_->color = color;
        lblTimeLeft_.setText(formatTwoDigits(std::max(0, remaining)));
        return false;
    }
    if (!isTimeEnabledFlag_) return false;
    lblTimeLeft_.setColor(color);
    if (remaining >= 1) {
        lblTimeLeft_.setText(formatTwoDigits(remaining));
        isGameJustStarted_ = false;
        return false;
    }
    lblTimeLeft_.setText("");
    return isGameJustStarted_;
}

void ClockDisplay::SetTimerEnabled(bool enabled) {
    if (overlay_.isActive() == enabled) return;
    overlay_.setActive(enabled);
    lblTimeLeft_.node().setActive(enabled);
}

void ClockDisplay::SetTimerEnabledFlag(bool enabled) {
    if (isTimeEnabledFlag_ == enabled) return;
    isTimeEnabledFlag_ = enabled;
    lblTimeLeft_.node().setActive(enabled);
}

ClockDisplay addClockDisplay(Node& parent, const Rect& rect, ClockKind kind) {
    Node& timer = parent.add("timer", rect);
    if (kind == ClockKind::Ring) {
        const double radius = std::min(rect.w, rect.h) / 2;
        const CountdownRing ring = addCountdownRing(timer, timer.bounds().center(), radius, radius * 0.62);
        return {kind, ring.ring.node(), ring.text, &ring.ring};
    }
    Image& overlay = addArt(timer, "overlay", timer.bounds(),
                            [area = Rect::ofSize(rect.size())](Canvas& canvas) { theme::paintPanel(canvas, area); });
    Label& label = addLabel(overlay.node(), "lblTimeLeft", overlay.node().bounds().inset(6), "",
                            {.size = rect.h * 0.6, .color = theme::kIvory});
    return {kind, overlay.node(), label, nullptr};
}

}  // namespace casino::dice
