// Sound through SDL_mixer.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/device/audio.h"

namespace casino {

/// Reads "<name>.wav" from the sounds that the build puts beside the programs.
AudioClip loadShippedClip(const std::string& name);

/// On a machine without a sound device it plays nothing.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;

    Voice play(const AudioClip& clip, bool loop, double volume) override;
    Voice playQueue(std::shared_ptr<AudioQueue> queue, double volume) override;
    void stop(Voice voice) override;
    void finishLoop(Voice voice) override;
    bool isPlaying(Voice voice) const override { return channelOf(voice) >= 0; }
    void setListenerVolume(double volume) override;
    AudioClip load(const std::string& name) override { return loadShippedClip(name); }

private:
    struct Channel;

    int channelOf(Voice voice) const;

    std::vector<Channel> channels_;
    Voice lastVoice_ = 0;
};

}  // namespace casino
