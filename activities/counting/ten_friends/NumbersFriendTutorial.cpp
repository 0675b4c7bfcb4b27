/*
 * Shows the player how to play with a hand picture: first a tap that fades in and out, then a drag
 * gliding between two points. The state runs None, Click, Drag and back to None, and the tap hint
 * plays in Click alone. The drag hint finishes by switching its own object off and giving touch
 * back through the host.
 */
#include "activities/counting/ten_friends/NumbersFriendTutorial.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersFriend {

void NumbersFriendTutorial::Awake() {
  hand = transform()->Find("hand");
  if (hand) handAnim = hand->GetComponent<Engine::Animator>();
}

// Both points are read once, so they must already be in place; OverWorldPoints, added to the
// object earlier, moves them in its own Start.
void NumbersFriendTutorial::Start() {
  if (auto* p = transform()->Find("point_0")) startPoint = p->position();
  if (auto* p = transform()->Find("point_1")) endPoint = p->position();
  HideAllChidren();
}

void NumbersFriendTutorial::HideAllChidren() {
  for (int i = 0; i < transform()->childCount(); ++i)
    transform()->GetChild(i)->gameObject()->SetActive(false);
}

void NumbersFriendTutorial::SetNextTutoState() {
  switch (tutoState_) {
    case TutorialState::None:
      tutoState_ = TutorialState::Click;
      break;
    case TutorialState::Click:
      tutoState_ = TutorialState::Drag;
      break;
    case TutorialState::Drag:
      tutoState_ = TutorialState::None;
      break;
  }
}

Engine::Routine NumbersFriendTutorial::ShowClickTutorial() {
  if (tutoState_ != TutorialState::Click || !hand) co_return;
  hand->gameObject()->SetActive(true);
  if (handAnim) handAnim->SetTrigger("fadein");
  co_await Engine::WaitForSeconds(2);
  if (handAnim) handAnim->SetTrigger("fadeout");
}

Engine::Routine NumbersFriendTutorial::ShowDragTutorial() {
  co_await Engine::WaitForSeconds(1);
  SetNextTutoState();
  if (hand) {
    hand->gameObject()->SetActive(true);
    // Left running, the animator could write its fade over the colour set next.
    if (handAnim) handAnim->SetEnabled(false);
    if (auto* image = hand->GetComponent<Engine::Image>()) {
      image->SetColor(Engine::Color::white());
      if (dragSprite) {
        image->SetSprite(dragSprite);
        image->SetNativeSize();
      }
    }
    hand->SetPosition(startPoint);
  }
  co_await Engine::WaitForSeconds(0.5f);
  while (hand && Engine::Vector3::Distance(hand->position(), endPoint) > 0.1f) {
    // Each frame closes a share of the gap that is left, 5% at 60 frames a second, so the hand
    // slows down and the loop ends at 0.1 instead of waiting for an exact hit. The cap at 1 keeps
    // a long frame from overshooting.
    float t = std::min(1.0f, Engine::Time::deltaTime() * 3);
    hand->SetPosition(Engine::Vector3::Lerp(hand->position(), endPoint, t));
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(0.1f);
  HideAllChidren();
  gameObject()->SetActive(false);
  if (auto* m = host.Get()) {
    m->SetUseTuto(false);
    m->SetCanTouch(true);
  }
}

}  // namespace ZentriExerciseNumbersFriend
