/*
 * Runs the snack game: once the first friend has loaded, the intro plays, then Tutorial leads the
 * first snack up to its first drag, and from there press, release and ShowNext repeat for the
 * eight snacks. count is the index of the snack in play and of its place on the plate, and it
 * moves on in ShowNext after the snack has landed. Touch is opened and closed through the snack's
 * collider and its draggable state, separately. BlinkSnack runs beside all this and is steered
 * through shouldBlink alone.
 */
#include "activities/counting/snacks/SnacksGameManager.h"

#include <memory>

#include "activities/common/drag3d/Blinker.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ZentriExerciseNumbersSnacks {

using ZentriExerciseCommon::eCursorType;
using ZentriExerciseNumbers::CharacterReferenceFinder;
using ZentriExerciseNumbers::DragHandler;
using ZentriExerciseNumbers::eLayer;

// ShowNext reads the entries 2 and 3 by index without a check, so a shorter list must be refused
// before the game starts.
bool SnacksGameManager::CheckRow(const Row& row) {
  // The finish sounds are effects 2 and 3.
  return Require(row.EffectsAudio.size() >= 4, "four EffectsAudio");
}

void SnacksGameManager::Awake() {
  SetUpWhenCreated();
  cursor = Engine::FindObjectOfType<ZentriExerciseCommon::Cursor>(true);
  // The intro hangs on the load callback of the first loader; the other loaders aren't waited for.
  if (fennixLoaders.empty() || !fennixLoaders.front()) return;
  Engine::Ref<SnacksGameManager> self = this;
  fennixLoaders.front()->OnLoad.push_back([self] {
    if (self) self->OnLoad();
  });
}

void SnacksGameManager::OnDestroy() {
  // Both lists are shared by the drag handlers and not owned by this manager, so its entries are
  // taken out before the base class is torn down.
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
  NumbersGameManager::OnDestroy();
}

void SnacksGameManager::OnLoad() { ShowIntroScene(); }

// Tutorial runs for returning players too; inside it IsCleared() decides whether the hand is
// shown.
void SnacksGameManager::StartGame() {
  PlayMusic();
  StartRoutine(Tutorial());
}

void SnacksGameManager::Mix(std::vector<Engine::Ref<Engine::GameObject>>& list) {
  int n = static_cast<int>(list.size());
  if (n < totalCount) return;
  for (int step = 0; step < n; ++step) {
    int a = 0, b = 0;
    // Draws again until the two differ. This ends because the check above leaves at least eight
    // entries; with a single entry it would loop forever.
    while (a == b) {
      a = Engine::Random::Range(0, n);
      b = Engine::Random::Range(0, n);
    }
    std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
  }
}

// Gives null for an index out of range or an empty entry, so callers can pass count without
// checking it.
DragHandler* SnacksGameManager::HandlerOf(int index) const {
  if (index < 0 || index >= static_cast<int>(objs.size()) || !objs[static_cast<size_t>(index)])
    return nullptr;
  return objs[static_cast<size_t>(index)]->GetComponent<DragHandler>();
}

void SnacksGameManager::ToCharacters(const char* trigger) {
  for (auto& loader : fennixLoaders)
    if (loader && loader->CharacterAnimator()) loader->CharacterAnimator()->SetTrigger(trigger);
}

// Prepares all snacks and takes the first one through two stages: a press with dragging still off,
// then, after its name was spoken, the real drag. The order matters, as each stage opens just the
// input it waits for.
Engine::Routine SnacksGameManager::Tutorial() {
  const Row& row = *CountingDataInfo();
  inTutorial = true;
  SetColliders(false);
  SetDragabbles(false);
  Mix(objs);
  // Mixed separately from the snacks, so the plate fills in a random order of places.
  Mix(snackPositionsOnThePlate);
  Engine::Ref<SnacksGameManager> self = this;
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self) self->OnPress(handler);
  });
  // Snacks let go over nothing return to the waiting spot, not to their place by the basket.
  for (int i = 0; i < static_cast<int>(objs.size()); ++i)
    if (auto* drag = HandlerOf(i); drag && startTr) drag->SetOriginPosition(startTr->position());
  co_await Engine::NextFrame();

  if (basketAnimator) basketAnimator->SetTrigger("start");
  co_await Engine::WaitForSeconds(1);

  PlayeSoundAndCallCompleteAction(TextOf(row.StartsoundAudio));
  auto* first = objs.empty() ? nullptr : objs.front().Get();
  if (!first || !startTr) co_return;
  Engine::TweenMove(first->transform(), startTr->position(), 1).SetEase(Engine::Ease::OutExpo);
  // The slide takes 1 s with OutExpo. At the default 0.35 s it has covered about 91% of the way (1
  // - 2^-3.5), so the layer changes when the snack is nearly there.
  co_await Engine::WaitForSeconds(changingLayerTime);

  auto* firstDrag = HandlerOf(0);
  auto* firstRef = first->GetComponent<CharacterReferenceFinder>();
  if (firstDrag) firstDrag->SetLayer(eLayer::Uppermost);
  if (cursor) cursor->Move(first->transform()->position(), 0);
  if (!IsCleared() && cursor) {
    cursor->SetCursor(eCursorType::Touch, 2);
    co_await Engine::WaitForSeconds(3);
  }

  // The collider alone is opened: the snack can be pressed but not dragged yet.
  SetCollider(firstRef, true);
  // The hand's tap comes back every 5 s for a first-time player only.
  if (cursor && !IsCleared()) {
    co_await cursor->Blink([this] { return static_cast<bool>(currentDraggingObj); });
  } else {
    // OnPress sets currentDraggingObj, which ends the wait in both branches.
    co_await Engine::WaitUntil([this] { return static_cast<bool>(currentDraggingObj); });
  }

  // Shut while the name is spoken and the hand shows the drag, so no second press comes in
  // between.
  SetCollider(firstRef, false);
  co_await Engine::NextFrame();
  auto named = std::make_shared<bool>(false);
  CommonDataCollectionManager::AudioPlayed(TextOf(row.ObjectAudio));
  PlayOtherSound(TextOf(row.ObjectAudio), [named] { *named = true; });
  // A named wait: a temporary holding a shared pointer inside co_await is destroyed twice by g++ 12.
  Engine::WaitUntil spoken([named] { return *named; });
  co_await spoken;
  co_await Engine::NextFrame();

  if (!IsCleared() && cursor) {
    cursor->SetCursor(eCursorType::Drag, -1);
    co_await Engine::WaitForSeconds(2);
    if (endTr) cursor->Move(endTr->position(), 2);
    co_await Engine::WaitForSeconds(2);
    cursor->SetCursor(eCursorType::None, 2);
  }

  SetCollider(firstRef, true);
  SetDragabble(firstRef, true);
  // Added this late on purpose of order: the release that ends the first press finds no listener
  // here, so it is not judged as a wrong drop.
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform* target) {
    if (self) self->OnReleaseFromDrag(handler, target);
  });
  shouldBlink = true;
  StartRoutine(BlinkSnack());
  // Cleared last, with no wait since the snack became draggable, so a cleared flag means the first
  // drag is possible.
  inTutorial = false;
}

void SnacksGameManager::OnPress(DragHandler* handler) {
  if (!handler) return;
  currentDraggingObj = handler->gameObject();
  shouldBlink = false;
  // Kept before the tween below changes the scale; a drop over nothing restores this value.
  snackOriginScale = handler->transform()->localScale();
  // The first press is a tap to hear the name, not a drag, so the snack isn't enlarged for it.
  if (!inTutorial)
    Engine::TweenScale(handler->transform(), Engine::Vector3::one(), 0.5f).SetEase(Engine::Ease::OutExpo);
  StartRecording();
}

// Tells three cases apart: no target is a wrong answer and sends the snack back, a target without
// the tag "Player" leaves it lying, and the friend counts as correct.
void SnacksGameManager::OnReleaseFromDrag(DragHandler* handler, Engine::Transform* target) {
  const Row* row = CountingDataInfo();
  if (!handler || !row) return StopRecording(false);
  if (!target) {
    PlayeSoundAndCallCompleteAction(TextOf(row->WrongAnswerAudio));
    handler->GoBackToOriginPosition();
    // The 0.5 s growth from OnPress may still be running and would overwrite the scale set on the
    // next line.
    Engine::Tweens::Kill(handler->transform());
    handler->transform()->SetLocalScale(snackOriginScale);
    shouldBlink = true;
    return StopRecording(false);
  }
  Debug::Log(Engine::Format("Release {0} to {1}", handler->gameObject()->name(), target->name()));
  // Neither a sound nor a recording result follows, and the collider stays on, so the snack can be
  // picked up again from there.
  if (!target->gameObject()->CompareTag("Player")) return;

  if (!row->CorrectAnswerAudio.empty()) PlayeSoundAndCallCompleteAction(row->CorrectAnswerAudio.front());
  auto* finder = handler->GetComponent<CharacterReferenceFinder>();
  // A snack given to the friend can't be pressed again, so one snack can't count twice.
  SetCollider(finder, false);
  // Snacks that land later are drawn over the earlier ones.
  if (auto* sprite = handler->GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = count;
  if (count < static_cast<int>(snackPositionsOnThePlate.size()) &&
      snackPositionsOnThePlate[static_cast<size_t>(count)])
    Engine::TweenMove(handler->transform(),
                      snackPositionsOnThePlate[static_cast<size_t>(count)]->transform()->position(),
                      movingTimeToThePosOnThePlate)
        .SetEase(Engine::Ease::OutExpo);
  Engine::Ref<SnacksGameManager> self = this;
  // count stays the same during the flight, so ShowNext still speaks the number of the snack that
  // has just landed.
  EngineExtension::WaitForSeconds(this, movingTimeToThePosOnThePlate, [self] {
    if (self) self->ShowNext();
  });
  StopRecording(true);
}

void SnacksGameManager::ShowNext() {
  const Row& row = *CountingDataInfo();
  // With totalCount 8 this is true from count 7, the eighth snack; count 6 still leads on to one
  // more.
  bool finished = count > totalCount - 2;
  Engine::Ref<SnacksGameManager> self = this;
  PlayCountingSound(count, row, [self, finished] {
    if (!self || !finished) return;
    // Read again through self, because this callback runs later than the function that holds row.
    const auto& effects = self->CountingDataInfo()->EffectsAudio;
    EngineExtension::PlayOneShotSound(effects[2], SoundBundlePath, 2);
    EngineExtension::PlayOneShotSound(effects[3], SoundBundlePath, 3);
  });
  if (finished) {
    ToCharacters("finish");
    if (basketAnimator) basketAnimator->SetTrigger("finish");
    EngineExtension::WaitForSeconds(this, 2, [self] {
      if (!self) return;
      CommonDataCollectionManager::GoalAchieved();
      self->FinishWithOutro();
    });
    return;
  }
  ToCharacters("go_next");
  // Must come before ++count: here count still points at the landed snack, which leaves the
  // uppermost layer to the next one.
  if (auto* landed = HandlerOf(count)) landed->SetLayer(eLayer::Touch);
  ++count;
  auto* next = HandlerOf(count);
  if (!next || !startTr) return;
  Engine::TweenMove(next->transform(), startTr->position(), 1).SetEase(Engine::Ease::OutExpo);
  Engine::Ref<DragHandler> nextRef = next;
  EngineExtension::WaitForSeconds(this, changingLayerTime, [nextRef] {
    if (nextRef) nextRef->SetLayer(eLayer::Uppermost);
  });
  // Waits for the full 1 s slide, so the child can't grab a snack that the tween is still moving.
  EngineExtension::WaitForSeconds(this, 1, [self, nextRef] {
    if (!self || !nextRef) return;
    auto* finder = nextRef->GetComponent<CharacterReferenceFinder>();
    self->SetCollider(finder, true);
    self->SetDragabble(finder, true);
    self->shouldBlink = true;
  });
}

// Runs for the rest of the game. Time adds up only while shouldBlink is set; a key or click within
// the 5 s starts it anew, and so does a finished blink.
Engine::Routine SnacksGameManager::BlinkSnack() {
  float elapsed = 0;
  for (;;) {
    if (objs.empty()) co_return;
    if (!shouldBlink) {
      elapsed = 0;
    } else {
      elapsed += Engine::Time::deltaTime();
      if (elapsed > 5) {
        auto* snack =
            count < static_cast<int>(objs.size()) ? objs[static_cast<size_t>(count)].Get() : nullptr;
        if (auto* blinker = snack ? snack->GetComponent<ZentriExerciseNumbers::Blinker>() : nullptr) {
          co_await blinker->Blink();
          elapsed = 0;
          co_await Engine::NextFrame();
          // The frame wait was done above; falling through would wait for a second frame.
          continue;
        }
      } else if (Engine::Input::anyKeyDown() || Engine::Input::GetMouseButtonDown(0)) {
        elapsed = 0;
      }
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace ZentriExerciseNumbersSnacks
