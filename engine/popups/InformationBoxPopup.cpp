/*
 * Keeps a localized text in a static, then loads the box's scene additively, and the new component
 * reads that text in Start. The static is needed because the component doesn't exist yet when the
 * box is asked for. Start also registers the box as the showing instance, which lets the next
 * request hide it first.
 */
#include "engine/popups/InformationBoxPopup.h"

#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::string> InformationBoxPopup::message;
Engine::PerWorld<Engine::Ref<InformationBoxPopup>> InformationBoxPopup::instance;

void InformationBoxPopup::ShowMessageBox(std::string_view messageKey) {
  *message = PopupText::Localized(messageKey);
  if (*instance) (*instance)->Hide();
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void InformationBoxPopup::Start() {
  if (ExitButton) ExitButton->onClick.AddListener([this] { Hide(); });
  if (messageText) {
    messageText->SetText(*message);
    messageText->alignment = Engine::TextAnchor::MiddleLeft;
    if (panel && textLength > 0) {
      // Integer division, so with a textLength of 30 a text of size 95 counts as 3 extra lines,
      // which at font size 40 add 120 to the panel's height. A text shorter than 30 leaves the
      // height as built.
      auto lines = static_cast<int>(messageText->text().size()) / textLength;
      auto size = panel->sizeDelta();
      size.y += static_cast<float>(lines * messageText->fontSize());
      panel->SetSizeDelta(size);
    }
  }
  *instance = this;
}

void InformationBoxPopup::Hide() {
  // The slot is cleared only by the box it holds, so hiding an older box can't drop a newer one.
  if (instance->Get() == this) *instance = nullptr;
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  // Unloading by the box's own scene, not by name, matters while an old and a new box share
  // kSceneName.
  Engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void InformationBoxPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName, kMessageSortingOrder);
  auto* box = root->gameObject()->AddComponent<InformationBoxPopup>();
  auto* panelImage = MakePanel("Panel", root, {0, 0}, {800, 360});
  box->panel = panelImage->rectTransform();
  box->messageText = MakeText("MessageText", panelImage->transform(), {0, 40}, {720, 220}, 40);
  box->ExitButton = MakeButton("ExitButton", panelImage->transform(), {360, 150}, {80, 80});
  EngineCore::UI::Theme::SetIcon(box->ExitButton.Get(), EngineCore::UI::Theme::Icon::Close);
}
