// The round multiplier: a label that runs through all of them while the wheel spins freely, and then shows the one
// drawn.
#pragma once

#include "games/number_wheels/room.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino::number_wheels {

class MultiplierDisplay : public Component {
public:
    MultiplierDisplay(Node& node, const MultiplierLook& look);

    /// `bonus`, as `finalText` names it, is shown at the first beat after `StopUpdatingBonus`.
    void StartBonusUpdating(int bonus, std::string finalText);
    /// What it runs through, in place of the multiplier labels of the zodiac's order.
    void setLabels(std::vector<std::string> labels) { labels_ = std::move(labels); }
    void StopUpdatingBonus() { updateBonus_ = false; }
    void hide();

private:
    TimedRoutine cycle(int bonus, std::string finalText);

    MultiplierLook look_;
    std::vector<std::string> labels_;
    Node* plate_;  ///< under the label, beside the wheel
    Label& txtBonus_;
    Image& imageBonus_;
    bool updateBonus_ = false;
    RoutineHandle cycle_;
};

/// A ball that tumbles through the multipliers for as long as the wheel runs, and rests on the one drawn.
class MultiplierBall : public Component {
public:
    explicit MultiplierBall(Node& node);

    void roll();
    /// Rolls on a little, then shows `bonus`.
    void ToMultiplier(int bonus);

private:
    TimedRoutine tumble();

    std::vector<Sprite> bonusImgs_;
    Image& image_;
    RoutineHandle rolling_;
};

}  // namespace casino::number_wheels
