/*
 * Runs one round of the record panel as a chain of routines that meet through member flags.
 * InitializeRecord() must come before GameFlow(), which waits on the isRecordDone_ that it clears
 * and OnClickNextButton() sets. A recording passes from StartRecord() through Stop() to
 * AfterStop(), which replays, scores and stamps it before next or done can be tapped. state_,
 * starting_, isPlayingAudio_ and isPlayingTutorial_ decide which taps count, and the idle watch
 * prompts a child who does not start.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingRecord.h"

#include "activities/common/ActivityBase.h"
#include "activities/common/Feedback.h"
#include "activities/common/recorder/ButtonLock.h"
#include "activities/common/recorder/RecordScore.h"
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"
#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/device/Toast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/score/VeskSpeechWrapper.h"

namespace TalkSpeaking {

namespace {

std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

bool Shown(const Engine::Ref<Engine::Button>& button) { return button && button->gameObject()->activeSelf(); }

void Show(const Engine::Ref<Engine::Button>& button, bool shown, bool interactable) {
  if (!button) return;
  button->gameObject()->SetActive(shown);
  button->SetInteractable(interactable);
}

}  // namespace

// The listeners and the idle watch test their reference to the panel before use, so a call that
// finds it gone does nothing. Next and done share one handler.
void TalkSpeakingRecord::Awake() {
  Engine::Ref<TalkSpeakingRecord> self = this;
  auto bind = [&](const Engine::Ref<Engine::Button>& b, void (TalkSpeakingRecord::*handler)()) {
    if (b)
      b->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(nextButton, &TalkSpeakingRecord::OnClickNextButton);
  bind(doneButton, &TalkSpeakingRecord::OnClickNextButton);
  bind(playButton, &TalkSpeakingRecord::OnClickPlayButton);
  bind(keywordImageButton, &TalkSpeakingRecord::OnClickImage);
  bind(recordButton, &TalkSpeakingRecord::OnClickRecordButton);
  // Taps elsewhere do not put the tutorial off.
  idle_ = Activities::IdleWatch::Add(
      gameObject(), [self] { return self && self->WatchingIdle(); },
      [self] {
        if (self) self->OnIdle();
      },
      {.seconds = TutoTimeLimit, .atLimit = true, .pressRestarts = false});
}

// Shown in the scene, so that it starts with it: the game prepares each round's panel while it is
// hidden, round 0's included.
void TalkSpeakingRecord::Start() {
  host = TalkSpeakingManager::Instance();
  gameObject()->SetActive(false);
}

void TalkSpeakingRecord::OnDestroy() { StopAllRoutines(); }

void TalkSpeakingRecord::SetAniTrigger(const std::string& name) { Activities::Trigger(animator, name); }

float TalkSpeakingRecord::CalculateScore(const std::string& sentence, const std::string& transcript) {
  return Speaking::RecordScore::CalculateScore(TalkSpeakingText::Spaced(sentence), transcript);
}

// Has no wait, so it finishes in one go. score_ and grade_ keep their old values, as next and done
// cannot be tapped until a new attempt has set them.
Engine::Routine TalkSpeakingRecord::InitializeRecord() {
  auto* m = host.Get();
  const Row& row = m->Current();
  if (keywordImageButton) keywordImageButton->SetInteractable(false);
  SetInteractablePlayButton(false);
  if (recordImage) recordImage->SetSprite(m->LoadSprite(m->ExerciseID(), row.SentenceImage));
  if (recordText) recordText->SetText(m->LessonSentence());
  isPlayingAudio_ = isRecordDone_ = false;
  Show(nextButton, false, false);
  Show(doneButton, false, false);
  auto clip = EngineExtension::LoadAudipClip(row.SentenceAudio, m->soundFolder());
  targetAudioLength_ = clip ? clip->length() : 0.0f;
  // The cast drops the fraction: a reading of 2.6 s gives 5.6 and so 5, and a missing clip gives
  // 3. The length goes to cycle_.Start(); AutoStop() still uses RecordingLengthSec.
  recordingLength_ = static_cast<int>(targetAudioLength_ + 3.0f);
  SetRecordInteractable(true, false);
  if (stampImage) stampImage->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  if (idle_) idle_->Restart();
  affordances_.Reset();
  isPlayingTutorial_ = false;
  co_return;
}

Engine::Routine TalkSpeakingRecord::GameFlow() {
  auto* m = host.Get();
  const Row& row = m->Current();
  Activities::ActivityBase::ShowText(row.Sentence);
  for (auto prompt : {SoundDataIndex::RECORDING_INSTRUCTION_1, SoundDataIndex::RECORDING_INSTRUCTION_2}) {
    Activities::ActivityBase::ReportAudio(m->GuidanceSentence(prompt));
    co_await m->PlayAndWaitOn(m->GuidanceAudio(prompt), SoundIndex::NARRATION);
  }
  if (playingImage) playingImage->SetActive(true);
  Activities::ActivityBase::ReportAudio(TalkSpeakingText::Spaced(row.Sentence));
  co_await m->PlayAndWaitOn(row.SentenceAudio, SoundIndex::KEYWORD);
  if (playingImage) playingImage->SetActive(false);
  if (keywordImageButton) keywordImageButton->SetInteractable(true);
  // Record taps are refused and the idle watch stays off in other states, so both begin only after
  // the model reading has ended.
  m->SetState(GameState::RECORDING);
  co_await Engine::WaitUntil([this] { return isRecordDone_; });
  m->SetState(GameState::NONE);
}

// Notes that the child has acted, which makes OnIdle() choose the short reminder over the
// tutorial. Only the first call restarts the idle time.
void TalkSpeakingRecord::MarkCleared() {
  auto* m = host.Get();
  if (!m->IsCleared() && idle_) idle_->Restart();
  m->SetIsCleared(true);
}

// Picture and record button are off while the sentence sounds. The callback turns them on again
// and has to clear isPlayingAudio_, or later taps on the picture would be ignored.
void TalkSpeakingRecord::OnClickImage() {
  auto* m = host.Get();
  if (!m || IsRecording() || isPlayingAudio_ || isPlayingTutorial_) return;
  MarkCleared();
  StartButtonAffordance();
  if (keywordImageButton) keywordImageButton->SetInteractable(false);
  SetRecordInteractable(false, true);
  isPlayingAudio_ = true;
  if (playingImage) playingImage->SetActive(true);
  Activities::ActivityBase::ReportAudio(TalkSpeakingText::Spaced(m->Current().Sentence));
  Engine::Ref<TalkSpeakingRecord> self = this;
  m->PlayOn(m->Current().SentenceAudio, SoundIndex::NARRATION, [self] {
    if (!self) return;
    if (self->playingImage) self->playingImage->SetActive(false);
    if (self->keywordImageButton) self->keywordImageButton->SetInteractable(true);
    self->SetRecordInteractable(true, false);
    self->isPlayingAudio_ = false;
  });
}

// One button starts and stops. state_ turns to Recording before the start has finished, so a
// second tap in that time lands in Stop().
void TalkSpeakingRecord::OnClickRecordButton() {
  auto* m = host.Get();
  if (!m || !recordButton || !playButton || !nextButton || !doneButton) return;
  if (isPlayingTutorial_) {
    Debug::Log("is Playing Tutorial");
    return;
  }
  if (m->State() != GameState::RECORDING) {
    Debug::Log("Not in Recording state.");
    return;
  }
  MarkCleared();
  if (!IsRecording())
    StartRoutine(StartRecord());
  else
    Stop();
}

Engine::Routine TalkSpeakingRecord::StartRecord() {
  if (starting_) co_return;
  bool granted = false;
  co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
  if (!granted) co_return;
  auto* m = host.Get();
  SetRecordButtonState(RecordState::Recording);
  SetInteractablePlayButton(false);
  SoundManager::Stop(static_cast<int>(SoundIndex::REPEAT_KEYWORD));
  // Until cycle_.Start() has finished, Stop() only notes the request in stopWhenStarted_ and
  // leaves the cycle alone.
  starting_ = true;
  stopWhenStarted_ = false;
  // Failed until told otherwise, so a start that reports no outcome takes the failure path.
  auto outcome = Speaking::StartOutcome::Failed;
  // The clip is sized from this round's sentence, so a longer later sentence is not cut off.
  std::string target = TalkSpeakingText::Spaced(m->Current().Sentence);
  co_await cycle_.Start(target, recordingLength_, [&](Speaking::StartOutcome o) { outcome = o; });
  starting_ = false;
  if (outcome == Speaking::StartOutcome::Failed) {
    // Without the speech service the attempt scores 0; the child may go on or try again.
    score_ = 0;
    grade_ = 0;
    SetRecordButtonState(RecordState::Idle);
    Engine::Toast::Show(ServiceUnreachableText);
    ShowNextOrDone(true);
    SetRecordInteractable(true, false);
    StartButtonAffordance();
    co_return;
  }
  // starting_ is already false here, so this Stop() goes through instead of noting the request
  // again.
  if (stopWhenStarted_) {
    Stop();
    co_return;
  }
  if (!autoStop_) autoStop_ = StartRoutine(AutoStop());
}

Engine::Routine TalkSpeakingRecord::AutoStop() {
  co_await Engine::WaitForSeconds(RecordingLengthSec);
  // Cleared first, so that Stop() does not stop the routine it is being called from.
  autoStop_ = {};
  if (IsRecording()) Stop();
}

// Ends a recording for a tap or for the time limit. Next or done appears at once but stays off,
// like record and play, until AfterStop() is through. state_ must be Idle before that routine
// starts, as Replay() gives up while IsRecording() is true.
void TalkSpeakingRecord::Stop() {
  if (starting_) {
    stopWhenStarted_ = true;
    return;
  }
  SetRecordButtonState(RecordState::Idle);
  cycle_.Stop();
  if (autoStop_) StopRoutine(autoStop_);
  autoStop_ = {};
  ShowNextOrDone(false);
  SetRecordInteractable(false, true);
  SetInteractablePlayButton(false);
  StartRoutine(AfterStop());
}

// Waits for the stream to end, then for the replay and the stamp, and only then gives the buttons
// back. Without a recognizer result the score is 0 and a stamp is still shown.
Engine::Routine TalkSpeakingRecord::AfterStop() {
  co_await cycle_.WaitForStreamEnd();
  co_await Replay();
  const auto& sentence = host.Get()->Current().Sentence;
  std::string transcript = cycle_.HasResult() ? cycle_.LatestResult().transcript : std::string();
  Debug::Log("transcript : " + transcript);
  co_await Stamp(cycle_.HasResult() ? CalculateScore(sentence, transcript) : 0.0f);
  ShowNextOrDone(true);
  SetRecordInteractable(true, false);
  SetInteractablePlayButton(true);
  StartButtonAffordance();
}

void TalkSpeakingRecord::OnClickPlayButton() {
  if (IsRecording() || !cycle_.Clip()) return;
  StartRoutine(Replay());
}

// Shared by the play button and AfterStop(). Restarting the affordance here makes its wait count
// from the beginning of the replay.
Engine::Routine TalkSpeakingRecord::Replay() {
  if (IsRecording() || !cycle_.Clip()) co_return;
  MarkCleared();
  StartButtonAffordance();
  if (isPlayingAudio_) SoundManager::Stop(static_cast<int>(SoundIndex::REPEAT_KEYWORD));
  isPlayingAudio_ = true;
  co_await cycle_.Replay(static_cast<int>(SoundIndex::REPEAT_KEYWORD), true);
  isPlayingAudio_ = false;
}

// Turns the score into a picture and a voice: grade 2 takes sprites[2] and RESULT_AWESOME, grade 1
// takes sprites[1] and RESULT_GOODJOB. It ends half a second after the voice, which holds back the
// buttons in AfterStop().
Engine::Routine TalkSpeakingRecord::Stamp(float score) {
  auto* m = host.Get();
  score_ = score;
  grade_ = Speaking::RecordScore::Grade(score);
  auto voice = grade_ == 2   ? SFXIndex::RESULT_AWESOME
               : grade_ == 1 ? SFXIndex::RESULT_GOODJOB
                             : SFXIndex::RESULT_TRYAGAIN;
  if (stampImage) {
    // A grade without a picture keeps the one set before; a negative grade becomes a huge index
    // and fails this test too.
    if (static_cast<size_t>(grade_) < sprites.size())
      stampImage->SetSprite(sprites[static_cast<size_t>(grade_)]);
    stampImage->gameObject()->SetActive(true);
  }
  co_await m->PlayAndWait(m->Effect(SFXIndex::STAMP));
  co_await Engine::WaitForSeconds(0.5f);
  co_await m->PlayAndWait(m->Effect(voice));
  co_await Engine::WaitForSeconds(0.5f);
}

// Closes the round. The isRecordDone_ test turns away a second tap, so a round's recording is
// uploaded and logged once.
void TalkSpeakingRecord::OnClickNextButton() {
  auto* m = host.Get();
  if (!m || !recordButton || !keywordImageButton || isRecordDone_) return;
  Show(nextButton, false, false);
  Show(doneButton, false, false);
  // The affordance loop has no end of its own and would go on sounding after the tap.
  if (affordance_) StopRoutine(affordance_);
  affordance_ = {};
  SetInteractablePlayButton(false);
  keywordImageButton->SetInteractable(false);
  SetRecordInteractable(false, true);
  const Row& row = m->Current();
  UploadAudioClipToVeskSpeech(row.SentenceUpload);
  m->TalkSpeakingDataCollection_Recording(
      row.Sentence, CommonExtension::ConvertSecondsToMilliseconds(cycle_.RecordedSeconds()),
      static_cast<double>(score_));
  // Set last, because it lets GameFlow() go on, while the upload and the log above still read this
  // round's row.
  isRecordDone_ = true;
}

// Starts the upload without waiting for it, so the round goes on whether it succeeds or not; a
// failure is only logged. Nothing is sent if the clip, the text or the initializer is missing.
void TalkSpeakingRecord::UploadAudioClipToVeskSpeech(const std::string& text) {
  auto clip = cycle_.RecordedClip();
  auto* initializer = Engine::FindObjectOfType<Common::ModuleInitializer::VeskSpeechInitializer>();
  if (!clip || text.empty() || !initializer) return;
  const std::string activityId = host.Get()->launch().exercise.strContentID;
  // The profile id stays out of the log.
  Debug::Log("VeskSpeech::Upload\nacitivityId : " + activityId + ", RecordingText : " + text);
  auto task = initializer->UploadAudioClipAsync(CurrentProfileId(), clip, text, activityId, true);
  if (!task.IsValid()) return;
  task.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception())
      Debug::LogError("VeskSpeech::Upload failed: " + Speaking::RecognizerErrorText(error));
  });
}

// Rounds count from 0: rounds 0 and 1 show next and hide done, round 2 does the reverse.
void TalkSpeakingRecord::ShowNextOrDone(bool interactable) {
  bool last = host.Get()->RoundIdx() >= 2;
  Show(nextButton, !last, interactable);
  Show(doneButton, last, interactable);
}

void TalkSpeakingRecord::SetInteractablePlayButton(bool on) {
  if (!playButton) return;
  playButton->SetInteractable(on);
  if (playAnimator) playAnimator->SetTrigger(on ? "Normal" : "Disabled");
}

void TalkSpeakingRecord::SetRecordInteractable(bool interactable, bool disabledLook) {
  if (!recordButton) return;
  if (recordAnimator) recordAnimator->SetTrigger(disabledLook ? "Disabled" : "Idle");
  recordButton->SetInteractable(interactable);
}

void TalkSpeakingRecord::SetRecordButtonState(RecordState state) {
  if (!recordButton || !recordAnimator) return;
  state_ = state;
  // The enumerator names double as the animator's trigger names, so the two have to be renamed
  // together.
  recordAnimator->SetTrigger(Engine::EnumName(state));
  if (indicator_) StopRoutine(indicator_);
  indicator_ = {};
  if (state == RecordState::Recording) indicator_ = StartRoutine(RecordTimeIndicator(RecordingLengthSec));
  if (state == RecordState::Idle) {
    if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
    for (auto& p : particles)
      if (p) p->Stop(true);
  }
  Speaking::ButtonLock::Lock(this, recordButton.Get());
}

// Only draws: 2.5 s of 5 fills the ring by half, and the particles run while the voice level is
// above 0.01. Ending the recording is left to AutoStop().
Engine::Routine TalkSpeakingRecord::RecordTimeIndicator(float seconds) {
  float elapsed = 0;
  while (elapsed < seconds && recordingTimeIndicatorImage) {
    recordingTimeIndicatorImage->SetFillAmount(elapsed / seconds);
    bool loud = VoiceLevel() > 0.01f;
    for (auto& p : particles)
      if (p) loud ? p->Play(true) : p->Stop(true);
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
  for (auto& p : particles)
    if (p) p->Stop(true);
}

void TalkSpeakingRecord::StartButtonAffordance() {
  if (affordance_) StopRoutine(affordance_);
  affordance_ = StartRoutine(ButtonAffordance());
}

// Picks its button once, at the start, so it has to be started again when next or done appears.
// With neither shown it ends; otherwise it loops until it is stopped from outside.
Engine::Routine TalkSpeakingRecord::ButtonAffordance() {
  Engine::Ref<Engine::Animator> target = Shown(nextButton)   ? nextAnimator
                                         : Shown(doneButton) ? doneAnimator
                                                             : Engine::Ref<Engine::Animator>();
  if (!target) {
    Debug::Log("Not Found Animator in next or done button.");
    co_return;
  }
  while (true) {
    co_await Engine::WaitForSeconds(ButtonAffordanceSec);
    if (IsRecording() && isPlayingAudio_) continue;
    auto* m = host.Get();
    m->Play(m->Effect(SFXIndex::BUTTON_AFFORDANCE));
    if (target) target->SetTrigger("Affordance");
  }
}

bool TalkSpeakingRecord::WatchingIdle() const {
  auto* m = host.Get();
  return m && m->State() == GameState::RECORDING && !IsRecording() && !isPlayingAudio_ &&
         !isPlayingTutorial_ && !Shown(nextButton) && !Shown(doneButton);
}

// The flag is set before either routine starts, so WatchingIdle() turns false at once and taps on
// the picture and the record button are ignored meanwhile.
void TalkSpeakingRecord::OnIdle() {
  auto* m = host.Get();
  isPlayingTutorial_ = true;
  if (m->IsCleared()) {
    if (recordAnimator) recordAnimator->SetTrigger("Affordance");
    StartRoutine(RecordAffordance());
  } else if (!tutorial_) {
    tutorial_ = StartRoutine(Tutorial());
  }
}

Engine::Routine TalkSpeakingRecord::RecordAffordance() {
  auto* m = host.Get();
  if (affordances_.Speaks()) {
    Activities::ActivityBase::ReportAudio(m->GuidanceSentence(SoundDataIndex::RECORDING_AFFORDANCE));
    co_await m->PlayAndWaitOn(m->GuidanceAudio(SoundDataIndex::RECORDING_AFFORDANCE), SoundIndex::NARRATION);
    affordances_.Next();
  }
  // Restarted before the flag is cleared, so the next reminder is a full TutoTimeLimit away.
  if (idle_) idle_->Restart();
  isPlayingTutorial_ = false;
  if (recordAnimator) recordAnimator->SetTrigger("Idle");
}

// Leads the hand over the sentence picture, then over the record button. The pauses give its
// fade-out time to run before it moves or is hidden.
Engine::Routine TalkSpeakingRecord::Tutorial() {
  auto* m = host.Get();
  // Places the hand and returns the prompt's wait for the caller to await. Without a hand or a
  // target the prompt is still spoken.
  auto step = [&](SoundDataIndex prompt, Engine::Component* over) {
    Activities::ActivityBase::ReportAudio(m->GuidanceSentence(prompt));
    if (hand && over) {
      hand->transform()->SetPosition(over->transform()->position());
      hand->SetActive(true);
      TalkSpeakingHost::CueHand(hand.Get(), "fadein");
    }
    return m->PlayAndWaitOn(m->GuidanceAudio(prompt), SoundIndex::NARRATION);
  };
  co_await step(SoundDataIndex::RECORDING_INSTRUCTION_1, recordImage.Get());
  co_await Engine::WaitForSeconds(1);
  TalkSpeakingHost::CueHand(hand.Get(), "fadeout");
  co_await Engine::WaitForSeconds(1);
  TalkSpeakingHost::WhitenHand(hand.Get());
  co_await step(SoundDataIndex::RECORDING_INSTRUCTION_2, recordButton.Get());
  TalkSpeakingHost::CueHand(hand.Get(), "fadeout");
  co_await Engine::WaitForSeconds(1);
  if (hand) hand->SetActive(false);
  TalkSpeakingHost::WhitenHand(hand.Get());
  if (idle_) idle_->Restart();
  isPlayingTutorial_ = false;
  // The empty handle lets OnIdle() run the tutorial again if the child still has not acted.
  tutorial_ = {};
}

}  // namespace TalkSpeaking
