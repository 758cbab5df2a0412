// An effect source and a music source that outlive the scenes: `AudioManager::instance(engine)`.
#pragma once

#include "platform/device/audio.h"
#include "platform/scene/engine.h"

namespace casino {

class AudioManager : public Component {
public:
    explicit AudioManager(Node& node)
        : Component(node), audioPlayer_(engine().device().audio), loopSource_(engine().device().audio) {}

    /// Made on first use.
    static AudioManager& instance(Engine& engine) {
        auto& manager = engine.shared<Ref<AudioManager>>();
        if (!manager) {
            manager = &engine.root().add("AudioManager").attach<AudioManager>();
            engine.keepAcrossScenes(manager->node());
        }
        return *manager;
    }

    /// Replaces the effect that is playing.
    void PlaySound(const AudioClip& clip, bool loop, double volume) { audioPlayer_.play(clip, loop, volume); }
    void PlayBackgroundMusic(const AudioClip& clip, bool loop, double volume) { loopSource_.play(clip, loop, volume); }
    /// Once, over the effect that is playing.
    void PlayClickSound(const AudioClip& clip) { audioPlayer_.playOneShot(clip); }
    void StopSound() { audioPlayer_.stop(); }

private:
    AudioSource audioPlayer_;
    AudioSource loopSource_;
};

}  // namespace casino
