/*
 * Runs one tappable animal from the touch to the end of its spoken word. `PlayTouchAnimation`
 * starts the animation and raises the stage's shared playing flag, `resultPlay` waits, shows and
 * says the word, and `WordFinish` lowers the flag and tells the stage. While the flag is up, taps
 * on this and the other animals are ignored.
 */
#include "activities/sticker_quizzes/animal_scenes/Scene3DObject.h"

#include "activities/sticker_quizzes/animal_scenes/SceneHelper.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuiz {

void Scene3DObject::Init() {
  if (textObj) textObj->gameObject()->SetActive(false);
  isInteractionComplete = false;
}

void Scene3DObject::Start() {
  auto controller = Engine::Resources::Load<Engine::AnimatorController>("AffordanceAnimator");
  for (auto& loader : chLoader) {
    // Empty loaders are skipped in both lists, so these stay paired with each other but can be
    // shorter than `chLoader`.
    if (!loader) continue;
    auto* hint = loader->GetComponent<Engine::Animator>();
    if (!hint) hint = loader->gameObject()->AddComponent<Engine::Animator>();
    if (controller) hint->set_runtimeAnimatorController(controller);
    hintAnimators.push_back(hint);
    characterAnimators.push_back(loader->CharacterAnimator());
  }
}

bool Scene3DObject::IsTouch() const {
  for (auto& animator : characterAnimators)
    if (animator && animator->GetBool("isTouch")) return true;
  return false;
}

void Scene3DObject::SetText(const std::string& text) {
  resultText = text;
  if (textObj) textObj->SetText(text);
}

void Scene3DObject::AffordancePlay() {
  for (auto& animator : hintAnimators)
    if (animator) animator->SetTrigger("Affordance");
}

void Scene3DObject::AffordanceNone() {
  for (auto& animator : hintAnimators)
    if (animator) animator->SetTrigger("AffordanceNone");
}

void Scene3DObject::AnimationStart() {
  // Later calls do nothing, so "Play" is set once.
  if (firstTouch) return;
  firstTouch = true;
  for (auto& animator : characterAnimators)
    if (animator) animator->SetBool("Play", true);
}

void Scene3DObject::PlayTouchAnimation() {
  if (SceneStageManager::isFinish() || SceneStageManager::isPlaying() || SceneStageManager::isFade()) return;
  if (auto* source = SoundManager::FindAudioSource(1)) source->Stop();
  for (auto& animator : characterAnimators)
    if (animator && !animator->GetBool("isTouch")) animator->SetTrigger("touch");
  float delay = fAfterWaitTime;
  // The first tap counts as an interaction and plays the animal's sound; repeats just replay the
  // animation and the word. `isInteractionComplete` turns true after the delay, and until then the
  // playing flag keeps a second tap from being counted.
  if (!isInteractionComplete) {
    delay = fWaitTime;
    ++SceneStageManager::interactionCount();
    EngineExtension::PlayOneShotSound(interactionSound, SceneStageManager::soundFolder, 1);
  }
  SceneStageManager::isPlaying() = true;
  StartRoutine(resultPlay(delay));
}

Engine::Routine Scene3DObject::resultPlay(float delay) {
  co_await Engine::WaitForSeconds(delay);
  if (!isInteractionComplete) {
    isInteractionComplete = true;
    if (textObj && textPos)
      SceneStageManager::PlaceAtScreenPointOf(textObj->transform(), textPos->position());
    if (textObj) textObj->gameObject()->SetActive(true);
    CommonDataCollectionManager::TextDisplayed(resultText);
  }
  SceneHelper::StemSceneCollection(resultText);
  CommonDataCollectionManager::AudioPlayed(resultText);
  // The sound can outlast this object, so the callback holds a reference and checks it before use.
  Engine::Ref<Scene3DObject> self = this;
  EngineExtension::PlayOneShotSound(resultAudioPath, SceneStageManager::soundFolder, 0, [self] {
    if (self) self->WordFinish();
  });
}

void Scene3DObject::WordFinish() {
  // Lowered before the handler is called, so the stage already finds the playback over. An empty
  // handler is skipped.
  SceneStageManager::isPlaying() = false;
  if (auto& finished = *OnFinished) finished();
}

}  // namespace StickerQuiz
