/*
 * Holds the widgets of the recording steps: the keyword, replay, record and go-on buttons and the
 * result stamp. The step calls Initialize first, which finds missing components, and then adds its
 * listeners and switches the widgets between states. The record button and the stamp in turn read
 * the recording length, voice level, score and sounds from the step, and run their timed parts on
 * its runner. The go-on button keeps being visible apart from being pressable, and the step relies
 * on that difference.
 */
#include "activities/speaking/sound_speaking/SoundSpeakStepWidgets.h"

#include "activities/speaking/sound_speaking/SoundSpeakStep2.h"
#include "activities/speaking/sound_speaking/SoundSpeakingDataManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace SoundSpeaking {

namespace {

// Replaces whatever was bound before, so a screen that is opened again does not run its action
// twice per press. Without a button the action is dropped, which is why Initialize has to come
// first.
void Rebind(Engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

}  // namespace

// ---- keyword button ----

void SoundSpeakStep2_KeywordButton::Initialize() {
  // A button that was already handed in is kept.
  if (!button) button = GetComponent<Engine::Button>();
}

void SoundSpeakStep2_KeywordButton::Set(const std::string& text) {
  // The text is recorded as displayed even when no label is set.
  CommonDataCollectionManager::TextDisplayed(text);
  if (Text) Text->SetText(text);
}

void SoundSpeakStep2_KeywordButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void SoundSpeakStep2_KeywordButton::AddListener(std::function<void()> action) {
  Rebind(button.Get(), std::move(action));
}

void SoundSpeakStep2_KeywordButton::IsNormalButton(bool normal) {
  // Sprite 0 is the normal face and sprite 1 the playing one. With fewer than two, the image is
  // left as it is.
  if (playingSprites.size() < 2) {
    Debug::LogError("playingSprites.Length is not match");
    return;
  }
  if (playingImage) playingImage->SetSprite(playingSprites[normal ? 0 : 1]);
}

// ---- play button ----

void SoundSpeakStep2_PlayButton::Initialize() {
  if (!button) button = GetComponent<Engine::Button>();
  if (!buttonImage) buttonImage = GetComponent<Engine::Image>();
  // Until there is a recording the button is locked, which also sets its idle face.
  SetInteractable(false);
  IsPlaying = false;
}

// Sets the lock and the face together. Locking clears IsPlaying, so the playing sprite only shows
// on a button that can be pressed; to show it, set IsPlaying first and then call this with true.
void SoundSpeakStep2_PlayButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
  if (!on) IsPlaying = false;
  if (buttonImage && buttonStateSprite.size() >= 2)
    buttonImage->SetSprite(buttonStateSprite[IsPlaying ? 1 : 0]);
}

void SoundSpeakStep2_PlayButton::AddListener(std::function<void()> action) {
  Rebind(button.Get(), std::move(action));
}

// ---- record button ----

void SoundSpeakStep2_RecordButton::Initialize(SoundSpeakStep2* step) {
  if (!button) button = GetComponent<Engine::Button>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  // Must be set before SetState, which reaches the runner and the recording length through it.
  manager = step;
  SetState(eState::Idle);
}

// Changes the state together with its animation and time indicator. Without an animator nothing
// changes, not even the state.
void SoundSpeakStep2_RecordButton::SetState(eState next) {
  if (!animator) return;
  state = next;
  if (next == eState::Recording) animator->SetTrigger("Selected");
  if (next == eState::Idle) animator->SetTrigger("Normal");
  if (next == eState::Recording)
    StartRecordTimeIndicator(manager ? manager->RecordingLength() : SoundSpeakStep2::ExtraRecordSeconds);
  if (next == eState::Idle) StopRecordTimeIndicator();
  // No second tap within a second of a change.
  if (!button) return;
  // Uses the enabled flag rather than interactable, so switching it back on after a second does
  // not undo a lock that the step has set with SetInteractable in the meantime.
  button->SetEnabled(false);
  Engine::Ref<Engine::Button> locked = button;
  EngineExtension::WaitForSeconds(Routines(), 1, [locked] {
    if (locked) locked->SetEnabled(true);
  });
}

Engine::MonoBehaviour* SoundSpeakStep2_RecordButton::Routines() const {
  // Null until Initialize has been given a step.
  return manager ? manager->Routines() : nullptr;
}

void SoundSpeakStep2_RecordButton::StartRecordTimeIndicator(int seconds) {
  auto* host = Routines();
  if (!host) return;
  // An indicator still running would write to the same image, so it is stopped before the new one
  // starts.
  if (indicator_) host->StopRoutine(*indicator_);
  indicator_ = host->StartRoutine(Indicator(this, seconds));
}

// Fills the image in proportion to the time gone: 2 s of 5 gives 0.4. The loop condition is tested
// before the division, so a length of 0 skips it. The image and the button are tested on each
// round because either can disappear between frames.
Engine::Routine SoundSpeakStep2_RecordButton::Indicator(Engine::Ref<SoundSpeakStep2_RecordButton> self,
                                                        int seconds) {
  if (!self) co_return;
  Engine::Ref<Engine::Image> image = self->recordingTimeIndicatorImage;
  if (!image) co_return;
  // Shown again for each run (a full run hides it).
  image->gameObject()->SetActive(true);
  image->SetFillAmount(0);
  float elapsed = 0;
  while (elapsed < static_cast<float>(seconds) && image) {
    image->SetFillAmount(elapsed / static_cast<float>(seconds));
    if (self && self->manager) {
      // The particles follow the voice and play only while its level is above 0.01.
      bool loud = self->manager->VoiceLevel() > 0.01f;
      for (auto& p : self->particles)
        if (p) loud ? p->Play(true) : p->Stop(true);
    }
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  // Reached only when the loop ends by itself. A routine stopped by StopRecordTimeIndicator never
  // gets here, so that method empties the image on its own and leaves it active.
  if (image) {
    image->SetFillAmount(0);
    image->gameObject()->SetActive(false);
  }
}

void SoundSpeakStep2_RecordButton::StopRecordTimeIndicator() {
  if (indicator_)
    if (auto* host = Routines()) host->StopRoutine(*indicator_);
  indicator_.reset();
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

// Fires the same triggers as SetState but leaves the state, the indicator and the lock untouched,
// so the tutorial can show a press without recording.
void SoundSpeakStep2_RecordButton::Tutorial(eState look) {
  if (!animator) return;
  if (look == eState::Recording) animator->SetTrigger("Selected");
  if (look == eState::Idle) animator->SetTrigger("Normal");
}

// Stores the completion for Hint to call 1.5 s later. A new call replaces both the stored action
// and the running hint, so the earlier completion no longer runs.
void SoundSpeakStep2_RecordButton::Affordance(std::function<void()> completion) {
  onAffordanceComplete = std::move(completion);
  auto* host = Routines();
  if (!host) return;
  if (hint_) host->StopRoutine(*hint_);
  hint_ = host->StartRoutine(Hint(this, 1.5f));
}

void SoundSpeakStep2_RecordButton::StopAffordance() {
  SoundManager::Stop(SoundSpeakStep2::HintChannel);
  auto* host = Routines();
  if (!host) return;
  if (hint_) host->StopRoutine(*hint_);
  hint_ = host->StartRoutine(Hint(this, 1.5f));
}

Engine::Routine SoundSpeakStep2_RecordButton::Hint(Engine::Ref<SoundSpeakStep2_RecordButton> self,
                                                   float seconds) {
  if (!self) co_return;
  if (self->animator) self->animator->SetTrigger("Affordance");
  co_await Engine::WaitForSeconds(seconds);
  // Tested again, since the button can be gone after the wait.
  if (self && self->onAffordanceComplete) self->onAffordanceComplete();
}

void SoundSpeakStep2_RecordButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void SoundSpeakStep2_RecordButton::AddListener(std::function<void()> action) {
  Rebind(button.Get(), std::move(action));
}

// ---- result stamp ----

void SoundSpeakStep2_Result::Awake() {
  if (!image) image = GetComponent<Engine::Image>();
}

void SoundSpeakStep2_Result::Start() {
  // The stamp stays hidden until Play shows it.
  if (image) image->SetEnabled(false);
}

// Both limits belong to the higher grade: 0.8 is Awesome, 0.79 and 0.5 are Good, 0.49 is TryAgain.
SoundSpeakStep2_Result::Type SoundSpeakStep2_Result::GradeOf(float score) {
  return score >= 0.8f ? Type::Awesome : score >= 0.5f ? Type::Good : Type::TryAgain;
}

// Shows the stamp with its appearing sound, waits 0.5 s, plays the sound of the grade, waits
// another 0.5 s, then hides the stamp and calls the completion. Without a step the score counts as
// 0.
void SoundSpeakStep2_Result::Play(SoundSpeakStep2* step, std::function<void()> completion) {
  float score = step ? step->CalculateScore() : 0.0f;
  Type grade = GradeOf(score);
  const auto* data = step ? step->DataManager() : nullptr;
  std::string folder = step ? step->SoundBundleName() : std::string();
  std::string sound = !data                    ? std::string()
                      : grade == Type::Awesome ? data->AssessmentAwesomeSfx()
                      : grade == Type::Good    ? data->AssessmentGoodSfx()
                                               : data->AssessmentTryAgainSfx();
  if (image) {
    // The grade's number is the index, so the sprites must be in the order of the Type values. A
    // missing entry keeps the former picture.
    if (static_cast<size_t>(grade) < sprites.size()) image->SetSprite(sprites[static_cast<size_t>(grade)]);
    image->SetEnabled(true);
  }
  Engine::Ref<SoundSpeakStep2_Result> self = this;
  // Held as a Ref because the later links of the chain run long after this method has returned.
  Engine::Ref<Engine::MonoBehaviour> routines = step ? step->Routines() : nullptr;
  auto finish = [self, completion, routines] {
    EngineExtension::WaitForSeconds(routines.Get(), 0.5f, [self, completion] {
      if (self && self->image) self->image->SetEnabled(false);
      // Called even if the stamp itself is gone, because the step's routine is waiting for it.
      if (completion) completion();
    });
  };
  EngineExtension::PlayOneShotSound(
      data ? data->AssessmentAppearSfx() : std::string(), folder, SoundManager::FindIndex(),
      [folder, sound, finish, routines] {
        EngineExtension::WaitForSeconds(routines.Get(), 0.5f, [folder, sound, finish] {
          EngineExtension::PlayOneShotSound(sound, folder, SoundManager::FindIndex(), finish);
        });
      });
}

// ---- next or done ----

void SoundSpeakStep_NextButton::Initialize() {
  if (!button) button = GetComponent<Engine::Button>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  // Starts out unseen; the step shows it after an attempt.
  SetEnabled(false);
}

// Reports whether the face is shown, not whether the button can be pressed. The step uses it to
// ignore presses on a go-on button that is not on offer, and without an image the answer is false.
bool SoundSpeakStep_NextButton::Enabled() const {
  auto* image = GetComponent<Engine::Image>();
  return image && image->enabled();
}

void SoundSpeakStep_NextButton::SetEnabled(bool on) {
  if (auto* image = GetComponent<Engine::Image>()) image->SetEnabled(on);
  // Its label goes with its face, so that next and done never show over each other.
  for (auto* label : GetComponentsInChildren<Engine::Text>(true)) label->SetEnabled(on);
}

// Separate from SetEnabled: a button can be visible and still locked, as while an attempt is being
// replayed.
void SoundSpeakStep_NextButton::SetInteractable(bool on) {
  if (button) button->SetInteractable(on);
}

void SoundSpeakStep_NextButton::AddListener(std::function<void()> action) {
  Rebind(button.Get(), std::move(action));
}

void SoundSpeakStep_NextButton::Affordance() {
  if (animator) animator->SetTrigger("Affordance");
}

}  // namespace SoundSpeaking
