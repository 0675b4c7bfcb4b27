/*
 * Turns a lesson page id into an open activity scene, or into a refusal that allows the next
 * press. GoExercise resets the launch state, reads the page, chooses scene and data version and
 * collects the bundles that are missing; PlayExercise then opens the scene at once or asks about a
 * download first. Scene, page row and missing names stay in member fields that later callbacks
 * read through a raw `this`, so the launcher must outlive them. Songs and episodes also fill the
 * shared VideoDataStorage, and streamed ones wait for a signed URL. Two more classes handle plain
 * bundle downloads and offline play with shorter paths.
 */
#include "lessons/launch/GoToExercise.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/WifiPopup.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/BookLauncher.h"
#include "lessons/launch/DownloadQueue.h"
#include "lessons/launch/ExerciseDispatch.h"
#include "lessons/launch/LoadingScene.h"
#include "lessons/launch/VideoDataStorage.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/Exercises.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CatalogueTables.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"

namespace Lessons {

namespace {
bool IsDownloading() {
  const auto* queue = IDownloadQueue::Current();
  return queue && queue->IsDownloading();
}

void StopDownloads() {
  if (auto* queue = IDownloadQueue::Current()) queue->AllStopDownload();
}

void ClearBundleList() {
  if (auto* loading = ILoadingScene::Current()) loading->ClearBundleList();
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Without a store both tests pass, so nothing counts as missing. The loaded test gets the
// lower-case name and the cache test the name as written: "Sounds_common" is looked up as
// "sounds_common" in the first and unchanged in the second, so callers must keep the original
// case.
bool LoadedAndCached(const std::string& name) {
  const auto* store = IBundleStore::Current();
  std::string lower = Engine::Strings::ToLower(name);
  bool loaded = !store || store->IsLoadedBundle(lower);
  bool cached = !store || store->IsCached(name);
  return loaded && cached;
}

void SeedRandom() {
  int64_t ticks = Engine::DateTime::Now().Ticks();
  // Keeps the low 32 bits of the tick count, which change fastest, and reinterprets them as a
  // signed seed. Ticks of 0x1FFFFFFFF leave 0xFFFFFFFF, which becomes -1.
  Engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(ticks & 0xFFFFFFFF)));
}

// The Wi-Fi question whose option opens the settings options; with `text` in place of its own
// wording when one is given.
void ShowWifiPopup(std::function<void()> onClose, const std::string& text = {}) {
  auto onOptions = [] {
    if (auto* app = AppNavigator::Instance()) {
      app->PushScene(SceneLevel::Settings);
      app->NextSceneChange(SceneLevel::Settings_Options);
    }
  };
  auto* popup = IWifiPopup::Current();
  // Without a popup nothing is shown and `onClose` never runs, so work that must happen in any
  // case cannot be left to that callback.
  if (!popup) return;
  if (text.empty()) return popup->Show(onOptions, std::move(onClose));
  popup->ShowText(text, onOptions, std::move(onClose));
}

// The box's callback restarts the application, so the callers simply return after showing it and
// do not allow the next press.
void ShowNoNetworkBox() {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                  [] { LessonRoot::ReStartApplication(); });
}

// Reads the shared play data when it is called, so the position and percentage must be stored
// there before the video's data collection event fires. Whole numbers 12 and 80 give
// {"videoLocation":12,"playingPercentage":80}.
void LogVideoPlay() {
  const VideoPlayData& data = *VideoDataStorage::videoPlayData;
  LearningEvents::LogRecord("VideoDataCollection",
                            "{\"videoLocation\":" + std::to_string(data.exitPlayingSec) +
                                ",\"playingPercentage\":" + std::to_string(data.completionRate) + "}");
}

// What the network says of a confirmed download: without a network the no-network box is shown,
// without Wi-Fi (cellular not allowed) the Wi-Fi popup; the caller then acts on the refusal.
enum class DownloadNetwork { Ready, NoNetwork, NoWifi };

// The network test has to come first. When cellular is allowed the second test passes without
// looking at the connection, and a device with no network would count as Ready.
DownloadNetwork CheckDownloadNetwork() {
  if (!WebRequestManager::IsNetwork()) {
    Debug::LogError("GoToBundleDownload WebRequestManager.IsNetwork : false");
    ShowNoNetworkBox();
    return DownloadNetwork::NoNetwork;
  }
  if (!CommonGlobalStateData::usingCellular() && !WebRequestManager::IsWifiNetwork()) {
    // AddBundleList has already put the item in the queue before the user was asked, so closing
    // the popup has to stop it again.
    ShowWifiPopup([] { StopDownloads(); });
    return DownloadNetwork::NoWifi;
  }
  return DownloadNetwork::Ready;
}

// Leaves for the exercise's scene: through the loading scene where there is one.
void StartExerciseScene(SceneLevel scene) {
  SoundManager::AllStop();
  SeedRandom();
  SequenceManager::SetShowStart(true);
  Debug::Log("######### scene : " + std::string(Engine::EnumName(scene)));
  // The loading scene gets only the scene, not the bundle names. With neither a loading scene nor
  // a root object, no scene opens.
  if (auto* loading = ILoadingScene::Current()) return loading->StartLoadingQueue(scene);
  if (auto* app = AppNavigator::Instance()) app->NextSceneChange(scene);
}

}  // namespace

void GoToExercise::AllowNextPress() {
  if (auto* learning = LearningManagerBase::Current()) learning->isPlayExercise = true;
}

// Ends a launch that cannot go on, but does not stop the caller, which must return right after it.
// Without the reset of the flag a failed launch would leave the next press blocked.
void GoToExercise::Refuse(const std::string& why) {
  Debug::LogError(why);
  AllowNextPress();
}

void GoToExercise::GoExercise(const std::string& pageId) {
  exerciseId = 0;
  lessonMid = pageId;
  Debug::Log("####### lessonPageMid : " + pageId);
  // The launcher is used for one launch after another. A name left from the previous one would
  // make PlayExercise ask for a download this page does not need.
  commonBundleList.clear();
  totalBundles.clear();
  std::string lower = Engine::Strings::ToLower(pageId);
  // Episode ids are recognised by their text and leave before the page lookup, because their data
  // comes from the reward table. "Stories_03" becomes "stories_03" and is played as a story; an id
  // containing both words counts as a story too.
  if (Contains(lower, "ombrans") || Contains(lower, "stories"))
    return PlayEpisode(Contains(lower, "stories"));
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(pageId);
  if (!page || page->ContentOpen != 1) return Refuse("not found open lesson page : " + pageId);
  lessonPageInfo = *page;
  vazLessonMid = page->VazLessonMid.value_or("");
  exerciseType = static_cast<ExerciseType>(page->ContentTypeMid);
  exerciseId = page->ContentIndex;
  // These names are only set aside here. They count as missing once AddAssetBundleList merges them
  // with the page's own common bundles.
  for (const char* shared : {"Sounds_common", "Clicker_Scene"})
    if (!LoadedAndCached(shared)) commonBundleList.push_back(shared);
  if (exerciseType != ExerciseType::song) {
    // A false result has already been logged and the press allowed again, so there is nothing left
    // to do here.
    if (SetExerciseInfo()) AddAssetBundleList();
    return;
  }
  PlaySong();
}

// Works out scene and data version for everything but songs and episodes, then opens the launch
// record. In the table branch both fields are written only after row and scene are found, so a
// refused page leaves the earlier values whole and opens no record.
bool GoToExercise::SetExerciseInfo() {
  if (exerciseType == ExerciseType::book) {
    if (!SetBookInfo()) return false;
  } else if (const ExerciseDispatch* row = ExerciseDispatch::Find(exerciseType)) {
    auto content = ContentRowLookup::Find(row->table, lessonPageInfo.ContentIndex);
    if (!content) {
      Refuse("not found " + std::string(row->table) + " : " + std::to_string(lessonPageInfo.ContentIndex));
      return false;
    }
    auto chosen = row->SceneFor(lessonPageInfo.ContentIndex, *content);
    // Scene 0 is the root object's scene: a launch into it would take the app apart.
    if (!chosen) {
      Refuse("no scene for lesson page : " + lessonMid);
      return false;
    }
    scene = *chosen;
    masterdata_version = content->version;
  }
  // Types without a row keep the scene and version of the previous launch.
  Debug::Log("######## exerciseType :" + std::string(Engine::EnumName(exerciseType)));
  Debug::Log("######## lessonPageInfo.ContentIndex :" + std::to_string(lessonPageInfo.ContentIndex));
  ExerciseLaunch::Open(ExerciseOfPage(lessonMid, exerciseType, exerciseId, masterdata_version));
  return true;
}

bool GoToExercise::SetBookInfo() {
  auto book = Orvane::MasterTableBooks::GetInfo(lessonPageInfo.ContentIndex);
  if (!book) {
    Refuse("not found MasterTableBooks : " + std::to_string(lessonPageInfo.ContentIndex));
    return false;
  }
  std::string fileName = book->FileName.value_or("");
  std::string digits = fileName;
  // Removes each "book", searching from the start again after every cut, so "book512" leaves
  // "512". Each pass shortens the text by four characters, so the loop ends.
  for (auto at = digits.find("book"); at != std::string::npos; at = digits.find("book")) digits.erase(at, 4);
  int n = 0;
  // std::stoi throws when the text does not start with a number or the number does not fit an int.
  // Either way n becomes 0 and the book takes the Exercise_Book path under its full file name.
  // Text after the digits is ignored.
  try {
    n = std::stoi(digits);
  } catch (const std::exception&) {
    n = 0;
  }
  BookLaunch launch;
  // Above 500 the name is rebuilt from the number, which drops leading zeros and trailing text:
  // "book0512" opens Exercise_Book2 as "book512". "book500" stays in Exercise_Book with its file
  // name unchanged.
  if (n > 500) {
    scene = SceneLevel::Exercise_Book2;
    launch.bookName = "book" + std::to_string(n);
  } else {
    scene = SceneLevel::Exercise_Book;
    launch.bookName = fileName;
  }
  launch.contentId = lessonPageInfo.ContentIndex;
  launch.mid = book->BooksMid;
  launch.version = book->Version;
  launch.clearBook = GlobalStateData::IsTutorialContentId(lessonMid);
  masterdata_version = book->Version;
  // The callback keeps a raw pointer to this object, which must still exist when the book reports
  // its end. Without a book launcher the scene is chosen all the same and the launch goes on.
  if (auto* books = IBookLauncher::Current())
    books->LaunchBook(launch, [this](bool done) { BookFinish(done); });
  return true;
}

void GoToExercise::AddAssetBundleList() {
  std::vector<std::string> common = lessonPageInfo.BundleCommon;
  common.insert(common.end(), commonBundleList.begin(), commonBundleList.end());
  std::vector<std::string> bundle;
  // A page marked as a song asks only for its common bundles; its own bundle list is left out and
  // so never holds up the launch.
  if (lessonPageInfo.ActivityIdentifier.value_or("") != "song") bundle = lessonPageInfo.Bundle;
  AddBundleList(lessonPageInfo.VazLessonPageMid, bundle, common);
  PlayExercise();
}

void GoToExercise::AddBundleList(const std::string& bundleID, const std::vector<std::string>& bundle,
                                 const std::vector<std::string>& commonBundle) {
  Debug::Log("download queue busy : " + std::to_string(IsDownloading()));
  std::vector<std::string> missing, missingCommon;
  // Sorts out names that are empty or already present. Each missing name goes into two lists: the
  // split one for the queue, and totalBundles, which PlayExercise uses to decide and to ask. With
  // "A" and "" in `bundle`, "B" in `commonBundle` and only "B" present, the queue gets "A" and no
  // common names. A name listed twice is counted twice.
  auto collect = [&](const std::vector<std::string>& names, std::vector<std::string>& into) {
    for (const auto& name : names) {
      if (name.empty() || LoadedAndCached(name)) continue;
      into.push_back(name);
      totalBundles.push_back(name);
    }
  };
  collect(bundle, missing);
  collect(commonBundle, missingCommon);
  if (totalBundles.empty()) return;
  for (const auto& name : missing) Debug::Log("######### bundle item : " + name);
  for (const auto& name : missingCommon) Debug::Log("######### commonBundle item : " + name);
  auto* queue = IDownloadQueue::Current();
  // The item is named after the lower-case id. AddItem returns false for a name already queued,
  // which is why the result is only logged and does not end the launch.
  bool added = queue && queue->AddItem(Engine::Strings::ToLower(bundleID), missing, missingCommon);
  Debug::Log("######### AddBundleList isOK : " + std::to_string(added));
}

void GoToExercise::PlayExercise() {
  Debug::Log("missing bundles : " + std::to_string(totalBundles.size()));
  // Relies on AddBundleList having filled totalBundles beforehand; an empty list means the scene
  // can open without a question.
  if (totalBundles.empty()) {
    // Re-armed after this frame: a second press in the same frame must not launch again.
    if (auto* learning = LearningManagerBase::Current())
      EngineExtension::WaitForNextFrame(learning, [] { AllowNextPress(); });
    LessonSession::ChooseLesson(vazLessonMid);
    HandOver();
    return;
  }
  auto* app = AppNavigator::Instance();
  // The lesson is chosen only when the answer arrives, so cancelling keeps the lesson that was
  // current. The stopwatch starts here as well, which leaves the time spent on the question out of
  // the measurement.
  auto onOk = [this](bool isDownload) {
    if (auto* watch = StopwatchManager::Instance()) {
      watch->StopwatchReset();
      watch->StopwatchStart("LessonDownloadStart");
    }
    LessonSession::ChooseLesson(vazLessonMid);
    GoToBundleDownload(isDownload);
  };
  // The item was queued before the question, so cancelling stops the downloads as well as allowing
  // the next press. It then goes back, except from MainScene or TownCurriculum; without a root
  // object the current scene is taken to be MainScene and nothing changes.
  auto onCancel = [] {
    AllowNextPress();
    StopDownloads();
    auto* root = AppNavigator::Instance();
    SceneLevel current = root ? root->GetCurrentScene() : SceneLevel::MainScene;
    if (current != SceneLevel::MainScene && current != SceneLevel::TownCurriculum)
      LessonRoot::BeforeSceneChange();
  };
  // Without a root object nobody can be asked, so the download counts as confirmed.
  if (app)
    app->CheckAssetBundleSizeMessageBox("POP_UP_DOWNLOAD_CONTENT", totalBundles, onOk, onCancel);
  else
    onOk(true);
}

// Answering without a download skips the network check but still opens the scene. Only a refused
// network keeps the launch from reaching HandOver.
void GoToExercise::GoToBundleDownload(bool isDownload) {
  if (!isDownload) {
    Debug::Log("##### nothing to downloaded ####");
  } else if (scene != SceneLevel::AppManagerScene) {
    switch (CheckDownloadNetwork()) {
      case DownloadNetwork::NoNetwork:
        return;
      case DownloadNetwork::NoWifi:
        // The user stays on the current screen behind the Wi-Fi popup, so the next press must work
        // again.
        return AllowNextPress();
      case DownloadNetwork::Ready:
        break;
    }
  }
  ClearBundleList();
  HandOver();
}

void GoToExercise::HandOver() { StartExerciseScene(scene); }

// Decides whether streaming may start and deals with a refusal itself, so callers just return on
// false. Unlike CheckDownloadNetwork it stops no downloads when the Wi-Fi popup is closed, and it
// shows a text about streaming.
bool GoToExercise::NetworkCheck() {
  if (!WebRequestManager::IsNetwork()) {
    Debug::LogError("NetworkCheck WebRequestManager.IsNetwork : false");
    ShowNoNetworkBox();
    return false;
  }
  if (CommonGlobalStateData::usingCellular() || WebRequestManager::IsWifiNetwork()) return true;
  AllowNextPress();
  ShowWifiPopup({}, CommonExtension::ToLocalizedText("COMMON_POPUP_STREAMING_CELLULAR"));
  return false;
}

void GoToExercise::PlaySong() {
  scene = SceneLevel::Exercise_Song;
  auto song = Orvane::MasterTableSongs::GetInfo(lessonPageInfo.ContentIndex);
  if (!song) return Refuse("not found MasterTableSongs : " + std::to_string(lessonPageInfo.ContentIndex));
  // StreamOpen 0 plays from the song's file and can start at once. Other values need a network and
  // a signed URL, so the rest of that launch runs inside a callback.
  if (lessonPageInfo.StreamOpen == 0) {
    VideoInfo video(song->FileName.value_or(""), song->Name.value_or(""), lessonPageInfo.ContentIndex,
                    lessonPageInfo.Version, nullptr, nullptr);
    // The handlers are set before the video is moved into shared storage. Passing false keeps
    // songs from a file out of the play-once handling in SongFinish, and their play data is always
    // logged, while a streamed song logs it only in play-once mode.
    video.SetOnCompleteEvent([this](bool done) { SongFinish(done, false); });
    video.SetOnDataCollection(LogVideoPlay);
    *VideoDataStorage::videoInfo = std::move(video);
    masterdata_version = song->Version;
    ExerciseLaunch::Open(ExerciseOfPage(lessonMid, ExerciseType::song, exerciseId, masterdata_version));
    return PlayExercise();
  }
  if (!NetworkCheck()) return;
  std::string streamUrl = lessonPageInfo.StreamURL.value_or("");
  Debug::Log("##### lessonPageInfo.StreamURL : " + streamUrl);
  const int version = song->Version;
  SetSignedURL(song->FileName.value_or(""), streamUrl, song->Name.value_or(""), version, [this, version] {
    // SetSignedURL replaces the whole stored video just before this runs. Layout and handlers must
    // therefore be set here; set any earlier, they would be lost with the old object.
    VideoInfo& video = *VideoDataStorage::videoInfo;
    bool once = *GlobalStateData::isExercisePlayOnce;
    if (once) video.SetLayoutType(LayoutType::HideNextButton);
    video.SetOnCompleteEvent([this](bool done) { SongFinish(done, true); });
    if (once) video.SetOnDataCollection(LogVideoPlay);
    masterdata_version = version;
    ExerciseLaunch::Open(ExerciseOfPage(lessonMid, ExerciseType::song, exerciseId, version));
    AddAssetBundleList();
  });
}

void GoToExercise::SetSignedURL(const std::string& fileName, const std::string& url, const std::string& name,
                                int version, std::function<void()> onComplete) {
  // The answer may come after the caller's strings are gone, so file name, name and callback are
  // captured by value. On an empty URL the old video stays stored without its data collection
  // handler, the launch is refused and `onComplete` never runs.
  WebServerManager::Instance().BucketStreamingSignedURLReq(
      url, [this, fileName, name, version, onComplete = std::move(onComplete)](std::string signedUrl) {
        if (signedUrl.empty()) {
          (*VideoDataStorage::videoInfo).SetOnDataCollection(nullptr);
          return Refuse("no signed URL for " + name);
        }
        *VideoDataStorage::videoInfo =
            VideoInfo::Streamed(fileName, signedUrl, name, version, nullptr, nullptr);
        if (onComplete) onComplete();
      });
}

void GoToExercise::PlayEpisode(bool stories) {
  // An episode has no lesson page to name its lesson, so the id comes from the global state.
  vazLessonMid = *GlobalStateData::vaz_lesson_mid;
  exerciseType = stories ? ExerciseType::lumeno_stories : ExerciseType::ombrans;
  std::shared_ptr<const Orvane::MasterInfoVazReward> reward;
  // Rewards are keyed by their own id, so the table is scanned for the row whose ActivityID is
  // this episode. The first match ends the search, and GetInfo then returns a shared pointer that
  // keeps the row alive after the scan.
  if (auto rewards = Orvane::MasterTableVazReward::GetDic())
    for (const auto& [id, row] : *rewards)
      if (row.ActivityID.value_or("") == lessonMid) {
        reward = Orvane::MasterTableVazReward::GetInfo(id);
        break;
      }
  if (!reward) {
    Debug::LogErrorFormat("not found MasterTableVazOmbrans : {0}", lessonMid);
    return AllowNextPress();
  }
  AddBundleList(lessonMid, {"Subtitles"}, {});
  *VideoDataStorage::videoInfo = VideoInfo(reward->StreamURL.value_or(""), reward->EpisodeName.value_or(""),
                                           0, reward->Version, nullptr, nullptr);
  if (!NetworkCheck()) return;
  const int version = reward->Version;
  // The subtitles are found by the row's subtitle file.
  SetSignedURL(reward->SubtitleFile.value_or(""), reward->StreamURL.value_or(""),
               reward->EpisodeName.value_or(""), version, [this, version] {
                 VideoInfo& video = *VideoDataStorage::videoInfo;
                 video.SetLayoutType(LayoutType::HideNextButton);
                 // An episode goes back whether or not it was watched to the end, and unlike a
                 // song it clears no exercise.
                 video.SetOnCompleteEvent([](bool) { LessonRoot::BeforeSceneChange(); });
                 video.SetOnDataCollection(LogVideoPlay);
                 // Episode types have no dispatch entry, so the song scene is set by hand. Doing
                 // it only after the signed URL has arrived leaves the earlier scene in place when
                 // the request is refused.
                 scene = SceneLevel::Exercise_Song;
                 masterdata_version = version;
                 ExerciseLaunch::Open(ExerciseOfPage(lessonMid, exerciseType, 0, version));
                 PlayExercise();
               });
}

// Chooses where to go after a song or book. `playOnceTest` is true for streamed songs and books;
// songs from a file pass false and take the ordinary way even while the play-once flag is set.
void GoToExercise::SongFinish(bool done, bool playOnceTest) {
  // Played once: a song or book played to its end is recorded as cleared before going back.
  if (playOnceTest && *GlobalStateData::isExercisePlayOnce) {
    if (!done) return LessonRoot::BeforeSceneChange();
    return LessonRoot::ClearExercise([] { LessonRoot::BeforeSceneChange(); });
  }
  if (!done) return LessonRoot::ClearExercise([] { LessonRoot::BeforeSceneChange(); });
  // The next step is chosen inside the popup's callback, so it reads the state as it is by then.
  // An adaptive activity goes first; otherwise CheckLastActivity decides between the next activity
  // and clearing the lesson. The move to the next activity is handed to ClearExercise as its
  // callback, which ties it to the clearing.
  LessonRoot::ShowDailySystemPopup([] {
    if (LessonRoot::IsAdaptiveActivity()) return LessonRoot::GotoAdaptiveActivity();
    if (!LessonRoot::CheckLastActivity())
      return LessonRoot::ClearExercise([] { LessonRoot::GoToNextActivity(); });
    LessonRoot::LessonClearExercise();
  });
}

void GoToExercise::BookFinish(bool done) { SongFinish(done, true); }

// ---- download only ---------------------------------------------------------------------------

void GoToAssetsbundleDownload::AddBundleList(const std::string& bundleID) {
  std::string name = Engine::Strings::ToLower(bundleID);
  if (!LoadedAndCached(name)) totalBundles.push_back(name);
  if (totalBundles.empty()) return;
  // The item carries all names gathered so far, not just the new one: after a missing "a", a call
  // for a missing "b" queues item "b" with both.
  if (auto* queue = IDownloadQueue::Current()) queue->AddItem(name, totalBundles, {});
}

// Empties the list first, so the PlayExercise below finds nothing missing and opens the target
// without a question.
void GoToAssetsbundleDownload::GoBundleDownloadScene(SceneLevel target) {
  totalBundles.clear();
  scene = target;
  PlayExercise();
}

void GoToAssetsbundleDownload::PlayExercise() {
  // This direct way neither stops the sounds nor reseeds the random numbers; only the way through
  // GoToBundleDownload does, by calling StartExerciseScene.
  if (totalBundles.empty()) {
    if (auto* loading = ILoadingScene::Current()) return loading->StartLoadingQueue(scene);
    if (auto* app = AppNavigator::Instance()) app->NextSceneChange(scene);
    return;
  }
  auto* app = AppNavigator::Instance();
  auto onOk = [this](bool isDownload) { GoToBundleDownload(isDownload); };
  if (app)
    app->CheckAssetBundleSizeMessageBox("COMMON_PLACEMENT_DOWNLOAD", totalBundles, onOk, [] {});
  else
    onOk(true);
}

void GoToAssetsbundleDownload::GoToBundleDownload(bool isDownload) {
  if (!isDownload) {
    Debug::Log("##### nothing to downloaded ####");
  } else if (scene != SceneLevel::AppManagerScene) {
    switch (CheckDownloadNetwork()) {
      case DownloadNetwork::NoNetwork:
        return;
      case DownloadNetwork::NoWifi: {
        // No exercise press is waiting here, so a refusal goes back instead of allowing the next
        // one. Only a known MainScene stays put; without a root object it goes back too.
        auto* root = AppNavigator::Instance();
        if (!root || root->GetCurrentScene() != SceneLevel::MainScene) LessonRoot::BeforeSceneChange();
        return;
      }
      case DownloadNetwork::Ready:
        break;
    }
  }
  ClearBundleList();
  StartExerciseScene(scene);
}

// ---- offline ---------------------------------------------------------------------------------

void OfflineGoToExercise::GoExercise(const std::string& pageId) {
  // Resets the same fields as the online launch, but does not look for episode ids: each id is
  // treated as a lesson page, and an episode without one is refused.
  exerciseId = 0;
  lessonMid = pageId;
  Debug::Log("####### lessonPageMid : " + pageId);
  commonBundleList.clear();
  totalBundles.clear();
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(pageId);
  if (!page || page->ContentOpen != 1) return Refuse("not found open lesson page : " + pageId);
  lessonPageInfo = *page;
  vazLessonMid = page->VazLessonMid.value_or("");
  exerciseType = static_cast<ExerciseType>(page->ContentTypeMid);
  exerciseId = page->ContentIndex;
  // A song is turned away before its scene or launch record is touched, and closing the box allows
  // the next press.
  if (exerciseType == ExerciseType::song) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("KIDSAPP_DASHBOARD_ONLINE_REQUIRED"),
                                    [] { AllowNextPress(); });
    return;
  }
  const auto* store = IBundleStore::Current();
  // The shared bundle goes straight into totalBundles, which offline is the list to load and not a
  // list to download. The store is asked in lower case, while the list keeps the original
  // spelling.
  if (store && !store->IsLoadedBundle("sounds_common")) totalBundles.push_back("Sounds_common");
  if (SetExerciseInfo()) AddAssetBundleList();
}

void OfflineGoToExercise::AddAssetBundleList() {
  const auto* store = IBundleStore::Current();
  // Only bundles that are not loaded are gathered, and being cached makes no difference, because
  // PlayExercise hands these names to the loading scene. Without a store nothing is added.
  auto add = [&](const std::vector<std::string>& names) {
    for (const auto& name : names)
      if (!name.empty() && store && !store->IsLoadedBundle(Engine::Strings::ToLower(name)))
        totalBundles.push_back(name);
  };
  add(lessonPageInfo.BundleCommon);
  add(lessonPageInfo.Bundle);
  PlayExercise();
}

void OfflineGoToExercise::PlayExercise() {
  SoundManager::AllStop();
  SeedRandom();
  SequenceManager::SetShowStart(true);
  ClearBundleList();
  Debug::Log("######### scene : " + std::string(Engine::EnumName(scene)));
  // Passes the scene together with the names to load, where the online launch starts the download
  // queue. There is no question and no network check, and without a loading scene the names are
  // not used.
  if (auto* loading = ILoadingScene::Current()) return loading->StartLoading(scene, totalBundles);
  if (auto* app = AppNavigator::Instance()) app->NextSceneChange(scene);
}

// Offline, a finished and an abandoned book end alike: the exercise is cleared and then the app
// goes back, with no daily popup or next activity. `done` reaches only the log.
void OfflineGoToExercise::BookFinish(bool done) {
  Debug::Log("########### isDone : " + Engine::ToText(done));
  LessonRoot::ClearExercise([] { LessonRoot::BeforeSceneChange(); });
}

}  // namespace Lessons
