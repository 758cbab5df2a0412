// The room DiceColor: three dice of six colours, stakes on the colours, and the player's Spin. No lobby tile lists
// it; it is joined by name.
#pragma once

#include "games/dice/colour/colour_view.h"
#include "shared/round/spun_driver.h"
#include "shared/sound/sounds.h"
#include "shared/table/game_room.h"

namespace casino::dice::colour {

/// Spin's "MD" awaits its "MR" this long: the house answers at once, so this is the margin.
inline constexpr double kResultSeconds = kReplyMargin;
/// The connection is watched in every physics step; its loss, or a result that has not come, shows the network alert,
/// and 3 s later "ReLogin Again" with the login screen.
inline const NetworkRoad kDiceColorRoad{.seconds = 3, .watch = 3, .end = NetworkRoad::End::ReloginNotice};

/// The room's round is the player's: Spin sends, the "MR" starts the dice, and the table opens again once they rest.
class DiceColorLogic : public GameRoom, private ColourEvents, private SpunSeat {
public:
    DiceColorLogic(Node& node, DiceColorView& view);

    TableAudit audit() const override { return table_.audit(); }
    const DiceColorManager& table() const { return table_; }

    void ShowHistory();
    void ShowRules();
    /// Leaves the room (it selects no level): the leave button, the one Leave (`GameRoom::leave`), locked from Spin
    /// until the result is shown.
    void LevelSelect() { leave(); }
    /// An alert that hides after 2 s.
    void ShowTweenLabel(std::string_view label) { showAlertBox(label, AlertKind::Prompt); }

private:
    void onStart() override;
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    void onChipTopUp(const ChipTopUp& push) override;
    const NetworkRoad& networkRoad() const override { return kDiceColorRoad; }
    /// The network alert stays, and every physics step shows it again until the login screen; "ReLogin Again" is a
    /// passing one.
    void showRoadAlert(std::string_view text) override;
    bool leaveLocked() const override { return !table_.mayLeave(); }
    void onLeave() override;

    /// A `Prompt` hides after 2 s; the `Network` alert stays until the room goes.
    void showAlertBox(std::string_view message, AlertKind kind);
    void refused(Action action, Refusal refusal) override;
    void playChip() override;
    void sendBets(const ParamObject& bets) override;
    void resetZoom() override { view_.frame.zoom.ResetZoom(); }
    bool sendStakes() override { return table_.StartDiceRotation(); }

    void bindControls();
    void startRoll();
    void diceRested();
    void play(Sound sound, bool loop = false);

    DiceColorView& view_;
    DiceColorManager table_;
    SpunDriver driver_;
    int diceResting_ = 0;
    /// Lost: the alert stays for 3 s, then the table goes back to login.
    enum class Network { Up, Lost, ToLogin } network_ = Network::Up;
};

void buildScene(Node& root);

}  // namespace casino::dice::colour
