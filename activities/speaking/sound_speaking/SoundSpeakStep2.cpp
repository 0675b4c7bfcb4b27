/*
 * Runs the screen where the child hears a model, records it, hears the recording back and gets a
 * stamp. Opening plays the introductory sounds with the buttons locked, and from then on the
 * button listeners drive everything. An attempt goes from StartRecord through StopRecord and
 * AfterStop to ShowGoOn, and OnNext or OnDone then logs it, uploads it and calls the actions
 * handed to Open. The flag sentence_ switches the same code between one of several keywords and a
 * single sentence. The shared ExerciseTutorial idle timer is paused while the screen is busy and
 * resumed when it waits for the child. Routines and callbacks hold a Ref to the step and mostly
 * test it after a wait, since the step can be gone by then.
 */
#include "activities/speaking/sound_speaking/SoundSpeakStep2.h"

#include <cmath>
#include <memory>

#include "activities/common/recorder/RecordScore.h"
#include "activities/speaking/sound_speaking/SoundSpeakDataCollection.h"
#include "activities/speaking/sound_speaking/SoundSpeakingDataManager.h"
#include "appbase/services/ChildProfile.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "speech/score/VeskSpeechWrapper.h"

using Lessons::ExerciseTutorial;

namespace SoundSpeaking {

namespace {

// Returns a reference in every case, so the fallback is a static empty string that outlives the
// call. With three entries, index 2 gives the last one, while 3 or -1 gives the empty string.
const std::string& At(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : none;
}

// Without a child profile the id is empty, and the upload still goes ahead with it.
std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

template <class T>
void Show(const Engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void SoundSpeakStep2::Awake() {
  // References handed in by the game are kept and only unset ones are looked up. Opening repeats
  // the same fallback.
  if (!step2Anim) step2Anim = GetComponent<Engine::Animator>();
  if (!step2Trans) step2Trans = transform();
}

// Timed calls run on the game's runner rather than on this step. The result is null without a
// host, so code that calls a method on it must test it first.
Engine::MonoBehaviour* SoundSpeakStep2::Routines() const {
  auto* m = host.Get();
  return m ? m->Routines() : nullptr;
}

// Works with no timer pending too. The reset matters because a kept handle would be stopped a
// second time by the next call.
void SoundSpeakStep2::StopAutoStop() {
  if (autoStop_)
    if (auto* routines = Routines()) routines->StopRoutine(*autoStop_);
  autoStop_.reset();
}

// The timer runs on the host's runner, not on this object, so it has to be cancelled here or it
// could still fire for a disabled step.
void SoundSpeakStep2::OnDisable() { StopAutoStop(); }

const std::string& SoundSpeakStep2::SoundBundleName() const {
  // Copied once, at the first call, and shared by all steps. A later change to the data manager's
  // value is not picked up here.
  static const std::string folder = SoundSpeakingDataManager::soundFileBundleName;
  return folder;
}

// The text the child has to say. It is what the recording is started with, scored against and
// logged under. It depends on currentIdx in step 2, so anything about the finished attempt must
// read it before the index moves on. Requires data_, which Open sets.
const std::string& SoundSpeakStep2::Target() const {
  return sentence_ ? data_->soundSpeakingData()->VoicerecoredSentence
                   : At(data_->Keyword_text_dc(), currentIdx);
}

const std::string& SoundSpeakStep2::ModelAudio() const {
  return sentence_ ? data_->soundSpeakingData()->SentenceAudio : At(data_->Keyword_audio(), currentIdx);
}

const std::string& SoundSpeakStep2::HintAudio() const {
  return sentence_ ? data_->Step_3_2_instruction_audio() : data_->Step_2_2_instruction_audio();
}

const std::string& SoundSpeakStep2::HintAudioText() const {
  return sentence_ ? data_->Step_3_2_instruction_audio_dc() : data_->Step_2_2_instruction_audio_dc();
}

// Rounds the model clip down and adds the extra seconds: a clip of 2.7 s gives 2 + 3 = 5, and a
// clip that cannot be loaded gives 0 + 3 = 3.
int SoundSpeakStep2::ModelSeconds() const {
  auto clip = EngineExtension::LoadAudipClip(ModelAudio(), SoundBundleName());
  return static_cast<int>(std::floor(clip ? clip->length() : 0.0f)) + ExtraRecordSeconds;
}

Engine::Routine SoundSpeakStep2::Open(SoundSpeakingDataManager* data, Action afterNext, Action beforeEnd,
                                      Action atEnd) {
  // The members are filled before Opening runs, because its first call to Initialize already reads
  // data_.
  data_ = data;
  afterNext_ = std::move(afterNext);
  beforeEnd_ = std::move(beforeEnd);
  atEnd_ = std::move(atEnd);
  co_await Opening();
}

Engine::Routine SoundSpeakStep4::Open(int exerciseId, SoundSpeakingDataManager* data, Action onCompleteStep) {
  // Set before the shared opening, which builds the path of the sentence picture from it.
  exerciseId_ = exerciseId;
  onCompleteStep_ = std::move(onCompleteStep);
  // The three step 2 actions stay empty: in sentence mode OnDone calls onCompleteStep_ and returns
  // before it reaches them.
  co_await SoundSpeakStep2::Open(data, {}, {}, {});
}

// Called twice by Opening, before the screen appears and again once the opening sounds are over.
// The recording cycle is built only the first time, while the go-on buttons are hidden and count
// is refreshed on both calls.
void SoundSpeakStep2::Initialize() {
  if (!cycle_.IsBuilt()) {
    RecordingLength() = ModelSeconds();
    cycle_.Build(RecordingLength());
  }
  for (auto* b : {nextButton.Get(), doneButton.Get()}) {
    // Sentence mode leaves the next button alone, as it finishes with done only.
    if (!b || (sentence_ && b == nextButton.Get())) continue;
    b->Initialize();
    b->gameObject()->SetActive(false);
  }
  count = sentence_ ? 1 : static_cast<int>(data_->Keyword_text_dc().size());
  if (sentence_) currentIdx = 0;
}

// Brings the screen up, starts the chain of opening sounds and waits for its end before the child
// may act. The wait ends through ready_, which the last sound's completion sets.
Engine::Routine SoundSpeakStep2::Opening() {
  Engine::Ref<SoundSpeakStep2> self = this;
  ExerciseTutorial::SetClear(isPlayOnce);
  if (!step2Anim) step2Anim = GetComponent<Engine::Animator>();
  if (!step2Trans) step2Trans = transform();
  Initialize();
  recordAffCount = 0;
  gameObject()->SetActive(true);
  if (step2Anim) step2Anim->SetTrigger("record_start");
  if (sentence_ && sentenceImage) {
    auto sprite = Resources::Load<Engine::Sprite>(Engine::Format("s_speaking_activity_{0}/{1}", exerciseId_,
                                                                 data_->soundSpeakingData()->SentenceImage));
    if (sprite)
      sentenceImage->SetSprite(sprite);
    else
      Debug::LogError(Engine::Format("*** LoadSprite Error *** s_speaking_activity_{0}/{1}", exerciseId_,
                                     data_->soundSpeakingData()->SentenceImage));
  }
  // An earlier opening leaves this true, and the wait below would then end at once. It is cleared
  // before the sounds start so that their completion cannot be lost.
  ready_ = false;
  auto markReady = [self] {
    if (self) self->ready_ = true;
  };
  auto playTarget = [self, markReady] {
    if (self) self->OnClickKeywordButton(markReady);
  };
  // The chain depends on the mode. Step 4 goes from the scene change sound straight to the
  // sentence. Step 2 plays its two instructions before the keyword, but skips them once isPlayOnce
  // is set, which happens when the child presses record, keyword or replay.
  EngineExtension::PlayOneShotSound(
      data_->SceneChangeSfx(), SoundBundleName(), SoundManager::FindIndex(), [self, playTarget] {
        if (!self) return;
        const auto* d = self->data_;
        if (self->sentence_) {
          CommonDataCollectionManager::AudioPlayed(d->Step_3_2_instruction_audio_dc());
          playTarget();
        } else if (self->isPlayOnce) {
          playTarget();
        } else {
          std::string folder = self->SoundBundleName();
          CommonDataCollectionManager::AudioPlayed(d->Step_2_1_instruction_audio_dc());
          EngineExtension::PlayOneShotSound(
              d->Step_2_1_instruction_audio(), folder, SoundManager::FindIndex(), [self, folder, playTarget] {
                if (!self) return;
                CommonDataCollectionManager::AudioPlayed(self->data_->Step_2_2_instruction_audio_dc());
                EngineExtension::PlayOneShotSound(self->data_->Step_2_2_instruction_audio(), folder,
                                                  SoundManager::FindIndex(), playTarget);
              });
        }
      });
  // The widgets look up their Button in Initialize, and adding a listener to a widget without one
  // does nothing, so this has to come before BindButtons.
  if (recordButton) recordButton->Initialize(this);
  if (keywordButton) keywordButton->Initialize();
  if (playButton) playButton->Initialize();
  BindButtons();
  if (keywordButton) keywordButton->Set(sentence_ ? data_->soundSpeakingData()->QuestionSentence : Target());
  if (recordButton) recordButton->SetInteractable(false);
  if (keywordButton) keywordButton->SetInteractable(false);
  if (playButton) playButton->SetInteractable(false);
  // The wait also ends when the step is gone, so the routine can leave through the test below
  // instead of polling forever.
  Engine::WaitUntil opened([self] { return !self || self->ready_; });
  co_await opened;
  if (!self) co_return;
  if (recordButton) recordButton->SetInteractable(true);
  if (keywordButton) keywordButton->SetInteractable(true);
  // There is nothing to replay yet. ShowGoOn unlocks this button after an attempt that left a
  // clip.
  if (playButton) playButton->SetInteractable(false);
  Initialize();
  if (!sentence_) {
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Pause();
  }
  // Both handlers are in place before the timer resumes, so an idle timeout on this screen meets
  // this step's hints. deactiveStep removes them again.
  if (auto* tutorial = ExerciseTutorial::Tutorial()) {
    tutorial->SetOnTutorial([self] {
      if (self) self->TutorialPlay();
    });
    tutorial->SetOnAffordance([self] {
      if (self) self->Affordance();
    });
  }
  if (sentence_) ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

// Runs at each opening without piling up listeners, because the widgets replace the old ones. The
// record, keyword and replay presses share a pattern: report the touch, reset and pause the idle
// timer, and set isPlayOnce. The timer resumes when the sound or attempt they start has ended.
void SoundSpeakStep2::BindButtons() {
  Engine::Ref<SoundSpeakStep2> self = this;
  if (recordButton)
    recordButton->AddListener([self] {
      if (!self) return;
      if (self->sentence_) {
        ExerciseTutorial::OnTouch();
        ExerciseTutorial::ResetTimer();
        ExerciseTutorial::Pause();
        self->isPlayOnce = true;
        self->OnClickRecordButton();
        return;
      }
      // Step 2 first silences a spoken hint on its own channel and switches the recording 0.1 s
      // later, whereas step 4 above does so at once.
      if (self->recordButton) self->recordButton->StopAffordance();
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Pause();
      EngineExtension::WaitForSeconds(self.Get(), 0.1f, [self] {
        if (!self) return;
        ExerciseTutorial::OnTouch();
        self->isPlayOnce = true;
        self->OnClickRecordButton();
      });
    });
  if (keywordButton)
    keywordButton->AddListener([self] {
      if (!self) return;
      ExerciseTutorial::OnTouch();
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Pause();
      self->isPlayOnce = true;
      self->OnClickKeywordButton({});
    });
  if (playButton)
    playButton->AddListener([self] {
      if (!self) return;
      if (!self->sentence_) SoundManager::Stop(ReplayChannel);
      ExerciseTutorial::OnTouch();
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Pause();
      self->isPlayOnce = true;
      self->OnClickPlayButton({});
    });
  // Step 4 has a single sentence, so there is no next item to go to.
  if (nextButton && !sentence_)
    nextButton->AddListener([self] {
      if (self) self->OnNext();
    });
  if (doneButton)
    doneButton->AddListener([self] {
      if (self) self->OnDone();
    });
}

// Also used by Opening to play the target for the first time. The press is ignored during a
// recording or a replay. Otherwise the keyword and record buttons are locked until the model audio
// has ended, so that the child cannot record over it.
void SoundSpeakStep2::OnClickKeywordButton(Action completion) {
  if ((recordButton && recordButton->IsRecording()) || (playButton && playButton->IsPlaying)) return;
  if (keywordButton) keywordButton->SetInteractable(false);
  if (recordButton) recordButton->SetInteractable(false);
  if (keywordButton) keywordButton->IsNormalButton(false);
  Engine::Ref<SoundSpeakStep2> self = this;
  PlayKeywordAudio(currentIdx, [self, completion] {
    if (!self) return;
    if (self->keywordButton) self->keywordButton->IsNormalButton(true);
    if (self->keywordButton) self->keywordButton->SetInteractable(true);
    if (self->recordButton) self->recordButton->SetInteractable(true);
    // Runs before the timer is restarted. For the opening sounds this is what sets ready_.
    if (completion) completion();
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  });
}

void SoundSpeakStep2::PlayKeywordAudio(int index, Action completion) {
  // The index is only checked here. What is played comes from ModelAudio, which reads currentIdx,
  // so callers must pass that same index.
  if (!sentence_ && (index >= static_cast<int>(data_->Keyword_audio().size()) ||
                     index >= static_cast<int>(data_->Keyword_text_dc().size())))
    return;
  const std::string& audio = ModelAudio();
  CommonDataCollectionManager::AudioPlayed(sentence_ ? Target() : audio);
  // The callback holds the button itself rather than the step, and calls the completion only if
  // the button and its playing image are still there.
  Engine::Ref<SoundSpeakStep2_KeywordButton> button = keywordButton;
  EngineExtension::PlaySound(audio, SoundBundleName(), false, ReplayChannel, [button, completion] {
    if (button && button->PlayingImage() && completion) completion();
  });
  CommonDataCollectionManager::AudioPlayed(Target());
}

void SoundSpeakStep2::OnClickPlayButton(Action completion) {
  // With nothing to replay the completion still runs, at once. AfterStop waits for it, for
  // instance after a start that failed without leaving a clip.
  if (!cycle_.Clip() || (recordButton && recordButton->IsRecording())) {
    if (completion) completion();
    return;
  }
  SoundManager::Stop(ReplayChannel);
  if (playButton) {
    // Set before SetInteractable, which picks the sprite from this flag. Passing the button's
    // present state only refreshes its face, and a locked button drops the flag again.
    playButton->IsPlaying = true;
    playButton->SetInteractable(playButton->button && playButton->button->interactable());
  }
  Engine::Ref<SoundSpeakStep2> self = this;
  // The lambda captures nothing and takes its values as parameters, because parameters are kept in
  // the coroutine's frame while captures would vanish with the lambda object when this method
  // returns.
  auto replay = [](Engine::Ref<SoundSpeakStep2> self, Action completion) -> Engine::Routine {
    co_await self->cycle_.Replay(ReplayChannel, false);
    if (!self) co_return;
    // The end of the replay is timed by the recorded length, so clipRecordedSec must belong to the
    // clip being played.
    co_await Engine::WaitForSeconds(self->clipRecordedSec);
    if (!self) co_return;
    if (self->playButton) {
      self->playButton->IsPlaying = false;
      self->playButton->SetInteractable(self->playButton->button && self->playButton->button->interactable());
    }
    if (completion) completion();
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
    self->PlayMusicAgain();
  };
  StartRoutine(replay(self, std::move(completion)));
}

void SoundSpeakStep2::PlayMusicAgain() {
  SoundManager::Stop(MusicChannel);
  // The name and folder are copied so that the delayed call does not need this step, which may be
  // gone 0.1 s later.
  std::string bgm = data_ ? data_->BGM() : std::string();
  std::string folder = SoundBundleName();
  EngineExtension::WaitForSeconds(
      Routines(), 0.1f, [bgm, folder] { EngineExtension::PlaySound(bgm, folder, 0.5f, true, MusicChannel); });
}

// One entry for both starting and stopping, used by the child's press and by the automatic stop.
// The widgets are checked here because StartRecord and StopRecord use them untested. Only
// nextButton may be missing, and only in step 4.
void SoundSpeakStep2::OnClickRecordButton() {
  if (!recordButton || !playButton || !doneButton || (!sentence_ && !nextButton)) return;
  if (recordButton->IsRecording()) {
    StopRecord();
    return;
  }
  // starting_ covers the gap between the press and the running recording, for example while the
  // permission question is open. Without it a second press would begin a second start.
  if (starting_ || cycle_.IsExecuting()) return;
  StartRecord();
}

// Asks for permission, prepares the length, starts the cycle and arms the automatic stop, in that
// order. It returns before any of this has finished, so starting_ is set before the routine begins
// and cleared on both the refused and the answered path.
void SoundSpeakStep2::StartRecord() {
  starting_ = true;
  Engine::Ref<SoundSpeakStep2> self = this;
  auto start = [](Engine::Ref<SoundSpeakStep2> self) -> Engine::Routine {
    bool granted = false;
    co_await Speaking::RecordCycle::AskPermission([&](bool answer) { granted = answer; });
    if (!self) co_return;
    if (!granted) {
      // Refused: nothing starts and nothing changes (the activity's back button leaves).
      self->starting_ = false;
      co_return;
    }
    // The length changes with each keyword's model audio. It must be set before the button goes to
    // Recording, because the button reads it for its time indicator.
    self->RecordingLength() = self->ModelSeconds();
    if (!self->cycle_.IsBuilt()) self->cycle_.Build(self->RecordingLength());
    self->clipRecordedSec = 0;
    self->recordButton->SetState(SoundSpeakStep2_RecordButton::eState::Recording);
    self->playButton->SetInteractable(false);
    SoundManager::Stop(ReplayChannel);
    // Failed is the starting value, so a start that reports nothing is treated as not started.
    auto outcome = Speaking::StartOutcome::Failed;
    co_await self->cycle_.Start(self->Target(), self->RecordingLength(),
                                [&](Speaking::StartOutcome o) { outcome = o; });
    if (!self) co_return;
    self->starting_ = false;
    if (outcome != Speaking::StartOutcome::Started) {
      // No speech service: the attempt ends at once with the lowest grade.
      self->recordButton->SetState(SoundSpeakStep2_RecordButton::eState::Idle);
      self->StartRoutine(self->AfterStop(false));
      co_return;
    }
    auto stop = [](Engine::Ref<SoundSpeakStep2> self, int seconds) -> Engine::Routine {
      co_await Engine::WaitForSeconds(static_cast<float>(seconds));
      if (self && self->recordButton && self->recordButton->IsRecording()) {
        // This routine is about to stop the recording itself. Dropping the handle first keeps
        // StopRecord, through StopAutoStop, from stopping the routine it is being called from.
        self->autoStop_.reset();
        self->OnClickRecordButton();
      }
    };
    self->RecordingLength() = self->ModelSeconds();
    // Kept so that a stop by the child cancels it. Otherwise an old timer could cut off the next
    // attempt.
    if (auto* routines = self->Routines())
      self->autoStop_ = routines->StartRoutine(stop(self, self->RecordingLength()));
  };
  StartRoutine(start(self));
}

// Locks the step's buttons, apart from the keyword button, until ShowGoOn, so no new attempt
// starts during the replay and the stamp.
void SoundSpeakStep2::StopRecord() {
  recordButton->SetState(SoundSpeakStep2_RecordButton::eState::Idle);
  StopAutoStop();
  if (nextButton) nextButton->SetInteractable(false);
  doneButton->SetInteractable(false);
  recordButton->SetInteractable(false);
  playButton->SetInteractable(false);
  cycle_.Stop();
  // Read after the cycle has stopped. The value times the replay and is logged as the length of
  // the attempt.
  clipRecordedSec = cycle_.RecordedSeconds();
  StartRoutine(AfterStop(true));
}

// Runs the stages after an attempt strictly one after another: end of the stream, replay, stamp,
// go-on buttons. With started false there is no stream to wait for, and the rest runs as usual.
Engine::Routine SoundSpeakStep2::AfterStop(bool started) {
  Engine::Ref<SoundSpeakStep2> self = this;
  if (started) co_await cycle_.WaitForStreamEnd();
  if (!self) co_return;
  // The flag is shared because the completion can outlive this routine. A reference to a local
  // would dangle then.
  auto replayed = std::make_shared<bool>(false);
  OnClickPlayButton([replayed] { *replayed = true; });
  Engine::WaitUntil replayEnded([replayed] { return *replayed; });
  co_await replayEnded;
  if (!self) co_return;
  // Starts as true when there is no stamp widget, so the wait below passes at once.
  auto stamped = std::make_shared<bool>(!result);
  if (result) result->Play(this, [stamped] { *stamped = true; });
  Engine::WaitUntil stampEnded([stamped] { return *stamped; });
  co_await stampEnded;
  if (!self) co_return;
  ShowGoOn();
}

void SoundSpeakStep2::ShowGoOn() {
  // True while keywords remain. With count 3, indexes 0 and 1 offer next and index 2 offers done;
  // a sentence always offers done. Both objects are made active, and SetEnabled decides which one
  // is seen.
  bool next = !sentence_ && currentIdx < count - 1;
  if (nextButton && !sentence_) {
    nextButton->gameObject()->SetActive(true);
    nextButton->SetEnabled(next);
  }
  if (doneButton) {
    doneButton->gameObject()->SetActive(true);
    doneButton->SetEnabled(!next);
  }
  if (nextButton && !sentence_) nextButton->SetInteractable(true);
  if (doneButton) doneButton->SetInteractable(true);
  // Recording is open again beside the go-on button, so the child can repeat the attempt, and the
  // newer one replaces it for logging and upload.
  if (recordButton) recordButton->SetInteractable(true);
  if (playButton) playButton->SetInteractable(static_cast<bool>(cycle_.Clip()));
  // From here the idle hint points at the way on instead of at the record button.
  if (next && nextButton) SetAffordanceNextbutton(nextButton.Get());
  if (!next && doneButton) SetAffordanceNextbutton(doneButton.Get());
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

// Compares the transcript with the target for the stamp. An attempt without a result scores 0,
// which gives the lowest grade.
float SoundSpeakStep2::CalculateScore() const {
  if (!cycle_.HasResult() || !data_) return 0.0f;
  return Speaking::RecordScore::CalculateScore(Target(), cycle_.LatestResult().transcript);
}

void SoundSpeakStep2::AudioRecordDataCollection(const std::string& word, double score, double milliseconds) {
  // The length is expected in milliseconds, so callers convert clipRecordedSec first: 2.5 s is
  // logged as 2500.
  AudioRecordingDataCollectionData record{word, score, milliseconds};
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(record));
}

// The caller does not wait for the upload. It is skipped without a clip, a text, the speech
// initializer or the host, and a failure is only logged, so the child's progress never depends on
// it.
void SoundSpeakStep2::Upload(const std::string& text) {
  auto clip = cycle_.RecordedClip();
  auto* initializer = Engine::FindObjectOfType<Common::ModuleInitializer::VeskSpeechInitializer>();
  auto* manager = host.Get();
  if (!clip || text.empty() || !initializer || !manager) return;
  const std::string activityId = manager->launch().exercise.strContentID;
  Debug::Log("VeskSpeech::Upload\nacitivityId : " + activityId + ", RecordingText : " + text);
  auto task = initializer->UploadAudioClipAsync(CurrentProfileId(), clip, text, activityId, true);
  if (!task.IsValid()) return;
  // Captures nothing, so it can run after the step is gone.
  task.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception())
      Debug::LogError("VeskSpeech::Upload failed: " + Speaking::RecognizerErrorText(error));
  });
}

void SoundSpeakStep2::OnNext() {
  // Cleared further down, so a second press during the 1.5 s before the screen closes neither logs
  // nor advances again.
  if (!nextButton || !nextButton->Enabled()) return;
  // This is the score stored in the cycle's result, not the one CalculateScore works out for the
  // stamp.
  double score = cycle_.HasResult() ? cycle_.LatestResult().score : 0.0;
  AudioRecordDataCollection(Target(), score, CommonExtension::ConvertSecondsToMilliseconds(clipRecordedSec));
  nextButton->gameObject()->SetActive(false);
  nextButton->SetEnabled(false);
  if (playButton) playButton->SetInteractable(false);
  if (keywordButton) keywordButton->SetInteractable(false);
  if (recordButton) {
    recordButton->SetState(SoundSpeakStep2_RecordButton::eState::Idle);
    recordButton->SetInteractable(false);
  }
  Upload(Target());
  // Must follow the log and the upload: both name the attempt through Target(), which would
  // already give the next keyword.
  ++currentIdx;
  EngineExtension::PlayOneShotSound(data_->SceneChangeSfx(), SoundBundleName(), SoundManager::FindIndex());
  if (step2Anim) step2Anim->SetTrigger("record_end");
  Engine::Ref<SoundSpeakStep2> self = this;
  // Copied so that the delayed call can still run it when the step itself is gone.
  Action after = afterNext_;
  EngineExtension::WaitForSeconds(Routines(), 1.5f, [self, after] {
    if (after) after();
    if (self) self->deactiveStep();
  });
}

// Ends the whole step. A sentence reports completion after the 1.5 s closing delay, while step 2
// calls its two end actions at once and delays only the hiding.
void SoundSpeakStep2::OnDone() {
  if (!doneButton || !doneButton->Enabled()) return;
  double score = cycle_.HasResult() ? cycle_.LatestResult().score : 0.0;
  AudioRecordDataCollection(Target(), score, CommonExtension::ConvertSecondsToMilliseconds(clipRecordedSec));
  doneButton->SetEnabled(false);
  if (sentence_ && backButton) backButton->gameObject()->SetActive(false);
  if (recordButton) {
    recordButton->SetState(SoundSpeakStep2_RecordButton::eState::Idle);
    recordButton->SetInteractable(false);
  }
  if (keywordButton) keywordButton->SetInteractable(false);
  if (playButton) playButton->SetInteractable(false);
  // For a sentence the uploaded text is a separate field of the data, not the text that was scored
  // and logged.
  Upload(sentence_ ? data_->soundSpeakingData()->VoicerecoredSentenceUpload : Target());
  Engine::Ref<SoundSpeakStep2> self = this;
  if (sentence_) {
    if (step2Anim) step2Anim->SetTrigger("record_end");
    Action done = onCompleteStep_;
    EngineExtension::WaitForSeconds(self->Routines(), 1.5f, [self, done] {
      if (done) done();
      if (self) self->deactiveStep();
    });
    return;
  }
  if (beforeEnd_) beforeEnd_();
  if (step2Anim) step2Anim->SetTrigger("record_end");
  // Set before atEnd_, so that action already finds the step marked as clear.
  IsClear = true;
  if (atEnd_) atEnd_();
  EngineExtension::WaitForSeconds(Routines(), 1.5f, [self] {
    if (self) self->deactiveStep();
  });
}

// The tutorial object is shared, so the handlers are removed here. Otherwise its timer would go on
// calling hints of a hidden step.
void SoundSpeakStep2::deactiveStep() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  if (auto* tutorial = ExerciseTutorial::Tutorial()) {
    tutorial->SetOnTutorial({});
    tutorial->SetOnAffordance({});
  }
  gameObject()->SetActive(false);
}

void SoundSpeakStep2::TutorialPlay() { StartRoutine(TutorialFlow()); }

// Plays the spoken hint while a hand grows and shrinks over the record button, 1.2 s each way. The
// keyword and record buttons are locked for those 2.4 s, or unlocked at once when there is no hand
// to show.
Engine::Routine SoundSpeakStep2::TutorialFlow() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  CommonDataCollectionManager::AudioPlayed(HintAudioText());
  EngineExtension::PlaySound(HintAudio(), SoundBundleName(), false,
                             sentence_ ? SoundManager::FindIndex() : HintChannel);
  if (keywordButton) keywordButton->SetInteractable(false);
  if (recordButton) recordButton->SetInteractable(false);
  if (tutorialHand && recordButton) {
    auto* hand = tutorialHand->transform();
    hand->SetPosition(recordButton->transform()->position());
    hand->SetLocalScale({0, 0, 0});
    tutorialHand->gameObject()->SetActive(true);
    tutorialHand->SetTrigger("fadein");
    tutorialHand->SetInteger("type", 0);
    // Changes only the look of the button. SetState would also start the time indicator and the
    // one-second lock.
    recordButton->Tutorial(SoundSpeakStep2_RecordButton::eState::Recording);
    Engine::TweenScale(hand, 1.0f, 1.2f).SetEase(Engine::Ease::OutBack);
    co_await Engine::WaitForSeconds(1.2f);
    Engine::TweenScale(hand, 0.0f, 1.2f).SetEase(Engine::Ease::InBack);
    co_await Engine::WaitForSeconds(1.2f);
    recordButton->Tutorial(SoundSpeakStep2_RecordButton::eState::Idle);
    tutorialHand->gameObject()->SetActive(false);
  }
  if (keywordButton) keywordButton->SetInteractable(true);
  if (recordButton) recordButton->SetInteractable(true);
  ExerciseTutorial::Resume();
}

void SoundSpeakStep2::Affordance() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  if (keywordButton) keywordButton->SetInteractable(false);
  Engine::Ref<SoundSpeakStep2> self = this;
  // The hint is spoken while the count is 0, 1 or 2 and is a plain sound from 3 on. The count
  // rises in the sound's callback, not when the hint starts, and Opening sets it back to 0.
  if (recordAffCount <= 2) {
    CommonDataCollectionManager::AudioPlayed(HintAudioText());
    EngineExtension::PlaySound(HintAudio(), SoundBundleName(), false,
                               sentence_ ? SoundManager::FindIndex() : HintChannel, [self] {
                                 if (self) ++self->recordAffCount;
                               });
  } else {
    EngineExtension::PlayOneShotSound(data_->Affordance_sfx(), SoundBundleName(), SoundManager::FindIndex());
  }
  if (recordButton)
    recordButton->Affordance([self] {
      if (self && self->keywordButton) self->keywordButton->SetInteractable(true);
      ExerciseTutorial::Resume();
    });
}

// Replaces the record hint that Opening installed. It stays until the next opening or
// deactiveStep, and without a tutorial or a button the old handler is kept.
void SoundSpeakStep2::SetAffordanceNextbutton(SoundSpeakStep_NextButton* button) {
  auto* tutorial = ExerciseTutorial::Tutorial();
  if (!tutorial || !button) return;
  Engine::Ref<SoundSpeakStep_NextButton> target = button;
  Engine::Ref<SoundSpeakStep2> self = this;
  tutorial->SetOnAffordance([self, target] {
    if (!self) return;
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Pause();
    EngineExtension::PlayOneShotSound(self->data_->Affordance_sfx(), self->SoundBundleName(),
                                      SoundManager::FindIndex());
    if (target) target->Affordance();
    EngineExtension::WaitForSeconds(self.Get(), 1, [] { ExerciseTutorial::Resume(); });
  });
}

}  // namespace SoundSpeaking
