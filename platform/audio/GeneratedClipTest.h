/*
 * Turns a ClipPlan into the bytes of a finished media file by way of a temporary file on disk. The
 * Muxer constructor opens the encoders and writes the container header; its Make then sends sound
 * and pictures through Encode in time order, drains the encoders, writes the trailer and reads the
 * file back; the destructor frees the contexts and deletes the file. HugeFrameHeader takes a
 * shorter path with no encoder, so that the header can state a size that no real picture backs.
 * Calls wrapped in Check end the work with a std::runtime_error that names the step.
 */
#pragma once
// Test clips made with libavcodec and libavformat: each second a solid colour and a steady tone,
// H.264 pictures and AAC sound in an MP4 (or another container), so that a test knows what the
// player must draw and mix at each time.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <unistd.h>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::TestClips {

struct Rgb {
  uint8_t r, g, b;
};

// The number of colours sets the length: three colours at 10 pictures a second make 30 pictures in
// three seconds. Width and height should be even, because the chroma planes are filled at half of
// each, 32 x 18 for 64 x 36.
struct ClipPlan {
  int width = 64;
  int height = 36;
  int fps = 10;
  // One colour and one tone (Hz, 0 for silence) per second.
  std::vector<Rgb> colours{{220, 40, 40}, {40, 200, 60}, {40, 60, 220}};
  // Matched to colours by index. Seconds past the end of this list are silent, and tones beyond
  // the last colour are not used.
  std::vector<double> tones{440, 880, 1320};
  bool audio = true;
  int sampleRate = 48000;
  const char* container = "mp4";
  // H.264 through libx264; "mpeg4" for the codec FFmpeg has built in.
  const char* videoEncoder = "libx264";
  // Passed on when the encoder is libx264 and ignored for others.
  const char* preset = "ultrafast";
  // Noise in the top quarter of the pictures: every picture differs and costs its bits.
  bool noisyTop = false;
};

// FFmpeg reports failure as a negative code. Zero and positive results both pass, which matters
// for avformat_write_header, as it may return 1 on success.
inline void Check(int code, const char* what) {
  if (code < 0) throw std::runtime_error(std::string("clip generation: ") + what);
}

// The process id keeps test programs that run side by side apart, and the atomic counter does the
// same for calls within one process. This makes a name and creates no file.
inline std::string TempPath(const char* extension) {
  static std::atomic<int> counter{0};
  return (std::filesystem::temp_directory_path() /
          ("lumeno-clip-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "." + extension))
      .string();
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// BT.601 studio range, as the decoder's default conversion reads it back.
inline void FillFrame(AVFrame* frame, Rgb c, int seed) {
  // Worked example for the first default colour, 220, 40, 40: y = 16 + 56.5 + 20.2 + 3.9 = 97, u =
  // 101 and v = 207 after rounding.
  double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  auto y = static_cast<uint8_t>(std::lround(16 + 65.481 * r + 128.553 * g + 24.966 * b));
  auto u = static_cast<uint8_t>(std::lround(128 - 37.797 * r - 74.203 * g + 112.0 * b));
  auto v = static_cast<uint8_t>(std::lround(128 + 112.0 * r - 93.786 * g - 18.214 * b));
  // A negative seed means no noise. Otherwise the top quarter, rows 0 to 8 of 36, gets a hash of
  // row, column and seed; the remainder by 220 plus 16 keeps it within 16 to 235, the studio range
  // of luma. Rows are reached through linesize, since FFmpeg may pad them beyond the width.
  for (int row = 0; row < frame->height; ++row)
    for (int x = 0; x < frame->width; ++x)
      frame->data[0][row * frame->linesize[0] + x] =
          seed >= 0 && row < frame->height / 4
              ? static_cast<uint8_t>(
                    16 +
                    ((static_cast<unsigned>(row * 7919 + x * 104729 + seed * 1299709) * 2654435761u) >> 24) %
                        220)
              : y;
  // In YUV 4:2:0 one chroma sample covers 2 x 2 pixels. The noise touches luma alone, so chroma
  // stays that of the plain colour.
  for (int row = 0; row < frame->height / 2; ++row)
    for (int x = 0; x < frame->width / 2; ++x) {
      frame->data[1][row * frame->linesize[1] + x] = u;
      frame->data[2][row * frame->linesize[2] + x] = v;
    }
}

// Good for one call of Make, which writes the trailer and closes the file. The streams belong to
// out_ and are freed with it.
class Muxer {
 public:
  // The order matters: an encoder must be open before its parameters are copied to the stream, and
  // the streams must exist before the header is written.
  explicit Muxer(const ClipPlan& plan) : spec_(plan), path_(TempPath(plan.container)) {
    av_log_set_level(AV_LOG_QUIET);
    Check(avformat_alloc_output_context2(&out_, nullptr, plan.container, path_.c_str()), "output");
    const AVCodec* vcodec = avcodec_find_encoder_by_name(plan.videoEncoder);
    if (!vcodec) throw std::runtime_error("no encoder");
    video_ = avcodec_alloc_context3(vcodec);
    video_->width = plan.width;
    video_->height = plan.height;
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so Make can use the picture's index as its timestamp.
    video_->time_base = {1, plan.fps};
    video_->framerate = {plan.fps, 1};
    // Puts a key picture at least once a second, which bounds how far a seek has to decode.
    video_->gop_size = plan.fps;
    // Without B-frames the pictures are stored in the order in which they are shown.
    video_->max_b_frames = 0;
    video_->bit_rate = static_cast<int64_t>(plan.width) * plan.height * 3;
    // Containers such as MP4 keep the codec's setup data in their header, not in the packets. The
    // flag has to be set before avcodec_open2 to have an effect.
    if (out_->oformat->flags & AVFMT_GLOBALHEADER) video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (std::string(plan.videoEncoder) == "libx264") av_opt_set(video_->priv_data, "preset", plan.preset, 0);
    Check(avcodec_open2(video_, vcodec, nullptr), "video encoder");
    vstream_ = avformat_new_stream(out_, nullptr);
    // A wish, not a promise: avformat_write_header may choose another time base, which is why
    // Encode rescales the timestamps.
    vstream_->time_base = video_->time_base;
    avcodec_parameters_from_context(vstream_->codecpar, video_);
    if (plan.audio) {
      const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
      audio_ = avcodec_alloc_context3(acodec);
      // Planar float, as FFmpeg's AAC encoder takes it: one plane per channel, so Make writes
      // data[0] and data[1] separately.
      audio_->sample_fmt = AV_SAMPLE_FMT_FLTP;
      audio_->sample_rate = plan.sampleRate;
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      av_channel_layout_copy(&audio_->ch_layout, &stereo);
      audio_->bit_rate = 128000;
      audio_->time_base = {1, plan.sampleRate};
      if (out_->oformat->flags & AVFMT_GLOBALHEADER) audio_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
      Check(avcodec_open2(audio_, acodec, nullptr), "audio encoder");
      astream_ = avformat_new_stream(out_, nullptr);
      astream_->time_base = audio_->time_base;
      avcodec_parameters_from_context(astream_->codecpar, audio_);
    }
    Check(avio_open(&out_->pb, path_.c_str(), AVIO_FLAG_WRITE), "open");
    AVDictionary* options = nullptr;
    // Moves the MP4 index to the front of the file when the trailer is written, so a file cut
    // short later still has its header.
    if (std::string(plan.container) == "mp4") av_dict_set(&options, "movflags", "+faststart", 0);
    Check(avformat_write_header(out_, &options), "header");
    // The header call leaves the options it did not use in the dictionary, which stays ours to
    // free.
    av_dict_free(&options);
  }

  ~Muxer() {
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    // After a full Make this is already null, because avio_closep clears the pointer; it is still
    // open when Make threw midway.
    if (out_ && out_->pb) avio_closep(&out_->pb);
    avformat_free_context(out_);
    std::filesystem::remove(path_);
  }

  std::vector<uint8_t> Make() {
    const int seconds = static_cast<int>(spec_.colours.size());
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = spec_.width;
    frame->height = spec_.height;
    // Allocates from the format and size set above, so those have to come first.
    Check(av_frame_get_buffer(frame, 0), "frame");
    AVFrame* sound = nullptr;
    int64_t samples = 0;
    const int64_t totalSamples = static_cast<int64_t>(seconds) * spec_.sampleRate;
    if (audio_) {
      sound = av_frame_alloc();
      sound->format = AV_SAMPLE_FMT_FLTP;
      // The encoder sets its block size when it is opened, 1024 samples for AAC.
      sound->nb_samples = audio_->frame_size;
      sound->sample_rate = spec_.sampleRate;
      av_channel_layout_copy(&sound->ch_layout, &audio_->ch_layout);
      Check(av_frame_get_buffer(sound, 0), "sound");
    }
    // With the defaults, picture 0 asks for sound up to sample 4800, and five blocks of 1024 bring
    // the count to 5120; picture 1 then carries on from there up to 9600.
    for (int i = 0; i < seconds * spec_.fps; ++i) {
      // Sound up to this picture's time first, so the two stay interleaved.
      while (audio_ && samples < totalSamples &&
             samples * spec_.fps < static_cast<int64_t>(i + 1) * spec_.sampleRate) {
        // The encoder may still hold a reference to the last buffer. This makes a fresh copy in
        // that case, so queued samples are not overwritten.
        Check(av_frame_make_writable(sound), "writable");
        for (int k = 0; k < sound->nb_samples; ++k) {
          int64_t n = samples + k;
          // Chosen per sample, not per block, so a tone changes exactly on the second even in the
          // middle of a block.
          std::size_t second = static_cast<std::size_t>(n / spec_.sampleRate);
          double tone = second < spec_.tones.size() ? spec_.tones[second] : 0;
          // The last block usually runs past the end and is filled with silence: 144000 samples
          // need 141 blocks, or 144384 samples, of which 384 are zero.
          float value =
              n < totalSamples && tone > 0
                  ? static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * tone * n / spec_.sampleRate))
                  : 0.0f;
          reinterpret_cast<float*>(sound->data[0])[k] = value;
          reinterpret_cast<float*>(sound->data[1])[k] = value;
        }
        sound->pts = samples;
        samples += sound->nb_samples;
        Encode(audio_, astream_, sound);
      }
      Check(av_frame_make_writable(frame), "writable");
      FillFrame(frame, spec_.colours[static_cast<std::size_t>(i / spec_.fps)], spec_.noisyTop ? i : -1);
      frame->pts = i;
      Encode(video_, vstream_, frame);
    }
    // A null frame tells the encoder that no more input comes, and Encode then collects what it
    // held back. Both encoders must be drained before the trailer.
    Encode(video_, vstream_, nullptr);
    if (audio_) Encode(audio_, astream_, nullptr);
    av_frame_free(&frame);
    av_frame_free(&sound);
    Check(av_write_trailer(out_), "trailer");
    // Closing flushes the buffered bytes to disk, so it has to come before the file is read back.
    avio_closep(&out_->pb);
    return ReadAll(path_);
  }

 private:
  // Sends one frame and writes whatever packets are ready, which may be none or several. The loop
  // ends when the encoder wants more input or, after a null frame, has nothing left.
  void Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    Check(avcodec_send_frame(codec, frame), "send");
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(codec, packet) == 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // Takes over the packet's data and leaves the packet blank, so the same one can be filled
      // again by the next turn.
      Check(av_interleaved_write_frame(out_, packet), "write");
    }
    av_packet_free(&packet);
  }

  ClipPlan spec_;
  std::string path_;
  AVFormatContext* out_ = nullptr;
  AVCodecContext* video_ = nullptr;
  // Stays null for a plan without audio; Make tests it to leave out the sound.
  AVCodecContext* audio_ = nullptr;
  AVStream* vstream_ = nullptr;
  AVStream* astream_ = nullptr;
};

// The temporary Muxer lives until the bytes are returned, then removes its file.
inline std::vector<uint8_t> Make(const ClipPlan& plan = {}) { return Muxer(plan).Make(); }

// A Matroska file whose header states a frame of `width` x `height`, with one packet of noise.
inline std::vector<uint8_t> HugeFrameHeader(int width, int height) {
  std::string path = TempPath("mkv");
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* out = nullptr;
  Check(avformat_alloc_output_context2(&out, nullptr, "matroska", path.c_str()), "output");
  AVStream* stream = avformat_new_stream(out, nullptr);
  // The stream is described by hand, since an encoder would have to accept the stated size first.
  stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
  stream->codecpar->codec_id = AV_CODEC_ID_MPEG4;
  stream->codecpar->width = width;
  stream->codecpar->height = height;
  stream->time_base = {1, 1000};
  Check(avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE), "open");
  Check(avformat_write_header(out, nullptr), "header");
  AVPacket* packet = av_packet_alloc();
  Check(av_new_packet(packet, 4096), "packet");
  // A fixed pattern (11, 48, 85 and so on, wrapping at 256), so the file has the same payload at
  // each run.
  for (int i = 0; i < packet->size; ++i) packet->data[i] = static_cast<uint8_t>(i * 37 + 11);
  packet->pts = packet->dts = 0;
  packet->duration = 40;
  packet->flags |= AV_PKT_FLAG_KEY;
  packet->stream_index = 0;
  Check(av_write_frame(out, packet), "write");
  // av_write_frame, unlike the interleaved variant, leaves the packet with the caller.
  av_packet_free(&packet);
  Check(av_write_trailer(out), "trailer");
  avio_closep(&out->pb);
  avformat_free_context(out);
  auto bytes = ReadAll(path);
  std::filesystem::remove(path);
  return bytes;
}

}  // namespace Engine::TestClips
