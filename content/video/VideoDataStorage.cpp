/*
 * Keeps one video and one set of play data per world and joins them to the launcher by two hooks:
 * one stores the video to play, the other hands back the exit position and completion rate.
 */
#include "content/video/VideoDataStorage.h"

#include "lessons/launch/LaunchHooks.h"
#include "platform/runtime/PerWorld.h"

namespace VeskMedia {

namespace {
struct Storage {
  VideoInfo video;
  VideoPlayData playData;
};
Engine::PerWorld<Storage> storage;
}  // namespace

VideoInfo& VideoDataStorage::Video() { return storage->video; }
VideoPlayData& VideoDataStorage::PlayData() { return storage->playData; }

void VideoDataStorage::InstallLaunchHooks() {
  auto& hooks = LaunchHooks::Current();
  hooks.setVideo = [](VideoLaunch launch) {
    VideoInfo info;
    info.fileName = launch.fileName;
    info.url = launch.url;
    info.name = launch.name;
    info.contentId = launch.contentId;
    info.version = launch.version;
    info.onComplete = std::move(launch.onComplete);
    info.onDataCollection = std::move(launch.onDataCollection);
    info.layoutType = launch.hideNextButton ? VideoLayoutType::HideNextButton : VideoLayoutType::None;
    // Replaces the whole entry, so no field or callback of an earlier launch survives.
    Video() = std::move(info);
  };
  hooks.videoPlayData = [] {
    const auto& data = PlayData();
    return ::VideoPlayData{data.exitPlayingSec, data.completionRate};
  };
}

}  // namespace VeskMedia
