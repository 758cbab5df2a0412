// The cricket wheel's ring of multipliers around its hub: its slots hold the values in an order shuffled once a visit,
// a random slot lights every beat while the wheel turns, and at the stop a slot that holds the round's multiplier.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/random.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino::number_wheels {

/// In place of the ring's order, a list shuffled where it lies: for each i, item i swaps with one from i on.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, Random& random) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto j = i + static_cast<std::size_t>(random.below(static_cast<int>(list.size() - i)));
        std::swap(list[i], list[j]);
    }
    return list;
}

/// The slot that the ring lights for `multiplier`: a random one of those that hold it, or none.
std::optional<std::size_t> GetSelectedSlotId(std::span<const int> values, int multiplier, Random& random);

class MultiplierRing : public Component {
public:
    static constexpr double kBeatSeconds = 0.2;

    /// Around the middle of `hub`, one slot for each of `used`, which it shuffles.
    MultiplierRing(Node& hub, std::vector<int> used, Random& random);

    const std::vector<int>& SuffledValues() const { return values_; }
    /// One label a slot, in the ring's order: its value and "X".
    std::vector<std::string> bonusStrings() const;
    std::optional<std::size_t> lit() const { return lit_; }

    /// Every beat until `StopUpdatingBonus`.
    void StartBlinkingMultipliers();
    /// Lights a slot that holds `multiplier`, and the middle repeats its text.
    void StopUpdatingBonus(int multiplier);
    /// The lit slot goes dark; the middle still names the multiplier.
    void unlight() { light(std::nullopt); }

private:
    TimedRoutine blink();
    void light(std::optional<std::size_t> slot);

    Random& random_;
    std::vector<int> values_;
    std::vector<Image*> slots_;
    std::vector<Label*> texts_;
    Label& multiplierText_;
    Sprite normal_;
    Sprite selected_;
    std::optional<std::size_t> lit_;
    RoutineHandle blinking_;
};

}  // namespace casino::number_wheels
