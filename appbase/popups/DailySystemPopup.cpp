/*
 * Runs the daily popup from per-world flags that outlive any one instance of the component. Show
 * fills them before the scene loads, Start turns them into visible panels, and each button clears
 * its own flag and hides its panel. The flags, not the panels, decide when the popup is finished,
 * so a handler must clear its flag before calling HideWhenDone.
 */
#include "appbase/popups/DailySystemPopup.h"

#include "engine/popups/KidLockPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<bool> DailySystemPopup::screenTime, DailySystemPopup::learningGoal, DailySystemPopup::almost;
Engine::PerWorld<std::function<void()>> DailySystemPopup::dailyComplete;

void DailySystemPopup::Show(bool isScreenTime, bool isLearningGoal, bool isAlmost,
                            std::function<void()> complete) {
  *screenTime = isScreenTime;
  *learningGoal = isLearningGoal;
  *almost = isAlmost;
  *dailyComplete = std::move(complete);
  // The flags and completion are stored before this call because the component that reads them is
  // created with the scene.
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void DailySystemPopup::Awake() {
  // Awake can run inside AddComponent, before BuildScene has assigned the panels, so each
  // reference may still be empty here.
  for (auto* panel : {screenTimePopup.Get(), learningGoalPopup.Get(), almostTimePopup.Get()})
    if (panel) panel->SetActive(false);
}

void DailySystemPopup::Start() {
  if (screenTimePopup) screenTimePopup->SetActive(*screenTime);
  if (learningGoalPopup) learningGoalPopup->SetActive(*learningGoal);
  if (almostTimePopup) almostTimePopup->SetActive(*almost);
}

void DailySystemPopup::OnClickScreenTimeClose() {
  Engine::Ref<DailySystemPopup> self(this);
  // The lock's answer arrives through a callback, by which time this popup may be gone; self
  // detects that. A failed unlock leaves flag and panel as they were.
  KidLockPopup::ShowKidsLockPopup([self](bool unlocked) {
    if (!self || !unlocked) return;
    *screenTime = false;
    if (self->screenTimePopup) self->screenTimePopup->SetActive(false);
    self->HideWhenDone();
  });
}

void DailySystemPopup::OnClickLearningGoalOk() {
  *learningGoal = false;
  if (learningGoalPopup) learningGoalPopup->SetActive(false);
  HideWhenDone();
}

void DailySystemPopup::OnClickAlmostOk() {
  *almost = false;
  if (almostTimePopup) almostTimePopup->SetActive(false);
  HideWhenDone();
}

void DailySystemPopup::HideWhenDone() {
  // With screenTime and almost set, closing the screen-time panel leaves almost true and the popup
  // stays; confirming the other panel clears the last flag and Hide runs.
  if (!CheckIsShowPopup()) Hide();
}

void DailySystemPopup::Hide() {
  // Calling a copy keeps the function alive even if it assigns dailyComplete while running. It is
  // called before the scene is unloaded.
  auto complete = *dailyComplete;
  if (complete) complete();
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void DailySystemPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  // The three panels share one position and size, so they overlap when several flags are set.
  auto* screen = MakeRect("ScreenTimePopup", root, {0, 0}, {1000, 700});
  auto* goal = MakeRect("LearningGoalPopup", root, {0, 0}, {1000, 700});
  auto* almostPanel = MakeRect("AlmostTimePopup", root, {0, 0}, {1000, 700});
  auto* screenClose = MakeButton("CloseButton", screen, {0, -250}, {300, 100});
  EngineCore::UI::Theme::SetIcon(screenClose, EngineCore::UI::Theme::Icon::Close);
  auto* goalOk = MakeButton("OkButton", goal, {0, -250}, {300, 100}, "OK");
  auto* almostOk = MakeButton("OkButton", almostPanel, {0, -250}, {300, 100}, "OK");
  auto* popup = root->gameObject()->AddComponent<DailySystemPopup>();
  popup->screenTimePopup = screen->gameObject();
  popup->learningGoalPopup = goal->gameObject();
  popup->almostTimePopup = almostPanel->gameObject();
  Engine::Ref<DailySystemPopup> self(popup);
  screenClose->onClick.AddListener([self] {
    if (self) self->OnClickScreenTimeClose();
  });
  goalOk->onClick.AddListener([self] {
    if (self) self->OnClickLearningGoalOk();
  });
  almostOk->onClick.AddListener([self] {
    if (self) self->OnClickAlmostOk();
  });
}
