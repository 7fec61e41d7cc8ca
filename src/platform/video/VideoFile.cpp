/*
 * Opens an MP4 through FFmpeg, hands out its pictures one by one and decodes its sound into one
 * block of samples. Each Track has its own file stream and decoder, so reading the sound does not
 * move the pictures. VideoFile takes the first picture at once, as proof that the file plays. From
 * then on MoveTo picks the picture for a time and Paint scales it into a bitmap; before the first
 * MoveTo there is nothing to paint.
 */
#include "platform/video/VideoFile.h"

#include <fstream>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/core/Error.h"

namespace kd {
namespace {

constexpr const char* KnownCodecs = "h264,hevc,mpeg4,aac,mp3,mp3float";
constexpr int MaxPixels = 4096 * 2304;
constexpr double MaxSeconds = 180;
constexpr int ReadBlock = 1 << 15;
/// Bounds the time that a file with absurd time stamps can take from one frame.
constexpr int MaxPicturesAtOnce = 300;

template <auto Free>
struct FreeByAddress {
    template <class T>
    void operator()(T* object) const {
        Free(&object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeByAddress<Free>>;
using Frame = Owned<AVFrame, av_frame_free>;

// The library may have replaced the buffer since the reader was made, so the one freed is the one
// it holds now. avio_context_free leaves the buffer alone.
void FreeReader(AVIOContext** reader) {
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

/// The frames of one stream of the file. The library sees the file only through our two callbacks.
class Track {
public:
    Track(const std::filesystem::path& path, AVMediaType type) : file_(path, std::ios::binary) {
        av_log_set_level(AV_LOG_QUIET);
        auto* block = static_cast<unsigned char*>(av_malloc(ReadBlock));
        reader_.reset(avio_alloc_context(block, ReadBlock, 0, &file_, Read, nullptr, SeekFile));

        AVFormatContext* format = avformat_alloc_context();
        format->pb = reader_.get();
        format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
            return AVERROR(EPERM);
        };
        // avformat_open_input frees the context itself when it fails. Only the path that never
        // calls it frees by hand, and format_ takes ownership only after success.
        if (!file_) avformat_free_context(format);
        if (!file_ || avformat_open_input(&format, nullptr, av_find_input_format("mp4"), nullptr) < 0) return;
        format_.reset(format);

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
        if (index < 0) return;
        decoder_.reset(avcodec_alloc_context3(codec));
        // The context frees this string with the library's allocator, so it needs a copy from
        // av_strdup. The list must be in place before avcodec_open2, which checks the decoder's
        // name against it.
        decoder_->codec_whitelist = av_strdup(KnownCodecs);
        decoder_->max_pixels = MaxPixels;
        if (avcodec_parameters_to_context(decoder_.get(), format->streams[index]->codecpar) < 0) return;
        if (avcodec_open2(decoder_.get(), codec, nullptr) == 0) stream_ = format->streams[index];
    }

    bool IsOpen() const { return stream_ != nullptr; }
    double Seconds() const { return Clamp(ToSeconds(stream_->duration), 0, MaxSeconds); }
    double TimeOf(const AVFrame& frame) const { return ToSeconds(frame.best_effort_timestamp); }

    /// Null at the end.
    Frame Next() {
        Frame frame(av_frame_alloc());
        int status = 0;
        // EAGAIN means that the decoder wants input; one packet may yield no picture or several.
        // At the end of the file a null packet makes it give out the frames it still holds, and
        // then it reports the end. A packet that it rejects is passed over.
        while ((status = avcodec_receive_frame(decoder_.get(), frame.get())) == AVERROR(EAGAIN)) {
            const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
            if (av_read_frame(format_.get(), packet.get()) < 0) {
                if (avcodec_send_packet(decoder_.get(), nullptr) < 0) return nullptr;
            } else if (packet->stream_index == stream_->index) {
                avcodec_send_packet(decoder_.get(), packet.get());
            }
        }
        return status == 0 ? std::move(frame) : nullptr;
    }

    /// To the key frame before this time.
    void Seek(double seconds) {
        // Stream -1 takes the time in AV_TIME_BASE units: 2.5 seconds are 2500000. Without the
        // flush, frames from the old position would still come out, and a decoder that had reached
        // its end would stay there.
        av_seek_frame(format_.get(), -1, std::int64_t(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(decoder_.get());
    }

private:
    static int Read(void* opaque, std::uint8_t* bytes, int count) {
        // Reading from the buffer leaves the stream's end and fail flags unset, so it can still be
        // read after a seek back from the end.
        const auto read = static_cast<std::ifstream*>(opaque)->rdbuf()->sgetn(reinterpret_cast<char*>(bytes), count);
        return read > 0 ? int(read) : AVERROR_EOF;
    }

    static std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence) {
        if (whence & AVSEEK_SIZE) return AVERROR(ENOSYS);
        const auto from = whence == SEEK_END ? std::ios::end : (whence == SEEK_CUR ? std::ios::cur : std::ios::beg);
        return static_cast<std::ifstream*>(opaque)->rdbuf()->pubseekoff(offset, from);
    }

    double ToSeconds(std::int64_t ticks) const {
        return ticks == AV_NOPTS_VALUE ? 0 : double(ticks) * av_q2d(stream_->time_base);
    }

    // Members are destroyed from last to first, so the format goes before the reader it uses, and
    // the reader before its file. Keep this order.
    std::ifstream file_;
    Owned<AVIOContext, FreeReader> reader_;
    Owned<AVFormatContext, avformat_close_input> format_;
    Owned<AVCodecContext, avcodec_free_context> decoder_;
    AVStream* stream_ = nullptr;
};

Pcm DecodeSound(const std::filesystem::path& path) {
    Pcm pcm{.channels = 2};
    Track track(path, AVMEDIA_TYPE_AUDIO);
    const Owned<SwrContext, swr_free> converter(swr_alloc());
    while (track.IsOpen() && pcm.Seconds() < MaxSeconds) {
        const Frame source = track.Next();
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, pcm.channels);
        converted->sample_rate = pcm.sampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        // The first call sets up the converter from the two frames, which is why layout, rate and
        // format are filled in above. An error ends the sound but keeps what was decoded so far.
        if (!source || swr_convert_frame(converter.get(), converted.get(), source.get()) < 0) break;
        const auto* samples = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        pcm.samples.insert(pcm.samples.end(), samples, samples + std::ptrdiff_t(converted->nb_samples) * pcm.channels);
    }
    return pcm;
}

}  // namespace

struct VideoFile::Decoding {
    explicit Decoding(const std::filesystem::path& path) : track(path, AVMEDIA_TYPE_VIDEO) {}
    ~Decoding() { sws_freeContext(scaler); }

    Track track;
    Frame present, next;
    double time = 0;
    SwsContext* scaler = nullptr;
};

VideoFile::VideoFile(const std::filesystem::path& path, bool withSound) : decoding_(std::make_unique<Decoding>(path)) {
    if (decoding_->track.IsOpen()) decoding_->next = decoding_->track.Next();
    if (!decoding_->next) throw DataError(path.string() + ": not a playable MP4 file");
    if (withSound) sound_ = DecodeSound(path);
}

VideoFile::~VideoFile() = default;

double VideoFile::Seconds() const {
    return decoding_->track.Seconds();
}

bool VideoFile::MoveTo(double seconds) {
    auto& [track, present, next, time, scaler] = *decoding_;
    // Track reads only forward, so an earlier time needs a seek. Clearing present makes the loop
    // take a picture whatever its time.
    if (seconds < std::exchange(time, seconds)) {
        track.Seek(seconds);
        next = track.Next();
        present.reset();
    }
    int passed = 0;
    // With pictures at 0, 0.04 and 0.08, a move to 0.05 leaves 0.04 in present and 0.08 in next.
    // If the cap stops the loop, the next call carries on from there. After the last picture next
    // is null and present stays.
    for (; next && (!present || track.TimeOf(*next) <= seconds) && passed < MaxPicturesAtOnce; ++passed) {
        present = std::exchange(next, track.Next());
    }
    return passed > 0;
}

void VideoFile::Paint(Bitmap& target) {
    const AVFrame* picture = decoding_->present.get();
    if (!picture) return;
    SwsContext*& scaler = decoding_->scaler;
    // Returns the same context while sizes and format hold, and otherwise frees it and makes
    // another, so the result must replace the old pointer.
    scaler = sws_getCachedContext(scaler, picture->width, picture->height, AVPixelFormat(picture->format), target.width,
                                  target.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(target.pixels.data())};
    const int strides[4] = {target.width * int(sizeof(Color32))};
    if (scaler) sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, planes, strides);
}

}  // namespace kd
