/*
 * Fetches a feed's video and decodes it at the pace that the player asks for, until all of it is
 * decoded or the feed is abandoned. Sound is decoded as soon as it is read, while picture packets
 * queue up until a picture is wanted. Errors travel as exceptions to the entry point, which turns
 * them into the feed's closing message.
 */
#include "platform/backend/video/decode_video.h"

#include <array>

#include "platform/backend/video/tracks.h"

namespace casino {
namespace {

using File = AvOwned<AVFormatContext, avformat_close_input>;
using Packet = AvOwned<AVPacket, av_packet_free>;

/// A file may store a picture's sound some seconds after it. Pictures wait for that undecoded, as they are small then.
constexpr std::size_t kPacketsAhead = 120;

constexpr std::pair<const char*, const char*> kOpenOptions[] = {
    // A playlist or a redirect must not lead to local files or other services.
    {"protocol_whitelist", "http,https,httpproxy,tcp,tls"},
    {"format_whitelist", "mov,matroska,ogg,avi,flv,mpegts"},
    {"tls_verify", "1"},
    {"rw_timeout", "15000000"},  // Microseconds.
    {"reconnect", "1"},          // A server closes the connection during a long pause.
    {"reconnect_delay_max", "0"},
};

bool isOnLoopback(const std::string& url) {
    std::array<char, 256> host{};
    av_url_split(nullptr, 0, nullptr, 0, host.data(), host.size(), nullptr, nullptr, 0, url.c_str());
    const std::string_view name = host.data();
    return name == "localhost" || name == "127.0.0.1" || name == "::1";
}

File open(VideoFeed& feed) {
    AVDictionary* options = nullptr;
    for (const auto& [key, value] : kOpenOptions) av_dict_set(&options, key, value, 0);
    if (isOnLoopback(feed.url)) av_dict_set(&options, "http_proxy", "", 0);
    // Allocated beforehand so that the callback already works during opening: it lets an abandoned
    // feed break off a blocking network call. The feed must outlive the file for that.
    AVFormatContext* opened = avformat_alloc_context();
    opened->interrupt_callback = {[](void* of) { return static_cast<VideoFeed*>(of)->isAbandoned() ? 1 : 0; }, &feed};
    const int result = avformat_open_input(&opened, feed.url.c_str(), nullptr, &options);
    av_dict_free(&options);
    // A failed open has already freed the context, so `File` takes ownership only after this
    // check. The options are freed before it, as it may throw.
    checked(result);
    File file(opened);
    checked(avformat_find_stream_info(file.get(), nullptr));
    return file;
}

class Decoding {
public:
    // A video stream is required, and its absence throws; sound is optional. The tracks refer to
    // streams inside `file_`, which is therefore declared before them and destroyed after them.
    explicit Decoding(VideoFeed& feed)
        : feed_(feed), file_(open(feed)), pictures_(*file_, checked(findStream(AVMEDIA_TYPE_VIDEO)), feed) {
        if (const int index = findStream(AVMEDIA_TYPE_AUDIO); index >= 0) sound_.emplace(*file_, index, feed);
    }

    // A wanted picture comes first, then reading ahead, and with neither to do the thread waits
    // for the player. Reading stops at 120 waiting packets, so a video without sound cannot pile
    // up in memory.
    void run() {
        while (!feed_.isAbandoned() && !(allRead_ && waiting_.empty())) {
            if (!waiting_.empty() && feed_.wantsPicture()) {
                pictures_.decode(waiting_.front().get());
                waiting_.pop_front();
            } else if (!allRead_ && waiting_.size() < kPacketsAhead && feed_.wantsSound()) {
                readPacket();
            } else {
                feed_.awaitPlayer();
            }
        }
    }

private:
    int findStream(AVMediaType type) const { return av_find_best_stream(file_.get(), type, -1, -1, nullptr, 0); }

    void readPacket() {
        Packet packet(av_packet_alloc());
        const int result = av_read_frame(file_.get(), packet.get());
        // A broken connection can also look like the end of the file; the I/O context's error
        // tells them apart and is 0 at a real end.
        checked(result == AVERROR_EOF ? file_->pb->error : result);
        if (result == AVERROR_EOF) {
            allRead_ = true;
            // The empty packet queues behind the remaining pictures and flushes their codec when
            // its turn comes. Sound has no queue, so it is flushed at once.
            waiting_.emplace_back();
            if (sound_) sound_->decode(nullptr);
        } else if (pictures_.owns(*packet)) {
            waiting_.push_back(std::move(packet));
        } else if (sound_ && sound_->owns(*packet)) {
            sound_->decode(packet.get());
        }
    }

    VideoFeed& feed_;
    File file_;
    PictureTrack pictures_;
    std::optional<SoundTrack> sound_;
    std::deque<Packet> waiting_;
    bool allRead_ = false;
};

}  // namespace
}  // namespace casino

// An exception that left this function would end the process, because it is `noexcept`.
void casinoDecodeVideo(casino::VideoFeed& feed) noexcept {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    try {
        casino::Decoding(feed).run();
        feed.finish("");
    } catch (const std::exception& error) {
        feed.finish(error.what());
    }
}
