#include "activities/speaking/voice_recording/VoiceRecordingManager.h"

#include "activities/common/recorder/ButtonLock.h"
#include "activities/common/recorder/RecordScore.h"
#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Cursor.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/talk/TalkContentTables.h"
#include "masterdata/zentri/tracing/TracingTables.h"
#include "platform/device/Toast.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/score/VeskSpeechWrapper.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Common::VoiceRecording {

namespace {

// Zentri text columns may be empty (none); the others are always text.
std::string Str(const std::string& text) { return text; }
std::string Str(const std::optional<std::string>& text) { return text.value_or(""); }

template <class Row>
MasterInfoCommonVoiceRecording CommonOf(const Row& r, int key) {
  MasterInfoCommonVoiceRecording m;
  m.CommonVoiceRecordingMid = key;
  m.Version = r.Version;
  m.KeywordText = r.KeywordText;
  if constexpr (requires { r.KeywordTextUpload; }) m.KeywordTextUpload = r.KeywordTextUpload;
  m.KeywordImg = r.KeywordImg;
  m.KeywordAudio = r.KeywordAudio;
  m.TutorialAudio = Str(r.TutorialAudio);
  m.InstructionAudio = r.InstructionAudio;
  m.InstructionAudioDc = r.InstructionAudioDc;
  m.AffordanceSfx = Str(r.AffordanceSfx);
  if (r.AssessmentSfx.size() >= 4) {
    m.AssessmentAppearSfx = r.AssessmentSfx[0];
    m.AssessmentAwesomeSfx = r.AssessmentSfx[1];
    m.AssessmentGoodSfx = r.AssessmentSfx[2];
    m.AssessmentTryAgainSfx = r.AssessmentSfx[3];
  }
  if constexpr (requires { r.SaveSfx; }) m.SaveSfx = Str(r.SaveSfx);
  m.IntroSentence = Str(r.IntroSentence);
  m.IntroSentenceAudio = Str(r.IntroSentenceAudio);
  m.OutroSentence = r.OutroSentence;
  m.OutroSentenceAudio = r.OutroSentenceAudio;
  return m;
}

bool IsRhyme(ProjectType t) { return t == ProjectType::RHYME_1 || t == ProjectType::RHYME_2; }
bool IsTalk(ProjectType t) { return t == ProjectType::TALK_1 || t == ProjectType::TALK_2; }
bool IsZentri(ProjectType t) {
  return t == ProjectType::ZENTRI_1 || t == ProjectType::ZENTRI_STEM || t == ProjectType::ZENTRI_NATURE;
}

std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

}  // namespace

const std::string& MasterInfoCommonVoiceRecording::UploadText(int i) const {
  auto index = static_cast<size_t>(i);
  if (index < KeywordTextUpload.size() && !KeywordTextUpload[index].empty()) return KeywordTextUpload[index];
  return KeywordText[index];
}

std::string InfoSetter::SoundBundleName(ProjectType type) {
  if (IsRhyme(type)) return "Sounds_rhyme_voice_recording";
  if (IsZentri(type)) return "Sounds_zentri_voice_recording";
  if (IsTalk(type)) return "Sounds_talk_voice_recording";
  return {};
}

std::string InfoSetter::ImageBundleName(ProjectType type, int exerciseID) {
  if (IsRhyme(type)) return Engine::Format("rh0{0}_voicerecording_{1}", exerciseID / 10000, exerciseID);
  if (IsTalk(type)) return Engine::Format("t0{0}_voicerecording_{1}", exerciseID / 10000, exerciseID);
  if (IsZentri(type)) {
    const char* series = type == ProjectType::ZENTRI_STEM     ? "zts"
                         : type == ProjectType::ZENTRI_NATURE ? "ztn"
                                                              : "zt";
    return Engine::Format("{0}_voicerecording_{1}", series, exerciseID);
  }
  return {};
}

VoiceRecordingManager::VoiceRecordingManager(ProjectType type)
    : ActivityManager(InfoSetter::SoundBundleName(type), "VoiceRecording"), projectType_(type) {}

bool VoiceRecordingManager::ReadContent() {
  if (IsRhyme(projectType_)) {
    if (auto row = ReadRow<Orvane::MasterTableRhymeVoiceRecording>()) info_ = CommonOf(*row, exerciseID);
  } else if (IsTalk(projectType_)) {
    if (auto row = ReadRow<Orvane::MasterTableTalkVoiceRecording>()) info_ = CommonOf(*row, exerciseID);
  } else if (IsZentri(projectType_)) {
    if (auto row = ReadRow<Orvane::MasterTableZentriVoiceRecording>()) info_ = CommonOf(*row, exerciseID);
  } else {
    Require(false, "a project type with a content table");
  }
  if (refused()) return false;
  const auto& m = info_;
  size_t keywords = m.KeywordText.size();
  RowChecks need;
  need(recordButton && playButton && keywordButton && nextButton && doneButton && result && numberCounter,
       "the scene's buttons, stamp and counter");
  need(keywords > 0, "a keyword");
  need(m.KeywordImg.size() >= keywords && m.KeywordAudio.size() >= keywords,
       "a picture and a sound per keyword");
  need(!m.AssessmentAppearSfx.empty(), "four stamp sounds");
  need(m.OutroSentence.size() == m.OutroSentenceAudio.size(), "an outro sound per outro text");
  return Accept(need);
}

void VoiceRecordingManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack({.stopsGauge = false});
  isTutorial_ = launch().tutorial;
  imageBundle_ = InfoSetter::ImageBundleName(projectType_, exerciseID);
  if (!ReadContent()) return;
  count_ = static_cast<int>(info_.KeywordText.size());
  Initialize();
  Engine::Ref<VoiceRecordingManager> self = this;
  auto bind = [&](Engine::Button* b, void (VoiceRecordingManager::*handler)()) {
    if (b)
      b->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(recordButton.Get(), &VoiceRecordingManager::OnClickRecord);
  bind(keywordButton.Get(), &VoiceRecordingManager::OnClickKeyword);
  bind(playButton.Get(), &VoiceRecordingManager::OnClickPlay);
  bind(saveButton.Get(), &VoiceRecordingManager::OnClickSave);
  bind(nextButton.Get(), &VoiceRecordingManager::OnClickNext);
  bind(doneButton.Get(), &VoiceRecordingManager::OnClickDone);
  ShowKeyword(currentIdx_);
  numberCounter->Set(count_, false, {});
  Engine::Ref<VoiceRecordingManager> watcher = this;
  auto watch = [&](Affordancer* prompt, Engine::Ref<Engine::Animator> animator, int channel) {
    WatchIdle([watcher, prompt] { return watcher && prompt->running; },
              [watcher, animator, channel] {
                if (!watcher || !animator) return;
                animator->SetTrigger("Affordance");
                if (!watcher->info_.AffordanceSfx.empty())
                  EngineExtension::PlayOneShotSound(watcher->info_.AffordanceSfx, watcher->soundFolder(),
                                                    channel);
              },
              Activities::IdleRule{Affordancer::affordanceTime, false, false, true});
  };
  watch(&recordPrompt_, recordAnimator, PromptChannel);
  watch(&nextPrompt_, nextAnimator, PromptChannel);
  watch(&donePrompt_, doneAnimator, PromptChannel);
}

void VoiceRecordingManager::Initialize() {
  SetRecordState(RecordState::Idle, true);
  if (saveButton) saveButton->SetInteractable(false);
  if (playButton) playButton->SetInteractable(false);
  isPlaying_ = false;
  if (playingImage) playingImage->gameObject()->SetActive(false);
  cycle_.Build(static_cast<int>(RecordingLengthSec));
  ShowNext(nextButton.Get(), nextAnimator.Get(), nextPrompt_, false);
  ShowNext(doneButton.Get(), doneAnimator.Get(), donePrompt_, false);
}

void VoiceRecordingManager::Start() {
  if (refused()) return;
  StartSequence(SequenceManager::CharacterIndex::tamsin, info_.IntroSentence, info_.OutroSentence,
                info_.IntroSentenceAudio, info_.OutroSentenceAudio, [this] {
                  if (isTutorial_) StartRoutine(Tutorial());
                });
}

void VoiceRecordingManager::OnDisable() {
  StopAllRoutines();
  if (!LessonRoot::Present()) return;
  LessonRoot::StopDelayAction();
  SoundManager::AllStop();
}

void VoiceRecordingManager::OnApplicationPause(bool paused) {
  if (paused) {
    if (!recording_) return;
    cycle_.Pause();
    if (autoStop_) StopRoutine(autoStop_);
    autoStop_ = {};
    recording_ = false;
  } else if (recordState_ == RecordState::Recording && !starting_) {
    // The interrupted recording is logged and the attempt starts again.
    cycle_.Stop();
    LogAction("recorded");
    StartRoutine(Attempt());
  }
}

void VoiceRecordingManager::ShowKeyword(int i) {
  if (i >= count_ || !keywordImage) return;
  auto sprite =
      Resources::Load<Engine::Sprite>(imageBundle_ + "/" + info_.KeywordImg[static_cast<size_t>(i)]);
  keywordImage->SetSprite(sprite);
  keywordImage->SetEnabled(sprite != nullptr);
}

Engine::Routine VoiceRecordingManager::PlayOn(std::string sound, int channel) {
  bool ended = false;
  EngineExtension::PlayOneShotSound(sound, soundFolder(), channel, [&ended] { ended = true; });
  co_await Engine::WaitUntil([&] { return ended; });
}

Engine::Routine VoiceRecordingManager::Tutorial() {
  // The hand is shown over a button as a touch hand that fades out after 2 s.
  auto moveHand = [this](Engine::Button* over) {
    if (!hand || !over) return;
    hand->SetActive(true);
    hand->transform()->SetPosition(over->transform()->position());
    if (auto* cursor = hand->GetComponent<Common::Cursor>()) {
      Engine::Ref<Common::Cursor> touch = cursor;
      cursor->SetCursor(Common::eCursorType::Touch, 2, [touch] {
        if (touch) touch->SetCursor(Common::eCursorType::None, 0, {});
      });
    }
  };
  moveHand(keywordButton.Get());
  co_await PlayOn(info_.TutorialAudio, KeywordChannel);
  co_await Engine::WaitForSeconds(1);
  moveHand(recordButton.Get());
  co_await Narration(static_cast<int>(NarrationType::TapRecordButton));
  if (hand) hand->SetActive(false);
  co_await Narration(static_cast<int>(NarrationType::YourTurn));
  isTutorial_ = false;
  co_await PlayKeyword();
  Initialize();
}

Engine::Routine VoiceRecordingManager::Narration(int n) {
  auto i = static_cast<size_t>(n);
  if (i >= info_.InstructionAudio.size()) co_return;
  if (i < info_.InstructionAudioDc.size()) ReportAudio(info_.InstructionAudioDc[i]);
  co_await PlayOn(info_.InstructionAudio[i], KeywordChannel);
  co_await Engine::WaitForSeconds(1);
}

void VoiceRecordingManager::OnClickKeyword() {
  if (recordState_ == RecordState::Recording || isPlaying_ || isTutorial_) return;
  StartRoutine(PlayKeyword());
}

Engine::Routine VoiceRecordingManager::PlayKeyword() {
  SetInteractable({keywordButton.Get(), recordButton.Get()}, false);
  co_await KeywordAudio(currentIdx_);
  SetInteractable({keywordButton.Get(), recordButton.Get()}, true);
}

Engine::Routine VoiceRecordingManager::KeywordAudio(int i) {
  auto index = static_cast<size_t>(i);
  if (index >= info_.KeywordAudio.size() || index >= info_.KeywordText.size() || keywordPlaying_) co_return;
  keywordPlaying_ = true;
  if (playingImage) playingImage->gameObject()->SetActive(true);
  ReportAudio(info_.KeywordText[index]);
  co_await PlayOn(info_.KeywordAudio[index], KeywordChannel);
  if (playingImage) playingImage->gameObject()->SetActive(false);
  keywordPlaying_ = false;
}

void VoiceRecordingManager::OnClickRecord() {
  if (!recordButton || isTutorial_ || refused()) return;
  if (recordState_ != RecordState::Recording)
    StartRoutine(Attempt());
  else
    Stop();
}

Engine::Routine VoiceRecordingManager::Attempt() {
  bool granted = false;
  co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
  if (!granted) co_return;
  SetRecordState(RecordState::Recording, false);
  SetInteractable({playButton.Get(), saveButton.Get()}, false);
  SoundManager::Stop(KeywordChannel);
  starting_ = true;
  stopWhenStarted_ = false;
  Speaking::StartOutcome outcome = Speaking::StartOutcome::Failed;
  co_await cycle_.Start(info_.KeywordText[static_cast<size_t>(currentIdx_)],
                        static_cast<int>(RecordingLengthSec), [&](Speaking::StartOutcome o) { outcome = o; });
  starting_ = false;
  if (outcome == Speaking::StartOutcome::Failed) {
    // Without the speech service the attempt ends at grade 0: the child may go on or try again.
    lastGrade_ = 0;
    SetRecordState(RecordState::Idle, true);
    Engine::Toast::Show(ServiceUnreachableText);
    bool last = currentIdx_ >= count_ - 1;
    ShowNext(last ? doneButton.Get() : nextButton.Get(), last ? doneAnimator.Get() : nextAnimator.Get(),
             last ? donePrompt_ : nextPrompt_, true);
    SetInteractable({nextButton.Get(), doneButton.Get(), recordButton.Get()}, true);
    co_return;
  }
  recording_ = true;
  if (stopWhenStarted_) {
    Stop();
    co_return;
  }
  if (!autoStop_) autoStop_ = StartRoutine(AutoStop());
}

Engine::Routine VoiceRecordingManager::AutoStop() {
  co_await Engine::WaitForSeconds(RecordingLengthSec);
  autoStop_ = {};
  if (recordState_ == RecordState::Recording) Stop();
}

void VoiceRecordingManager::Stop() {
  if (starting_) {
    stopWhenStarted_ = true;
    return;
  }
  recording_ = false;
  cycle_.Stop();
  LogAction("recorded");
  SetRecordState(RecordState::Idle, false);
  if (autoStop_) StopRoutine(autoStop_);
  autoStop_ = {};
  if (currentIdx_ < count_ - 1)
    ShowNext(nextButton.Get(), nextAnimator.Get(), nextPrompt_, true);
  else
    ShowNext(doneButton.Get(), doneAnimator.Get(), donePrompt_, true);
  SetInteractable(
      {nextButton.Get(), doneButton.Get(), recordButton.Get(), playButton.Get(), saveButton.Get()}, false);
  StartRoutine(AfterStop());
}

Engine::Routine VoiceRecordingManager::AfterStop() {
  co_await cycle_.WaitForStreamEnd();
  co_await Playback();
  co_await ShowResult();
  SetInteractable(
      {nextButton.Get(), doneButton.Get(), saveButton.Get(), recordButton.Get(), playButton.Get()}, true);
}

void VoiceRecordingManager::OnClickPlay() {
  Debug::Log("PlayButton is clicked.");
  if (!playButton || !cycle_.Clip() || recordState_ == RecordState::Recording || isTutorial_) return;
  StartRoutine(Playback());
}

Engine::Routine VoiceRecordingManager::Playback() {
  if (!cycle_.Clip()) co_return;
  if (isPlaying_) SoundManager::Stop(KeywordChannel);
  isPlaying_ = true;
  LogAction("played");
  co_await cycle_.Replay(KeywordChannel, true);
  isPlaying_ = false;
}

Engine::Routine VoiceRecordingManager::ShowResult() {
  float score = cycle_.Score(info_.KeywordText[static_cast<size_t>(currentIdx_)]);
  lastGrade_ = Speaking::RecordScore::Grade(score);
  const std::string& gradeSound = lastGrade_ == 2   ? info_.AssessmentAwesomeSfx
                                  : lastGrade_ == 1 ? info_.AssessmentGoodSfx
                                                    : info_.AssessmentTryAgainSfx;
  if (result) {
    if (static_cast<size_t>(lastGrade_) < resultSprites.size() &&
        resultSprites[static_cast<size_t>(lastGrade_)])
      result->SetSprite(resultSprites[static_cast<size_t>(lastGrade_)]);
    result->gameObject()->SetActive(true);
  }
  co_await PlayOn(info_.AssessmentAppearSfx, SoundManager::FindIndex());
  co_await Engine::WaitForSeconds(0.5f);
  co_await PlayOn(gradeSound, SoundManager::FindIndex());
  co_await Engine::WaitForSeconds(0.5f);
  if (result) result->gameObject()->SetActive(false);
}

void VoiceRecordingManager::OnClickSave() { Debug::Log("saveButton is clicked."); }

void VoiceRecordingManager::OnClickNext() {
  if (!nextButton || isTutorial_ || currentIdx_ >= count_ - 1) return;
  ShowNext(nextButton.Get(), nextAnimator.Get(), nextPrompt_, false);
  SetInteractable({playButton.Get(), saveButton.Get(), keywordButton.Get()}, false);
  SetRecordState(RecordState::Idle, false);
  SetInteractable({recordButton.Get()}, false);
  Upload();
  ++currentIdx_;
  ShowKeyword(currentIdx_);
  Engine::Ref<VoiceRecordingManager> self = this;
  numberCounter->Set(count_ - currentIdx_, true, [self] {
    if (self) self->StartRoutine(self->NextKeyword());
  });
}

Engine::Routine VoiceRecordingManager::NextKeyword() {
  co_await Engine::WaitForSeconds(1);
  co_await KeywordAudio(currentIdx_);
  SetInteractable({keywordButton.Get(), recordButton.Get()}, true);
  Prompt(recordAnimator.Get(), recordPrompt_, true);
}

void VoiceRecordingManager::OnClickDone() {
  if (!doneButton || isTutorial_) return;
  ShowNext(doneButton.Get(), doneAnimator.Get(), donePrompt_, false);
  if (backButton) backButton->gameObject()->SetActive(false);
  SetRecordState(RecordState::Idle, false);
  SetInteractable({recordButton.Get(), keywordButton.Get(), playButton.Get(), saveButton.Get()}, false);
  Prompt(recordAnimator.Get(), recordPrompt_, false);
  Upload();
  FinishWithOutro();
}

void VoiceRecordingManager::Upload() {
  recordingText_ = info_.UploadText(currentIdx_);
  auto clip = cycle_.RecordedClip();
  auto* initializer = Engine::FindObjectOfType<Common::ModuleInitializer::VeskSpeechInitializer>();
  if (!clip || recordingText_.empty() || !initializer) return;
  const std::string activityId = launch().exercise.strContentID;
  // The profile id stays out of the log.
  Debug::Log("VeskSpeech::Upload\nacitivityId : " + activityId + ", RecordingText : " + recordingText_);
  auto task = initializer->UploadAudioClipAsync(CurrentProfileId(), clip, recordingText_, activityId, true);
  if (!task.IsValid()) return;
  task.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception())
      Debug::LogError("VeskSpeech::Upload failed: " + Speaking::RecognizerErrorText(error));
  });
}

void VoiceRecordingManager::LogAction(const char* action) {
  LogRecord(VoiceRecordingDataCollectionData{info_.KeywordText[static_cast<size_t>(currentIdx_)], action,
                                             static_cast<double>(cycle_.RecordedSeconds()) * 1000.0});
}

void VoiceRecordingManager::SetRecordState(RecordState state, bool withAffordance) {
  if (!recordButton || !recordAnimator) return;
  recordState_ = state;
  recordAnimator->SetTrigger(Engine::EnumName(state));
  if (state == RecordState::Recording) {
    if (indicator_) StopRoutine(indicator_);
    indicator_ = StartRoutine(RecordTimeIndicator());
    Prompt(recordAnimator.Get(), recordPrompt_, false);
  } else if (state == RecordState::Idle) {
    if (indicator_) StopRoutine(indicator_);
    indicator_ = {};
    if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
    if (withAffordance) Prompt(recordAnimator.Get(), recordPrompt_, true);
  }
  Speaking::ButtonLock::Lock(this, recordButton.Get());
}

Engine::Routine VoiceRecordingManager::RecordTimeIndicator() {
  float elapsed = 0;
  while (elapsed < RecordingLengthSec && recordingTimeIndicatorImage) {
    recordingTimeIndicatorImage->SetFillAmount(elapsed / RecordingLengthSec);
    bool loud = VoiceLevel() > 0.01f;
    for (auto& p : particles)
      if (p) loud ? p->Play(true) : p->Stop(true);
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

void VoiceRecordingManager::Prompt(Engine::Animator* animator, Affordancer& prompt, bool on) {
  prompt.running = on && animator && !isTutorial_;
}

void VoiceRecordingManager::ShowNext(Engine::Button* button, Engine::Animator* animator, Affordancer& prompt,
                                     bool shown) {
  if (!button) return;
  // The button's face and the icon on it come and go together.
  for (auto* image : button->GetComponentsInChildren<Engine::Image>(true)) image->SetEnabled(shown);
  button->SetInteractable(shown);
  Prompt(animator, prompt, shown);
}

void VoiceRecordingManager::SetInteractable(std::initializer_list<Engine::Button*> buttons, bool on) {
  for (auto* b : buttons)
    if (b) b->SetInteractable(on);
}

}  // namespace Common::VoiceRecording
