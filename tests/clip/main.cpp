// Writes the tests' video: a second of red, then a second of blue, over a steady tone.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr int kFrameRate = 25;
constexpr int kSampleRate = 44100;

void check(int result) {
    if (result >= 0) return;
    std::cerr << "FFmpeg error " << result << '\n';
    std::exit(1);
}

// An encoder, its stream in the file and the one frame that is refilled for each write. Members
// are built in the order of their declaration, so file_ has to stay above stream_, whose
// initializer uses it.
class Track {
public:
    Track(AVFormatContext& file, AVCodecID id) : file_(file), codec_(avcodec_alloc_context3(avcodec_find_encoder(id))) {
        if (codec_->codec_type == AVMEDIA_TYPE_VIDEO) {
            frame->width = codec_->width = 320;
            frame->height = codec_->height = 180;
            frame->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
            codec_->time_base = {1, kFrameRate};
        } else {
            av_channel_layout_default(&codec_->ch_layout, 1);
            frame->ch_layout = codec_->ch_layout;
            frame->format = codec_->sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec_->sample_rate = kSampleRate;
            codec_->time_base = {1, kSampleRate};
        }
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(codec_, nullptr, nullptr));
        // Opening the encoder settles its setup data and frame_size, so the stream and the frame
        // can take theirs only after avcodec_open2.
        check(avcodec_parameters_from_context(stream_->codecpar, codec_));
        frame->nb_samples = codec_->frame_size;
        check(av_frame_get_buffer(frame, 0));
    }
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;
    ~Track() {
        av_frame_free(&frame);
        avcodec_free_context(&codec_);
    }

    /// None ends the track.
    void write(const AVFrame* next) {
        check(avcodec_send_frame(codec_, next));
        AVPacket* packet = av_packet_alloc();
        // One frame may yield no packet or several. After the null frame, the loop drains what the
        // encoder still held back.
        while (avcodec_receive_packet(codec_, packet) == 0) {
            // The muxer may change the stream's time base when it writes the header. If it settles
            // on 1/12800, picture 1, at 1/25 s, gets the time 512.
            av_packet_rescale_ts(packet, codec_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            check(av_interleaved_write_frame(&file_, packet));
        }
        av_packet_free(&packet);
        // The encoder may still refer to the frame's buffer; in that case this gives the frame a
        // copy that can be refilled.
        check(av_frame_make_writable(frame));
    }

    AVFrame* frame = av_frame_alloc();

private:
    AVFormatContext& file_;
    AVCodecContext* codec_;
    AVStream* stream_ = avformat_new_stream(&file_, nullptr);
};

void writePictures(Track& track) {
    constexpr std::array<std::array<int, 3>, 2> kYuv{{{81, 90, 240}, {41, 240, 110}}};
    AVFrame& frame = *track.frame;
    for (frame.pts = 0; frame.pts < 2 * kFrameRate; ++frame.pts) {
        for (int plane = 0; plane < 3; ++plane) {
            // The colour planes of 4:2:0 have half the rows: 90 for a height of 180.
            const int rows = plane == 0 ? frame.height : frame.height / 2;
            std::memset(frame.data[plane], kYuv[frame.pts / kFrameRate][plane], frame.linesize[plane] * rows);
        }
        track.write(&frame);
    }
    track.write(nullptr);
}

void writeTone(Track& track) {
    AVFrame& frame = *track.frame;
    for (frame.pts = 0; frame.pts < 2 * kSampleRate; frame.pts += frame.nb_samples) {
        auto* samples = reinterpret_cast<float*>(frame.data[0]);
        // The phase runs on from frame to frame, so the tone has no jumps at their borders. A
        // period is 16 * 2π, about 100.5 samples, hence about 439 Hz.
        for (int i = 0; i < frame.nb_samples; ++i) samples[i] = 0.5F * std::sin(static_cast<float>(frame.pts + i) / 16);
        track.write(&frame);
    }
    track.write(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* file = nullptr;
    check(avformat_alloc_output_context2(&file, nullptr, "mp4", argv[1]));
    // Both streams must exist before the header is written.
    Track pictures(*file, AV_CODEC_ID_MPEG4);
    Track sound(*file, AV_CODEC_ID_AAC);
    check(avio_open(&file->pb, argv[1], AVIO_FLAG_WRITE));
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "faststart", 0);  // The index first, so that half the file starts to play.
    check(avformat_write_header(file, &options));
    writePictures(pictures);
    writeTone(sound);
    check(av_write_trailer(file));
    check(avio_closep(&file->pb));
    // The tracks are destroyed after the file, at the end of main. Their destructor touches only
    // the frame and the encoder; the streams go with the file.
    avformat_free_context(file);
}
