/*
 * Launches exercises and works out what a child plays next from the master tables, the progress
 * store and the server's reward list. OnProfileChanged fills the lesson list, the missing progress
 * records and the per-curriculum cleared flags that the other methods read. IsCurriculumClear
 * takes a snapshot of those flags and CheckCurriculumClear compares the present progress with it,
 * so the snapshot has to be older than the lesson just finished. A lesson belongs to a curriculum
 * when its id contains the curriculum's lower-case name. The download and reward callbacks hold an
 * Engine::Ref and check it, since the manager may be gone when they run.
 */
#include "lessons/learning/LearningManager.h"

#include <algorithm>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/services/BundleStore.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/launch/DownloadQueue.h"
#include "lessons/progress/ProgressStore.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "web/WebServerManager.h"

namespace Lessons {

namespace {
Engine::PerWorld<Engine::Ref<LearningManager>> instance;
Engine::PerWorld<LearningRecordsQueries> queries;

// A plain substring test, so one id can match several curricula: "vaz_sound_read_l1" contains both
// "sound" and "read".
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string ProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

// The records of the current progress store; none before it has loaded.
Progress::ContentDataInfo* Records() {
  auto* store = dynamic_cast<ProgressStore*>(LessonRoot::DataController());
  return store ? store->DataInfo() : nullptr;
}

// A missing store or a missing record counts as not cleared.
bool IsLessonCleared(const std::string& lessonId) {
  IDataController* store = LessonRoot::DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(lessonId) : nullptr;
  return record && record->IsClearLesson();
}

// The open pages of a lesson in master-data order.
std::vector<const Orvane::MasterInfoVazLessonPage*> OpenPages(const std::string& lessonId) {
  // The pointers lead into the master table itself, so they must not be kept beyond the life of
  // its rows.
  std::vector<const Orvane::MasterInfoVazLessonPage*> pages;
  if (auto dic = Orvane::MasterTableVazLessonPage::GetDic())
    for (const auto& [id, page] : *dic)
      if (page.ContentOpen == 1 && page.VazLessonMid.value_or("") == lessonId) pages.push_back(&page);
  return pages;
}
}  // namespace

LearningRecordsQueries& LearningRecordsQueries::Current() { return *queries; }
LearningManager* LearningManager::Instance() { return instance->Get(); }

// Gives "rhyme" for CurriculumType::Rhyme, which is then found inside "vaz_rhyme_l1". Renaming an
// enum value therefore changes which lessons belong to it.
std::string LearningManager::CurriculumName(CurriculumType type) {
  return Engine::Strings::ToLower(Engine::EnumName(type));
}

void LearningManager::Awake() {
  *instance = this;
  SetCurrent(this);
}

// Picks the launcher for the current mode and puts the reward lists, cleared flags and launch gate
// back to their initial state. It must run before OnProfileChanged, whose flags it would otherwise
// wipe.
void LearningManager::Start() {
  if (*CommonGlobalStateData::IsOfflineMode)
    launcher_ = std::make_unique<OfflineGoToExercise>();
  else
    launcher_ = std::make_unique<Lessons::GoToExercise>();
  rewardInfoList.clear();
  completedLessonList.clear();
  checkClearCuriculum.fill(false);
  isPlayExercise = true;
}

void LearningManager::OnDestroy() {
  // Awake overwrites the instance, so a newer manager may already be registered; an older one must
  // not remove it.
  if (instance->Get() == this) *instance = nullptr;
  ClearCurrent(this);
}

void LearningManager::GoToExercise(const std::string& pageId) {
  Debug::Log("GoToExercise " + std::to_string(isPlayExercise) + " " + pageId);
  // Once a press is accepted, further ones are dropped until isPlayExercise is true again, so a
  // double tap does not launch twice.
  if (!isPlayExercise) return;
  isPlayExercise = false;
  if (!launcher_) Start();
  if (*CommonGlobalStateData::IsOfflineMode) {
    // Offline every activity is played once: its end goes back to the screen it was opened from.
    LessonSession::SetPlayOnce(true);
    Debug::Log("offline launch: " + pageId);
    return launcher_->GoExercise(pageId);
  }
  LessonSession::SetPlayOnce(*GlobalStateData::playMode != PlayMode::Play);
  auto* queue = IDownloadQueue::Current();
  if (queue && queue->IsDownloading()) {
    // The stop may finish after this manager is destroyed; the reference lets the handler notice
    // that and skip the launch.
    Engine::Ref<LearningManager> self = this;
    // Registered before AllStopDownload, so that a cancellation reported during that call already
    // finds its handler.
    queue->SetOnCancelDownload([self, pageId] {
      Debug::Log("download cancelled: launching " + pageId);
      // Removed before launching, so a later cancellation does not start the same page again.
      if (auto* queue = IDownloadQueue::Current()) queue->SetOnCancelDownload(nullptr);
      if (self) self->launcher_->GoExercise(pageId);
    });
    queue->AllStopDownload();
    return;
  }
  launcher_->GoExercise(pageId);
}

// Takes the snapshot of cleared curricula from vazLessonList, so that list has to be filled first.
// Each flag starts true and one uncleared lesson turns it false; a curriculum without lessons
// therefore stays true.
void LearningManager::IsCurriculumClear() {
  for (int i = 0; i < kCurriculumCount; ++i) {
    std::string name = CurriculumName(static_cast<CurriculumType>(i));
    checkClearCuriculum[static_cast<std::size_t>(i)] = true;
    for (const auto& lesson : vazLessonList)
      if (Contains(lesson.VazLessonMid, name) && !IsLessonCleared(lesson.VazLessonMid))
        checkClearCuriculum[static_cast<std::size_t>(i)] = false;
    Debug::LogFormat("########### CheckCurriculumCleared checkLessonCleared {0} : {1} ", name,
                     checkClearCuriculum[static_cast<std::size_t>(i)]);
  }
}

// Reports whether the current lesson has just completed its curriculum, and does not update the
// snapshot. With the rhyme flag still false and the last rhyme lesson now cleared, the result is
// true. After IsCurriculumClear has run again the flag is true, the loop stops early and the
// result is false. Calling IsCurriculumClear first would thus hide the completion.
void LearningManager::CheckCurriculumClear() {
  bool isClear = false;
  const std::string& lessonId = *GlobalStateData::vaz_lesson_mid;
  for (int i = 0; i < kCurriculumCount; ++i) {
    std::string name = CurriculumName(static_cast<CurriculumType>(i));
    // The lowest enum value whose name is in the id decides; every path below this line leaves the
    // loop.
    if (!Contains(lessonId, name)) continue;
    Debug::Log(lessonId + " " + std::to_string(checkClearCuriculum[static_cast<std::size_t>(i)]));
    if (checkClearCuriculum[static_cast<std::size_t>(i)]) break;
    isClear = true;
    if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
      for (const auto& [id, lesson] : *lessons)
        if (Contains(id, name) && !IsLessonCleared(id)) isClear = false;
    break;
  }
  Debug::LogFormat("########### CheckCurriculumCleared iisClear : {0} ", isClear);
  LessonSession::SetCurriculumClear(isClear);
}

// Returns the page to play next, or an empty string when there is none. In a cleared curriculum it
// follows the CurriculumLoop link of the page played last; otherwise it looks for the first open,
// uncleared page of the first uncleared lesson. The cleared flag comes from the last
// IsCurriculumClear call, not from the present progress.
std::string LearningManager::GetCurrentActivity(CurriculumType type) {
  auto i = static_cast<std::size_t>(type);
  Debug::Log("curriculum cleared : " + std::to_string(checkClearCuriculum[i]));
  if (checkClearCuriculum[i]) {
    auto last = Orvane::MasterTableVazLessonPage::GetInfo(GetLastContentMid(type));
    return last && last->ContentOpen == 1 ? last->CurriculumLoop.value_or("") : std::string();
  }
  auto* records = Records();
  if (!records) return {};
  std::string name = CurriculumName(type);
  // Goes in record order, which for records added by LoadData is the order of vazLessonList.
  for (const auto& record : records->lessonDataInfos) {
    if (!Contains(record.mid, name) || record.IsClearLesson()) continue;
    for (const auto* page : OpenPages(record.mid))
      if (!record.IsClearExercise(page->VazLessonPageMid)) return page->VazLessonPageMid;
    // The search ends with the first uncleared lesson; later lessons are not tried.
    return {};
  }
  return {};
}

// Returns the most recently played page of the curriculum. If nothing was played, it falls back to
// the first open page of the first matching record, and to an empty string when that lesson has no
// open page.
std::string LearningManager::GetLastContentMid(CurriculumType type) {
  auto* records = Records();
  if (!records) return {};
  std::string name = CurriculumName(type);
  // The comparison below is strict, so of two records with the same lastTime the earlier one
  // stays.
  const Progress::LessonDataInfo* latest = nullptr;
  for (const auto& record : records->lessonDataInfos)
    if (Contains(record.mid, name) && !record.lastExercise.empty() &&
        (!latest || record.lastTime > latest->lastTime))
      latest = &record;
  if (latest) return latest->lastExercise;
  for (const auto& record : records->lessonDataInfos)
    if (Contains(record.mid, name)) {
      auto pages = OpenPages(record.mid);
      return pages.empty() ? std::string() : pages.front()->VazLessonPageMid;
    }
  return {};
}

// Tries the names in enum order, so the lower value wins when an id holds two of them. With no
// match it logs a warning and falls back to Rhyme, so callers get a usable value.
CurriculumType LearningManager::GetCurrentCurriculum() {
  for (int i = 0; i < kCurriculumCount; ++i)
    if (Contains(*GlobalStateData::tryMeLesson, CurriculumName(static_cast<CurriculumType>(i))))
      return static_cast<CurriculumType>(i);
  Debug::LogWarning("#### Can't find curriculum ####");
  return CurriculumType::Rhyme;
}

void LearningManager::GetLessonIndex() {
  // An unknown lesson leaves the previous index in the session.
  if (auto lesson = Orvane::MasterTableVazLesson::GetInfo(*GlobalStateData::tryMeLesson)) {
    LessonSession::SetLessonIndex(lesson->LessonIndex);
    Debug::Log("lesson index : " + std::to_string(lesson->LessonIndex));
  }
}

// Adds a blank record for lessons that have none and leaves existing progress alone.
// GetCurrentActivity walks the records, not the lesson table, so a lesson never played could not
// be suggested without this.
void LearningManager::LoadData() {
  auto* records = Records();
  if (!records) return;
  for (const auto& lesson : vazLessonList)
    if (!records->IsDataInfo(lesson.VazLessonMid))
      records->AddDataInfo(Progress::LessonDataInfo(lesson.VazLessonMid));
}

// Rebuilds what depends on the profile, and the order matters. The lesson list comes first because
// LoadData and IsCurriculumClear read it, and the try-out lesson is chosen before GetLessonIndex
// looks it up.
void LearningManager::OnProfileChanged() {
  vazLessonList.clear();
  if (auto lessons = Orvane::MasterTableVazLesson::GetDic())
    for (const auto& [id, lesson] : *lessons) vazLessonList.push_back(lesson);
  Debug::Log("lessons : " + std::to_string(vazLessonList.size()));
  // Without an access token, the first lesson whose LessonDay is 10 becomes the try-out lesson;
  // with a token the current choice stays.
  if (CommonGlobalStateData::accessToken().empty()) {
    for (const auto& lesson : vazLessonList)
      if (lesson.LessonDay == 10) {
        LessonSession::ChooseTryMeLesson(lesson.VazLessonMid);
        break;
      }
  }
  GetLessonIndex();
  LoadData();
  GetRewardData({});
  IsCurriculumClear();
  if (isTestBuildReload) {
    // Lowered before loading, so the reload is requested once and not again on the next profile
    // change.
    isTestBuildReload = false;
    Engine::SceneManager::LoadScene("MainScene");
  }
}

// Replaces the reward list and the completed lessons with the server's answer. `onComplete` runs
// after both are in place; it is not called when there is no access token or the answer is null.
void LearningManager::GetRewardData(std::function<void()> onComplete) {
  if (CommonGlobalStateData::accessToken().empty()) return;
  Engine::Ref<LearningManager> self = this;
  WebServerManager::Instance().RewardList(
      [self, onComplete](std::shared_ptr<GALauncherRewardListAck> answer) {
        if (!self || !answer) return;
        self->rewardInfoList.clear();
        for (const auto& reward : answer->rewards) {
          int id = WebServerManager::ParseRewardMid(reward.rewardMId);
          auto row = Orvane::MasterTableVazReward::GetInfo(id);
          // A reward the master data does not know has nothing to show.
          if (!row) {
            Debug::LogError("not found MasterTableVazReward : " + reward.rewardMId);
            continue;
          }
          self->rewardInfoList.push_back({*row, IsToday(reward.dateTime)});
        }
        // Turns the server's order round: rewards a, b, c are kept as c, b, a.
        // AllRewardsPopupManager uses the length of this list as the number of open episodes, so
        // rewards skipped above do not count there.
        std::reverse(self->rewardInfoList.begin(), self->rewardInfoList.end());
        Debug::Log("########## GetRewardData rewardInfoList count : " +
                   std::to_string(self->rewardInfoList.size()));
        self->completedLessonList = answer->completedLessons;
        if (onComplete) onComplete();
      });
}

// Besides answering, this stores the result in isCurrentLessonRewarded, so asking about another
// lesson changes that field. Until a reward answer has arrived the list is empty and the result is
// false.
bool LearningManager::IsRewarded(const std::string& lessonId) {
  isCurrentLessonRewarded = std::find(completedLessonList.begin(), completedLessonList.end(), lessonId) !=
                            completedLessonList.end();
  return isCurrentLessonRewarded;
}

int64_t LearningManager::GetMillisecondsByDateTime(Engine::DateTime time) {
  return time.ToUniversalTime().ToUnixTimeMilliseconds();
}

Engine::DateTime LearningManager::GetDateTimeByMilliseconds(int64_t ms) {
  return Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms));
}

// Within the last 24 hours (a rolling day, not the calendar's); a time still to come counts too.
bool LearningManager::IsToday(int64_t ms) {
  // Both sides are milliseconds since the Unix epoch in UTC, so the time zone plays no part. 12
  // hours ago gives 0.5, exactly 24 hours gives 1.0 and still counts, 25 hours gives about 1.04
  // and does not; a future time is negative.
  const double days =
      static_cast<double>(Engine::DateTime::UtcNow().ToUnixTimeMilliseconds() - ms) / 86'400'000.0;
  return days <= 1.0;
}

std::string LearningManager::isSuggestedActivityId() {
  // Cleared first, so an earlier suggestion does not survive when the query is not installed or
  // has no answer.
  suggestedActivityId.clear();
  std::string profile = ProfileId();
  Debug::Log("suggestion for " + profile);
  if (auto& get = queries->getSuggestedActivityId)
    if (auto id = get(profile)) suggestedActivityId = *id;
  return suggestedActivityId;
}

double LearningManager::GetTodayPlayTime() {
  // The window runs from midnight today to the next midnight; without an installed query the
  // result is 0.
  Engine::DateTime from = Engine::DateTime::Today();
  Engine::DateTime until = from.AddDays(1);
  auto& get = queries->getTimeSpent;
  return get ? get(ProfileId(), from, until) : 0;
}

// Shows the reward with id 1 as a welcome gift, once per stored REWARD_POPUP setting. `onFinish`
// gets true from the popup's first callback, and false from the second or when no popup is shown.
void LearningManager::PlayWelcomeShowReward(std::function<void(bool)> onFinish) {
  auto first = Orvane::MasterTableVazReward::GetInfo(1);
  if (ConfigPlayerPrefs::getInt(CONFIGIDX::REWARD_POPUP) != 0 || !first) {
    if (onFinish) onFinish(false);
    return;
  }
  // Stored before the popup opens, so it does not come back if the app is closed while it is
  // showing. When the reward row is missing this line is not reached, and a later call can still
  // show the popup.
  ConfigPlayerPrefs::setInt(CONFIGIDX::REWARD_POPUP, 1);
  RewardPopupScene::ShowRewardPopup(
      *first, CommonExtension::ToLocalizedText("COMMON_FREE_REWARD"), true,
      [onFinish] {
        if (onFinish) onFinish(true);
      },
      [onFinish] {
        if (onFinish) onFinish(false);
      });
}

void LearningManager::PlayBgmSound(bool play) {
  if (!play) return SoundManager::Stop(10);
  // Music that is already playing is left alone; starting it again would jump back to the
  // beginning.
  if (auto* source = SoundManager::FindAudioSource(10); source && source->isPlaying()) return;
  if (auto clip = ::Resources::Load<Engine::AudioClip>("1.BGM_Intro(loading_&_3D_game) 1"))
    SoundManager::Play(clip, true, 1.0f, 10);
}

// Returns false as soon as one bundle in either list is not cached. A page with two empty lists
// counts as downloaded, and pages of content type 10 are accepted without looking at their
// bundles.
bool LearningManager::CheckBundleDownloaded(const Orvane::MasterInfoVazLessonPage* page) const {
  if (!page) return false;
  if (page->ContentTypeMid == 10) return true;
  const auto* store = IBundleStore::Current();
  for (const auto* list : {&page->Bundle, &page->BundleCommon})
    for (const auto& name : *list)
      if (store && !store->IsCached(name)) return false;
  return true;
}

}  // namespace Lessons
