// The coins that carry a win to the balance: a second after the settlement four coins rise together, then shrink and
// fly to the balance one after another, the first 2.5 s after the start and the last 4 s after it.
#pragma once

#include "platform/device/audio.h"
#include "platform/scene/component.h"

namespace casino::digit_wheels {

class CoinFlight : public Component {
public:
    /// The coins start at the origin of `node` and end at the middle of `target` (the balance label).
    CoinFlight(Node& node, Node& target);

    void CoinInstantition();
    /// Takes the coins away at once.
    void stop();
    /// Coins on the screen.
    std::size_t coinsInFlight() const;

private:
    TimedRoutine rise();
    TimedRoutine MoveTowardsPocket(Node& coin, double timeDuration);

    Node& target_;
    AudioSource sound_;
    RoutineHandle flight_;
};

}  // namespace casino::digit_wheels
