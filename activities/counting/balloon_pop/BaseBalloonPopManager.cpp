/*
 * Runs a round of the balloon game through coroutines and sound callbacks. Start reads and checks
 * a table row, makes the balloons and starts InGameFlow, which plays the intro, a tutorial if one
 * is due and a count-in, then launches balloons until currentCount reaches totalCount. Taps arrive
 * separately in OnClickBalloon; a right one passes through Pop, AfterCorrectPop and the variant's
 * OnPopped, which sets the next target. The two paths meet in shared fields such as indexToPop,
 * isPlayingCorrectSound, currentCount and waitingBalloons.
 */
#include "activities/counting/balloon_pop/BaseBalloonPopManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "activities/counting/balloon/BalloonPopData.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

using Lessons::SequenceManager;

namespace ZentriExerciseBalloonPop {

namespace {

std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }

// Turns a number counted from 1 into an index from 0, so "12" gives 11. Signs, spaces and "0" are
// refused. The limit of nine digits keeps the sum below the largest int.
std::optional<int> NumberIndex(const std::string& keyword) {
  if (keyword.empty() || keyword.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : keyword) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return std::nullopt;
  return value - 1;
}

// Puts the 26 capitals first and the small letters after them: "C" gives 2 and "c" gives 28.
std::optional<int> LetterIndex(const std::string& keyword) {
  if (keyword.size() != 1) return std::nullopt;
  char c = keyword[0];
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
  return std::nullopt;
}

int SameIndex(int item) { return item; }
// Folds both cases onto one scale of 0 to 25: items 2 ("C") and 28 ("c") both give 2.
int AlphabetPosition(int item) { return item % 26; }

// How each game reads its keywords.
struct Variant {
  std::optional<int> (*itemIndex)(const std::string& keyword);
  int (*popIndex)(int item);
};

// Indexed by the value of BalloonPopKind, so the entries must stay in the order of that enum.
constexpr Variant kVariants[] = {
    /* Numbers */ {NumberIndex, SameIndex},
    /* Letters */ {LetterIndex, AlphabetPosition},
};

const Variant& VariantOf(BalloonPopKind kind) { return kVariants[static_cast<int>(kind)]; }

}  // namespace

BaseBalloonPopManager::BaseBalloonPopManager(BalloonPopKind kind)
    : AbstractBalloonPopManager(SoundBundlePath, "BaseBalloonPopManager"), kind_(kind) {}

std::optional<int> BaseBalloonPopManager::ItemIndex(BalloonPopKind kind, const std::string& keyword) {
  return VariantOf(kind).itemIndex(keyword);
}

int BaseBalloonPopManager::PopIndex(BalloonPopKind kind, int item) { return VariantOf(kind).popIndex(item); }

// 125 seconds give "02:05". Two digits are a minimum, so 3600 gives "60:00" with no hours part.
// The buffer has room for the result of any int.
std::string BaseBalloonPopManager::ElapsedText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

void BaseBalloonPopManager::Awake() {
  AbstractBalloonPopManager::Awake();
  // The counter and timer panels stay hidden until InGameFlow shows them, after the intro,
  // tutorial and count-in.
  countIndicator = GetComponent<CountIndicator>();
  if (counter && counter->transform()->parent())
    counter->transform()->parent()->gameObject()->SetActive(false);
  if (timer && timer->transform()->parent()) timer->transform()->parent()->gameObject()->SetActive(false);
}

void BaseBalloonPopManager::Start() {
  auto row = ReadRow<Orvane::MasterTableZentriBalloonPop>();
  // Leaving early keeps info empty, so no balloons are made, no flow starts and OnClickBalloon
  // ignores taps.
  if (!row) return;
  if (!CheckRow(*row)) return;
  info = *row;
  // CheckRow demands at least one CorrectAnswerAudio, which is what makes index 0 valid here.
  correctSfx = EngineExtension::LoadAudipClip(info->CorrectAnswerAudio[0], SoundBundlePath);
  Initialize();
  StartRoutine(InGameFlow());
}

// Tests the row against everything the game later indexes without looking. The checks carry on
// after a failed one, which is why the later ones guard against empty lists themselves.
bool BaseBalloonPopManager::CheckRow(const Row& row) {
  RowChecks need;
  need(row.Keywords.size() == 2, "two Keywords");
  need(!row.DummyKeywords.empty(), "one DummyKeywords");
  bool parse = true, model = true, sounds = true;
  std::vector<std::string> all = row.Keywords;
  all.insert(all.end(), row.DummyKeywords.begin(), row.DummyKeywords.end());
  for (const auto& keyword : all) {
    auto item = ItemIndex(kind_, keyword);
    if (!item) {
      parse = false;
      continue;
    }
    model = model && *item < modelCount;
    // The sound tables are indexed by the answer index, not the item. For letters, "c" needs a
    // model at 28 but only entry 2 in each table.
    int pop = PopIndex(kind_, *item);
    sounds = sounds && pop < static_cast<int>(row.PopNumberLetter.size()) &&
             pop < static_cast<int>(row.NumberLetter.size());
  }
  need(parse, kind_ == BalloonPopKind::Numbers ? "each keyword a number from 1" : "each keyword one letter");
  need(model, "each keyword an item of the balloon models");
  need(sounds, "a PopNumberLetter and NumberLetter for each keyword");
  // PhonicsBalloonPopManager::GetIndexToPopup subtracts 'a' from this letter, so a capital would
  // give a negative target.
  if (kind_ == BalloonPopKind::Letters && !row.Keywords.empty())
    need(row.Keywords[0].size() == 1 && row.Keywords[0][0] >= 'a' && row.Keywords[0][0] <= 'z',
         "the first keyword lower case");
  need(!row.CorrectAnswerAudio.empty(), "one CorrectAnswerAudio");
  need(!row.WrongAnswerAudio.empty(), "one WrongAnswerAudio");
  need(parents.size() >= 4, "four lanes");
  need.FrameColumns(TextOf(row.IntroSentence), TextOf(row.IntroSentenceAudio), row.CloseSentence,
                    row.CloseSentenceAudio);
  return Accept(need);
}

void BaseBalloonPopManager::Initialize() {
  isCleared = !launch().tutorial;
  currentCount = 0;
  // The two keywords go before the dummies because the tutorial pairs balloons[0] and balloons[1]
  // with Keywords[0] and Keywords[1].
  std::vector<std::string> all = info->Keywords;
  all.insert(all.end(), info->DummyKeywords.begin(), info->DummyKeywords.end());
  for (int item : SetUpKeywords(all)) {
    if (!balloonTemplate) break;
    AddBalloon(*balloonTemplate, parents[0].Get(), this, item, balloons);
  }
}

std::vector<int> NumbersBalloonPopManager::SetUpKeywords(const std::vector<std::string>& keywords) {
  std::vector<int> items;
  for (const auto& keyword : keywords) items.push_back(NumberIndex(keyword).value_or(0));
  return items;
}

int NumbersBalloonPopManager::GetIndexToPopupForTutorial(const std::string& keyword) {
  return NumberIndex(keyword).value_or(0);
}

// Draws a target at random from the current pass and refills the pass when it is empty. The stack
// holds the numbers as written, hence the + 1 going in and the - 1 coming out: keywords "3" and
// "7" fill it with {3, 7}, and drawing 7 returns 6. Both are asked before either returns, though
// the last of one pass can also open the next.
int NumbersBalloonPopManager::GetIndexToPopup() {
  if (!stack || stack->empty()) {
    stack.emplace();
    for (const auto& keyword : info->Keywords) stack->push_back(NumberIndex(keyword).value_or(0) + 1);
  }
  int at = Engine::Random::Range(0, static_cast<int>(stack->size()));
  int number = (*stack)[static_cast<size_t>(at)];
  stack->erase(stack->begin() + at);
  return number - 1;
}

int NumbersBalloonPopManager::GetIndexToPop(const Balloon* balloon) const { return balloon->NumberIndex(); }

// The new target is announced and the next question waits for it.
void NumbersBalloonPopManager::OnPopped(Action next) {
  Engine::Ref<NumbersBalloonPopManager> self = this;
  EngineExtension::WaitForSeconds(this, 0.2f, [self, next] {
    if (!self) return;
    // The target must change before PopText reads it. As next runs only when the announcement
    // ends, isPlayingCorrectSound stays set until then and taps in between are answered as wrong.
    self->indexToPop = self->GetIndexToPopup();
    self->PlaySoundForDataCollection(self->PopText(self->indexToPop), next);
  });
}

std::vector<int> PhonicsBalloonPopManager::SetUpKeywords(const std::vector<std::string>& keywords) {
  std::vector<int> items;
  for (const auto& keyword : keywords) items.push_back(LetterIndex(keyword).value_or(0));
  return items;
}

// Both tutorial steps ask for the first keyword's letter. With keywords "b" and "B" both balloons
// answer 1, so each step can be passed.
int PhonicsBalloonPopManager::GetIndexToPopupForTutorial(const std::string&) { return GetIndexToPopup(); }

// "b" gives 1, on the same 0 to 25 scale that GetIndexToPop returns for a balloon.
int PhonicsBalloonPopManager::GetIndexToPopup() { return info->Keywords[0][0] - 'a'; }

int PhonicsBalloonPopManager::GetIndexToPop(const Balloon* balloon) const {
  return AlphabetPosition(balloon->NumberIndex());
}

// The same letter again; its prompt comes with the reminder.
void PhonicsBalloonPopManager::OnPopped(Action next) {
  Engine::Ref<PhonicsBalloonPopManager> self = this;
  EngineExtension::WaitForSeconds(this, 0.2f, [self, next] {
    if (!self) return;
    self->indexToPop = self->GetIndexToPopup();
    // Calling next right away reopens the game to taps without a prompt. It also starts the
    // reminder, which speaks the letter after its own five-second wait.
    if (next) next();
  });
}

// Out-of-range indices give a static empty string, so the returned reference stays valid;
// otherwise it points into info.
const std::string& BaseBalloonPopManager::PopText(int index) const {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(info->PopNumberLetter.size()) ? info->PopNumberLetter[index]
                                                                              : none;
}

Engine::Routine BaseBalloonPopManager::InGameFlow() {
  const bool hidesSecond = kind_ == BalloonPopKind::Letters;
  Balloon* first = balloons.size() > 0 ? balloons[0].Get() : nullptr;
  Balloon* second = balloons.size() > 1 ? balloons[1].Get() : nullptr;
  // The tutorial needs both keyword balloons and is skipped if either is absent.
  if (!isCleared && first && second) {
    inTutorial = true;
    if (first->MyCollider()) first->MyCollider()->SetEnabled(false);
    PlaceUnder(first, parents[2].Get());
    first->SetPositionAsPercentage(45);
    // CheckRow asks for four lanes, which keeps both indices in range; with exactly four, this is
    // lane 1, next to the first balloon's lane 2.
    PlaceUnder(second, parents[parents.size() - 3].Get());
    second->SetPositionAsPercentage(25);
    if (hidesSecond) second->StopMove();
  }
  Engine::Ref<BaseBalloonPopManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, TextOf(info->IntroSentence), info->CloseSentence,
                TextOf(info->IntroSentenceAudio), info->CloseSentenceAudio, [self] {
                  if (self) self->introDone_ = true;
                });
  Engine::WaitUntil introEnded([this] { return introDone_; });
  co_await introEnded;
  if (inTutorial) {
    co_await Engine::WaitForSeconds(0.3f);
    co_await TutorialStep(first, info->Keywords[0], false);
    // Without this reset the second step would take the first step's tap as its own and end at
    // once.
    clickedInTutorial = false;
    co_await TutorialStep(second, info->Keywords[1], hidesSecond);
    // Tutorial pops hand their balloons to this queue through BalloonReachedTop. It is emptied
    // because every balloon is enrolled afresh below.
    waitingBalloons.clear();
    inTutorial = false;
  }
  // Drawn after the tutorial, which sets indexToPop for its own steps.
  indexToPop = GetIndexToPopup();
  if (countIndicator) co_await countIndicator->StartCount(TextOf(info->StartSignalAudio));

  if (counter) {
    if (auto* p = counter->transform()->parent()) p->gameObject()->SetActive(true);
  }
  totalCount = info->TotalQuestions;
  if (counter) counter->Initialization(totalCount, 0);
  if (timer) {
    if (auto* p = timer->transform()->parent()) p->gameObject()->SetActive(true);
    timer->Initialize(3599);
    timer->StartTimer();
  }
  EngineExtension::PlaySound(TextOf(info->Bgm), SoundBundlePath, true, 3);
  PlaySoundForDataCollection(PopText(indexToPop));
  StartAffordance();
  // Shuffling has to wait until here, since the tutorial finds its balloons by position in the
  // list.
  CommonExtension::Shuffle(balloons);
  for (auto& balloon : balloons) EnrollBalloon(balloon.Get(), parents, prevParentIndex, waitingBalloons);
  // The end condition is read from currentCount, which AfterCorrectPop raises once a pop has
  // played out, so Finish does not cut off the last one.
  co_await LaunchWaitingBalloons(
      {startMinTime, startMaxTime, LimitOfWaitingBalloons}, waitingBalloons,
      [this] { return currentCount >= totalCount; }, true);
  Finish();
}

// Leads the player through one balloon: hand and prompt, tap, pop. The keyword is taken by value
// because a coroutine keeps its own copy, whereas a reference could dangle across the waits.
Engine::Routine BaseBalloonPopManager::TutorialStep(Balloon* balloon, std::string keyword, bool revealFirst) {
  if (revealFirst) balloon->StartMove();
  indexToPop = GetIndexToPopupForTutorial(keyword);
  ShowTutorialHand(balloon);
  co_await Engine::WaitForSeconds(2 * tutorialHandFadeAnimTime + tutorialHandTouchAnimTime);
  // The first balloon's collider was switched off in InGameFlow and comes on only after this wait.
  if (balloon->MyCollider()) balloon->MyCollider()->SetEnabled(true);
  Engine::WaitUntil tapped([this] { return clickedInTutorial; });
  co_await tapped;
  if (balloon->MyCollider()) balloon->MyCollider()->SetEnabled(false);
  HideTutorialHand();
  // Must be cleared before Pop, whose callback sets it; the first step leaves it true.
  popDone_ = false;
  Engine::Ref<BaseBalloonPopManager> self = this;
  Pop(balloon, [self] {
    if (self) self->popDone_ = true;
  });
  Engine::WaitUntil popped([this] { return popDone_; });
  co_await popped;
}

// Makes the hand once and moves it to the second balloon afterwards. Each call starts a new prompt
// loop, so HideTutorialHand has to stop the previous one first.
void BaseBalloonPopManager::ShowTutorialHand(Balloon* balloon) {
  if (!handObj && handTemplate) handObj = handTemplate->Instantiate(balloon->transform());
  if (!handObj) return;
  auto* hand = handObj->transform();
  hand->SetParent(balloon->transform(), false);
  float s = parents[0]->localScale().x;
  // Cancels the lane's scale: in a lane scaled by 2 the hand gets 0.5. A zero scale falls back to
  // 1 to avoid dividing by it.
  hand->SetLocalScale(Engine::Vector3::one() * (s != 0 ? 1 / s : 1));
  Engine::Vector3 particle =
      balloon->Particle() ? balloon->Particle()->transform()->localPosition() : Engine::Vector3{};
  hand->SetLocalPosition(particle + Engine::Vector3{0, 1, 0});
  hand->SetRotation(Engine::Quaternion::identity());
  handLoop_ = StartRoutine(TutorialHandLoop());
}

Engine::Routine BaseBalloonPopManager::TutorialHandLoop() {
  for (;;) {
    auto* animator = handObj ? handObj->GetComponent<Engine::Animator>() : nullptr;
    if (!animator || clickedInTutorial) co_return;
    // Shared with the sound callback, which may still fire after StopRoutine has ended this loop
    // and its locals are gone.
    auto ended = std::make_shared<bool>(false);
    PlaySoundForDataCollection(PopText(indexToPop), [ended] { *ended = true; });
    Engine::WaitUntil promptEnded([ended] { return *ended; });
    co_await promptEnded;
    animator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(tutorialHandFadeAnimTime + 2 * tutorialHandTouchAnimTime);
    animator->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(5);
  }
}

Engine::Routine BaseBalloonPopManager::Affordance() {
  for (;;) {
    // Waiting comes first, so the reminder does not talk over the prompt that was just started.
    // The target is read anew on each turn.
    co_await Engine::WaitForSeconds(5);
    PlaySoundForDataCollection(PopText(indexToPop));
  }
}

void BaseBalloonPopManager::OnClickBalloon(Balloon* balloon) {
  if (!info) return;
  int index = GetIndexToPop(balloon);
  if (inTutorial) {
    // Wrong taps in the tutorial are ignored, with no sound and no record.
    if (index == indexToPop) clickedInTutorial = true;
    return;
  }
  // A tap on the target while a right pop is played out is answered as wrong (one answer per
  // question), but the record keeps what was tapped: the target.
  bool right = index == indexToPop;
  if (!right || isPlayingCorrectSound) {
    WrongTap(balloon, *info);
  } else {
    // Set before Pop starts and cleared in AfterCorrectPop, so one question cannot be counted
    // twice.
    isPlayingCorrectSound = true;
    StopAffordance();
    // currentCount rises only after the pop, so the page shows one more: with 2 done, this tap
    // shows 3.
    if (counter) counter->PageCount(std::min(currentCount + 1, totalCount));
    Engine::Ref<BaseBalloonPopManager> self = this;
    Pop(balloon, [self] {
      if (self) self->AfterCorrectPop();
    });
  }
  // OnPopped waits 0.2 seconds before changing indexToPop, so the record still names the target
  // this tap was meant for.
  BalloonPopData::Of(ScreenPoint(balloon), PopText(index), right, PopText(indexToPop)).Send();
}

// Plays a pop in a fixed order: the name is spoken while the balloon punches for the length of
// that clip, then the burst and the correct sound, then the balloon is recycled and onComplete
// runs. Each callback checks its references again because the manager or balloon may be gone by
// then.
void BaseBalloonPopManager::Pop(Balloon* balloon, Action onComplete) {
  if (balloon->MyCollider()) balloon->MyCollider()->SetEnabled(false);
  int index = GetIndexToPop(balloon);
  const std::string name =
      index < static_cast<int>(info->NumberLetter.size()) ? info->NumberLetter[index] : std::string();
  if (auto clip = EngineExtension::LoadAudipClip(name, SoundBundlePath))
    Engine::TweenPunchScale(balloon->transform(), {0.5f, 0.5f, 0.5f}, clip->length());
  Engine::Ref<BaseBalloonPopManager> self = this;
  Engine::Ref<Balloon> popped = balloon;
  PlaySoundForDataCollection(name, [self, popped, onComplete] {
    if (!self || !popped) return;
    if (auto* burst = popped->Particle()) burst->Play(true);
    popped->StopMove();
    SoundManager::Play(self->correctSfx, false, 1.0f, 1, [self, popped, onComplete] {
      if (!self || !popped) return;
      self->BalloonReachedTop(popped.Get());
      if (onComplete) onComplete();
    });
  });
}

void BaseBalloonPopManager::AfterCorrectPop() {
  Engine::Ref<BaseBalloonPopManager> self = this;
  auto next = [self](bool restartReminder) {
    if (!self) return;
    self->isPlayingCorrectSound = false;
    self->currentCount += 1;
    if (restartReminder) self->StartAffordance();
  };
  // Compared before the count is raised: with 5 questions, a count of 3 leads to another question
  // and a count of 4 ends the round.
  if (currentCount + 1 < totalCount) {
    OnPopped([next] { next(true); });
    return;
  }
  // Pop has already recycled the last balloon, so the queue is cleared here, and taps are shut
  // off, before next raises the count that ends InGameFlow's launching.
  waitingBalloons.clear();
  for (auto& balloon : balloons)
    if (balloon && balloon->MyCollider()) balloon->MyCollider()->SetEnabled(false);
  next(false);
}

void BaseBalloonPopManager::BalloonReachedTop(Balloon* balloon) {
  RecycleBalloon(balloon, parents, prevParentIndex, waitingBalloons);
}

void BaseBalloonPopManager::PlaySoundForDataCollection(const std::string& sound, Action onComplete) {
  PlayReported(sound, std::move(onComplete));
}

void BaseBalloonPopManager::StartAffordance() {
  // Stopping first keeps a single reminder running however often this is called.
  StopAffordance();
  affordance_ = StartRoutine(Affordance());
}

void BaseBalloonPopManager::StopAffordance() {
  if (affordance_.IsRunning()) StopRoutine(affordance_);
}

// The hand's loop stops, then the hand fades out and leaves the balloon.
void BaseBalloonPopManager::HideTutorialHand() {
  if (handLoop_.IsRunning()) StopRoutine(handLoop_);
  HideHand(handObj.Get());
}

void BaseBalloonPopManager::Finish() {
  // The time is read after the timer stops, and the reminder is silenced before the outro; without
  // a timer the outro shows "00:00".
  if (timer) timer->StopTimer();
  int elapsed = timer ? timer->CurrentTime() : 0;
  StopAffordance();
  if (handLoop_.IsRunning()) StopRoutine(handLoop_);
  EndOfPlay(backButton.Get(), Texts{ElapsedText(elapsed)});
  isComplete = true;
}

}  // namespace ZentriExerciseBalloonPop
