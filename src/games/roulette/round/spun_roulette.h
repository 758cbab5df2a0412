// A round that the player starts with Spin, or lets autoplay repeat. "MR" starts the wheel and settles at its stop.
#pragma once

#include "games/roulette/round/roulette_game_manager.h"
#include "shared/round/spun_driver.h"

namespace casino::roulette {

/// A player-spun table's network road: the alert, and the login screen at once. Leave, with the connection lost, takes
/// it too, so that a room that does not watch the connection can still be left.
inline constexpr NetworkRoad kSpunRoad{.leaveWhenLost = kNetworkAlert};
inline constexpr NetworkRoad kWatchedSpunRoad{.watch = 0, .leaveWhenLost = kNetworkAlert};

struct PlayerRules {
    Locks lockedInRound{.rules = true};  ///< from the send to the stop
    Locks lockedInSpin = lockedInRound;  ///< from the launch to the stop
    bool stopButton = false;             ///< takes the toggle's place while autoplay runs
    NetworkRoad road = kWatchedSpunRoad;
    bool quitsOnMissingResult = true;
    bool anyWinText = false;
    bool topUpReplacesInReplay = true;    ///< a second top-up replaces the first instead of adding to it
    double resultSeconds = kReplyMargin;  ///< the longest wait for "MR": the house answers at once, so the margin
};

class SpunRoulette : public RouletteGameManager, private SpunSeat {
public:
    void sendBetsInfo() { driver_.spin(); }
    void autoSpinPlus();
    void autoSpinMinus();
    void quitApplicationHere();
    bool getIsAutoPlay() const { return isautoplay_; }
    void setIsAutoPlay(bool flag) { isautoplay_ = flag; }

protected:
    SpunRoulette(Node& node, RouletteTableView& view, const PlayerRules& rules);

private:
    bool sendStakes() override;
    bool runGoesOn() override { return autoplayIsOn() && driver_.count().count() > 0; }
    bool payForNextRound() override { return apply(table().Rebet()); }
    void spinNextRound() override { sendBetsInfo(); }
    void runBroken() override;
    const NetworkRoad& networkRoad() const override { return rules_.road; }
    void stepRound() override;
    void onReply(const CommandResponse& reply) override;
    void onTopUp(const ChipTopUp& push) override;
    void CheckIfWheelHasStop() override;
    void amendControls(Controls& controls) const override;
    bool apply(const ActionOutcome& outcome) override;

    void resultAction(const ParamObject& params);
    void giveUpRound(const ParamObject& params);

    void bindAutoplay(const AutoplayPanel& panel);
    void showAutoplay(const AutoplayPanel& panel);
    bool autoplayIsOn() const { return autoplay_ && autoplay_->toggle.isOn(); }
    bool showsStop() const { return rules_.stopButton && isautoplay_ && driver_.count().count() > 0; }
    void stopautoplay();
    void endAutoplay();

    PlayerRules rules_;
    SpunDriver driver_;
    Button& spinButton_;
    std::string comment_ = "1";  ///< stands in for a missing one, as does the last result's hand id
    RouletteResult result_;
    std::optional<AutoplayPanel> autoplay_;
    bool isautoplay_ = false;  ///< a round of this run has been sent
};

}  // namespace casino::roulette
