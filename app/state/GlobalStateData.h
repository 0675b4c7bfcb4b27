#pragma once
// The state that every scene shares for the whole run: the app's identity and edition, settings
// flags, session and token (on top of what the engine helpers already keep in
// CommonGlobalStateData), and the current play: play mode, exercise, lesson, reward and review
// detour. Every value is per world: it survives a restart of the root object, which reloads
// scenes but not the process, and starts afresh only when the world is reset (tests). Main
// thread only; nothing guards the values.
//
//   GlobalStateData::playMode.Get() = PlayMode::Learn;
//   if (*GlobalStateData::isAdaptive) ...
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneLevel.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"
#include "web/messages/OsType.h"

VESK_ENUM(PlayMode, int, None = 0, Play = 1, Learn = 2)
VESK_ENUM(LessonState, int, MOREPAGE = 0, MORELESSON = 1)
VESK_ENUM(DefinitionState, int, Low = 0, Middle = 1, High = 2)

// The activity being played. `strContentID` is the lesson page's id (`vaz_lesson_page_mid`).
struct ExerciseInfo {
  int contentID = 0;
  std::string strContentID;
  int exerciseType = 0;  // the page's `content_type_mid` (an ExerciseType number)
  int exerciseID = 0;    // the page's `content_index`
  int masterdataVersion = 1;
  ExerciseInfo() = default;
  ExerciseInfo(int contentId, int type, int id, int version)
      : contentID(contentId), exerciseType(type), exerciseID(id), masterdataVersion(version) {}
};

// The session of the session-based records and of the embedded editions.
struct SessionSet {
  std::string session;
  std::string accId;
  bool IsNullOrEmpty() const { return session.empty() || accId.empty(); }
  VESK_FIELDS(SessionSet, void, session, accId)
};

// The partner app's launch message: who signed in there, which profile, which content.
struct KidsAppAuthentication {
  std::string deviceId, accountId, accountEmail, refreshToken;
  std::string refreshTokenExpireTime;  // carried, read by nothing
  bool HasAccountInfo() const { return !accountId.empty() && !refreshToken.empty(); }
  bool IsSameAccountID(const std::string& id) const { return !accountId.empty() && accountId == id; }
  void Reset() { *this = {}; }
  VESK_FIELDS(KidsAppAuthentication, void, deviceId, accountId, accountEmail, refreshToken,
              refreshTokenExpireTime)
};
struct KidsAppProfile {
  std::string profileId;
  bool IsSameProfileID(const std::string& id) const { return !id.empty() && id == profileId; }
  VESK_FIELDS(KidsAppProfile, void, profileId)
};
struct KidsAppContent {
  int32_t contentId = 0;
  int32_t contentType = 0;
  bool IsNullOrEmpty() const { return contentId == 0 || contentType == 0; }
  void Reset() { *this = {}; }
  VESK_FIELDS(KidsAppContent, void, contentId, contentType)
};
struct KidsAppsMessage {
  KidsAppAuthentication authentication;
  KidsAppProfile profile;
  KidsAppContent content;
  void Reset() { *this = {}; }
  bool HasAnyMessage() const {
    return authentication.HasAccountInfo() || !profile.profileId.empty() ||
           (content.contentId != 0 && content.contentType != 0);
  }
  VESK_FIELDS(KidsAppsMessage, void, authentication, profile, content)
};

class GlobalStateData : public CommonGlobalStateData {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;

  // ---- app identity, edition and settings (the shared part) ----
  static inline Value<bool> UseBluetoothPen{false};
  static inline Value<bool> isOnKidsMode{false};
  static inline Value<bool> useUpdateaApps{true};
  static inline Value<DefinitionState> definitionState{DefinitionState::Middle};
  static inline Value<std::string> launcher_appIdentificationMid{std::string("Launcher")};
  static inline Value<OsType> deviceType{static_cast<OsType>(0)};  // 0: neither phone
  static inline Value<std::string> appProductId;
  static inline Value<std::string> google_play_uri;
  static inline Value<std::string> app_store_uri;
  static inline Value<bool> isLumenoVaz{false};
  static inline Value<bool> showSignUp{false};
  static inline Value<bool> isExercisePlayOnce{false};
  static inline Value<std::optional<bool>> option_useWifi;
  static inline Value<bool> IsOfflineMode{false};
  static inline Value<bool> option_useCellular{true};
  static inline Value<bool> option_useClearContent{true};
  static inline Value<bool> option_useDefinition{false};
  static inline Value<int> minCapacityLimit{0};
  static inline Value<int> maxCapacityLimit{0};
  static inline Value<bool> option_capacity{false};
  static inline Value<bool> option_download{false};
  static inline Value<bool> settings_Account{true};
  static inline Value<bool> settings_UserProfile{true};
  static inline Value<bool> profileSettings_UseHomeUI{false};
  static inline Value<bool> profileSettings_useKivoUIPen{false};
  static inline Value<bool> profileSettings_isMainScene{false};
  static inline Value<bool> profileSettings_UserProfileUI{true};
  static inline Value<bool> isVazTile{false};
  static inline Value<bool> isTutorial{true};
  static inline Value<bool> isProfileChanged{false};
  static inline Value<std::function<void()>> OnCallTutorialAble;
  static inline Value<float> startExeciseTime{0.0f};
  static inline Value<SessionSet> sessionSet;
  static inline Value<KidsAppsMessage> kidsAppMessage;
  static inline Value<bool> block_button_click{false};
  static inline Value<bool> block_IntroBeforeRegionSelection{false};
  static inline Value<bool> isCurriculumClear{false};

  // False until first written; the first read stores false.
  static bool Option_useWifi();
  static void SetOption_useWifi(bool value) { *option_useWifi = value; }
  // The stored flags; always false in an embedded build.
  static bool Option_capacity();
  static bool Option_download();
  // Runs OnCallTutorialAble first when it is set.
  static bool IsTutorial();
  // Embedded builds, and builds whose identifier is one of the family's apps that share the folder.
  static bool IsSDCardPermission();
  // The family's package identifiers besides this app's own `identification` (configuration).
  static inline Value<std::vector<std::string>> sdCardPermissionApps;
  // The partner-service app id: "{0}.{1}" of the `app_id` row for
  // "{appIdentificationMid}_{platform}_{marketRegion}" and the release year; empty (and tried
  // again at the next read) while the row or the content settings are missing.
  static std::string HoplarkAppID();
  // The first three '.'-separated parts of HoplarkAppID; empty with fewer parts.
  static std::string HoplarkDashboardAppID();
  // The partner-service parts of the content-bundle settings (installed by the content layer).
  struct HoplarkSettings {
    std::string marketRegion;
    int releaseYear = 0;
  };
  static void SetHoplarkSettingsSource(std::function<std::optional<HoplarkSettings>()> source);

  // ---- the current play ----
  static inline Value<SceneLevel> lastScene{SceneLevel::AppManagerScene};
  static inline Value<PlayMode> playMode{PlayMode::None};
  static inline Value<ExerciseInfo> exerciseInfo;
  static inline Value<std::string> tryMeLesson;
  static inline Value<std::string> vaz_lesson_mid;
  static inline Value<int> vaz_lesson_index{0};
  static inline Value<int> rewardMid{-1};
  static inline Value<bool> isRewardsPopup{false};
  static inline Value<bool> isAdaptive{false};
  static inline Value<std::string> beforeExerciseMid;
  static inline Value<int> TownCurriculumIndex{0};
  static inline Value<LessonState> currentLessonState{LessonState::MORELESSON};

  // True when the current lesson has no progress record, or the content id is not cleared in it.
  static bool IsTutorialContentId(const std::string& contentId);
  // The preference key of a best score: owner (offline profile, or the current profile) and
  // content (text id, or numeric id); empty with "##### No content ID #####" logged when neither.
  static std::string BestScoreKey();

 private:
  static inline Value<std::string> hoplarkAppID;
  static inline Value<std::string> hoplarkDashboardAppID;
  static inline Value<std::function<std::optional<HoplarkSettings>()>> hoplarkSettings;
};
