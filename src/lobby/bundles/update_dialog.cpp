/*
 * Builds a card with a row of step marks, and between them progress lines with a button, a spinner
 * and a verified mark. ToggleStepAndProgressImage moves the steps on: it turns marks gold,
 * switches between spinner and verified mark, and starts the routine that fills a line. Resetting
 * has two parts, offerAgain for the button and its signs and emptyBar for the line. The flags in
 * Verification carry the state from call to call.
 */
#include "lobby/bundles/update_dialog.h"

#include "shared/effects/small_effects.h"
#include "shared/ui/controls.h"

namespace casino {

using namespace theme;

namespace {

using Verification = ToggleUpdateDialogBox::Verification;

constexpr Vec2 kCardSize{480, 224};
constexpr Vec2 kMarkSize{32, 32};
// In the card's own coordinates. Marks stand at x 52 and 240; a third would be at 428, which is 52
// from the right edge.
constexpr Vec2 kFirstStep{52, 96};
constexpr double kStepDistance = 188;

Node& addCardOverBackdrop(Node& parent) {
    addBackdrop(parent, "backdrop", kBlack.withAlpha(0.62));
    return addCard(parent, "updateCard", Rect::around(kStage.center(), kCardSize));
}

Sprite stepMark(bool reached) {
    return makeSprite(kMarkSize, [reached](Canvas& canvas) {
        const Path disc = Path::circle(kMarkSize / 2, 15);
        canvas.fill(disc, reached ? goldPaint(Rect::ofSize(kMarkSize)) : Paint(kInk));
        canvas.stroke(disc, kGold.withAlpha(reached ? 1 : 0.55), 1.5);
        if (reached) paintIcon(canvas, Icon::Check, kMarkSize / 2, kInk);
    });
}

Node& addSpinner(Node& parent, const std::string& name, Vec2 center) {
    // The arc covers 270 of 360 degrees; the gap is what makes the turning visible.
    Node& spinner = addArt(parent, name, Rect::around(center, {24, 24}), [](Canvas& canvas) {
                        canvas.stroke(Path().arc({12, 12}, 9.5, 0, 270), kGold, 3);
                    }).node();
    spinner.attach<PingPongEffect>().rotSpeed = 360;
    return spinner;
}

Node& addVerifiedMark(Node& parent, const std::string& name, Vec2 center) {
    return addArt(parent, name, Rect::around(center, {24, 24}),
                  [](Canvas& canvas) {
                      canvas.fill(Path::circle({12, 12}, 12), kGreen);
                      paintIcon(canvas, Icon::Check, {12, 12}, kIvory);
                  })
        .node();
}

Verification addVerification(Node& card, int index) {
    const std::string number = std::to_string(index + 1);
    const Vec2 middle = kFirstStep + Vec2{kStepDistance * (index + 0.5), 0};
    // For index 0 the middle is 52 + 94 = 146 and the bar 188 - 32 - 12 = 144 wide, from 74 to
    // 218. That leaves 6 to the mark on either side.
    const Rect bar = Rect::around(middle, {kStepDistance - kMarkSize.x - 12, 6});
    const auto barOf = [outline = Path::roundRect(Rect::ofSize(bar.size()), 3)](Color color) {
        return [=](Canvas& canvas) { canvas.fill(outline, color); };
    };
    addArt(card, "track", bar, barOf(kWhite.withAlpha(0.12)));
    Image& progressLine = addArt(card, "progressLine" + number, bar, barOf(kGold));
    progressLine.fillMethod = FillMethod::LeftToRight;

    addLabel(card, "caption", Rect::around(middle + Vec2{0, -20}, {bar.w, 18}), "STEP " + number, kCaption);
    // Spinner and verified mark share this place and are shown in turn.
    const Vec2 status = middle + Vec2{0, 30};
    const Rect button = Rect::around(middle + Vec2{0, 78}, {124, 46});
    return {addButton(card, "verificationBtn" + number, button, "Verify"),
            addSpinner(card, "loadingImg" + number, status), addVerifiedMark(card, "verifiedImg" + number, status),
            progressLine};
}

void offerAgain(Verification& verification) {
    verification.verificationBtn.node().show();
    verification.verifiedImg.hide();
    verification.loadingImg.hide();
    verification.loadingImgActive = false;
}

void emptyBar(Verification& verification) {
    // Stopped first, or a running tween would fill the line again on the next frame.
    verification.filling.stop();
    verification.progressImageFilled = false;
    verification.progressLine.fillAmount = 0;
}

}  // namespace

// verifications_ is built from card_, so card_ must be declared before it in the class.
ToggleUpdateDialogBox::ToggleUpdateDialogBox(Node& node)
    : Component(node),
      card_(addCardOverBackdrop(node)),
      verifications_{addVerification(card_, 0), addVerification(card_, 1)},
      stepSuccessImage_(stepMark(true)),
      stepResetImage_(stepMark(false)) {
    addLabel(card_, "title", {24, 18, kCardSize.x - 48, 32}, "Update and verification", kHeading);
    for (int i = 0; i < std::ssize(steps_); ++i) {
        const Rect place = Rect::around(kFirstStep + Vec2{kStepDistance * i, 0}, kMarkSize);
        steps_[i] = &addImage(card_, "step" + std::to_string(i), place, nullptr);
    }
    ResetAllToDefaultState();
}

// count is the number of steps reached, so a call with 2 also toggles the first step again.
void ToggleUpdateDialogBox::ToggleStepAndProgressImage(int count) {
    for (int i = 0; i < count && i < std::ssize(steps_); ++i) {
        steps_[i]->sprite = stepSuccessImage_;
        if (i == 0) logDebug("value of the lerp function1");
        ToggleVerificationStatus(i);
        Verification& verification = verificationOf(i);
        if (!verification.progressImageFilled) verification.filling = startRoutine(TweenStepProgressBar(i));
    }
}

void ToggleUpdateDialogBox::ToggleVerificationStatus(int count) {
    Verification& verification = verificationOf(count);
    const bool isStep = count == 0 || count == 1;
    // With its button hidden, a step shows the spinner on the first call and the verified mark on
    // the next. With the button still shown, the verified mark comes at once.
    if (!isStep || verification.verificationBtn.node().isShown() || verification.loadingImgActive) {
        verification.loadingImg.hide();
        verification.verifiedImg.show();
    } else {
        verification.loadingImg.show();
        verification.loadingImgActive = true;
    }
}

TimedRoutine ToggleUpdateDialogBox::TweenStepProgressBar(int count) {
    Verification& verification = verificationOf(count);
    // Set at the start and not at the end, so a call during the fill starts no second tween.
    verification.progressImageFilled = true;
    // Frames of 0.4 give 0.4, 0.8 and then 1, as the sum of 1.2 is capped.
    for (double t = 0; t < 1;) {
        t += co_await nextFrame();
        verification.progressLine.fillAmount = std::min(t, 1.0);
    }
}

// Step 1 resets the first verification and step 3 the second; other values do nothing. failed
// counts for step 3 alone, and without it the line and the step mark stay as they are.
void ToggleUpdateDialogBox::ResetToDefaultState(int step, bool failed) {
    if (step == 1) offerAgain(verifications_[0]);
    if (step != 3) return;
    offerAgain(verifications_[1]);
    if (!failed) return;
    emptyBar(verifications_[1]);
    steps_[1]->sprite = stepResetImage_;
}

void ToggleUpdateDialogBox::ResetAllToDefaultState() {
    for (Verification& verification : verifications_) {
        offerAgain(verification);
        emptyBar(verification);
    }
    for (Image* step : steps_) step->sprite = stepResetImage_;
}

}  // namespace casino
