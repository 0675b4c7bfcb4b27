/*
 * Runs a voice recording round on a book page: ask for the microphone, play the sentences, count
 * down, record, then offer the take for replay. RecordButton holds the state and reports previous
 * and current state together; BookGameRecording::Transition turns these pairs into actions,
 * several of which press the button again in code and so drive the next step. VoiceRecorder owns
 * the microphone session and the clip, Counter the countdown. Callbacks can outlast their objects,
 * so they hold Refs. Initialize clears the handlers, so InitGame attaches them afterwards, and
 * ResetGame uploads the take before tearing down.
 */
#include "books/games/BookGameRecording.h"

#include <cmath>
#include <regex>

#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "books/reader/Book.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/BackButtonKeyBinding.h"
#include "platform/audio/Microphone.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "speech/recognition/Microphone.h"
#include "speech/score/VeskSpeechWrapper.h"

namespace VeskBook2::Game {

namespace {

using State = RecordButton::State;

const char* StateName(State s) {
  switch (s) {
    case State::Idle:
      return "Idle";
    case State::Recording:
      return "Recording";
    case State::Narrating:
      return "Narrating";
  }
  return "";
}

bool ScreenTouched() {
  return Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0) ||
         Engine::Input::GetMouseButton(1) || Engine::Input::GetMouseButton(2);
}

std::string CurrentProfileId() {
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

}  // namespace

// A null clip returns at once without calling onComplete, so a step chained to the sound runs only
// if the clip exists.
void PlayRecordingSound(const std::shared_ptr<Engine::AudioClip>& clip, std::function<void()> onComplete) {
  if (!clip) return;
  EngineExtension::PlayOneShotSound(clip, RecordingSoundChannel, std::move(onComplete));
}

// ---- record button ----------------------------------------------------------------------------

void RecordButton::Awake() {
  prefab_ = GetComponentInParent<BookGameRecordingPrefab>(true);
  if (!prefab_) prefab_ = Engine::FindObjectOfType<BookGameRecordingPrefab>(true);
  Engine::Ref<RecordButton> self = this;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i])
      buttons[i]->onClick.AddListener([self, i] {
        // The index of a button is also the state it asks for, so pressing the visible button
        // reports its own state twice: Idle to Idle starts a round, Recording to Recording stops
        // one.
        if (self) self->OnButtonClick(static_cast<int>(i));
      });
}

void RecordButton::Initialize() {
  // The listener goes too, so an owner has to set OnClick after this call.
  OnClick = nullptr;
  SetState(State::Idle);
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
  idleTimer_ = 0;
  idleHintCount_ = 0;
}

void RecordButton::SetState(State state) {
  int s = static_cast<int>(state);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    bool current = static_cast<int>(i) == s;
    buttons[i]->gameObject()->SetActive(current);
    buttons[i]->SetInteractable(current && state != State::Narrating);
  }
  // Updated even when the state stays the same, because Transition and the idle hints depend on
  // the pair. After a take it is Recording and Idle, until a press of the Idle button makes it
  // Idle and Idle.
  prevState_ = currentState_;
  currentState_ = state;
}

void RecordButton::OnButtonClick(int state) {
  if (state < 0 || state > 2) return;
  SetState(static_cast<State>(state));
  if (OnClick) OnClick(prevState_, currentState_);
}

void RecordButton::Hide() {
  scale_ = transform()->localScale();
  // Scaling to zero hides the button while its object stays active, so its routines keep running.
  // Each Hide needs its Show before the next one, or zero would be saved as the scale.
  transform()->SetLocalScale({0, 0, 0});
}

void RecordButton::Show() { transform()->SetLocalScale(scale_); }

void RecordButton::StartRecordTimeIndicator(float seconds) {
  auto index = static_cast<size_t>(State::Recording);
  auto* button = index < buttons.size() ? buttons[index].Get() : nullptr;
  // The Recording button has to be current and pressable, so SetState(Recording) must come before
  // this; otherwise an error is logged and no indicator runs.
  if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) {
    Debug::LogError("Activate recordingButton first!");
    return;
  }
  if (indicator_) StopRoutine(indicator_);
  indicator_ = StartRoutine(Indicator(seconds));
}

Engine::Routine RecordButton::Indicator(float seconds) {
  float elapsed = 0;
  // With 12 seconds the fill stands at 0.25 after 3. A length of zero skips the loop, so the
  // division is never reached.
  while (elapsed < seconds) {
    if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(elapsed / seconds);
    auto* recorder = prefab_ ? prefab_->Recorder() : nullptr;
    VoiceParticles(recorder && recorder->VoiceLevel() > VoiceLevel);
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

void RecordButton::VoiceParticles(bool play) {
  auto* particle = prefab_ ? prefab_->VoiceParticle() : nullptr;
  if (!particle) return;
  if (play && !particle->isPlaying()) particle->Play();
  if (!play && particle->isPlaying()) particle->Stop();
}

void RecordButton::StopRecordTimeIndicator() {
  if (indicator_) StopRoutine(indicator_);
  indicator_ = {};
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
  VoiceParticles(false);
}

void RecordButton::SetCurrentButtonInteractable(bool on) {
  auto index = static_cast<size_t>(currentState_);
  if (index < buttons.size() && buttons[index]) buttons[index]->SetInteractable(on);
  // For the Recording state the indicator stops whichever way the flag goes.
  if (currentState_ == State::Recording) {
    if (indicator_) StopRoutine(indicator_);
    indicator_ = {};
    if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
  }
}

void RecordButton::Update() {
  // Hints need a full untouched stretch before a take: after one, the previous state is Recording,
  // which keeps the timer at zero.
  if (prevState_ != State::Idle || currentState_ != State::Idle || ScreenTouched()) {
    idleTimer_ = 0;
    return;
  }
  idleTimer_ += Engine::Time::deltaTime();
  if (idleTimer_ <= IdleHintDelay) return;
  idleTimer_ = 0;
  if (prefab_) {
    if (idleHintCount_ < NarrationHints) {
      ++idleHintCount_;
      PlayRecordingSound(prefab_->Narration(NarrationClip::LetsRecord));
    } else {
      PlayRecordingSound(prefab_->Effect(SfxClip::Affordance));
    }
  }
  if (idleAnimator) idleAnimator->SetTrigger("Affordance");
}

// ---- recorder ---------------------------------------------------------------------------------

VoiceRecorder::VoiceRecorder() : cycle_(std::make_unique<Speaking::RecordCycle>()) {}

// A copy gets a session of its own, since the callbacks inside the cycle are bound to the recorder
// they were set for. Source and subscription aren't copied either; Awake and Start provide them.
VoiceRecorder::VoiceRecorder(const VoiceRecorder& other)
    : Engine::MonoBehaviour(other),
      audioPlayer(other.audioPlayer),
      devicesText(other.devicesText),
      RecordingMaxTime(other.RecordingMaxTime),
      cycle_(std::make_unique<Speaking::RecordCycle>()) {}

VoiceRecorder::~VoiceRecorder() = default;

void VoiceRecorder::Awake() {
  source_ = GetComponent<Engine::AudioSource>();
  if (!source_) source_ = gameObject()->AddComponent<Engine::AudioSource>();
  source_->playOnAwake = false;
  Listen();
}

void VoiceRecorder::Listen() {
  Engine::Ref<VoiceRecorder> self = this;
  cycle_->onResult = [self](const Speaking::RecordCycle::Result& result) {
    // Final results alone are collected, each followed by a space: "a cat" and "sat" become "a cat
    // sat ".
    if (!self || result.isPartial) return;
    self->transcript_ += result.transcript + " ";
  };
  cycle_->transcriptSoFar = [self] { return self ? self->transcript_ : std::string(); };
}

void VoiceRecorder::Start() {
  if (audioPlayer && !subscribed_) {
    subscribed_ = true;
    Engine::Ref<VoiceRecorder> self = this;
    audioPlayer->AddChangeEffect([self](std::function<void()> onComplete) {
      if (self) self->Play(std::move(onComplete));
    });
  }
}

void VoiceRecorder::ForgetMicrophone() {
  // A session still running is disposed with its chain; the next granted permission builds anew.
  if (!cycle_->IsBuilt()) return;
  cycle_ = std::make_unique<Speaking::RecordCycle>();
  // The callbacks belong to the cycle, so the new one needs them set again.
  Listen();
}

void VoiceRecorder::Initialize() {
  ForgetMicrophone();
  OnStopRecordForBreakingFocus = nullptr;
  if (!Engine::Log::IsEnabled() && devicesText)
    devicesText->transform()->SetLocalPosition(HiddenTextPosition);
}

void VoiceRecorder::RequestUserAuthorization(std::function<void(bool)> done) {
  Engine::Ref<VoiceRecorder> self = this;
  StartRoutine(Speaking::RecordCycle::AskPermission([self, done = std::move(done)](bool granted) {
    if (!self) return;
    if (granted) {
      // The chain's first clip has the maximum as it stands; each attempt sizes its own.
      self->cycle_->Build(self->RecordingMaxTime);
      if (self->devicesText) self->devicesText->SetText("mic is initialized.");
    } else {
      if (self->devicesText) self->devicesText->SetText("mic is NOT initialized.");
      // On refusal the book turns the page itself, unless this is the last one; done is still
      // called afterwards.
      auto* book = Books::Book::Instance();
      if (book && !book->IsLastPage()) book->AutoTurnPageFront();
    }
    if (done) done(granted);
  }));
}

bool VoiceRecorder::IsRecording() const {
  return cycle_->IsBuilt() && !Engine::Microphone::devices().empty() && cycle_->IsExecuting();
}

void VoiceRecorder::StartRecord(const std::string& text) {
  if (!cycle_->IsBuilt() || Engine::Microphone::devices().empty()) return;
  if (recording_) StopRoutine(recording_);
  recording_ = StartRoutine(Recording(text));
}

// The text is taken by value, as the routine may go on after the caller's string is gone.
Engine::Routine VoiceRecorder::Recording(std::string text) {
  if (cycle_->IsExecuting()) {
    cycle_->Stop();
    co_await cycle_->WaitForStreamEnd();
  }
  // Reset after the wait, so time from the previous session isn't counted in this one.
  recordedTime_ = 0;
  stopped_ = false;
  Engine::Ref<VoiceRecorder> self = this;
  // Sized for this attempt, so that one longer than the default is recorded whole.
  co_await cycle_->Start(std::move(text), std::max(1, RecordingMaxTime),
                         [self](Speaking::StartOutcome outcome) {
                           // The source takes the microphone's clip only on a real start; after
                           // any other outcome it keeps the one it had.
                           if (self && outcome == Speaking::StartOutcome::Started && self->source_)
                             self->source_->clip = self->cycle_->Clip();
                         });
}

void VoiceRecorder::Update() {
  // A stopped session may take a moment to end: that time is not recorded.
  if (stopped_ || !IsRecording()) return;
  recordedTime_ += Engine::Time::deltaTime();
  // Stops a tenth of a second early, before the limit is reached: with a limit of 12 it ends at
  // about 11.9 seconds.
  if (recordedTime_ + 0.1f >= static_cast<float>(RecordingMaxTime)) StopRecord();
}

void VoiceRecorder::StopRecord() {
  // Once per attempt: a second stop would take the whole clip as recorded.
  if (stopped_ || !IsRecording()) return;
  stopped_ = true;
  cycle_->Stop();
}

void VoiceRecorder::StopPlayingAudio() {
  if (source_ && source_->clip && source_->isPlaying()) source_->Stop();
}

std::shared_ptr<Engine::AudioClip> VoiceRecorder::Clip() const { return source_ ? source_->clip : nullptr; }

void VoiceRecorder::Play(std::function<void()> onComplete) {
  if (!cycle_->Microphone() || !source_ || !source_->clip) return;
  // The whole microphone clip, the silence after the voice included.
  auto clip = source_->clip;
  if (source_->isPlaying()) source_->Stop();
  source_->Play();
  // A replay cut short never completes its choice.
  if (replay_) StopRoutine(replay_);
  replay_ = StartRoutine(Replay(clip->length(), std::move(onComplete)));
}

Engine::Routine VoiceRecorder::Replay(float seconds, std::function<void()> onComplete) {
  co_await Engine::WaitForSeconds(seconds);
  if (onComplete) onComplete();
}

void VoiceRecorder::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  // The recording is stopped first, so the recorded time is already fixed when the game's handler
  // reads it.
  StopRecord();
  if (OnStopRecordForBreakingFocus) OnStopRecordForBreakingFocus();
}

void VoiceRecorder::OnDestroy() {
  StopAllRoutines();
  if (audioPlayer && subscribed_) audioPlayer->ClearChangeEffect();
  subscribed_ = false;
  // Has to come before ForgetMicrophone, which replaces the cycle this call stops.
  StopRecord();
  ForgetMicrophone();
}

// ---- counter ----------------------------------------------------------------------------------

void Counter::Initialize() {
  SetActiveImages(false);
  gameObject()->SetActive(false);
}

void Counter::SetActiveImages(bool on) {
  for (auto& image : images)
    if (image) image->gameObject()->SetActive(on);
}

void Counter::ShowOnly(int index) {
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i]) images[i]->gameObject()->SetActive(static_cast<int>(i) == index);
}

void Counter::Play(std::function<void()> onComplete) {
  // Initialize leaves the object inactive, and a routine needs it active to run.
  gameObject()->SetActive(true);
  if (countClip)
    PlayRecordingSound(countClip);
  else
    Debug::LogError("countClip is null.");
  if (count_) StopRoutine(count_);
  count_ = StartRoutine(Count(std::move(onComplete)));
}

Engine::Routine Counter::Count(std::function<void()> onComplete) {
  // Goes from image 2 down to image 0, StepSeconds each, so the countdown lasts three steps.
  for (int image = 2; image >= 0; --image) {
    ShowOnly(image);
    co_await Engine::WaitForSeconds(StepSeconds);
  }
  Initialize();
  if (onComplete) onComplete();
}

// ---- template root ----------------------------------------------------------------------------

std::shared_ptr<Engine::AudioClip> BookGameRecordingPrefab::Narration(NarrationClip clip) const {
  // The enum value is the position in the list, so both must keep the same order. A list that is
  // too short gives null, which PlayRecordingSound ignores.
  auto index = static_cast<size_t>(clip);
  return index < narrationClips.size() ? narrationClips[index] : nullptr;
}

std::shared_ptr<Engine::AudioClip> BookGameRecordingPrefab::Effect(SfxClip clip) const {
  auto index = static_cast<size_t>(clip);
  return index < effectClips.size() ? effectClips[index] : nullptr;
}

void BookGameRecordingPrefab::Initialize() {
  if (voiceRecorder) voiceRecorder->Initialize();
  if (recordButton) recordButton->Initialize();
  if (audioEffector) audioEffector->Initialize();
  if (counter) counter->Initialize();
}

// ---- the game ---------------------------------------------------------------------------------

int BookGameRecording::RecordingTime() const {
  // Each clip adds whole seconds, its fraction cut off: clips of 2.9 and 3.4 seconds add 5 to the
  // base.
  int seconds = BaseRecordingTime;
  for (auto& clip : sentenceAudioClips)
    if (clip) seconds += static_cast<int>(clip->length());
  return seconds;
}

std::string BookGameRecording::GetRecordingText() const {
  std::string text;
  for (auto& sentence : sentenceTexts)
    if (sentence) text += sentence->text();
  // Removes everything from an opening angle bracket to the next closing one, so that the plain
  // words remain. The texts were joined without a separator. Being static, the pattern is compiled
  // once.
  static const std::regex tags("<[^>]*>");
  return std::regex_replace(text, tags, "");
}

void BookGameRecording::InitGame() {
  prefab_ = touchBlock ? touchBlock->GetComponent<BookGameRecordingPrefab>() : nullptr;
  if (!prefab_) return;
  // Must come before the handlers below are attached, because it clears both of them.
  prefab_->Initialize();
  Engine::Ref<BookGameRecording> self = this;
  if (auto* button = prefab_->Button())
    button->OnClick = [self](State previous, State current) {
      if (self) self->OnClickRecordButton(previous, current);
    };
  if (auto* recorder = prefab_->Recorder())
    recorder->OnStopRecordForBreakingFocus = [self] {
      if (self) self->OnStopRecord();
    };
  PlayRecordingSound(prefab_->Narration(NarrationClip::LetsRecord));
  if (IsTutorial())
    if (auto* hand = prefab_->TutorialHand()) {
      hand->gameObject()->SetActive(true);
      hand->SetCursor(Common::eCursorType::Touch, 2, nullptr);
    }
  liveParticles_ = particles;
  // With no particles listed, those found in the scene are used, inactive ones included. They are
  // hidden when the game begins, and ResetGame shows them again.
  if (liveParticles_.empty())
    for (auto* animation : Engine::FindObjectsOfType<Animation::AnimationParticles>(true))
      liveParticles_.emplace_back(animation);
  SetParticlesActive(false);
  // Leaving by the back button also ends the game, so that the take is uploaded and the page
  // restored.
  if (auto* back = Engine::FindObjectOfType<BackButtonKeyBinding>(); back && back->button)
    back->button->onClick.AddListener([self] {
      if (self) self->ResetGame();
    });
}

void BookGameRecording::SetParticlesActive(bool on) {
  for (auto& particle : liveParticles_)
    if (particle) particle->gameObject()->SetActive(on);
}

void BookGameRecording::SetSentenceTexts(bool on) {
  for (auto& text : sentenceTexts)
    if (text) text->gameObject()->SetActive(on);
}

void BookGameRecording::OnClickRecordButton(State previous, State current) {
  Debug::Log(Engine::Format("OnClickRecordButton - {0} -> {1}", StateName(previous), StateName(current)));
  StartRoutine(Transition(previous, current));
}

// One round passes through these pairs: Idle to Idle asks for permission, Idle to Narrating plays
// the sentences, Narrating to Recording records, Recording to Recording stops, Recording to Idle
// opens the effect panel. Narrating is accepted from any state; the remaining pairs do nothing.
Engine::Routine BookGameRecording::Transition(State previous, State current) {
  auto* prefab = prefab_.Get();
  if (!prefab) co_return;
  auto* button = prefab->Button();
  auto* recorder = prefab->Recorder();
  if (!button) co_return;
  Engine::Ref<BookGameRecording> self = this;
  Engine::Ref<RecordButton> buttonRef = button;
  if (previous == State::Idle && current == State::Idle) {
    button->StopRecordTimeIndicator();
    if (recorder)
      recorder->RequestUserAuthorization([self](bool granted) {
        if (self) self->AfterPermission(granted);
      });
    co_return;
  }
  if (current == State::Narrating) {
    // Sentences, a pause, the spoken cue and the countdown follow one another through callbacks.
    // The game may be reset at any point in between, so each step checks again what it is about to
    // use.
    PlayAllAudioClips(RecordingSoundChannel, [self, buttonRef] {
      if (!self || !buttonRef || !self->prefab_) return;
      buttonRef->Hide();
      self->StartRoutine(self->AfterSeconds(NarrationPause, [self, buttonRef] {
        if (!self || !self->prefab_) return;
        PlayRecordingSound(self->prefab_->Narration(NarrationClip::YourTurn), [self, buttonRef] {
          auto* counter = self && self->prefab_ ? self->prefab_->CountDown() : nullptr;
          if (!counter) return;
          counter->Play([buttonRef] {
            if (!buttonRef) return;
            buttonRef->Show();
            // This press in code moves the state from Narrating to Recording and so starts the
            // take.
            buttonRef->OnButtonClick(static_cast<int>(State::Recording));
          });
        });
      }));
    });
    co_return;
  }
  if (previous == State::Narrating && current == State::Recording) {
    int seconds = RecordingTime();
    if (recorder) {
      // Set before StartRecord, which sizes the clip by it; the same value limits the take in
      // VoiceRecorder::Update.
      recorder->RecordingMaxTime = seconds;
      recorder->StartRecord(GetRecordingText());
    }
    button->StartRecordTimeIndicator(static_cast<float>(seconds));
    StartRoutine(AfterSeconds(static_cast<float>(seconds), [self] {
      if (self) self->StopRecordAndGoToIdleState();
    }));
    co_return;
  }
  if (previous == State::Recording && current == State::Recording) {
    StopRecordAndGoToIdleState();
    co_return;
  }
  if (previous == State::Recording && current == State::Idle) {
    SwitchBookNavigator(true);
    SlidePanelAndText(true, nullptr);
    PlayRecordingSound(prefab->Narration(NarrationClip::PlayYourVoiceAndChangeIt));
  }
}

void BookGameRecording::AfterPermission(bool granted) {
  if (!granted) {
    SwitchBookNavigator(true);
    return;
  }
  auto* prefab = prefab_.Get();
  if (!prefab) return;
  SwitchBookNavigator(false);
  Engine::Ref<RecordButton> button = prefab->Button();
  auto next = [button] {
    if (button) button->OnButtonClick(static_cast<int>(State::Narrating));
  };
  auto* panel = prefab->Effector();
  // An open panel is left over from an earlier take. It has to slide shut first, which also brings
  // the sentences back; the next round starts after that.
  if (panel && panel->IsPanelOpened()) {
    SlidePanelAndText(false, next);
    return;
  }
  if (auto* hand = prefab->TutorialHand()) hand->gameObject()->SetActive(false);
  SetSentenceTexts(true);
  next();
}

Engine::Routine BookGameRecording::AfterSeconds(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  if (action) action();
}

void BookGameRecording::PlayAllAudioClips(int channel, std::function<void()> onComplete) {
  StartRoutine(PlayAll(channel, std::move(onComplete)));
}

Engine::Routine BookGameRecording::PlayAll(int channel, std::function<void()> onComplete) {
  if (sentenceAudioClips.empty()) {
    Debug::LogError("sentenceAudioClips is null.");
    if (onComplete) onComplete();
    co_return;
  }
  for (size_t i = 0; i < sentenceAudioClips.size(); ++i) {
    auto clip = sentenceAudioClips[i];
    if (!clip) {
      Debug::LogError(Engine::Format("this.sentenceAudioClips[{0}] is null.", static_cast<int>(i)));
      continue;
    }
    EngineExtension::PlayOneShotSound(clip, channel);
    // Waits out each clip before the next: two clips of 2 and 3 seconds complete after 5. A null
    // clip is logged and takes no time.
    co_await Engine::WaitForSeconds(clip->length());
  }
  if (onComplete) onComplete();
}

void BookGameRecording::StopRecordAndGoToIdleState() {
  auto* button = prefab_ ? prefab_->Button() : nullptr;
  // Button, timer and loss of focus can each ask for the stop. The first one moves the state on; a
  // request arriving outside Recording is ignored.
  if (!button || button->CurrentState() != State::Recording) return;
  button->SetCurrentButtonInteractable(false);
  float seconds = 0;
  if (auto* recorder = prefab_->Recorder()) {
    recorder->StopRecord();
    seconds = recorder->RecordedTime();
  }
  if (auto* book = Books::Book::Instance()) book->BookRecordingDataCollection(GetRecordingText(), seconds);
  button->OnButtonClick(static_cast<int>(State::Idle));
}

void BookGameRecording::SlidePanelAndText(bool open, std::function<void()> onComplete) {
  if (!prefab_) return;
  if (auto* panel = prefab_->Effector()) panel->SlidePanel(open);
  SetSentenceTexts(!open);
  if (auto* button = prefab_->Button()) button->SetCurrentButtonInteractable(false);
  Engine::Ref<BookGameRecording> self = this;
  StartRoutine(AfterSeconds(PanelSlideSeconds, [self, open, onComplete = std::move(onComplete)] {
    if (!self || !self->prefab_) return;
    // Comes before onComplete, which may switch the button to Narrating; the other way round, that
    // button would become pressable.
    if (auto* button = self->prefab_->Button()) button->SetCurrentButtonInteractable(true);
    if (onComplete) onComplete();
    if (!open)
      if (auto* recorder = self->prefab_->Recorder()) recorder->StopPlayingAudio();
  }));
}

void BookGameRecording::SwitchBookNavigator(bool active) {
  // Called with false when a round begins, with true when permission is denied or a take is
  // finished.
  if (auto* book = Books::Book::Instance()) {
    book->BlockTouch(active);
    book->StartNavigationButtonAni(active);
  }
}

void BookGameRecording::OnStopRecord() {
  auto* button = prefab_ ? prefab_->Button() : nullptr;
  // Acts as a press of the Recording button, so a lost focus takes the same path as a stop by
  // hand.
  if (button && button->CurrentState() == State::Recording)
    button->OnButtonClick(static_cast<int>(State::Recording));
}

void BookGameRecording::OnPointerClick(Engine::PointerEventData& e) {
  auto* button = prefab_ ? prefab_->Button() : nullptr;
  // Lets clicks through only after a take, while the pair is Recording and Idle; at other times
  // they are left alone.
  if (!button || button->PrevState() != State::Recording || button->CurrentState() != State::Idle) return;
  auto* target = e.pointerCurrentRaycast.gameObject;
  if (!target) target = e.pointerPress.Get();
  Debug::Log(target ? target->name() : std::string());
  // A press on the record button starts a new round, and that closes the panel itself.
  if (target && target->transform()->IsChildOf(button->transform())) {
    Debug::Log("Should not close effector panel.");
    return;
  }
  SlidePanelAndText(false, nullptr);
}

void BookGameRecording::Upload() {
  auto* recorder = prefab_ ? prefab_->Recorder() : nullptr;
  auto* initializer = Engine::FindObjectOfType<Common::ModuleInitializer::VeskSpeechInitializer>();
  auto clip = recorder ? recorder->Clip() : nullptr;
  if (!initializer || !clip) return;
  std::string text = GetRecordingText();
  const std::string activityId = GlobalStateData::exerciseInfo->strContentID;
  // The profile id stays out of the log.
  Debug::Log("VeskSpeech::Upload\nacitivityId : " + activityId + ", RecordingText : " + text);
  auto task = initializer->UploadAudioClipAsync(CurrentProfileId(), clip, text, activityId, true);
  if (!task.IsValid()) return;
  // The continuation captures nothing, so it can run after the game is gone.
  task.ContinueWith([](Engine::Task<void> done) {
    if (auto error = done.Exception())
      Debug::LogError("VeskSpeech::Upload failed: " + Speaking::RecognizerErrorText(error));
  });
}

void BookGameRecording::ResetGame() {
  SetSentenceTexts(false);
  if (prefab_) {
    // Must run while the prefab still exists, since the clip is read from its recorder.
    Upload();
    if (auto* button = prefab_->Button()) button->OnClick = nullptr;
    if (auto* recorder = prefab_->Recorder()) recorder->OnStopRecordForBreakingFocus = nullptr;
    prefab_->Initialize();
    if (touchBlock) Engine::Destroy(touchBlock.Get());
    touchBlock = nullptr;
    // From here on, callbacks that test prefab_ return early, and a second ResetGame skips this
    // block, so the take isn't uploaded twice.
    prefab_ = nullptr;
  }
  SetParticlesActive(true);
  StartTextAnimation(true, 0, nullptr);
  BookGameManager::ResetGame();
}

}  // namespace VeskBook2::Game
