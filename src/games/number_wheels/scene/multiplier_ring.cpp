/*
 * Draws a ring of numbered slots around a hub and moves a light among them. The constructor
 * shuffles the values and then builds slots and texts from them, so one index means the same slot
 * in all three lists. While blinking, a routine passes random indexes to `light`;
 * `StopUpdatingBonus` ends it and passes the index of a slot that holds the multiplier. `light` is
 * the one place that changes `lit_`, so at most one slot is lit.
 */
#include "games/number_wheels/scene/multiplier_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shared/art/theme.h"

namespace casino::number_wheels {
namespace {

constexpr double kSlotRadius = 12;
constexpr double kRingRadius = 36.5;

Sprite slotSprite(bool lit) {
    const Vec2 size{2 * kSlotRadius, 2 * kSlotRadius};
    return makeSprite(
        size,
        [lit, size](Canvas& canvas) {
            const Vec2 center = size / 2;
            const double radius = kSlotRadius - 1;
            if (lit) canvas.shadow(Path::circle(center, radius), 5, theme::kGold.withAlpha(0.9));
            canvas.fill(
                Path::circle(center, radius),
                lit ? Paint::radial(center, radius, {{0, theme::kGoldLight}, {1, theme::kGold.darker(0.25)}}, {-3, -3})
                    : Paint::radial(center, radius, {{0, theme::kSlate}, {1, theme::kInk}}));
            canvas.stroke(Path::circle(center, radius - 0.5), lit ? kWhite.withAlpha(0.8) : theme::kGold.withAlpha(0.7),
                          1.2);
        },
        4);
}

}  // namespace

// A value may occur more than once, so all its places are gathered before one is drawn: for 2 in
// {2, 5, 2} the choice is between 0 and 2, and for 7 there is none.
std::optional<std::size_t> GetSelectedSlotId(std::span<const int> values, int multiplier, Random& random) {
    std::vector<std::size_t> holding;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == multiplier) holding.push_back(i);
    }
    if (holding.empty()) return std::nullopt;
    return random.pick(holding);
}

MultiplierRing::MultiplierRing(Node& hub, std::vector<int> used, Random& random)
    : Component(hub),
      random_(random),
      values_(std::move(used)),
      multiplierText_(addLabel(hub, "multiplierText", Rect::around(hub.bounds().center(), {44, 26}), "",
                               {.size = 19, .color = theme::kGoldLight})),
      normal_(slotSprite(false)),
      selected_(slotSprite(true)) {
    // Has to happen before the loop, which copies the order into the labels; a later shuffle would
    // part the values from the texts on show.
    Shuffle(values_, random_);
    const Vec2 middle = hub.bounds().center();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const double turn = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(values_.size());
        // Slots run clockwise from the top, as y grows downwards. Of four slots, number 1 has a
        // turn of a quarter circle and lies 36.5 to the right of the middle.
        const Vec2 place = middle + Vec2{std::sin(turn), -std::cos(turn)} * kRingRadius;
        Image& slot = addImage(hub, "multiplier" + std::to_string(i),
                               Rect::around(place, {2 * kSlotRadius, 2 * kSlotRadius}), normal_);
        texts_.push_back(&addLabel(slot.node(), "text", slot.node().bounds(), std::to_string(values_[i]),
                                   {.size = 12, .color = theme::kIvory, .lineHeight = 1}));
        slots_.push_back(&slot);
    }
}

std::vector<std::string> MultiplierRing::bonusStrings() const {
    std::vector<std::string> labels;
    for (const int value : values_) labels.push_back(std::to_string(value) + "X");
    return labels;
}

void MultiplierRing::StartBlinkingMultipliers() {
    blinking_ = startRoutine(blink());
}

TimedRoutine MultiplierRing::blink() {
    while (true) {
        // The draw may hit the slot that is already lit, and then the light stays there for
        // another beat.
        light(static_cast<std::size_t>(random_.below(static_cast<int>(slots_.size()))));
        co_await waitSeconds(kBeatSeconds);
    }
}

void MultiplierRing::StopUpdatingBonus(int multiplier) {
    // Stopped first, or the next beat would move the light off the result.
    blinking_.stop();
    // Set here as well as in `light`, so that the middle names the multiplier even when no slot
    // holds it.
    multiplierText_.setText(std::to_string(multiplier));
    light(GetSelectedSlotId(values_, multiplier, random_));
}

void MultiplierRing::light(std::optional<std::size_t> slot) {
    if (lit_) {
        slots_[*lit_]->sprite = normal_;
        texts_[*lit_]->setColor(theme::kIvory);
    }
    lit_ = slot;
    // Returning before the middle is written is what lets `unlight` keep its text.
    if (!lit_) return;
    slots_[*lit_]->sprite = selected_;
    texts_[*lit_]->setColor(theme::kInk);
    multiplierText_.setText(texts_[*lit_]->text());
}

}  // namespace casino::number_wheels
