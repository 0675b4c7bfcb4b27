/*
 * Runs the activity as coroutines that wait on flags set by callbacks. Awake loads the row, checks
 * it and shuffles the words; Start hands over the intro and outro, and RoundsFlow then repeats
 * question, answer, feedback and pause. The blank slot sets answered_ through OnResult, and the
 * whole word sets spelled_ through OnResultComplete. The pieces report dimming to OnObjectDimmed,
 * which also switches input and the hint timer, so a flow that needs input off must turn it off
 * after the last such report.
 */
#include "activities/phonics/rime_blending/RimeBlendingManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "activities/common/RoundFlow.h"
#include "activities/common/Shuffles.h"
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"
#include "activities/phonics/rime_blending/RimeBlendingExample.h"
#include "activities/phonics/rime_blending/RimeBlendingExamplesManager.h"
#include "activities/phonics/rime_blending/RimeBlendingKeyword.h"
#include "activities/phonics/rime_blending/RimeBlendingKeywordImg.h"
#include "activities/phonics/rime_blending/RimeBlendingLetter.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;
using Lessons::ExerciseType;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

using Type = RimeBlendingManager::RIMEBLENDING_CORRECT_TYPE;

namespace {

// `apply` gets the eased fraction once a frame for `duration` seconds, 1 at the end.
Engine::Routine Ease(float duration, Engine::Ease ease, std::function<void(float)> apply) {
  // Time is added after the frame wait and the fraction is capped: with a duration of 0.5, a step
  // from 0.49 to 0.52 would give 1.04 and is passed on as 1. A duration of zero or less never
  // calls `apply`.
  for (float t = 0; t < duration;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    apply(Engine::Easing::Evaluate(ease, std::min(t / duration, 1.0f)));
  }
}

}  // namespace

void RimeBlendingManager::Awake() {
  RegisterInstance();
  CommonDataCollectionManager::UnitOpen();
  BindBack({.stopsGauge = false});
  dataManager = std::make_shared<RimeBlendingDataManager>();
  if (LessonRoot::Present())
    TakeExercise();
  else
    SetUpAlone(static_cast<int>(ExerciseType::rhyme_on_rime_blending),
               Orvane::MasterTableRhymeOnRimeBlending::GetDic() != nullptr);
  if (auto* sampler = GetComponent<LineDataCollection>())
    if (auto* canvas = Engine::GameObject::Find("Canvas"))
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(canvas->transform()))
        sampler->SetCanvasRect(rect->rect());
  dataManager->LoadExerciseData(exerciseID);
  // A row that breaks a need would read past its lists during the draws, so it plays nothing.
  if (!CheckRow()) return;
  // A tutorial is made only if none exists. The new one is paused at once, so its hint timer waits
  // until QuestionFlow resumes it after the first word has been said.
  if (!ExerciseTutorial::Tutorial()) {
    auto* tutorial = ExerciseTutorial::CreateExerciseTutorial(gameObject(), {}, {}, "", "", 0);
    tutorial->soundBundlePath = kSoundFolder;
    ExerciseTutorial::Pause();
  }
  Engine::Ref<RimeBlendingManager> self = this;
  ExerciseTutorial::Tutorial()->SetOnTutorial([self] {
    if (self) self->TutorialPlay();
  });
  ExerciseTutorial::Tutorial()->SetOnAffordance([self] {
    if (self) self->AffordancePlay();
  });
  // Holds every word index once, in random order. With 8 words and 5 questions the first five
  // entries are played, so no index comes up twice; CheckRow makes sure there are enough words.
  randomIdxList.clear();
  for (int i = 0; i < static_cast<int>(dataManager->Keyword_Txt().size()); ++i) randomIdxList.push_back(i);
  Activities::Shuffle(randomIdxList);
}

// Tests the row and the scene before anything is indexed. A missing row returns at once, because
// the lists cannot be read without it; the later needs are gathered in `need` and reported
// together by Accept.
bool RimeBlendingManager::CheckRow() {
  RowChecks need;
  if (!Require(static_cast<bool>(dataManager->masterData), "row exists")) return false;
  const auto& d = *dataManager;
  size_t n = d.Keyword_Txt().size();
  need(questionCount >= 1, "one question or more");
  // The max keeps a negative questionCount from turning into a huge size_t: -1 is compared as 1,
  // and the need above already reports it.
  need(n >= static_cast<size_t>(std::max(questionCount, 1)), "a word per question");
  // One word index is used for these lists alike, so a shorter one would be read past its end.
  need(d.Keyword_Audio().size() == n && d.Keyword_Img().size() == n && d.Onset_Correct().size() == n &&
           d.Onset_Audio().size() == n && d.Rime_Correct().size() == n && d.Rime_Audio().size() == n,
       "word lists of equal length");
  need(d.O_Wrong_Audio().size() == d.Onset_Wrong().size(), "wrong onsets with their sounds");
  need(d.R_Wrong_Audio().size() == d.Rime_Wrong().size(), "wrong rimes with their sounds");
  need(d.Sfx_Audio().size() >= 3, "three effect sounds");
  need(!d.Instruction_Text().empty() && !d.Instruction_Audio().empty(), "an instruction");
  need.FrameColumns(d.Intro_Text(), d.Intro_Audio(), d.Outro_Sentence(), d.Outro_Sentence_Audio());
  bool pieces = keywordImage && keyword && examplesManager && letters.size() == 2 && letters[0] && letters[1];
  need(pieces, "the pieces of the scene");
  // Must come before the block checks, which dereference examplesManager.
  if (!need.ok()) return Accept(need);
  // Every block must get its own letter, whichever part of whichever word is blank.
  int blocks = examplesManager->noneCorrectExamCount;
  // One block carries the right letter and noneCorrectExamCount blocks carry wrong ones.
  need(static_cast<int>(examplesManager->examples.size()) >= blocks + 1, "a block for every letter");
  // Counts distinct wrong letters for each right part. For the right part "c", a pool of b, b, c,
  // d leaves b and d, which is enough for two wrong blocks but not for three.
  auto enough = [&](const std::vector<std::string>& right, const std::vector<std::string>& pool) {
    for (const auto& part : right) {
      std::set<std::string> wrong(pool.begin(), pool.end());
      wrong.erase(part);
      if (static_cast<int>(wrong.size()) < blocks) return false;
    }
    return true;
  };
  need(enough(d.Onset_Correct(), d.Onset_Wrong()), "enough wrong onsets for every word");
  need(enough(d.Rime_Correct(), d.Rime_Wrong()), "enough wrong rimes for every word");
  return Accept(need);
}

void RimeBlendingManager::Start() {
  if (refused()) return;
  const auto& d = *dataManager;
  // The closure starts the music and the rounds when the sequence calls it, so no question is
  // opened from Start itself.
  StartSequence(SequenceManager::CharacterIndex::kivo, d.Intro_Text(), d.Outro_Sentence(), d.Intro_Audio(),
                d.Outro_Sentence_Audio(), [this] {
                  EngineExtension::PlaySound(dataManager->BGM(), kSoundFolder, 1.0f, true, 10);
                  StartRoutine(RoundsFlow());
                });
  if (countingUI) {
    countingUI->StopGuageCount();
    countingUI->PlayGuageCount();
    countingUI->countLimit = questionCount;
  }
}

void RimeBlendingManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

// The returned action takes picture, onset, rime, blocks, in that order. The pieces share it, and
// it does nothing once the manager is gone.
RimeBlendingManager::DimmedAction RimeBlendingManager::Dimmed() {
  Engine::Ref<RimeBlendingManager> self = this;
  return [self](bool image, bool onset, bool rime, bool blocks) {
    if (self) self->OnObjectDimmed(image, onset, rime, blocks);
  };
}

int RimeBlendingManager::CurrentWord() const {
  // Maps the round number through the shuffled list. Past the end it gives -1, which is not a
  // usable index, so callers need a round that is still in range.
  return currentIndex < static_cast<int>(randomIdxList.size()) ? randomIdxList[currentIndex] : -1;
}

Engine::Routine RimeBlendingManager::RoundsFlow() {
  // PlayRounds is given the steps as hooks: present a question, ask whether it is answered, give
  // feedback, then leave it.
  co_await Activities::PlayRounds(currentIndex, questionCount,
                                  {.present = [this] { return QuestionFlow(); },
                                   .answered = [this] { return answered_; },
                                   .feedback = [this] { return ResultFlow(); },
                                   .leave = [this] { return NextQuestion(); }},
                                  countingUI.Get());
  // The outro and the records read the last word's round.
  currentIndex.StayOnLast(questionCount);
  // The hint timer is paused and both callbacks are dropped before the outro, so no tutorial or
  // hint starts over it.
  ExerciseTutorial::Pause();
  if (auto* tutorial = ExerciseTutorial::Tutorial()) {
    tutorial->SetOnTutorial({});
    tutorial->SetOnAffordance({});
  }
  finished_ = true;
  FinishWithOutro();
}

// Sets up one question with input off and opens it only after the word has been spoken. Blocks,
// picture and slots get the same word index w and are filled before they are shown.
Engine::Routine RimeBlendingManager::QuestionFlow() {
  int w = CurrentWord();
  // Cleared first, since a value left from the last round would count as an answer to this one.
  answered_ = false;
  auto& collection = RimeBlendingDataCollection::Instance();
  collection.currentData = {};
  // An even draw blanks the onset and an odd one the rime. The blocks are opened with the same
  // type, so that they offer letters for the blank part.
  currentCorrectType = Engine::Random::Range(0, 100) % 2 == 0 ? Type::ONSET : Type::RIME;
  OnInteractable(false);
  examplesManager->Open(dataManager, w, currentCorrectType, Dimmed());
  examplesManager->Show();
  // The whole word from the previous question is still up at this point; in the first question
  // there is none to hide.
  if (keyword->IsShow()) keyword->Hide();
  collection.currentData.lineUp = currentIndex.LineUp();
  co_await Engine::WaitForSeconds(0.2f);
  bool onset = currentCorrectType == Type::ONSET;
  Engine::Ref<RimeBlendingManager> self = this;
  auto result = [self] {
    if (self) self->OnResult();
  };
  keywordImage->Init(dataManager, w, Dimmed());
  // Only the blank slot gets the result callback. The explicit std::function gives both branches
  // of the conditional one type, which a lambda and nullptr do not have.
  letters[0]->Init(dataManager, w, Type::ONSET, onset, Dimmed(),
                   onset ? std::function<void()>(result) : nullptr);
  letters[1]->Init(dataManager, w, Type::RIME, !onset, Dimmed(),
                   onset ? nullptr : std::function<void()>(result));
  keywordImage->Show();
  letters[0]->Show();
  letters[1]->Show();
  co_await Engine::WaitForSeconds(1.5f);
  auto said = SayAndWait(dataManager->Keyword_Txt()[w], dataManager->Keyword_Audio()[w]);
  co_await said;
  // The timer restarts from zero before it resumes, so the time spent on the introduction does not
  // count towards a hint.
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Resume();
  OnInteractable(true);
  answering_ = true;
}

// Called by the blank slot after the right block's effect has played. The `answered` hook then
// lets PlayRounds go on to the feedback.
void RimeBlendingManager::OnResult() {
  answering_ = false;
  answered_ = true;
}

// Speaks onset, then rime, then the whole word, waiting for each to end.
Engine::Routine RimeBlendingManager::ResultFlow() {
  spelled_ = false;
  for (auto& slot : letters) {
    // A new flag per slot, held by shared_ptr because the callback keeps its own reference and may
    // outlast this loop pass.
    auto spoken = std::make_shared<bool>(false);
    slot->OnResultPlaySoundLetter([spoken] { *spoken = true; });
    Engine::WaitUntil done([spoken] { return *spoken; });
    co_await done;
  }
  // The end of a slot's speech lifts the dimming and so turns input on; it is switched off again
  // here, after both have spoken.
  OnInteractable(false);
  // OnResultPlaySoundLetter has already put both slots in NONE, so the end of this hide empties
  // them.
  letters[0]->Hide();
  letters[1]->Hide();
  co_await Engine::WaitForSeconds(0.3f);
  Engine::Ref<RimeBlendingManager> self = this;
  keyword->Init(dataManager, CurrentWord(), Dimmed(), [self] {
    if (self) self->OnResultComplete();
  });
  keyword->Show();
  Engine::WaitUntil spelled([this] { return spelled_; });
  co_await spelled;
}

void RimeBlendingManager::OnResultComplete() {
  OnInteractable(false);
  spelled_ = true;
}

// With five questions, a LineUp of 5 returns at once. Otherwise the blocks hide, get 2 s before
// their animator is reset, and another second passes before the next question opens.
Engine::Routine RimeBlendingManager::NextQuestion() {
  // After the last word the outro follows at once.
  if (currentIndex.LineUp() >= questionCount) co_return;
  examplesManager->Hide();
  co_await Engine::WaitForSeconds(2.0f);
  examplesManager->ResetAni();
  co_await Engine::WaitForSeconds(1.0f);
}

// Applies one flag to each piece. If any is true, input is off for the blocks and the picture and
// the hints are paused; with (true, false, true, true) the onset alone stays clear, yet input is
// still off. Four false values turn input on and restart the hint timer from zero.
void RimeBlendingManager::OnObjectDimmed(bool isKeywordImgDimm, bool isOnsetDimm, bool isRimeDimm,
                                         bool isExampleDimm) {
  bool any = isKeywordImgDimm || isOnsetDimm || isRimeDimm || isExampleDimm;
  if (any) ExerciseTutorial::Pause();
  if (keywordImage) keywordImage->OnDimmed(isKeywordImgDimm);
  if (letters.size() == 2) {
    if (letters[0]) letters[0]->OnDimmed(isOnsetDimm);
    if (letters[1]) letters[1]->OnDimmed(isRimeDimm);
  }
  if (examplesManager) examplesManager->OnDimmed(isExampleDimm);
  OnInteractable(!any);
  if (!any) {
    ExerciseTutorial::ResetTimer();
    ExerciseTutorial::Resume();
  }
}

// Covers the blocks and the picture. The letter buttons in the slots are not switched here; a
// right face handles its own while it plays a tap.
void RimeBlendingManager::OnInteractable(bool interactable) {
  if (examplesManager) examplesManager->OnInteractable(interactable);
  if (keywordImage) keywordImage->OnInteractable(interactable);
}

void RimeBlendingManager::TutorialPlay() { StartRoutine(TutorialFlow()); }
void RimeBlendingManager::AffordancePlay() { StartRoutine(AffordanceFlow()); }

// Speaks the instruction while a hand moves from a random block to the blank slot. Say is not
// awaited, so speech and movement run together; the hand takes about 1.75 s (0.5 to grow, 0.75 to
// glide, 0.5 to shrink).
Engine::Routine RimeBlendingManager::TutorialFlow() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  OnInteractable(false);
  Say(dataManager->Instruction_Text()[0], dataManager->Instruction_Audio()[0]);
  if (tutorialHand) {
    Engine::Transform* hand = tutorialHand->transform();
    Engine::Vector3 from = examplesManager->GetRandomBlockPos();
    // Scaled to zero and placed before it is activated, so it does not flash up at full size or at
    // its old position.
    hand->SetLocalScale(Engine::Vector3::zero());
    hand->SetPosition(from);
    hand->gameObject()->SetActive(true);
    tutorialHand->SetInteger("type", 1);
    auto grow = Ease(0.5f, Engine::Ease::OutBack,
                     [hand](float t) { hand->SetLocalScale(Engine::Vector3::one() * t); });
    co_await grow;
    // The type's value is the slot's index, 0 for onset and 1 for rime. With NONE (-1) or a
    // missing slot the target is the start, and the hand stays where it is.
    int slot = static_cast<int>(currentCorrectType);
    Engine::Vector3 to =
        slot >= 0 && slot < 2 && letters[slot] ? letters[slot]->transform()->position() : from;
    auto glide = Ease(0.75f, Engine::Ease::OutQuad,
                      [hand, from, to](float t) { hand->SetPosition(from + (to - from) * t); });
    co_await glide;
    auto shrink = Ease(0.5f, Engine::Ease::InBack,
                       [hand](float t) { hand->SetLocalScale(Engine::Vector3::one() * (1 - t)); });
    co_await shrink;
    hand->gameObject()->SetActive(false);
  }
  ExerciseTutorial::Resume();
  OnInteractable(true);
}

Engine::Routine RimeBlendingManager::AffordanceFlow() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  OnInteractable(false);
  // The first three hints speak; later ones only sound and move the blocks.
  if (affordanceSfxCount.Speaks()) {
    auto said = SayAndWait(dataManager->Affordance_Text(), dataManager->Affordance_Audio());
    co_await said;
    affordanceSfxCount.Next();
  }
  Play(dataManager->Sfx_Affordance_Audio());
  examplesManager->OnAffordance();
  // Input stays off for 2.5 s while the blocks make their hint movement.
  co_await Engine::WaitForSeconds(2.5f);
  OnInteractable(true);
  ExerciseTutorial::Resume();
}
