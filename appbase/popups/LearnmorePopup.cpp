#include "appbase/popups/LearnmorePopup.h"

#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

void LearnmorePopup::Show() {
  if (Engine::SceneManager::IsSceneLoaded(LearnMorePopupSceneName)) return;
  Engine::SceneManager::LoadSceneAsync(LearnMorePopupSceneName, Engine::LoadSceneMode::Additive);
}

void LearnmorePopup::Awake() {
  if (!closeButton) return;
  Engine::Ref<LearnmorePopup> self(this);
  closeButton->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
}

void LearnmorePopup::Start() {
  using L = Engine::SystemLanguage;
  L language = LocalizedTextManager::Language();
  ChangeType(language == L::Korean ? 1 : language == L::Vietnamese ? 2 : 0);
}

void LearnmorePopup::ChangeType(int index) {
  for (size_t i = 0; i < bgObj.size(); ++i)
    if (bgObj[i]) bgObj[i]->SetActive(static_cast<int>(i) == index);
}

void LearnmorePopup::Hide() {
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(LearnMorePopupSceneName))
    Engine::SceneManager::UnloadSceneAsync(LearnMorePopupSceneName);
}

void LearnmorePopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(LearnMorePopupSceneName);
  // The popup's fields are set before it wakes: its close button is bound then.
  auto* holder = Engine::GameObject::Create("LearnMore");
  holder->transform()->SetParent(root, false);
  holder->SetActive(false);
  auto* popup = holder->AddComponent<LearnmorePopup>();
  for (int i = 0; i < 3; ++i)
    popup->bgObj.push_back(
        MakeRect(Engine::Format("Background{0}", i), root, {0, 0}, {1600, 900})->gameObject());
  popup->closeButton = MakeButton("CloseButton", root, {700, 380}, {100, 100});
  EngineCore::UI::Theme::SetIcon(popup->closeButton.Get(), EngineCore::UI::Theme::Icon::Close);
  popup->activateHoplarkButton = MakeButton("ActivateButton", root, {0, -350}, {400, 110});
  holder->SetActive(true);
}
