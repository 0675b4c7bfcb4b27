/*
 * Drives the voice-recording activity from content check to upload. Awake finds the parts, reads
 * the row and wires the taps; Start runs the intro and, on a first play, the tutorial. Recording
 * then passes through coroutines: Attempt starts it, Stop ends it, AfterStop replays the clip and
 * shows the stamp, and next or done uploads the last clip. currentIdx_ picks the keyword for text,
 * picture, sound, score and log alike. starting_, recording_, stopWhenStarted_ and autoStop_ tell
 * how far an attempt has come, and taps, the timer and app pauses depend on them.
 */
#include "activities/speaking/voice_recording/VoiceRecordingManager.h"

#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Cursor.h"
#include "lessons/state/LessonRoot.h"
#include "platform/device/Toast.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "speech/score/VeskSpeechWrapper.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Common::VoiceRecording {

namespace {

std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

// A part already set in the scene is kept; the search fills in just the empty references.
template <class Part>
void Find(Engine::Ref<Part>& part) {
  if (!part) part = Engine::FindObjectOfType<Part>();
}

// Null parts are skipped, which matters for the save button: ReadContent does not demand it.
template <class... Parts>
void Interactable(bool on, const Parts&... parts) {
  ((parts ? parts->SetInteractable(on) : void()), ...);
}

}  // namespace

VoiceRecordingManager::VoiceRecordingManager(ProjectType type)
    : ActivityManager(InfoSetter::SoundBundleFor(type), "VoiceRecording") {}

const MasterInfoCommonVoiceRecording& VoiceRecordingManager::MasterInfo() const {
  // The result is returned by reference, so the empty fallback must outlive the call.
  static const MasterInfoCommonVoiceRecording none;
  return infoSetter ? infoSetter->MasterInfo : none;
}

const std::string& VoiceRecordingManager::ImageBundleName() const {
  static const std::string none;
  return infoSetter ? infoSetter->ImageBundleName : none;
}

float VoiceRecordingManager::CurrentScore() const {
  // The index is not checked here: ReadContent refuses a row without keywords, and OnClickNext
  // does not step past the last one.
  return cycle_.Score(MasterInfo().KeywordText[static_cast<size_t>(currentIdx_)]);
}

// The first two checks return at once because what follows reads the row; the later ones are
// gathered in need and judged together by Accept.
bool VoiceRecordingManager::ReadContent() {
  if (!infoSetter) infoSetter = GetComponent<InfoSetter>();
  Find(infoSetter);
  if (!Require(infoSetter && infoSetter->HasTable(), "a project type with a content table")) return false;
  if (!Require(infoSetter->Initialize(exerciseID), "row exists")) return false;
  const auto& m = MasterInfo();
  size_t keywords = m.KeywordText.size();
  RowChecks need;
  need(recordButton && playButton && keywordButton && nextButton && doneButton && result && numberCounter,
       "the scene's buttons, stamp and counter");
  need(keywords > 0, "a keyword");
  need(m.KeywordImg.size() >= keywords && m.KeywordAudio.size() >= keywords,
       "a picture and a sound per keyword");
  // CommonOf fills the four stamp sounds together or not at all, so testing the first one covers a
  // list that is too short.
  need(!m.AssessmentAppearSfx.empty(), "four stamp sounds");
  need(m.OutroSentence.size() == m.OutroSentenceAudio.size(), "an outro sound per outro text");
  return Accept(need);
}

void VoiceRecordingManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack({.stopsGauge = false});
  // Must be set before Initialize, because the record button's idle prompt refuses to start while
  // IsTutorial is true.
  isTutorial_ = launch().tutorial;
  Find(recordButton);
  Find(saveButton);
  Find(playButton);
  Find(keywordButton);
  Find(numberCounter);
  Find(result);
  // The parts are looked up before this because ReadContent checks them. On a refusal no listener
  // is added and count_ stays 0.
  if (!ReadContent()) return;
  count_ = static_cast<int>(MasterInfo().KeywordText.size());
  Initialize();
  Engine::Ref<VoiceRecordingManager> self = this;
  auto on = [self](void (VoiceRecordingManager::*handler)()) {
    return [self, handler] {
      if (self) (self.Get()->*handler)();
    };
  };
  recordButton->AddListener(on(&VoiceRecordingManager::OnClickRecord));
  keywordButton->AddListener(on(&VoiceRecordingManager::OnClickKeyword));
  playButton->AddListener(on(&VoiceRecordingManager::OnClickPlay));
  if (saveButton) saveButton->AddListener(on(&VoiceRecordingManager::OnClickSave));
  nextButton->AddListener(on(&VoiceRecordingManager::OnClickNext));
  doneButton->AddListener(on(&VoiceRecordingManager::OnClickDone));
  ShowKeyword(currentIdx_);
  // Shows the keywords still to do, the current one included: with three keywords 3, then 2 and 1
  // as OnClickNext subtracts currentIdx_.
  numberCounter->Set(count_, false, {});
}

// Runs in Awake and again at the end of the tutorial, so each part's Initialize must bear being
// called twice.
void VoiceRecordingManager::Initialize() {
  recordButton->Initialize(this);
  if (saveButton) saveButton->Initialize();
  playButton->Initialize();
  keywordButton->Initialize();
  cycle_.Build(static_cast<int>(RecordingLengthSec));
  nextButton->Initialize(this);
  doneButton->Initialize(this);
}

void VoiceRecordingManager::Start() {
  if (refused()) return;
  const auto& info = MasterInfo();
  StartSequence(SequenceManager::CharacterIndex::tamsin, info.IntroSentence, info.OutroSentence,
                info.IntroSentenceAudio, info.OutroSentenceAudio, [this] {
                  if (isTutorial_) StartRoutine(Tutorial());
                });
}

// Routines are stopped even when no LessonRoot is present; the delayed action and the sounds are
// stopped just when there is one.
void VoiceRecordingManager::OnDisable() {
  StopAllRoutines();
  if (!LessonRoot::Present()) return;
  LessonRoot::StopDelayAction();
  SoundManager::AllStop();
}

void VoiceRecordingManager::OnApplicationPause(bool paused) {
  if (paused) {
    // recording_ is set once the cycle has started and cleared by Stop, so a pause during the
    // start or between recordings changes nothing here. The button stays in the Recording state,
    // and that is how the resume branch knows an attempt was cut off.
    if (!recording_) return;
    cycle_.Pause();
    if (autoStop_) StopRoutine(autoStop_);
    // With the handle cleared, the repeated Attempt can start a fresh timer of full length.
    autoStop_ = {};
    recording_ = false;
  } else if (recordState() == RecordState::Recording && !starting_) {
    // The interrupted recording is logged and the attempt starts again.
    cycle_.Stop();
    LogAction("recorded");
    StartRoutine(Attempt());
  }
}

void VoiceRecordingManager::ShowKeyword(int i) {
  if (i >= count_ || !keywordButton) return;
  // The index into KeywordImg needs no check of its own: ReadContent ensures a picture for each
  // keyword.
  keywordButton->Set(ImageBundleName() + "/" + MasterInfo().KeywordImg[static_cast<size_t>(i)]);
}

// Turns the end callback into something a routine can await. The flag lives in the coroutine
// frame, so it is still there when the callback sets it during the wait.
Engine::Routine VoiceRecordingManager::PlayOn(std::string sound, int channel) {
  bool ended = false;
  EngineExtension::PlayOneShotSound(sound, soundFolder(), channel, [&ended] { ended = true; });
  co_await Engine::WaitUntil([&] { return ended; });
}

Engine::Routine VoiceRecordingManager::Tutorial() {
  // The hand is shown over a button as a touch hand that fades out after 2 s.
  auto moveHand = [this](Engine::Component* over) {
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
  // The hand may fade before this narration ends; it moves on to the record button a second after
  // the end.
  co_await PlayOn(MasterInfo().TutorialAudio, KeywordChannel);
  co_await Engine::WaitForSeconds(1);
  moveHand(recordButton.Get());
  co_await Narration(static_cast<int>(NarrationType::TapRecordButton));
  if (hand) hand->SetActive(false);
  co_await Narration(static_cast<int>(NarrationType::YourTurn));
  // Cleared before the second Initialize, which can then start the record button's prompt; the
  // first one, in Awake, was refused it.
  isTutorial_ = false;
  co_await PlayKeyword();
  Initialize();
}

// The number indexes both instruction lists. Without a sound the step is skipped, pause included;
// without a matching Dc name the sound plays unreported.
Engine::Routine VoiceRecordingManager::Narration(int n) {
  auto i = static_cast<size_t>(n);
  if (i >= MasterInfo().InstructionAudio.size()) co_return;
  if (i < MasterInfo().InstructionAudioDc.size()) ReportAudio(MasterInfo().InstructionAudioDc[i]);
  co_await PlayOn(MasterInfo().InstructionAudio[i], KeywordChannel);
  co_await Engine::WaitForSeconds(1);
}

void VoiceRecordingManager::OnClickKeyword() {
  if (recordState() == RecordState::Recording || IsPlaying() || isTutorial_) return;
  StartRoutine(PlayKeyword());
}

// Locks both buttons while the word sounds, so a tap can neither start it twice nor begin a
// recording over it.
Engine::Routine VoiceRecordingManager::PlayKeyword() {
  Interactable(false, keywordButton, recordButton);
  co_await KeywordAudio(currentIdx_);
  Interactable(true, keywordButton, recordButton);
}

Engine::Routine VoiceRecordingManager::KeywordAudio(int i) {
  auto index = static_cast<size_t>(i);
  // A word that is already playing ends the call here, so the marker set below also serves as a
  // guard against overlap.
  if (index >= MasterInfo().KeywordAudio.size() || index >= MasterInfo().KeywordText.size() ||
      keywordButton->PlayingImage())
    co_return;
  keywordButton->PlayingImage(true);
  ReportAudio(MasterInfo().KeywordText[index]);
  co_await PlayOn(MasterInfo().KeywordAudio[index], KeywordChannel);
  // The button is tested again because the wait above spans many frames, in which it may have
  // gone.
  if (keywordButton) keywordButton->PlayingImage(false);
}

// One button starts and stops. Attempt sets the Recording state before the cycle has started, so a
// quick second tap already lands in Stop.
void VoiceRecordingManager::OnClickRecord() {
  if (!recordButton || isTutorial_ || refused()) return;
  if (!recordButton->IsRecording())
    StartRoutine(Attempt());
  else
    Stop();
}

// Asks for permission first and leaves the scene untouched when it is denied. The wait for the
// cycle to start is bracketed by starting_, during which Stop just notes the wish to stop.
Engine::Routine VoiceRecordingManager::Attempt() {
  bool granted = false;
  co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
  if (!granted) co_return;
  recordButton->SetState(RecordState::Recording, false);
  Interactable(false, playButton, saveButton);
  // Silences a keyword or playback still sounding on the shared channel before recording begins.
  SoundManager::Stop(KeywordChannel);
  starting_ = true;
  stopWhenStarted_ = false;
  // Begins as Failed, so a start that reports no outcome is handled as a failure.
  Speaking::StartOutcome outcome = Speaking::StartOutcome::Failed;
  co_await cycle_.Start(MasterInfo().KeywordText[static_cast<size_t>(currentIdx_)],
                        static_cast<int>(RecordingLengthSec), [&](Speaking::StartOutcome o) { outcome = o; });
  starting_ = false;
  if (outcome == Speaking::StartOutcome::Failed) {
    // Without the speech service the attempt ends at grade 0: the child may go on or try again.
    lastGrade_ = 0;
    recordButton->SetState(RecordState::Idle, true);
    Engine::Toast::Show(ServiceUnreachableText);
    ShowNextOrDone();
    Interactable(true, nextButton, doneButton, recordButton);
    co_return;
  }
  recording_ = true;
  // A tap came during the start. starting_ is false by now, so this Stop goes all the way through,
  // and no timer is needed.
  if (stopWhenStarted_) {
    Stop();
    co_return;
  }
  if (!autoStop_) autoStop_ = StartRoutine(AutoStop());
}

Engine::Routine VoiceRecordingManager::AutoStop() {
  co_await Engine::WaitForSeconds(RecordingLengthSec);
  // Cleared first, since Stop would otherwise stop the very routine it is being called from.
  autoStop_ = {};
  if (recordState() == RecordState::Recording) Stop();
}

void VoiceRecordingManager::Stop() {
  if (starting_) {
    stopWhenStarted_ = true;
    return;
  }
  recording_ = false;
  cycle_.Stop();
  // Logged after the cycle has stopped, since the entry includes the recorded length.
  LogAction("recorded");
  recordButton->SetState(RecordState::Idle, false);
  if (autoStop_) StopRoutine(autoStop_);
  autoStop_ = {};
  // Comes before the lock below, because showing a button also makes it tappable; in the other
  // order next or done could be tapped during the playback.
  ShowNextOrDone();
  Interactable(false, nextButton, doneButton, recordButton, playButton, saveButton);
  StartRoutine(AfterStop());
}

// Each step waits for the one before: stream end, replay, stamp. The buttons locked by Stop open
// again when the stamp has gone.
Engine::Routine VoiceRecordingManager::AfterStop() {
  co_await cycle_.WaitForStreamEnd();
  co_await Playback();
  co_await ShowResult();
  Interactable(true, nextButton, doneButton, saveButton, recordButton, playButton);
}

void VoiceRecordingManager::OnClickPlay() {
  Debug::Log("PlayButton is clicked.");
  if (!playButton || !cycle_.Clip() || recordState() == RecordState::Recording || isTutorial_) return;
  StartRoutine(Playback());
}

// Serves both the automatic replay after a recording and a tap on play, so both are logged as
// played. IsPlaying keeps the keyword from being started over the clip.
Engine::Routine VoiceRecordingManager::Playback() {
  if (!cycle_.Clip()) co_return;
  if (IsPlaying()) SoundManager::Stop(KeywordChannel);
  if (playButton) playButton->IsPlaying = true;
  LogAction("played");
  co_await cycle_.Replay(KeywordChannel, true);
  if (playButton) playButton->IsPlaying = false;
}

Engine::Routine VoiceRecordingManager::ShowResult() {
  if (!result) co_return;
  bool ended = false;
  result->Play(this, [&ended] { ended = true; });
  // Play works out the grade before it starts the stamp's routine, so it can be read while the
  // stamp is still showing.
  lastGrade_ = result->grade();
  co_await Engine::WaitUntil([&] { return ended; });
}

void VoiceRecordingManager::OnClickSave() { Debug::Log("saveButton is clicked."); }

void VoiceRecordingManager::OnClickNext() {
  if (!nextButton || isTutorial_ || currentIdx_ >= count_ - 1) return;
  nextButton->Enabled(false);
  Interactable(false, playButton, saveButton, keywordButton);
  recordButton->SetState(RecordState::Idle, false);
  recordButton->SetInteractable(false);
  // Must come before the index moves on, or the clip would be sent with the next keyword's text.
  Upload();
  ++currentIdx_;
  ShowKeyword(currentIdx_);
  Engine::Ref<VoiceRecordingManager> self = this;
  numberCounter->Set(count_ - currentIdx_, true, [self] {
    if (self) self->StartRoutine(self->NextKeyword());
  });
}

// Started by the counter's callback. The record button was set to Idle without its prompt, which
// starts here after the new word has been heard.
Engine::Routine VoiceRecordingManager::NextKeyword() {
  co_await Engine::WaitForSeconds(1);
  co_await KeywordAudio(currentIdx_);
  Interactable(true, keywordButton, recordButton);
  recordButton->StartAffordance();
}

void VoiceRecordingManager::OnClickDone() {
  if (!doneButton || isTutorial_) return;
  doneButton->Enabled(false);
  if (backButton) backButton->gameObject()->SetActive(false);
  recordButton->SetState(RecordState::Idle, false);
  Interactable(false, recordButton, keywordButton, playButton, saveButton);
  // Needed besides SetState: going Idle without a prompt does not switch off one that is already
  // running.
  recordButton->StopAffordance();
  Upload();
  FinishWithOutro();
}

// Sends the clip without waiting, so next and done go on whatever the result; a failure is just
// logged. recordingText_ is updated even when nothing is sent for lack of a clip, text or
// initializer.
void VoiceRecordingManager::Upload() {
  recordingText_ = MasterInfo().UploadText(currentIdx_);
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

// The length is logged in milliseconds: 1.5 s becomes 1500.
void VoiceRecordingManager::LogAction(const char* action) {
  LogRecord(VoiceRecordingDataCollectionData{MasterInfo().KeywordText[static_cast<size_t>(currentIdx_)],
                                             action, static_cast<double>(cycle_.RecordedSeconds()) * 1000.0});
}

void VoiceRecordingManager::ShowNextOrDone() {
  // With three keywords, indexes 0 and 1 show next and index 2 shows done; a single keyword shows
  // done straight away.
  if (currentIdx_ < count_ - 1)
    nextButton->Enabled(true);
  else
    doneButton->Enabled(true);
}

}  // namespace Common::VoiceRecording
