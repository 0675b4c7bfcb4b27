/*
 * Runs a stamping game on a book page: after an opening, a press on the button starts the
 * stamping, and each new touch on the frame places a random picture there. InitGame finds the
 * parts and starts Opening, which ends by setting isPlaying; OnSticth then sets isSwitch, and
 * Update needs both before a touch can stamp. One idle clock, time, leads to the button's
 * affordance before the press and to the reminder after it, and ableTimeAdd halts it while either
 * plays. Initialize clears this state so that InitGame can run again.
 */
#include "books/games/BookGameStamp.h"

#include "books/reader/Book.h"
#include "engine/debug/Debug.h"
#include "engine/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2::Game {

namespace {

// Gives null for a missing parent or an index out of range, so calls can be nested: a gap anywhere
// in the chain comes out as null at the end.
Engine::GameObject* ChildOf(Engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

Engine::Animator* AnimatorOf(Engine::GameObject* object) {
  return object ? object->GetComponent<Engine::Animator>() : nullptr;
}

void Show(Engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// -1 means there is no colour to draw from, and SetStamp then leaves the image's colour alone.
int BookGameStamp::DrawColorIndex(int count) {
  if (count <= 0) return -1;
  if (count == 1) return 0;
  return Engine::Random::Range(0, count - 1);
}

void BookGameStamp::InitGame() {
  if (initialized) return;
  isPlaying = false;
  time = 0;
  isSwitch = false;
  isEnd = true;
  pointer = std::make_unique<Engine::PointerEventData>(Engine::EventSystem::current());
  if (touchBlock) touchBlock->SetActive(true);
  FindParts();
  stampCount = 0;
  HideSlots();
  if (button) {
    // clickListener is the handle from the previous round, negative if there was none. Without the
    // removal, a press after a reset would run OnSticth twice.
    if (clickListener >= 0) button->onClick.RemoveListener(clickListener);
    clickListener = button->onClick.AddListener([this] { OnSticth(); });
  }
  initialized = true;
  StartRoutine(Opening());
}

// Parts are found by position, not by name: under touchBlock come the frame, the holder of the
// button, the tutorial with its two phases, and the reminder. The animator is child 0 in the first
// phase but child 1 in the second. Moving children in the prefab breaks these lookups.
void BookGameStamp::FindParts() {
  auto* root = touchBlock.Get();
  frame = ChildOf(root, 0);
  auto* buttonObject = ChildOf(ChildOf(root, 1), 0);
  button = buttonObject ? buttonObject->GetComponent<Engine::Button>() : nullptr;
  auto* tutorial = ChildOf(root, 2);
  phase1 = ChildOf(tutorial, 0);
  phase2 = ChildOf(tutorial, 1);
  phase1Animator = AnimatorOf(ChildOf(phase1.Get(), 0));
  phase2Animator = AnimatorOf(ChildOf(phase2.Get(), 1));
  reminder = ChildOf(root, 3);
  reminderAnimator = AnimatorOf(ChildOf(reminder.Get(), 0));
}

void BookGameStamp::HideSlots() {
  if (!frame) return;
  for (int i = 0; i < frame->transform()->childCount(); ++i) Show(ChildOf(frame.Get(), i), false);
}

// While this is off the frame's image takes no raycast hits, so touches reach what lies beneath
// it.
void BookGameStamp::SetFrameHits(bool on) {
  if (auto* image = frame ? frame->GetComponent<Engine::Image>() : nullptr) image->raycastTarget = on;
}

Engine::Routine BookGameStamp::Opening() {
  SetFrameHits(true);
  // The flag is shared with the sound callbacks, which capture neither `this` nor the routine's
  // locals by reference. They can still fire after a reset has stopped this routine.
  auto narrDone = std::make_shared<bool>(false);
  SoundManager::PlayOneShot(appearAudio, 1, 0, [narrDone, narr = narrAudio] {
    SoundManager::PlayOneShot(narr, 1, 0, [narrDone] { *narrDone = true; });
  });
  if (button) button->gameObject()->SetActive(true);
  while (!*narrDone) co_await Engine::NextFrame();
  co_await Engine::WaitForSeconds(1);
  if (IsTutorial()) {
    Show(phase1.Get(), true);
    if (phase1Animator) phase1Animator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2);
    Show(phase1.Get(), false);
    Show(phase2.Get(), true);
    if (phase2Animator) phase2Animator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(2);
    Show(phase2.Get(), false);
  }
  SetFrameHits(false);
  WordTouchBlock();
  // Set last: until now OnSticth and Update return at once, so presses and touches during the
  // opening do nothing.
  isPlaying = true;
}

void BookGameStamp::OnSticth() {
  if (!isPlaying) return;
  isSwitch = true;
  SetFrameHits(true);
  SoundManager::AllStop();
  // The affordance may be stopped in mid-swing and then never reaches its own end, so the button's
  // scale and ableTimeAdd are restored here by hand.
  if (affordance) StopRoutine(affordance);
  if (button) button->transform()->SetLocalScale({AffordanceMinScale, AffordanceMinScale, 1});
  time = 0;
  ableTimeAdd = true;
}

void BookGameStamp::Update() {
  if (!isPlaying) return;
  // Affordance and Remind clear ableTimeAdd before their first wait and set it again at their end,
  // so the clock stands at zero while one of them plays.
  if (ableTimeAdd) {
    time += Engine::Time::deltaTime();
    if (time > AffordanceTime) {
      if (!isSwitch) {
        affordance = StartRoutine(Affordance());
      } else {
        remind = StartRoutine(Remind());
      }
    }
  } else {
    time = 0;
  }
  // Only the first touch counts, and only in the frame it begins, so holding or dragging a finger
  // adds no further stamps.
  if (Engine::Input::touchCount() == 0 || Engine::Input::GetTouch(0).phase != Engine::TouchPhase::Began) return;
  if (!isSwitch) return;
  auto* system = Engine::EventSystem::current();
  if (!system) return;
  if (!pointer) pointer = std::make_unique<Engine::PointerEventData>(system);
  pointer->position = Engine::Input::GetTouch(0).position;
  std::vector<Engine::RaycastResult> hits;
  system->RaycastAll(*pointer, hits);
  // The raycast returns everything under the finger, so the frame is found even beneath an earlier
  // stamp. The break keeps it to one stamp per touch.
  for (auto& hit : hits) {
    if (!hit.gameObject || hit.gameObject->name() != "frame") continue;
    time = 0;
    SetStamp();
    Show(reminder.Get(), false);
    break;
  }
}

void BookGameStamp::SetStamp() {
  if (!isPlaying) return;
  // isEnd is true until the first stamp of a round, so EndGame is called once, on that stamp, and
  // stamping continues afterwards.
  if (isEnd) {
    isEnd = false;
    EndGame(type);
  }
  // The slots are reused in turn: the first child is taken here and moved to the end below. With
  // slots A, B and C, the fourth stamp takes A again, the oldest one, and the newest stamp is
  // drawn on top.
  auto* slot = ChildOf(frame.Get(), 0);
  if (!slot) return;
  Engine::Ref<Engine::GameObject> effect = ChildOf(slot, 1);
  if (effect) {
    // Switching it off and on restarts an effect that may still be showing from the slot's last
    // use.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  // The same number picks the sprite and its sound, so stamps and stampAudios must be in the same
  // order. Both uses check it against their own list's size.
  int picture = Engine::Random::Range(0, static_cast<int>(stamps.size()));
  int colour = DrawColorIndex(static_cast<int>(stampColors.size()));
  float scale = Engine::Random::Range(minScale, maxScale);
  // The callback holds a copy of the clip list instead of `this`, so it does not depend on the
  // game still existing when it runs.
  SoundManager::PlayOneShot(effectTapAudio, 1, 0, [audios = stampAudios, picture] {
    Debug::Log(Engine::Format("randInt : {0}", picture));
    Debug::Log(Engine::Format("this.stampAudios.Count : {0}", static_cast<int>(audios.size())));
    if (audios.empty()) {
      Debug::Log("stampAudios length == zero");
      return;
    }
    if (picture >= static_cast<int>(audios.size()) || !audios[picture]) {
      Debug::LogError("this.stampAudios[randInt] null is audioclip");
      return;
    }
    Debug::Log(Engine::Format("this.stampAudios[randInt] : {0}", audios[picture]->name()));
    SoundManager::PlayOneShot(audios[picture], 1, 0);
  });
  StartRoutine(TapEffectOff(effect));
  slot->SetActive(true);
  if (auto* image = ChildOf(slot, 0) ? ChildOf(slot, 0)->GetComponent<Engine::Image>() : nullptr) {
    if (picture < static_cast<int>(stamps.size())) image->SetSprite(stamps[picture]);
    if (colour >= 0) image->SetColor(stampColors[colour]);
  }
  slot->transform()->SetLocalScale({scale, scale, 1});
  auto at = GetMousePos();
  slot->transform()->SetLocalPosition({at.x, at.y, 0});
  StampCountUp(slot->transform()->localPosition());
  slot->transform()->SetAsLastSibling();
}

Engine::Routine BookGameStamp::TapEffectOff(Engine::Ref<Engine::GameObject> effect) {
  co_await Engine::WaitForSeconds(1);
  // Tested after the wait because the object may have been destroyed in the meantime.
  if (effect) effect->SetActive(false);
}

// Counts before reporting, so the first stamp of a round is sent as number 1.
void BookGameStamp::StampCountUp(Engine::Vector3 position) {
  ++stampCount;
  Debug::Log(Engine::Format("(DataCollection) Type : {0}, position : ({1}, {2}, {3}), stampCount : {4}",
                            "Stamp", position.x, position.y, position.z, stampCount));
  if (auto* book = Books::Book::Instance()) book->BookGameDataCollection("Stamp", stampCount, true, position);
}

Engine::Routine BookGameStamp::Affordance() {
  ableTimeAdd = false;
  time = 0;
  // The narration accompanies at most three affordances; neither InitGame nor Initialize sets the
  // count back.
  if (affordanceNarrCount < 3) {
    ++affordanceNarrCount;
    SoundManager::PlayOneShot(narrAudio, 1, 0);
  }
  // Each action is a swing up and a swing down, so a durationTime of 2 s with 2 actions gives 0.5
  // s per half. With no actions the loop below is skipped and step goes unused.
  float step = aniActionCount > 0 ? durationTime / (2.f * aniActionCount) : 0;
  auto setScale = [this](float s) {
    if (button) button->transform()->SetLocalScale({s, s, 1});
  };
  for (int i = 0; i < aniActionCount; ++i) {
    for (int half = 0; half < 2; ++half) {
      float from = half == 0 ? AffordanceMinScale : AffordanceMaxScale;
      float to = half == 0 ? AffordanceMaxScale : AffordanceMinScale;
      for (float t = 0; t < step;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        // The clamp makes each half end exactly on its target scale even when the last frame
        // overshoots.
        setScale(from + (to - from) * std::min(t / step, 1.f));
      }
    }
  }
  co_await Engine::NextFrame();
  ableTimeAdd = true;
}

Engine::Routine BookGameStamp::Remind() {
  ableTimeAdd = false;
  time = 0;
  Show(reminder.Get(), true);
  if (reminderAnimator) reminderAnimator->SetTrigger("fadein");
  co_await Engine::WaitForSeconds(ReminderTime);
  Show(reminder.Get(), false);
  ableTimeAdd = true;
}

// Halts input and the idle clock but, unlike Initialize, keeps the stamps and their count.
void BookGameStamp::StopPlayGame() {
  Debug::Log("top stopgame");
  isPlaying = false;
}

void BookGameStamp::ResetGame() {
  Initialize();
  BookGameManager::ResetGame();
}

// Routines are stopped first, so an opening still waiting cannot set isPlaying after the reset.
// FindParts has to come before HideSlots, which walks the children of the frame it finds. The
// button stays hidden until the next Opening shows it.
void BookGameStamp::Initialize() {
  StopAllRoutines();
  initialized = false;
  isPlaying = false;
  isSwitch = false;
  isEnd = true;
  time = 0;
  ableTimeAdd = true;
  stampCount = 0;
  if (touchBlock) touchBlock->SetActive(true);
  SetFrameHits(true);
  FindParts();
  HideSlots();
  if (button) button->gameObject()->SetActive(false);
}

}  // namespace VeskBook2::Game
