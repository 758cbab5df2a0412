// A device without window, speakers, browser or key store, which records what the app asks of them.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/backend/graphics/offscreen.h"
#include "platform/backend/net/curl_http.h"
#include "platform/backend/system/sdl_audio.h"
#include "platform/backend/system/video_module.h"
#include "platform/device/preference_store.h"
#include "platform/net/byte_stream.h"
#include "platform/net/pinger.h"

namespace casino {

// Plays nothing. A voice counts as playing from the moment it is handed out until stop or
// finishLoop, however long its clip is, so time ends no sound here.
struct RecordingAudio final : AudioDevice {
    std::vector<std::string> played;  ///< Clip names, in order.
    std::set<Voice> looping;
    double listenerVolume = 1;
    double queueVolume = 0;
    std::shared_ptr<AudioQueue> queue;  ///< The last one played; its voice counts as looping.

    // Only a loop gets a voice. Voices count up from 1, so the 0 returned for a single play is
    // never among the looping ones.
    Voice play(const AudioClip& clip, bool loop, double) override {
        played.push_back(clip->name);
        if (loop) looping.insert(++lastVoice_);
        return loop ? lastVoice_ : 0;
    }
    // insert returns the place of the new voice and whether it was added; the voice is read back
    // through the first.
    Voice playQueue(std::shared_ptr<AudioQueue> playing, double volume) override {
        queueVolume = volume;
        queue = std::move(playing);
        return *looping.insert(++lastVoice_).first;
    }
    void stop(Voice voice) override { looping.erase(voice); }
    // The same as stop: with no sound to play out, the loop is over at once.
    void finishLoop(Voice voice) override { looping.erase(voice); }
    bool isPlaying(Voice voice) const override { return looping.contains(voice); }
    void setListenerVolume(double volume) override { listenerVolume = volume; }
    AudioClip load(const std::string& name) override { return loadShippedClip(name); }

private:
    Voice lastVoice_ = 0;
};

struct MemoryCredentials final : CredentialStore {
    std::map<std::string, std::string> secrets;

    std::optional<std::string> load(const std::string& key) override {
        // Looks before it reads, because operator[] would add an empty secret for an unknown key.
        return secrets.contains(key) ? std::optional(secrets[key]) : std::nullopt;
    }
    void store(const std::string& key, const std::string& secret) override { secrets[key] = secret; }
    void remove(const std::string& key) override { secrets.erase(key); }
};

struct RecordingBrowser final : Browser {
    std::vector<std::string> opened;

private:
    void launch(const std::string& address) override { opened.push_back(address); }
};

struct RecordingPinger final : Pinger {
    std::vector<std::string> pinged;
    // Set it before the ping: the answer is fixed when ping is called.
    bool answers = true;

    // The future is ready when it is returned, so waiting on it never blocks and the time limit
    // has no use here.
    std::future<bool> ping(const std::string& host, double) override {
        pinged.push_back(host);
        std::promise<bool> answer;
        answer.set_value(answers);
        return answer.get_future();
    }
};

struct HeadlessDevice {
    explicit HeadlessDevice(int width = 800, int height = 636) : screen(width, height, painter) {}

    // The network comes from the caller, everything else from this struct, which therefore has to
    // be built before the engine that gets the device.
    Device with(Network& network) {
        return {screen, painter, audio, network, http, preferences, credentials, browser, video, pinger};
    }

    // Stands before the screen, whose constructor takes it: members are built in the order they
    // are declared.
    CairoPainter painter{kDefaultFontFolder};
    Offscreen screen;
    RecordingAudio audio;
    CurlHttp http;
    PreferenceStore preferences;
    MemoryCredentials credentials;
    RecordingBrowser browser;
    VideoModule video;
    RecordingPinger pinger;
};

}  // namespace casino
