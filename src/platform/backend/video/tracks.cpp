/*
 * Decodes packets and hands the results to the feed. `Track` runs the codec and works out each
 * frame's time in seconds, then calls `deliver`, where pictures are scaled into bitmaps and sound
 * is resampled to mono 16-bit samples. FFmpeg's negative results become exceptions through
 * `checked`.
 */
#include "platform/backend/video/tracks.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "platform/device/audio.h"

namespace casino {
namespace {

// Limits the area, not the sides: 9,437,184 pixels, so an upright 2304 by 4096 passes too.
constexpr std::int64_t kMostPixels = std::int64_t{4096} * 2304;

/// With square pixels, and no larger than `limit`.
Vec2 shownSize(const AVFrame& frame, Vec2 limit) {
    // An unknown aspect has a numerator of 0 and counts as square. A 720 by 576 frame with 16:15
    // pixels becomes 768 by 576, and a limit of 384 by 400 halves that to 384 by 288. The 1.0
    // below keeps small pictures from being enlarged.
    const double stretch = frame.sample_aspect_ratio.num > 0 ? av_q2d(frame.sample_aspect_ratio) : 1;
    const Vec2 size{frame.width * stretch, static_cast<double>(frame.height)};
    return size * std::min({1.0, limit.x / size.x, limit.y / size.y});
}

}  // namespace

int checked(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

// Both tracks subtract the start of the file, not of their own stream, so they stay in step. It is
// in microseconds: 1,400,000 gives 1.4.
Track::Track(const AVFormatContext& file, int index, VideoFeed& feed)
    : feed_(feed),
      stream_(*file.streams[index]),
      startTime_(file.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(file.start_time) / AV_TIME_BASE) {
    const AVCodec* codec = avcodec_find_decoder(stream_.codecpar->codec_id);
    checked(codec ? 0 : AVERROR_DECODER_NOT_FOUND);
    codec_.reset(avcodec_alloc_context3(codec));
    checked(avcodec_parameters_to_context(codec_.get(), stream_.codecpar));
    codec_->pkt_timebase = stream_.time_base;
    codec_->max_pixels = kMostPixels;
    checked(avcodec_open2(codec_.get(), codec, nullptr));
}

// One packet may bring no frame or several. The loop drains the codec until it asks for more, so
// the next packet finds room.
void Track::decode(const AVPacket* packet) {
    checked(avcodec_send_packet(codec_.get(), packet));
    while (true) {
        const int result = avcodec_receive_frame(codec_.get(), frame_.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        checked(result);
        if (frame_->best_effort_timestamp != AV_NOPTS_VALUE) {
            // With a time base of 1/90000, stamp 216000 is 2.4 s; less a start of 1.4 s that gives
            // 1.0. A frame without a stamp keeps the time of the one before.
            time_ = static_cast<double>(frame_->best_effort_timestamp) * av_q2d(stream_.time_base) - startTime_;
        }
        deliver(time_, *frame_);
    }
}

void PictureTrack::deliver(double time, const AVFrame& frame) {
    const Vec2 size = shownSize(frame, feed_.largestPicture);
    // A very narrow picture could round down to 0, hence the minimum of 1.
    Bitmap picture{std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))};
    // The call takes over the old context and either returns it, if nothing changed, or frees it
    // and makes another, so `release` must give up ownership first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       static_cast<AVPixelFormat>(frame.format), picture.width, picture.height,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    checked(scaler_ ? 0 : AVERROR_INVALIDDATA);

    // The scaler needs rows that are aligned and padded, which a bitmap's are not.
    const AvOwned<AVFrame, av_frame_free> scaled(av_frame_alloc());
    // With size and format set, the scaler allocates the rows itself.
    scaled->width = picture.width;
    scaled->height = picture.height;
    scaled->format = AV_PIX_FMT_RGB32;
    checked(sws_scale_frame(scaler_.get(), scaled.get(), &frame));
    const auto width = static_cast<std::size_t>(picture.width);
    picture.pixels.resize(width * picture.height);
    for (std::ptrdiff_t y = 0; y < picture.height; ++y) {
        // Rows in the frame may be padded, so they start `linesize` bytes apart, while the bitmap
        // packs them at 4 bytes a pixel.
        std::memcpy(&picture.pixels[y * width], scaled->data[0] + y * scaled->linesize[0], width * 4);
    }
    feed_.addPicture(time, std::move(picture));
}

void SoundTrack::deliver(double time, const AVFrame& frame) {
    const AvOwned<AVFrame, av_frame_free> mono(av_frame_alloc());
    av_channel_layout_default(&mono->ch_layout, 1);
    mono->sample_rate = kSampleRate;
    mono->format = AV_SAMPLE_FMT_S16;
    int result = swr_convert_frame(resampler_.get(), mono.get(), &frame);
    // The resampler sets itself up from the first frame. If the sound's format changes midway,
    // closing it makes the second call set it up anew.
    if (result == AVERROR_INPUT_CHANGED) {
        swr_close(resampler_.get());
        result = swr_convert_frame(resampler_.get(), mono.get(), &frame);
    }
    checked(result);
    const auto* samples = reinterpret_cast<const std::int16_t*>(mono->data[0]);
    feed_.addSound(time, {samples, samples + mono->nb_samples});
}

}  // namespace casino
