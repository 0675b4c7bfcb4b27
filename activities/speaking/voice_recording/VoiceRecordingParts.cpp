/*
 * Turns content rows into one common record and gives the activity's buttons and stamp their
 * behaviour. InfoSetter picks the table by project type, and CommonOf copies its row into
 * MasterInfoCommonVoiceRecording, which the manager and the parts read. The parts do not know the
 * manager's class: they reach it through the Host passed to them, for content, voice level, score
 * and a place to run routines. Initialize must run before a button is used, since it finds the
 * engine components and creates the idle prompt.
 */
#include "activities/speaking/voice_recording/VoiceRecordingParts.h"

#include "activities/common/recorder/ButtonLock.h"
#include "activities/common/recorder/RecordScore.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/talk/TalkContentTables.h"
#include "masterdata/zentri/tracing/TracingTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

namespace Common::VoiceRecording {

namespace {

// Zentri text columns may be empty (none); the others are always text.
std::string Str(const std::string& text) { return text; }
std::string Str(const std::optional<std::string>& text) { return text.value_or(""); }

// One copier for all row types. The requires tests are settled at compile time: a table without an
// upload text or save sound column still compiles and leaves that field empty.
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
  // All four or none: a list of three leaves each stamp sound empty, which the manager takes as a
  // reason to refuse the row. Position gives the meaning: appear, awesome, good, try again.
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

// When the id has no row, the target keeps its old content.
template <class Table>
bool Read(int id, MasterInfoCommonVoiceRecording& into) {
  auto row = Table::GetInfo(id);
  if (!row) return false;
  into = CommonOf(*row, id);
  return true;
}

bool IsRhyme(ProjectType t) { return t == ProjectType::RHYME_1 || t == ProjectType::RHYME_2; }
bool IsTalk(ProjectType t) { return t == ProjectType::TALK_1 || t == ProjectType::TALK_2; }
bool IsZentri(ProjectType t) {
  return t == ProjectType::ZENTRI_1 || t == ProjectType::ZENTRI_STEM || t == ProjectType::ZENTRI_NATURE;
}

// The strings are taken by value, so the coroutine frame holds its own copies for as long as it
// lives.
Engine::Routine PlayOn(std::string sound, std::string folder, int channel) {
  bool ended = false;
  EngineExtension::PlayOneShotSound(sound, folder, channel, [&ended] { ended = true; });
  co_await Engine::WaitUntil([&] { return ended; });
}

void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> onClick) {
  if (button) button->onClick.AddListener(std::move(onClick));
}

void Interactable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

template <class T>
void Default(Engine::Ref<T>& part, Engine::Component* owner) {
  if (!part) part = owner->GetComponent<T>();
}

}  // namespace

// The index must be valid for KeywordText, as the fallback reads it unchecked; the upload list may
// be shorter or have gaps.
const std::string& MasterInfoCommonVoiceRecording::UploadText(int i) const {
  auto index = static_cast<size_t>(i);
  if (index < KeywordTextUpload.size() && !KeywordTextUpload[index].empty()) return KeywordTextUpload[index];
  return KeywordText[index];
}

// --- InfoSetter

bool InfoSetter::HasTable() const {
  return IsRhyme(projectType) || IsTalk(projectType) || IsZentri(projectType);
}

bool InfoSetter::Initialize(int currentExerciseID) {
  exerciseID = currentExerciseID;
  bool found = false;
  if (IsRhyme(projectType))
    found = Read<Orvane::MasterTableRhymeVoiceRecording>(exerciseID, MasterInfo);
  else if (IsZentri(projectType))
    found = Read<Orvane::MasterTableZentriVoiceRecording>(exerciseID, MasterInfo);
  else if (IsTalk(projectType))
    found = Read<Orvane::MasterTableTalkVoiceRecording>(exerciseID, MasterInfo);
  // A type without a table leaves the bundle names alone. A missing row still sets them, but
  // returns false.
  if (!HasTable()) return false;
  SoundBundleName = SoundBundleFor(projectType);
  ImageBundleName = ImageBundleFor(projectType, exerciseID);
  return found;
}

std::string InfoSetter::SoundBundleFor(ProjectType type) {
  if (IsRhyme(type)) return "Sounds_rhyme_voice_recording";
  if (IsZentri(type)) return "Sounds_zentri_voice_recording";
  if (IsTalk(type)) return "Sounds_talk_voice_recording";
  return {};
}

// The integer division takes the series number from the id: rhyme 10001 gives 1 and so
// rh01_voicerecording_10001. The zero in the format is fixed, so a series of 10 would read rh010.
std::string InfoSetter::ImageBundleFor(ProjectType type, int exerciseID) {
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

// --- Affordancer

Affordancer::Affordancer(float seconds, Host host, Engine::Ref<Engine::Animator> anim, std::string sound,
                         std::string folder)
    : manager(host),
      animator(std::move(anim)),
      sfx(std::move(sound)),
      sfxFolderPath(std::move(folder)),
      affordanceTime(seconds) {
  // Without a host to run on, no watch is registered, and starting the prompt later has no effect.
  auto* runner = manager ? manager.Get()->Runner() : nullptr;
  if (!runner) return;
  // The watch captures copies instead of this, so its callbacks do not reach into an Affordancer
  // that has been destroyed.
  auto state = state_;
  auto prompted = animator;
  auto clip = sfx, path = sfxFolderPath;
  routine_ = Activities::IdleWatch::Add(
      runner->gameObject(), [state, prompted] { return state->running && prompted; },
      [prompted, clip, path] {
        if (!prompted) return;
        prompted->SetTrigger("Affordance");
        // A row without a prompt sound still gets the animation.
        if (!clip.empty() && !path.empty())
          EngineExtension::PlayOneShotSound(clip, path, VoiceRecordingHost::PromptChannel);
      },
      Activities::IdleRule{affordanceTime, false, false, true});
}

// The running flag is shared with the registered watch, so clearing it here keeps the prompt from
// firing after the owner has gone.
Affordancer::~Affordancer() { state_->running = false; }

// A call during the tutorial is dropped, not remembered; the manager has to ask again once the
// tutorial is over.
void Affordancer::StartAffordance() {
  auto* host = manager.Get();
  if (!animator || !host || host->IsTutorial()) return;
  state_->running = true;
}

void Affordancer::StopAffordance() { state_->running = false; }

// --- RecordButton

void RecordButton::Initialize(Host host) {
  manager = host;
  Default(button, this);
  Default(animator, this);
  // The constructor registers an idle watch, so a repeated Initialize keeps the first Affordancer;
  // a second would prompt twice.
  if (!affordancer && manager) {
    const auto& info = manager.Get()->MasterInfo();
    affordancer = std::make_unique<Affordancer>(VoiceRecordingHost::AffordanceSeconds, manager, animator,
                                                info.AffordanceSfx, manager.Get()->SoundBundleName());
  }
  // Outside the tutorial this also starts the idle prompt.
  SetState(eState::Idle, true);
}

// Does nothing, not even change the state, until Initialize has found the button and animator and
// made the prompt. The state's name is also the animator's trigger, so renaming a state means
// renaming its trigger.
void RecordButton::SetState(eState next, bool withAffordance) {
  if (!button || !animator || !affordancer) return;
  state_ = next;
  animator->SetTrigger(Engine::EnumName(next));
  if (next == eState::Recording) {
    StartRecordTimeIndicator();
    StopAffordance();
  } else if (next == eState::Idle) {
    StopRecordTimeIndicator();
    // Without the flag a prompt already running is left as it is; StopAffordance is the way to end
    // it.
    if (withAffordance) StartAffordance();
  }
  Speaking::ButtonLock::Lock(this, button.Get());
}

void RecordButton::StartAffordance() {
  if (affordancer) affordancer->StartAffordance();
}

void RecordButton::StopAffordance() {
  if (affordancer) affordancer->StopAffordance();
}

// An indicator still running is stopped first, so a repeated attempt fills from zero and two
// routines never write the same image.
void RecordButton::StartRecordTimeIndicator() {
  if (indicator_) StopRoutine(indicator_);
  indicator_ = StartRoutine(RecordTimeIndicator());
}

void RecordButton::StopRecordTimeIndicator() {
  if (indicator_) StopRoutine(indicator_);
  indicator_ = {};
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

// Fills the image by elapsed time over the full length, so halfway through it stands at 0.5. The
// particles follow the voice level frame by frame. It ends by itself at full length, or earlier if
// the image goes away.
Engine::Routine RecordButton::RecordTimeIndicator() {
  const float length = VoiceRecordingHost::RecordingLengthSec;
  float elapsed = 0;
  while (elapsed < length && recordingTimeIndicatorImage) {
    recordingTimeIndicatorImage->SetFillAmount(elapsed / length);
    auto* host = manager.Get();
    bool loud = host && host->VoiceLevel() > 0.01f;
    for (auto& p : particles)
      if (p) loud ? p->Play(true) : p->Stop(true);
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (recordingTimeIndicatorImage) recordingTimeIndicatorImage->SetFillAmount(0);
}

void RecordButton::SetInteractable(bool on) { Interactable(button, on); }

void RecordButton::AddListener(std::function<void()> onClick) { Listen(button, std::move(onClick)); }

// --- NextButton

void NextButton::Initialize(Host host) {
  Default(button, this);
  Default(animator, this);
  // Next and done are both of this class, so each has its own prompt, made once however often
  // Initialize runs.
  if (!affordancer && host) {
    const auto& info = host.Get()->MasterInfo();
    affordancer = std::make_unique<Affordancer>(VoiceRecordingHost::AffordanceSeconds, host, animator,
                                                info.AffordanceSfx, host.Get()->SoundBundleName());
  }
  // Hidden until the first attempt ends, when the manager shows next or done.
  Enabled(false);
}

// Hides by switching off the pictures and the tap, while the game object stays active. Showing
// also starts the idle prompt and hiding ends it, so callers need not handle the prompt
// themselves.
void NextButton::Enabled(bool shown) {
  if (!button) return;
  // The button's face and the icon on it come and go together.
  for (auto* picture : button->GetComponentsInChildren<Engine::Image>(true)) picture->SetEnabled(shown);
  button->SetInteractable(shown);
  if (!affordancer) return;
  if (shown)
    affordancer->StartAffordance();
  else
    affordancer->StopAffordance();
}

// Tells whether the button is shown, not whether it can be tapped: during the playback it is shown
// but locked.
bool NextButton::Enabled() const {
  auto* face = button ? button->GetComponent<Engine::Image>() : nullptr;
  return face && face->enabled();
}

void NextButton::SetInteractable(bool on) { Interactable(button, on); }

void NextButton::AddListener(std::function<void()> onClick) { Listen(button, std::move(onClick)); }

// --- PlayButton, SaveButton

void PlayButton::Initialize() {
  Default(button, this);
  // There is nothing to play yet; the manager unlocks it after the first recording has been
  // replayed and graded.
  SetInteractable(false);
  IsPlaying = false;
}

void PlayButton::SetInteractable(bool on) { Interactable(button, on); }

void PlayButton::AddListener(std::function<void()> onClick) { Listen(button, std::move(onClick)); }

void SaveButton::Initialize() {
  Default(button, this);
  SetInteractable(false);
}

void SaveButton::SetInteractable(bool on) { Interactable(button, on); }

void SaveButton::AddListener(std::function<void()> onClick) { Listen(button, std::move(onClick)); }

// --- KeywordButton

void KeywordButton::Initialize() {
  Default(button, this);
  PlayingImage(false);
}

void KeywordButton::Set(const std::string& imagePath) {
  if (!image) return;
  auto sprite = Resources::Load<Engine::Sprite>(imagePath);
  image->SetSprite(sprite);
  // A picture that fails to load hides the image, so no blank sprite is shown.
  image->SetEnabled(sprite != nullptr);
}

void KeywordButton::SetInteractable(bool on) { Interactable(button, on); }

void KeywordButton::AddListener(std::function<void()> onClick) { Listen(button, std::move(onClick)); }

void KeywordButton::PlayingImage(bool shown) {
  // Recorded even when the scene has no playing image, so the state does not depend on the
  // picture.
  playing_ = shown;
  if (playingImage) playingImage->gameObject()->SetActive(shown);
}

// --- Result

void Result::Play(Host manager, std::function<void()> completion) {
  auto* host = manager.Get();
  // Without a host the completion is not called, so a caller waiting for it must pass a valid one.
  if (!host) return;
  if (!image) image = GetComponent<Engine::Image>();
  // Worked out before the routine starts, so grade() is valid as soon as Play returns.
  grade_ = Speaking::RecordScore::Grade(host->CurrentScore());
  const auto& info = host->MasterInfo();
  // A grade that is neither awesome nor good gets the try-again sound.
  const std::string& gradeSound = grade_ == static_cast<int>(Type::AWESOME) ? info.AssessmentAwesomeSfx
                                  : grade_ == static_cast<int>(Type::GOOD)  ? info.AssessmentGoodSfx
                                                                            : info.AssessmentTryAgainSfx;
  auto index = static_cast<size_t>(grade_);
  // The sprites are ordered by grade; if one is missing, the stamp keeps its current picture.
  if (image && index < sprites.size() && sprites[index]) image->SetSprite(sprites[index]);
  gameObject()->SetActive(true);
  Engine::Ref<Result> self = this;
  // The lambda captures nothing and takes all it needs as parameters by value. Captures would live
  // in the lambda object, which is gone when Play returns, while parameters are kept in the
  // coroutine frame.
  auto stamp = [](Engine::Ref<Result> self, std::string appear, std::string grade, std::string folder,
                  std::function<void()> done) -> Engine::Routine {
    co_await PlayOn(appear, folder, SoundManager::FindIndex());
    co_await Engine::WaitForSeconds(0.5f);
    co_await PlayOn(grade, folder, SoundManager::FindIndex());
    co_await Engine::WaitForSeconds(0.5f);
    // The stamp hides itself before reporting the end, so the buttons unlock with it already gone.
    if (self) self->gameObject()->SetActive(false);
    if (done) done();
  };
  // Runs on the host's runner and not on the stamp, which is switched off before the routine has
  // finished.
  host->Runner()->StartRoutine(
      stamp(self, info.AssessmentAppearSfx, gradeSound, host->SoundBundleName(), std::move(completion)));
}

}  // namespace Common::VoiceRecording
