/*
 * Runs a game in which the child hears a word in syllables and picks the character that says the
 * whole word. Awake reads and checks the row and sets up the first round; Start plays the intro
 * and then launches RoundsFlow. Each round presents its question through MainFlow, opens for
 * answers, and waits until CorrectStep sets the answer flag, after which DirectCorrectAnswer plays
 * the feedback. The stop flag with its gate and the idle flag are shared between these steps:
 * opening a round and answering it switch them in opposite directions.
 */
#include "activities/phonics/blend_syllables/ZentriBlendSyllablesGameManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ZentriBlendSyllables {

namespace {

// Gives an absent column as empty text. The result is a reference, to the argument's own string or
// to a static one, so the optional has to outlive its use.
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

// Empty parts are kept: a.b gives two parts, a. gives a and an empty one, and empty text gives one
// empty part, so the result always has at least one entry.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

std::string Voice(const std::string& sound) { return "voice/" + sound; }

}  // namespace

void ZentriBlendSyllablesGameManager::Awake() {
  RegisterInstance();
  for (auto& fennix : fennixs)
    if (fennix) fennix->_instance = this;
  WatchIdleWhile(this, &ZentriBlendSyllablesGameManager::isAffordMonitoring,
                 &ZentriBlendSyllablesGameManager::TutorialAndAffordance);
  // Comes before the row is read, since the exercise tells which row is wanted.
  TakeExercise();
  masterInfo = ReadRow<Orvane::MasterTableZentriBlendSyllables>(
      {kFallbackKey, "######## Couldn't find Zentri Blend Syllables master info. ID is[{0}]",
       "fallback row exists"});
  if (!lineDataCollection) lineDataCollection = GetComponent<LineDataCollection>();
  // A row that breaks a need would index past its lists or lay out no round: it plays nothing.
  if (masterInfo && CheckRow()) Initialization();
  if (tutorialHands) tutorialHands->Initialize(nullptr, nullptr, 0);
  if (countingUI) countingUI->countLimit = totalRoundCount;
  BindBack({.scene = SceneLevel::Zentri_BlendSyllables_scene, .stopsGauge = false});
}

// The rest of the class indexes the row's lists without testing them, so whatever it reads must be
// covered here. When a list grows a new use, its need belongs here too.
bool ZentriBlendSyllablesGameManager::CheckRow() {
  const Row& r = *masterInfo;
  RowChecks need;
  auto six = [](const std::vector<std::string>& list) { return list.size() >= totalRoundCount; };
  bool lists = six(r.Keyword) && six(r.KeywordAudio) && six(r.Syllable) && six(r.SyllableAudio) &&
               six(r.WrongOption) && six(r.WrongOptionAudio);
  need(lists, "six entries");
  // The loop indexes all six lists, so it runs only when they are long enough.
  if (lists) {
    bool counts = true, sounds = true, wrong = true, dots = true;
    for (int k = 0; k < totalRoundCount; ++k) {
      // A keyword with the syllables ba.na.na gives 3, so its sound entry must also split into 3.
      // Two to four matches the block layouts there are.
      size_t n = Split(r.Syllable[k], '.').size();
      counts = counts && n >= 2 && n <= 4;
      sounds = sounds && Split(r.SyllableAudio[k], '.').size() == n;
      auto words = Split(r.WrongOption[k], ',');
      auto wordSounds = Split(r.WrongOptionAudio[k], ',');
      // Two wrong words are used per round, but they are drawn from positions 0 to 2, so three
      // must exist.
      wrong = wrong && words.size() >= 3 && wordSounds.size() >= 3;
      // Candidates are joined with dots and split again; a dot inside a word or sound would shift
      // the fields, and a.b would come back as a.
      for (const auto* text : {&r.Keyword[k], &r.KeywordAudio[k], &r.WrongOption[k], &r.WrongOptionAudio[k]})
        dots = dots && text->find('.') == std::string::npos;
    }
    need(counts, "two to four syllables");
    need(sounds, "a sound per syllable");
    need(wrong, "three wrong words with sounds");
    need(dots, "no dot in words and sounds");
  }
  // The highest position played is 4, for the question's appearance.
  need(r.SoundEffect.size() >= 5, "five effect sounds");
  need(r.GuidanceAudio.size() >= 3 && r.GuidanceSentence.size() >= 3, "three guidances");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  // MainFlow and DirectCorrectAnswer dereference the characters without a test, so none may be
  // missing.
  need(fennixs.size() == 3 && std::all_of(fennixs.begin(), fennixs.end(), [](auto& f) { return bool(f); }),
       "three characters");
  return Accept(need);
}

void ZentriBlendSyllablesGameManager::Initialization() {
  // Shuffled once for the whole game; the rounds then walk through the tickets in order.
  Activities::Shuffle(randomTicket);
  SetInfoEachRound(0);
}

// Returns null for a count without a layout, which the caller reports as an error.
const std::vector<Engine::Ref<ZentriBlendSyllablesSyllableObjects>>*
ZentriBlendSyllablesGameManager::GetThisRoundSyllableObjects(int count) const {
  switch (count) {
    case 2:
      return &twoSyllableObjects;
    case 3:
      return &threeSyllableObjects;
    case 4:
      return &fourSyllableObjects;
    default:
      return nullptr;
  }
}

// Loads the row entry that the round's ticket names, then lays out the syllable blocks and the
// three candidates. Called from Initialization for the first round and from MainFlow for later
// ones.
void ZentriBlendSyllablesGameManager::SetInfoEachRound(int roundCount) {
  const Row& r = *masterInfo;
  int k = randomTicket[roundCount];
  correctAnswer = r.Keyword[k];
  keywordAudioPath = r.KeywordAudio[k];
  syllables = Split(r.Syllable[k], '.');
  syllablesAudioPath = Split(r.SyllableAudio[k], '.');
  auto wrongWords = Split(r.WrongOption[k], ',');
  auto wrongSounds = Split(r.WrongOptionAudio[k], ',');
  if (mainAnswer) mainAnswer->SetText(correctAnswer);
  int n = static_cast<int>(syllables.size());
  if (animationController) animationController->SetQuestionCount(n);
  if (const auto* blocks = GetThisRoundSyllableObjects(n)) {
    // Bounded by the scene's blocks as well as by the syllables, so a short list of blocks isn't
    // read past its end.
    for (int i = 0; i < n && i < static_cast<int>(blocks->size()); ++i)
      if (auto& block = (*blocks)[i]) {
        if (block->Text()) block->Text()->SetText(syllables[i]);
        block->SetButtonFunction(soundBundleName, syllablesAudioPath[i], animationController.Get());
      }
  } else {
    Debug::LogError("######## Length is wrong");
  }
  // Shuffling the positions keeps the two wrong words from being the same entry: 2, 0, 1 takes
  // entries 2 and 0.
  std::vector<int> picks{0, 1, 2};
  Activities::Shuffle(picks);
  // A candidate is one string of three fields, verdict, word and sound, such as true.word.sound.
  // The shuffle below then moves all three together.
  candidates = {"true." + correctAnswer + "." + keywordAudioPath};
  for (int p = 0; p < 2; ++p)
    candidates.push_back("false." + wrongWords[picks[p]] + "." + wrongSounds[picks[p]]);
  Activities::Shuffle(candidates);
  fennixChoiceList.clear();
  for (int e = 0; e < static_cast<int>(fennixs.size()) && e < 3; ++e) {
    // Field 1 is the word; the list keeps the order of the characters, and the answer record
    // reports it.
    fennixChoiceList.push_back(Split(candidates[e], '.')[1]);
    if (fennixs[e])
      fennixs[e]->Initialization(candidates[e], soundBundleName, r.SoundEffect, animationController.Get());
  }
}

void ZentriBlendSyllablesGameManager::Start() {
  // The recorder gives drag points in the canvas's units.
  if (lineDataCollection && !fennixs.empty() && fennixs[0] && fennixs[0]->mainCanvas)
    lineDataCollection->SetCanvasRect(fennixs[0]->mainCanvas->rectTransform()->rect());
  // Without an accepted row neither the intro nor a round starts, and the row isn't dereferenced.
  if (refused() || !masterInfo) return;
  const Row& r = *masterInfo;
  CheckTutorial();
  if (countingUI) countingUI->PlayGuageCount();
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] {
                  // The rounds start from the callback given to the sequence, not from Start
                  // itself.
                  StartRoutine(RoundsFlow());
                  EngineExtension::PlaySound(Txt(masterInfo->SoundBg), soundBundleName, 0.5f, true, 1);
                });
}

void ZentriBlendSyllablesGameManager::PlayOnce(const std::string& path, float volume,
                                               Action onComplete) const {
  EngineExtension::PlayOneShotSound(path, soundBundleName, volume, 0, std::move(onComplete));
}

// The path is taken by value because the routine outlives the call that started it. The flag is
// shared with the callback, so the callback still has something to write to if the routine is gone
// by then.
Engine::Routine ZentriBlendSyllablesGameManager::PlayOnceAndWait(std::string path) const {
  auto done = std::make_shared<bool>(false);
  PlayOnce(path, 1, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

void ZentriBlendSyllablesGameManager::PlayEffect(size_t position, float volume) const {
  // A position past the list plays nothing.
  if (masterInfo && position < masterInfo->SoundEffect.size())
    PlayOnce(masterInfo->SoundEffect[position], volume);
}

// One effect per syllable, 0.2 seconds apart: three syllables sound at 0, 0.2 and 0.4 seconds.
Engine::Routine ZentriBlendSyllablesGameManager::PlayQuestionAppearSound() {
  for (size_t i = 0; i < syllables.size(); ++i) {
    if (i > 0) co_await Engine::WaitForSeconds(0.2f);
    PlayEffect(4, 0.5f);
  }
}

Engine::Routine ZentriBlendSyllablesGameManager::SpeakSyllables() {
  for (size_t i = 0; i < syllablesAudioPath.size(); ++i) {
    if (animationController) animationController->BlendSyllables(static_cast<int>(i));
    // Waits for each sound to end, so the syllables never overlap and the block animation keeps
    // step with the voice.
    co_await PlayOnceAndWait(Voice(syllablesAudioPath[i]));
  }
}

Engine::Routine ZentriBlendSyllablesGameManager::RoundsFlow() {
  co_await Activities::PlayRounds(currentRound, totalRoundCount,
                                  {.present = [this] { return MainFlow(); },
                                   .open =
                                       [this] {
                                         // Cleared as the round opens, so the answer of the round
                                         // before can't end this one.
                                         answered_ = false;
                                         SetAllStopInteraction(false);
                                         if (animationController) animationController->SetIsIdle02Go(true);
                                         // Idle help is watched only while the child can answer;
                                         // CorrectStep turns it off again.
                                         isAffordMonitoring = true;
                                       },
                                   .answered = [this] { return answered_; },
                                   .feedback = [this] { return DirectCorrectAnswer(correctFennix_); }},
                                  countingUI.Get());
  EndGame();
}

Engine::Routine ZentriBlendSyllablesGameManager::MainFlow() {
  const Row& r = *masterInfo;
  // The first round was set up with the scene; the others two seconds after the one before.
  if (!currentRound.IsFirst()) {
    co_await Engine::WaitForSeconds(2.0f);
    SetInfoEachRound(currentRound);
  }
  co_await Engine::WaitForSeconds(0.5f);
  // Not awaited, so the effects run alongside the appearance of the blocks.
  StartRoutine(PlayQuestionAppearSound());
  if (animationController) animationController->QuestionAppear();
  co_await Engine::WaitForSeconds(0.5f);
  if (currentRound.IsFirst()) {
    PlayOnce(r.GuidanceAudio[0]);
    co_await Engine::WaitForSeconds(4.5f);
  }
  co_await SpeakSyllables();

  if (animationController) animationController->SetCompleteForIdle();
  PlayEffect(0);
  for (size_t e = 0; e < fennixs.size(); ++e) {
    if (animationController)
      animationController->Fennix(static_cast<int>(e),
                                  ZentriBlendSyllablesAnimationController::FennixState::appear_02);
    fennixs[e]->ActivateItemShadow(true);
    // The pause after the last character is longer: 0.2 + 0.2 + 0.5 seconds for the three.
    co_await Engine::WaitForSeconds(e + 1 < fennixs.size() ? 0.2f : 0.5f);
  }
  // The characters speak one after another, 1.5 seconds apart, in the order in which they stand.
  for (auto& fennix : fennixs) {
    fennix->PlayStartFennix();
    co_await Engine::WaitForSeconds(1.5f);
  }
  if (currentRound.IsFirst()) {
    if (animationController) animationController->StageAfford();
    PlayOnce(r.GuidanceAudio[1]);
    co_await Engine::WaitForSeconds(1.5f);
    // With the one above, the stage hint plays three times in the first round, over 4.5 seconds.
    for (int n = 0; n < 2; ++n) {
      if (animationController) animationController->StageAfford();
      co_await Engine::WaitForSeconds(1.5f);
    }
  }
}

// The flag and the characters' gate must stay opposite, so change them only through here.
void ZentriBlendSyllablesGameManager::SetAllStopInteraction(bool stop) {
  isAllStopInteraction = stop;
  fennixGate_->open = !stop;
}

// Closes the round to further input and leaves the rest to RoundsFlow, which polls the flag. The
// index is stored along with the flag because the feedback reads it. Tutorial mode ends with the
// first right answer.
void ZentriBlendSyllablesGameManager::CorrectStep(int correctFennixIndex) {
  if (successParticle) {
    successParticle->gameObject()->SetActive(true);
    successParticle->Play(true);
  }
  SetAllStopInteraction(true);
  if (animationController) animationController->SetIsIdle02Go(false);
  isTutorial = false;
  isAffordMonitoring = false;
  correctFennix_ = correctFennixIndex;
  answered_ = true;
}

// Sends the wrong characters off, repeats the syllables, merges them and says the word. The index
// must be that of an existing character, as it is used unchecked.
Engine::Routine ZentriBlendSyllablesGameManager::DirectCorrectAnswer(int correctFennixIndex) {
  using State = ZentriBlendSyllablesAnimationController::FennixState;
  co_await Engine::WaitForSeconds(1.0f);
  if (animationController) animationController->DeSetComplete();
  for (size_t e = 0; e < fennixs.size(); ++e) {
    if (static_cast<int>(e) == correctFennixIndex) continue;
    if (animationController) animationController->Fennix(static_cast<int>(e), State::exit_02);
    fennixs[e]->ActivateItemShadow(false);
  }
  co_await Engine::WaitForSeconds(1.0f);
  co_await SpeakSyllables();
  PlayEffect(3);
  if (animationController) animationController->QuestionMerge();
  co_await Engine::WaitForSeconds(1.0f);
  // Waits for the word to end, so the stage isn't cleared while it is still being said.
  co_await PlayOnceAndWait(Voice(keywordAudioPath));
  if (animationController) {
    animationController->QuestionEnd();
    animationController->StageLightEnd();
    animationController->Fennix(correctFennixIndex, State::exit_02);
  }
  auto& correct = fennixs[correctFennixIndex];
  correct->ActivateItemShadow(false);
  co_await Engine::WaitForSeconds(1.0f);
  // Reset a second after the exit began, which leaves the animation time to run.
  correct->ResetFennix();
}

void ZentriBlendSyllablesGameManager::EndGame() {
  finished_ = true;
  FinishWithOutro();
}

// Someone who has not yet cleared the exercise gets the hand; a replay gets the hints.
void ZentriBlendSyllablesGameManager::CheckTutorial() { isTutorial = !IsClear(); }

// Started by the idle watch that Awake sets up. In tutorial mode it speaks and shows the hand;
// afterwards it moves the stage and speaks as long as the hint counter allows.
Engine::Routine ZentriBlendSyllablesGameManager::TutorialAndAffordance() {
  co_await Engine::NextFrame();
  const Row& r = *masterInfo;
  auto voice = [&] {
    PlayOnce(r.GuidanceAudio[2]);
    ReportAudio(r.GuidanceSentence[2]);
  };
  if (isTutorial) {
    voice();
    if (tutorialHands) tutorialHands->StartTutorial({});
    co_return;
  }
  if (affordanceCount.Next()) voice();
  if (animationController) animationController->StageAfford();
}

void ZentriBlendSyllablesGameManager::ZentriBlendSyllablesDataCollection(const std::string& selectedAnswer,
                                                                         bool isCorrect) {
  if (!LessonRoot::Present()) return;
  // The method has the same name as the record type, so the type has to be written with its
  // namespace here.
  ZentriBlendSyllables::ZentriBlendSyllablesDataCollection data;
  data.lineUp = currentRound.LineUp();
  data.randomInfo = fennixChoiceList;
  data.isCorrect = isCorrect;
  data.answer = selectedAnswer;
  data.question = correctAnswer;
  // Holds the points of the drag whose recording StartLineDataCollection began.
  if (lineDataCollection) data.line = lineDataCollection->GetLineData();
  LogRecord(data);
}

void ZentriBlendSyllablesGameManager::StartLineDataCollection() {
  if (lineDataCollection) lineDataCollection->StartDataCollection();
}

}  // namespace ZentriBlendSyllables
