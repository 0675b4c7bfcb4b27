/*
 * Runs a game of three rounds in which the potion whose word starts like the hat's word is dropped
 * into the hat. Awake reads and checks the content row and draws the words, and Start plays the
 * intro, whose end launches RoundsFlow. Each round then presents its potions, opens them to touch
 * when the instruction ends and waits for OnRoundAnswered. The round counter picks the words from
 * lists drawn once in Awake, so those lists must stay unchanged during play. An idle watch runs
 * TutorialAndAffordance while isAffordMonitoring is on.
 */
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"

#include <numeric>
#include <utility>

#include "activities/common/Feedback.h"
#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationHat.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationPotion.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace RhymePhonemeIsolation {

using Activities::Trigger;

// The numbers are the row to fall back on and the volume of the background music; the flag turns
// on the level-two handling of scale and animator.
const PhonemeIsolationLevel PhonemeIsolationLevel::One{SceneLevel::Rhyme_PhonemeIsolation_scene, 10005, 1.0f,
                                                       false};
const PhonemeIsolationLevel PhonemeIsolationLevel::Two{SceneLevel::Rhyme2_PhonemeIsolation_scene, 20003, 0.7f,
                                                       true};

namespace {

// Words within one group are parted by full stops, so "cat.cup.cow" gives three words. No word or
// sound name in such a list may hold a full stop itself.
std::vector<std::string> SplitAtStop(const std::string& text) { return Engine::Strings::Split(text, '.'); }

// Rows that always play their first sound group.
bool UsesFirstGroup(int rowId) { return rowId == 10006 || rowId == 10007; }

}  // namespace

// The order matters: the exercise is taken before the row is read, and the words are drawn only
// from a row that was found and has passed CheckRow.
void RhymePhonemeIsolationGameManager::Awake() {
  RegisterInstance();
  WatchIdleWhile(this, &RhymePhonemeIsolationGameManager::isAffordMonitoring,
                 &RhymePhonemeIsolationGameManager::TutorialAndAffordance);
  TakeExercise();
  masterInfo = ReadRow<Orvane::MasterTableRhymePaPisolation>(
      {level.fallbackRow, "######## Couldn't find Rhyme Phoneme Isolation master info. ID is[{0}]"});
  // Potions of level two start at no size and stay unseen until AwakeScale in the first round.
  if (level.levelTwo)
    for (auto& potion : potions)
      if (potion) potion->transform()->SetLocalScale({0, 0, 0});
  SetPotionsAnimator(true);
  Trigger(potionsAnim, "disappear");
  if (countingUI) countingUI->countLimit = totalRoundCount;
  // A row that breaks a need would read past its word lists: it plays no round at all.
  if (masterInfo && CheckRow()) Initialzation();
  if (tutorialHands) tutorialHands->Initialize(nullptr, nullptr, 0);
  CheckTutorial();
  BindBack({.scene = level.scene, .stopsGauge = false});
}

// Checks every list that a round later indexes without a bounds check. Failures are gathered by
// name rather than stopping at the first, and Accept turns them into the verdict.
bool RhymePhonemeIsolationGameManager::CheckRow() {
  const Row& r = *masterInfo;
  RowChecks need;
  bool scene = hat && potions.size() == kPotionCount;
  for (auto& potion : potions) scene = scene && potion;
  need(scene, "five potions and a hat");
  need(!r.Keyword.empty(), "a sound group");
  // Every group the draw may choose must fill three rounds.
  size_t groups =
      UsesFirstGroup(r.RhymePaPisolationMid) ? std::min<size_t>(1, r.Keyword.size()) : r.Keyword.size();
  // A group missing from a list counts as zero words, so a list with too few groups fails its
  // check instead of being read past its end.
  auto count = [](const std::vector<std::string>& list, size_t g) {
    return g < list.size() ? SplitAtStop(list[g]).size() : 0;
  };
  bool words = true, sounds = true, instructions = true, wrongs = true, wrongSounds = true;
  for (size_t g = 0; g < groups; ++g) {
    words = words && count(r.Keyword, g) >= kWordsPerGroup;
    sounds = sounds && count(r.KeywordAudio, g) >= kWordsPerGroup;
    instructions = instructions && count(r.InstructionAudio, g) >= kWordsPerGroup;
    wrongs = wrongs && count(r.WrongAnswer, g) >= kPotionCount;
    // Compared with the number of wrong words, not with five, because any of those words may be
    // drawn and needs its sound.
    wrongSounds = wrongSounds && count(r.WrongAnswerAudio, g) >= count(r.WrongAnswer, g);
  }
  need(words, "six words per group");
  need(sounds, "six word sounds per group");
  need(instructions, "six instruction sounds per group");
  need(wrongs, "five wrong words per group");
  need(wrongSounds, "a sound per wrong word");
  need(r.SfxAudio.size() >= 5, "five effect sounds");
  return Accept(need);
}

// Draws the words for the whole game. The shuffled six are split: the order 4,1,5,0,3,2 gives the
// hat 4, 1, 5 and the right potions 0, 3, 2. As three and three fill six without overlap, no word
// is used twice and a potion never repeats the hat's word.
void RhymePhonemeIsolationGameManager::Initialzation() {
  const Row& r = *masterInfo;
  std::vector<int> order(kWordsPerGroup);
  std::iota(order.begin(), order.end(), 0);
  Activities::Shuffle(order);
  for (int i = 0; i < totalRoundCount; ++i) {
    mainIndex[i] = order[i];
    mainIndex_forPotion[i] = order[kWordsPerGroup - totalRoundCount + i];
  }
  // The upper bound of the draw is excluded, so the number of groups can be passed as it is.
  size_t g = UsesFirstGroup(r.RhymePaPisolationMid)
                 ? 0
                 : static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(r.Keyword.size())));
  answerMainList = SplitAtStop(r.Keyword[g]);
  answerMainAudioList = SplitAtStop(r.KeywordAudio[g]);
  wrongAnswerList = SplitAtStop(r.WrongAnswer[g]);
  wrongAnswerAudioList = SplitAtStop(r.WrongAnswerAudio[g]);
  instructionAudioPathList = SplitAtStop(r.InstructionAudio[g]);
}

void RhymePhonemeIsolationGameManager::CheckTutorial() { isTutorial = launch().tutorial; }

void RhymePhonemeIsolationGameManager::SetAllInteractionBlock(bool block) {
  allInteractionBlock_ = block;
  for (auto& potion : potions)
    if (potion) potion->SetAbleTouch(!block);
}

// Does nothing in level one, so callers need not ask for the level first.
void RhymePhonemeIsolationGameManager::SetPotionsAnimator(bool on) const {
  if (level.levelTwo && potionsAnim) potionsAnim->SetEnabled(on);
}

void RhymePhonemeIsolationGameManager::Start() {
  // A refused row has left the word lists empty, and the steps below would index into them.
  if (refused()) return;
  const Row& r = *masterInfo;
  if (countingUI) countingUI->PlayGuageCount();
  SetAllInteractionBlock(true);
  // The first round is filled here, which is why MainPlaySequence skips its reset and refill for
  // that round.
  SetInfoOnPotionAndHat();
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroText, r.OutroSentence, r.IntroAudio,
                r.OutroSentenceAudio, [this] {
                  // The rounds and the music start only when the intro has ended.
                  StartRoutine(RoundsFlow());
                  EngineExtension::PlaySound(masterInfo->SoundBgm, soundFolder(), level.bgmVolume, true, 1);
                });
}

void RhymePhonemeIsolationGameManager::SetInfoOnPotionAndHat() {
  int round = currentRoundCount;
  int h = mainIndex[round], p = mainIndex_forPotion[round];
  correctAnswer_potion = answerMainList[p];
  const std::string& correctSound = answerMainAudioList[p];
  // The place of the right potion is drawn anew each round, and the hat is told of it so that it
  // can judge the drop.
  int a = Engine::Random::Range(0, kPotionCount);
  mainAnswer = answerMainList[h];
  hat->SetCorrectIndex_hat(a);
  hat->SetHatText(mainAnswer);
  hat->SetAudioPath(answerMainAudioList[h]);
  std::vector<int> w(wrongAnswerList.size());
  std::iota(w.begin(), w.end(), 0);
  Activities::Shuffle(w);
  randomInfo.clear();
  for (int i = 0; i < kPotionCount; ++i) {
    auto& potion = potions[i];
    if (i == a) {
      potion->SetPotionText(correctAnswer_potion);
      potion->SetAudioPath(correctSound);
    } else {
      // Indexing by place skips one entry of the shuffle: with the answer at 2, the others take
      // w[0], w[1], w[3] and w[4]. That is why five wrong words are needed although four are
      // shown.
      potion->SetPotionText(wrongAnswerList[w[i]]);
      potion->SetAudioPath(wrongAnswerAudioList[w[i]]);
    }
    // Kept in potion order for the record of the drop.
    randomInfo.push_back(potion->PotionText());
  }
}

std::string RhymePhonemeIsolationGameManager::InstructionText() const {
  return "Put the object with the same starting sound as " + mainAnswer + " into the hat.";
}

void RhymePhonemeIsolationGameManager::PlayVoice(const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder(), 0, std::move(onComplete));
}

void RhymePhonemeIsolationGameManager::PlaySfx(SfxIndex index) const {
  // The index is checked on access; CheckRow has already made sure of five sounds.
  PlayVoice(masterInfo->SfxAudio.at(static_cast<size_t>(index)));
}

Engine::Routine RhymePhonemeIsolationGameManager::RoundsFlow() {
  // The answer flag is cleared as each round opens, so an earlier drop cannot end the next round.
  // OnRoundAnswered sets it and lets the flow go on.
  co_await Activities::PlayRounds(currentRoundCount, totalRoundCount,
                                  {.present = [this] { return MainPlaySequence(); },
                                   .open = [this] { answered_ = false; },
                                   .answered = [this] { return answered_; },
                                   .feedback = [] { return AfterTheDrop(); },
                                   .leave = [this] { return LeaveRound(); }},
                                  countingUI.Get());
  EndGame();
}

void RhymePhonemeIsolationGameManager::OnRoundAnswered() { answered_ = true; }

Engine::Routine RhymePhonemeIsolationGameManager::AfterTheDrop() { co_await Engine::WaitForSeconds(1.0f); }

Engine::Routine RhymePhonemeIsolationGameManager::LeaveRound() {
  // In level two the tutorial serves the first round alone; later idle prompts are hints.
  if (level.levelTwo) isTutorial = false;
  co_await Engine::WaitForSeconds(1.5f);
}

Engine::Routine RhymePhonemeIsolationGameManager::MainPlaySequence() {
  // The first round was set up with the scene; the others after the last one's potions went.
  if (!currentRoundCount.IsFirst()) {
    SetPotionsAnimator(true);
    Trigger(potionsAnim, "disappear");
    PlaySfx(SfxIndex::Disappear);
    HatPostionControll(false);
    // Gives the old potions time to vanish, so that their words do not change in view.
    co_await Engine::WaitForSeconds(1.0f);
    for (auto& potion : potions) potion->ResetSettings();
    hat->ResetSettings();
    SetInfoOnPotionAndHat();
  }
  co_await Engine::WaitForSeconds(1.5f);
  if (level.levelTwo && currentRoundCount.IsFirst()) {
    for (auto& potion : potions) potion->AwakeScale();
    SetPotionsAnimator(true);
  }
  Trigger(potionsAnim, "appear");
  PlaySfx(SfxIndex::Appear);
  co_await Engine::WaitForSeconds(0.5f);
  // The sound may end after the manager is gone, so the callback holds a checked reference instead
  // of using this.
  Engine::Ref<RhymePhonemeIsolationGameManager> self = this;
  ReportAudio(InstructionText());
  // The potions answer only once the instruction has finished.
  PlayVoice(instructionAudioPathList[mainIndex[currentRoundCount]], [self] {
    if (!self) return;
    self->SetAllInteractionBlock(false);
    self->isAffordMonitoring = true;
  });
  if (level.levelTwo) {
    // The appearing animation gets this second to finish before its animator is switched off.
    co_await Engine::WaitForSeconds(1.0f);
    SetPotionsAnimator(false);
  }
}

void RhymePhonemeIsolationGameManager::HatPostionControll(bool isGoFront) {
  auto& anchor = isGoFront ? frontHatPos : backHatPos;
  // Keeps the hat's place on the screen while it changes parent; only its layer in the drawing
  // order is meant to move.
  if (hatTransform && anchor) hatTransform->SetParent(anchor.Get(), true);
}

void RhymePhonemeIsolationGameManager::EndGame() {
  // Stops the idle watch first, so that no hint talks over the outro.
  isAffordMonitoring = false;
  FinishWithOutro();
}

Engine::Routine RhymePhonemeIsolationGameManager::TutorialAndAffordance() {
  co_await Engine::NextFrame();
  const Row& r = *masterInfo;
  // Level two switches the animator off between animations, so it has to be on again before a
  // trigger can show.
  SetPotionsAnimator(true);
  if (isTutorial) {
    PlayVoice(instructionAudioPathList[mainIndex[currentRoundCount]]);
    ReportAudio(InstructionText());
    if (tutorialHands) tutorialHands->StartTutorial({});
  } else {
    // Next is true while spoken hints are left. After that the potions still move, but with an
    // effect sound in place of the voice and with nothing reported.
    if (affordanceCount.Next()) {
      PlayVoice(r.AffordanceAudio);
      ReportAudio(r.AffordanceText);
      Trigger(potionsAnim, "afford");
    } else {
      Trigger(potionsAnim, "afford");
      PlaySfx(SfxIndex::Hint);
    }
  }
  if (level.levelTwo) {
    co_await Engine::WaitForSeconds(1.5f);
    SetPotionsAnimator(false);
  }
}

void RhymePhonemeIsolationGameManager::StartLineDataCollection() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void RhymePhonemeIsolationGameManager::RhymeOnsetRimeDetectionDataCollection(
    const std::string& selectedAnswer, bool isCorrect) {
  // Without a lesson there is nothing to log the drop to.
  if (!LessonRoot::Present()) return;
  // The right potion's word is logged as the question, next to the word that was dropped, so the
  // two are equal for a right drop.
  LogDrop(currentRoundCount.LineUp(), correctAnswer_potion, randomInfo, lineDataCollection.Get(),
          selectedAnswer, isCorrect);
}

void RhymePhonemeIsolationGameManager::OnDestroy() {
  ActivityManager::OnDestroy();
  // Sounds are not owned by this object and would otherwise play on after the scene has closed.
  SoundManager::AllStop();
}

}  // namespace RhymePhonemeIsolation
