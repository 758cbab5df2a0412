// Ways in which a button asks for attention.
#pragma once

#include "platform/widgets/image.h"

namespace casino {

/// Swaps the node's picture with a highlight and back.
class BlinkEffect : public Component {
public:
    /// The node must have an `Image`.
    BlinkEffect(Node& node, Sprite highlightSprite);

    bool m_autoBlink = false;
    double m_blinkTime = 0.4;

    void StartBlinkEffect() { blinking_ = true; }
    void StopBlinkEffect();
    /// The picture now shown stays until the next swap.
    void SetMyBlinkSprites(Sprite normal, Sprite highlight);

private:
    void onUpdate(double frameTime) override;

    Image& image_;
    Sprite normalSprite_;
    Sprite highlightSprite_;
    bool blinking_ = false;
    double blinkTimer_ = 0;
};

/// An endless pulse of the node's scale.
class tweenButton : public Component {
public:
    /// The largest the pulse makes the button; it grows there in half a second and shrinks back as long.
    static constexpr double kPulseScale = 1.24;

    /// With `autoTween` it pulses whenever the node is shown.
    explicit tweenButton(Node& node, bool autoTween = false) : Component(node), autoTween_(autoTween) {}

    void StartTweening();
    /// Stops only a pulse that `StartTweening` started.
    void StopTweening();

private:
    void onEnable() override;
    void onDisable() override;
    void pulse();
    void rest();

    bool autoTween_;
    bool cantween_ = false;
    ValueTween pulse_;
};

/// Blink and pulse together, as on a Double button. It grows by 24 %: leave the button that much room.
class ButtonPulse : public Component {
public:
    /// For a button of the plain look.
    explicit ButtonPulse(Node& node);

    BlinkEffect& blink;
    tweenButton& tween;

    void start();
    void stop();
};

/// Shows a chip button's glow once a chip has been clicked. All of them share the one flag.
class ChipImageAlphaChange : public Component {
public:
    ChipImageAlphaChange(Node& node, Image& imgAlpha) : Component(node), imgAlpha_(imgAlpha) {}

    void ChangeAlphaValue() { isClicked = true; }
    void isClickedButton() { imgAlpha_.color = kWhite.withAlpha(isClicked ? 1 : 0); }

private:
    void onStart() override {
        isClicked = false;
        isClickedButton();
    }

    static inline bool isClicked = false;
    Image& imgAlpha_;
};

}  // namespace casino
