/*
 * Runs the exercise as a chain of routines: tap, an optional drag hint, drag and finish. Start
 * reads the content row and plays the intro, whose callback starts ClickTask; each step hands over
 * through ChangeTask, except that DragTask awaits FinishTask itself. IndicatorTask runs beside the
 * tap and drag steps and counts idle time while isIndicator holds, so hints and pulses clear that
 * flag while they play. The steps read countingDataInfo without a check, which works because the
 * chain starts only after Start has filled it.
 */
#include "activities/counting/dog_house/DogHouse_GameManager.h"

#include <memory>

#include "activities/counting/dog_house/DogHouse_DogController.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/components/AnimationCallBack.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace DogHouseCounting {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
// An index past the end gives an empty text: with one entry, index 1 returns `none`. It is static
// because a reference to it is returned.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
}  // namespace

DogHouse_GameManager::DogHouse_GameManager()
    : ActivityManager("Sounds_zentri_counting", "DogHouse_GameManager") {}

void DogHouse_GameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack(BackRule{SceneLevel::Zentri_Exercise_Numbers_DogHouse});
  countDataCollection_ = GetComponent<::CountDataCollection>();
  // The relay set up in Start names this message by its text, so the two spellings must stay the
  // same.
  OnMessage("CallAnimationEvent", [this] { CallAnimationEvent(); });
}

void DogHouse_GameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void DogHouse_GameManager::Start() {
  isTutorial = launch().tutorial;
  ResetPosition();
  // A relay on the dog's animator object sends "CallAnimationEvent" to the object named "GameManager"
  // at 2.1 s into every play of "sit_idle"; the model (and its animator) may come after this start.
  if (dogController && dogController->characterLoader) {
    // The relay may run long after this start, so it holds a checked reference and does nothing if
    // the dog is gone by then.
    Engine::Ref<DogHouse_DogController> dog = dogController;
    auto relay = [dog] {
      auto* animator = dog ? dog->DogAnimator() : nullptr;
      if (!animator) return;
      auto* controller = animator->gameObject()->AddComponent<AnimationEventController>();
      controller->SetGameObjectName("GameManager");
      controller->SetMethodName("CallAnimationEvent");
      // Cleared first, so that the event added next is not put beside earlier ones on the same
      // clip.
      EngineExtension::ClearAnimationEvent(animator, "sit_idle");
      EngineExtension::AddAnimationEvent(animator, "sit_idle", 2.1f);
    };
    // With the animator already there the load is over and the relay runs at once. Otherwise it
    // joins OnLoad behind the dog's own callback, added in its Awake, which sets the animator the
    // relay needs.
    if (dogController->DogAnimator())
      relay();
    else
      dogController->characterLoader->OnLoad.push_back(relay);
  }
  auto row = ReadRow<Orvane::MasterTableZentriCounting>();
  if (!row) return;
  countingDataInfo = *row;
  // Entry 0 guides the tap and entry 1 the drag. Without both the intro is not started and the
  // exercise stays where it is.
  if (!Require(row->GuidanceAudio.size() >= 2 && row->GuidanceSentence.size() >= 2,
               "two GuidanceAudio and GuidanceSentence"))
    return;
  Engine::Ref<DogHouse_GameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
}

void DogHouse_GameManager::Play(const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, soundBundleName, 0, std::move(onComplete));
}

void DogHouse_GameManager::SequenceCallBack() {
  // The music is optional: an empty column starts none.
  if (!TextOf(countingDataInfo->Bgm).empty())
    EngineExtension::PlaySound(TextOf(countingDataInfo->Bgm), soundBundleName, 1.0f, true, 1);
  ChangeTask(ClickTask());
}

void DogHouse_GameManager::ChangeTask(Engine::Routine task) {
  // A step calls this on itself to hand over, which stops that very step, so the call has to be
  // the last thing it does.
  if (currentTask_.IsRunning()) StopRoutine(currentTask_);
  currentTask_ = StartRoutine(std::move(task));
}

void DogHouse_GameManager::StartIndicator(bool isDrag) {
  // Stopping first keeps a single idle loop alive; two would speak their prompts over each other.
  StopIndicator();
  indicatorTask_ = StartRoutine(IndicatorTask(isDrag));
}

void DogHouse_GameManager::StopIndicator() {
  // This ends the idle loop but not a pulse already started, which is held separately in
  // scaleTask_.
  if (indicatorTask_.IsRunning()) StopRoutine(indicatorTask_);
}

void DogHouse_GameManager::PlayClickGuidSound() {
  Play(At(countingDataInfo->GuidanceAudio, 0));
  CommonDataCollectionManager::AudioPlayed(At(countingDataInfo->GuidanceSentence, 0));
}

void DogHouse_GameManager::PlayDragGuidSound() {
  Play(At(countingDataInfo->GuidanceAudio, 1));
  CommonDataCollectionManager::AudioPlayed(At(countingDataInfo->GuidanceSentence, 1));
}

Engine::Routine DogHouse_GameManager::ClickTask() {
  PlayClickGuidSound();
  StopIndicator();
  tapped_ = false;
  Engine::Ref<DogHouse_GameManager> self = this;
  // Set before the tutorial, so that the tap that ends the hint also counts as the tap this step
  // waits for.
  dogController->SetOnClick([self] {
    if (self) self->tapped_ = true;
  });
  if (isTutorial) co_await ClickTutorial();
  StartIndicator(false);
  // The idle loop counts only while this holds, and it is false until the first phase sets it.
  isIndicator = true;
  co_await Engine::WaitUntil([this] { return tapped_; });
  // Further taps on the dog have no effect from here on.
  dogController->SetOnClick(nullptr);
  Play(TextOf(countingDataInfo->ObjectAudio));
  CommonDataCollectionManager::AudioPlayed(TextOf(countingDataInfo->ObjectImage));
  PlayScaleAnimation();
  // The pulse lasts 0.4 s, so it is over before the dog can be dragged.
  co_await Engine::WaitForSeconds(1);
  ChangeTask(isTutorial ? DragTutorialTask() : DragTask());
}

// Repeats the tap hint after each idle span of indicatorTime and returns on a press anywhere.
// ClickTask then still waits for a tap on the dog itself.
Engine::Routine DogHouse_GameManager::ClickTutorial() {
  float elapsed = 0;
  for (;;) {
    if (Engine::Input::GetMouseButtonDown(0)) co_return;
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= indicatorTime) {
      elapsed = 0;
      PlayClickGuidSound();
      co_await ClickIndicator();
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine DogHouse_GameManager::ClickIndicator() {
  isIndicator = false;
  // Without a loaded model the hand points at the dog's holder instead.
  Engine::Transform* model =
      dogController->DogAnimator() ? dogController->DogAnimator()->transform() : dogController->transform();
  // Half a unit to the side, so that the hand does not cover the dog it points at.
  ShowIndicator(clickHand.Get(), model->position() + Engine::Vector3{0.5f, 0, 0});
  co_await Engine::WaitForSeconds(2);
  HideIndicator(clickHand.Get());
  co_await Engine::WaitForSeconds(0.5f);
  isIndicator = true;
}

Engine::Routine DogHouse_GameManager::DragTutorialTask() {
  PlayDragGuidSound();
  StopIndicator();
  isIndicator = false;
  float elapsed = 0;
  for (;;) {
    // The dog cannot be dragged during the hint; a press anywhere ends it, and DragTask makes the
    // dog draggable.
    if (Engine::Input::GetMouseButtonDown(0)) {
      ChangeTask(DragTask());
      co_return;
    }
    elapsed += Engine::Time::deltaTime();
    // The path needs three points: it starts at point 0, the dog's place, bends through point 2
    // and ends at point 1, where the finish puts the dog.
    if (elapsed >= indicatorTime && tutorialDummy && pointList.size() >= 3) {
      elapsed = 0;
      PlayDragGuidSound();
      tutorialDummy->gameObject()->SetActive(true);
      tutorialDummy->SetPosition(pointList[0]->position());
      // Shared rather than a local bool, because the tween can still be running when a change of
      // step has ended this routine.
      auto done = std::make_shared<bool>(false);
      Engine::Ref<DogHouse_GameManager> self = this;
      Engine::Ref<Engine::Transform> dummy = tutorialDummy;
      Engine::TweenPath(tutorialDummy.Get(), {pointList[2]->position(), pointList[1]->position()}, 2,
                        Engine::PathType::CatmullRom, 10)
          .OnUpdate([self, dummy] {
            if (self && dummy) self->ShowIndicator(self->dragHand.Get(), dummy->position());
          })
          .OnComplete([done] { *done = true; });
      Engine::WaitUntil moved([done] { return *done; });
      co_await moved;
      HideIndicator(dragHand.Get());
      tutorialDummy->gameObject()->SetActive(false);
      co_await Engine::WaitForSeconds(0.5f);
      co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine DogHouse_GameManager::DragTask() {
  Play(TextOf(countingDataInfo->StartsoundAudio));
  dogController->SetDraggable(true);
  isIndicator = true;
  StartIndicator(true);
  for (;;) {
    // Each press opens a new collection, and the release below closes it with its result.
    if (Engine::Input::GetMouseButtonDown(0) && countDataCollection_)
      countDataCollection_->StartDataCollection();
    if (Engine::Input::GetMouseButtonUp(0)) {
      // Every release counts, dragged or not: over the house the finish moves the dog in itself.
      bool success = IsSuccess();
      if (countDataCollection_) countDataCollection_->StopDataCollection(success);
      if (success) {
        // Awaited instead of going through ChangeTask, so the finish remains part of the current
        // step and this loop reads no more releases.
        co_await FinishTask();
        co_return;
      }
      Play(TextOf(countingDataInfo->WrongAnswerAudio));
      // Puts the dog back after a miss; the loop goes on, so the number of tries is not limited.
      ResetPosition();
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine DogHouse_GameManager::FinishTask() {
  isIndicator = false;
  // Done with prompts: a touch held over the outro would otherwise wake the idle prompt again.
  StopIndicator();
  if (pointList.size() >= 2)
    Engine::TweenLocalMove(dogController->transform(), pointList[1]->localPosition(), 0.1f);
  dogController->FinishPosition();
  // Matches the 0.1 s of the move and of the turn, so the dog is in place before the sounds start.
  co_await Engine::WaitForSeconds(0.1f);
  const Row& row = *countingDataInfo;
  Engine::Ref<DogHouse_GameManager> self = this;
  // The sounds are chained by their callbacks: when the praise ends the number appears and the
  // count is spoken, and when the count ends the number is hidden. The callbacks can outlast this
  // routine, so they go through checked references and read the row again from the manager.
  Play(At(row.CorrectAnswerAudio, 0), [self] {
    if (!self) return;
    const Row& r = *self->countingDataInfo;
    if (self->countUI) self->countUI->SetActive(true);
    Engine::Ref<Engine::GameObject> counter = self->countUI;
    self->Play(At(r.CompleteAudio, 0), [counter] {
      if (counter) counter->SetActive(false);
    });
    CommonDataCollectionManager::AudioPlayed(At(r.CompleteAudioNarration, 0));
  });
  // The outro waits a fixed time from the start of the praise, not for the end of the sounds.
  co_await Engine::WaitForSeconds(2);
  finished_ = true;
  FinishWithOutro();
}

Engine::Routine DogHouse_GameManager::IndicatorTask(bool isDrag) {
  // With an indicatorTime of 5 the prompt is spoken after each of the first three idle spans. From
  // the fourth on the dog still pulses, but silently.
  int prompts = 3;
  float idle = 0;
  for (;;) {
    if (Engine::Input::GetMouseButton(0)) {
      if (scaleTask_.IsRunning()) StopRoutine(scaleTask_);
      // Stopping the pulse skips its last line, which would have set this again, so it is set
      // here; without it the idle count would stay at zero.
      isIndicator = true;
      idle = 0;
      for (auto& hand : {dragHand, clickHand})
        if (hand) hand->gameObject()->SetActive(false);
    }
    if (isIndicator) {
      idle += Engine::Time::deltaTime();
      if (idle >= indicatorTime) {
        idle = 0;
        if (prompts > 0) isDrag ? PlayDragGuidSound() : PlayClickGuidSound();
        // The pulse clears isIndicator while it plays, so the next idle span starts only after it.
        scaleTask_ = StartRoutine(ScaleIndicator());
        --prompts;
      }
    } else {
      idle = 0;
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine DogHouse_GameManager::ScaleIndicator() {
  isIndicator = false;
  auto done = std::make_shared<bool>(false);
  PlayScaleAnimation([done] { *done = true; });
  Engine::WaitUntil pulsed([done] { return *done; });
  co_await pulsed;
  isIndicator = true;
}

void DogHouse_GameManager::PlayScaleAnimation(Action onComplete) {
  auto* dog = dogController->transform();
  auto sequence = Engine::Tweens::CreateSequence();
  // Up to 1.1 and back takes 0.2 s, and two loops make 0.4 s. It ends at scale 1, the size the dog
  // is taken to have at rest.
  sequence.Append(Engine::TweenScale(dog, 1.1f, 0.1f)).Append(Engine::TweenScale(dog, 1.0f, 0.1f));
  sequence.SetLoops(2, Engine::LoopType::Restart).SetTarget(dog);
  if (onComplete) sequence.OnComplete(std::move(onComplete));
}

void DogHouse_GameManager::ShowIndicator(Engine::RectTransform* hand, Engine::Vector3 targetPoint) {
  if (!hand) return;
  // Activated before the trigger is set, since an animator on an inactive object does not play.
  hand->gameObject()->SetActive(true);
  hand->SetAnchoredPosition(
      EngineExtension::WorldToCanvas(uiCanvas.Get(), targetPoint, Engine::Camera::main()));
  if (auto* animator = hand->GetComponent<Engine::Animator>()) animator->SetTrigger("fadein");
}

void DogHouse_GameManager::HideIndicator(Engine::RectTransform* hand) {
  if (!hand) return;
  // With an animator the hand fades and its object stays active; without one it disappears at
  // once.
  if (auto* animator = hand->GetComponent<Engine::Animator>())
    animator->SetTrigger("fadeout");
  else
    hand->gameObject()->SetActive(false);
}

// The result points into `hits`, so the caller owns the list and must keep it as long as it uses
// the hit.
const Engine::RaycastHit* DogHouse_GameManager::RayCast(std::vector<Engine::RaycastHit>& hits) const {
  auto* camera = Engine::Camera::main();
  if (!camera) return nullptr;
  hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(Engine::Input::mousePosition()),
                                     Engine::Physics::Infinity, Engine::LayerMask::GetMask({"Touch"}));
  // The list is searched for the house, as a held dog can lie on the same ray in front of it.
  for (auto& hit : hits)
    if (hit.collider->gameObject()->CompareTag("Finish")) return &hit;
  return nullptr;
}

bool DogHouse_GameManager::IsSuccess() const {
  std::vector<Engine::RaycastHit> hits;
  return RayCast(hits) != nullptr;
}

void DogHouse_GameManager::ResetPosition() {
  // A local position is copied, so the dog lands on the point only if both are placed in the same
  // parent frame.
  if (dogController && !pointList.empty())
    dogController->transform()->SetLocalPosition(pointList[0]->localPosition());
}

void DogHouse_GameManager::CallAnimationEvent() {
  // The clip can send its event before the row is read, or when there is none, hence the check.
  if (countingDataInfo) Play(TextOf(countingDataInfo->StartsoundAudio));
}

void DogHouse_GameManager::PlayDogFxSound() {
  if (countingDataInfo) Play(TextOf(countingDataInfo->ObjectAudio));
}

}  // namespace DogHouseCounting
