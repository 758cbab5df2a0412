// The triple wheel, played when the player presses Spin: three rings give a result from 000 to 999 and a multiplier.
// The triples are paged by hundreds, and random sets stake pairs or triples by chance.
#pragma once

#include "games/digit_wheels/round/spun_digits.h"

namespace casino::digit_wheels {

class TripleWheelGameLogic : public SpunDigits {
public:
    TripleWheelGameLogic(Node& node, DigitTableView& view);

    static const DigitRoom& data();

protected:
    /// Pages the triples to the result's hundred.
    void onSettled() override;
    /// A Rebet pages the triples to the hundred of the first triple staked again.
    bool apply(const Verdict& verdict) override;
    bool leaveLocked() const override;
};

}  // namespace casino::digit_wheels
