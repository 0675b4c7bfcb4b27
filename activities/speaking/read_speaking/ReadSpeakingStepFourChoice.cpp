/*
 * Runs the three question rounds of a read-speaking row: a four-choice question, then a recording
 * of the correct answer with a score and a stamp. Initialization loads the row and opens round 0,
 * SecondPhasePlaySequence plays the question and turns on the idle prompts, a correct tap leads to
 * RecordPhase, and a finished recording shows the button that ends the round through the host.
 * Taps and routines share state through flags: isRecording_ is both the running mark and the stop
 * request, while starting_ and startFailed_ carry the result of the asynchronous start. Prompts
 * and clips use sound channel 0, and most taps are ignored while it plays. The host must be set
 * before rows are loaded or sounds are played.
 */
#include "activities/speaking/read_speaking/ReadSpeakingStepFourChoice.h"

#include "activities/common/recorder/ButtonLock.h"
#include "activities/common/recorder/RecordScore.h"
#include "activities/speaking/read_speaking/ReadSpeakingQuizTextObject.h"
#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Toast.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/score/VeskSpeechWrapper.h"

namespace ReadSpeaking {

namespace {

// Lets short content lists pass: an index past the end gives an empty string instead of undefined
// behaviour. The fallback is static because the result is a reference. A reference to a real
// element is valid only as long as the list is.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}

std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

// A GameObject is switched directly, any other component through the object it sits on. The choice
// has to be made with if constexpr, so that the branch that does not fit T is not compiled. Null
// references are skipped, which lets callers pass optional scene parts unchecked.
template <class T>
void Show(const Engine::Ref<T>& object, bool shown) {
  if (!object) return;
  if constexpr (std::is_same_v<T, Engine::GameObject>)
    object->SetActive(shown);
  else
    object->gameObject()->SetActive(shown);
}

}  // namespace

// Serves as the gate for taps. PlaySound and the choice clips go out on channel 0, so a tap during
// a prompt, a clip or its feedback is dropped, not queued. A missing source counts as silence.
bool ReadSpeakingStepFourChoice::ChannelZeroPlaying() {
  auto* source = SoundManager::FindAudioSource(0);
  return source && source->isPlaying();
}

// The listeners hold a Ref and test it before the call, so a click that arrives after this
// component is gone does nothing. Record and play start disabled; RecordPhase and Recording enable
// them later.
void ReadSpeakingStepFourChoice::Awake() {
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  auto bind = [&](const Engine::Ref<Engine::Button>& b, void (ReadSpeakingStepFourChoice::*handler)()) {
    if (b)
      b->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(playButton, &ReadSpeakingStepFourChoice::OnPlayButtonClicked);
  bind(recordButton, &ReadSpeakingStepFourChoice::OnRecordButtonClicked);
  bind(nextRoundButton, &ReadSpeakingStepFourChoice::OnClickedNextRoundButton);
  SetRecordButton(RECRODBUTTONSTATE::RECORD_DISABLE, false);
  SetPlayButton(RECRODBUTTONSTATE::PLAY_DISABLE, false);
  Show(nextRoundButton, false);
  // Taken before any tween has moved the panel. RecordPhase and OnClickedNextRoundButton compute
  // their targets from this fixed height, so the panel does not drift from round to round.
  if (answerPanel) answerPanelHome_ = answerPanel->transform()->localPosition();
}

void ReadSpeakingStepFourChoice::Start() {}

// Recording, RecordPhase and the other member routines use this directly after their waits, so
// they must not be resumed once the component is destroyed.
void ReadSpeakingStepFourChoice::OnDestroy() { StopAllRoutines(); }

void ReadSpeakingStepFourChoice::PlaySound(const std::string& name, std::function<void()> onComplete) {
  EngineExtension::PlayOneShotSound(name, host.Get()->SoundBundleName(), 0, std::move(onComplete));
}

// The cast also covers negative rounds: -1 becomes a huge size_t, fails the comparison and gives
// nullptr. Callers have to test the result.
ReadSpeakingQuizTextObject* ReadSpeakingStepFourChoice::Passage(int round) const {
  return static_cast<size_t>(round) < quizObjects_.size() ? quizObjects_[static_cast<size_t>(round)].Get()
                                                          : nullptr;
}

// Returns false, with an error logged, when the row key lies below FallbackRowKey or the scene
// lacks its passages. Round 0 is set up last, because SettingInfoEachRound reads the titles,
// choices and passages stored here.
bool ReadSpeakingStepFourChoice::Initialization(const Row& row) {
  // The key's distance from FallbackRowKey picks the group of passages. With three rounds, a key
  // one above it gives k = 1, which needs at least 6 children and uses children 3, 4 and 5.
  int k = row.ReadSpeakingActivityMid - ReadSpeakingHost::FallbackRowKey;
  if (k < 0) {
    Debug::LogErrorFormat("######## Wrong Mid[{0}]", row.ReadSpeakingActivityMid);
    return false;
  }
  // The scene holds three passages per row, in row order.
  if (!quizText || quizText->childCount() < (k + 1) * totalRound) {
    Debug::LogErrorFormat("######## No passages for Mid[{0}]", row.ReadSpeakingActivityMid);
    return false;
  }
  quizObjects_.clear();
  for (int j = 0; j < totalRound; ++j) {
    auto* passage = quizText->GetChild(k * totalRound + j)->GetComponent<ReadSpeakingQuizTextObject>();
    if (!passage) {
      Debug::LogErrorFormat("######## No passages for Mid[{0}]", row.ReadSpeakingActivityMid);
      return false;
    }
    Show(passage->thisBody, false);
    Show(passage->answerObject, false);
    quizObjects_.push_back(passage);
  }
  questionTitleList_ = {row.QuestionText1, row.QuestionText2, row.QuestionText3};
  questionAudioList_ = {row.QuestionAudio1, row.QuestionAudio2, row.QuestionAudio3};
  mainSentenceAudioList_ = {row.AnswerAudio1, row.AnswerAudio2, row.AnswerAudio3};
  const std::vector<std::string>* texts[] = {&row.MultipleChoiceText1, &row.MultipleChoiceText2,
                                             &row.MultipleChoiceText3};
  const std::vector<std::string>* audio[] = {&row.MultipleChoiceAudio1, &row.MultipleChoiceAudio2,
                                             &row.MultipleChoiceAudio3};
  // The content lists the correct choice first, so i == 0 sets imCorrect, and the flag travels
  // with the choice through the later shuffle. AffordanceSfx entry 1 is the feedback for the
  // correct choice and entry 2 for the others. At supplies an empty name where an audio list is
  // shorter than its text list.
  for (int j = 0; j < totalRound; ++j) {
    auto& choices = fourChoicesEachRound_[static_cast<size_t>(j)];
    choices.clear();
    for (size_t i = 0; i < texts[j]->size(); ++i)
      choices.push_back(
          FourChoices{i == 0, (*texts[j])[i], At(row.AffordanceSfx, i == 0 ? 1 : 2),
                      EngineExtension::LoadAudipClip(At(*audio[j], i), host.Get()->SoundBundleName())});
  }
  const std::string* recordingAudio[] = {&row.RecordingAudio1, &row.RecordingAudio2, &row.RecordingAudio3};
  for (int j = 0; j < totalRound; ++j) {
    auto& clip = recordingAudioClips_[static_cast<size_t>(j)];
    // Cleared before the skip below, so that the row with no first recording clip does not keep
    // one from a row loaded earlier.
    clip = nullptr;
    if (j == 0 && row.ReadSpeakingActivityMid == EmptyFirstRecordingClipRowKey) continue;
    clip = EngineExtension::LoadAudipClip(*recordingAudio[j], host.Get()->SoundBundleName());
  }
  SettingInfoEachRound(0);
  return true;
}

// Accepts rounds 0 to 2 and is meant to run once per round after Initialization: it shuffles the
// stored choices in place and adds a listener to the passage's listen button. It also resets the
// per-round state, namely the try count and the gauge mark.
void ReadSpeakingStepFourChoice::SettingInfoEachRound(int r) {
  if (r > 2) {
    Debug::LogErrorFormat("######## Round count is [{0}]. Can not over 3", r);
    return;
  }
  round_ = r;
  if (r > 0)
    if (auto* previous = Passage(r - 1)) Show(previous->thisBody, false);
  if (titleText) titleText->SetText(questionTitleList_[static_cast<size_t>(r)]);
  if (auto* passage = Passage(r)) {
    Show(passage->thisBody, true);
    if (passage->listenButton) {
      Engine::Ref<ReadSpeakingStepFourChoice> self = this;
      passage->listenButton->onClick.AddListener([self, r] {
        if (self) self->ListenClicked(r);
      });
    }
  }
  auto& choices = fourChoicesEachRound_[static_cast<size_t>(r)];
  // Must be read before the shuffle, while the correct choice is still at the front.
  dc_correctAnswer_ = choices.empty() ? std::string() : choices.front().choiceText;
  CommonExtension::Shuffle(choices);
  dc_randomFourChoiceList_.clear();
  // On a mismatch the boxes keep their old texts and listeners, and the list of shown choices
  // reported to the host stays empty.
  if (choices.size() != fourChoiceTexts.size()) {
    Debug::LogError("######## Four choices count were not fit");
  } else {
    for (size_t i = 0; i < choices.size(); ++i) {
      const auto& choice = choices[i];
      if (fourChoiceTexts[i]) fourChoiceTexts[i]->SetText(choice.choiceText);
      dc_randomFourChoiceList_.push_back(choice.choiceText);
      if (i < fourChoiceButtons.size() && fourChoiceButtons[i]) {
        Engine::Ref<ReadSpeakingStepFourChoice> self = this;
        int index = static_cast<int>(i);
        // Without this the listener of the previous round would also fire and answer with its old
        // choice. The new one keeps its own copy of the choice, independent of later changes to
        // the list.
        fourChoiceButtons[i]->onClick.RemoveAllListeners();
        fourChoiceButtons[i]->onClick.AddListener([self, index, choice] {
          if (self) self->OnAnswerButtonClicked(index, choice);
        });
      }
      // boxColorSetting is read by position: 0 to 3 are the normal box colours, 4 the normal text
      // colour, and 5 and 6 the box and text colours after a wrong answer. This restores what the
      // wrong-answer path changed in the round before.
      if (i < fourChoiceImages.size() && fourChoiceImages[i] && i < boxColorSetting.size())
        fourChoiceImages[i]->SetColor(boxColorSetting[i]);
      if (fourChoiceTexts[i] && boxColorSetting.size() > 4) fourChoiceTexts[i]->SetColor(boxColorSetting[4]);
      if (i < fourChoiceIcon.size()) Show(fourChoiceIcon[i], true);
      if (i < fourChoiceWrongIcon.size()) Show(fourChoiceWrongIcon[i], false);
    }
  }
  AnswerButtonsOnOFF(true);
  Show(nextRoundButton, false);
  // Round 2 is the last one, so its button gets the picture for finishing.
  if (r == 2 && nextRoundButton)
    if (auto* image = nextRoundButton->GetComponent<Engine::Image>()) image->SetSprite(nextRoundToDoneImage);
  isCountingOver_ = false;
  dc_tryCount_ = 0;
}

// Idle monitoring starts only after the delay, so the time before the question does not count
// towards the first prompt.
Engine::Routine ReadSpeakingStepFourChoice::SecondPhasePlaySequence(float delay) {
  Debug::Log("######## Second phase start!");
  co_await Engine::WaitForSeconds(delay);
  isTutoAndAffordMonitoring_ = true;
  isFourChoiceTutoAffordMonitor_ = true;
  PlaySound(questionAudioList_[static_cast<size_t>(round_)]);
}

void ReadSpeakingStepFourChoice::AnswerButtonsOnOFF(bool on) {
  for (auto& b : fourChoiceButtons)
    if (b) b->SetInteractable(on);
}

// Counts idle time and gives a prompt once it exceeds TutorialSeconds. A press anywhere restarts
// the count, even outside tutorial mode, while time is added only when the host reports a
// tutorial. isFourChoiceTutoAffordMonitor_ tells which of the two phases the prompt is for.
void ReadSpeakingStepFourChoice::Update() {
  if (!isTutoAndAffordMonitoring_) return;
  if (Engine::Input::GetMouseButtonDown(0)) {
    Debug::Log("######## Touch detected");
    tutorialTimer_ = 0;
    return;
  }
  auto* m = host.Get();
  if (!m || !m->IsTutorial()) return;
  tutorialTimer_ += Engine::Time::deltaTime();
  if (tutorialTimer_ <= TutorialSeconds) return;
  tutorialTimer_ = 0;
  if (isFourChoiceTutoAffordMonitor_)
    TutorialEffects_fourChoice();
  else
    TutorialEffects_recording();
}

// While the counter still allows speech, the spoken instruction is played, afterwards just the
// affordance sound. The panel animation runs in both cases. Next() comes last, so that the current
// prompt is judged by the count before it.
void ReadSpeakingStepFourChoice::TutorialEffects_fourChoice() {
  if (fourChoiceTutorialCount_.Speaks()) {
    lastPromptSound_ = At(Info().InstructionAudio, 1);
  } else {
    Debug::LogFormat("Four choice Tutorial count is full[{0}] So go Affordance",
                     static_cast<int>(fourChoiceTutorialCount_));
    lastPromptSound_ = At(Info().AffordanceSfx, 0);
  }
  PlaySound(lastPromptSound_);
  if (answerPanelAnimator) answerPanelAnimator->SetTrigger("affordance");
  fourChoiceTutorialCount_.Next();
}

void ReadSpeakingStepFourChoice::TutorialEffects_recording() {
  if (recordingTutorialCount_.Speaks()) {
    lastPromptSound_ = At(Info().InstructionAudio, 4);
    PlaySound(lastPromptSound_);
    StartRoutine(TutorialEffects_hand());
  } else {
    Debug::LogFormat("Recording Tutorial count is full[{0}] So go Affordance",
                     static_cast<int>(recordingTutorialCount_));
    lastPromptSound_ = At(Info().AffordanceSfx, 0);
    PlaySound(lastPromptSound_);
    if (recordButton) {
      auto* t = recordButton->transform();
      auto pulse = Engine::Tweens::CreateSequence();
      pulse.Append(Engine::TweenScale(t, 1.2f, 0.3f).SetEase(Engine::Ease::OutBack));
      pulse.Append(Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack));
      pulse.SetTarget(t);
    }
  }
  recordingTutorialCount_.Next();
}

// The hand stays for 3 seconds in total, with the fade triggered after 2. The references are
// tested again after the waits, since the objects may have gone in the meantime.
Engine::Routine ReadSpeakingStepFourChoice::TutorialEffects_hand() {
  if (!tutorialHand) co_return;
  tutorialHand->SetActive(true);
  co_await Engine::WaitForSeconds(2);
  if (tutorialHandAnimator) tutorialHandAnimator->SetTrigger("fadeout");
  co_await Engine::WaitForSeconds(1);
  if (tutorialHand) tutorialHand->SetActive(false);
}

// Handles a tap in two parts: the try is counted and reported to the host at once, and the visible
// result follows in afterClip when the choice's own clip has ended. The correct path then leads to
// RecordPhase, the wrong path leaves the buttons active for another try.
void ReadSpeakingStepFourChoice::OnAnswerButtonClicked(int index, FourChoices choice) {
  if (ChannelZeroPlaying()) {
    Debug::Log("######## Audio is Playing now!");
    return;
  }
  auto i = static_cast<size_t>(index);
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  int attempt = 0;
  std::function<void()> afterClip;
  if (choice.imCorrect) {
    Debug::Log("######## Correct!");
    AnswerButtonsOnOFF(false);
    // Recording takes its target text and its length from this choice, also when it restarts after
    // an application pause.
    currentAnswerChoice_ = choice;
    if (i < fourChoiceParticles.size() && fourChoiceParticles[i]) fourChoiceParticles[i]->Play(true);
    attempt = ++dc_tryCount_;
    // correctAudioPath holds the feedback sound for correct and wrong choices alike, as filled in
    // by Initialization.
    afterClip = [self, feedback = choice.correctAudioPath] {
      if (!self) return;
      self->PlaySound(feedback);
      if (auto* passage = self->Passage(self->round_)) Show(passage->answerObject, true);
      self->StartRoutine(self->RecordPhase());
    };
  } else {
    Debug::Log("######## Wrong!");
    // A box already showing its wrong icon is reported as attempt 0 and not counted again. Tapping
    // wrong box A, A again and then the correct box reports 1, 0 and 2.
    bool marked =
        i < fourChoiceWrongIcon.size() && fourChoiceWrongIcon[i] && fourChoiceWrongIcon[i]->activeSelf();
    attempt = marked ? 0 : ++dc_tryCount_;
    afterClip = [self, i, feedback = choice.correctAudioPath] {
      if (!self) return;
      if (i < self->fourChoiceIcon.size()) Show(self->fourChoiceIcon[i], false);
      if (i < self->fourChoiceWrongIcon.size()) Show(self->fourChoiceWrongIcon[i], true);
      if (self->boxColorSetting.size() > 6) {
        if (i < self->fourChoiceImages.size() && self->fourChoiceImages[i])
          self->fourChoiceImages[i]->SetColor(self->boxColorSetting[5]);
        if (i < self->fourChoiceTexts.size() && self->fourChoiceTexts[i])
          self->fourChoiceTexts[i]->SetColor(self->boxColorSetting[6]);
      }
      self->PlaySound(feedback);
    };
  }
  host.Get()->ReadSpeakingActivityDataCollection_fourChoiceStep(dc_correctAnswer_, dc_randomFourChoiceList_,
                                                                attempt, choice.choiceText, choice.imCorrect);
  // A choice without a clip goes on at once rather than never.
  if (choice.textAudio)
    EngineExtension::PlayOneShotSound(choice.textAudio, 0, afterClip);
  else
    afterClip();
}

void ReadSpeakingStepFourChoice::ListenClicked(int round) {
  if (ChannelZeroPlaying()) return;
  auto* passage = Passage(round);
  if (!passage) return;
  // The button shows its playing picture until the sound's completion callback switches it back.
  // The callback holds the passage by Ref because the passage may be gone by then.
  passage->ShiftListenButtonImage(true);
  Engine::Ref<ReadSpeakingQuizTextObject> p = passage;
  PlaySound(mainSentenceAudioList_[static_cast<size_t>(round)], [p] {
    if (p) p->ShiftListenButtonImage(false);
  });
}

// Swaps the answer panel for the record panel. The waits of 0.5, 0.5 and 1.5 seconds mean that the
// record button becomes usable 2.5 seconds after the phase begins, once the instruction has had
// time to start.
Engine::Routine ReadSpeakingStepFourChoice::RecordPhase() {
  Debug::Log("######## Record phase start!");
  // From here on idle prompts are about recording instead of the four choices.
  isFourChoiceTutoAffordMonitor_ = false;
  co_await Engine::WaitForSeconds(0.5f);
  if (answerPanel)
    Engine::TweenLocalMoveY(answerPanel->transform(), answerPanelHome_.y - AnswerPanelShift, 0.8f)
        .SetEase(Engine::Ease::InBack);
  Show(recordPanel, true);
  co_await Engine::WaitForSeconds(0.5f);
  PlaySound(At(Info().InstructionAudio, 3));
  co_await Engine::WaitForSeconds(1.5f);
  SetRecordButton(RECRODBUTTONSTATE::RECORD_ABLE, true);
}

void ReadSpeakingStepFourChoice::CheckRequestUserAuthorization() {
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  StartRoutine(Speaking::RecordCycle::AskPermission([self](bool allowed) {
    if (!self) return;
    self->isMicAllowed_ = allowed;
    Debug::LogFormat("######## is Mic allowed:[{0}]", allowed);
  }));
}

void ReadSpeakingStepFourChoice::BlockRecordButton() {
  if (recordButton) Speaking::ButtonLock::Lock(this, recordButton.Get());
}

// Works as a toggle. A press during a recording just clears isRecording_; the loop in Recording
// notices it on its next pass and does the actual stopping, so the clean-up lives in one place.
void ReadSpeakingStepFourChoice::OnRecordButtonClicked() {
  if (ChannelZeroPlaying()) return;
  CheckRequestUserAuthorization();
  if (!isMicAllowed_) {
    Debug::LogFormat("######## Return by Mic allowed:[{0}]", isMicAllowed_);
    return;
  }
  Debug::LogFormat("######## Record Start! and is Recording[{0}]", isRecording_);
  BlockRecordButton();
  if (isRecording_) {
    isRecording_ = false;
    // Passes the button's present interactable state back, so that only the sprite changes.
    SetRecordButton(RECRODBUTTONSTATE::RECORD_ABLE, recordButton && recordButton->interactable());
    return;
  }
  // A new attempt must not begin while the previous start is still connecting or the cycle is
  // still at work, since both share cycle_.
  if (starting_ || cycle_.IsExecuting()) {
    Debug::Log("######## ApeechRecognizer still excuting!");
    return;
  }
  // Idle prompts would sound into the recording. SecondPhasePlaySequence turns them on again.
  isTutoAndAffordMonitoring_ = false;
  isPlayAble_ = false;
  SetPlayButton(RECRODBUTTONSTATE::PLAY_DISABLE, false);
  isRecording_ = true;
  Show(recordAssesmentParticle, false);
  Show(nextRoundButton, false);
  if (auto* passage = Passage(round_); passage && passage->listenButton)
    passage->listenButton->SetInteractable(false);
  if (recordAssessmentImage) {
    Engine::Ref<ReadSpeakingStepFourChoice> self = this;
    // Fades out the stamp of the previous attempt, then hides it and restores full opacity, as the
    // image would otherwise stay transparent the next time it is shown.
    Engine::TweenFade(recordAssessmentImage.Get(), 0, 0.5f).OnComplete([self] {
      if (!self) return;
      Show(self->recordAssessmentObj, false);
      if (self->recordAssessmentImage) self->recordAssessmentImage->SetColor(Engine::Color(1, 1, 1, 1));
    });
  }
  recording_ = StartRoutine(Recording(currentAnswerChoice_));
}

// Starts the recognizer in a routine of its own, so Recording can already run the gauge while the
// connection is made. starting_ is set before the routine is launched, so that the wait in
// Recording cannot miss a start in progress.
void ReadSpeakingStepFourChoice::StartRecord(int seconds, const std::string& target) {
  starting_ = true;
  startFailed_ = false;
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  // The lambda captures nothing and takes its arguments by value: a coroutine keeps copies of its
  // parameters, but not of the closure, which ends with StartRecord. granted and outcome live in
  // the coroutine frame, so the callbacks may refer to them across the awaits.
  auto start = [](Engine::Ref<ReadSpeakingStepFourChoice> self, int seconds,
                  std::string target) -> Engine::Routine {
    bool granted = false;
    co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
    if (!self) co_return;
    if (!granted) {
      self->starting_ = false;
      co_return;
    }
    SoundManager::Stop(1);
    auto outcome = Speaking::StartOutcome::Failed;
    co_await self->cycle_.Start(target, seconds, [&](Speaking::StartOutcome o) { outcome = o; });
    // The component may have been destroyed during the await, so self is tested before its members
    // are touched again.
    if (!self) co_return;
    self->starting_ = false;
    self->startFailed_ = outcome == Speaking::StartOutcome::Failed;
  };
  StartRoutine(start(self, seconds, target));
}

// Carries one attempt from start to stamp: it starts the recognizer, runs the gauge until time is
// up, the user stops or the start fails, then stops the cycle, waits for its stream to end and
// scores the transcript. The choice is taken by value because the routine outlives the caller's
// argument.
Engine::Routine ReadSpeakingStepFourChoice::Recording(FourChoices choice) {
  co_await Engine::NextFrame();
  float clipLength = choice.textAudio ? choice.textAudio->length() : 0.0f;
  // The time allowed is the length of the model clip plus a margin, or the margin alone without a
  // clip. The cast below drops the fraction: 5.7 seconds passes 5 to the cycle, while the loop and
  // the gauge run for 5.7.
  recordingTime_ = clipLength + ExtraRecordSeconds;
  StartRecord(static_cast<int>(recordingTime_), choice.choiceText);
  SetRecordButton(RECRODBUTTONSTATE::RECORDING, recordButton && recordButton->interactable());
  float timer = 0;
  while (timer < recordingTime_ && !startFailed_) {
    if (!isRecording_) {
      Debug::Log("######## Recording Stop!");
      if (recordGageImage) recordGageImage->SetFillAmount(0);
      timer = recordingTime_;
      break;
    }
    timer += Engine::Time::deltaTime();
    if (recordGageImage) recordGageImage->SetFillAmount(std::min(timer / recordingTime_, 1.0f));
    bool loud = cycle_.Microphone() && cycle_.VoiceLevel() > 0.01f;
    // In the last second the particles are left as they are, and the loop after this one stops
    // them. With 5.7 seconds, the voice level steers them until 4.7.
    if (timer < recordingTime_ - 1)
      for (auto& p : recordingParticles)
        if (p) loud ? p->Play(true) : p->Stop(true);
    co_await Engine::NextFrame();
  }
  for (auto& p : recordingParticles)
    if (p) p->Stop(true);
  Debug::Log("######## Recording Time End!");
  // A start still connecting is let finish, so that the stop reaches its recognizer.
  co_await Engine::WaitUntil([this] { return !starting_; });
  // Read after the wait, because startFailed_ is settled only once starting_ has been cleared.
  bool failed = startFailed_;
  if (!failed) cycle_.Stop();
  isPlayAble_ = true;
  SetPlayButton(RECRODBUTTONSTATE::PLAY_ABLE, true);
  // Keeps the current sprite but blocks the button until the stream has ended, so that no new
  // attempt can begin on a cycle that is still finishing.
  SetRecordButton(recordSprite_, false);
  if (!failed) co_await cycle_.WaitForStreamEnd();
  Debug::Log("######## Recording end!");
  isRecording_ = false;
  SetRecordButton(RECRODBUTTONSTATE::RECORD_ABLE, true);
  if (recordGageImage) recordGageImage->SetFillAmount(0);
  Show(nextRoundButton, true);
  if (nextRoundButton) nextRoundButton->SetInteractable(true);
  if (failed) Engine::Toast::Show(ServiceUnreachableText);
  // A failed start or a missing result scores 0 and still goes through the assessment, so the
  // child gets a stamp and can move on.
  float score = failed || !cycle_.HasResult()
                    ? 0.0f
                    : CalculateScore(choice.choiceText, cycle_.LatestResult().transcript);
  dc_srScore_ = score;
  RecordAssessment(score);
  recording_ = {};
}

float ReadSpeakingStepFourChoice::CalculateScore(const std::string& target, const std::string& transcript) {
  return Speaking::RecordScore::CalculateScore(target, transcript);
}

// Turns the score into a stamp: 0 from AwesomeScore up, 1 from GoodScore up, 2 below. The stamp
// picks the sprite, and stamp + 1 the grade sound, because entry 0 is the sound played first for
// every grade. A score exactly at GoodScore, if below AwesomeScore, gives stamp 1, sound 2 and
// particles.
void ReadSpeakingStepFourChoice::RecordAssessment(float score) {
  int stamp = score >= Speaking::RecordScore::AwesomeScore ? 0
              : score >= Speaking::RecordScore::GoodScore  ? 1
                                                           : 2;
  lastStamp_ = stamp;
  if (recordAssessmentImage && static_cast<size_t>(stamp) < recordAssessmentSprite.size())
    recordAssessmentImage->SetSprite(recordAssessmentSprite[static_cast<size_t>(stamp)]);
  if (recordAssessmentImage) recordAssessmentImage->SetColor(Engine::Color(1, 1, 1, 1));
  Show(recordAssesmentParticle, stamp < 2);
  Show(recordAssessmentObj, true);
  const auto& sounds = Info().AssessmentSfx;
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  // The steps are chained through completion callbacks: opening sound, grade sound, gauge, then
  // the replay of the child's clip. The listen button, disabled when recording began, is enabled
  // when that replay ends.
  PlaySound(At(sounds, 0), [self, grade = At(sounds, static_cast<size_t>(stamp) + 1)] {
    if (!self) return;
    self->PlaySound(grade, [self] {
      if (!self) return;
      Debug::Log("######## Assessment over.");
      // The gauge counts once per round. Further recordings in the same round find the mark set,
      // and SettingInfoEachRound clears it.
      if (!self->isCountingOver_) {
        self->isCountingOver_ = true;
        if (auto* gauge = self->host.Get()->GetGaugeCountCountingUI()) gauge->Counting(true, {});
      }
      auto* passage = self->Passage(self->round_);
      Engine::Ref<Engine::Button> listen = passage ? passage->listenButton : Engine::Ref<Engine::Button>();
      if (auto clip = self->cycle_.Clip())
        EngineExtension::PlayOneShotSound(clip, Recorder.replayChannel, [listen] {
          if (listen) listen->SetInteractable(true);
        });
    });
  });
}

void ReadSpeakingStepFourChoice::OnPlayButtonClicked() {
  if (ChannelZeroPlaying()) return;
  Debug::LogFormat("######## Play button Clicked! And able[{0}]", isPlayAble_);
  if (!isPlayAble_) return;
  // Blocks a second replay and a new recording while the clip plays. restore undoes both, either
  // when the clip ends or at once when there is none.
  isPlayAble_ = false;
  SetRecordButton(RECRODBUTTONSTATE::RECORD_DISABLE, false);
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  auto restore = [self] {
    if (!self) return;
    self->isPlayAble_ = true;
    self->SetRecordButton(RECRODBUTTONSTATE::RECORD_ABLE, true);
  };
  auto clip = cycle_.Clip();
  if (!clip) {
    Debug::Log("######## Recorded clip is null");
    restore();
    return;
  }
  EngineExtension::PlayOneShotSound(clip, Recorder.replayChannel, restore);
}

// Closes the round: locks the buttons, uploads the recording and hands over to the host through
// RoundEnd. The button is disabled first, so that a quick second press cannot end the round twice.
void ReadSpeakingStepFourChoice::OnClickedNextRoundButton() {
  auto* m = host.Get();
  if (!m || !nextRoundButton) return;
  nextRoundButton->SetInteractable(false);
  Debug::LogFormat("######## Go to next round. [{0}]round RecordingPhaseEnd.", round_);
  SetPlayButton(RECRODBUTTONSTATE::PLAY_DISABLE, false);
  SetRecordButton(RECRODBUTTONSTATE::RECORD_DISABLE, false);
  isPlayAble_ = false;
  const std::string& sentence = At(Info().OutroSentenceAudioUpload, static_cast<size_t>(round_));
  Debug::Log("######## Upload AudioClip name is :[" + sentence + "]");
  UploadAudioClipToVeskSpeech(sentence);
  // The length of the recording clip (0 without one).
  double duration = cycle_.Clip() ? static_cast<double>(cycle_.Clip()->length()) : 0.0;
  // Copied before RoundEnd, which in the last round is called ahead of the report below; setting
  // up a round overwrites dc_correctAnswer_.
  std::string answer = dc_correctAnswer_;
  double score = dc_srScore_;
  Engine::Ref<ReadSpeakingStepFourChoice> self = this;
  // With three rounds, rounds 0 and 1 slide the page away and round 2 ends directly. RoundEnd
  // waits until the page has left, so the change of content is not seen. The hidden answer panel
  // needs 0.8 seconds to get home and is shown again after the 1 second slide.
  if (round_ < totalRound - 1) {
    if (answerPanel) {
      answerPanel->SetActive(false);
      Engine::TweenLocalMoveY(answerPanel->transform(), answerPanelHome_.y, 0.8f);
    }
    Engine::TweenLocalMoveY(transform(), HiddenPageY, 1).SetEase(Engine::Ease::InBack).OnComplete([self] {
      if (!self) return;
      Show(self->answerPanel, true);
      self->host.Get()->RoundEnd();
      Show(self->recordAssessmentObj, false);
      Show(self->recordPanel, false);
      Show(self->nextRoundButton, false);
    });
  } else {
    m->RoundEnd();
    Show(nextRoundButton, false);
  }
  m->ReadSpeakingActivityDataCollection_recordingStep(answer, duration, score);
}

// Does nothing without a recorded clip, a sentence name or an initializer in the scene. The upload
// runs in the background and a failure is only logged, so it does not hold up the next round.
void ReadSpeakingStepFourChoice::UploadAudioClipToVeskSpeech(const std::string& sentence) {
  auto clip = cycle_.RecordedClip();
  auto* initializer = Engine::FindObjectOfType<Common::ModuleInitializer::VeskSpeechInitializer>();
  if (!clip || sentence.empty() || !initializer) return;
  const std::string activityId = host.Get()->launch().exercise.strContentID;
  // The profile id stays out of the log.
  Debug::Log("VeskSpeech::Upload\nacitivityId : " + activityId + ", RecordingText : " + sentence);
  auto task = initializer->UploadAudioClipAsync(CurrentProfileId(), clip, sentence, activityId, true);
  if (!task.IsValid()) return;
  task.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception())
      Debug::LogError("VeskSpeech::Upload failed: " + Speaking::RecognizerErrorText(error));
  });
}

// Pausing suspends the cycle but leaves isRecording_ set. That flag makes the return to the
// application start a fresh attempt, and keeps the new routine's loop from taking it for a stop
// request.
void ReadSpeakingStepFourChoice::OnApplicationPause(bool paused) {
  if (!isRecording_) return;
  if (paused) {
    cycle_.Pause();
    return;
  }
  // The interrupted attempt starts again with the answer's text.
  if (recording_) StopRoutine(recording_);
  recording_ = StartRoutine(Recording(currentAnswerChoice_));
}

// The state's numeric value is the index into recordStateSprite, so the enum and the sprite list
// must keep the same order. The state is stored even without a button or sprite, and Recording
// uses it to change interactability without changing the picture.
void ReadSpeakingStepFourChoice::SetRecordButton(RECRODBUTTONSTATE state, bool interactable) {
  recordSprite_ = state;
  if (!recordButton) return;
  if (auto* image = recordButton->GetComponent<Engine::Image>();
      image && static_cast<size_t>(state) < recordStateSprite.size())
    image->SetSprite(recordStateSprite[static_cast<size_t>(state)]);
  recordButton->SetInteractable(interactable);
}

// Uses the same sprite list as the record button, so the play states need their own positions in
// it.
void ReadSpeakingStepFourChoice::SetPlayButton(RECRODBUTTONSTATE state, bool interactable) {
  playSprite_ = state;
  if (!playButton) return;
  if (auto* image = playButton->GetComponent<Engine::Image>();
      image && static_cast<size_t>(state) < recordStateSprite.size())
    image->SetSprite(recordStateSprite[static_cast<size_t>(state)]);
  playButton->SetInteractable(interactable);
}

}  // namespace ReadSpeaking
