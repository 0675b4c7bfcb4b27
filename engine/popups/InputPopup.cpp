/*
 * Stores two callbacks in statics, loads the input scene additively and answers through one of the
 * callbacks when a button is pressed. BuildScene wires the buttons to the two click handlers,
 * which both hide the box before they report.
 */
#include "engine/popups/InputPopup.h"

#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/InputLimits.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::function<void(bool)>> InputPopup::onClickYes;
Engine::PerWorld<std::function<void()>> InputPopup::onClickNo;

// The callbacks have to outlive this call, because the buttons that use them appear only once the
// scene is loaded. A second call replaces both, and either may be empty.
void InputPopup::Show(std::function<void(bool)> clickYes, std::function<void()> clickNo) {
  *onClickYes = std::move(clickYes);
  *onClickNo = std::move(clickNo);
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void InputPopup::Hide() {
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void InputPopup::OnClickYesButton() {
  // Unloading is asynchronous, so a press can still arrive after Hide. The inactive object marks
  // the box as already answered, and its callback isn't called again.
  if (!gameObject()->activeSelf()) return;
  Debug::Log("OnClickYesButton");
  bool isOmbrans = *CommonGlobalStateData::identification == "Ombrans";
  Hide();
  if (*onClickYes) (*onClickYes)(isOmbrans);
}

void InputPopup::OnClickNoButton() {
  if (!gameObject()->activeSelf()) return;
  Debug::Log("OnClickNoButton");
  Hide();
  if (*onClickNo) (*onClickNo)();
}

void InputPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* box = root->gameObject()->AddComponent<InputPopup>();
  auto* panel = MakePanel("Panel", root, {0, 0}, {800, 360});
  auto* fieldImage = MakeField("InputField", panel->transform(), {0, 60}, {700, 90});
  auto* field = fieldImage->gameObject()->AddComponent<Engine::InputField>();
  field->textComponent = MakeText("Text", fieldImage->transform(), {0, 0}, {680, 80}, 36);
  field->characterLimit = InputLimits::kText;
  box->inputText = field;
  auto* yes = MakeButton("YesButton", panel->transform(), {-170, -120}, {260, 90}, "OK");
  // The raw pointer is enough here because the button sits under the same canvas root as the
  // component.
  yes->onClick.AddListener([box] { box->OnClickYesButton(); });
  auto* no = MakeButton("NoButton", panel->transform(), {170, -120}, {260, 90}, "Cancel");
  no->onClick.AddListener([box] { box->OnClickNoButton(); });
}
