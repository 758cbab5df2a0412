#include "games/digit_wheels/scene/prize_wheel.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"

namespace casino::digit_wheels {

SpinWheel::SpinWheel(Node& node, std::vector<int> prize)
    : Component(node),
      prize_(std::move(prize)),
      // In whole degrees, as the wheel's slots are laid out.
      anglePerItem_(prize_.empty() ? 0 : std::floor(360.0 / static_cast<double>(prize_.size()))) {}

void SpinWheel::onUpdate(double) {
    if (!testWheel || prize_.empty()) return;
    // A new turn starts in every such frame, whether or not one is running.
    const int randomTime = engine().random().below(3) + 1;
    itemNumber = engine().random().below(static_cast<int>(prize_.size()));
    startRoutine(SpinTheWheel(randomTime * 5.0, anglePerItem_ * itemNumber + randomTime * 360.0));
}

TimedRoutine SpinWheel::SpinTheWheel(double time, double maxAngle) {
    for (double timer = 0; timer < time; timer += co_await nextFrame()) node().rotation = maxAngle;
    node().rotation = maxAngle;
    logDebug("Prize: " + std::to_string(prize_.at(static_cast<std::size_t>(itemNumber))));
}

}  // namespace casino::digit_wheels
