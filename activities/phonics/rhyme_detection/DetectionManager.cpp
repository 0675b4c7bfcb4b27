/*
 * Runs the game from reading its row to the outro. Awake checks the row, draws one block of words
 * and makes a bottom train for each round; Start puts the rounds in the callback of the intro
 * sequence. In a round, PlayRound fills the quiz car and the characters, moves the trains, has the
 * words said and only then opens touches. The round ends when OnRoundAnswered stores a character,
 * which RoundsFlow watches for and RoundFeedback celebrates. The round index ties this together:
 * it picks the question from the shuffled idxList and the bottom train from BottomTrains.
 */
#include "activities/phonics/rhyme_detection/DetectionManager.h"

#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"
#include "activities/phonics/rhyme_detection/DetectionFennix.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskCamera.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace RhymeDetection {

namespace {
// Level two needs seven effects because it reads index 6, Affordance; level one stops at index 5,
// Wrong.
constexpr DetectionLevel kLevelOne{"Rhyme_Exercise_Detection", 6, false};
constexpr DetectionLevel kLevelTwo{"Rhyme2_Exercise_Detection", 7, true};
}  // namespace

// The bound itself belongs to level one: 20000 gives kLevelOne, 20001 gives kLevelTwo.
const DetectionLevel& DetectionLevel::For(int exerciseID) {
  return exerciseID > 20000 ? kLevelTwo : kLevelOne;
}

void DetectionManager::Awake() {
  RegisterInstance();
  // The trains, their figures and quiz cars reach the game through the trains it hands itself to
  // (the bottom train's copies keep it).
  for (auto* train : Engine::FindObjectsOfType<DetectionTopTrain>(true)) train->manager = this;
  if (bottomTrainObj) bottomTrainObj->manager = this;
  TakeExercise();
  Initialize();
  BindBack();
}

// The order matters: the top train must be found before CheckRow, which tests it, and the block
// and the train copies are made only from a row that passed. A missing row stops here with `info`
// null, which Start checks; missing music is only logged, and the rounds then play without it.
void DetectionManager::Initialize() {
  info = ReadRow<Orvane::MasterTableRhymeRhymeDetection>();
  if (!info) return Debug::LogError("Not Found MasterInfo.");
  bgm = EngineExtension::LoadAudipClip(info->SoundBgm, soundFolder());
  if (!bgm) Debug::LogError("Not Found SoundBgm in DetectionManager.");
  if (auto* camera = Engine::FindObjectOfType<VeskCamera>()) {
    // A failure to size the camera is logged and the setup goes on, so the rounds are still
    // prepared.
    try {
      camera->CalculateAndApplySize(minCameraSize, maxCameraSize);
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    }
  }
  if (countingUI) countingUI->countLimit = RoundCount;
  TopTrain = Engine::FindObjectOfType<DetectionTopTrain>();
  IsRoundStart = true;
  RoundIdx.Reset();
  InstructionInfo = info->InstructionSentenceAudio;
  InstructionInfoText = info->InstructionSentence;
  AffordanceInfo = info->AffordanceSentenceAudio;
  AffordanceInfoText = info->AffordanceSentence;
  // The draws of a row that breaks a need would not end (one round: the wrong choices are drawn
  // again forever) or would read past its lists, so such a row plays no round at all.
  if (!CheckRow()) return;
  // Read only where the level has it: a level-one row may hold just six effects, indexes 0 to 5,
  // and asking for index 6 would throw.
  AffordanceSound = Level().affordanceEffect ? Effect(EffectIndex::Affordance) : std::string();
  BottomTrains.clear();
  // The scene's own train serves the first round and each copy one later round, so six rounds need
  // five copies.
  BottomTrains.emplace_back(bottomTrainObj);
  for (int i = 1; i < RoundCount; ++i)
    BottomTrains.emplace_back(
        Engine::Instantiate(bottomTrainObj.Get(), bottomTrainObj->transform()->parent()));
  ChooseBlock();
}

// The tests run on without an early exit, so each one guards its own pointers and divisions even
// when a test before it has failed.
bool DetectionManager::CheckRow() {
  const Row& r = *info;
  RowChecks need;
  size_t n = r.CorrectKeywordDC.size();
  need(RoundCount >= 2, "two rounds or more");
  need(RoundCount >= 2 && n >= static_cast<size_t>(RoundCount), "a block of correct words");
  need(r.CorrectSoundKeyword.size() == n, "correct words with their sounds");
  // Wrong choices are read at the indexes of whichever whole block is drawn.
  size_t blocksEnd = RoundCount >= 2 ? n / RoundCount * RoundCount : n;
  // With 20 correct words and RoundCount 6, blocksEnd is 20 / 6 * 6 = 18: 18 wrong words are
  // enough, 17 are refused.
  need(r.WrongKeywordDC.size() >= blocksEnd && r.WrongKeywordDC.size() >= static_cast<size_t>(RoundCount),
       "wrong words for every block");
  need(r.WrongSoundKeyword.size() == r.WrongKeywordDC.size(), "wrong words with their sounds");
  need(r.EffectAudio.size() >= Level().effectCount,
       Level().affordanceEffect ? "seven effect sounds" : "six effect sounds");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  need(TopTrain && TopTrain->quizTrainPrefab && TopTrain->quizTrainRoot, "a top train with a quiz car");
  // CreateChoices makes exactly kFennixCount choices, one for each character.
  need(bottomTrainObj && bottomTrainObj->GetComponentsInChildren<DetectionFennix>(true).size() ==
                             static_cast<size_t>(DetectionBottomTrain::kFennixCount),
       "a bottom train with three characters");
  return Accept(need);
}

// With 20 words and RoundCount 6 there are 20 / 6 = 3 whole blocks, so StartIdx becomes 0, 6 or 12
// and the words at 18 and 19 are not used. CreateQuiz takes one entry of the shuffled idxList per
// round, so no index is asked twice.
void DetectionManager::ChooseBlock() {
  int n = static_cast<int>(info->CorrectKeywordDC.size());
  StartIdx = 0;
  if (RoundCount < n) StartIdx = Engine::Random::Range(0, n / RoundCount) * RoundCount;
  idxList.clear();
  for (int i = StartIdx; i < StartIdx + RoundCount; ++i) idxList.push_back(i);
  Activities::Shuffle(idxList);
}

void DetectionManager::Start() {
  // A refused row left Initialize before ChooseBlock, so idxList would be empty when CreateQuiz
  // reads it.
  if (refused() || !info) return;
  const Row& r = *info;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] {
                  if (countingUI) countingUI->PlayGuageCount();
                  if (bgm) EngineExtension::PlaySound(bgm, true, static_cast<int>(SoundIndex::Bgm));
                  StartRoutine(RoundsFlow());
                });
}

// Throws for a position past the list; the effect count tested in CheckRow keeps the positions a
// level reads inside it.
const std::string& DetectionManager::Effect(EffectIndex index) const {
  return info->EffectAudio.at(static_cast<size_t>(index));
}

void DetectionManager::PlayOneShotSound(const std::string& name, SoundIndex index, Action onComplete) {
  // Captured as a Ref and not as a bare `this`, since the clip can end after the manager is gone;
  // onComplete is then dropped.
  Engine::Ref<DetectionManager> self = this;
  EngineExtension::PlayOneShotSound(name, soundFolder(), static_cast<int>(index),
                                    [self, onComplete = std::move(onComplete)] {
                                      if (self && onComplete) onComplete();
                                    });
}

Engine::Routine DetectionManager::PlayOneShotSoundAndWait(std::string name, SoundIndex index) {
  // The flag is shared so that the callback still has somewhere to write if this routine is gone
  // before the clip ends. The name comes by value for a like reason: the routine can outlast its
  // caller's string.
  auto done = std::make_shared<bool>(false);
  PlayOneShotSound(name, index, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

float DetectionManager::GetAudioClipLength(const std::string& audioPath) const {
  if (audioPath.empty()) return 0;
  auto clip = EngineExtension::LoadAudipClip(audioPath, soundFolder());
  return clip ? clip->length() : 0;
}

void DetectionManager::PlaySFX(bool isCorrect) {
  PlayOneShotSound(Effect(isCorrect ? EffectIndex::Correct : EffectIndex::Wrong), SoundIndex::Sfx);
}

void DetectionManager::SetFennixCollider(bool enabled, DetectionFennix* fennix) {
  if (auto* train = CurrentBottomTrain()) train->SetCollider(enabled, fennix);
}

Engine::Routine DetectionManager::PlayFennixSound(DetectionFennix* fennix) {
  if (auto* train = CurrentBottomTrain()) co_await train->PlaySound(fennix);
}

// Without a current car or train that field stays empty, and the record is still logged.
void DetectionManager::DetectionDataCollection(const std::string& answer, bool isCorrect) {
  DetectionData data;
  data.lineUp = RoundIdx.LineUp();
  if (auto* quiz = CurrentQuiz()) data.question = quiz->Data.keyword;
  if (auto* train = CurrentBottomTrain()) data.randomInfo = train->Keywords();
  data.answer = answer;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

DetectionQuiz* DetectionManager::CurrentQuiz() const { return TopTrain ? TopTrain->Current() : nullptr; }

// Entry i of BottomTrains is the train of round i.
DetectionBottomTrain* DetectionManager::CurrentBottomTrain() const {
  const auto* train = RoundIdx.In(BottomTrains);
  return train ? train->Get() : nullptr;
}

Engine::Routine DetectionManager::RoundsFlow() {
  co_await Activities::PlayRounds(RoundIdx, RoundCount,
                                  {.present = [this] { return PlayRound(); },
                                   .answered = [this] { return answeredBy_ != nullptr; },
                                   .feedback = [this] { return RoundFeedback(); },
                                   .waitForGauge = true},
                                  countingUI.Get());
  End();
}

void DetectionManager::OnRoundAnswered(DetectionFennix* fennix) { answeredBy_ = fennix; }

// answering_ stays true through the celebration and falls only when it has ended.
Engine::Routine DetectionManager::RoundFeedback() {
  if (auto* fennix = answeredBy_.Get()) co_await fennix->Correct();
  answering_ = false;
}

Engine::Routine DetectionManager::PlayRound() {
  // Cleared first, or the character of the round before would count as this round's answer at
  // once.
  answeredBy_ = nullptr;
  if (!RoundIdx.IsFirst()) choiceList.clear();
  co_await CreateQuiz();
  PlayOneShotSound(Effect(EffectIndex::TopTrainStart), SoundIndex::Sfx);
  // Started and not awaited: in later rounds the top train drives while the bottom trains change
  // places. Only the first round waits for it to stop.
  TopTrain->StartRoutine(TopTrain->MoveTrain());
  Engine::Ref<DetectionBottomTrain> train = CurrentBottomTrain();
  if (RoundIdx.IsFirst()) {
    Engine::Ref<DetectionTopTrain> top = TopTrain;
    Engine::WaitUntil stopped([top] { return !top || !top->isMoving(); });
    co_await stopped;
    PlayOneShotSound(Effect(EffectIndex::BottomTrainIn), SoundIndex::Sfx);
    co_await train->MoveFennixs(false);
  } else {
    PlayOneShotSound(Effect(EffectIndex::BottomTrainOut), SoundIndex::Word);
    // The index is at least 1 here, so there is an entry before it. That train must report
    // TrainOut before the new one comes in, or both would share the track; a train already
    // destroyed ends the wait too.
    Engine::Ref<DetectionBottomTrain> previous = BottomTrains[RoundIdx - 1];
    co_await previous->MoveFennixs(true);
    Engine::WaitUntil left([previous] { return !previous || previous->TrainOut; });
    co_await left;
    PlayOneShotSound(Effect(EffectIndex::BottomTrainIn), SoundIndex::Word);
    co_await train->MoveFennixs(false);
  }
  if (!train) co_return;
  train->SetTireAnimationTrigger("MoveEnd");
  co_await PlayQuiz();
}

Engine::Routine DetectionManager::CreateQuiz() {
  const Row& r = *info;
  // An index into the row's columns, not a place in the block: with StartIdx 6 and RoundCount 6 it
  // lies from 6 to 11.
  int q = idxList[RoundIdx];
  auto question =
      TopTrain->CreateQuiz(KeywordData{q, r.CorrectSoundKeyword[q], r.CorrectKeywordDC[q], false});
  co_await question;
  CreateChoices(q);
  auto choices = CurrentBottomTrain()->CreateQuiz(choiceList);
  co_await choices;
}

// Makes one right choice and fills up with wrong ones. With StartIdx 6, RoundCount 6 and q 8, the
// right word is drawn from 6, 7, 9, 10 and 11. The wrong draws run from 6 to 11 and may equal q or
// the right word's index, because they read the wrong-word columns.
void DetectionManager::CreateChoices(int q) {
  const Row& r = *info;
  choiceList.clear();
  // Another word of the block, never the question itself.
  auto others = CommonExtension::Except(idxList, q);
  Activities::Shuffle(others);
  int j = others.front();
  choiceList.push_back({j, r.CorrectSoundKeyword[j], r.CorrectKeywordDC[j], true});
  // No index is -1, so the first draw is taken. Remembering just the last draw keeps two wrong
  // words apart: draws 9, 9, 7 give 9 and 7.
  int previous = -1;
  while (choiceList.size() < DetectionBottomTrain::kFennixCount) {
    int draw = Engine::Random::Range(StartIdx, StartIdx + RoundCount);
    if (draw == previous) continue;
    choiceList.push_back({draw, r.WrongSoundKeyword[draw], r.WrongKeywordDC[draw], false});
    previous = draw;
  }
  // Without this the right word would stand first in every round.
  Activities::Shuffle(choiceList);
}

Engine::Routine DetectionManager::PlayQuiz() {
  Engine::Ref<DetectionBottomTrain> train = CurrentBottomTrain();
  // A clip of 1.5 seconds gives a wait of 2; a missing clip still gives half a second.
  co_await Engine::WaitForSeconds(GetAudioClipLength(Effect(EffectIndex::BottomTrainIn)) + 0.5f);
  if (RoundIdx.IsFirst()) {
    ReportAudio(InstructionInfoText);
    auto instruction = PlayOneShotSoundAndWait(InstructionInfo, SoundIndex::Word);
    co_await instruction;
  }
  co_await PlayQuestion();
  co_await Engine::WaitForSeconds(1.0f);
  if (!train) co_return;
  co_await train->PlayAllSound();

  ExerciseTutorial::CreateExerciseTutorial(
      train->gameObject(),
      [train] {
        if (train) train->StartTutorial();
      },
      [train] {
        if (train) train->StartAffordance();
      },
      "", "", 0);
  // Only the first round shows the hand; later rounds go straight to the idle prompts.
  if (!RoundIdx.IsFirst()) ExerciseTutorial::OnTouch();
  // Touches open last, once the question and the choices have been played, so a drag can't cut
  // into them.
  train->SetFennixAnimationBool(true);
  TopTrain->SetQuizCollider(true);
  train->SetCollider(true);
  answering_ = true;
}

Engine::Routine DetectionManager::PlayQuestion() {
  if (TopTrain) co_await TopTrain->PlaySound();
}

// Set before the outro starts, so finished() already holds while it plays.
void DetectionManager::End() {
  finished_ = true;
  FinishWithOutro();
}

}  // namespace RhymeDetection
