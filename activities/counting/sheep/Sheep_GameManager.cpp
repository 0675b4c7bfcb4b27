/*
 * Runs the sheep counting game: the sheep report ready, the intro plays, a first tap brings up the
 * queue, and each counted drop leads to the next sheep until the outro. Control moves through
 * callbacks: a stage puts the next one into a sheep's ActionEnd, so walking and dragging take
 * turns. dropCount is both the number of sheep counted and the index of the sheep to drag.
 * initializeCount serves two waits, the one at start-up and the one for the walking queue, so it
 * must be back at 0 before either begins.
 */
#include "activities/counting/sheep/Sheep_GameManager.h"

#include "activities/counting/counting_frame/SceneTweens.h"
#include "activities/counting/sheep/Sheep_Controller.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace SheepCounting {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
}  // namespace

Sheep_GameManager::Sheep_GameManager() : ActivityManager("Sounds_zentri_counting", "Sheep_GameManager") {}

// InitializeStep waits for as many reports as sheepController has entries, and a null entry gets
// no callback here, so the game starts only when each entry is set.
void Sheep_GameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  Engine::Ref<Sheep_GameManager> self = this;
  for (auto& sheep : sheepController)
    if (sheep)
      sheep->OnInitializeEnd = [self] {
        if (self) self->InitializeStep();
      };
}

void Sheep_GameManager::OnDestroy() {
  // Tweens of objects kept across loads (the app's, the sound service's) are not the game's.
  ZentriExerciseNumbers::EndSceneTweens(false);
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

Engine::Vector2 Sheep_GameManager::CanvasPointOf(const Engine::Transform* t) const {
  return EngineExtension::WorldToCanvas(uiCanvas.Get(), t->position());
}

void Sheep_GameManager::Start() {
  if (!startPoint || !uiCanvas) return;
  // The start point is a world position, so it is converted first and the offset of (60, 60) is
  // added in canvas units.
  Engine::Vector2 at = CanvasPointOf(startPoint.Get()) + Engine::Vector2{60, 60};
  for (auto& hand : {handTransform, dragHandTransform})
    if (hand) hand->SetAnchoredPosition(at);
}

void Sheep_GameManager::InitializeStep() {
  // Reports before the last one end here. The counter then returns to 0 because ReadyStep uses it
  // again for the walking sheep.
  if (++initializeCount < SheepCount()) return;
  initializeCount = 0;
  isTutorial = launch().tutorial;
  auto row = Orvane::MasterTableZentriCounting::GetInfo(exerciseID);
  if (!row) {
    Debug::LogError(Engine::Format("not found MasterInfoZentriCounting id : {0}", exerciseID));
    Require(false, "row exists");
    return;
  }
  // The later stages read this copy; the local row ends with this function.
  dataInfo = *row;
  size_t n = static_cast<size_t>(SheepCount());
  RowChecks need;
  // CountingStep reads entry n - 1 of both lists after drop n, without a check of its own.
  need(row->CompleteAudio.size() >= n && row->CompleteAudioNarration.size() >= n,
       "a CompleteAudio and CompleteAudioNarration per sheep");
  need(!row->CorrectAnswerAudio.empty() && !row->EffectsAudio.empty(),
       "one CorrectAnswerAudio and EffectsAudio");
  // FirstTap waits for the sheep 1 to n - 2, so there must be a queue place for each of them. With
  // n = 2 no sheep would be left to report and the first drag would not begin, hence at least
  // three.
  need(pointList.size() >= n && shadowTransform.size() >= n && tutorialPoint.size() >= 2 &&
           waitPoint.size() + 2 >= n && n >= 3,
       "the scene's fence, shadow, tutorial and queue places");
  if (!Accept(need)) return;
  Engine::Ref<Sheep_GameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::tamsin, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
  // The order is fixed: wrong answer, correct answer, start sound, effect. Both front() calls rely
  // on the checks above.
  std::array<std::string, 4> sounds{TextOf(row->WrongAnswerAudio), row->CorrectAnswerAudio.front(),
                                    TextOf(row->StartsoundAudio), row->EffectsAudio.front()};
  for (int i = 0; i < SheepCount(); ++i) {
    auto& sheep = sheepController[static_cast<size_t>(i)];
    sheep->SetPoint(i, startPoint.Get(), pointList[static_cast<size_t>(i)].Get(),
                    shadowTransform[static_cast<size_t>(i)].Get(), sounds,
                    canvasTransform ? canvasTransform->rect() : Engine::Rect{});
    if (i == 0) {
      sheep->SetPosition(startPoint.Get());
      sheep->isClick = true;
    }
    // A first-time player can't touch a sheep yet: TapHint opens the first one for the tap,
    // BeginDrag opens them for dragging.
    if (isTutorial) {
      sheep->SetCollider(false);
      sheep->SetOnPressAction(false);
    }
  }
}

// Keeps one hint at a time: the tap hint and the drag demonstration share the handle, so starting
// one ends the other.
void Sheep_GameManager::SetHintRoutine(Engine::Routine routine) {
  if (hint_.IsRunning()) StopRoutine(hint_);
  hint_ = StartRoutine(std::move(routine));
}

// Follows the intro. A returning player may tap at once and sees the hand after 4 s; a first-time
// player sees the hand at once and may tap after its first showing.
void Sheep_GameManager::SequenceCallBack() {
  auto& first = sheepController.front();
  if (isTutorial) {
    firstTime = 0;
  } else {
    firstTime = 4;
    first->SetCollider(true);
    first->SetOnPressAction(true);
  }
  Engine::Ref<Sheep_GameManager> self = this;
  first->ActionEnd = [self] {
    if (self) self->FirstTap();
  };
  SetHintRoutine(TapHint());
  if (TextOf(dataInfo->Bgm).empty())
    Debug::LogError("Bgm IsNullOrEmpty");
  else
    EngineExtension::PlaySound(TextOf(dataInfo->Bgm), soundFolder(), true, 2);
}

// Loops until FirstTap stops it. One showing lasts 1.7 + 1.8 = 3.5 s, and with the 4 s pause the
// later ones start 7.5 s apart.
Engine::Routine Sheep_GameManager::TapHint() {
  bool firstCycle = true;
  for (;;) {
    co_await Engine::WaitForSeconds(firstTime);
    if (handTransform) handTransform->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(1.7f);
    if (auto* animator = handTransform ? handTransform->GetComponent<Engine::Animator>() : nullptr)
      animator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(1.8f);
    if (handTransform) handTransform->gameObject()->SetActive(false);
    firstTime = 4;
    if (isTutorial && firstCycle) {
      sheepController.front()->SetCollider(true);
      sheepController.front()->SetOnPressAction(true);
    }
    firstCycle = false;
  }
}

// Closes the first sheep to touch before the queue walks, so a second tap can't send the queue off
// again. BeginDrag opens it later.
void Sheep_GameManager::FirstTap() {
  CommonDataCollectionManager::AudioPlayed(TextOf(dataInfo->ObjectImage));
  EngineExtension::PlaySound(TextOf(dataInfo->ObjectAudio), soundFolder(), false, 1);
  if (hint_.IsRunning()) StopRoutine(hint_);
  if (handTransform) handTransform->gameObject()->SetActive(false);
  auto& first = sheepController.front();
  first->SetCollider(false);
  first->SetOnPressAction(false);
  first->ActionEnd = nullptr;
  QueueUp();
  // In the tutorial the demonstration starts the drag by its own timing, so no sheep gets a
  // ReadyStep callback and initializeCount stays 0.
  if (isTutorial) return SetHintRoutine(DragDemonstration());
  Engine::Ref<Sheep_GameManager> self = this;
  for (int i = 1; i <= SheepCount() - 2; ++i)
    sheepController[static_cast<size_t>(i)]->ActionEnd = [self] {
      if (self) self->ReadyStep();
    };
  // Must equal the number of callbacks set in the loop above. With five sheep these are the sheep
  // 1, 2 and 3.
  waitCount = SheepCount() - 2;
}

// Sends the sheep behind the current one to the queue places in order. With five sheep and three
// places, dropCount 0 moves sheep 1 to 3, dropCount 1 moves 2 to 4, and dropCount 2 moves 3 and 4
// and stops at index 5.
void Sheep_GameManager::QueueUp() {
  for (size_t i = 0; i < waitPoint.size(); ++i) {
    size_t sheep = static_cast<size_t>(dropCount) + 1 + i;
    if (sheep >= sheepController.size()) break;
    sheepController[sheep]->AppearSheep(waitPoint[i].Get());
  }
}

Engine::Routine Sheep_GameManager::DragDemonstration() {
  co_await Engine::WaitForSeconds(1.5f);
  if (dragHandTransform) dragHandTransform->gameObject()->SetActive(true);
  co_await Engine::WaitForSeconds(0.5f);
  if (dragHandTransform && tutorialPoint.size() >= 2) {
    std::vector<Engine::Vector3> path;
    for (auto& point : tutorialPoint) {
      auto p = CanvasPointOf(point.Get());
      path.push_back({p.x, p.y, 0});
    }
    Engine::Ref<Engine::RectTransform> hand = dragHandTransform;
    Engine::Tweens::Path([hand] { return hand ? hand->anchoredPosition3D() : Engine::Vector3{}; },
                         [hand](Engine::Vector3 v) {
                           if (hand) hand->SetAnchoredPosition({v.x, v.y});
                         },
                         path, 1.5f, Engine::PathType::CatmullRom, 10)
        .SetTarget(hand.Get());
    // As long as the path tween, so the hand is hidden when it arrives.
    co_await Engine::WaitForSeconds(1.5f);
  }
  if (dragHandTransform) dragHandTransform->gameObject()->SetActive(false);
  BeginDrag();
}

// Counts the arrivals and opens the drag at the last one. The callbacks are cleared first, so
// BeginDrag can then give the current sheep its own.
void Sheep_GameManager::ReadyStep() {
  if (++initializeCount < waitCount) return;
  for (int i = 0; i <= SheepCount() - 2; ++i) sheepController[static_cast<size_t>(i)]->ActionEnd = nullptr;
  initializeCount = 0;
  BeginDrag();
}

void Sheep_GameManager::BeginDrag() {
  if (dropCount >= SheepCount()) return;
  auto& sheep = sheepController[static_cast<size_t>(dropCount)];
  sheep->SetCollider(true);
  Engine::Ref<Sheep_GameManager> self = this;
  // Set before dragging is switched on, so that a drop finds CountingStep in place.
  sheep->ActionEnd = [self] {
    if (self) self->CountingStep();
  };
  sheep->SetOnPressAction(true);
  sheep->SetOnReleaseAction(true);
  sheep->SetDraggable(true);
  sheep->ScaleAnimation();
}

// After the increment n is the count to speak and also the index of the next sheep: the first drop
// gives n = 1, plays entry 0 and calls sheep 1 to the start point.
void Sheep_GameManager::CountingStep() {
  int n = ++dropCount;
  CommonDataCollectionManager::AudioPlayed(dataInfo->CompleteAudioNarration[static_cast<size_t>(n - 1)]);
  EngineExtension::PlaySound(dataInfo->CompleteAudio[static_cast<size_t>(n - 1)], soundFolder(), false, 1);
  if (n >= SheepCount()) return FinishWithOutro();
  waitCount = 0;
  QueueUp();
  Engine::Ref<Sheep_GameManager> self = this;
  // All sheep left over must arrive before the next drag. With five sheep and n = 1 these are 1 to
  // 4: one walks to the start point, three move up in the queue.
  for (int i = n; i < SheepCount(); ++i) {
    sheepController[static_cast<size_t>(i)]->ActionEnd = [self] {
      if (self) self->ReadyStep();
    };
    ++waitCount;
  }
  sheepController[static_cast<size_t>(n)]->AppearSheep(startPoint.Get());
}

void Sheep_GameManager::Idle02Enter() {
  // After the last drop dropCount equals SheepCount() and is no longer an index.
  if (dropCount < SheepCount()) sheepController[static_cast<size_t>(dropCount)]->IdleOnOff(false);
}

}  // namespace SheepCounting
