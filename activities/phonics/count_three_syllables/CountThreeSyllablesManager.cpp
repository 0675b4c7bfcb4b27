/*
 * Checks one content row, draws six questions from it and runs them as rounds of a coroutine.
 * Awake reads and checks the row and makes the draw, Start plays the intro, and the intro's
 * callback starts GameFlow, which hands its steps to the shared round loop. A round waits until
 * IsDone turns true, and PresentRound clears it again. RoundIdx picks the question for the panel,
 * the feedback and the record. The idle prompt runs beside the rounds and closes the panels while
 * it speaks.
 */
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"

#include <set>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesQuestion.h"
#include "engine/debug/Debug.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"

using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace CountThreeSyllables {

namespace {
// Hands back the very reference it is given, so it suits the row's fields, which outlive the call;
// a reference kept from a temporary would dangle.
const std::string& Text(const std::string& text) { return text; }
}  // namespace

// BindBack comes last and does not depend on the outcome of Initialize, so a refused row still
// leaves a working back button.
void CountThreeSyllablesManager::Awake() {
  RegisterInstance();
  TakeExercise();
  Initialize();
  BindBack();
}

void CountThreeSyllablesManager::Initialize() {
  Info = ReadRow<Orvane::MasterTableRhymeCountSyllables>();
  if (countingUI) countingUI->countLimit = QUESTION_COUNT;
  isCleared_ = IsClear();
  affordanceCount_.Reset();
  RoundIdx.Reset();
  // The draw of a row that breaks a need would not end (too few distinct words) or would read
  // past its lists, so such a row plays no round at all.
  if (Info && CheckRow()) MakeQuestion();
}

// Runs through the whole list of needs even after one fails, so several can be reported for one
// row. A condition here must therefore not index a list on the strength of an earlier need.
bool CountThreeSyllablesManager::CheckRow() {
  const Row& r = *Info;
  RowChecks need;
  need(!r.KeywordText1.empty() && !r.KeywordText2.empty() && !r.KeywordText3.empty(), "a word of each count");
  need(r.KeywordAudio1.size() == r.KeywordText1.size(), "one-syllable lists of equal length");
  need(r.KeywordSyllabeText2.size() == r.KeywordText2.size() &&
           r.KeywordAudio2.size() == r.KeywordText2.size() &&
           r.SyllableAudio2.size() == r.KeywordText2.size(),
       "two-syllable lists of equal length");
  need(r.KeywordSyllableText3.size() == r.KeywordText3.size() &&
           r.KeywordAudio3.size() == r.KeywordText3.size() &&
           r.SyllableAudio3.size() == r.KeywordText3.size(),
       "three-syllable lists of equal length");
  // Counts comma-separated parts: "rab,bit" gives 2 and passes for two syllables, "rabbit" gives 1
  // and fails. An empty list passes, which is why the first need asks for a word of each count.
  auto splitInto = [](const std::vector<std::string>& items, size_t parts) {
    for (const auto& item : items)
      if (SplitSyllable(item).size() != parts) return false;
    return true;
  };
  need(splitInto(r.KeywordSyllabeText2, 2) && splitInto(r.SyllableAudio2, 2),
       "two syllables per two-syllable word");
  need(splitInto(r.KeywordSyllableText3, 3) && splitInto(r.SyllableAudio3, 3),
       "three syllables per three-syllable word");
  // RoundFeedback indexes both lists with syllableCount, which runs from 0 to 2.
  need(r.FeedbackText.size() >= 3 && r.FeedbackAudio.size() >= 3, "three feedbacks");
  // SFXIndex ends at Affordance = 6, so the list needs positions 0 to 6.
  need(r.EffectAudio.size() >= 7, "seven effect sounds");
  need.FrameColumns(Text(r.IntroSentence), Text(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  // Duplicates count once, within a list and across lists, because MakeQuestion tells words apart
  // by their text alone.
  std::set<std::string> words(r.KeywordText1.begin(), r.KeywordText1.end());
  words.insert(r.KeywordText2.begin(), r.KeywordText2.end());
  words.insert(r.KeywordText3.begin(), r.KeywordText3.end());
  need(words.size() >= QUESTION_COUNT, "six distinct words");
  return Accept(need);
}

std::vector<std::string> CountThreeSyllablesManager::SplitSyllable(const std::string& text) {
  return Engine::Strings::Split(text, ',');
}

// Builds the question for word `i` of the list for `count`, the syllable count minus one. With the
// words "apple;rabbit" split as "ap,ple;rab,bit", Fill(1, 1) gives "rabbit" with the syllables
// "rab" and "bit". A one-syllable word is its own single syllable and uses the word's sound for
// it. CheckRow has to have passed, since the indexes are not checked here.
CountThreeSyllablesManager::QuestionData CountThreeSyllablesManager::Fill(int count, int i) const {
  const Row& r = *Info;
  QuestionData q;
  q.index = i;
  q.syllableCount = count;
  if (count == 0) {
    q.keyword = r.KeywordText1[i];
    q.keywordSoundPath = r.KeywordAudio1[i];
    q.syllableList = {q.keyword};
    q.syllableSoundPath = {q.keywordSoundPath};
  } else if (count == 1) {
    q.keyword = r.KeywordText2[i];
    q.keywordSoundPath = r.KeywordAudio2[i];
    q.syllableList = SplitSyllable(r.KeywordSyllabeText2[i]);
    q.syllableSoundPath = SplitSyllable(r.SyllableAudio2[i]);
  } else {
    q.keyword = r.KeywordText3[i];
    q.keywordSoundPath = r.KeywordAudio3[i];
    q.syllableList = SplitSyllable(r.KeywordSyllableText3[i]);
    q.syllableSoundPath = SplitSyllable(r.SyllableAudio3[i]);
  }
  return q;
}

void CountThreeSyllablesManager::MakeQuestion() {
  const Row& r = *Info;
  const std::vector<std::string>* lists[] = {&r.KeywordText1, &r.KeywordText2, &r.KeywordText3};
  auto drawIndex = [&](int count) {
    return Engine::Random::Range(0, static_cast<int>(lists[count]->size()));
  };
  Questions.clear();
  Questions.reserve(QUESTION_COUNT);
  // The counter moves on only when a word is accepted, so a repeated word costs another draw and
  // not a round. On a first play rounds 0, 1 and 2 take counts 0, 1 and 2 and skip the comparison;
  // later draws are compared with them too.
  for (int n = 0; n < QUESTION_COUNT;) {
    if (n <= 2 && !isCleared_) {
      Questions.push_back(Fill(n, drawIndex(n)));
      ++n;
      continue;
    }
    int count = Engine::Random::Range(0, 3);
    QuestionData q = Fill(count, drawIndex(count));
    bool repeated = false;
    for (const auto& before : Questions) repeated = repeated || before.keyword == q.keyword;
    if (repeated) {
      Debug::Log("*** Keyword Overlap, data : " + q.keyword);
      continue;
    }
    Questions.push_back(std::move(q));
    ++n;
  }
}

const CountThreeSyllablesManager::QuestionData* CountThreeSyllablesManager::CurrentQuestion() const {
  return RoundIdx.In(Questions);
}

// Needs a row in Info. `at` throws for a position the row does not have, which CheckRow rules out
// by asking for seven sounds.
void CountThreeSyllablesManager::PlayEffect(SFXIndex index, Action onComplete) const {
  Play(Info->EffectAudio.at(static_cast<size_t>(index)), std::move(onComplete));
}

Engine::Routine CountThreeSyllablesManager::PlayEffectAndWait(SFXIndex index) const {
  co_await PlayAndWait(Info->EffectAudio.at(static_cast<size_t>(index)));
}

void CountThreeSyllablesManager::Start() {
  if (bottomPanel && Info && bottomPanel->questionText)
    bottomPanel->questionText->SetText(Text(Info->QuestionText));
  // The instruction is already on the bottom panel by now, even for a refused row that was read;
  // from here on such a row starts neither intro nor rounds.
  if (refused() || !Info) return;
  const Row& r = *Info;
  StartSequence(SequenceManager::CharacterIndex::kivo, Text(r.IntroSentence), r.OutroSentence,
                Text(r.IntroSentenceAudio), r.OutroSentenceAudio, [this] {
                  introFinished_ = true;
                  StartRoutine(GameFlow());
                });
}

void CountThreeSyllablesManager::SetPanelsEnabled(bool enabled) {
  if (questionPanel) questionPanel->SetEnableButton(enabled);
  if (bottomPanel) bottomPanel->SetEnableButton(enabled);
}

Engine::Routine CountThreeSyllablesManager::GameFlow() {
  if (countingUI) countingUI->PlayGuageCount();
  // An idle timer is made when none is there yet; it then stays paused until a round opens, so the
  // prompt cannot cut into a word being presented.
  if (!ExerciseTutorial::Tutorial()) {
    CreateIdleTimer({}, StartsRoutine(this, &CountThreeSyllablesManager::AffordanceFlow));
  }
  ExerciseTutorial::Pause();
  ExerciseTutorial::ResetTimer();
  co_await Activities::PlayRounds(RoundIdx, QUESTION_COUNT,
                                  {.present = [this] { return PresentRound(); },
                                   .open =
                                       [this] {
                                         SetPanelsEnabled(true);
                                         ExerciseTutorial::Resume();
                                       },
                                   .answered = [this] { return IsDone; },
                                   .close =
                                       [this] {
                                         SetPanelsEnabled(false);
                                         ExerciseTutorial::ResetTimer();
                                         ExerciseTutorial::Pause();
                                       },
                                   .feedback = [this] { return RoundFeedback(); },
                                   .leave = [this] { return LeaveRound(); }},
                                  countingUI.Get());
  FinishWithOutro();
}

Engine::Routine CountThreeSyllablesManager::PresentRound() {
  const Row& r = *Info;
  const QuestionData& q = Questions[RoundIdx];
  // Left true from the round before, this would count the new round as answered at once.
  IsDone = false;
  SetPanelsEnabled(false);
  if (questionPanel) questionPanel->Initialize(q);
  co_await Engine::WaitForSeconds(0.5f);

  Engine::Canvas::ForceUpdateCanvases();
  if (questionPanel) co_await questionPanel->AppearQuestion();

  if (RoundIdx.IsFirst()) co_await SayAndWait(Text(r.PromptText), Text(r.PromptAudio));
  co_await Engine::WaitForSeconds(0.5f);

  if (questionPanel) co_await questionPanel->PlaySyllableSound();
  co_await Engine::WaitForSeconds(0.5f);

  if (gameAnimator) gameAnimator->SetTrigger("Appear");
  PlayEffect(SFXIndex::Question_Appear);
  co_await Engine::WaitForSeconds(1.0f);

  if (RoundIdx.IsFirst()) co_await SayAndWait(Text(r.QuestionText), Text(r.QuestionAudio));
  ShowText(Text(r.QuestionText));
}

Engine::Routine CountThreeSyllablesManager::RoundFeedback() {
  const Row& r = *Info;
  const QuestionData& q = Questions[RoundIdx];
  co_await SayAndWait(r.FeedbackText[q.syllableCount], r.FeedbackAudio[q.syllableCount]);
  co_await Engine::WaitForSeconds(0.7f);

  if (questionPanel) co_await questionPanel->PlaySyllableSound();
  co_await Engine::WaitForSeconds(0.5f);

  if (questionPanel) questionPanel->PlayAnimation("Sound");
  co_await SayAndWait(q.keyword, q.keywordSoundPath);
}

Engine::Routine CountThreeSyllablesManager::LeaveRound() {
  co_await Engine::WaitForSeconds(0.5f);

  if (gameAnimator) gameAnimator->SetTrigger("Out");
  co_await Engine::WaitForSeconds(0.5f);

  if (bottomPanel) bottomPanel->PlayAnimationChoices("Idle");
  if (questionPanel) co_await questionPanel->PlayOutFlow();
  co_await Engine::WaitForSeconds(0.5f);
}

// Pausing the timer first keeps a second prompt from starting over this one, and the closed panels
// keep a tap from answering while it speaks. The timer is reset before it resumes, so the next
// wait starts from the end of the prompt.
Engine::Routine CountThreeSyllablesManager::AffordanceFlow() {
  const Row& r = *Info;
  Debug::Log("AffordanceFlow");
  ExerciseTutorial::Pause();
  SetPanelsEnabled(false);
  if (questionPanel) questionPanel->PlayAnimation("Affordance");
  if (bottomPanel) bottomPanel->PlayAnimationChoices("Affordance");
  // True for the first three prompts; after that the effect plays without the spoken instruction.
  if (affordanceCount_.Next()) {
    PlayEffect(SFXIndex::Affordance);
    co_await SayAndWait(Text(r.QuestionText), Text(r.QuestionAudio));
  } else {
    co_await PlayEffectAndWait(SFXIndex::Affordance);
  }
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
  SetPanelsEnabled(true);
}

void CountThreeSyllablesManager::CountThreeSyllablesDataCollection(const std::string& keyword,
                                                                   const std::string& answer,
                                                                   bool isCorrect) {
  CountThreeSyllablesData data;
  // Counts from 1: the first round, RoundIdx 0, is recorded as lineUp 1.
  data.lineUp = RoundIdx.LineUp();
  data.randomInfo = keyword;
  data.answer = answer;
  data.isCorrect = isCorrect;
  LogRecord(data);
}

}  // namespace CountThreeSyllables
