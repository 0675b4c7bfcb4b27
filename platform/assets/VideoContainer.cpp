/*
 * Opens a video with FFmpeg, reading its bytes from a VideoByteSource rather than a path, and
 * works out the streams, length and frame rate. The constructor does all of this and either
 * finishes with a playable video stream or cleans up and throws. FFmpeg calls back into ReadPacket
 * and SeekTo for bytes; exceptions must not pass through its C code, so those store the text in
 * sourceError_ and return an error code, which the constructor turns back into an exception.
 */
#include "platform/assets/VideoContainer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include "platform/runtime/Errors.h"

namespace Engine {

namespace {

// The containers of video files; image, raw and playlist formats are left out.
constexpr const char* kVideoContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,mpegts,avi,ogg,flv";
constexpr int kIoBufferBytes = 64 * 1024;
// Longer than any clip the app plays; a header claiming more is broken.
constexpr double kMaxLength = 24 * 3600.0;

// FFmpeg writes its own complaints to stderr; the player reports errors itself.
// FFmpeg's libraries quiet, and no single block of theirs above 64 MiB: a damaged header (a sample
// table claiming millions of entries) fails to open instead of taking hundreds of megabytes. The
// largest picture the player takes (4096 x 2304, four bytes a pixel) is well below it.
void QuietFfmpegLog() {
  // Both settings are process-wide in FFmpeg, so they are made once, even when containers open on
  // several threads.
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_QUIET);
    av_max_alloc(std::size_t{64} << 20);
  });
}

// Some containers name further files to load, and FFmpeg asks io_open for them. Refusing keeps all
// reading on the one source.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

// FFmpeg polls this during blocking work and gives up on 1. A null flag means the opening cannot
// be stopped.
int StopRequested(void* flag) { return flag && static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; }

}  // namespace

std::size_t MemoryVideoSource::Read(std::span<uint8_t> buffer) {
  // The inner min keeps the unsigned subtraction from wrapping. With 100 bytes, position 90 and a
  // buffer of 64, this gives 10, and the next call gives 0, the end.
  std::size_t n = std::min(buffer.size(), bytes_->size() - std::min(position_, bytes_->size()));
  if (n > 0) std::memcpy(buffer.data(), bytes_->data() + position_, n);
  position_ += n;
  return n;
}

bool MemoryVideoSource::Seek(int64_t offset) {
  // An offset equal to the size is allowed; the next read then reports the end.
  if (offset < 0 || offset > static_cast<int64_t>(bytes_->size())) return false;
  position_ = static_cast<std::size_t>(offset);
  return true;
}

FileVideoSource::FileVideoSource(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_ || std::fseek(file_, 0, SEEK_END) != 0 || (size_ = std::ftell(file_)) < 0 ||
      std::fseek(file_, 0, SEEK_SET) != 0) {
    // The destructor does not run when a constructor throws, so the file is closed here.
    if (file_) std::fclose(file_);
    file_ = nullptr;
    throw IOException("Cannot read file: " + path);
  }
}

FileVideoSource::~FileVideoSource() {
  if (file_) std::fclose(file_);
}

std::size_t FileVideoSource::Read(std::span<uint8_t> buffer) {
  std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file_);
  // Bytes that arrived before an error are still handed out; only an empty read has to be told
  // apart as end of file or failure.
  if (n == 0 && std::ferror(file_)) throw IOException("The video file cannot be read.");
  return n;
}

bool FileVideoSource::Seek(int64_t offset) {
  // fseek itself would accept an offset past the end, so the size measured at opening is the
  // limit.
  return offset >= 0 && offset <= size_ && std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

std::string VideoContainer::ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::string VideoContainer::SizeText(int width, int height) {
  return "The video's frame size " + std::to_string(width) + " x " + std::to_string(height) +
         " is outside what can be played (up to " + std::to_string(VideoLimits::kMaxSide) + " x " +
         std::to_string(VideoLimits::kMaxPixels / VideoLimits::kMaxSide) + ").";
}

bool VideoContainer::SizeAllowed(int width, int height) {
  // One side is widened to 64 bits before multiplying, so the product cannot overflow an int.
  return width > 0 && height > 0 && width <= VideoLimits::kMaxSide && height <= VideoLimits::kMaxSide &&
         static_cast<int64_t>(width) * height <= VideoLimits::kMaxPixels;
}

int VideoContainer::ReadPacket(void* opaque, uint8_t* buffer, int size) {
  auto* self = static_cast<VideoContainer*>(opaque);
  try {
    std::size_t n = self->source_->Read({buffer, static_cast<std::size_t>(size)});
    // The source says 0 at its end, but FFmpeg expects AVERROR_EOF for that.
    if (n == 0) return AVERROR_EOF;
    self->position_ += static_cast<int64_t>(n);
    return static_cast<int>(n);
  } catch (const std::exception& e) {
    self->sourceError_ = e.what();
    return AVERROR(EIO);
  }
}

int64_t VideoContainer::SeekTo(void* opaque, int64_t offset, int whence) {
  auto* self = static_cast<VideoContainer*>(opaque);
  try {
    int64_t size = self->source_->Size();
    whence &= ~AVSEEK_FORCE;
    // AVSEEK_SIZE only asks for the size and must not move the position. The force bit is masked
    // off first, or the comparisons would miss.
    if (whence == AVSEEK_SIZE) return size >= 0 ? size : AVERROR(ENOSYS);
    // With position_ at 1000, SEEK_CUR and -200 give 800. Seeking from the end of a source of
    // unknown size gives -1 and fails below.
    int64_t target = whence == SEEK_SET                ? offset
                     : whence == SEEK_CUR              ? self->position_ + offset
                     : whence == SEEK_END && size >= 0 ? size + offset
                                                       : -1;
    if (target < 0 || !self->source_->Seek(target)) return AVERROR(EIO);
    self->position_ = target;
    return target;
  } catch (const std::exception& e) {
    self->sourceError_ = e.what();
    return AVERROR(EIO);
  }
}

VideoContainer::VideoContainer(std::shared_ptr<VideoByteSource> source, const std::atomic<bool>* stop)
    : source_(std::move(source)), stop_(stop) {
  QuietFfmpegLog();
  // The buffer must come from av_malloc because FFmpeg may free it and put another in its place.
  // Close therefore frees io_->buffer, not this pointer.
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
  // FFmpeg keeps this address for its callbacks, so the object must stay where it is while the
  // container is open.
  io_ = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 0, this, &ReadPacket, nullptr, &SeekTo) : nullptr;
  format_ = io_ ? avformat_alloc_context() : nullptr;
  if (!format_) {
    if (io_) av_freep(&io_->buffer);
    avio_context_free(&io_);
    throw InvalidDataException("Out of memory opening the video.");
  }
  format_->pb = io_;
  // Tells FFmpeg that io_ is not its own to close; Close frees it.
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  format_->io_open = &RefuseNestedOpen;
  format_->interrupt_callback = {&StopRequested, const_cast<std::atomic<bool>*>(stop_)};
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", kVideoContainers, 0);
  av_dict_set(&options, "codec_whitelist", kVideoCodecs, 0);
  av_dict_set(&options, "protocol_whitelist", "none", 0);
  av_dict_set(&options, "max_streams", "32", 0);
  av_dict_set(&options, "probesize", "5000000", 0);
  // No file name is passed, since the bytes come through pb. Options that were not used are left
  // in the dictionary and freed next.
  int code = avformat_open_input(&format_, nullptr, nullptr, &options);
  av_dict_free(&options);
  auto fail = [&](const std::string& why) {
    // The source's own error says more than the general code FFmpeg makes of it. Close is called
    // by hand because the destructor does not run for a throwing constructor.
    std::string text = sourceError_.empty() ? why : sourceError_;
    Close();
    throw InvalidDataException(text);
  };
  if (code < 0) {
    // avformat_open_input has already freed the context on failure, so Close must not do it again.
    format_ = nullptr;
    fail("The file holds no video that can be read (" + ErrorText(code) + ").");
  }
  // A header's frame size is checked before any picture is decoded to learn more.
  for (unsigned i = 0; i < format_->nb_streams; ++i) {
    const AVCodecParameters* p = format_->streams[i]->codecpar;
    // A size of 0 x 0 means the header does not give one yet; it is let through here and checked
    // again after the stream info is read.
    if (p->codec_type == AVMEDIA_TYPE_VIDEO && (p->width != 0 || p->height != 0) &&
        !SizeAllowed(p->width, p->height))
      fail(SizeText(p->width, p->height));
  }
  code = avformat_find_stream_info(format_, nullptr);
  if (code < 0) fail("The video's streams cannot be read (" + ErrorText(code) + ").");
  video_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video_ < 0) fail("The file holds no pictures.");
  AVStream* v = format_->streams[video_];
  if (!avcodec_find_decoder(v->codecpar->codec_id))
    fail(std::string("The video's pictures are in a format that cannot be decoded (") +
         avcodec_get_name(v->codecpar->codec_id) + ").");
  int w = v->codecpar->width, h = v->codecpar->height;
  if (!SizeAllowed(w, h)) fail(SizeText(w, h));
  // Sound is optional: a stream that cannot be decoded or lacks channels or a sample rate is
  // passed over, and the video still opens.
  int a = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video_, nullptr, 0);
  if (a >= 0 && avcodec_find_decoder(format_->streams[a]->codecpar->codec_id) &&
      format_->streams[a]->codecpar->ch_layout.nb_channels > 0 &&
      format_->streams[a]->codecpar->sample_rate > 0)
    audio_ = a;
  double length = 0;
  // The container's duration counts in units of AV_TIME_BASE, so 2500000 is 2.5 seconds. The
  // stream's counts in its own time base: 225000 at 1/90000 is 2.5 too. With neither known, the
  // length stays 0.
  if (format_->duration > 0 && format_->duration != AV_NOPTS_VALUE)
    length = static_cast<double>(format_->duration) / AV_TIME_BASE;
  else if (v->duration > 0 && v->duration != AV_NOPTS_VALUE)
    length = static_cast<double>(v->duration) * av_q2d(v->time_base);
  if (!std::isfinite(length) || length < 0 || length > kMaxLength)
    fail("The video's header gives a length that cannot be right.");
  length_ = length;
  AVRational rate = av_guess_frame_rate(format_, v, nullptr);
  // 30000/1001 gives about 29.97. A missing or implausible rate becomes 0 instead of failing the
  // opening.
  double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
  frameRate_ = std::isfinite(fps) && fps > 0 && fps <= 1000 ? fps : 0;
}

VideoContainer::~VideoContainer() { Close(); }

void VideoContainer::Close() {
  // The format context goes first because it still points at io_. Both pointers are null
  // afterwards, so a second Close does nothing.
  if (format_) avformat_close_input(&format_);
  if (io_) {
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
}

// No checks are needed here: the constructor throws unless format_ is open and video_ is a valid
// stream.
int VideoContainer::width() const { return format_->streams[video_]->codecpar->width; }
int VideoContainer::height() const { return format_->streams[video_]->codecpar->height; }

}  // namespace Engine
