/*
 * Runs the game from loading to the outro as a chain of callbacks. Awake listens to drags and to
 * the character loaders; once these are done the intro is shown, and StartGame starts the Tutorial
 * routine, which brings in the bus and waits for the first press. From then on events carry the
 * game: a release on the fence leads through the sounds to the closing door, and OnClosedDoor
 * brings the next dinosaur or the drive away. objs and destinations run in parallel and
 * currentDinoIdx points into both, so they must shrink together.
 */
#include "activities/counting/dino_bus/NumbersDinoGameManager.h"

#include <memory>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/dino_bus/Bus.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonCharacterLoader;

namespace ZentriExerciseNumbersDino {

using ZentriExerciseCommon::eCursorType;
using ZentriExerciseNumbers::CharacterReferenceFinder;
using ZentriExerciseNumbers::DragHandler;

TransformStruct TransformStruct::Of(const Engine::GameObject* object) {
  auto* t = object->transform();
  return {t->position(), t->rotation(), t->localScale()};
}

void TransformStruct::CopyTo(Engine::GameObject* object) const {
  auto* t = object->transform();
  t->SetPosition(pos);
  t->SetRotation(rot);
  t->SetLocalScale(scale);
  if (auto* finder = object->GetComponent<CharacterReferenceFinder>())
    if (auto* drag = finder->GetDragHandler()) drag->SetOriginPosition(pos);
}

// Refusing a row without effect sounds here is what lets later code call EffectsAudio.back()
// unchecked, which is undefined on an empty vector.
bool NumbersDinoGameManager::CheckRow(const Row& row) {
  // The door's sound is the last effect sound.
  return Require(!row.EffectsAudio.empty(), "one EffectsAudio");
}

void NumbersDinoGameManager::Awake() {
  SetUpWhenCreated();
  cursor = Engine::FindObjectOfType<ZentriExerciseCommon::Cursor>(true);
  // Events, sounds and delays can outlive the manager, so the callbacks hold this reference and
  // test it before use.
  Engine::Ref<NumbersDinoGameManager> self = this;
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform* target) {
    if (self) self->OnReleaseFromDrag(handler, target);
  });
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self) self->OnPress(handler);
  });
  loaders.clear();
  for (auto* loader : Engine::FindObjectsOfType<LessonCharacterLoader>(true)) loaders.emplace_back(loader);
  // Without a loader no OnLoad would ever come, so the game goes straight on.
  if (loaders.empty()) return OnBusLoad();
  loadTokens_.clear();
  for (auto& loader : loaders) {
    // The length before push_back is the index the new listener gets: with two listeners already
    // there it is 2. OnDestroy uses it to empty that very entry.
    loadTokens_.push_back(loader->OnLoad.size());
    loader->OnLoad.push_back([self] {
      if (self) self->OnLoad();
    });
  }
}

void NumbersDinoGameManager::OnDestroy() {
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
  // A loader keeps its list of listeners in place: ours is emptied where it was added.
  for (size_t i = 0; i < loadTokens_.size() && i < loaders.size(); ++i)
    if (auto& loader = loaders[i]; loader && loadTokens_[i] < loader->OnLoad.size())
      loader->OnLoad[loadTokens_[i]] = nullptr;
  NumbersGameManager::OnDestroy();
}

Bus* NumbersDinoGameManager::GetBus() {
  if (!bus_) bus_ = Engine::FindObjectOfType<Bus>(true);
  return bus_.Get();
}

CharacterReferenceFinder* NumbersDinoGameManager::BusRef() {
  if (!busRef_ && GetBus()) busRef_ = GetBus()->GetComponent<CharacterReferenceFinder>();
  return busRef_.Get();
}

void NumbersDinoGameManager::SetBusTrigger(const char* trigger) {
  if (auto* ref = BusRef(); ref && ref->Animator()) ref->Animator()->SetTrigger(trigger);
}

// Runs once per finished loader. With 7 loaders the seventh call goes on to the intro, and the
// test for equality keeps an extra call from showing it again.
void NumbersDinoGameManager::OnLoad() {
  if (++loadedCount == static_cast<int>(loaders.size())) OnBusLoad();
}

void NumbersDinoGameManager::OnBusLoad() {
  for (auto& dino : objs)
    if (dino) dino->SetActive(false);
  ShowIntroScene();
}

void NumbersDinoGameManager::StartGame() {
  PlayMusic();
  StartRoutine(Tutorial());
}

// Matches by name, so the dinosaurs need distinct names; the first match wins. Gives -1 when none
// matches, which OnReleaseFromDrag checks before it uses the index.
int NumbersDinoGameManager::IndexOfName(const Engine::GameObject* object) const {
  for (size_t i = 0; i < objs.size(); ++i)
    if (objs[i] && objs[i]->name() == object->name()) return static_cast<int>(i);
  return -1;
}

// Picks from objs, which loses each dinosaur placed on the fence, so none comes twice. Returns
// null when the list is empty or there is no bus. The chosen one comes back touchable and
// draggable, which Tutorial takes back for the first.
CharacterReferenceFinder* NumbersDinoGameManager::ShowRandomDino() {
  if (objs.empty() || !GetBus()) return nullptr;
  auto& dino = objs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(objs.size())))];
  auto* inside = GetBus()->Inside();
  if (inside) dino->transform()->SetPositionAndRotation(inside->position(), inside->rotation());
  dino->SetActive(true);
  auto* finder = dino->GetComponent<CharacterReferenceFinder>();
  SetCollider(finder, true);
  SetDragabble(finder, true);
  return finder;
}

void NumbersDinoGameManager::MixDinosTransform() {
  if (objs.size() < totalCount) return;
  destinations.clear();
  // Taken before any swap, so destinations[i] is the original place of objs[i], and both copies
  // below read saved values.
  for (auto& dino : objs) destinations.push_back(TransformStruct::Of(dino.Get()));
  for (size_t pair = 0; pair < 6; pair += 2) {
    // Range(0, 2) gives 0 or 1, so a pair (0 and 1, 2 and 3, 4 and 5) changes places about half
    // the time.
    if (Engine::Random::Range(0, 2) != 1) continue;
    destinations[pair + 1].CopyTo(objs[pair].Get());
    destinations[pair].CopyTo(objs[pair + 1].Get());
  }
}

Engine::Routine NumbersDinoGameManager::Tutorial() {
  const Row& row = *CountingDataInfo();
  inTutorial = true;
  SetColliders(false);
  SetDragabbles(false);
  MixDinosTransform();
  PlayeSoundAndCallCompleteAction(TextOf(row.StartsoundAudio));
  if (auto* bus = GetBus()) co_await bus->ComeIntoTheScene(4);
  co_await Engine::NextFrame();

  currentDinoRef = ShowRandomDino();
  if (!currentDinoRef) co_return;
  SetCollider(currentDinoRef.Get(), false);
  SetDragabble(currentDinoRef.Get(), false);
  currentDinoIdx = IndexOfName(currentDinoRef->gameObject());
  SetBusTrigger("OpenDoor");
  if (cursor) {
    auto* bone = EngineExtension::FindTrasnform(currentDinoRef->transform(), "Bip001");
    cursor->Move((bone ? bone : currentDinoRef->transform())->position(), 0);
  }
  if (!IsCleared() && cursor) {
    cursor->SetCursor(eCursorType::Touch, 2);
    co_await Engine::WaitForSeconds(3);
  }

  // Dragging stays off. The press still reaches OnPress, which sets currentDraggingObj and so ends
  // the wait below.
  SetCollider(currentDinoRef.Get(), true);
  // The hand's tap comes back every 5 s for a first-time player only.
  if (cursor && !IsCleared()) {
    co_await cursor->Blink([this] { return static_cast<bool>(currentDraggingObj); });
  } else {
    co_await Engine::WaitUntil([this] { return static_cast<bool>(currentDraggingObj); });
  }

  SetCollider(currentDinoRef.Get(), false);
  // Shared with the sound's callback, which may still run after this routine has been destroyed; a
  // plain local would be gone by then.
  auto named = std::make_shared<bool>(false);
  CommonDataCollectionManager::AudioPlayed(TextOf(row.ObjectAudio));
  PlayOtherSound(TextOf(row.ObjectAudio), [named] { *named = true; });
  // A named wait: a temporary holding a shared pointer inside co_await is destroyed twice by g++ 12.
  Engine::WaitUntil spoken([named] { return *named; });
  co_await spoken;

  if (!IsCleared() && cursor) {
    cursor->SetCursor(eCursorType::Drag, 4);
    co_await Engine::WaitForSeconds(2);
    if (destinations.size() > 4) cursor->Move(destinations[4].pos, 2);
    co_await Engine::WaitForSeconds(2);
    co_await Engine::WaitForSeconds(1);
  }
  if (cursor) cursor->SetCursor(eCursorType::None, 2);
  SetCollider(currentDinoRef.Get(), true);
  SetDragabble(currentDinoRef.Get(), true);
  co_await Engine::NextFrame();
  inTutorial = false;
}

void NumbersDinoGameManager::OnPress(DragHandler* handler) {
  if (!handler) return;
  currentDraggingObj = handler->gameObject();
  StartRecording();
}

// Ends a drag in one of four ways. During the tutorial the recording closes as not correct; with
// nothing under the finger it does too, and the dinosaur goes back to the bus; on a collider
// without the fence tag the dinosaur stays and the recording is not stopped; on the fence it is
// placed and counted.
void NumbersDinoGameManager::OnReleaseFromDrag(DragHandler* handler, Engine::Transform* target) {
  const Row* row = CountingDataInfo();
  if (inTutorial || !handler || !row) return StopRecording(false);
  if (!target) {
    PlayOtherSound(TextOf(row->WrongAnswerAudio));
    if (auto* inside = GetBus() ? GetBus()->Inside() : nullptr) handler->MoveTo(inside->position());
    return StopRecording(false);
  }
  Debug::Log(Engine::Format("Release {0} to {1}", handler->gameObject()->name(), target->name()));
  if (!target->gameObject()->CompareTag("fence")) return;
  if (!currentDinoRef || currentDinoIdx < 0 || currentDinoIdx >= static_cast<int>(destinations.size()))
    return;

  // The place is used before it is erased. Erasing the same index from both lists keeps them
  // parallel: once 2 is removed, the old 3 is 2 in each. currentDinoIdx is out of date from here
  // until OnClosedDoor looks it up again.
  destinations[static_cast<size_t>(currentDinoIdx)].CopyTo(currentDinoRef->gameObject());
  SetCollider(currentDinoRef.Get(), false);
  SetDragabble(currentDinoRef.Get(), false);
  objs.erase(objs.begin() + currentDinoIdx);
  destinations.erase(destinations.begin() + currentDinoIdx);

  Engine::Ref<NumbersDinoGameManager> self = this;
  auto countAndCloseDoor = [self] {
    if (!self) return;
    self->PlayCountingSound(self->count, *self->CountingDataInfo(), [self] {
      if (!self) return;
      EngineExtension::WaitForSeconds(self.Get(), 0.2f, [self] {
        if (!self) return;
        self->SetBusTrigger("CloseDoor");
        self->PlayOtherSound(self->CountingDataInfo()->EffectsAudio.back());
      });
    });
  };
  if (row->CorrectAnswerAudio.empty())
    countAndCloseDoor();
  else
    PlayOtherSound(row->CorrectAnswerAudio.front(), countAndCloseDoor);
  StopRecording(true);
}

void NumbersDinoGameManager::OnClosedDoor() {
  Engine::Ref<NumbersDinoGameManager> self = this;
  EngineExtension::WaitForSeconds(this, movingTimeToTheDestination, [self] {
    if (!self) return;
    const Row& row = *self->CountingDataInfo();
    self->PlayOtherSound(row.EffectsAudio.back());
    // Raised after the number was spoken from the old value. When 5 becomes 6 the branch below is
    // skipped and the bus drives off.
    ++self->count;
    if (self->count < totalCount) {
      self->currentDinoRef = self->ShowRandomDino();
      if (self->currentDinoRef) self->currentDinoIdx = self->IndexOfName(self->currentDinoRef->gameObject());
      self->SetBusTrigger("OpenDoor");
      return;
    }
    self->PlayeSoundAndCallCompleteAction(TextOf(row.StartsoundAudio));
    self->SetBusTrigger("Drive");
    if (auto* bus = self->GetBus())
      bus->StartDrive([self] {
        if (!self) return;
        CommonDataCollectionManager::GoalAchieved();
        self->FinishWithOutro();
      });
  });
}

}  // namespace ZentriExerciseNumbersDino
