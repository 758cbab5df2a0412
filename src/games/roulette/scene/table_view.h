// The scene of a roulette room. It shows what the table says and holds no state of the game.
#pragma once

#include "games/roulette/racetrack/racetrack_view.h"
#include "games/roulette/scene/board_view.h"
#include "games/roulette/scene/floor_plan.h"
#include "games/roulette/scene/result_panels.h"
#include "games/roulette/scene/table_menu.h"
#include "games/roulette/table/table.h"
#include "games/roulette/wheel/close_cam.h"
#include "games/roulette/wheel/roulette_wheel_rig.h"
#include "shared/table/alert_box.h"
#include "shared/table/chip_rack.h"
#include "shared/table/room_frame.h"
#include "shared/timer/countdown_ring.h"

namespace casino::roulette {

class RouletteTableView : public Component {
public:
    /// Builds the scene below `root`, back to front in the order of the members.
    RouletteTableView(Node& root, const RouletteRoom& room);

    const RouletteRoom& room;
    FloorPlan plan;
    SpotEvents spots;
    RoomFrame frame;
    Node& wheelPanel;
    RouletteWheelRig& wheel;
    RouletteResultsStrip& strip;
    Node& sidePanel;
    ResultPanel result;
    Node& closeUpPanel;
    CloseCam& closeCam;
    RacetrackView* racetrack;
    RouletteBoardView& board;
    Node& boardBlocker;
    ChipRack& chipRack;
    ButtonRow buttons;
    TableMenu& menu;
    AlertBox& alertBox;

    void show(const Table& table, const Controls& controls);
    void setClickable(bool clickable);
    /// Stands in the balance label until the balance or the stakes change.
    void showBalanceAs(std::string text, const Table& table);

private:
    struct BalanceText {
        std::string text;
        double balance;
        Stakes stakes;
    };

    void onUpdate(double frameTime) override;
    void SetWheelPosition();
    void showBalance(const Table& table);

    double aspect_ = 0;
    int framesToCloseUp_ = 0;
    std::optional<BalanceText> balanceText_;
};

}  // namespace casino::roulette
