// Clock-timed rounds whose wins wait for the player to take them. No result's balance is ever shown: only "TAKE" brings
// a win in, so the table keeps its own count of stakes and top-ups.
#pragma once

#include "games/number_wheels/round/clock_timed_wheel.h"

namespace casino::number_wheels {

class TakeWinWheel : public ClockTimedWheel {
protected:
    TakeWinWheel(Node& node, WheelTableView& view, const RoundClock& schedule);

private:
    std::string_view promptText() const override;
    void onReply(const CommandResponse& reply) override;
    void onChipTopUp(const ChipTopUp& push) override;
    void StartWheelRotation(WheelResult round) override;
    void takeSettledBalance(const WheelResult& round) override;
    /// No result's balance is shown here, readable or not.
    void takeUnreadableBalance(double /*balance*/) override {}
    void amendControls(Controls& controls) const override;
    void showOwnControls(const Controls& controls) override;

    void OnWinTaken();
    void UpdateWinAmount(const WinTakeResult& take);

    TakeWin win_{roomSession()};
    Node& offer_;
    Node& offerPanel_;
};

}  // namespace casino::number_wheels
