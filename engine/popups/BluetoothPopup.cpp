#include "engine/popups/BluetoothPopup.h"

#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::function<void()>> BluetoothPopup::onLoad;
Engine::PerWorld<std::function<void()>> BluetoothPopup::onClickNo;

void BluetoothPopup::Show(std::function<void()> load, std::function<void()> no) {
  *onLoad = std::move(load);
  *onClickNo = std::move(no);
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void BluetoothPopup::Hide() {
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void BluetoothPopup::Start() {
  if (*onLoad) (*onLoad)();
}

void BluetoothPopup::OnClickNoButton() {
  Debug::Log("OnClickNoButton");
  Hide();
  if (*onClickNo) (*onClickNo)();
}

void BluetoothPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* popup = root->gameObject()->AddComponent<BluetoothPopup>();
  auto* panel = MakePanel("Panel", root, {0, 0}, {800, 360});
  MakeText("MessageText", panel->transform(), {0, 60}, {720, 200}, 40);
  auto* no = MakeButton("NoButton", panel->transform(), {0, -120}, {260, 90}, "Close");
  no->onClick.AddListener([popup] { popup->OnClickNoButton(); });
}
