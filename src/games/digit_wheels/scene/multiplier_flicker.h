// The multiplier picture: while the rings turn it runs through every multiplier, a picture each 0.1 s, and at the
// next beat after `StopUpdatingBonus` it shows the one drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/image.h"

namespace casino::digit_wheels {

/// Double chance: "N", "2X", "3X"; the triple wheel "N", "2X".
const std::vector<std::string>& doubleChanceBonusNames();
const std::vector<std::string>& tripleWheelBonusNames();

class MultiplierFlicker : public Component {
public:
    /// The picture fills `node`. It starts hidden.
    MultiplierFlicker(Node& node, std::vector<std::string> names);

    void StartBonusUpdating();
    /// `bonus` indexes the names; one outside them shows the first ("N").
    void StopUpdatingBonus(int bonus);
    /// Takes the picture away, as the result animation does after 0.75 s.
    void hide();

    bool isFlickering() const { return flickering_; }
    /// The name of the picture shown, "" while hidden.
    const std::string& shown() const { return shownName_; }

private:
    TimedRoutine flicker();
    void showPicture(std::size_t index);

    std::vector<std::string> names_;
    std::vector<Sprite> pictures_;
    Image& image_;
    bool flickering_ = false;
    int bonus_ = 0;
    std::string shownName_;
    RoutineHandle routine_;
};

}  // namespace casino::digit_wheels
