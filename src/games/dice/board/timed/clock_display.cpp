/*
 * Turns a round second into the clock the player sees. `TimerScript` works out a face of text,
 * colour and fill without touching a node, and `ClockView` then copies that face onto the nodes it
 * built once. `SetZoneTime` has to come before the first reading: with the initial betting time of
 * -1, the label kind would find no time left and ask for the table to close.
 */
#include "games/dice/board/timed/clock_display.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/numbers.h"
#include "shared/art/theme.h"

namespace casino::dice {

struct ClockView::Nodes {
    Node& overlay;
    Label& label;
    // Null for the label kind, which is how `show` tells the two apart.
    Image* ring;
};

ClockView::Nodes ClockView::addNodes(Node& parent, const Rect& rect, ClockDisplay kind) {
    Node& timer = parent.add("timer", rect);
    if (kind == ClockDisplay::Ring) {
        const double radius = std::min(rect.w, rect.h) / 2;
        const CountdownRing ring = addCountdownRing(timer, timer.bounds().center(), radius, radius * 0.62);
        return {ring.ring.node(), ring.text, &ring.ring};
    }
    Image& overlay = addArt(timer, "overlay", timer.bounds(),
                            [area = Rect::ofSize(rect.size())](Canvas& canvas) { theme::paintPanel(canvas, area); });
    // The label hangs under the panel, so switching the panel off takes the text with it.
    Label& label = addLabel(overlay.node(), "lblTimeLeft", overlay.node().bounds().inset(6), "",
                            {.size = rect.h * 0.6, .color = theme::kIvory});
    return {overlay.node(), label, nullptr};
}

ClockZones ClockZones::of(int gametime, int redOffset, int yellowOffset) {
    // Only the size of an offset counts, not its sign: with `gametime` 60 and offsets of 10 and
    // -15, red starts at 50 and yellow at 35.
    const int red = gametime - std::abs(redOffset);
    return {.redzonetime = red, .yellowzonetime = red - std::abs(yellowOffset)};
}

Zone ClockZones::zoneAt(int second) const {
    if (second >= redzonetime) return Zone::Red;
    return second >= yellowzonetime ? Zone::Yellow : Zone::Green;
}

void TimerScript::SetZoneTime(int gametime, int redOffset, int yellowOffset) {
    gametime_ = gametime;
    zones_ = ClockZones::of(gametime, redOffset, yellowOffset);
}

bool TimerScript::UpdateClockTime(int second) {
    const Color color = ringColor(zones_.zoneAt(second));
    const int remaining = gametime_ - second;
    if (kind_ == ClockDisplay::Ring) {
        if (!face_.enabled) return false;
        // At second 15 of 60 the ring is 0.75 full and reads "45"; the clamp holds it at 0 through
        // the result phase.
        const double fill = gametime_ > 0 ? 1 - static_cast<double>(second) / gametime_ : 0;
        face_.fill = std::clamp(fill, 0.0, 1.0);
        face_.color = color;
        face_.text = formatTwoDigits(std::max(0, remaining));
        return false;
    }
    if (!isTimeEnabledFlag_) return false;
    face_.color = color;
    if (remaining >= 1) {
        face_.text = formatTwoDigits(remaining);
        isGameJustStarted_ = false;
        return false;
    }
    face_.text.clear();
    // Stays true from reading to reading until one has had a second left; after that the end of a
    // betting time no longer closes the table.
    return isGameJustStarted_;
}

void TimerScript::SetTimerEnabled(bool enabled) {
    face_.enabled = enabled;
    face_.labelEnabled = enabled;
}

void TimerScript::SetTimerEnabledFlag(bool enabled) {
    // A repeated value must not touch the face, or it would undo a label state set by
    // `SetTimerEnabled`.
    if (isTimeEnabledFlag_ == enabled) return;
    isTimeEnabledFlag_ = enabled;
    face_.labelEnabled = enabled;
}

ClockView::ClockView(Node& parent, const Rect& rect, ClockDisplay kind) : ClockView(addNodes(parent, rect, kind)) {}

ClockView::ClockView(const Nodes& nodes) : overlay_(nodes.overlay), label_(nodes.label), ring_(nodes.ring) {}

void ClockView::show(const ClockFace& face) {
    // Past the betting time the label is empty: its panel goes with it rather than stand empty through the result.
    overlay_.setActive(face.enabled && (ring_ || !face.text.empty()));
    label_.node().setActive(face.labelEnabled);
    label_.setText(face.text);
    if (!ring_) return label_.setColor(face.color);
    ring_->color = face.color;
    ring_->fillAmount = face.fill;
}

}  // namespace casino::dice
