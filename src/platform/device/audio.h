// Sound: clips, the device that mixes them, and the source that components play them on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/audio_queue.h"

namespace casino {

inline constexpr int kSampleRate = 22050;

/// Mono samples at `kSampleRate`.
struct AudioSamples {
    std::string name;
    std::vector<std::int16_t> samples;
};
using AudioClip = std::shared_ptr<const AudioSamples>;

class AudioDevice {
public:
    /// One playing of a clip. 0 is none, and a voice that has ended is ignored.
    using Voice = std::uint64_t;

    virtual ~AudioDevice() = default;

    virtual Voice play(const AudioClip& clip, bool loop, double volume) = 0;
    /// Plays whatever comes into the queue, until the voice is stopped.
    virtual Voice playQueue(std::shared_ptr<AudioQueue> queue, double volume) = 0;
    virtual void stop(Voice voice) = 0;
    /// A looping voice ends after its present pass.
    virtual void finishLoop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    /// The global listener volume, from 0 to 1.
    virtual void setListenerVolume(double volume) = 0;
    /// A clip that ships with the app, such as "numbers/17"; none when it is missing.
    virtual AudioClip load(const std::string& name) = 0;
};

/// Plays one clip at a time, and falls silent when it is destroyed.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device) : device_(device) {}
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { stop(); }

    /// Replaces what this source was playing.
    void play(const AudioClip& clip, bool loop = false, double volume = 1) {
        stop();
        if (clip) voice_ = device_.play(clip, loop, volume);
    }
    void playQueue(std::shared_ptr<AudioQueue> queue, double volume = 1) {
        stop();
        voice_ = device_.playQueue(std::move(queue), volume);
    }
    /// Plays over whatever else sounds, to its end.
    void playOneShot(const AudioClip& clip, double volume = 1) {
        if (clip) device_.play(clip, false, volume);
    }
    void stop() { device_.stop(voice_); }
    void finishLoop() { device_.finishLoop(voice_); }
    bool isPlaying() const { return device_.isPlaying(voice_); }

private:
    AudioDevice& device_;
    AudioDevice::Voice voice_ = 0;
};

}  // namespace casino
