#pragma once
// What the root object needs of the subsystems above it (lesson flow, learning records, accounts
// and profiles, content delivery, speech, the profile screens), as small interfaces and hooks
// that those layers or the binary install at start-up, again after a world reset. A hook left
// unset takes the stated stand-in: nobody signed in, a profile store that starts at once without
// profiles, content bundles off (everything counts as cached), nothing to upload.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/state/SessionState.h"
#include "platform/device/Application.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

VESK_ENUM(CurriculumType, int, Rhyme = 0, Zentri = 1, Stem = 2, Nature = 3, Talk1 = 4, Talk2 = 5, Sound = 6,
          Read = 7)
inline constexpr int kCurriculumCount = 8;

// The progress of one lesson in the current profile's progress store.
struct LessonDataInfo {
  std::string lessonMid;
  std::vector<std::string> clearedExercises;  // lesson-page ids, each once
  std::string lastExercise;

  int ClearExerciseCount() const { return static_cast<int>(clearedExercises.size()); }
  bool IsClearExercise(std::string_view pageId) const;
  // At least one open page (`content_open` 1) and at least that many pages cleared.
  bool IsClearLesson() const;
};

// The lesson-progress store of the current profile.
class IDataController {
 public:
  virtual ~IDataController() = default;
  // The record of a lesson, or none.
  virtual const LessonDataInfo* GetDataInfo(const std::string& lessonMid) const = 0;
  virtual void Load(std::function<void()> onComplete) = 0;
  // Records the exercise of the play state as the last exercise of its lesson (the current one)
  // and marks it cleared, then calls back.
  virtual void ClearContent(std::function<void()> onComplete) = 0;
};

// Progress kept in memory only: the stand-in until the lesson flow installs its device and
// server stores.
class MemoryDataController : public IDataController {
 public:
  explicit MemoryDataController(std::string path = {}) : path_(std::move(path)) {}
  const LessonDataInfo* GetDataInfo(const std::string& lessonMid) const override;
  void Load(std::function<void()> onComplete) override;
  void ClearContent(std::function<void()> onComplete) override;
  // Sets a lesson's record (tests, and stores that read their records elsewhere).
  void Put(LessonDataInfo info);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::vector<LessonDataInfo> lessons_;
};

// The learning manager: a component of the root object. This base is the stand-in until the
// lesson flow installs its own (it keeps the flags and records what it was asked to open).
class LearningManagerBase : public Engine::MonoBehaviour {
 public:
  bool isPlayExercise = false;
  std::array<bool, kCurriculumCount> checkClearCuriculum{};
  bool isCurrentLessonRewarded = false;
  std::string suggestedActivityId;

  // Opens the lesson page's activity, once per setting of isPlayExercise.
  virtual void GoToExercise(const std::string& pageId);
  // Recomputes checkClearCuriculum from the progress store.
  virtual void IsCurriculumClear() {}
  // Sets isCurriculumClear of the play state for the current lesson's curriculum.
  virtual void CheckCurriculumClear() {}
  virtual bool IsRewarded(const std::string& lessonMid);
  // The review suggestion of the current profile (also kept in suggestedActivityId).
  virtual std::string isSuggestedActivityId() { return suggestedActivityId; }
  // Seconds the current profile spent in activities today.
  virtual double GetTodayPlayTime() { return 0; }
  virtual std::string GetCurrentActivity(CurriculumType) { return {}; }
  virtual void OnProfileChanged() {}
  virtual void PlayBgmSound(bool) {}

  // What the stand-in was asked to open, in order.
  std::vector<std::string> openedExercises;
};

// The current child profile, as far as the root object reads it.
struct AppProfile {
  std::string profile_ID;
  int DailyScreenTimeLimit = 0;              // minutes, 0: no limit
  int ReviewTime_Frequency = 0;              // 0 to 100
  std::vector<bool> ReviewTime_Preferences;  // by skill number
  int englishLevel_packet = 0;               // 0: no English level set
};

// The signed-in account handed over between the family's apps (tokens: never logged).
struct HandOverAccount {
  std::string sessionId, accountId, email, accessToken, refreshToken;
  int loginCount = 0;
  std::string appId, deviceId;
  int accountType = 0;
  bool empty() const { return accountId.empty() && accessToken.empty(); }
  VESK_FIELDS(HandOverAccount, void, sessionId, accountId, email, accessToken, refreshToken, loginCount,
              appId, deviceId, accountType)
};

// The hand-over message between the family's apps (JSON).
struct SessionInfoData {
  HandOverAccount Account;
  std::string Session;
  std::string AccId;
  std::string ProfileID;
  bool HasAccessToken() const { return !Account.empty(); }
  VESK_FIELDS(SessionInfoData, void, Account, Session, AccId, ProfileID)
};

struct AppHooks {
  // ---- accounts ----
  std::function<void()> resetAccount;
  // Loads the stored account and refreshes its token: (initialised, UI language).
  std::function<void(std::function<void(bool, Engine::SystemLanguage)>)> initializeAccount;
  std::function<void()> initializeAccountForEmbedded;
  std::function<void()> clearAccountChangedHook;
  // The signed-in global account's access token (empty when none or not a global account).
  std::function<std::string()> globalAccessToken;
  // Refreshes the token: the new one, or none.
  std::function<void(std::function<void(std::optional<std::string>)>)> refreshAccessToken;
  // Stores a handed-over account as the signed-in global account (already confirmed).
  std::function<void(const SessionInfoData&)> saveHandedOverAccount;
  // The hand-over as JSON for another app (empty when no global account is signed in).
  std::function<std::string()> handOverMessage;

  // ---- sign-in providers (the developer's sign-in overlay) ----
  // The sign-in manager for a provider (0 Google, 1 Apple, 2 Facebook): make, test, drop.
  std::function<void(int loginType)> loginManagerInit;
  std::function<bool()> loginManagerExists;
  std::function<void()> loginManagerDestroy;
  // Signs in: the user's name on success, the result code and message on failure.
  std::function<void(std::function<void(const std::string& name)> onSuccess,
                     std::function<void(int result, const std::string& message)> onFailure)>
      loginManagerSignIn;
  std::function<void()> loginManagerSignOut;

  // ---- profile store ----
  std::function<void(Engine::GameObject*)> createProfileStore;
  std::function<bool()> profileStoreExists;
  std::function<void(std::function<void()> onSuccess, std::function<void()> onFailure)> initializeProfiles;
  std::function<void()> updateProfileCreateLimit;
  std::function<std::optional<AppProfile>()> currentProfile;
  // The current profile's name and image key (as the profile stores it); empty when none.
  std::function<std::string()> currentProfileName;
  std::function<std::string()> currentProfileImage;
  std::function<void(const std::string&)> setKidsProfileID;
  std::function<void(const std::string&)> setCurrentProfile;
  std::function<void()> embeddedProfileInit;
  std::function<void(std::function<void()>)> setOnCurrentProfileChanged;
  // After a profile is created, the profile popup, the placement test, placement skipped.
  std::function<void(std::function<void()>, std::function<void()>, std::function<void()>,
                     std::function<void()>)>
      setProfileNavigation;
  std::function<void(int level)> setEnglishLevel;
  // Opens the placement test (set by the profile screens).
  std::function<void()> onNextPlacementTestScene;

  // ---- learning records ----
  std::function<void()> createLogManager;
  std::function<void()> initLogManager;
  std::function<void()> disableRecordLog;
  std::function<void()> createDataCollectionSender;
  std::function<void()> startSendEventQueue;
  // Writes the queued learning events to the device (before the process ends).
  std::function<void()> flushUploadQueue;
  std::function<void()> installDataCollectionManager;
  std::function<void(int buttonType)> unitClose;
  // A learning unit was opened.
  std::function<void()> unitOpen;

  // ---- content delivery ----
  bool useAssetbundle = false;
  // The edition (`accountType`) the content settings name; none when the settings are missing.
  std::function<std::optional<int>()> settingsAccountType;
  std::function<bool()> bundleManagerReady;
  std::function<void()> initializeBundleManager;
  std::function<void()> createBundleManager;
  std::function<void()> initDownload;
  std::function<void(Engine::GameObject*)> addDownloadWholeAssetbundles;
  std::function<void()> initDownloadQueue;
  std::function<void()> loadCapacityList;
  std::function<void()> saveCapacityList;
  std::function<void()> stopAllDownloads;
  std::function<bool(const std::string&)> isCached;
  std::function<bool(const std::string&)> isLoadedBundle;
  std::function<void(std::vector<std::string>, std::function<void(int64_t bytes)>)> checkAllAssetbundleSize;
  std::function<void(int megabytes, const std::vector<std::string>&)> logBundleSize;
  // The download size the capacity list records for a content item (0 when none).
  std::function<int(const std::string& itemName)> assetbundleSize;
  std::function<void()> logCurrentDownloadRecord;
  // The content settings' entry for this platform: its download path and manifest name (none
  // when the settings resource or the entry is missing).
  struct DeviceBundleEntry {
    std::string downloadPath;
    std::string manifestName;
  };
  std::function<std::optional<DeviceBundleEntry>()> deviceBundleEntry;
  // The bundle manager reads its bundles from this "file://" address; it checks every bundle
  // read from there against the manifest's hash, as it does a downloaded one.
  std::function<void(const std::string& address, const std::string& manifestName)> useDeviceBundleFolder;

  // The content-bundle system has initialised (settings, manifest); unset: at once.
  std::function<bool()> bundleSystemInitialized;
  // The bundle manager's last download error (empty when none).
  std::function<std::string()> bundleErrorMessage;
  // Downloads and loads the bundles; exactly one of the two follows.
  std::function<void(std::vector<std::string>, std::function<void()> onFinished,
                     std::function<void()> onFailed)>
      startBundleDownload;
  // Progress of the running download: (current bundle's progress 0 to 1, 1-based index, count, done).
  struct DownloadProgress {
    float progress = 0;
    int index = 1;
    int count = 1;
    bool done = true;
  };
  std::function<DownloadProgress()> downloadProgress;
  // The bundle manager's download list.
  std::function<std::vector<std::string>()> downloadList;
  std::function<void()> clearDownloadList;
  std::function<void(const std::string&)> addDownloadList;
  // Loads (without downloading) the bundles and reports success.
  std::function<void(std::vector<std::string>, std::function<void(bool)>)> loadAllBundles;
  // The one-at-a-time download queue: its length, and a start with the failure and completion
  // callbacks (the completed item's bundle name); the callbacks stay until replaced.
  std::function<int()> queueCount;
  std::function<bool()> queueDownloading;
  std::function<void(std::function<void()> onFailed, std::function<void(const std::string&)> onComplete)>
      startQueue;
  std::function<void()> clearQueueCallbacks;
  // The bundle being fetched now (empty when done).
  std::function<std::string()> downloadBundleName;
  // The storage limit of downloaded bundles (megabytes).
  std::function<void(int)> setCapacityLimit;
  // The account service calls this after a later sign-in or sign-out (with its completion).
  std::function<void(std::function<void(std::function<void()>)>)> setOnAccountChanged;
  // The image loader of a scene or of one of its objects (none when it has none): replaces its
  // finish action (none removes it), and runs its finish actions now when all is loaded.
  struct ImageLoadSequence {
    std::function<void(std::function<void()>)> setLoadFinishAction;
    std::function<void()> excuteLoadFinishAction;
  };
  std::function<std::optional<ImageLoadSequence>(Engine::GameObject* owner)> findImageLoadSequence;
  // The embedded edition's start-up synchronisation of its server profiles (then onComplete).
  std::function<void(bool showLoadingPopup, bool isAccountChanged, std::function<void()> onComplete)>
      embedServerUpdate;
  // Signs in with the partner's account (the common server manager); true when it worked.
  std::function<void(const KidsAppAuthentication&, std::function<void(bool)>)> hoplarkLogin;

  // ---- lesson flow ----
  std::function<LearningManagerBase*(Engine::GameObject*)> addLearningManager;
  std::function<std::unique_ptr<IDataController>(const std::string& path)> makeStorageDataController;
  std::function<std::unique_ptr<IDataController>()> makeWebDataController;
  // The curriculum of the current lesson (unset: Rhyme).
  std::function<CurriculumType()> currentCurriculum;
  // The welcome reward, the first time per installation; onFinish(entered) (unset: false at once).
  std::function<void(std::function<void(bool)>)> playWelcomeShowReward;
  // The navigation bar's reward button action.
  std::function<void()> onClickNaviRewardButton;
  // Captures the screen at the end of the frame, then calls onFinish.
  std::function<void(std::function<void()> onStart, std::function<void()> onFinish)> takeScreenshot;

  // ---- speech ----
  std::function<void(std::function<std::string()> token,
                     std::function<void(std::function<void(std::optional<std::string>)>)> refresh)>
      createSpeechInitializer;

  // ---- terms screen ----
  // Installs the answer to the terms screen's request for permission to send notifications.
  std::function<void(std::function<void(std::function<void(bool)>)>)> setOnRequestPushAuthorization;

  // ---- profile screens ----
  std::function<void(std::function<void()> onOptions, std::function<void()> onClose)> showWifiPopup;

  static AppHooks& Current();
};
