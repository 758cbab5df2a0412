// Rounds that begin when the player presses Spin.
#pragma once

#include "games/number_wheels/round/number_wheel_game_manager.h"
#include "shared/round/spun_driver.h"

namespace casino::number_wheels {

struct PlayerStartedRules {
    enum class MenuLock {
        FromResultUntilRebet,
        FromSpinUntilStop,  ///< the result also closes any window
    };

    std::string_view rebetPrompt;
    /// Where set, Rebet is offered only while the balance is more than the last bets. Otherwise this prompt shows, and
    /// the bets lie kept on an open table, for the next chip to pay for again or to drop.
    std::string_view noRebetPrompt;
    MenuLock menuLock = MenuLock::FromResultUntilRebet;
    /// What that lock covers.
    Locks locks = kLockAll;
    /// What it covers once the wheel is at rest, where that is less.
    std::optional<Locks> locksAtRest;
    bool hidesChipsAtStop = true;   ///< or else with the rebet prompt
    bool hidesChipsAtSpin = false;  ///< and again at the stop
    bool greysChipsUntilRebet = false;
    /// The offer's prompt shows although the win display still holds the box, as it does a moment longer.
    bool rebetPromptOverWin = false;
};

class SpunWheel : public NumberWheelGameManager, private SpunSeat {
public:
    static constexpr bool kHasLeadButton = true;

protected:
    SpunWheel(Node& node, WheelTableView& view, const PlayerStartedRules& rules, const AutoPlay& autoPlay = {});

    SpunDriver& driver() { return driver_; }
    const SpunDriver& driver() const { return driver_; }
    SpunPhase phase() const { return driver_.phase(); }
    /// Spin. False when nothing was sent.
    virtual bool SendBetInfo() { return driver_.spin(); }
    /// Spins the last round's stakes again as they lie, unpaid, for a run whose server takes them from its balance.
    bool spinKept();
    void ActivateRebet();
    /// Back to an open table, with or without bets on it.
    void resumeBetting();
    /// What the table says as it offers the rebet.
    virtual std::string rebetPromptText() const { return std::string(rules_.rebetPrompt); }
    /// Whether another button has taken Spin's place.
    virtual bool isSpinReplaced() const { return false; }

    void onRefused(const RoundRefused& refusal) override;
    void StartWheelRotation(WheelResult round) override;
    void ActivateMainWindow() override { ActivateRebet(); }
    void amendControls(Controls& controls) const override;
    bool apply(const Verdict& verdict) override;
    void showOwnControls(const Controls& controls) override;

private:
    bool sendStakes() override;
    void onChipTopUp(const ChipTopUp& push) override;
    void onSettled(const WheelResult& round) override;
    void readKeys() override;
    bool offersSpin(const Controls& controls) const;
    /// Rebet, without a word.
    void offerKeptStakes();

    PlayerStartedRules rules_;
    SpunDriver driver_;
    Button& spinButton_;
    SpinButtonTween& spinTween_;
    bool resendsKept_ = false;
};

}  // namespace casino::number_wheels
