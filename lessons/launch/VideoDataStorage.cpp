/*
 * Builds a VideoInfo for a local or a streamed video and clears one for reuse. Both ways of
 * building go through the same constructor, and Streamed then adds the address that marks the
 * video as streamed.
 */
#include "lessons/launch/VideoDataStorage.h"

namespace Lessons {

VideoInfo::VideoInfo(std::string fileName, std::string name, int32_t contentId, int32_t version,
                     std::function<void(bool)> onComplete, std::function<void()> onDataCollection,
                     LayoutType layoutType)
    : fileName(std::move(fileName)),
      name(std::move(name)),
      contentId(contentId),
      version(version),
      onComplete(std::move(onComplete)),
      layoutType(layoutType),
      onDataCollection(std::move(onDataCollection)) {}

VideoInfo VideoInfo::Streamed(std::string fileName, std::string stremingUrl, std::string name,
                              int32_t version, std::function<void(bool)> onComplete,
                              std::function<void()> onDataCollection, LayoutType layoutType) {
  VideoInfo info(std::move(fileName), std::move(name), 0, version, std::move(onComplete),
                 std::move(onDataCollection), layoutType);
  // The constructor leaves `url` empty, so it is set here; without it the content id 0 would make
  // IsNullOrEmpty true.
  info.url = std::move(stremingUrl);
  return info;
}

void VideoInfo::Reset() {
  fileName.clear();
  url.clear();
  name.clear();
  onComplete = nullptr;
  contentId = 0;
  version = 0;
}

}  // namespace Lessons
