// The close-up: a magnified view of the numbers going by, which turns to the ball once the wheel has stopped.
#pragma once

#include "platform/widgets/magnifier.h"

namespace casino::roulette {

class CloseCam : public Component {
public:
    CloseCam(Node& node, Node& wheelPanel);

    void switchOn();
    void SetCamPosition(double ballAngle) { targetAngle_ = ballAngle; }
    void stopCloseCam(double seconds);

private:
    void onUpdate(double frameTime) override;
    void look();

    Node& wheelPanel_;
    Magnifier& view_;
    RoutineHandle switchingOff_;
    double angle_ = 0;
    double targetAngle_ = 0;
};

}  // namespace casino::roulette
