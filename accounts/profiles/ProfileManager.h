#pragma once
// The scene object that installs the edition's profile store in `Instance` when it is created:
// the content-bundle settings' account type 3 the Korean embedded store, 2 the partner firm's
// embedded store, 1 (or missing settings) the online store; any other edition none. It also
// holds the navigation hooks that the profile screens call.
#include <functional>
#include <memory>

#include "accounts/profiles/IProfileManager.h"
#include "engine/state/AccountType.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

class ProfileManager : public Engine::MonoBehaviour {
 public:
  // The installed store; none in the device line.
  static IProfileManager* Instance();
  static Engine::PerWorld<std::function<void(std::function<void()>)>> OnCreateProfileNextScene;
  static Engine::PerWorld<std::function<void()>> OnCreateProfileNextProfilePopupScene;
  static Engine::PerWorld<std::function<void()>> OnNextPlacementTestScene;
  static Engine::PerWorld<std::function<void()>> OnSkipPlacementTestScene;
  // Asks the earlier profile popup hub to open the level choice when it starts; the hubs clear it.
  static Engine::PerWorld<bool> ShowOnboardingLevelPopup;

  // A new store for an edition; none for an edition without one.
  static std::unique_ptr<IProfileManager> MakeStore(int accountType);
  // Installs a store (the edition choice, and tests or tools that drive a chosen edition).
  static void Install(std::unique_ptr<IProfileManager> store);
  // Creates the "ProfileManager" object, kept across loads, when none exists.
  static void CreateIfMissing();

 protected:
  void Awake() override;
};
