// Rule videos: a configuration on the operator's host names one for each room, and it plays over the whole screen.
#pragma once

#include "platform/net/http.h"
#include "platform/video/video_player.h"

namespace casino {

/// A tap or Space pauses and resumes; Escape, the close button or the video's end closes it.
class GlobalRulePlayer : public Component {
public:
    /// `node` must cover the stage. It prepares the active scene's video at its start.
    explicit GlobalRulePlayer(Node& node);

    /// The player of the present scene; none where there is none.
    static GlobalRulePlayer* instance(Engine& engine);

    Signal<> prepared;
    /// The video has come over the screen, or has gone.
    Signal<bool> shown;

    /// Fetches the configuration anew and plays that room's video, if it has one.
    void playMenuRule(const std::string& sceneName);
    void startRuleVideo();
    void stopRuleVideo();

    bool hasVideo() const { return !videoPlayer_.url.empty(); }
    bool isVideoPlaying() const { return isVideoPlaying_; }
    void setVolume(double volume) { videoPlayer_.volume = volume; }

private:
    void onStart() override;
    void onUpdate(double frameTime) override;

    RoutineHandle fetchConfiguration(std::function<void(const HttpResponse&)> onResponse);
    bool prepareVideoPlayer(const HttpResponse& configuration, const std::string& sceneName, LogLevel comparisons);
    void setPlaying(bool playing);
    void setShown(bool isShown);

    Node& screen_;
    Node& backdrop_;
    Node& loadingNote_;
    VideoPlayer& videoPlayer_;
    Node& pausedMark_;
    RoutineHandle firstFetch_;
    bool isVideoPlaying_ = false;
};

/// The address of the room's video in a rule-video configuration; empty when the room has no record. Throws ParamError
/// when the text is no configuration. The names compared are logged at `comparisons`.
std::string ruleVideoUrlOf(std::string_view configuration, std::string_view sceneName, LogLevel comparisons);

/// Whether a rule-video host is set. Without one no scene carries a player.
bool offersRuleVideos(Engine& engine);

/// Gives the loaded room a player, under `parent`, and a button for it in its rules window.
void addRoomRulePlayer(Node& parent);

}  // namespace casino
