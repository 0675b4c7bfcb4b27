/*
 * Runs a game in which an ice cream carrying an onset is dragged to a cup to complete a word.
 * Start draws a row, checks it, builds the shuffled questions and starts the lesson sequence,
 * whose callback starts Play. Play takes each question through showing, unlocking, waiting,
 * locking and praise, then calls Finish. Drags arrive separately through OnCompleteDrag, which
 * signals Play with isSuccess and moves gameCount on, while waitingAnswer_ and prompting_ keep the
 * idle prompts and the end of a round from crossing.
 */
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisGameManager.h"

#include <utility>

#include "activities/common/Shuffles.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace OnsetRimeSythesis {

void OnsetRimeSythesisGameManager::Awake() {
  RegisterInstance();
  if (cupItem) cupItem->game = this;
  for (auto& item : icecreamItems)
    if (item) item->game = this;
  TakeExercise();
  // A collection that is already assigned wins; otherwise the one on this object is taken, which
  // may be none.
  if (!lineDataCollection) lineDataCollection = GetComponent<LineDataCollection>();
  BindBack({.scene = SceneLevel::Rhyme01_OnsetRimeSythesis_scene, .needsRoot = true, .stopsGauge = false});
}

// The rest of the class indexes the lists and uses cupItem without checks, relying on what is
// verified here. EffectAudio[9] is the highest effect used, hence ten sounds. Single ice cream
// slots may still be null, so the loops test each one.
bool OnsetRimeSythesisGameManager::CheckRow() {
  const Row& r = *dataInfo;
  RowChecks need;
  size_t n = r.Type1KeywordDC.size();
  need(n > 0 || !r.Type2AnswerText.empty(), "a question");
  need(r.Type1Keyword.size() == n && r.Type1AnswerText.size() == n && r.Type1AnswerTextAudio.size() == n,
       "type-1 lists of equal length");
  need(r.Type1WrongTextAudio.size() == r.Type1WrongText.size(), "wrong onsets with their sounds");
  need(r.EffectAudio.size() >= 10, "ten effect sounds");
  need(cupItem && !icecreamItems.empty(), "a cup and ice creams");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

// Offers only wrong onsets as long as the answer, so that length does not give it away: for "b",
// "c" stays and "sh" drops out. Text and sound are shuffled as one entry and stay paired. The
// result is empty if no length matches.
std::vector<OnsetRimeSythesisGameManager::WrongKeywordData> OnsetRimeSythesisGameManager::WrongOnsetsLike(
    const std::string& answer) const {
  const Row& r = *dataInfo;
  std::vector<WrongKeywordData> wrong;
  for (size_t j = 0; j < r.Type1WrongText.size(); ++j)
    if (Engine::Utf8::Length(r.Type1WrongText[j]) == Engine::Utf8::Length(answer))
      wrong.push_back({r.Type1WrongText[j], r.Type1WrongTextAudio[j]});
  Activities::Shuffle(wrong);
  return wrong;
}

// Makes one question per type-1 keyword and at most one of type 2, so five keywords and a type-2
// answer give six rounds. The shuffle comes last so that the type-2 question can land anywhere.
void OnsetRimeSythesisGameManager::InitializeQuestions() {
  const Row& r = *dataInfo;
  questionList.clear();
  for (size_t i = 0; i < r.Type1KeywordDC.size(); ++i) {
    // Filled by position with texts and sound paths side by side, so reordering QuestionData's
    // fields could swap them without a compile error.
    QuestionData q{r.Type1QuestionText, r.Type1AnswerText[i], r.Type1AnswerTextAudio[i],
                   r.Type1KeywordDC[i], r.Type1Keyword[i],    {}};
    q.wrongList = WrongOnsetsLike(q.answer);
    questionList.push_back(std::move(q));
  }
  if (!r.Type2AnswerText.empty()) {
    QuestionData q{r.Type2QuestionText, r.Type2AnswerText, r.Type2AnswerTextAudio,
                   r.Type2KeywordDC,    r.Type2Keyword,    {}};
    q.wrongList = WrongOnsetsLike(q.answer);
    questionList.push_back(std::move(q));
  }
  Activities::Shuffle(questionList);
}

void OnsetRimeSythesisGameManager::Start() {
  // One row drawn from the whole table; the exercise's own id is not consulted.
  auto rows = Orvane::MasterTableRhymeOnRimeSynthesis::GetDic();
  if (rows && rows->size() > 0) {
    // The upper bound is exclusive, so pick is a valid position. The loop counts it down: a pick
    // of 2 passes two keys and takes the third, after which it is negative and matches no more.
    int pick = Engine::Random::Range(0, static_cast<int>(rows->size()));
    for (const auto& [key, row] : *rows)
      if (pick-- == 0) dataInfo = Orvane::MasterTableRhymeOnRimeSynthesis::GetInfo(key);
  }
  // The row must be known to exist before CheckRow dereferences it. A refusal returns here, before
  // any sequence, question or drag handler is set up.
  if (!Require(static_cast<bool>(dataInfo), "a row in the table") || !CheckRow()) return;
  const Row& r = *dataInfo;
  // The callback starts Play, which reads the size of the question list, so it must not run before
  // InitializeQuestions below has filled that list.
  StartSequence(SequenceManager::CharacterIndex::tamsin, r.IntroSentence, r.OutroSentence,
                r.IntroSentenceAudio, r.OutroSentenceAudio, [this] {
                  EngineExtension::PlaySound(dataInfo->Bgm, soundFolder(), 0.7f, true, 1);
                  StartRoutine(Play());
                });
  InitializeQuestions();
  if (countingUI) countingUI->countLimit = static_cast<int>(questionList.size());
  if (keshAniCtrl) keshAniCtrl->touchClip = EngineExtension::LoadAudipClip(r.EffectAudio[9], soundFolder());
  if (LessonRoot::Present()) isTutorial = launch().tutorial;
  // The handlers hold a reference that they test before use, since an ice cream may call back
  // after the manager is gone.
  Engine::Ref<OnsetRimeSythesisGameManager> self = this;
  for (auto& item : icecreamItems)
    if (item) {
      item->onBeginDragEvent = [self](OnsetRimeSythesisIcecreamItem&) {
        if (self && self->lineDataCollection) self->lineDataCollection->StartDataCollection();
      };
      item->onCompleteDrag = [self](OnsetRimeSythesisIcecreamItem& it, Engine::GameObject* area) {
        if (self) self->OnCompleteDrag(it, area);
      };
    }
  // Nothing can be dragged during the intro; Play unlocks when the first round opens.
  SetLock(true);
}

void OnsetRimeSythesisGameManager::SetLock(bool locked) {
  if (keshAniCtrl) keshAniCtrl->isLock = locked;
  if (cupItem) cupItem->isLock = locked;
  for (auto& item : icecreamItems)
    if (item) item->SetLock(locked);
}

void OnsetRimeSythesisGameManager::PlayEffect(int position) const {
  if (dataInfo) EngineExtension::PlaySound(dataInfo->EffectAudio.at(position), soundFolder(), false, 0);
}

void OnsetRimeSythesisGameManager::OpenRefrigerator() {
  if (refrigeratorAnimator) refrigeratorAnimator->SetTrigger("Open");
  EngineExtension::PlayOneShotSound(dataInfo->EffectAudio[2], soundFolder(), 0);
}

void OnsetRimeSythesisGameManager::CloseRefrigerator() {
  if (refrigeratorAnimator) refrigeratorAnimator->SetTrigger("Close");
  EngineExtension::PlayOneShotSound(dataInfo->EffectAudio[8], soundFolder(), 0);
}

Engine::Routine OnsetRimeSythesisGameManager::PlayInstructionSentence() {
  ReportAudio(dataInfo->InstructionSentence);
  // The flag is shared by the callback and the wait, so a callback that comes after this routine
  // has been stopped still writes to a live bool.
  auto done = std::make_shared<bool>(false);
  EngineExtension::PlaySound(dataInfo->InstructionSentenceAudio, soundFolder(), false, 0,
                             [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

// Loads question number gameCount into the cup, the ice creams and the record, so gameCount must
// be below the number of questions. lineUp counts from one: gameCount 0 is recorded as 1.
void OnsetRimeSythesisGameManager::SetQuestion() {
  const QuestionData& q = questionList[gameCount];
  cupItem->Set(q.question, q.answer, q.keyword, q.keywordSoundPath);
  SetAnswerItems(q);
  dataCollectionData.question = q.question;
  dataCollectionData.answer = q.answer;
  dataCollectionData.lineUp = gameCount + 1;
  dataCollectionData.randomInfo.clear();
  // An empty slot adds an empty string, which keeps each entry at its slot's position.
  for (auto& item : icecreamItems)
    dataCollectionData.randomInfo.push_back(item ? item->Answer() : std::string());
}

// Slot k takes wrong onset k, then slot 0 is overwritten with the right answer, so that write must
// follow the loop. With four slots and two wrong onsets, slot 0 holds the answer, slot 1 the
// second wrong onset, and slots 2 and 3 are hidden.
void OnsetRimeSythesisGameManager::SetAnswerItems(const QuestionData& q) {
  for (size_t k = 0; k < icecreamItems.size(); ++k) {
    auto& item = icecreamItems[k];
    if (!item) continue;
    // A slot without a wrong onset this question is hidden rather than left with the last one's.
    bool offered = k < q.wrongList.size();
    item->gameObject()->SetActive(offered || k == 0);
    if (offered) item->Set(q.wrongList[k].keyword, q.wrongList[k].keywordSoundPath);
  }
  if (icecreamItems[0]) {
    icecreamItems[0]->gameObject()->SetActive(true);
    icecreamItems[0]->Set(q.answer, q.answerSoundPath);
  }
}

// Shows the first question and speaks the instruction to its end; the round opens only after this
// routine returns. The keyword sound at the end is started without waiting for it.
Engine::Routine OnsetRimeSythesisGameManager::Intro() {
  if (panelAnimator) panelAnimator->SetTrigger("StartAni");
  EngineExtension::PlayOneShotSound(dataInfo->EffectAudio[0], soundFolder(), 0);
  co_await Engine::WaitForSeconds(1.0f);
  SetQuestion();
  cupItem->ShowText();
  cupItem->PlayApperText();
  EngineExtension::PlayOneShotSound(dataInfo->EffectAudio[3], soundFolder(), 0);
  co_await Engine::WaitForSeconds(1.0f);
  OpenRefrigerator();
  co_await Engine::WaitForSeconds(1.0f);
  co_await PlayInstructionSentence();
  cupItem->PlayAffordence();
  cupItem->PlayKeywordSound({});
}

Engine::Routine OnsetRimeSythesisGameManager::Play() {
  Engine::Ref<OnsetRimeSythesisGameManager> self = this;
  // Ten seconds without a finger on the screen while a round waits: the tutorial once, then hints
  // (the instruction with the first three). A right answer during a prompt counts once it is over.
  WatchIdle([self] { return self && self->waitingAnswer_ && !self->prompting_; },
            StartsRoutine(this, &OnsetRimeSythesisGameManager::Prompt),
            {.seconds = affordanceDelayTime, .holdRestarts = true, .atLimit = true});
  // gameCount is kept apart from rounds_: it moves on in OnCompleteDrag, so Next already finds the
  // following question when it calls SetQuestion.
  co_await Activities::PlayRounds(rounds_, static_cast<int>(questionList.size()),
                                  {.present = [this] { return rounds_.IsFirst() ? Intro() : Next(); },
                                   .open =
                                       [this] {
                                         SetLock(false);
                                         waitingAnswer_ = true;
                                       },
                                   .answered = [this] { return isSuccess && !prompting_; },
                                   .close =
                                       [this] {
                                         // Cleared first, so that the idle watch stops prompting
                                         // once the round is over.
                                         waitingAnswer_ = false;
                                         SetLock(true);
                                       },
                                   .feedback = [this] { return Success(); }});
  Finish();
}

// While prompting_ is set, the idle watch starts no second prompt and a right answer does not yet
// end the round.
Engine::Routine OnsetRimeSythesisGameManager::Prompt() {
  prompting_ = true;
  if (isTutorial) {
    // Cleared before the tutorial runs, so that later prompts are hints.
    isTutorial = false;
    co_await Tutorial();
  } else {
    co_await Affordance(hintsWithInstruction_ > 0);
    // The count goes on below zero, where the test above stays false and the hints remain without
    // speech.
    --hintsWithInstruction_;
  }
  prompting_ = false;
}

Engine::Routine OnsetRimeSythesisGameManager::Tutorial() {
  SetLock(true);
  // Started without waiting, so the sentence is spoken while the hand moves.
  StartRoutine(PlayInstructionSentence());
  if (keshAniCtrl) keshAniCtrl->PlayAffodence();
  if (handAnimator && icecreamItems[0]) {
    Engine::Transform* hand = handAnimator->transform();
    hand->gameObject()->SetActive(true);
    hand->SetPosition(icecreamItems[0]->transform()->position());
    handAnimator->SetInteger("type", 1);
    handAnimator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(1.0f);
    Engine::Vector3 from = hand->position(), to = cupItem->transform()->position();
    // Moves the hand from the first ice cream, which holds the right answer, to the cup in one
    // second. The last frame usually overshoots, say s = 1.013, and the clamp to 1 makes the hand
    // stop exactly on the cup.
    for (float s = 0; s < 1.0f;) {
      co_await Engine::NextFrame();
      s += Engine::Time::deltaTime();
      hand->SetPosition(from + (to - from) * std::min(s, 1.0f));
    }
    handAnimator->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(1.0f);
  }
  // The round cannot close while prompting_ is set, so this does not undo the lock of a finished
  // round.
  SetLock(false);
  co_await Engine::NextFrame();
}

// Returns after two frames without waiting for the instruction, so prompting_ clears while the
// sentence may still be playing.
Engine::Routine OnsetRimeSythesisGameManager::Affordance(bool isPlayInstructionSentence) {
  if (isPlayInstructionSentence) StartRoutine(PlayInstructionSentence());
  for (auto& item : icecreamItems)
    if (item && item->animator) item->animator->SetTrigger("Affordence");
  if (keshAniCtrl) keshAniCtrl->PlayAffodence();
  co_await Engine::NextFrame();
  co_await Engine::NextFrame();
}

void OnsetRimeSythesisGameManager::OnCompleteDrag(OnsetRimeSythesisIcecreamItem& item,
                                                  Engine::GameObject* dropArea) {
  // A null dropArea means the ice cream was let go away from the cup, which counts as wrong even
  // with the right onset.
  bool correct = dropArea && item.Answer() == cupItem->answer;
  if (correct) {
    item.gameObject()->SetActive(false);
    // Put back while hidden, so that it is in its place when SetAnswerItems shows it for the next
    // question.
    item.transform()->SetLocalPosition(item.startPos);
    if (successEffect) {
      successEffect->gameObject()->SetActive(true);
      successEffect->Play();
    }
    cupItem->HideText();
    cupItem->PlaySuccess();
    if (keshAniCtrl) keshAniCtrl->PlaySuccess();
    // Play's wait sees this flag and closes the round once no prompt is running.
    isSuccess = true;
    dataCollectionData.isCorrect = true;
    // The record keeps its lineUp, which was set in SetQuestion, so the answer sent below still
    // belongs to this question.
    ++gameCount;
    ShowText(cupItem->keyword);
    SendDataCollectionData();
    return;
  }
  // A wrong drop leaves gameCount and the round as they are, so the child can try again; each try
  // sends its own record.
  item.StartRoutine(item.GlideBack());
  PlayEffect(5);
  if (keshAniCtrl) keshAniCtrl->PlayWrong();
  dataCollectionData.isCorrect = false;
  SendDataCollectionData();
}

void OnsetRimeSythesisGameManager::SendDataCollectionData() {
  dataCollectionData.line = lineDataCollection ? lineDataCollection->GetLineDataString() : std::string();
  LogRecord(dataCollectionData);
}

Engine::Routine OnsetRimeSythesisGameManager::Success() {
  // Reset before the next round opens, or that round would count as answered at once.
  isSuccess = false;
  co_await Engine::WaitForSeconds(1.0f);
  cupItem->PlayAnswerText();
  auto done = std::make_shared<bool>(false);
  cupItem->PlayKeywordSound([done] { *done = true; });
  Engine::WaitUntil spoken([done] { return *done; });
  co_await spoken;
  cupItem->StopAnswerText();
  // The gauge moves only after the word has been heard to its end.
  if (countingUI) {
    countingUI->PlayGuageCount();
    countingUI->Counting(true, {});
  }
  co_await Engine::WaitForSeconds(1.0f);
}

// The question is swapped half a second after the cup starts to leave, and the new text appears
// only a second after the cup begins to return.
Engine::Routine OnsetRimeSythesisGameManager::Next() {
  CloseRefrigerator();
  cupItem->PlayOut();
  co_await Engine::WaitForSeconds(0.5f);
  SetQuestion();
  cupItem->PlayApper();
  co_await Engine::WaitForSeconds(1.0f);
  cupItem->ShowText();
  cupItem->PlayApperText();
  cupItem->PlayKeywordSound({});
  OpenRefrigerator();
  co_await Engine::NextFrame();
}

void OnsetRimeSythesisGameManager::Finish() {
  CloseRefrigerator();
  cupItem->PlayOut();
  Engine::Ref<OnsetRimeSythesisGameManager> self = this;
  // The manager may be destroyed during this half second, so the callback tests the reference
  // before touching anything.
  EngineExtension::WaitForSeconds(this, 0.5f, [self] {
    if (!self) return;
    if (self->backButton) self->backButton->gameObject()->SetActive(false);
    self->finished_ = true;
    SequenceManager::S_Outro(std::nullopt, 1.0f);
  });
}

// Stops the music begun by Start's callback along with any speech still playing.
void OnsetRimeSythesisGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace OnsetRimeSythesis
