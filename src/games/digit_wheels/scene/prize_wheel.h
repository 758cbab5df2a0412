// A test wheel of prizes that stands beside the digit rings: while `testWheel` is set it turns to a prize drawn by
// chance and logs it. No room sets the flag, so in play it stays still.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace casino::digit_wheels {

class SpinWheel : public Component {
public:
    SpinWheel(Node& node, std::vector<int> prize);

    bool testWheel = false;
    int itemNumber = 0;  ///< the prize of the last draw

private:
    void onUpdate(double frameTime) override;
    TimedRoutine SpinTheWheel(double time, double maxAngle);

    std::vector<int> prize_;
    double anglePerItem_;
};

}  // namespace casino::digit_wheels
