#pragma once
// The exercise launcher: turns a lesson-page id into a running activity. It finds the page's
// master row, maps its exercise type through the dispatch table to a scene and a content row,
// stores the current exercise, collects the content bundles the scene needs, asks for download
// and network confirmation, and hands over to the loading scene. Songs and video episodes open
// the video scene. One launcher is reused for every launch.
#include <functional>
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"
#include "lessons/state/ExerciseType.h"
#include "masterdata/tables/CurriculumTables.h"

namespace Lessons {

class GoToExercise {
 public:
  virtual ~GoToExercise() = default;

  virtual void GoExercise(const std::string& pageId);

  // What the last launch chose (for tests and the question list).
  SceneLevel Scene() const { return scene; }
  int MasterdataVersion() const { return masterdata_version; }
  const std::vector<std::string>& TotalBundles() const { return totalBundles; }
  const std::vector<std::string>& CommonBundles() const { return commonBundleList; }

 protected:
  // The dispatch table; false when the launch must stop (missing row, scene or content row).
  bool SetExerciseInfo();
  virtual void AddAssetBundleList();
  void AddBundleList(const std::string& bundleID, const std::vector<std::string>& bundle,
                     const std::vector<std::string>& commonBundle);
  virtual void PlayExercise();
  void GoToBundleDownload(bool isDownload);
  bool NetworkCheck();
  // Asks for a signed streaming URL of `url`: an empty answer clears the video description's
  // data-collection action and ends the launch; otherwise the description becomes the streamed
  // (fileName, signed URL, name, version) with no callbacks, and `onComplete` runs.
  void SetSignedURL(const std::string& fileName, const std::string& url, const std::string& name, int version,
                    std::function<void()> onComplete);
  // The book's finish: what "done" means for progress and the next activity.
  virtual void BookFinish(bool done);
  void SongFinish(bool done, bool playOnceTest);
  void HandOver();
  // Allows the next press of the learning manager.
  static void AllowNextPress();
  // Refuses the launch: logged, and the next press is allowed.
  void Refuse(const std::string& why);

  std::vector<std::string> commonBundleList;
  std::vector<std::string> totalBundles;
  int exerciseId = 0;
  std::string lessonMid;
  SceneLevel scene = SceneLevel::AppManagerScene;
  Orvane::MasterInfoVazLessonPage lessonPageInfo;
  ExerciseType exerciseType = ExerciseType::none;
  int masterdata_version = 0;
  std::string vazLessonMid;

 private:
  void PlaySong();
  void PlayEpisode(bool stories);
  bool SetBookInfo();
};

// A reduced launcher that only downloads (no flow of the lesson map uses it): the bundles named,
// then the loading scene in queue mode for a scene.
class GoToAssetsbundleDownload {
 public:
  // Lower-cased; listed unless it is loaded and cached; with a list, queued under that name.
  void AddBundleList(const std::string& bundleID);
  // Empties the list, keeps the scene and downloads: at once with nothing listed, else after the
  // size confirmation ("COMMON_PLACEMENT_DOWNLOAD"; cancel does nothing).
  void GoBundleDownloadScene(SceneLevel scene);
  const std::vector<std::string>& TotalBundles() const { return totalBundles; }
  SceneLevel Scene() const { return scene; }

 private:
  void PlayExercise();
  // As the full launcher's, but a refusal goes back only away from the main scene.
  void GoToBundleDownload(bool isDownload);

  std::vector<std::string> totalBundles;
  SceneLevel scene = SceneLevel::AppManagerScene;
};

// The offline twin: every bundle is on the device, nothing streams; no episodes, no songs, no
// download confirmation and no network checks.
class OfflineGoToExercise : public GoToExercise {
 public:
  void GoExercise(const std::string& pageId) override;

 protected:
  void AddAssetBundleList() override;
  void PlayExercise() override;
  void BookFinish(bool done) override;
};

}  // namespace Lessons
