// Everything the client needs of the machine it runs on. `backend/` implements these on real libraries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace casino {

class AudioDevice;
class FontMetrics;
class HttpClient;
class Network;
class Pinger;
class PreferenceStore;
class VideoDecoder;

class Screen {
public:
    virtual ~Screen() = default;

    /// In pixels.
    virtual Vec2 size() const = 0;
    /// Full screen at the display's own resolution, unless the player asked for a window.
    virtual void enterFullScreen() = 0;
    virtual void neverSleep() = 0;
    /// With vertical sync, where there is one.
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
    /// Tells the system that a field takes typing, so that an on-screen keyboard can come up.
    virtual void setTyping(bool typing) = 0;
    virtual std::string clipboardText() = 0;
};

/// The device's protected storage. Where there is none, nothing is stored.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> load(const std::string& key) = 0;
    virtual void store(const std::string& key, const std::string& secret) = 0;
    virtual void remove(const std::string& key) = 0;
};

/// Whether the address starts with http:// or https://.
bool isWebAddress(std::string_view address);

class Browser {
public:
    virtual ~Browser() = default;

    /// Anything but a web address is logged and not opened.
    void open(const std::string& address);

private:
    virtual void launch(const std::string& address) = 0;
};

struct Device {
    Screen& screen;
    FontMetrics& fonts;
    AudioDevice& audio;
    Network& network;
    HttpClient& http;
    PreferenceStore& preferences;
    CredentialStore& credentials;
    Browser& browser;
    VideoDecoder& video;
    Pinger& pinger;
};

}  // namespace casino
