/*
 * Runs a yes-or-no word game in which the manager loads and checks one content row, shuffles the
 * rounds, then plays them one after another between an intro and an outro. Awake must finish
 * before Start, because Start relies on the row, the lesson number and the refusal result. From
 * there RoundsFlow drives the timed routines, while button presses reach it only through
 * answeredRight_ and answeredYes_. The two shuffled index lists fix each round's content, and the
 * box texts, sounds and judging all read them at currentRoundCount. isAffordMonitoring marks when
 * the idle prompt may run.
 */
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionGameManager.h"

#include <utility>

#include "activities/common/Feedback.h"
#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace RhymeOnsetRimeDetection {

using Activities::Trigger;

void RhymeOnsetRimeDetectionGameManager::Awake() {
  RegisterInstance();
  WatchIdleWhile(this, &RhymeOnsetRimeDetectionGameManager::isAffordMonitoring,
                 &RhymeOnsetRimeDetectionGameManager::TutorialAndAffordance);
  TakeExercise();
  masterInfo = ReadRow<Orvane::MasterTableRhymeOnRimeDetection>(
      {kFallbackRow, "######## Couldn't find Onset Rime detection master info. ID is[{0}]"});
  // Without the fallback row there is nothing to play.
  if (masterInfo) {
    // Picks the box set and later the made-up box's trigger: row 10001 gives 0, any other row
    // gives 1. It has to be set before CheckRow, which tests it against the number of box sets.
    lessonNumber = masterInfo->RhymeOnRimeDetectionMid == kFallbackRow ? 0 : 1;
    CheckRow();
  }
  if (countingUI) countingUI->countLimit = totalRoundCount;
  BindBack({.scene = SceneLevel::Rhyme_OnsetRimeDetection_scene, .stopsGauge = false});
}

// Checks up front what the round code later indexes without testing. Call it only with masterInfo
// set, since it dereferences the row at once.
bool RhymeOnsetRimeDetectionGameManager::CheckRow() {
  const Row& r = *masterInfo;
  RowChecks need;
  auto six = [](const std::vector<std::string>& list) { return list.size() >= 6; };
  // Six entries are needed because randomTextIndex holds 0 to 5 and any of them can land in a real
  // or a made-up round.
  need(six(r.RealOnsetText) && six(r.RealOnsetAudio) && six(r.NotralOnsetText) && six(r.NotralOnsetAudio) &&
           six(r.RealWordText) && six(r.RealWordAudio) && six(r.RealWordAnswerAudio) &&
           six(r.UnrealWordAudio) && six(r.UnrealWordAnswerAudio),
       "six entries per index list");
  need(!r.RimeAudio.empty(), "a rime sound");
  // The highest position passed to PlayEffect is 6, so seven entries are the minimum.
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  // Both shuffled lists have six entries, so a seventh round would index past their end.
  need(totalRoundCount >= 1 && totalRoundCount <= 6, "at most six rounds");
  // The size must exceed the index: lesson number 1 needs at least two box sets.
  need(boxObjects && static_cast<int>(boxObjects->boxsEachLesson.size()) > lessonNumber,
       "a box set for the lesson");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void RhymeOnsetRimeDetectionGameManager::Start() {
  // Everything below dereferences masterInfo and boxObjects, so a refused row has to stop here.
  if (refused()) return;
  isTutorial = launch().tutorial;
  Initialization();
  if (countingUI) countingUI->PlayGuageCount();
  const Row& r = *masterInfo;
  // The rounds and the background sound start from the callback, not from Start itself.
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] {
                  StartRoutine(RoundsFlow());
                  EngineExtension::PlaySound(masterInfo->SoundBgm, soundFolder(), true, 1);
                });
}

Engine::Routine RhymeOnsetRimeDetectionGameManager::RoundsFlow() {
  co_await Activities::PlayRounds(currentRoundCount, totalRoundCount,
                                  {.present = [this] { return MainPlaySequences(); },
                                   .open =
                                       [this] {
                                         // Cleared before the buttons unlock; otherwise the right
                                         // answer of the previous round would still count and
                                         // close this one at once.
                                         answeredRight_ = false;
                                         AllButtonOnNOff(true);
                                         isAffordMonitoring = true;
                                       },
                                   .answered = [this] { return answeredRight_; },
                                   .feedback = [this] { return SecondMainPlaySequence(true, answeredYes_); },
                                   .leave = [this] { return LeaveRound(); }},
                                  countingUI.Get());
  EndGame();
}

void RhymeOnsetRimeDetectionGameManager::PlayOneShot(const std::string& sound, Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder(), 0, std::move(onComplete));
}

// Prepares the state that lasts for the whole game. The shuffles and the box set must come before
// SetBoxInfo(0), which reads all three.
void RhymeOnsetRimeDetectionGameManager::Initialization() {
  randomTextIndex = {0, 1, 2, 3, 4, 5};
  // 0 marks a real word and 1 a made-up one. The split is three and three over six rounds; with a
  // smaller totalRoundCount it can be uneven, for example three real and one made-up in four
  // rounds.
  randomRealNotRealIndex = {0, 0, 0, 1, 1, 1};
  // The lists are shuffled separately, so the entry and the kind of word are independent. If they
  // start with 4 and 1, the first round uses entry 4 of the made-up lists.
  Activities::Shuffle(randomTextIndex);
  Activities::Shuffle(randomRealNotRealIndex);
  boxSet = boxObjects->boxsEachLesson[lessonNumber];
  Engine::Ref<RhymeOnsetRimeDetectionGameManager> self = this;
  answers.AddYesNo(yesButton, noButton);
  // Right when the press matches the kind of round. Yes on a real word gives true != false, so
  // right; yes on a made-up word gives true != true, so wrong; no on a made-up word gives false !=
  // true, so right.
  answers.judge = [this](int, const std::string& value) { return (value == "yes") != isPseudoRound(); };
  answers.onAnswer = [this](const Activities::ChoiceSet::Answer& answer) { YesOrNoButtonClicked(answer); };
  for (auto* tile : {boxSet.realBox_leftButton.Get(), boxSet.realBox_rightButton.Get()})
    if (tile)
      tile->onClick.AddListener([self] {
        if (self) self->OnLeftOrRightBoxClicked();
      });
  SetBoxInfo(0);
}

// Switches the two box tiles and the yes/no set together, so a replay and an answer can't be
// started at the same moment.
void RhymeOnsetRimeDetectionGameManager::AllButtonOnNOff(bool isOn) {
  for (auto* button : {boxSet.realBox_leftButton.Get(), boxSet.realBox_rightButton.Get()})
    if (button) button->SetInteractable(isOn);
  if (isOn)
    answers.Unlock();
  else
    answers.Lock();
}

// Fills the round's texts and sounds and leaves the buttons locked until the round opens. The
// sound list is always ordered onset, rime, whole word, and the other methods index it by that
// order.
void RhymeOnsetRimeDetectionGameManager::SetBoxInfo(int round) {
  const Row& r = *masterInfo;
  AllButtonOnNOff(false);
  audioList_eachRound.clear();
  int i = randomTextIndex[round];
  auto set = [](const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  // The real box is what the child sees first in both kinds of round, so a made-up round fills it
  // as well as the box revealed afterwards.
  if (randomRealNotRealIndex[round] != 0) {
    set(boxSet.realBox_leftText, r.NotralOnsetText[i]);
    set(boxSet.notRealBox_leftText, r.NotralOnsetText[i]);
    set(boxSet.realBox_rightText, r.RimeText);
    set(boxSet.notRealBox_rightText, r.RimeText);
    audioList_eachRound = {r.NotralOnsetAudio[i], r.RimeAudio[0], r.UnrealWordAudio[i]};
  } else {
    set(boxSet.realBox_leftText, r.RealOnsetText[i]);
    set(boxSet.realBox_rightText, r.RimeText);
    set(boxSet.presentBox_text, r.RealWordText[i]);
    audioList_eachRound = {r.RealOnsetAudio[i], r.RimeAudio[0], r.RealWordAudio[i]};
  }
  // Read back from the labels, so reports and records carry the text on show. There are always two
  // entries, with an empty string for a missing label, which keeps indexes 0 and 1 valid.
  dc_onSetNRime = {boxSet.realBox_leftText ? boxSet.realBox_leftText->text() : std::string(),
                   boxSet.realBox_rightText ? boxSet.realBox_rightText->text() : std::string()};
}

// Presents one round on fixed waits, not on the length of the sounds: 9.85 seconds, or 13.35 in
// the first round with its instruction. A longer recording would run into the next step.
Engine::Routine RhymeOnsetRimeDetectionGameManager::MainPlaySequences() {
  const Row& r = *masterInfo;
  // The first round's box was set up with the scene.
  if (!currentRoundCount.IsFirst()) SetBoxInfo(currentRoundCount);
  if (boxSet.realBox) boxSet.realBox->SetActive(true);
  PlayEffect(0);
  co_await Engine::WaitForSeconds(0.35f);
  Trigger(boxObjects->boxInOutAnim, "boxIn");
  Trigger(beltInOutAnim, "beltIn");
  co_await Engine::WaitForSeconds(1.0f);
  Trigger(bottomPanelAnim, "appear");
  co_await Engine::WaitForSeconds(1.0f);
  if (currentRoundCount.IsFirst()) {
    PlayOneShot(kInstructionSound);
    ReportAudio(r.InstructionSentence);
    co_await Engine::WaitForSeconds(3.5f);
  }
  Trigger(boxSet.realBox_leftTextAnim, "scale");
  PlayOneShot(audioList_eachRound[0]);
  ReportAudio(dc_onSetNRime[0]);
  co_await Engine::WaitForSeconds(1.5f);
  Trigger(boxSet.realBox_rightTextAnim, "scale");
  PlayOneShot(audioList_eachRound[1]);
  ReportAudio(dc_onSetNRime[1]);
  co_await Engine::WaitForSeconds(2.0f);
  Trigger(boxSet.realBox_leftTextAnim, "scale");
  Trigger(boxSet.realBox_rightTextAnim, "scale");
  PlayOneShot(audioList_eachRound[2]);
  ReportAudio(dc_onSetNRime[0] + dc_onSetNRime[1]);
  co_await Engine::WaitForSeconds(2.0f);
  PlayOneShot(r.QuestionAudio);
  ReportAudio(kQuestionText);
  co_await Engine::WaitForSeconds(2.0f);
}

// Replays the word and then the question. The buttons stay locked across both sounds and reopen
// only in the second completion callback, so that chain must reach its end for play to go on.
void RhymeOnsetRimeDetectionGameManager::OnLeftOrRightBoxClicked() {
  AllButtonOnNOff(false);
  Trigger(boxSet.realBox_leftTextAnim, "scale");
  Trigger(boxSet.realBox_rightTextAnim, "scale");
  ReportAudio(dc_onSetNRime[0] + dc_onSetNRime[1]);
  // The callbacks run later, so each tests this reference before touching the manager.
  Engine::Ref<RhymeOnsetRimeDetectionGameManager> self = this;
  PlayOneShot(audioList_eachRound[2], [self] {
    if (!self) return;
    ReportAudio(kQuestionText);
    self->PlayOneShot(self->masterInfo->QuestionAudio, [self] {
      if (self) self->AllButtonOnNOff(true);
    });
  });
}

// Handles one press: locks input, stops the idle prompt, reacts, then either marks the round as
// answered or starts the wrong-answer routine, which reopens it.
void RhymeOnsetRimeDetectionGameManager::YesOrNoButtonClicked(const Activities::ChoiceSet::Answer& answer) {
  bool isYes = answer.answer == "yes";
  AllButtonOnNOff(false);
  isAffordMonitoring = false;
  Trigger(
      isYes ? Engine::Ref<Engine::Animator>(yesButton ? yesButton->GetComponent<Engine::Animator>() : nullptr)
            : Engine::Ref<Engine::Animator>(noButton ? noButton->GetComponent<Engine::Animator>() : nullptr),
      isYes ? "yes" : "no");
  bool pseudo = isPseudoRound();
  bool correct = answer.correct;
  if (correct) {
    PlayEffect(1);
    if (auto& particle = isYes ? yesButtonParticle : noButtonParticle) particle->Play();
  } else {
    PlayEffect(2);
    PlayEffect(5);
  }
  // A right press's sequence runs as the round's feedback, once the round flow sees the answer.
  answeredYes_ = isYes;
  if (correct)
    answeredRight_ = true;
  else
    StartRoutine(SecondMainPlaySequence(false, isYes));
  // Wrong presses are recorded too, so two misses followed by a right answer give three records
  // with the same line-up.
  RhymeOnsetRimeDetectionDataCollection(dc_onSetNRime, pseudo, isYes ? "yes" : "no", correct);
}

// n must be 0 to 3, the slots of the array; an empty slot is skipped.
void RhymeOnsetRimeDetectionGameManager::PlayMachineFX(int n) const {
  if (machineAndBoxSFX[n]) machineAndBoxSFX[n]->Play();
}

// On a right answer isRealOrNot also tells the kind of word, since yes is right only for a real
// one. Both reveals last 7.6 seconds: 0.75 + 0.85 + 3 + 3, with the made-up branch splitting the
// 0.85 into 0.3 and 0.55.
Engine::Routine RhymeOnsetRimeDetectionGameManager::SecondMainPlaySequence(bool isCorrect, bool isRealOrNot) {
  if (!isCorrect) {
    Trigger(machineAnim, "stop");
    PlayMachineFX(1);
    co_await Engine::WaitForSeconds(3.5f);
    // The round flow is still waiting for a right answer, so this branch has to restore the input
    // and idle prompt that the press switched off.
    AllButtonOnNOff(true);
    isAffordMonitoring = true;
    co_return;
  }
  const Row& r = *masterInfo;
  Trigger(machineAnim, "down");
  PlayMachineFX(0);
  co_await Engine::WaitForSeconds(0.75f);
  // The same lookup as in SetBoxInfo, so the spoken answer belongs to the word on show.
  int i = randomTextIndex[currentRoundCount];
  if (isRealOrNot) {
    if (boxSet.realBox) boxSet.realBox->SetActive(false);
    if (boxSet.presentBox) boxSet.presentBox->SetActive(true);
    PlayEffect(3);
    co_await Engine::WaitForSeconds(0.85f);
    Trigger(boxSet.presentBox_appearAnim, "drop");
    PlayMachineFX(3);
    PlayEffect(4);
    co_await Engine::WaitForSeconds(3.0f);
    Trigger(boxSet.presentBox_appearAnim, "scale");
    PlayOneShot(r.RealWordAnswerAudio[i]);
    ReportAudio((boxSet.presentBox_text ? boxSet.presentBox_text->text() : std::string()) +
                " is a real word");
    co_await Engine::WaitForSeconds(3.0f);
  } else {
    if (boxSet.realBox) boxSet.realBox->SetActive(false);
    if (boxSet.notRealBox) boxSet.notRealBox->SetActive(true);
    PlayEffect(3);
    co_await Engine::WaitForSeconds(0.3f);
    PlayMachineFX(2);
    co_await Engine::WaitForSeconds(0.55f);
    PlayEffect(6);
    Trigger(boxSet.notRealBox_appearAnim, lessonNumber == 0 ? "01" : "02");
    co_await Engine::WaitForSeconds(3.0f);
    Trigger(boxSet.notRealBox_leftTextAnim, "scale");
    Trigger(boxSet.notRealBox_rightTextAnim, "scale");
    PlayOneShot(r.UnrealWordAnswerAudio[i]);
    std::string left = boxSet.notRealBox_leftText ? boxSet.notRealBox_leftText->text() : std::string();
    std::string right = boxSet.notRealBox_rightText ? boxSet.notRealBox_rightText->text() : std::string();
    ReportAudio(left + right + " is not a real word");
    co_await Engine::WaitForSeconds(3.0f);
  }
}

// Clears the belt over four seconds: 1.65 + 0.35 + 2.
Engine::Routine RhymeOnsetRimeDetectionGameManager::LeaveRound() {
  co_await Engine::WaitForSeconds(1.65f);
  PlayEffect(0);
  co_await Engine::WaitForSeconds(0.35f);
  Trigger(boxObjects->boxInOutAnim, "boxOut");
  Trigger(beltInOutAnim, "beltOut");
  co_await Engine::WaitForSeconds(2.0f);
  // Hidden only after the exit animation has had its two seconds. The next round turns on just the
  // real box, so a reveal box left active would show beside it.
  for (auto* box : {boxSet.realBox.Get(), boxSet.notRealBox.Get(), boxSet.presentBox.Get()})
    if (box) box->SetActive(false);
}

void RhymeOnsetRimeDetectionGameManager::RhymeOnsetRimeDetectionDataCollection(
    const std::vector<std::string>& onSetAndRime, bool isPseudo, const std::string& yesOrNo, bool isCorrect) {
  if (!LessonRoot::Present()) return;
  // The qualified name is needed because inside this method the plain name finds the method, not
  // the record type.
  RhymeOnsetRimeDetection::RhymeOnsetRimeDetectionDataCollection data;
  data.lineUp = currentRoundCount.LineUp();
  data.question = onSetAndRime;
  data.questionPseudo = isPseudo;
  data.answer = yesOrNo;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

void RhymeOnsetRimeDetectionGameManager::EndGame() {
  isAffordMonitoring = false;
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}

// The idle routine registered in Awake. In the first round of a tutorial launch it shows the
// hands; otherwise it gives the ordinary hint.
Engine::Routine RhymeOnsetRimeDetectionGameManager::TutorialAndAffordance() {
  co_await Engine::NextFrame();
  const Row& r = *masterInfo;
  // Cleared for good once the first round is past.
  if (!currentRoundCount.IsFirst()) isTutorial = false;
  if (currentRoundCount.IsFirst() && isTutorial) {
    PlayOneShot(kInstructionSound);
    ReportAudio(r.InstructionSentence);
    auto animatorOf = [](const Engine::Ref<Engine::GameObject>& hand) {
      return Engine::Ref<Engine::Animator>(hand ? hand->GetComponent<Engine::Animator>() : nullptr);
    };
    // The hands overlap: the first shows at 0 seconds and fades from 2, when the second appears;
    // the first is hidden at 3, the second fades from 4 and is hidden at 5.
    if (tutorialHand) tutorialHand->SetActive(true);
    co_await Engine::WaitForSeconds(2.0f);
    Trigger(animatorOf(tutorialHand), "fadeout");
    if (tutorialHandSecond) tutorialHandSecond->SetActive(true);
    co_await Engine::WaitForSeconds(1.0f);
    if (tutorialHand) tutorialHand->SetActive(false);
    co_await Engine::WaitForSeconds(1.0f);
    Trigger(animatorOf(tutorialHandSecond), "fadeout");
    co_await Engine::WaitForSeconds(1.0f);
    if (tutorialHandSecond) tutorialHandSecond->SetActive(false);
    co_return;
  }
  // The count limits only the spoken hint; the button animation below plays every time.
  if (affordanceCount.Next()) {
    PlayOneShot(r.AffordanceSentenceAudio);
    ReportAudio(r.AffordanceSentence);
  }
  if (buttonAffordAnim) {
    buttonAffordAnim->SetEnabled(true);
    buttonAffordAnim->SetTrigger("affordance");
  }
}

void RhymeOnsetRimeDetectionGameManager::OnDestroy() {
  ActivityManager::OnDestroy();
  // Nothing else in this class stops the background sound once the rounds have started it.
  SoundManager::AllStop();
}

}  // namespace RhymeOnsetRimeDetection
