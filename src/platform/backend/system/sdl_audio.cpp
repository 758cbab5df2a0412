#include "platform/backend/system/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "platform/backend/owned.h"
#include "platform/backend/system/folders.h"
#include "platform/core/log.h"

namespace casino {
namespace {

constexpr int kChannels = 16;

int toMixerVolume(double volume) {
    return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

void ignoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

/// The sound library writes its own errors to the terminal, eight lines of them on a machine without a sound card;
/// what goes wrong with the sound is told by the one line of ours below. The library is the one SDL loads by the same
/// name, so its handler is set before SDL opens the device. The library stays loaded with the handler in it.
void quietSoundLibrary() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    void* setHandler = dlsym(library, "snd_lib_error_set_handler");
    if (setHandler) reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(ignoreSoundLibraryError);
}

}  // namespace

AudioClip loadShippedClip(const std::string& name) {
    const auto file = dataFolder() / "sounds" / (name + ".wav");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    SDL_LoadWAV(file.c_str(), &format, &bytes, &length);
    const Owned<Uint8, SDL_FreeWAV> owned(bytes);
    if (!owned || format.freq != kSampleRate || format.channels != 1 || format.format != AUDIO_S16SYS) {
        logError("Cannot load the sound " + file.string());
        return nullptr;
    }
    AudioSamples clip{name, std::vector<std::int16_t>(length / 2)};
    std::memcpy(clip.samples.data(), bytes, clip.samples.size() * 2);
    return std::make_shared<const AudioSamples>(std::move(clip));
}

struct SdlAudio::Channel {
    Voice voice = 0;
    AudioClip clip;  ///< The mixer reads these samples in place.
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    Uint64 startedAt = 0;
    std::shared_ptr<AudioQueue> queue;
};

SdlAudio::SdlAudio() {
    quietSoundLibrary();
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 512, nullptr, 0) != 0) {
        logDebug(std::string("Playing without sound: ") + Mix_GetError());
        return;
    }
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
}

SdlAudio::~SdlAudio() {
    if (channels_.empty()) return;
    Mix_HaltChannel(-1);
    channels_.clear();
    Mix_CloseAudio();
}

AudioDevice::Voice SdlAudio::play(const AudioClip& clip, bool loop, double volume) {
    const int free = channels_.empty() || clip->samples.empty() ? -1 : Mix_GroupAvailable(-1);
    if (free < 0) return 0;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
    Channel& channel = channels_[free];
    channel = {++lastVoice_, clip,
               Owned<Mix_Chunk, Mix_FreeChunk>(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples.size() * 2))),
               SDL_GetTicks64()};
    Mix_Volume(free, toMixerVolume(volume));
    Mix_PlayChannel(free, channel.chunk.get(), loop ? -1 : 0);
    return channel.voice;
}

// A channel loops silence, which an effect replaces with the queue's samples. The effect ends with the channel.
AudioDevice::Voice SdlAudio::playQueue(std::shared_ptr<AudioQueue> queue, double volume) {
    const auto fill = [](int, void* bytes, int length, void* source) {
        static_cast<AudioQueue*>(source)->pull(
            {static_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length / 2)});
    };
    const AudioSamples silence{"silence", std::vector<std::int16_t>(512)};
    const Voice voice = play(std::make_shared<const AudioSamples>(silence), true, volume);
    if (const int index = channelOf(voice); index >= 0) {
        channels_[index].queue = std::move(queue);
        Mix_RegisterEffect(index, fill, nullptr, channels_[index].queue.get());
    }
    return voice;
}

void SdlAudio::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::finishLoop(Voice voice) {
    const int index = channelOf(voice);
    if (index < 0) return;
    const Channel& channel = channels_[index];
    const Uint64 pass = std::max<Uint64>(1, channel.clip->samples.size() * 1000 / kSampleRate);
    Mix_ExpireChannel(index, static_cast<int>(pass - (SDL_GetTicks64() - channel.startedAt) % pass));
}

void SdlAudio::setListenerVolume(double volume) {
    if (!channels_.empty()) Mix_MasterVolume(toMixerVolume(volume));
}

int SdlAudio::channelOf(Voice voice) const {
    for (int index = 0; voice != 0 && index < std::ssize(channels_); ++index) {
        if (channels_[index].voice == voice && Mix_Playing(index) != 0) return index;
    }
    return -1;
}

}  // namespace casino
