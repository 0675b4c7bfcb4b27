/*
 * Runs one stage from its opening to the finish callback, steered by flags that the stages share.
 * Open resets the flags, reads the content row and hooks up the animals' callbacks; StartFade then
 * uses the sounds and cover sprites gathered there, so it has to come second. While isPlaying is
 * set, Update does nothing; the end of the fade or of the hand's show clears it. After that Update
 * weighs idle time against the hint delays and turns presses into taps, and OnFinish ends the
 * stage once the count reaches the number of animals.
 */
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"

#include <algorithm>
#include <cmath>

#include "activities/sticker_quizzes/animal_scenes/Scene3DObject.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

using Lessons::LessonRoot;

namespace StickerQuiz {

int64_t SceneStageManager::checkNoInputCurrTime() {
  return static_cast<int64_t>(std::llround(static_cast<double>(Engine::Time::time()) * 10'000'000.0));
}

// Whole seconds, with the fraction cut off: 6.9 idle seconds give 6, so a delay of 7 is met at the
// full seventh second.
int64_t SceneStageManager::checkNoInputElapsedTime() const {
  return (checkNoInputCurrTime() - checkNoInputSeconds) / 10'000'000;
}

void SceneStageManager::Awake() { Engine::Random::InitState(255); }

void SceneStageManager::ActionCheck() { checkNoInputSeconds = checkNoInputCurrTime(); }

// Leaves the object where it is when there is no main camera or its parent is not a RectTransform,
// as the screen point is resolved in that parent's plane.
void SceneStageManager::PlaceAtScreenPointOf(Engine::Transform* ui, Engine::Vector3 world) {
  auto* camera = Engine::Camera::main();
  auto* parent = ui ? dynamic_cast<Engine::RectTransform*>(ui->parent()) : nullptr;
  if (!camera || !parent) return;
  auto screen = camera->WorldToScreenPoint(world);
  Engine::Vector3 at;
  if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(parent, {screen.x, screen.y}, nullptr,
                                                                       at))
    ui->SetPosition(at);
}

void SceneStageManager::Open(std::function<void()> onFinish, int rowKey, bool tutorial) {
  rowKey_ = rowKey;
  // The callbacks belong to Scene3DObject, not to one stage, so the stage opened last receives
  // them. They can outlast it, hence a checked reference instead of a bare this.
  Engine::Ref<SceneStageManager> self = this;
  *Scene3DObject::OnFinished = [self] {
    if (self) self->OnFinish();
  };
  *Scene3DObject::OnAction = [self] {
    if (self) self->ActionCheck();
  };
  *Scene3DObject::OnClick = [self] {
    if (self) self->OnClickObject();
  };
  isTutorial = tutorial;
  if (auto* animals = transform()->Find("Animals")) {
    AnimalsObjest = animals->gameObject();
    AnimalsObjest->SetActive(false);
  }
  OnFinishExecise = std::move(onFinish);
  gameObject()->SetActive(true);
  // Reads rowKey_ and gathers the cover's sprites, so the key has to be stored before this call.
  Initialized();
  ActionCheck();
}

void SceneStageManager::Initialized() {
  interactionCount() = 0;
  // Set from the start, so that neither taps nor hints work while the intro runs and the cover is
  // still up.
  isPlaying() = true;
  isFade() = false;
  isFinish() = false;
  FadeSprites.clear();
  if (fadeObject)
    for (auto* sprite : fadeObject->GetComponentsInChildren<Engine::SpriteRenderer>(true))
      FadeSprites.push_back(sprite);
  InitData();
}

bool SceneStageManager::InitData() {
  auto row = Orvane::MasterTableZentri2StemScene::GetInfo(rowKey_);
  if (!row) {
    LessonRoot::BeforeSceneChange();
    return false;
  }
  const auto& r = *row;
  SceneMid = r.Zentri2StemSceneMid;
  ImagePath = r.Image;
  OutlineImagePath = r.Outlineimage;
  ResultText = r.ResultText;
  ResultAudioPath = r.ResultAudio;
  // A short effect list yields empty names instead of reading past its end.
  auto effect = [&](size_t i) { return i < r.EffectAudio.size() ? r.EffectAudio[i] : std::string(); };
  InteractionAlertSound = effect(0);
  AppearEffectSound = effect(1);
  AlarmAudio = effect(2);
  BgSound = r.BgAudio.value_or("");
  IntroSentence = r.IntroSentence.value_or("");
  IntroSentenceAudio = r.IntroSentenceAudio.value_or("");
  OutroSentence = r.OutroSentence;
  OutroSentenceAudio = r.OutroSentenceAudio;
  // Words and sounds go to the animals by position, so objects_3D must follow the row's order. An
  // animal beyond the end of a list keeps the value it had.
  for (size_t i = 0; i < objects_3D.size(); ++i) {
    auto* animal = objects_3D[i].Get();
    if (!animal) continue;
    animal->SetInteractionAudio(InteractionAlertSound);
    if (i < ResultText.size()) animal->SetText(ResultText[i]);
    if (i < ResultAudioPath.size()) animal->SetResultAudio(ResultAudioPath[i]);
  }
  return true;
}

void SceneStageManager::SetShadowAlpha(float value) {
  for (auto& shadow : shadows)
    if (shadow) shadow->Set(value);
}

void SceneStageManager::StartFade() {
  EngineExtension::PlaySound(BgSound, soundFolder, true, 0);
  StartRoutine(PlayFadeOut());
}

Engine::Routine SceneStageManager::PlayFadeOut() {
  isFade() = true;
  time = 0;
  float alpha = start;
  if (AnimalsObjest) AnimalsObjest->SetActive(true);
  EngineExtension::PlayOneShotSound(AppearEffectSound, soundFolder, 2);
  ActionCheck();
  // Here time is progress, not seconds: with animTime 1, half a second gives 0.5, so alpha is 0.5
  // and the shadows stand at 0.5 too. The loop leaves when alpha reaches 0, which needs an end of
  // 0 or less.
  while (alpha > 0) {
    time += Engine::Time::deltaTime() / animTime;
    alpha = start + (end - start) * std::clamp(time, 0.0f, 1.0f);
    for (auto& sprite : FadeSprites)
      if (sprite) sprite->color.a = alpha;
    SetShadowAlpha(1 - alpha);
    if (alpha > 0) co_await Engine::NextFrame();
  }
  isFade() = false;
  if (isTutorial)
    StartRoutine(HandClickShow());
  else
    isPlaying() = false;
  ActionCheck();
}

Engine::Routine SceneStageManager::HandClickShow() {
  if (objects_3D.empty() || !hand) co_return;
  auto& animal =
      objects_3D[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(objects_3D.size())))];
  ActionCheck();
  if (animal && animal->handpos) PlaceAtScreenPointOf(hand.Get(), animal->handpos->position());
  // Taps are ignored while the hand is on show, about 2.7 seconds, until the last line clears the
  // flag again.
  isPlaying() = true;
  hand->gameObject()->SetActive(true);
  if (handAnim) {
    handAnim->SetTrigger("fadein");
    handAnim->SetInteger("type", 0);
  }
  co_await Engine::WaitForSeconds(2);
  if (handAnim) handAnim->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(0.7f);
  // Checked again because the hand may have been destroyed during the waits.
  if (hand) hand->gameObject()->SetActive(false);
  ActionCheck();
  isPlaying() = false;
}

void SceneStageManager::Update() {
  if (isFinish() || interactionCount() >= static_cast<int>(objects_3D.size()) || isPlaying()) return;
  int64_t elapsed = checkNoInputElapsedTime();
  if (isTutorial) {
    if (elapsed >= static_cast<int64_t>(HandClickDuration)) {
      StartRoutine(HandClickShow());
      ActionCheck();
    }
  } else if (elapsed >= static_cast<int64_t>(AffordanceDuration)) {
    int n = static_cast<int>(objects_3D.size());
    int pick = -1;
    // Any animal whose word is not shown yet; there is one, as not all are tapped.
    while (!isFinish()) {
      int i = Engine::Random::Range(0, n);
      if (objects_3D[static_cast<size_t>(i)] && !objects_3D[static_cast<size_t>(i)]->isInteractionComplete) {
        pick = i;
        break;
      }
    }
    if (pick >= 0) {
      EngineExtension::PlayOneShotSound(AlarmAudio, soundFolder, 1);
      // Remembered so that OnClickObject can stop this animal's hint when a click is reported.
      currIdx = pick;
      objects_3D[static_cast<size_t>(pick)]->AffordancePlay();
    }
    ActionCheck();
  }
  if (Engine::Input::GetMouseButtonDown(0)) TapAt(Engine::Input::mousePosition());
}

void SceneStageManager::TapAt(Engine::Vector3 screen) {
  auto* camera = Engine::Camera::main();
  if (!camera) return;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return;
  auto* object = hit.transform() ? hit.transform()->gameObject() : nullptr;
  // The ray hits the collider on the model "Char", while the Scene3DObject sits on its parent, so
  // the search moves up one level.
  if (object && object->name() == "Char" && object->transform()->parent())
    object = object->transform()->parent()->gameObject();
  auto* animal = object ? object->GetComponent<Scene3DObject>() : nullptr;
  // A press on an animal already being touched neither replays it nor restarts the idle clock.
  if (animal && !animal->IsTouch()) {
    animal->PlayTouchAnimation();
    ActionCheck();
  }
}

void SceneStageManager::OnClickObject() {
  if (currIdx >= 0 && currIdx < static_cast<int>(objects_3D.size()) &&
      objects_3D[static_cast<size_t>(currIdx)])
    objects_3D[static_cast<size_t>(currIdx)]->AffordanceNone();
}

void SceneStageManager::OnFinish() {
  // The first finished animal ends the tutorial, so idle time from then on brings the animals' own
  // hints instead of the hand.
  isTutorial = false;
  // With three animals, a count of 2 only restarts the idle clock; at 3, with nothing playing, the
  // callback runs.
  if (!isPlaying() && interactionCount() >= static_cast<int>(objects_3D.size())) {
    if (OnFinishExecise) OnFinishExecise();
    isFinish() = true;
  }
  ActionCheck();
}

}  // namespace StickerQuiz
