/*
 * Runs the pieces a quiz round is played with: picture blocks to drag, word buttons to tap, a
 * question mark and a sound player. Blocks and buttons take a KeywordData, and Switch turns them
 * on at their saved place with a repeating hint, or off. The hint routine sits in hint_, so
 * starting it again replaces the old one. Instruction and effect sounds are named by the manager's
 * current row. Taps leave through the static OnClick event, and answers report back through the
 * callbacks passed in.
 */
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalParts.h"

#include <algorithm>
#include <utility>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace QuizTimeRenewal {

namespace {
// A missing row or a column too short gives the empty name: with four entries, index 3 is found
// and index 4 is not. The index must not be negative. The empty name is static because a reference
// to it is returned.
const std::string& Effect(int index) {
  static const std::string none;
  auto* row = QuizTimeRenewalManager::MasterInfo();
  return row && index < static_cast<int>(row->EffectSound.size()) ? row->EffectSound[index] : none;
}
}  // namespace

// ---- form ----

Form::Form(const Engine::Transform* target, Space s) : space(s) {
  // Position and rotation are world values in either space; only the scale follows the space, and
  // CopyTo must write it back the same way.
  position = target->position();
  rotation = target->rotation();
  scale = s == Space::Self ? target->localScale() : target->lossyScale();
}

void Form::CopyTo(Engine::Transform* target) const {
  target->SetPosition(position);
  target->SetRotation(rotation);
  if (space == Space::Self)
    target->SetLocalScale(scale);
  else
    EngineExtension::SetLossyScale(target, scale);
}

// ---- block ----

void Block::Awake() { blockRef_ = GetComponent<ZentriExerciseNumbers::CharacterReferenceFinder>(); }

void Block::SetTouchable(bool touchable) {
  if (!blockRef_) return;
  if (auto* collider = blockRef_->Collider()) collider->SetEnabled(touchable);
  if (auto* drag = blockRef_->GetDragHandler()) drag->SetDraggable(touchable);
}

void Block::SetData(const KeywordData& data) {
  keywordData_ = data;
  LoadAndSetPlaneTexture(data.imagePath);
}

void Block::LoadAndSetPlaneTexture(const std::string& path) {
  auto texture = Resources::Load<Engine::Texture2D>(path);
  if (!texture) {
    // A failed load leaves the plane with the picture it had before.
    Debug::LogError("Texture " + path + " is not loaded.");
    return;
  }
  if (planeRenderer) planeRenderer->material()->SetMainTexture(texture);
}

void Block::Switch(bool enabled, bool isTutorial) {
  SetTouchable(enabled);
  if (!enabled) {
    // Switching off does not move the block, so it stays where it was dropped until the next
    // switch on.
    StopAffordance();
    return;
  }
  // A zero position means no place is saved yet. The first switch on saves it, for example x -3.5
  // for the left block of the row, and later ones bring a dragged block back there.
  if (originForm.position == Engine::Vector3::zero()) originForm = Form(transform(), Space::Self);
  originForm.CopyTo(transform());
  if (!isTutorial) StartAffordance();
}

void Block::StartAffordance() {
  StopAffordance();
  hint_ = StartRoutine(Affordance(affordanceInterval));
}

void Block::StopAffordance() {
  if (hint_) StopRoutine(*hint_);
  hint_.reset();
}

Engine::Routine Block::Affordance(float interval) {
  while (true) {
    co_await Engine::WaitForSeconds(interval);
    if (auto* scaling = blockRef_ ? blockRef_->ScalingwhenDrag() : nullptr) {
      scaling->ResetScale();
      scaling->Scaling();
    }
    // The block pulses after 10, 20, 30 seconds and on, but speaks at the first three hints at
    // most. The count goes up even if another block is speaking, and a restarted hint does not
    // reset it.
    if (++narratingCount <= 3) PlayNarrationSound();
  }
}

void Block::PlayPiledAction() {
  if (auto* scaling = blockRef_ ? blockRef_->ScalingwhenDrag() : nullptr) scaling->ResetScale();
  if (auto* animator = blockRef_ ? blockRef_->Animator() : nullptr) animator->Play("block_piled", 0, 0);
}

void Block::PlayNarrationSound() {
  if (isNarrating) return;
  auto* row = QuizTimeRenewalManager::MasterInfo();
  if (!row) return;
  // Set before the sound starts: blocks switched on together reach their hint together, and the
  // shared flag lets just one of them speak.
  isNarrating = true;
  Engine::Ref<Block> self = this;
  const std::string& sound = row->Step1InstructionAudio;
  EngineExtension::PlayOneShotSound(sound, QuizTimeRenewalManager::soundPath, 1, [self] {
    if (self) isNarrating = false;
  });
  CommonDataCollectionManager::AudioPlayed(sound);
}

// ---- keyword button ----

void KeywordButton::Awake() { Setup(); }

// Called from Awake and before each use of the parts, so a button can be filled before it wakes.
// The animator is optional: without one the result can still be true, but the lookup runs again on
// each call.
bool KeywordButton::Setup() {
  if (button_ && animator_ && text_) return true;
  button_ = GetComponent<Engine::Button>();
  if (button_) {
    // Setup may run more than once, and clearing first keeps one tap from raising OnClick twice.
    // It also drops listeners added elsewhere.
    button_->onClick.RemoveAllListeners();
    Engine::Ref<KeywordButton> self = this;
    button_->onClick.AddListener([self] {
      if (self) self->OnButtonClick();
    });
  }
  animator_ = GetComponent<Engine::Animator>();
  // Inactive children are included because Switch deactivates the word's object.
  text_ = GetComponentInChildren<Engine::Text>(true);
  return button_ && text_;
}

void KeywordButton::SetTouchable(bool touchable) {
  if (Setup()) button_->SetInteractable(touchable);
}

void KeywordButton::OnButtonClick() { OnClick.Raise(this, ShownText()); }

void KeywordButton::Set(const KeywordData& data) {
  keywordData_ = data;
  if (Setup()) text_->SetText(data.text);
}

void KeywordButton::Switch(bool enabled) {
  if (!Setup()) return;
  if (auto* image = GetComponent<Engine::Image>()) image->SetEnabled(enabled);
  text_->gameObject()->SetActive(enabled);
  SetTouchable(enabled);
  if (!enabled) {
    StopAffordance();
    return;
  }
  StartAffordance();
  // PlayCorrectAnswer slides the button to x 0, so the place saved at the first switch on is
  // restored for the next round.
  if (originForm.position == Engine::Vector3::zero()) originForm = Form(transform(), Space::Self);
  originForm.CopyTo(transform());
}

// Also makes the button tappable, as StopAffordance locks it; callers rely on this pairing.
void KeywordButton::StartAffordance() {
  SetTouchable(true);
  if (hint_) StopRoutine(*hint_);
  hint_ = StartRoutine(Affordance());
}

void KeywordButton::StopAffordance() {
  if (hint_) StopRoutine(*hint_);
  hint_.reset();
  if (affordanceImage) affordanceImage->gameObject()->SetActive(false);
  SetTouchable(false);
}

Engine::Routine KeywordButton::Affordance() {
  // A hint stopped in the middle of a blink may have left the image showing.
  if (affordanceImage) affordanceImage->gameObject()->SetActive(false);
  co_await Engine::WaitForSeconds(affordanceInterval);
  while (true) {
    // A blink round takes 2 seconds, so hints start at 10, 22 and 34 seconds, and these three are
    // the ones that may speak.
    if (++narratingCount <= 3) PlayNarrationSound();
    co_await Blink();
    co_await Engine::WaitForSeconds(affordanceInterval);
  }
}

Engine::Routine KeywordButton::Blink() {
  for (int i = 0; i < 2; ++i) {
    if (affordanceImage) affordanceImage->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (affordanceImage) affordanceImage->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
}

// One blink round kept out of hint_, so the waiting hint goes on undisturbed.
void KeywordButton::ShowAffordanceImage() { StartRoutine(Blink()); }

void KeywordButton::PlayNarrationSound() {
  if (isNarrating) return;
  auto* row = QuizTimeRenewalManager::MasterInfo();
  if (!row) return;
  isNarrating = true;
  Engine::Ref<KeywordButton> self = this;
  const std::string& sound = row->Step2InstructionAudio;
  EngineExtension::PlayOneShotSound(sound, QuizTimeRenewalManager::soundPath, 1, [self] {
    if (self) isNarrating = false;
  });
  CommonDataCollectionManager::AudioPlayed(sound);
}

// Locks the button, then chains effect sound, one-second slide, keyword voice and one-second pause
// before complete runs. Each step checks that the button still exists; if it is gone, the chain
// ends without calling complete.
void KeywordButton::PlayCorrectAnswer(std::function<void()> complete) {
  StopAffordance();
  if (animator_) animator_->Play("button_scale_Ani", 0, 0);
  Engine::Ref<KeywordButton> self = this;
  EngineExtension::PlayOneShotSound(Effect(3), QuizTimeRenewalManager::soundPath, 0, [self, complete] {
    if (!self) return;
    Engine::TweenMoveX(self->transform(), 0, 1.0f).OnComplete([self, complete] {
      if (!self) return;
      EngineExtension::PlayOneShotSound(self->keywordData_.keywordAudioPath, "", 0, [self, complete] {
        if (self) self->StartRoutine(self->AfterVoice(complete));
      });
      // Recorded under the word itself, while instructions are recorded under their sound name.
      CommonDataCollectionManager::AudioPlayed(self->keywordData_.text);
    });
  });
}

Engine::Routine KeywordButton::AfterVoice(std::function<void()> complete) {
  co_await Engine::WaitForSeconds(1.0f);
  if (complete) complete();
}

void KeywordButton::PlayWrongAnswer(std::function<void()> complete) {
  // The button stays tappable for another try, and its hint wait starts again from 10 seconds.
  StartAffordance();
  EngineExtension::PlayOneShotSound(Effect(4), QuizTimeRenewalManager::soundPath, 0);
  // Only this button's own punch stops: the other pieces' tweens run on.
  Engine::Tweens::Kill(transform());
  Engine::Ref<KeywordButton> self = this;
  Engine::TweenPunchRotation(transform(), {0, 0, -8}, 0.2f, 10, 1).OnComplete([self, complete] {
    if (!self) return;
    // Brings back upright a button whose earlier punch was cut off while tilted. The callback does
    // not wait for this turn.
    Engine::TweenRotate(self->transform(), Engine::Vector3::zero(), 0.2f);
    if (complete) complete();
  });
}

// ---- question mark ----

Engine::Renderer* QuestionMark::GetRenderer() {
  if (!renderer_) renderer_ = GetComponent<Engine::Renderer>();
  return renderer_.Get();
}

// ---- sound player ----

void SoundPlayer::Awake() {
  // The name must match the one given to the animation events in Start.
  OnMessage("PlaySound", [this] { PlaySound(); });
}

void SoundPlayer::Start() {
  if (!isAnimator) {
    SoundManager::PlayOneShot(clip, 1.0f, 2);
    return;
  }
  animator_ = GetComponentInChildren<Engine::Animator>(true);
  if (!animator_ || !animator_->runtimeAnimatorController()) return;
  for (auto& c : animator_->runtimeAnimatorController()->animationClips()) {
    if (!c || c->name != aniClipName) continue;
    // Added on every start: a clip shared by players gets each player's events.
    for (float t : playTime) c->AddEvent(Engine::AnimationEvent(t, "PlaySound"));
    break;
  }
}

void SoundPlayer::PlaySound() {
  if (isLoop)
    SoundManager::Play(clip, true, 1.0f, 2);
  else
    SoundManager::PlayOneShot(clip, 1.0f, 2);
}

}  // namespace QuizTimeRenewal
