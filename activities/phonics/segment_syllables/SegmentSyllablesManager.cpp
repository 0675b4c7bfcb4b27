/*
 * Drives the whole game: Awake hands the manager to the panel, floors and buttons and checks the
 * data row, Start plays the intro, and the intro's end callback starts the six rounds. Each round
 * presents a word, waits until StageCount reaches the floor's syllable count, then gives feedback
 * and clears up. A refused row stops Start before the sequence, so the round code uses info_ and
 * panel_ without testing them.
 */
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"

#include <algorithm>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace SegmentSyllables {

std::vector<std::string> SegmentSyllablesManager::SplitAtComma(const std::string& text) {
  return Engine::Strings::Split(text, ',');
}

// Returns a reference to the stored text, or to one shared empty string. The optional has to
// outlive the use of the result; a temporary one would leave it dangling.
const std::string& SegmentSyllablesManager::Text(const std::optional<std::string>& text) {
  static const std::string empty;
  return text ? *text : empty;
}

void SegmentSyllablesManager::Awake() {
  RegisterInstance();
  // The panel, its floors and their syllable buttons play on the game handed to them here.
  for (auto* panel : Engine::FindObjectsOfType<SegmentSyllablesPanel>(true)) panel->manager = this;
  // The floors' routines use manager without a null check, so the handover comes before anything
  // can start them; passing true brings in floors that are still inactive.
  for (auto* floor : Engine::FindObjectsOfType<SegmentSyllablesFloor>(true)) floor->manager = this;
  for (auto* button : Engine::FindObjectsOfType<SegmentSyllablesButton>(true)) button->manager = this;
  TakeExercise();
  BindBack();
  panel_ = Engine::FindObjectOfType<SegmentSyllablesPanel>(true);
  if (!panel_) Debug::LogError("Panel is null.");
  Initialize();
}

void SegmentSyllablesManager::Initialize() {
  info_ = ReadRow<Orvane::MasterTableZentriSegmentSyllables>();
  if (!info_) Debug::LogError("Info is null.");
  RoundIdx.Reset();
  RoundCount = info_ ? static_cast<int>(info_->KeywordTxt.size()) : 0;
  StageCount = 0;
  if (countingUI) countingUI->countLimit = RoundCount;
  // Six rounds are always played, and the distractor is drawn until it is not one of the word's
  // syllables: a row that cannot serve them plays no round at all.
  if (!info_ || !CheckRow()) return;
  idxList_.clear();
  for (int i = 0; i < RoundCount; ++i) idxList_.push_back(i);
  Activities::Shuffle(idxList_);
}

bool SegmentSyllablesManager::CheckRow() {
  const Row& r = *info_;
  RowChecks need;
  bool floors = panel_ != nullptr;
  if (panel_)
    for (auto* floor : panel_->FloorsInPlay()) floors = floors && floor && floor->FindParts();
  need(floors, "a panel with its floors");
  size_t n = r.KeywordTxt.size();
  need(n >= static_cast<size_t>(FLOOR_COUNT * WORDS_PER_FLOOR), "six words");
  need(r.KeywordAudio.size() == n && r.SyllableCount.size() == n && r.CorrectAnswerTxt.size() == n &&
           r.CorrectAnswerAudio.size() == n,
       "word lists of equal length");
  need(r.SelectionPoolAudio.size() == r.SelectionPoolTxt.size(), "pool lists of equal length");
  bool counts = true, pool = true;
  // The lists may differ in length when the check above has failed, so the loop stops at the
  // shortest and cannot read past an end.
  size_t listed =
      std::min({n, r.SyllableCount.size(), r.CorrectAnswerTxt.size(), r.CorrectAnswerAudio.size()});
  for (size_t i = 0; i < listed; ++i) {
    int count = r.SyllableCount[i];
    auto syllables = SplitAtComma(r.CorrectAnswerTxt[i]);
    counts = counts && count >= 2 && count <= 4 && syllables.size() == static_cast<size_t>(count) &&
             SplitAtComma(r.CorrectAnswerAudio[i]).size() == static_cast<size_t>(count);
    // Two or three syllables leave one of the three or four buttons over, which needs a syllable
    // foreign to the word: for "sun,set" a pool of "sun" and "top" passes because of "top". Four
    // syllables use all four buttons.
    if (count <= 3)
      pool = pool &&
             std::any_of(r.SelectionPoolTxt.begin(), r.SelectionPoolTxt.end(), [&](const std::string& s) {
               return std::find(syllables.begin(), syllables.end(), s) == syllables.end();
             });
  }
  need(counts, "two to four syllables per word, each with its sound");
  need(pool, "a pool syllable not in each short word");
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  need.FrameColumns(Text(r.IntroSentence), Text(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void SegmentSyllablesManager::Start() {
  if (refused() || !info_) return;
  const Row& r = *info_;
  StartSequence(SequenceManager::CharacterIndex::kivo, Text(r.IntroSentence), r.OutroSentence,
                Text(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] {
                  introFinished_ = true;
                  if (countingUI) countingUI->PlayGuageCount();
                  EngineExtension::PlaySound(Text(info_->SoundBgm), SOUND_BUNDLE_NAME, true, 0);
                  if (!ExerciseTutorial::Tutorial()) {
                    CreateIdleTimer(StartsRoutine(panel_.Get(), &SegmentSyllablesPanel::TutorialFlow),
                                    StartsRoutine(panel_.Get(), &SegmentSyllablesPanel::AffordanceFlow));
                  }
                  // The timer stays paused until the first round opens and resumes it, so no idle
                  // prompt breaks into the word being shown.
                  ExerciseTutorial::Pause();
                  ExerciseTutorial::ResetTimer();
                  StartRoutine(GameFlow());
                });
}

// at() throws for an index beyond the list; CheckRow asks for seven sounds, so 0 to 6 are valid.
void SegmentSyllablesManager::PlayEffect(int index, Action onComplete) const {
  Play(info_->EffectAudio.at(static_cast<size_t>(index)), std::move(onComplete));
}

Engine::Routine SegmentSyllablesManager::GameFlow() {
  co_await Activities::PlayRounds(RoundIdx, FLOOR_COUNT * WORDS_PER_FLOOR,
                                  {.present = [this] { return PresentRound(); },
                                   .open =
                                       [this] {
                                         panel_->SetEnableTouchSign(true, true);
                                         panel_->SetEnableTouchButton(true, false);
                                         ExerciseTutorial::Resume();
                                       },
                                   .answered =
                                       [this] {
                                         // A three-syllable word is answered when StageCount gets
                                         // to 3. Without a floor the round stays unanswered.
                                         SegmentSyllablesFloor* floor = roundFloor_.Get();
                                         return floor && StageCount == floor->SyllableCount();
                                       },
                                   .close =
                                       [this] {
                                         panel_->SetEnableTouchSign(false, true);
                                         panel_->SetEnableTouchButton(false, false);
                                         ExerciseTutorial::Pause();
                                         ExerciseTutorial::ResetTimer();
                                         // Left at 3, the count would make a following
                                         // three-syllable word look answered as soon as it opened.
                                         StageCount = 0;
                                       },
                                   .feedback = [this] { return panel_->Feedback(); },
                                   .leave = [this] { return LeaveRound(); },
                                   .waitForGauge = true},
                                  countingUI.Get());
  FinishWithOutro();
}

Engine::Routine SegmentSyllablesManager::PresentRound() {
  SegmentSyllablesPanel* panel = panel_.Get();
  // Every floor plays its words in turn, entered before its first one.
  if (RoundIdx % WORDS_PER_FLOOR == 0) {
    // Rounds 0, 2 and 4 enter floors 0, 1 and 2; the rounds between stay where they are.
    co_await panel->EnterFloor(RoundIdx / WORDS_PER_FLOOR);
    // Read once the entry has finished, and kept for the floor's second word, since the answered
    // test and LeaveRound both use it.
    roundFloor_ = panel->CurrentFloor();
  }
  panel->CreateQuiz();
  co_await Engine::WaitForSeconds(0.5f);
  co_await panel->ShowQuiz();
}

// Rounds 1, 3 and 5 end a floor's pair of words and hide its sign. RoundIdx must still be the
// round being left here, or the sign would go after the wrong word.
Engine::Routine SegmentSyllablesManager::LeaveRound() {
  co_await Engine::WaitForSeconds(1.0f);
  co_await panel_->Reset();
  SegmentSyllablesFloor* floor = roundFloor_.Get();
  if (RoundIdx % WORDS_PER_FLOOR == WORDS_PER_FLOOR - 1 && floor && floor->SignAnimator())
    floor->SignAnimator()->gameObject()->SetActive(false);
}

// randomInfo stays empty when there is no panel or floor. The button texts are read at the time of
// the call, so it has to run before the next word is set.
void SegmentSyllablesManager::SegmentSyllablesDataCollection(const std::string& question,
                                                             const std::string& answer, bool isCorrect) {
  SegmentSyllablesData data;
  data.lineUp = RoundIdx.LineUp();
  if (panel_ && panel_->CurrentFloor()) data.randomInfo = panel_->CurrentFloor()->GetCurrentButtonsText();
  data.question = question;
  data.answer = answer;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

}  // namespace SegmentSyllables
