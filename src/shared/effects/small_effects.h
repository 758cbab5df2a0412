// One-job components for a scene to put on a node.
#pragma once

#include <array>
#include <map>

#include "platform/widgets/text_input.h"

namespace casino {

/// Lets a rack chip swell under the pointer, and plays its named clips.
class ChipsAnim : public Component {
public:
    explicit ChipsAnim(Node& node);

    /// To begin with "Selected", which lifts the chip, and "Normal", which puts it back.
    std::map<std::string, std::function<ValueTween()>> clips;

    void OnMouseHover(bool hover);
    void OnMouseSelected(const std::string& anim) { play(anim); }
    void OnMouseDeSelected(const std::string& anim) { play(anim); }

private:
    void play(const std::string& anim);

    ValueTween hover_;
    ValueTween clip_;
};

/// Pulses and turns its node for ever.
class PingPongEffect : public Component {
public:
    using Component::Component;

    double speed = 1;
    double minScale = 1;
    double maxScale = 1;  ///< Also the pulse's height and half its period, so above 1 the scale passes it.
    double rotSpeed = 0;  ///< Degrees a second, clockwise.

private:
    void onUpdate(double frameTime) override;
};

/// The settings of an emitter. Nothing draws particles yet.
struct ParticleSystem : Component {
    using Component::Component;

    std::array<double, 3> shapeScale{1, 1, 1};
};

/// Sizes the emitters of the sparkling borders for the phone layout.
class BorderScaleForAndroid : public Component {
public:
    using Component::Component;

    std::vector<ParticleSystem*> smallBorder;
    std::vector<ParticleSystem*> bigBorder;  ///< At least as many.
    ParticleSystem* ContinueEffect = nullptr;

private:
    void onStart() override;
};

/// Makes a field's caret plain white, a frame after the start.
class SetInputFieldTexture : public Component {
public:
    using Component::Component;

    TextInput* inputField = nullptr;  ///< Unless it is set, the one on this node.

private:
    void onStart() override { startRoutine(whitenCaret()); }
    TimedRoutine whitenCaret();
};

/// Chooses the phone layout's panel.
struct CameraProjection : Component {
    CameraProjection(Node& node, Node& AndroidPanel, Node& DesktopPanel) : Component(node) {
        DesktopPanel.hide();
        AndroidPanel.show();
    }
};

}  // namespace casino
