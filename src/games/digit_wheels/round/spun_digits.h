// The rounds that the player starts with Spin, at both digit games: the stakes go out, the result sets the rings'
// targets, the round settles when they rest, and Rebet is offered; an automatic run repeats the last stakes for a
// chosen count, 4 s after each settlement. Double chance and the triple wheel are two rows of `SpunRules`.
#pragma once

#include <optional>

#include "games/digit_wheels/round/digit_game_manager.h"
#include "shared/round/spun_driver.h"
#include "shared/table/auto_play.h"

namespace casino::digit_wheels {

struct SpunRules {
    /// The rings start this long after Spin, before the result is in; or else when it comes.
    std::optional<double> ringsAfterSpin;
    /// The rings come over the board at Spin, and go back as Rebet is offered.
    bool bringsWheels = false;
    /// From the settlement to the offer of Rebet, where no automatic run goes on.
    double rebetAfter = 0;
    /// A round that the server says it did not play ("comment" other than "0") is told with this; its stakes leave
    /// the table, and the result's balance, which never lost them, settles it. Empty: "comment" is not read.
    std::string_view failedRound;
    /// Where set, Rebet is offered only while the balance covers the last stakes; otherwise this shows, and the
    /// stakes, which were played, leave the table.
    std::string_view shortOfRebet;
};

/// The counts of an automatic run, and its wait.
inline const AutoPlay kDigitAutoPlay{.counts = {10, 25, 50, 100, 200}, .waitSeconds = 4};

class SpunDigits : public DigitGameManager, private SpunSeat {
protected:
    SpunDigits(Node& node, DigitTableView& view, const SpunRules& rules);

    SpunPhase phase() const { return driver_.phase(); }
    const SpunDriver& driver() const { return driver_; }
    /// Spin. False when nothing went out.
    bool sendBetsInfo() { return driver_.spin(); }
    void stopAutoSpin();

    void onRoundResult(DigitResult result) override;
    void onSettled() override;
    bool playedRound(const DigitResult& result) const override { return rules_.failedRound.empty() || result.played; }
    void amendControls(Controls& controls) const override;
    void showOwnControls(const Controls& controls) override;
    bool apply(const Verdict& verdict) override;
    void readKeys() override;

private:
    bool sendStakes() override;
    bool runGoesOn() override;
    bool payForNextRound() override { return apply(table().rebet()); }
    void spinNextRound() override;
    void runBroken() override;

    void offerRebet();
    void endRun();
    void changeCount(bool up);
    bool runArmed() const { return autoToggle_.isOn(); }

    SpunRules rules_;
    SpunDriver driver_;
    Button& spinButton_;
    Button& stopButton_;
    Toggle& autoToggle_;
    AutoPlayStepper stepper_;
    bool running_ = false;  ///< an automatic run goes on: from its first Spin to its last settlement
    RoutineHandle rebetOffer_;
    RoutineHandle ringStart_;
};

}  // namespace casino::digit_wheels
