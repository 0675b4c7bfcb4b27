/*
 * Times and plays the demonstrations of the hint hand. `Update` gathers time in the adding phase
 * and, after each wait, `StartTutorial` asks again whether the exercise was cleared before it
 * starts `MoveHand`. That routine glides the hand from the first bundle to the bridge, hides it
 * and gives the clicks back. Clearing `useTuto` stops the timer and cuts a running glide short.
 */
#include "activities/stem/log_bridge/AdditionTutorial.h"

#include <algorithm>

#include "activities/stem/log_bridge/AdditionBridge.h"
#include "activities/stem/log_bridge/AdditionInstanceCreator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace Addition {

void AdditionTutorial::Start() {
  SetTutorialInfo();
  if (hand) hand->gameObject()->SetActive(false);
}

bool AdditionTutorial::SetTutorialInfo() {
  auto* m = host.Get();
  if (m && m->TutorialCleared()) {
    gameObject()->SetActive(false);
    return false;
  }
  useTuto = true;
  if (transform()->childCount() > 0) hand = transform()->GetChild(0);
  return true;
}

void AdditionTutorial::Update() {
  auto* m = host.Get();
  if (!useTuto || !m || !m->Bridge() || m->Bridge()->currentEducationType != Education::Add) return;
  fTime += Engine::Time::deltaTime();
  if (fTime <= fWaitTime) return;
  fTime = 0;
  StartTutorial();
}

void AdditionTutorial::StartTutorial() {
  if (SetTutorialInfo() && hand) StartRoutine(MoveHand());
}

Engine::Routine AdditionTutorial::MoveHand() {
  auto* m = host.Get();
  if (!m || !hand) co_return;
  if (isFirstTuto) m->canClick = false;
  auto* camera = Engine::Camera::main();
  auto screen = [camera](Engine::Vector3 world) {
    auto p = camera ? camera->WorldToScreenPoint(world) : world;
    return Engine::Vector3{p.x, p.y, 0};
  };
  auto* creator = m->LogCreator();
  // The hand is on the screen's canvas: its world points are screen points.
  Engine::Vector3 from = screen(creator ? creator->GetFirstLogPosition() : Engine::Vector3{}),
                  to = screen(m->Bridge()->GetBridgePosition());
  hand->SetPosition(from);
  hand->gameObject()->SetActive(true);
  for (;;) {
    auto at = hand->position();
    float dx = to.x - at.x, dy = to.y - at.y;
    if (dx * dx + dy * dy <= 25 || !useTuto) break;
    // Each frame covers a share of the way left: at 0.02 seconds a frame, 5 percent. The clamp
    // keeps a long frame from overshooting; the glide ends within 5 pixels, as the steps keep
    // shrinking.
    float k = std::clamp(2.5f * Engine::Time::deltaTime(), 0.0f, 1.0f);
    hand->SetPosition({at.x + dx * k, at.y + dy * k, at.z});
    co_await Engine::NextFrame();
  }
  hand->gameObject()->SetActive(false);
  if (auto* game = host.Get()) game->canClick = true;
  isFirstTuto = false;
}

}  // namespace Addition
