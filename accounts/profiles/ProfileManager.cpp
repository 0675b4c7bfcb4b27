#include "accounts/profiles/ProfileManager.h"

#include "accounts/hooks/ContentEdition.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/PM_Common_Online.h"
#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"

namespace {
Engine::PerWorld<std::unique_ptr<IProfileManager>> instance;
}

Engine::PerWorld<std::function<void(std::function<void()>)>> ProfileManager::OnCreateProfileNextScene;
Engine::PerWorld<std::function<void()>> ProfileManager::OnCreateProfileNextProfilePopupScene;
Engine::PerWorld<std::function<void()>> ProfileManager::OnNextPlacementTestScene;
Engine::PerWorld<std::function<void()>> ProfileManager::OnSkipPlacementTestScene;
Engine::PerWorld<bool> ProfileManager::ShowOnboardingLevelPopup{false};

IProfileManager* ProfileManager::Instance() { return instance->get(); }

std::unique_ptr<IProfileManager> ProfileManager::MakeStore(int accountType) {
  switch (accountType) {
    case 3:
      return std::make_unique<PM_Korea_Embed>();
    case 2:
      return std::make_unique<PM_Sriranka_Embed>();
    case 1:
      return std::make_unique<PM_Common_Online>();
    default:
      return nullptr;
  }
}

void ProfileManager::Install(std::unique_ptr<IProfileManager> store) { *instance = std::move(store); }

void ProfileManager::CreateIfMissing() {
  if (Engine::FindObjectOfType<ProfileManager>()) return;
  auto* go = Engine::GameObject::Create("ProfileManager");
  Engine::DontDestroyOnLoad(go);
  go->AddComponent<ProfileManager>();
}

void ProfileManager::Awake() {
  std::optional<int> accountType = IContentEdition::SettingsAccountType();
  if (!accountType) {
    Debug::LogError("ProfileManager::Awake() - assetbundleSettings should be loaded.");
    Install(std::make_unique<PM_Common_Online>());
    return;
  }
  Install(MakeStore(*accountType));
}
