#pragma once
// A video container opened with libavformat over a VideoByteSource (never FFmpeg's own files or
// network): only the container formats of video files, no nested addresses, bounded probing.
// Shared by the clip's probe and the player's decoder; the only header that shows FFmpeg's types.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <memory>
#include <string>

#include "platform/assets/VideoSource.h"

namespace Engine {

// The decoders a container's streams may use.
inline constexpr const char* kVideoCodecs =
    "h264,hevc,mpeg4,vp8,vp9,av1,libdav1d,mjpeg,aac,mp3,mp3float,opus,vorbis,flac";

class VideoContainer {
 public:
  // Opens and probes the container. InvalidDataException with words when it holds no video it can
  // read, when a frame size is over VideoLimits, or when the source failed (its words). `stop`,
  // when set, ends a wait of the demuxer once it turns true.
  VideoContainer(std::shared_ptr<VideoByteSource> source, const std::atomic<bool>* stop = nullptr);
  ~VideoContainer();
  VideoContainer(const VideoContainer&) = delete;
  VideoContainer& operator=(const VideoContainer&) = delete;

  AVFormatContext* format() const { return format_; }
  VideoByteSource& source() const { return *source_; }
  int videoStream() const { return video_; }
  int audioStream() const { return audio_; }  // -1: no sound
  double length() const { return length_; }   // seconds; 0 when unknown
  double frameRate() const { return frameRate_; }
  int width() const;
  int height() const;
  // The source's failure behind the last read error, empty when the bytes were only bad.
  const std::string& sourceError() const { return sourceError_; }

  // FFmpeg's words for an error code.
  static std::string ErrorText(int code);
  // Whether a frame of this size may be decoded.
  static bool SizeAllowed(int width, int height);
  // The error text of a refused frame size.
  static std::string SizeText(int width, int height);

 private:
  void Close();
  static int ReadPacket(void* self, uint8_t* buffer, int size);
  static int64_t SeekTo(void* self, int64_t offset, int whence);

  std::shared_ptr<VideoByteSource> source_;
  const std::atomic<bool>* stop_;
  AVFormatContext* format_ = nullptr;
  AVIOContext* io_ = nullptr;
  int64_t position_ = 0;
  int video_ = -1;
  int audio_ = -1;
  double length_ = 0;
  double frameRate_ = 0;
  std::string sourceError_;
};

}  // namespace Engine
