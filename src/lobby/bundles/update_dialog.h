// The card of a two-step update: three marks joined by two bars, and under each bar its step's verification.
#pragma once

#include <array>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace casino {

/// It only shows how far things are: its owner binds the buttons and does the verifying.
class ToggleUpdateDialogBox : public Component {
public:
    struct Verification {
        Button& verificationBtn;
        Node& loadingImg;
        Node& verifiedImg;
        Image& progressLine;
        bool loadingImgActive = false;
        bool progressImageFilled = false;
        RoutineHandle filling;
    };

    /// `node` must cover the stage.
    explicit ToggleUpdateDialogBox(Node& node);

    Button& verificationButton(int index) const { return verifications_.at(index).verificationBtn; }

    /// Marks the first `count` steps as reached, and moves their verifications on.
    void ToggleStepAndProgressImage(int count);
    /// 0 and 1 move that verification on to loading, or to verified; any other value verifies the second.
    void ToggleVerificationStatus(int count);
    /// Fills the first bar for 0, else the second, in a second.
    TimedRoutine TweenStepProgressBar(int count);
    /// Step 1 resets the first verification and step 3 the second; only that one can have `failed`.
    void ResetToDefaultState(int step, bool failed);
    void ResetAllToDefaultState();

private:
    Verification& verificationOf(int count) { return verifications_[count == 0 ? 0 : 1]; }

    Node& card_;
    std::array<Verification, 2> verifications_;
    std::array<Image*, 3> steps_{};
    Sprite stepSuccessImage_;
    Sprite stepResetImage_;
};

}  // namespace casino
