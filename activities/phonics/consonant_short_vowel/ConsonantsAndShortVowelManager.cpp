/*
 * Runs the timed letter game from loading its row to the star result. Awake loads and checks the
 * data, hands it to the wheel and the question, and sends the first seat round; Start then queues
 * the intro, after which the rounds begin. Each round clears checked_, lets the question deal its
 * characters and waits until the wheel's callback sets checked_ again. The question switches the
 * clock through TimerState, and the stars are worked out from it after the last round. The
 * callbacks given to the wheel and the question hold a Ref to the manager, so a late one does
 * nothing once it is gone.
 */
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"

#include <exception>
#include <set>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/phonics/consonant_short_vowel/CNSVDataCollection.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "masterdata/loader/MasterData.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;
using Lessons::SequenceScore;

namespace {

// An absent text reads as empty. The static string gives the returned reference something that
// outlives the call.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// "c" and "k" spell one sound: they stand for one choice.
std::string SoundOf(const std::string& letter) { return letter == "k" ? "c" : letter; }

}  // namespace

// Two stars are the base: one more up to and including the first limit, one less past the second.
// With limits 60 and 120, 60 s gives 3, 61 to 120 s give 2 and 121 s gives 1. Fewer than two
// limits give 1.
int ConsonantsAndShortVowelManager::StarsFor(int seconds, const std::vector<int>& outroScore) {
  if (outroScore.size() < 2) return 1;
  return 2 + (seconds <= outroScore[0] ? 1 : 0) - (seconds > outroScore[1] ? 1 : 0);
}

// The question redraws until it holds three wrong letters of different sounds, so a row failing
// this would keep it looping. With k, c, b and d drawable, an asked m leaves c, b and d and
// passes; an asked c leaves just b and d and fails.
bool ConsonantsAndShortVowelManager::EnoughWrongLetters(const ConsonantsAndShortVowelData::Row& r) {
  std::vector<std::string> asked = r.QuestionLetterDC;
  // A first entry of "null" stands for a row without default letters.
  if (!r.DefaultQuestionLetterDC.empty() && r.DefaultQuestionLetterDC[0] != "null")
    asked.insert(asked.end(), r.DefaultQuestionLetterDC.begin(), r.DefaultQuestionLetterDC.end());
  for (const auto& letter : asked) {
    std::set<std::string> choices;
    // Leaves out the last wrong letter, which the question never draws. Comparing i with size() -
    // 1 instead would wrap round on an empty list.
    for (size_t i = 0; i + 1 < r.WrongLetterDC.size(); ++i)
      if (SoundOf(r.WrongLetterDC[i]) != SoundOf(letter)) choices.insert(SoundOf(r.WrongLetterDC[i]));
    if (choices.size() < 3) return false;
  }
  return true;
}

void ConsonantsAndShortVowelManager::Awake() {
  RegisterInstance();
  CommonDataCollectionManager::UnitOpen();
  BindBack({.stopsGauge = false});
  Initialize();
  if (CNSVFerrisWheel) CNSVFerrisWheel->Init(dataManager.get());
  if (CNSVQuestion) CNSVQuestion->dataManager = dataManager.get();
  // Question 0 gets its wheel turn and answer callback here, ahead of the rounds, so
  // PresentQuestion starts the wheel just for the later ones.
  if (loaded_ && CNSVFerrisWheel) {
    Engine::Ref<ConsonantsAndShortVowelManager> self = this;
    CNSVFerrisWheel->OnPlayStart(0, [self] {
      if (self) self->OnCheckComplete();
    });
  }
  if (timer) timer->SetEndTime(999);
}

void ConsonantsAndShortVowelManager::Initialize() {
  if (!LessonRoot::Present()) {
    // Started on its own: master data, the exercise, a listener and a sound player of its own.
    if (!Orvane::MasterTableZentriPaCnvSounds::GetDic()) {
      try {
        Orvane::MasterData().LoadAssetbundle("online");
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    TakeOwnExercise(static_cast<int>(ExerciseType::zentri_pa_cnv_sounds));
    if (!Engine::FindObjectOfType<Engine::AudioListener>())
      gameObject()->AddComponent<Engine::AudioListener>();
    gameObject()->AddComponent<SoundManager>();
  } else {
    TakeExercise();
  }
  // The row passes through CheckRow on the way in; loaded_ then decides whether the wheel turns
  // and whether Start goes on.
  loaded_ = dataManager->LoadExerciseData(exerciseID, [this](const auto& row) { return CheckRow(row); });
  if (!dataManager->row) Require(false, "row exists");
  // A tutorial made here begins paused. PresentQuestion gives it its handlers and resumes it once
  // the first characters are dealt.
  if (!ExerciseTutorial::Tutorial()) {
    auto* tutorial = ExerciseTutorial::CreateExerciseTutorial(gameObject(), {}, {}, "", "", 0);
    tutorial->soundBundlePath = dataManager->soundFileBundleName;
    ExerciseTutorial::Pause();
  }
}

bool ConsonantsAndShortVowelManager::CheckRow(const ConsonantsAndShortVowelData::Row& r) {
  RowChecks need;
  // Letters and sounds come as parallel lists, so unequal lengths would leave a letter without its
  // sound.
  need(r.QuestionLetterDC.size() == r.QuestionLetterSound.size() &&
           r.DefaultQuestionLetterDC.size() == r.DefaultQuestionLetterSound.size() &&
           r.WrongLetterDC.size() == r.WrongLetterSound.size(),
       "letters with their sounds");
  need(!r.QuestionLetterDC.empty(), "a question letter");
  need(EnoughWrongLetters(r), "three drawable wrong letters per question");
  need(r.EffectAudio.size() >= 8, "eight effect sounds");
  need(r.OutroScore.size() >= 2, "two outro scores");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  need(CNSVQuestion && CNSVQuestion->fennixs.size() == 4 && CNSVFerrisWheel &&
           CNSVFerrisWheel->seatArr.size() == 4,
       "four characters and four seats");
  return Accept(need);
}

void ConsonantsAndShortVowelManager::Start() {
  // The recorder gives drag points in the canvas's units.
  if (auto* canvas = Engine::GameObject::Find("Canvas"))
    if (auto* line = CNSVDataCollection::Instance().LineDataCollection())
      if (auto* rect = canvas->GetComponent<Engine::RectTransform>()) line->SetCanvasRect(rect->rect());
  // Without an accepted row no sequence starts, and so RoundsFlow never reads the row.
  if (refused() || !loaded_) return;
  auto& seq = dataManager->sequenceData;
  StartSequence(SequenceManager::CharacterIndex::kivo, seq.introText, seq.outroTexts, seq.introSoundPath,
                seq.outroSound, [this] { StartRoutine(RoundsFlow()); });
}

void ConsonantsAndShortVowelManager::OnDestroy() {
  ActivityManager::OnDestroy();
  SoundManager::AllStop();
}

Engine::Routine ConsonantsAndShortVowelManager::RoundsFlow() {
  // questionEndIndex is the last index, 9, so the bound passed on is 10.
  co_await Activities::PlayRounds(questionIndex, questionEndIndex + 1,
                                  {.present = [this] { return PresentQuestion(); },
                                   .answered = [this] { return checked_; },
                                   .leave = [this] { return LeaveQuestion(); }});
  Play(dataManager->SfxConfettiAudio());
  if (confettiPartcle) confettiPartcle->OnPlay();
  // The clock stops before the two-second wait, so watching the confetti does not count towards
  // the stars.
  TimerState(false);
  ExerciseTutorial::StopTutorial();
  co_await Engine::WaitForSeconds(2.0f);
  finished_ = true;
  SequenceManager::S_Outro(
      SequenceScore::Result(SequenceScore::Timer(GetStarsByTimeRecord(), ElapsedSeconds())), 1.0f);
}

// The first seat comes round during the intro and the instruction is said before the first question.
Engine::Routine ConsonantsAndShortVowelManager::PresentQuestion() {
  // Cleared before the wheel turns; otherwise the previous round's answer would end this round at
  // once.
  checked_ = false;
  auto& record = CNSVDataCollection::Instance();
  Engine::Ref<ConsonantsAndShortVowelManager> self = this;
  if (questionIndex.IsFirst()) {
    // The record is emptied for the first question; later ones change just its lineUp here.
    record.currentData = {};
    record.currentData.lineUp = questionIndex.LineUp();
    EngineExtension::PlaySound(dataManager->Bgm(), dataManager->soundFileBundleName, 0.5f, true, 10);
    co_await Engine::WaitForSeconds(1.6f);
    // The flag is shared because the sound's end callback may outlive this routine and its locals.
    auto said = std::make_shared<bool>(false);
    Play(dataManager->InstructionSentenceAudio(), [said] { *said = true; });
    Engine::WaitUntil instructed([said] { return *said; });
    co_await instructed;
  } else {
    record.currentData.lineUp = questionIndex.LineUp();
    if (CNSVFerrisWheel)
      CNSVFerrisWheel->OnPlayStart(questionIndex, [self] {
        if (self) self->OnCheckComplete();
      });
    co_await Engine::WaitForSeconds(1.6f);
  }
  if (!CNSVQuestion) co_return;
  // The question reports false when it starts dealing and true once the characters can be dragged,
  // so their talk is not timed.
  CNSVQuestion->OnPlayStart(questionIndex, [self](bool state) {
    if (self) self->TimerState(state);
  });
  // Set once: the same question object is dealt again each round, so these handlers serve the
  // later questions too.
  if (questionIndex.IsFirst()) {
    Engine::Ref<ConsonantsAndShortVowelQuestion> question = CNSVQuestion;
    if (auto* tutorial = ExerciseTutorial::Tutorial()) {
      tutorial->SetOnTutorial([question] {
        if (question) question->TutorialPlay();
      });
      tutorial->SetOnAffordance([question] {
        if (question) question->Affordance();
      });
    }
  }
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
}

Engine::Routine ConsonantsAndShortVowelManager::LeaveQuestion() {
  // After the last question the confetti and the outro follow at once.
  if (questionIndex >= questionEndIndex) co_return;
  if (CNSVQuestion) CNSVQuestion->Exit(0);
  co_await Engine::WaitForSeconds(1.5f);
}

// Fractions are cut off: 60.9 s counts as 60 and still meets a limit of 60.
int ConsonantsAndShortVowelManager::ElapsedSeconds() const {
  return timer ? static_cast<int>(timer->GetCurrTime()) : 0;
}

int ConsonantsAndShortVowelManager::GetStarsByTimeRecord() const {
  return StarsFor(ElapsedSeconds(), dataManager->OutroScore());
}

// Between questions the clock is just paused and played, so the time adds up over the rounds.
void ConsonantsAndShortVowelManager::TimerState(bool state) {
  if (!timer) return;
  if (state)
    timer->PlayTimer();
  else
    timer->PauseTimer();
}
