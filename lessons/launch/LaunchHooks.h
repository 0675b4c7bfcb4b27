#pragma once
// What the exercise launcher needs of the layers above it: the content download queue, the
// loading scene and the picture-book reader. Those layers install the hooks at start-up (again
// after a world reset). Unset: no download queue (nothing is ever queued), the scene opens
// through the root object's scene change, books get no launch values. Videos go to the players
// through VideoDataStorage.
#include <functional>
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"

struct BookLaunch {
  std::string bookName;
  int lessonId = 99;
  int contentId = 0;
  int contentTypeMid = 11;
  int mid = 0;
  int version = 0;
  bool clearBook = false;
};

struct LaunchHooks {
  // ---- download queue ----
  std::function<bool()> isDownloading;
  // Adds a named item without starting it; false for a name already queued or two empty lists.
  std::function<bool(const std::string& name, std::vector<std::string> bundles,
                     std::vector<std::string> common)>
      addDownloadItem;
  std::function<void()> allStopDownload;
  std::function<void(std::function<void()>)> setOnCancelDownload;
  // The queue's failure callback (none: clears it).
  std::function<void(std::function<void()>)> setOnFailDownload;

  // ---- loading scene ----
  std::function<void(SceneLevel scene)> startLoadingQueue;
  std::function<void(SceneLevel scene, std::vector<std::string> bundles)> startLoading;
  std::function<void()> clearBundleList;

  // ---- books ----
  std::function<void(const BookLaunch&, std::function<void(bool done)> doneCheck)> launchBook;

  static LaunchHooks& Current();
};
