// The lobby's music, and the panel with the button that mutes the whole app.
#pragma once

#include "platform/device/audio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace casino {

class LobbySfxManager : public Component {
public:
    /// `node` covers the stage and lies under the top bar, from behind which the panel slides down to `x`.
    LobbySfxManager(Node& node, double x);

    void OpenAndClosedPanel();
    /// Keeps the music off while something else is to be heard.
    void holdMusic(bool held);

private:
    void onStart() override;
    void TurnAudioOnOrOff();
    void setMuted(bool muted);

    Node& panel_;
    Button& button_;
    Label& state_;
    AudioSource maineMenuAudioSource_;
    bool isOpened_ = false;
    ValueTween slide_;
};

}  // namespace casino
