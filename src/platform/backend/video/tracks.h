// Turns the packets of a video file's streams into pictures and sound.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/backend/owned.h"
#include "platform/video/video_feed.h"

namespace casino {

template <auto Free>
struct AddressReleaser {
    void operator()(auto* object) const { Free(&object); }
};

/// Like `Owned`, for the functions of FFmpeg that take the address of the pointer.
template <class T, auto Free>
using AvOwned = std::unique_ptr<T, AddressReleaser<Free>>;

/// Gives back a result that is no error, and throws the text of one that is.
int checked(int result);

class Track {
public:
    Track(const AVFormatContext& file, int index, VideoFeed& feed);
    virtual ~Track() = default;

    bool owns(const AVPacket& packet) const { return packet.stream_index == stream_.index; }
    /// No packet marks the end of the stream, and brings out what the codec has held back.
    void decode(const AVPacket* packet);

protected:
    virtual void deliver(double time, const AVFrame& frame) = 0;

    VideoFeed& feed_;

private:
    const AVStream& stream_;
    double startTime_;
    double time_ = 0;
    AvOwned<AVCodecContext, avcodec_free_context> codec_;
    AvOwned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
};

class PictureTrack final : public Track {
public:
    using Track::Track;

private:
    void deliver(double time, const AVFrame& frame) override;

    Owned<SwsContext, sws_freeContext> scaler_;
};

class SoundTrack final : public Track {
public:
    using Track::Track;

private:
    void deliver(double time, const AVFrame& frame) override;

    AvOwned<SwrContext, swr_free> resampler_{swr_alloc()};
};

}  // namespace casino
