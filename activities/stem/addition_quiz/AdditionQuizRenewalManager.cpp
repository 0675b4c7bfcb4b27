/*
 * Runs the quiz from its master row to the outro. Awake finds the tray, the sum and the number
 * panel and hands itself to them as host; Start then leads to Begin, which draws the rounds and
 * waits for the intro. SetGameState carries a round: Start asks the first box, each drop that
 * JudgeDrop finds right leads to Right, the third goes on through View and PlayReview to Next, and
 * Next leads back to Start or to End. The parts come back to the quiz through AdditionQuizHost for
 * sounds, ray tests and judging.
 */
#include "activities/stem/addition_quiz/AdditionQuizRenewalManager.h"

#include <algorithm>
#include <chrono>

#include "activities/stem/addition_quiz/AdditionQuizParts.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/GraphicRaycaster.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace Addition {

namespace {

constexpr const char* kName = "AdditionQuizRenewalManager";

// A channel without a source counts as busy, so a sound that isn't forced is skipped then.
bool ChannelBusy(int index) {
  auto* source = SoundManager::FindAudioSource(index);
  return !source || source->isPlaying();
}

}  // namespace

void AdditionQuizRenewalManager::Awake() {
  RegisterInstance();
  TakeExercise();
  samples_ = Engine::FindObjectOfType<AdditionQuizSamples>(true);
  question_ = Engine::FindObjectOfType<AdditionQuizQuestionPanel>(true);
  quizNumber_ = Engine::FindObjectOfType<AdditionQuizNumberPanel>(true);
  info = ReadRow<Orvane::MasterTableZentri2StemAdditionQuiz>();
  if (samples_) samples_->host = this;
  if (question_) question_->host = this;
  if (quizNumber_) quizNumber_->host = this;
  lineData_ = GetComponent<LineDataCollection>();
  if (!lineData_) lineData_ = gameObject()->AddComponent<LineDataCollection>();
  auto missing = [](bool ok, const char* piece) {
    if (!ok) Debug::LogErrorFormat("Not found {0} from {1}.", piece, kName);
    return ok;
  };
  bool found = missing(static_cast<bool>(info), "MasterInfoZentri2StemAdditionQuiz");
  // The call stands before && found so that each missing part is logged, not just the first one.
  found = missing(static_cast<bool>(samples_), "AdditionQuizSamples") && found;
  found = missing(static_cast<bool>(question_), "AdditionQuizQuestionPanel") && found;
  found = missing(static_cast<bool>(quizNumber_), "AdditionQuizNumberPanel") && found;
  BindBack();
  // CheckRow dereferences info, so the null test has to come before it.
  if (!Require(found, "the scene's tray, sum and number panels") || !info || !CheckRow()) return;
  bgm = ::Resources::Load<Engine::AudioClip>(
      Engine::Format("{0}/{1}", SoundBundleName, info->Bgm.value_or("")));
  if (!bgm) Debug::LogError("Not Found Bgm in AdditionQuizRenewalManager.");
  if (countingUI) countingUI->countLimit = TotalQuizCount;
  IsTouched = true;
  InstructionAudioPath = info->InstSentence.value_or("");
  // Both panels stay off until the Start state brings them in, the sum first and the numbers about
  // four seconds after it begins.
  quizNumber_->gameObject()->SetActive(false);
  question_->gameObject()->SetActive(false);
}

// Guards the plain indexing done later: SettingQuiz reads both ends of NumberAnswer and whole
// colour pairs without testing sizes. Sums from 2 to 9 need nine number sounds, since number n is
// found at n - 1.
bool AdditionQuizRenewalManager::CheckRow() {
  const auto& r = *info;
  RowChecks need;
  const auto& sums = r.NumberAnswer;
  need(sums.size() >= 2, "a smallest and a largest sum");
  // The size is tested again in each condition that indexes sums, because the arguments are
  // evaluated even when the check above has failed.
  need(sums.size() >= 2 && sums[0] >= 1 && sums[0] <= sums[1], "sums from 1 up");
  need(r.CupcakeColor.size() >= 6, "three cupcake colour pairs");
  need(sums.size() >= 2 && static_cast<int>(r.NumberSound.size()) >= sums[1],
       "a number sound up to the largest sum");
  need(r.MathAudio.size() >= 2, "a plus and an equals sound");
  need(r.SoundEffect.size() >= 6, "six sound effects");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  return Accept(need);
}

void AdditionQuizRenewalManager::Start() {
  if (refused()) return;
  StartRoutine(Begin());
}

// Fills each round with a sum, its two addends and a pair of cupcake colours. It relies on a row
// that has passed CheckRow.
void AdditionQuizRenewalManager::SettingQuiz() {
  const auto& r = *info;
  int low = r.NumberAnswer[0], high = r.NumberAnswer[1];
  std::vector<int> pool;
  // The pool holds the sums in rising order. A range with fewer than three is topped up with
  // repeats: 4 to 5 gives 4, 5 and one of the two again.
  for (int n = low; n <= high; ++n) pool.push_back(n);
  while (pool.size() < 3) pool.push_back(Engine::Random::Range(low, high + 1));
  // Type a draws at random and takes the sum out of the pool, so a sum comes back only if the pool
  // held it twice. Other types take the pool from its start: 5 to 9 gives 5, 6, 7.
  bool drawn = r.Type == "a" || r.Type == "A";
  bool tens = r.Type == "c" || r.Type == "C" || r.Type == "d" || r.Type == "D";
  for (size_t j = 0; j < quizData.size(); ++j) {
    int c;
    if (drawn) {
      auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
      c = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      c = pool[j];
    }
    // Types c and d split a sum over 10 so that one addend is at least 10: for 14, a is 10 to 13
    // and b is 4 to 1. Otherwise a starts at 1, and both addends are at least 1 except for a sum
    // of 1, which gives 1 and 0.
    int lower = tens && c > 10 ? 10 : 1;
    int a = c > lower ? Engine::Random::Range(lower, c) : lower;
    int b = c - a;
    // Without the swap the addend of ten or more would stand first in every such sum.
    if (Engine::Random::Range(0, 2) == 1) std::swap(a, b);
    quizData[j].answer = c;
    quizData[j].questionNumbers = {a, b, c};
  }
  int pairs = static_cast<int>(r.CupcakeColor.size() / 2);
  // Mixing whole pairs keeps two colours that belong together in one round, and rounds differ
  // while there are pairs left; the modulo starts over after that. A leftover odd colour is not
  // used.
  auto order = Mixed(pairs);
  for (size_t j = 0; j < quizData.size(); ++j) {
    auto p = static_cast<size_t>(order[j % order.size()] * 2);
    std::array<std::string, 2> names{r.CupcakeColor[p], r.CupcakeColor[p + 1]};
    if (Engine::Random::Range(0, 2) == 1) std::swap(names[0], names[1]);
    quizData[j].sampleSprites = names;
  }
  Debug::Log("End SettingQuiz.");
}

Engine::Routine AdditionQuizRenewalManager::Begin() {
  Debug::Log("Start SettingQuiz.");
  SettingQuiz();
  co_await Engine::NextFrame();
  const auto& r = *info;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, {});
  Engine::Ref<AdditionQuizRenewalManager> self = this;
  // The wait also ends when the quiz itself is gone, since introEnded could not be asked then.
  Engine::WaitUntil intro([self] { return !self || self->introEnded(); });
  co_await intro;
  Debug::Log("Start GameFlow.");
  if (backButton) backButton->gameObject()->SetActive(true);
  if (countingUI) {
    countingUI->gameObject()->SetActive(true);
    countingUI->PlayGuageCount();
  }
  if (bgm) SoundManager::Play(bgm, true, 1.0f, Bgm);
  // The idle timer is made only if no tutorial exists yet. Its callbacks hold a Ref and test it,
  // as they may be called after the quiz or its panel has gone.
  if (!ExerciseTutorial::Tutorial()) {
    Debug::Log("Create Tutorial.");
    auto prompt = [self] {
      if (self && self->quizNumber_) self->quizNumber_->PlayAffordanceAllNumber();
    };
    CreateIdleTimer(prompt, prompt, r.InstSentenceAudio.value_or(""), 0, SoundBundleName);
  }
  ExerciseTutorial::ResetTimer();
  StartRoutine(SetGameState(GameState::Start));
}

Engine::Routine AdditionQuizRenewalManager::SetGameState(GameState state) {
  switch (state) {
    // The tray starts showing after 0.2 seconds, the first box is asked at about 3.7, and the
    // choices get their values at 4.2 and appear at 5.7. The idle timer is paused meanwhile, so no
    // prompt interrupts the build-up.
    case GameState::Start: {
      ExerciseTutorial::Pause();
      const auto& q = Current();
      samples_->InitializeSamples(q.questionNumbers, q.sampleSprites);
      question_->InitializeQuestionData(q.questionNumbers);
      quizNumber_->InitializeNumberPanel(q.questionNumbers);
      co_await Engine::WaitForSeconds(0.2f);
      // Started on the tray and not awaited, so the showing runs beside the waits here.
      samples_->StartRoutine(samples_->ShowSamples(true, 0.5f));
      question_->gameObject()->SetActive(true);
      co_await Engine::WaitForSeconds(2);
      question_->StartRoutine(question_->ShowCurrentQuestion(1.5f));
      samples_->ReSizeSamplesForCalcIndex(false, -1);
      co_await Engine::WaitForSeconds(2);
      quizNumber_->gameObject()->SetActive(true);
      quizNumber_->ShowNextNumberPanel(true, 1.5f);
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Resume();
      IsTouched = false;
      break;
    }
    case GameState::Right:
      ExerciseTutorial::Pause();
      // This moves the sum's index on at once and, on the third answer, calls StartReview before
      // the wait below, ahead of the InReview test.
      question_->ShowCurrentAnswer();
      quizNumber_->StartRoutine(quizNumber_->ShowPanel(false, 0));
      // The hiding fade takes 0.3 seconds, so the choices are out of sight when the next call
      // changes their values.
      co_await Engine::WaitForSeconds(1.2f);
      // After the third answer this call deals nothing and just rewinds the panel's count.
      quizNumber_->ShowNextNumberPanel(true, 0.5f);
      if (InReview) {
        StartRoutine(SetGameState(GameState::View));
        co_return;
      }
      samples_->AllSizeDown();
      co_await Engine::WaitForSeconds(1);
      samples_->ReSizeSamplesForCalcIndex(false, -1);
      ExerciseTutorial::ResetTimer();
      ExerciseTutorial::Resume();
      break;
    case GameState::View:
      // The index passes 2 when the third box is filled; before that there is no complete sum to
      // review.
      if (CurrentCalcIndex() > 2) StartRoutine(PlayReview());
      break;
    case GameState::Next:
      Debug::Log("on next");
      ++currentGameCount;
      if (countingUI) countingUI->Counting(true, {});
      // After the third round the count is 3. It is set back to the last round before End, so it
      // doesn't stay past the rounds.
      if (currentGameCount > 2) {
        currentGameCount = TotalQuizCount - 1;
        StartRoutine(SetGameState(GameState::End));
        co_return;
      }
      samples_->StartRoutine(samples_->ShowSamples(false, 0));
      question_->ResetValues();
      // As long as the fade of the numbers that ResetValues started, so they have faded before
      // their boxes are switched off.
      co_await Engine::WaitForSeconds(1.5f);
      question_->HideQuestionObj();
      StartRoutine(SetGameState(GameState::Start));
      break;
    case GameState::End:
      finished_ = true;
      FinishWithOutro();
      break;
  }
}

// Walks the finished sum in three steps of 1.8 seconds: the first addend, the plus with the
// second, the equals with the result. Then it gives the child a chance to say the result, if there
// is a record button, and moves to Next.
Engine::Routine AdditionQuizRenewalManager::PlayReview() {
  co_await Engine::WaitForSeconds(0.5f);
  for (int i = 0; i < 3; ++i) {
    samples_->AllSizeDown();
    question_->OutlineEffectForMath(i);
    co_await Engine::WaitForSeconds(0.8f);
    question_->OutlineEffectForNumber(i);
    samples_->ReSizeSamplesForCalcIndex(false, i);
    co_await Engine::WaitForSeconds(1);
  }
  co_await Engine::WaitForSeconds(2);
  if (recordButton) {
    const auto& sounds = info->NumberSound;
    auto c = static_cast<size_t>(Current().answer);
    std::string text;
    if (c >= 1 && c <= sounds.size()) {
      // "zentri_voice/kivo_seven" says "seven"; a name without the prefix is the text itself.
      const std::string& sound = sounds[c - 1];
      const std::string prefix = "zentri_voice/kivo_";
      size_t from = 0;
      while (sound.compare(from, prefix.size(), prefix) == 0) from += prefix.size();
      // from has passed every leading prefix, and the text ends where another one begins. If none
      // follows, find gives npos, and the count left after subtracting from still reaches the end.
      text = sound.substr(from, sound.find(prefix, from) - from);
    }
    recordButton->EnterRecord = true;
    auto attempt = recordButton->StartRoutine(recordButton->SettingRecord(text));
    // An attempt that never ends does not hold the quiz in the review.
    Engine::Ref<Speaking::RecordManager> recorder = recordButton;
    // The steady clock doesn't jump when the device's time is changed, so the limit holds.
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<long long>(spokenAnswerSeconds * 1000));
    Engine::WaitUntil answered([recorder, attempt, until] {
      return !recorder || attempt.IsDone() || std::chrono::steady_clock::now() >= until;
    });
    co_await answered;
    // Still running here means that the time limit ended the wait, so the attempt is stopped
    // before the quiz goes on.
    if (recorder && attempt.IsRunning()) {
      Debug::LogWarning("No spoken answer in time; the quiz goes on.");
      recorder->StopAllRoutines();
    }
  }
  Debug::Log("End PlayReview");
  if (recordButton) recordButton->ResetRecord();
  // Has to be cleared before the next round: with it still set, the first right answer there would
  // go to View, which does nothing below index 3, and the round would stop.
  InReview = false;
  StartRoutine(SetGameState(GameState::Next));
}

// An effect that isn't forced gives way to a spoken word: the test looks at the Word channel
// although the effect plays on Sfx. Plus and Equals come from MathAudio at 0 and 1; the rest use
// their enum value as the place in SoundEffect, so Drop_Number takes entry 4. A missing or empty
// name plays nothing.
void AdditionQuizRenewalManager::PlayEffectSound(QuizEffectSound sound, bool force) {
  if (!info || (!force && ChannelBusy(Word))) return;
  const auto& r = *info;
  std::string name;
  if (sound == QuizEffectSound::Plus || sound == QuizEffectSound::Equals) {
    size_t i = sound == QuizEffectSound::Plus ? 0 : 1;
    if (i < r.MathAudio.size()) name = r.MathAudio[i];
  } else if (auto i = static_cast<size_t>(sound); i < r.SoundEffect.size()) {
    name = r.SoundEffect[i];
  }
  if (name.empty()) return;
  EngineExtension::PlayOneShotSound(name, SoundBundleName, Sfx);
}

// Number 1 is the first sound in the list. Zero, a negative number or one beyond the list is
// neither played nor reported.
void AdditionQuizRenewalManager::PlayNumberSound(int number, bool force) {
  if (!info || number < 1 || (!force && ChannelBusy(Word))) return;
  const auto& sounds = info->NumberSound;
  if (static_cast<size_t>(number) > sounds.size()) return;
  EngineExtension::PlayOneShotSound(sounds[static_cast<size_t>(number - 1)], SoundBundleName, Word);
  ReportAudio(std::to_string(number));
}

void AdditionQuizRenewalManager::PlayTutorialSound() {
  if (!info) return;
  EngineExtension::PlayOneShotSound(info->InstSentenceAudio.value_or(""), SoundBundleName, Word);
  ReportAudio(info->InstSentence.value_or(""));
}

void AdditionQuizRenewalManager::QuizDataCollection(const std::string& answer, bool isCorrect) {
  if (!LessonRoot::Present()) return;
  AdditionQuizDataCollection record;
  record.questionInfo = quizNumber_ ? quizNumber_->GetCurrentExamples() : std::vector<int>{};
  record.answer = answer;
  if (lineData_) record.line = lineData_->GetLineData();
  record.lineUp = currentGameCount + 1;
  record.isCorrect = isCorrect;
  LogRecord(record);
}

// The kit's back button leaves once: the gauge stops, the close is reported, the root goes back.
void AdditionQuizRenewalManager::OnLeaving() { Debug::Log("Click BackButton"); }

// Without the sum, its canvas or a raycaster the list is empty, which callers treat as hitting no
// box.
std::vector<Engine::RaycastResult> AdditionQuizRenewalManager::RaycastUI(Engine::Vector2 screenPoint) const {
  // The canvas of the sum, not the frame's.
  auto* canvas = question_ ? question_->GetComponentInParent<Engine::Canvas>(true) : nullptr;
  auto* raycaster = canvas ? canvas->GetComponent<Engine::GraphicRaycaster>() : nullptr;
  return raycaster ? raycaster->RaycastAt(screenPoint) : std::vector<Engine::RaycastResult>{};
}

// The first open box in the list is the one judged, so anything lying in front of it doesn't block
// the drop.
void AdditionQuizRenewalManager::JudgeDrop(AdditionQuizNumber& number,
                                           const std::vector<Engine::RaycastResult>& hits) {
  AdditionQuizQuestion* slot = nullptr;
  for (const auto& hit : hits) {
    if (!hit.gameObject) continue;
    Debug::Log(hit.gameObject->name());
    auto* q = hit.gameObject->GetComponent<AdditionQuizQuestion>();
    if (q && q->Active) {
      slot = q;
      break;
    }
  }
  std::string text = number.numText ? number.numText->text() : std::to_string(number.answer);
  // Right is the number of the box asked now, whatever step the choices were drawn for.
  if (slot && number.answer == slot->answer() && slot->index == CurrentCalcIndex()) {
    Debug::Log("answer");
    // The numeral vanishes and goes home without a glide, because the box now shows the value.
    // isReturn has to be set to true here, since OnDrop set it to false just before.
    if (number.numText) number.numText->SetEnabled(false);
    if (number.piece) number.piece->ReturnHome();
    number.transform()->SetLocalPosition(number.originPos);
    number.isReturn = true;
    StartRoutine(SetGameState(GameState::Right));
    PlayEffectSound(QuizEffectSound::Drop_Number, true);
    // The delay leaves room for the drop sound. The number is spoken without force, so it is
    // dropped if a word is sounding by then.
    StartRoutine(SpeakLater(number.answer, 0.6f));
    QuizDataCollection(text, true);
    return;
  }
  // A release over no open box makes no sound, yet it is recorded as a wrong answer like the
  // others.
  if (slot) {
    PlayEffectSound(QuizEffectSound::Wrong, true);
    Debug::Log("return");
  }
  // OnFollow hides the mark while the number is over the box, so it has to be brought back when
  // the number leaves unaccepted.
  question_->ShowCurrentMark(true);
  number.isReturn = false;
  QuizDataCollection(text, false);
}

Engine::Routine AdditionQuizRenewalManager::SpeakLater(int number, float delay) {
  co_await Engine::WaitForSeconds(delay);
  PlayNumberSound(number, false);
}

// Ends the routines started on the quiz itself, so that no waiting state goes on in a disabled
// scene. The shared delay and sound calls are made only while a lesson root is present.
void AdditionQuizRenewalManager::OnDisable() {
  StopAllRoutines();
  ExerciseTutorial::StopTutorial();
  if (LessonRoot::Present()) {
    LessonRoot::StopDelayAction();
    SoundManager::AllStop();
  }
}

void AdditionQuizRenewalManager::OnDestroy() {
  // Only this scene's tweens: objects kept across loads keep theirs.
  Engine::Tweens::KillInScene(gameObject()->scene());
  // This override replaces the base method, so the base's own teardown has to be called by name.
  ActivityManager::OnDestroy();
}

}  // namespace Addition
