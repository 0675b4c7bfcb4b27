/*
 * Holds what the activities share: taking the exercise to play, refusing bad rows, running intro
 * and outro, playing and reporting sounds, sending records and leaving by the back button. An
 * activity gets its exercise from a launch or, when started alone, from its own ID; it then checks
 * its row and starts the sequence, which does nothing once a check has failed. Callbacks that may
 * come late hold a Ref to the activity and test it first. Services such as sound and records are
 * reached through static calls, so the state kept here concerns this visit only.
 */
#include "activities/common/ActivityBase.h"

#include <memory>
#include <utility>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/state/ExerciseInfo.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "masterdata/loader/MasterData.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/collection/HandedLaunch.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Activities {

namespace {
// Outro sounds come from this shared folder, the intro from the activity's own.
constexpr const char* kOutroFolder = "Sounds_common";
}

// Under the lesson root the launch decides; the test flag counts only for a scene started alone.
bool ActivityBase::IsClear() const {
  if (LessonRoot::Present()) return launch_.replay;
  return isClearedForTest;
}

void ActivityBase::TakeExercise() {
  launch_ = ExerciseLaunch::Take();
  exerciseID = launch_.row();
  // This visit's records carry the exercise handed here, whatever the play state holds later.
  HandedLaunch::Hand(launch_.exercise, this);
}

// For a scene without a launch. `exerciseID` must be set before: the vending scene's 10001 with
// type 31 becomes the exercise 31/10001.
void ActivityBase::TakeOwnExercise(int exerciseType) {
  ExerciseInfo own(0, exerciseType, exerciseID, 1);
  // The play state's readers (the best-score key, the records' stamps) see this exercise, not the
  // one played before.
  ExerciseLaunch::SetCurrent(own);
  launch_ = ExerciseLaunch::Own(own);
  HandedLaunch::Hand(launch_.exercise, this);
}

// Start-up for a scene opened by itself, adding only what is not there yet.
void ActivityBase::SetUpAlone(int exerciseType, bool tableLoaded) {
  if (!tableLoaded) {
    try {
      Orvane::MasterData().LoadAssetbundle("online");
    } catch (const std::exception& e) {
      // A failed load is logged and start-up goes on, so the activity still gets its exercise and
      // sound service.
      Debug::LogError(e.what());
    }
  }
  TakeOwnExercise(exerciseType);
  if (!Engine::FindObjectOfType<Engine::AudioListener>()) gameObject()->AddComponent<Engine::AudioListener>();
  // A sound service of the scene's own, unless one already runs (a second would take its channels).
  if (!SoundManager::IsReady()) gameObject()->AddComponent<SoundManager>();
}

// Neither throws nor stops the caller, who has to act on the result. Failures add up in
// failedChecks_, and one is enough to keep StartSequence from starting.
bool ActivityBase::Require(bool holds, std::string_view check) {
  if (holds) return true;
  refused_ = true;
  failedChecks_.emplace_back(check);
  Debug::LogError(Engine::Format("{0} : check failed \"{1}\", key {2}", activityName_, check, exerciseID));
  return false;
}

// Refuses just as a failed Require does, but writes no error to the log.
void ActivityBase::RefuseSilently(std::string_view check) {
  refused_ = true;
  failedChecks_.emplace_back(check);
}

// Passes on every failed check, not just the first, so the log shows all that is wrong with a row.
bool ActivityBase::Accept(const RowChecks& checks) {
  for (const auto& check : checks.failed()) Require(false, check);
  return checks.ok();
}

// The format's {0} becomes the exercise ID.
void ActivityBase::LogMissingRow(const std::string& format) const {
  Debug::LogError(Engine::Format(format, exerciseID));
}

void ActivityBase::BindBack() { BindBack(BackRule{}); }

// The rule is stored even when there is no button. The listener holds a Ref, so a click after the
// activity is gone does nothing.
void ActivityBase::BindBack(BackRule rule) {
  backRule_ = rule;
  if (!backButton) return Debug::LogError("backButton is null.");
  Engine::Ref<ActivityBase> self = this;
  backButton->onClick.AddListener([self] {
    if (self) self->OnClickBackButton();
  });
}

// The guards return before backPressed_ is set, so a press turned away by one of them can be made
// again later. Once past them, the leave happens once.
void ActivityBase::OnClickBackButton() {
  if (!backButton || backPressed_ || (backRule_.stopsGauge && !backButton->interactable())) return;
  if (backRule_.needsRoot && !LessonRoot::Present()) return;
  // Without the root object (a scene started alone) there is no scene stack to compare with.
  if (auto* app = AppNavigator::Instance();
      backRule_.scene && app && app->GetCurrentScene() != *backRule_.scene)
    return;
  // The scene change it asks for is under way: a second press is the same leave.
  backPressed_ = true;
  if (backRule_.stopsGauge) {
    backButton->SetInteractable(false);
    if (countingUI) countingUI->StopGuageCount();
  }
  // OnLeaving runs once on either path; the rule only decides whether it comes before or after the
  // unit close is reported.
  if (backRule_.leavesFirst) OnLeaving();
  if (ReportsUnitClose())
    CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  if (!backRule_.leavesFirst) OnLeaving();
  LessonRoot::BeforeSceneChange();
}

// `onIntroEnd` runs only if the sequence was set: after an earlier refusal, or with the intro's
// text or sound empty, it is never called.
void ActivityBase::StartSequence(SequenceManager::CharacterIndex character, std::string introText,
                                 Texts outroTexts, std::string introSound, Texts outroSounds,
                                 Action onIntroEnd) {
  if (refused_) return;
  // The frame plays an intro, and calls back after it, only with both its text and its sound: a row
  // without them is refused, so that the page can still be left.
  if (!Require(!introText.empty() && !introSound.empty(), "an intro text and sound")) return;
  Engine::Ref<ActivityBase> self = this;
  SequenceManager::SetSequence(character, std::move(introText), std::move(outroTexts), soundFolder_,
                               kOutroFolder, std::move(introSound), std::move(outroSounds),
                               [self, onIntroEnd = std::move(onIntroEnd)] {
                                 // The intro can outlast the activity. The flag is set before the
                                 // callback, so code called from there already sees the intro as
                                 // ended.
                                 if (!self) return;
                                 self->introEnded_ = true;
                                 if (onIntroEnd) onIntroEnd();
                               });
}

// Stops the idle prompts and hides the back button before the outro, so that neither cuts into it.
void ActivityBase::FinishWithOutro() {
  ExerciseTutorial::StopTutorial();
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

IdleWatch* ActivityBase::WatchIdle(std::function<bool()> watching, Action onIdle, IdleRule rule) {
  return IdleWatch::Add(gameObject(), std::move(watching), std::move(onIdle), rule);
}

// The folder comes last here but before the sound in CreateExerciseTutorial; both are strings, so
// a swap would compile unnoticed.
void ActivityBase::CreateIdleTimer(Action onTutorial, Action onAffordance, std::string instructionSound,
                                   float waitForInstruction, std::string instructionFolder) {
  ExerciseTutorial::CreateExerciseTutorial(gameObject(), std::move(onTutorial), std::move(onAffordance),
                                           std::move(instructionFolder), std::move(instructionSound),
                                           waitForInstruction);
}

// Takes whatever channel FindIndex gives. PlayLoop has its caller name the channel instead, so
// that StopChannel can end the loop later.
void ActivityBase::Play(const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder_, SoundManager::FindIndex(), std::move(onComplete));
}

void ActivityBase::PlayLoop(const std::string& sound, int channel) const {
  EngineExtension::PlaySound(sound, soundFolder_, true, channel);
}

void ActivityBase::StopChannel(int channel) const { SoundManager::Stop(channel); }

// Takes the sound by value, as a reference could dangle while the routine is suspended. The flag
// is shared with the callback, which may still fire after the routine has been stopped and its
// locals are gone.
Engine::Routine ActivityBase::PlayAndWait(std::string sound) const {
  auto done = std::make_shared<bool>(false);
  ActivityBase::Play(sound, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

// Reports the words before the sound starts, so reports keep the order in which sentences begin.
void ActivityBase::Say(const std::string& text, const std::string& sound, Action onComplete) const {
  ReportAudio(text);
  ActivityBase::Play(sound, std::move(onComplete));
}

Engine::Routine ActivityBase::SayAndWait(std::string text, std::string sound) const {
  ReportAudio(text);
  co_await PlayAndWait(std::move(sound));
}

void ActivityBase::ShowText(const std::string& text) { CommonDataCollectionManager::TextDisplayed(text); }
void ActivityBase::ReportAudio(const std::string& text) { CommonDataCollectionManager::AudioPlayed(text); }

void ActivityBase::LogRecordJson(const std::string& json) const {
  CommonDataCollectionManager::LogRecord(json);
}

// `lines` may be null: the record then goes out with its line as constructed.
void ActivityBase::LogDrop(int lineUp, const std::string& question,
                           const std::vector<std::string>& randomInfo, LineDataCollection* lines,
                           const std::string& answer, bool isCorrect) const {
  DropRecord record;
  record.lineUp = lineUp;
  record.question = question;
  record.randomInfo = randomInfo;
  if (lines) record.line = lines->GetLineData();
  record.answer = answer;
  record.isCorrect = isCorrect;
  LogRecord(record);
}

// Routines stop first, so none resumes during the teardown. Delayed actions and all sounds are
// stopped only under the lesson root; a derived class that overrides this must call it to keep
// that.
void ActivityBase::OnDestroy() {
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

}  // namespace Activities
