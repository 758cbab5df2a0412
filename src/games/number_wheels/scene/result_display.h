// Everything that tells the player how a round ended: on the wheel, on the board, in the strip and in the labels.
#pragma once

#include "games/number_wheels/scene/board_view.h"
#include "games/number_wheels/scene/multiplier_display.h"
#include "games/number_wheels/scene/results_strip.h"
#include "games/number_wheels/scene/win_screen.h"
#include "shared/number_wheel/number_wheel_view.h"
#include "shared/ui/win_label.h"

namespace casino::number_wheels {

class ResultDisplay : public Component {
public:
    struct Parts {
        NumberWheelView& wheel;
        WheelBoardView& board;
        WheelResultsStrip& strip;
        Label& lastWin;
        Label& handIdLabel;
    };

    /// The win screens are put around the origin of `node`.
    ResultDisplay(Node& node, const WheelRoom& room, const Parts& parts);

    void showSpin(Outcome outcome);
    /// What the multiplier label runs through while the wheel spins freely.
    void setMultiplierLabels(std::vector<std::string> labels) {
        if (multiplier_) multiplier_->setLabels(std::move(labels));
    }
    void showStop(Outcome outcome);
    void showWin(const std::string& winText, bool won) { casino::showWin(parts_.lastWin, winText, won); }
    void showHandId(const std::string& handId);
    /// The lights and, for a win, its screen.
    void ShowTweenLabel(const WheelResult& round);
    void hideWinScreen();

    /// Takes the result off the wheel: highlight, multiplier and lights.
    void dimWheel();
    /// Takes it off the board and the strip's newest cell.
    void dimBoard();
    void clearWin() { casino::showWin(parts_.lastWin, "", false); }
    void clearHandId() { parts_.handIdLabel.setText(""); }

private:
    const WheelRoom& room_;
    Parts parts_;
    MultiplierDisplay* multiplier_ = nullptr;
    Label& finalResultnum_;
    WinScreen* winScreen_ = nullptr;
    WinScreen* bonusWinScreen_ = nullptr;
    WinScreen* currentWinScreen_ = nullptr;
    RoutineHandle resultShow_;
};

}  // namespace casino::number_wheels
