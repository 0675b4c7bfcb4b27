#pragma once
// The hand-over of a video between scenes: the caller describes the video in a VideoInfo and
// leaves it in VideoDataStorage; the video player reads it when it starts and leaves the outcome
// of the playback there as a VideoPlayData for the learning records. Plain values: a copy copies
// every field.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

namespace Lessons {

VESK_ENUM(LayoutType, int, None = 0, HideNextButton = 1)

struct VideoInfo {
  std::string fileName;
  std::string url;  // a signed streaming address; empty for local files
  std::string name;
  int32_t contentId = 0;
  int32_t version = 0;
  std::function<void(bool)> onComplete;
  LayoutType layoutType = LayoutType::None;
  std::function<void()> onDataCollection;

  VideoInfo() = default;
  // A local video.
  VideoInfo(std::string fileName, std::string name, int32_t contentId, int32_t version,
            std::function<void(bool)> onComplete, std::function<void()> onDataCollection,
            LayoutType layoutType = LayoutType::None);
  // A streamed video (`contentId` 0).
  static VideoInfo Streamed(std::string fileName, std::string stremingUrl, std::string name, int32_t version,
                            std::function<void(bool)> onComplete, std::function<void()> onDataCollection,
                            LayoutType layoutType = LayoutType::None);

  void SetOnCompleteEvent(std::function<void(bool)> action) { onComplete = std::move(action); }
  void SetOnDataCollection(std::function<void()> action) { onDataCollection = std::move(action); }
  void SetLayoutType(LayoutType type) { layoutType = type; }
  // No streaming address, and no file name or no content id.
  bool IsNullOrEmpty() const { return url.empty() && (fileName.empty() || contentId == 0); }
  bool HasStreamingURL() const { return !url.empty(); }
  // Texts empty, no completion action, content id and version 0; the data-collection action and
  // the layout stay.
  void Reset();
};

struct VideoPlayData {
  int32_t videoMid = 0;
  int64_t exitPlayingSec = 0;  // playback position at exit; the players give milliseconds
  int64_t actionCompletionTimestamp = 0;
  int64_t playingDuration = 0;
  double completionRate = 0;

  VideoPlayData() = default;
  VideoPlayData(int32_t videoMid, int64_t exitPlayingSec, int64_t actionCompletionTimestamp,
                int64_t playingDuration, double completionRate)
      : videoMid(videoMid),
        exitPlayingSec(exitPlayingSec),
        actionCompletionTimestamp(actionCompletionTimestamp),
        playingDuration(playingDuration),
        completionRate(completionRate) {}
  void Reset() { *this = {}; }
};

class VideoDataStorage {
 public:
  static inline Engine::PerWorld<VideoInfo> videoInfo;
  static inline Engine::PerWorld<VideoPlayData> videoPlayData;
};

}  // namespace Lessons
