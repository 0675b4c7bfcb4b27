/*
 * Drives the activity from scene start to outro. Awake reads and checks the row and builds a
 * shuffled ticket that decides which word a round takes. Start deals the first round and hands
 * over to the intro, whose callback starts RoundsFlow; that flow presents a round, opens it, waits
 * for an answer, sounds the word out and moves on. SetInfos is where the ship and the loose buoys
 * get their content. GoToSecondStep closes a round by raising the flag the flow watches, and the
 * interaction lock and idle watch are switched along with it.
 */
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"

#include <memory>
#include <numeric>
#include <utility>

#include "activities/common/Feedback.h"
#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeBuoy.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeShip.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace RhymeAnalzingWord2to3Phoneme {

using Activities::Trigger;

const AnalyzingWordLevel AnalyzingWordLevel::One{
    SceneLevel::Rhyme_AnalyzingWords_scene, 10010,
    "######## Couldn't find Rhyme Analyzing 2to3 word master info. ID is[{0}]"};
const AnalyzingWordLevel AnalyzingWordLevel::Two{
    SceneLevel::Rhyme2_AnalyzingWords_scene, 20010,
    "######## Couldn't find Rhyme2 Analyzing 2to3 word master info. ID is[{0}]"};

namespace {

std::vector<std::string> SplitAtComma(const std::string& text) { return Engine::Strings::Split(text, ','); }

}  // namespace

void RhymeAnalyzingWord2to3PhonemeGameManager::Awake() {
  RegisterInstance();
  // The idle prompt is tied to isAffordMonitoring, which starts false, is raised when a round
  // opens and is dropped on the answer, so the intro and the ship's arrival stay outside it.
  WatchIdleWhile(this, &RhymeAnalyzingWord2to3PhonemeGameManager::isAffordMonitoring,
                 &RhymeAnalyzingWord2to3PhonemeGameManager::TutorialAndAffordance);
  TakeExercise();
  masterInfo = ReadRow<Orvane::MasterTableRhymeAnalyzingWord>({level.fallbackRow, level.missingRowLog});
  CheckTutorial();
  // A row that breaks a need would index past the ship's layout or the word lists: no round.
  if (masterInfo && CheckRow()) Initialization();
  if (tutorialHands) tutorialHands->Initialize(nullptr, nullptr, 0);
  // The lock flag already starts true, but this call also closes the loose buoys, so they cannot
  // be dragged until the first round opens.
  SetAllStopInteraction(true);
  // Has to follow Initialization, which sets totalRoundCount; for a refused row the count is still
  // 0.
  if (countingUI) countingUI->countLimit = totalRoundCount;
  BindBack({.scene = level.scene, .stopsGauge = false});
}

// The needs are gathered first and judged together by Accept, so a failed size check does not end
// the method early. That is why the loop below tests k against each list again before reading it.
bool RhymeAnalyzingWord2to3PhonemeGameManager::CheckRow() {
  const Row& r = *masterInfo;
  RowChecks need;
  bool scene = ship && !buoys.empty() && tutorialStartPos.size() >= buoys.size() &&
               tutorialEndPos.size() >= static_cast<size_t>(kEndPositions);
  for (auto& buoy : buoys) scene = scene && buoy;
  need(scene, "a ship, loose buoys and tutorial marks");
  size_t n = r.KeywordText.size();
  need(n > 0, "a word");
  need(r.KeywordAudio.size() >= n && r.KeywordPhonomes.size() >= n && r.KeywordPhonomesSound.size() >= n &&
           r.WrongAnswer.size() >= n && r.WrongAnswerSound.size() >= n,
       "the lists of every word");
  bool phonemes = true, phonemeSounds = true, wrongs = true, wrongSounds = true;
  for (size_t k = 0; k < n; ++k) {
    size_t count = k < r.KeywordPhonomes.size() ? SplitAtComma(r.KeywordPhonomes[k]).size() : 0;
    phonemes = phonemes && (count == 2 || count == 3);
    phonemeSounds = phonemeSounds && k < r.KeywordPhonomesSound.size() &&
                    SplitAtComma(r.KeywordPhonomesSound[k]).size() >= count;
    size_t wrong = k < r.WrongAnswer.size() ? SplitAtComma(r.WrongAnswer[k]).size() : 0;
    // SetInfos looks up wrong phonemes by buoy number, so the list must reach the last buoy. With
    // three loose buoys it takes three entries, although just two wrong ones are shown in a round.
    wrongs = wrongs && wrong >= buoys.size();
    wrongSounds =
        wrongSounds && k < r.WrongAnswerSound.size() && SplitAtComma(r.WrongAnswerSound[k]).size() >= wrong;
  }
  need(phonemes, "two or three phonemes per word");
  need(phonemeSounds, "a sound per phoneme");
  need(wrongs, "a wrong phoneme per loose buoy");
  need(wrongSounds, "a sound per wrong phoneme");
  // PlayEffect and SayGuidance turn their enums straight into list positions: effects run from 0
  // to 3 and prompts from 0 to 2, hence at least four and three entries.
  need(r.EffectSound.size() >= 4, "four effect sounds");
  need(r.GuidanceSentenceText.size() >= 3 && r.GuidanceSentenceAudio.size() >= 3, "three guidance prompts");
  return Accept(need);
}

void RhymeAnalyzingWord2to3PhonemeGameManager::CheckTutorial() { isTutorial = launch().tutorial; }

void RhymeAnalyzingWord2to3PhonemeGameManager::Initialization() {
  const Row& r = *masterInfo;
  mainWordList = r.KeywordText;
  mainLetterList = r.KeywordPhonomes;
  wrongLetterList = r.WrongAnswer;
  totalRoundCount = static_cast<int>(mainWordList.size());
  indexTicket.resize(totalRoundCount);
  // A permutation gives every word exactly one round. With three words the list starts as 0, 1, 2
  // and may be shuffled to 2, 0, 1, so the first round plays word 2.
  std::iota(indexTicket.begin(), indexTicket.end(), 0);
  Activities::Shuffle(indexTicket);
}

void RhymeAnalyzingWord2to3PhonemeGameManager::SetAllStopInteraction(bool stop) {
  isAllStopInteraction_ = stop;
  // Awake comes here even when CheckRow has refused the scene, so an empty buoy reference must be
  // skipped.
  for (auto& buoy : buoys)
    if (buoy) buoy->SetAbleTouch(!stop);
}

// A missing audio source counts as not quiet. Guidance prompts go out on channel 0 by default, so
// a tap cannot talk over them.
bool RhymeAnalyzingWord2to3PhonemeGameManager::MayListen() const {
  auto* channel = SoundManager::FindAudioSource(0);
  return !isAllStopInteraction_ && channel && !channel->isPlaying();
}

void RhymeAnalyzingWord2to3PhonemeGameManager::Start() {
  // A refused row may leave masterInfo null and the ticket empty, so nothing below may run.
  if (refused()) return;
  const Row& r = *masterInfo;
  SetInfos();
  if (countingUI) countingUI->PlayGuageCount();
  Trigger(buoysAnim, "leave");
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [this] {
                  StartRoutine(RoundsFlow());
                  EngineExtension::PlaySound(masterInfo->BgSound, soundFolder(), 1.0f, true, 1);
                });
}

// Deals the round at currentRoundCount. The ticket gives k, and the same k reads the word, its
// phonemes, the wrong phonemes and their sounds, so those lists must stay parallel. It needs a row
// CheckRow has accepted and a round number below totalRoundCount.
void RhymeAnalyzingWord2to3PhonemeGameManager::SetInfos() {
  const Row& r = *masterInfo;
  size_t k = static_cast<size_t>(indexTicket[currentRoundCount]);
  thisRoundWord = mainWordList[k];
  auto letters = SplitAtComma(mainLetterList[k]);
  auto letterSounds = SplitAtComma(r.KeywordPhonomesSound[k]);
  auto wrongs = SplitAtComma(wrongLetterList[k]);
  auto wrongSounds = SplitAtComma(r.WrongAnswerSound[k]);
  int e = Engine::Random::Range(0, static_cast<int>(letters.size()));
  correctAnswerIndexForEndTutorial = e;
  isTwoBuoyForTutorialEndPos = letters.size() == 2;
  ship->Initialization(letters.size() == 2, e, letters, r.KeywordAudio[k], letterSounds);
  // Here e is the slot whose phoneme is asked for and a is the loose buoy that carries it. With
  // letters c, a, t, e = 1 and a = 2, buoy 2 gets the "a" while buoys 0 and 1 take the wrong
  // phonemes at w[0] and w[1]. Since w is a permutation, no wrong entry is dealt twice in a round.
  int a = Engine::Random::Range(0, static_cast<int>(buoys.size()));
  correctAnswerIndexForStartTutorial = a;
  std::vector<int> w(wrongs.size());
  std::iota(w.begin(), w.end(), 0);
  Activities::Shuffle(w);
  // Refilled in buoy order each time, because LogDrop reports these as the choices of the current
  // round.
  randomInfo.clear();
  for (int i = 0; i < static_cast<int>(buoys.size()); ++i) {
    if (i == a) {
      buoys[i]->Initialization(true, letters[e], letterSounds[e]);
      answerPhoneme = letters[e];
      randomInfo.push_back(letters[e]);
    } else {
      buoys[i]->Initialization(false, wrongs[w[i]], wrongSounds[w[i]]);
      randomInfo.push_back(wrongs[w[i]]);
    }
  }
}

void RhymeAnalyzingWord2to3PhonemeGameManager::PlayVoice(const std::string& sound, int channel,
                                                         Action onComplete) const {
  EngineExtension::PlayOneShotSound(sound, soundFolder(), channel, std::move(onComplete));
}

void RhymeAnalyzingWord2to3PhonemeGameManager::PlayEffect(EffectIndex index) const {
  // The loose buoys arrive on their own channel.
  PlayVoice(masterInfo->EffectSound.at(static_cast<size_t>(index)),
            index == EffectIndex::BuoysAppear ? 2 : 0);
}

void RhymeAnalyzingWord2to3PhonemeGameManager::SayGuidance(GuidanceIndex index) const {
  auto i = static_cast<size_t>(index);
  PlayVoice(masterInfo->GuidanceSentenceAudio.at(i));
  ReportAudio(masterInfo->GuidanceSentenceText.at(i));
}

Engine::Routine RhymeAnalyzingWord2to3PhonemeGameManager::RoundsFlow() {
  co_await Activities::PlayRounds(currentRoundCount, totalRoundCount,
                                  {.present = [this] { return MainPlaySequence(); },
                                   .open =
                                       [this] {
                                         // GoToSecondStep left this true in the round before;
                                         // without the reset the new round would count as answered
                                         // as soon as it opened.
                                         answered_ = false;
                                         SetAllStopInteraction(false);
                                         isAffordMonitoring = true;
                                       },
                                   .answered = [this] { return answered_; },
                                   .feedback = [this] { return SecondPlaySequence(); },
                                   .leave = [this] { return LeaveRound(); }},
                                  countingUI.Get());
  EndGame();
}

// This just pauses. The ship's "leave" animation is triggered by the next round's
// MainPlaySequence, so after the last round this class does not send it away.
Engine::Routine RhymeAnalyzingWord2to3PhonemeGameManager::LeaveRound() {
  co_await Engine::WaitForSeconds(1.5f);
}

// The waits set how long the child watches before the round opens: 2 + 4 + 2 + 1 = 9 seconds in
// the first round, 2 + 2 + 2 + 1 = 7 in the later ones.
Engine::Routine RhymeAnalyzingWord2to3PhonemeGameManager::MainPlaySequence() {
  // The first round's ship was set up with the scene; the others sail in after the last one left.
  if (!currentRoundCount.IsFirst()) {
    PlayEffect(EffectIndex::Ship);
    ship->ShipAnimation(false, "leave");
    // SetInfos changes the ship's content, so it must wait until the leaving animation has run.
    co_await Engine::WaitForSeconds(2.0f);
    SetInfos();
  }
  PlayEffect(EffectIndex::Ship);
  ship->ShipAnimation(false, "appear");
  co_await Engine::WaitForSeconds(2.0f);
  if (currentRoundCount.IsFirst()) {
    SayGuidance(GuidanceIndex::Instruction);
    co_await Engine::WaitForSeconds(4.0f);
  }
  ship->ShipAnimation(true, "");
  co_await Engine::WaitForSeconds(2.0f);
  PlayEffect(EffectIndex::BuoysAppear);
  Trigger(buoysAnim, "appear");
  co_await Engine::WaitForSeconds(1.0f);
}

// Clearing isTutorial here makes the demonstration a first-round matter: later idle prompts take
// the hint branch of TutorialAndAffordance. Monitoring stops too, so no prompt cuts into the
// sounding out.
void RhymeAnalyzingWord2to3PhonemeGameManager::GoToSecondStep() {
  answered_ = true;
  SetAllStopInteraction(true);
  isTutorial = false;
  isAffordMonitoring = false;
}

Engine::Routine RhymeAnalyzingWord2to3PhonemeGameManager::SecondPlaySequence() {
  Trigger(buoysAnim, "leave");
  co_await Engine::WaitForSeconds(0.5f);
  // The routine belongs to the ship, not to this coroutine. Sharing ownership of the flag keeps it
  // valid for the callback even if this frame is destroyed first.
  auto finished = std::make_shared<bool>(false);
  ship->StartRoutine(ship->CorrectPhonemeSoundAnim([finished] { *finished = true; }));
  Engine::WaitUntil soundedOut([finished] { return *finished; });
  co_await soundedOut;
  co_await Engine::WaitForSeconds(1.0f);
}

void RhymeAnalyzingWord2to3PhonemeGameManager::EndGame() {
  isAffordMonitoring = false;
  FinishWithOutro();
}

Engine::Routine RhymeAnalyzingWord2to3PhonemeGameManager::TutorialAndAffordance() {
  co_await Engine::NextFrame();
  if (isTutorial) {
    SayGuidance(GuidanceIndex::Tutorial);
    if (tutorialStartPosTransform)
      tutorialStartPosTransform->SetLocalPosition(tutorialStartPos.at(correctAnswerIndexForStartTutorial));
    // The list holds the two-slot ship's positions first, then the three-slot ship's, so the
    // latter are shifted by 2. Empty slot 1 of three reads entry 3; empty slot 1 of two reads
    // entry 1.
    if (tutorialEndPosTransform)
      tutorialEndPosTransform->SetLocalPosition(
          tutorialEndPos.at(correctAnswerIndexForEndTutorial + (isTwoBuoyForTutorialEndPos ? 0 : 2)));
    if (tutorialHands) tutorialHands->StartTutorial({});
    co_return;
  }
  // The count decides whether the hint is spoken this time; the buoys' animation plays either way.
  if (affordanceCount.Next()) SayGuidance(GuidanceIndex::Hint);
  Trigger(buoysAnim, "afford");
}

void RhymeAnalyzingWord2to3PhonemeGameManager::StartLineDataCollection() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

void RhymeAnalyzingWord2to3PhonemeGameManager::RhymeAnalyzingWord2to3PhonemeDataCollection(
    const std::string& selectedAnswer, bool isCorrect) {
  // Without a lesson present the drop is not logged. The record uses the answer and choices
  // SetInfos last dealt, so it has to be made before the next round is dealt.
  if (!LessonRoot::Present()) return;
  LogDrop(currentRoundCount.LineUp(), answerPhoneme, randomInfo, lineDataCollection.Get(), selectedAnswer,
          isCorrect);
}

void RhymeAnalyzingWord2to3PhonemeGameManager::OnDestroy() {
  ActivityManager::OnDestroy();
  // Also ends the background sound begun after the intro, which would otherwise outlive the scene.
  SoundManager::AllStop();
}

}  // namespace RhymeAnalzingWord2to3Phoneme
