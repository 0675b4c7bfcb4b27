/*
 * Runs demuxing and decoding on one worker thread and hands the results to the player through a
 * single mutex-guarded Shared state. DecodeWorker opens the source, fills the picture queue and
 * the sound ring, and sleeps on a condition variable when enough is ready; VideoDecoder's own
 * methods take from both under the same lock and wake it again. Seek clears the queues and raises
 * a generation number, so anything the worker was still decoding for the old position is dropped
 * instead of queued. Failures are stored as text in Shared, and the worker then ends.
 */
#include "platform/audio/VideoDecoder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoContainer.h"
#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

// Holds a raw frame pointer and frees nothing itself: whoever takes an entry out of the queue must
// call av_frame_free on it.
struct QueuedPicture {
  AVFrame* frame = nullptr;
  double time = 0;
  std::size_t bytes = 0;
};

// Adds up the sizes of the reference-counted buffers, so padding and alignment count too; the
// queue's byte limits work on this figure rather than on width times height.
std::size_t PictureBytes(const AVFrame* frame) {
  std::size_t bytes = 0;
  for (auto* buffer : frame->buf)
    if (buffer) bytes += buffer->size;
  return bytes;
}

// Packets in a row that decode to nothing before the video counts as damaged.
constexpr int kMaxBadPackets = 32;

}  // namespace

// State shared by the worker and the player. Everything here is read and written under `mutex`
// except `stop`, which is atomic so that the worker can test it between blocking calls without the
// lock.
struct VideoDecoder::Shared {
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> stop{false};
  VideoByteSource* source = nullptr;  // while the worker holds it, for Interrupt

  bool opened = false;
  bool failed = false;
  std::string error;
  Info info;
  bool audioOn = false;
  int rate = 0;

  bool firstPicture = false;
  std::deque<QueuedPicture> pictures;
  std::size_t pictureBytes = 0;
  uint64_t dropped = 0;

  std::vector<float> audio;  // interleaved stereo from audioHead
  std::size_t audioHead = 0;
  double audioStart = -1;  // clip time of audio[audioHead]
  // Read position past audioHead, in ring frames, carried from one TakeAudio to the next so that
  // speeds other than 1 lose no fraction.
  double audioFraction = 0;

  bool eof = false;
  double endTime = 0;
  double lastAudioPacket = 0;
  double lastVideoPacket = 0;

  bool seekRequested = false;
  double seekTarget = 0;
  // Raised by each Seek. The worker keeps a copy of the number it is decoding for and compares the
  // two before it queues anything.
  uint64_t generation = 0;

  ~Shared() { ClearQueues(); }

  // The ring is interleaved stereo, so two floats make one frame; floats before audioHead are
  // already taken and wait to be erased.
  std::size_t audioFrames() const { return (audio.size() - audioHead) / 2; }
  bool PicturesFull() const {
    return pictures.size() >= kQueuedPictures || pictureBytes >= kQueuedPictureBytes;
  }
  // Sound that stopped coming while pictures still do (a shorter track) does not hold the worker.
  bool AudioBehind() const { return lastVideoPacket - lastAudioPacket > kAheadAudioSeconds + 1; }
  // After the end there is nothing to read until a seek clears `eof`. Before it, pictures and
  // sound must both be sufficient, or the sound alone at its maximum. At a rate of 48000, 8 queued
  // pictures with 48000 frames (1 s) make the worker wait; 192000 frames (4 s) do so with any
  // number of pictures. Full pictures with too little sound do not, so the queue can grow past
  // kQueuedPictures.
  bool WorkerWaits() const {
    if (eof) return true;
    double ahead = rate > 0 ? static_cast<double>(audioFrames()) / rate : 0;
    bool audioEnough = !audioOn || ahead >= kAheadAudioSeconds || AudioBehind();
    return (PicturesFull() && audioEnough) || (audioOn && ahead >= kMaxAudioSeconds);
  }
  // Needs the lock when the worker may be running. It leaves `eof`, `firstPicture` and the seek
  // fields alone; Seek sets those itself.
  void ClearQueues() {
    for (auto& p : pictures) av_frame_free(&p.frame);
    pictures.clear();
    pictureBytes = 0;
    audio.clear();
    audioHead = 0;
    audioStart = -1;
    audioFraction = 0;
  }
};

namespace {

class DecodeWorker {
 public:
  DecodeWorker(std::shared_ptr<VideoDecoder::Shared> shared, VideoDecoder::SourceOpener open,
               std::string name, int rate)
      : s_(std::move(shared)), open_(std::move(open)), name_(std::move(name)), rate_(rate) {}

  // The shared source pointer is cleared under the lock first, so that ~VideoDecoder can no longer
  // call Interrupt on a source about to go away. The codecs are freed before the container whose
  // streams they were opened from.
  ~DecodeWorker() {
    {
      std::lock_guard lock(s_->mutex);
      s_->source = nullptr;
    }
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    swr_free(&swr_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    av_channel_layout_uninit(&inLayout_);
    container_.reset();
  }
  DecodeWorker(const DecodeWorker&) = delete;
  DecodeWorker& operator=(const DecodeWorker&) = delete;

  // Body of the worker thread. Exceptions are turned into a stored failure here, because one that
  // left the thread's function would end the whole program. Errors that arrive after `stop` are
  // not recorded, since stopping can itself cause them.
  void Run() {
    try {
      source_ = open_();
      {
        // The destructor may have set `stop` while the opener ran, when there was no source to
        // interrupt yet. Testing `stop` and publishing the source under one lock closes that gap:
        // either the worker sees `stop` or the destructor sees the source.
        std::lock_guard lock(s_->mutex);
        if (s_->stop) return;
        s_->source = source_.get();
      }
      try {
        container_ = std::make_unique<VideoContainer>(source_, &s_->stop);
      } catch (const Exception& e) {
        if (!s_->stop) Fail(e.what());
        return;
      }
      if (!OpenDecoders()) return;
      Loop();
    } catch (const std::exception& e) {
      // The opener's own words ("Cannot read file: ...").
      if (!s_->stop) Fail(e.what(), false);
    }
  }

 private:
  // Keeps the first failure only, so a later one cannot hide the cause. It takes the mutex itself,
  // so callers must not hold it.
  void Fail(const std::string& why, bool named = true) {
    std::lock_guard lock(s_->mutex);
    if (s_->failed) return;
    s_->failed = true;
    s_->error = named ? "Cannot play " + name_ + ": " + why : why;
    s_->changed.notify_all();
  }
  // On failure the context may stay allocated; the sound's is freed by OpenDecoders and the
  // pictures' by the destructor.
  bool OpenCodec(AVStream* stream, AVCodecContext*& context, bool video) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context || avcodec_parameters_to_context(context, stream->codecpar) < 0) return false;
    context->pkt_timebase = stream->time_base;
    if (video) {
      context->max_pixels = VideoLimits::kMaxPixels;
      // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1
      // thread; a machine with 16 gets 4.
      context->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
      context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "codec_whitelist", kVideoCodecs, 0);
    int code = avcodec_open2(context, codec, &options);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed whether or
    // not the codec opened.
    av_dict_free(&options);
    return code >= 0;
  }

  bool OpenDecoders() {
    AVFormatContext* format = container_->format();
    videoStream_ = format->streams[container_->videoStream()];
    if (!OpenCodec(videoStream_, video_, true)) {
      Fail("The video's pictures cannot be decoded.");
      return false;
    }
    if (rate_ > 0 && container_->audioStream() >= 0) {
      audioStream_ = format->streams[container_->audioStream()];
      // A sound track that cannot be decoded leaves the pictures to play alone.
      if (!OpenCodec(audioStream_, audio_, false)) {
        avcodec_free_context(&audio_);
        audioStream_ = nullptr;
      }
    }
    // Clip time counts from the container's start time, which is in units of AV_TIME_BASE (1000000
    // per second). With a start_time of 1400000, start_ is 1.4 and a packet stamped 1.4 s lies at
    // clip time 0.
    start_ =
        format->start_time != AV_NOPTS_VALUE ? static_cast<double>(format->start_time) / AV_TIME_BASE : 0;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) {
      Fail("Out of memory.");
      return false;
    }
    // All of this is published in one locked step, so a reader that sees `opened` also sees the
    // matching info and rate.
    std::lock_guard lock(s_->mutex);
    s_->info = {container_->length(), container_->width(), container_->height(), container_->frameRate(),
                audio_ != nullptr};
    s_->audioOn = audio_ != nullptr;
    s_->rate = rate_;
    s_->opened = true;
    return true;
  }

  // Each turn waits for room, then either performs a seek or reads and decodes one packet. Reading
  // and decoding run without the lock, so the player is not held up by a slow source.
  void Loop() {
    while (true) {
      double target = -1;
      {
        std::unique_lock lock(s_->mutex);
        s_->changed.wait(lock, [&] { return s_->stop || s_->seekRequested || !s_->WorkerWaits(); });
        if (s_->stop || s_->failed) return;
        // Target and generation are taken together. Several seeks made before the worker gets here
        // collapse into the last one.
        if (s_->seekRequested) {
          target = s_->seekTarget;
          generation_ = s_->generation;
          s_->seekRequested = false;
          s_->eof = false;
        }
      }
      if (target >= 0) {
        if (!SeekTo(target)) return;
        continue;
      }
      int code = av_read_frame(container_->format(), packet_);
      if (s_->stop) return;
      if (code == AVERROR(EAGAIN)) continue;
      // The source's own error is tested before the end and the general read error, so that its
      // text wins over both.
      if (code < 0 && !container_->sourceError().empty()) return Fail(container_->sourceError());
      if (code == AVERROR_EOF) {
        if (!FinishAtEnd()) return;
        continue;
      }
      if (code < 0) return Fail("The video cannot be read (" + VideoContainer::ErrorText(code) + ").");
      bool ok = true;
      double tb = av_q2d(container_->format()->streams[packet_->stream_index]->time_base);
      // A packet with no timestamp gets -1 and is not noted, as is one before the clip's start;
      // both are still decoded.
      double at = packet_->pts != AV_NOPTS_VALUE ? packet_->pts * tb - start_ : -1;
      if (packet_->stream_index == videoStream_->index) {
        if (at >= 0) Note(&VideoDecoder::Shared::lastVideoPacket, at);
        ok = Decode(video_, packet_, true);
      } else if (audioStream_ && packet_->stream_index == audioStream_->index) {
        if (at >= 0) Note(&VideoDecoder::Shared::lastAudioPacket, at);
        ok = Decode(audio_, packet_, false);
      }
      av_packet_unref(packet_);
      if (!ok) return;
    }
  }

  void Note(double VideoDecoder::Shared::*field, double value) {
    std::lock_guard lock(s_->mutex);
    (*s_).*field = value;
  }

  // Moves the demuxer to a point at or before the target and sets the limits that drop what is
  // decoded in between. For a target of 10 s with a key frame at 8 s, decoding starts at 8 s and
  // the earlier output is thrown away.
  bool SeekTo(double target) {
    AVFormatContext* format = container_->format();
    auto ts = static_cast<int64_t>((target + start_) * AV_TIME_BASE);
    // Stream -1 means the timestamp is in AV_TIME_BASE units. The range ends at `ts`, so the
    // demuxer is not asked to land after the target.
    int code = avformat_seek_file(format, -1, std::numeric_limits<int64_t>::min(), ts, ts, 0);
    if (code < 0) code = av_seek_frame(format, -1, ts, AVSEEK_FLAG_BACKWARD);
    if (code < 0) {
      Fail(container_->sourceError().empty() ? "The video cannot seek to " + std::to_string(target) + " s."
                                             : container_->sourceError());
      return false;
    }
    // Flushing drops frames of the old position, and it is also what lets a codec that was drained
    // at the end accept packets again. Freeing the resampler discards the samples it still held;
    // PushAudio builds a new one.
    avcodec_flush_buffers(video_);
    if (audio_) avcodec_flush_buffers(audio_);
    swr_free(&swr_);
    discardBefore_ = target;
    // Without this, every picture after a backward seek would count as out of order and be
    // dropped.
    lastPictureTime_ = -std::numeric_limits<double>::infinity();
    std::lock_guard lock(s_->mutex);
    // Both times restart level, because AudioBehind compares them. Left at 5 s, a jump to 60 s
    // would show a gap of 55 s at the first video packet, and the sound would be taken for ended.
    s_->lastAudioPacket = s_->lastVideoPacket = target;
    return true;
  }

  // Sends a packet (nullptr: the end) and takes every frame it gives.
  bool Decode(AVCodecContext* context, const AVPacket* packet, bool video) {
    int code = avcodec_send_packet(context, packet);
    if (code < 0 && code != AVERROR(EAGAIN) && code != AVERROR_EOF) {
      // A picture over the size limit can already be refused by the codec, so the size is looked
      // at here to report that instead of damaged data.
      if (video && (context->width > 0 || context->height > 0) &&
          !VideoContainer::SizeAllowed(context->width, context->height)) {
        Fail(VideoContainer::SizeText(context->width, context->height));
        return false;
      }
      return CountBad(code);
    }
    while (true) {
      code = avcodec_receive_frame(context, frame_);
      // EAGAIN means the codec wants another packet, EOF that it is fully drained; both end this
      // packet normally.
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
      if (code < 0) return CountBad(code);
      // One count serves both streams: a decoded frame of either clears it.
      badPackets_ = 0;
      bool ok = video ? PushPicture() : PushAudio();
      av_frame_unref(frame_);
      if (!ok) return false;
    }
  }

  bool CountBad(int code) {
    // The first 32 failures are passed over and the 33rd ends playback.
    if (++badPackets_ <= kMaxBadPackets) return true;
    Fail("The video's data is damaged (" + VideoContainer::ErrorText(code) + ").");
    return false;
  }

  // Seconds from the clip's start, or -1 with no timestamp. Callers treat any negative time as
  // unknown and work out their own.
  double FrameTime(AVStream* stream) const {
    int64_t ts =
        frame_->best_effort_timestamp != AV_NOPTS_VALUE ? frame_->best_effort_timestamp : frame_->pts;
    return ts != AV_NOPTS_VALUE ? ts * av_q2d(stream->time_base) - start_ : -1;
  }

  bool PushPicture() {
    if (!VideoContainer::SizeAllowed(frame_->width, frame_->height)) {
      Fail(VideoContainer::SizeText(frame_->width, frame_->height));
      return false;
    }
    double rate = container_->frameRate() > 0 ? container_->frameRate() : 30;
    // A frame that carries no duration is given one frame of the container's rate, or 1/30 s when
    // that is unknown.
    double duration =
        frame_->pkt_duration > 0 ? frame_->pkt_duration * av_q2d(videoStream_->time_base) : 1 / rate;
    double time = FrameTime(videoStream_);
    if (time < 0) time = std::isfinite(lastPictureTime_) ? lastPictureTime_ + duration : 0;
    ++decodedPictures_;
    // Out of order, or wholly before the seek's target: never shown.
    if (time <= lastPictureTime_ || (discardBefore_ >= 0 && time + duration <= discardBefore_)) return true;
    lastPictureTime_ = time;
    lastVideoEnd_ = std::max(lastVideoEnd_, time + duration);
    AVFrame* picture = av_frame_alloc();
    if (!picture) return true;
    // Moves the buffer references without copying pixels and leaves frame_ empty for the next
    // receive.
    av_frame_move_ref(picture, frame_);
    QueuedPicture queued{picture, time, PictureBytes(picture)};
    std::lock_guard lock(s_->mutex);
    // A seek came in while this picture was being decoded. The queues were already cleared for the
    // new position, so an old picture must not enter them.
    if (generation_ != s_->generation || s_->seekRequested) {
      av_frame_free(&queued.frame);
      return true;
    }
    // Reached when the worker runs past the usual queue size to get more sound: the oldest
    // pictures make way. The test for an empty queue lets a single picture larger than the byte
    // limit in rather than looping forever.
    while (!s_->pictures.empty() &&
           (s_->pictures.size() >= VideoDecoder::kMaxQueuedPictures ||
            s_->pictureBytes + queued.bytes > VideoDecoder::kMaxQueuedPictureBytes)) {
      s_->pictureBytes -= s_->pictures.front().bytes;
      av_frame_free(&s_->pictures.front().frame);
      s_->pictures.pop_front();
      ++s_->dropped;
    }
    s_->pictureBytes += queued.bytes;
    s_->pictures.push_back(queued);
    s_->firstPicture = true;
    return true;
  }

  bool PushAudio() {
    // The resampler is built for the first frame, after a seek, and whenever rate, sample format
    // or channel layout changes in mid-stream.
    if (!swr_ || frame_->sample_rate != inRate_ || frame_->format != inFormat_ ||
        av_channel_layout_compare(&frame_->ch_layout, &inLayout_) != 0) {
      swr_free(&swr_);
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      if (frame_->sample_rate <= 0 || frame_->ch_layout.nb_channels <= 0 ||
          swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_FLT, rate_, &frame_->ch_layout,
                              static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate, 0,
                              nullptr) < 0 ||
          swr_init(swr_) < 0) {
        swr_free(&swr_);
        return CountBad(AVERROR(EINVAL));
      }
      inRate_ = frame_->sample_rate;
      inFormat_ = frame_->format;
      av_channel_layout_uninit(&inLayout_);
      av_channel_layout_copy(&inLayout_, &frame_->ch_layout);
    }
    // An upper bound that includes samples the resampler still holds; swr_convert returns the
    // number really written.
    int room = swr_get_out_samples(swr_, frame_->nb_samples);
    if (room <= 0) return true;
    samples_.resize(static_cast<std::size_t>(room) * 2);
    auto* out = reinterpret_cast<uint8_t*>(samples_.data());
    int frames =
        swr_convert(swr_, &out, room, const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
    if (frames <= 0) return true;
    double time = FrameTime(audioStream_);
    if (time < 0) time = lastAudioEnd_;
    int skip = 0;
    // Cuts the block so that sound starts exactly at the seek's target. For a target of 10 s, a
    // block at 9.99 s and a rate of 48000, 480 frames are skipped; a block no longer than that is
    // dropped whole.
    if (discardBefore_ >= 0 && time < discardBefore_) {
      skip = static_cast<int>(std::lround((discardBefore_ - time) * rate_));
      if (skip >= frames) return true;
      time = discardBefore_;
    }
    lastAudioEnd_ = std::max(lastAudioEnd_, time + static_cast<double>(frames - skip) / rate_);
    std::lock_guard lock(s_->mutex);
    if (generation_ != s_->generation || s_->seekRequested) return true;
    // Only an empty ring takes its time from the new block. Otherwise the block is appended as a
    // direct continuation. Taken samples are erased once they fill more than half of the vector,
    // so the remaining ones are not shifted on each call.
    if (s_->audioFrames() == 0) {
      s_->audio.clear();
      s_->audioHead = 0;
      s_->audioStart = time;
    } else if (s_->audioHead > s_->audio.size() / 2) {
      s_->audio.erase(s_->audio.begin(), s_->audio.begin() + static_cast<std::ptrdiff_t>(s_->audioHead));
      s_->audioHead = 0;
    }
    s_->audio.insert(s_->audio.end(), samples_.begin() + 2 * skip, samples_.begin() + 2 * frames);
    return true;
  }

  // Null packets make the codecs give up the frames they still hold back. Only then are the end
  // times final and can be compared with the container's length.
  bool FinishAtEnd() {
    if (!Decode(video_, nullptr, true)) return false;
    if (audio_ && !Decode(audio_, nullptr, false)) return false;
    if (decodedPictures_ == 0 && discardBefore_ < 0) {
      Fail("The video's pictures cannot be decoded.");
      return false;
    }
    double end = std::max(lastVideoEnd_, lastAudioEnd_);
    double length = container_->length();
    // Allows a shortfall of a tenth of the length but at least 1 s: a 100 s video must reach 90 s,
    // a 5 s one 4 s. This is judged only while no seek has taken place.
    if (discardBefore_ < 0 && length > 0 && end < length - std::max(1.0, 0.1 * length)) {
      char text[96];
      std::snprintf(text, sizeof text, "The file is cut short: it ends at %.1f s of %.1f s.", end, length);
      Fail(text);
      return false;
    }
    std::lock_guard lock(s_->mutex);
    // A seek made during the draining must win; setting `eof` now would undo what Seek has just
    // cleared. The loop picks the seek up next.
    if (generation_ != s_->generation || s_->seekRequested) return true;
    s_->eof = true;
    s_->endTime = end;
    return true;
  }

  std::shared_ptr<VideoDecoder::Shared> s_;
  VideoDecoder::SourceOpener open_;
  std::string name_;
  int rate_;
  std::shared_ptr<VideoByteSource> source_;
  std::unique_ptr<VideoContainer> container_;
  AVStream* videoStream_ = nullptr;
  AVStream* audioStream_ = nullptr;
  AVCodecContext* video_ = nullptr;
  AVCodecContext* audio_ = nullptr;
  SwrContext* swr_ = nullptr;
  int inRate_ = 0;
  int inFormat_ = -1;
  AVChannelLayout inLayout_{};
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  std::vector<float> samples_;
  double start_ = 0;
  // Target of the last seek, or -1 until the first one. It never returns to -1, so a negative
  // value also means that the clip was decoded from its start.
  double discardBefore_ = -1;
  double lastPictureTime_ = -std::numeric_limits<double>::infinity();
  double lastVideoEnd_ = 0;
  double lastAudioEnd_ = 0;
  uint64_t generation_ = 0;
  int decodedPictures_ = 0;
  int badPackets_ = 0;
};

}  // namespace

// The thread holds its own reference to Shared and uses nothing of this object. DecodeWorker lives
// on the thread's stack, so its codecs and container are also released there.
VideoDecoder::VideoDecoder(SourceOpener open, std::string name, int sampleRate)
    : shared_(std::make_shared<Shared>()), sampleRate_(sampleRate) {
  worker_ =
      std::thread([shared = shared_, open = std::move(open), name = std::move(name), sampleRate]() mutable {
        DecodeWorker worker(shared, std::move(open), std::move(name), sampleRate);
        worker.Run();
      });
}

// `stop` is set under the mutex so that the worker cannot miss the notification between testing
// its condition and going to sleep. Interrupt is for a worker blocked in the source, the
// notification for one that waits for room.
VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    if (shared_->source) shared_->source->Interrupt();
    shared_->changed.notify_all();
  }
  if (worker_.joinable()) worker_.join();
  sws_freeContext(sws_);
}

bool VideoDecoder::ready() const {
  std::lock_guard lock(shared_->mutex);
  const Shared& s = *shared_;
  if (!s.opened || s.failed) return false;
  if (!s.firstPicture && !s.eof) return false;
  // At a rate of 48000 this asks for 24000 frames. The other conditions keep a clip with late,
  // short or no more sound from waiting forever: at the end, with full pictures or with the sound
  // far behind, it is ready as it is.
  return !s.audioOn || s.eof || s.audioFrames() >= kStartAudioSeconds * s.rate || s.PicturesFull() ||
         s.AudioBehind();
}

bool VideoDecoder::failed() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->failed;
}

std::string VideoDecoder::error() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->error;
}

VideoDecoder::Info VideoDecoder::info() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->info;
}

// Returns at once; the worker does the actual seek later. `firstPicture` is cleared as well, so
// ready() is false again until the new position has a picture or the end is reached.
void VideoDecoder::Seek(double seconds) {
  std::lock_guard lock(shared_->mutex);
  shared_->ClearQueues();
  shared_->seekRequested = true;
  shared_->seekTarget = std::max(0.0, seconds);
  shared_->eof = false;
  shared_->firstPicture = false;
  ++shared_->generation;
  shared_->changed.notify_all();
}

double VideoDecoder::nextPictureTime() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->pictures.empty() ? -1 : shared_->pictures.front().time;
}

bool VideoDecoder::picturesFull() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->PicturesFull();
}

bool VideoDecoder::DrawDue(double clock, RenderTexture* target, bool next) {
  QueuedPicture chosen;
  {
    std::lock_guard lock(shared_->mutex);
    auto& pictures = shared_->pictures;
    // At clock 1.00 with pictures at 0.92, 0.96, 1.00 and 1.04, the one at 1.00 is chosen, the two
    // before it are freed and counted as dropped, and 1.04 stays. The small tolerance absorbs
    // rounding in the times. With `next`, the first picture is accepted even if it lies ahead of
    // the clock.
    while (!pictures.empty() && (pictures.front().time <= clock + 1e-6 || (next && !chosen.frame))) {
      if (chosen.frame) {
        av_frame_free(&chosen.frame);
        ++shared_->dropped;
      }
      chosen = pictures.front();
      shared_->pictureBytes -= chosen.bytes;
      pictures.pop_front();
    }
    if (chosen.frame) shared_->changed.notify_all();
  }
  if (!chosen.frame) return false;
  // From here the frame belongs to this call alone, so the slow conversion runs without the lock
  // and the worker can go on.
  AVFrame* f = chosen.frame;
  // With no target, or one whose pixel buffer is too small, the picture is still taken and counted
  // as drawn, so the queue keeps moving.
  if (target && target->width() > 0 && target->height() > 0 &&
      target->pixels().size() >= static_cast<std::size_t>(target->width()) * target->height() * 4) {
    int w = target->width(), h = target->height();
    sws_ = sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), w, h,
                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (sws_) {
      int colorspace = f->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
      int range = f->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
      if (colorspace != swsColorspace_ || range != swsRange_) {
        sws_setColorspaceDetails(sws_, sws_getCoefficients(colorspace), range,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        swsColorspace_ = colorspace;
        swsRange_ = range;
      }
      // The texture's rows run from the bottom: the picture goes in from its last row up.
      uint8_t* rows[4] = {target->pixels().data() + static_cast<std::size_t>(h - 1) * w * 4, nullptr, nullptr,
                          nullptr};
      // A negative stride steps upwards in memory: for a 2 by 3 target the rows start at bytes 16,
      // 8 and 0.
      int strides[4] = {-w * 4, 0, 0, 0};
      sws_scale(sws_, f->data, f->linesize, 0, f->height, rows, strides);
      target->MarkDrawn();
    }
  }
  av_frame_free(&chosen.frame);
  ++drawn_;
  return true;
}

// Adds to what `out` already holds, so the caller provides initialised samples and room for 2 *
// frames floats. An empty `out` still uses up the sound, which keeps the clock moving.
int VideoDecoder::TakeAudio(std::span<float> out, int frames, double speed, float gain) {
  std::lock_guard lock(shared_->mutex);
  Shared& s = *shared_;
  if (s.audioStart < 0 || frames <= 0 || speed <= 0) return 0;
  const std::size_t available = s.audioFrames();
  const float* ring = s.audio.data() + s.audioHead;
  int delivered = 0;
  const bool mix = !out.empty();
  for (; delivered < frames; ++delivered) {
    // Picks the ring frame at or below the position, without interpolation. At speed 1.5 from
    // fraction 0 the indices are 0, 1, 3; the position is then 4.5, so 4 frames are taken and 0.5
    // is carried over.
    auto index = static_cast<std::size_t>(s.audioFraction + delivered * speed);
    if (index >= available) break;
    if (mix) {
      out[2 * static_cast<std::size_t>(delivered)] += ring[2 * index] * gain;
      out[2 * static_cast<std::size_t>(delivered) + 1] += ring[2 * index + 1] * gain;
    }
  }
  double advanced = s.audioFraction + delivered * speed;
  // At high speed the position can pass the end of the ring. With 4 frames at speed 3, indices 0
  // and 3 are delivered, the position is 6, 4 are taken and the fraction becomes 2, so the next
  // call starts two frames into the new sound.
  auto taken = std::min(available, static_cast<std::size_t>(advanced));
  s.audioFraction = advanced - static_cast<double>(taken);
  s.audioHead += 2 * taken;
  // Moves by exactly the frames taken, which makes audioTime() usable as the playback clock.
  s.audioStart += static_cast<double>(taken) / s.rate;
  if (taken > 0) s.changed.notify_all();
  return delivered;
}

double VideoDecoder::audioTime() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->audioStart;
}

bool VideoDecoder::audioBuffered() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->audioFrames() > 0;
}

bool VideoDecoder::drained() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->eof && shared_->pictures.empty() && shared_->audioFrames() == 0;
}

bool VideoDecoder::atEnd() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->eof;
}

// Stays 0 until the end has been reached once, and a seek leaves the old value in place, so it is
// meaningful only while atEnd() is true.
double VideoDecoder::endTime() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->endTime;
}

uint64_t VideoDecoder::droppedPictures() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->dropped;
}

}  // namespace Engine
