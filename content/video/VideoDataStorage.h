#pragma once
// The hand-over between the exercise launcher and the video screen: the video to play, which the
// lesson player consumes (resets) when it reads it, and the play data of the last showing, which
// the launcher reads for its own record.
#include <functional>
#include <string>

#include "content/video/VideoPlayRecords.h"
#include "platform/runtime/Enum.h"

namespace VeskMedia {

VESK_ENUM(VideoLayoutType, int, None = 0, HideNextButton = 1)

struct VideoInfo {
  std::string fileName;
  std::string url;
  std::string name;
  int contentId = 0;
  int version = 0;
  std::function<void(bool done)> onComplete;
  std::function<void()> onDataCollection;
  VideoLayoutType layoutType = VideoLayoutType::None;

  // No streaming address, and either no file name or no content id.
  bool IsNullOrEmpty() const { return url.empty() && (fileName.empty() || contentId == 0); }
  void Reset() { *this = VideoInfo{}; }
};

class VideoDataStorage {
 public:
  static VideoInfo& Video();
  static VideoPlayData& PlayData();
  // Connects the launcher's video hand-over to this storage.
  static void InstallLaunchHooks();
};

}  // namespace VeskMedia
