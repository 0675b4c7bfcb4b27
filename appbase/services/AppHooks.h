#pragma once
// The hooks through which the root object and the play state still reach the subsystems they
// start (accounts and profiles, the content settings' edition, the lesson flow); those layers or
// the binary install them at start-up, again after a world reset. A hook left unset takes the
// stated stand-in: nobody signed in, a profile store that starts at once without profiles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appbase/services/AppServices.h"
#include "appbase/state/SessionState.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"

struct AppHooks {
  // ---- accounts ----
  // The hand-over as JSON for another app (empty when no global account is signed in).
  std::function<std::string()> handOverMessage;

  // ---- profile store ----
  std::function<void(Engine::GameObject*)> createProfileStore;
  std::function<void(std::function<void()> onSuccess, std::function<void()> onFailure)> initializeProfiles;
  std::function<void(const std::string&)> setKidsProfileID;
  std::function<void(int level)> setEnglishLevel;
  // Opens the placement test (set by the profile screens).
  std::function<void()> onNextPlacementTestScene;

  // ---- content delivery ----
  // The account service calls this after a later sign-in or sign-out (with its completion).
  std::function<void(std::function<void(std::function<void()>)>)> setOnAccountChanged;
  // The embedded edition's start-up synchronisation of its server profiles (then onComplete).
  std::function<void(bool showLoadingPopup, bool isAccountChanged, std::function<void()> onComplete)>
      embedServerUpdate;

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

  static AppHooks& Current();
};
