/*
 * Runs the balloon counting round. Start checks the content row and hands a callback to the
 * opening sequence; that callback builds the balloons and starts InGameFlow, which runs the
 * optional tutorial, the countdown and the launching of balloons until currentCount reaches COUNT.
 * Taps arrive separately through OnClickBalloon, and a right one goes through Pop and
 * AfterCorrectPop, which advances currentCount when the sounds are over. InGameFlow and the taps
 * share only member state: currentCount, isPlayingCorrectSound and the tutorial flags. Sound
 * callbacks hold a Ref to the manager and test it, since they may fire after it is gone.
 */
#include "activities/counting/numbers_review/NumbersReviewManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ZentriExerciseBalloonPop {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
}  // namespace

// Rounds in place with nearbyint, which under the default rounding mode sends halves to the even
// neighbour: 12.5 becomes 12 and 13.5 becomes 14.
void NumbersReviewData::Send() {
  coordinate.x = std::nearbyint(coordinate.x);
  coordinate.y = std::nearbyint(coordinate.y);
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(*this));
}

NumbersReviewManager::NumbersReviewManager()
    : AbstractBalloonPopManager(SoundBundlePath, "NumbersReviewManager") {}

void NumbersReviewManager::Awake() {
  AbstractBalloonPopManager::Awake();
  countIndicator = GetComponent<CountIndicator>();
}

// With no row, or one that fails the checks, info stays empty and the sequence never starts;
// OnClickBalloon tests info for that reason. The size checks cover the later indexing by
// currentCount, which runs from 0 to 9.
void NumbersReviewManager::Start() {
  auto row = ReadRow<Orvane::MasterTableZentriBalloonPop>();
  if (!row) return;
  RowChecks need;
  need(row->CorrectAnswerAudio.size() >= 2, "two CorrectAnswerAudio");
  need(row->PopNumberLetter.size() >= COUNT && row->NumberLetter.size() >= COUNT,
       "ten PopNumberLetter and NumberLetter");
  need(!row->WrongAnswerAudio.empty(), "one WrongAnswerAudio");
  need(parents.size() >= 5, "five lanes");
  need.FrameColumns(TextOf(row->IntroSentence), TextOf(row->IntroSentenceAudio), row->CloseSentence,
                    row->CloseSentenceAudio);
  if (!Accept(need)) return;
  info = *row;
  // Pop needs the clip itself for its length, so it is loaded here as well as being played by name
  // there.
  correctSfx = EngineExtension::LoadAudipClip(info->CorrectAnswerAudio[1], SoundBundlePath);
  Engine::Ref<NumbersReviewManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, TextOf(info->IntroSentence), info->CloseSentence,
                TextOf(info->IntroSentenceAudio), info->CloseSentenceAudio, [self] {
                  if (!self) return;
                  self->Initialize();
                  self->StartRoutine(self->InGameFlow());
                });
}

void NumbersReviewManager::Initialize() {
  // Without the root object the tutorial always runs.
  isCleared = LessonRoot::Present() && !launch().tutorial;
  currentCount = 0;
  for (int item = 0; item < COUNT && balloonTemplate; ++item)
    AddBalloon(*balloonTemplate, parents[0].Get(), this, item, balloons);
  // Shuffling changes the order of launch and which balloon serves the tutorial, while each keeps
  // the item index it was made with.
  CommonExtension::Shuffle(balloons);
}

Engine::Routine NumbersReviewManager::InGameFlow() {
  if (!isCleared && !balloons.empty()) {
    Balloon* tutorial = balloons[0].Get();
    // Taps are blocked until the hand has run through its first showing.
    if (tutorial->MyCollider()) tutorial->MyCollider()->SetEnabled(false);
    // Six lanes give last = 2, so lane 2 is used; eight give last = 4, and Range is called with 2
    // and 5.
    int last = static_cast<int>(parents.size()) - 4;
    int lane = last > 2 ? Engine::Random::Range(2, last + 1) : 2;
    PlaceUnder(tutorial, parents[lane].Get());
    tutorial->SetPositionAsPercentage(50);
    inTutorial = true;
    ShowTutorialHand(tutorial);
    co_await Engine::WaitForSeconds(2 * tutorialHandFadeAnimTime + 2 * tutorialHandTouchAnimTime);
    if (tutorial->MyCollider()) tutorial->MyCollider()->SetEnabled(true);
    Engine::WaitUntil tapped([this] { return clickedInTutorial; });
    co_await tapped;
    HideTutorialHand();
    // A new hand is made for each tutorial, so this one goes.
    if (handObj) Engine::Destroy(handObj.Get(), 2);
    popDone_ = false;
    Engine::Ref<NumbersReviewManager> self = this;
    Pop(tutorial, [self] {
      if (self) self->popDone_ = true;
    });
    Engine::WaitUntil popped([this] { return popDone_; });
    co_await popped;
    // Pop has already sent the tutorial balloon through RecycleBalloon with this list. The loop
    // below enrols every balloon, that one included, so the list has to start empty.
    waitingBalloons.clear();
    inTutorial = false;
  }
  if (countIndicator) co_await countIndicator->StartCount(TextOf(info->StartSignalAudio));
  EngineExtension::PlaySound(TextOf(info->Bgm), SoundBundlePath, true, 0);
  PlaySoundForDataCollection(info->PopNumberLetter[currentCount]);
  StartAffordance();
  for (auto& balloon : balloons) EnrollBalloon(balloon.Get(), parents, prevParentIndex, waitingBalloons);
  co_await LaunchWaitingBalloons(
      {startMinTime, startMaxTime, LimitOfWaitingBalloons}, waitingBalloons,
      [this] { return currentCount >= COUNT; }, false);
  Finish();
}

void NumbersReviewManager::ShowTutorialHand(Balloon* balloon) {
  if (!handTemplate) return;
  handObj = handTemplate->Instantiate(balloon->transform());
  auto* hand = handObj->transform();
  // The balloon's lane scale is undone so the hand keeps its own size: a scale of 2 gives 0.5, and
  // 0 falls back to 1. Since parents[0] is read whichever lane the balloon is in, the lanes need
  // to share scale and angles.
  float s = parents[0]->localScale().x;
  hand->SetLocalScale(Engine::Vector3::one() * (s != 0 ? 1 / s : 1));
  Engine::Vector3 lane = parents[0]->localEulerAngles();
  hand->Rotate({-lane.x, 0, 0});
  hand->Rotate({0, -lane.y, 0});
  hand->Rotate({0, 0, -lane.z});
  hand->SetLocalPosition({0, 1, 0});
  handLoop_ = StartRoutine(TutorialHandLoop());
}

Engine::Routine NumbersReviewManager::TutorialHandLoop() {
  while (!clickedInTutorial) {
    auto* animator = handObj ? handObj->GetComponent<Engine::Animator>() : nullptr;
    if (!animator) co_return;
    animator->SetTrigger("fadein");
    co_await Engine::WaitForSeconds(tutorialHandFadeAnimTime + 2 * tutorialHandTouchAnimTime);
    animator->SetTrigger("fadeout");
    co_await Engine::WaitForSeconds(5);
  }
}

Engine::Routine NumbersReviewManager::Affordance() {
  for (;;) {
    co_await Engine::WaitForSeconds(5);
    // The flag is shared because the sound's callback can outlive this routine, which
    // StopAffordance may end in the middle of a prompt.
    auto ended = std::make_shared<bool>(false);
    PlaySoundForDataCollection(info->PopNumberLetter[currentCount], [ended] { *ended = true; });
    Engine::WaitUntil promptEnded([ended] { return *ended; });
    co_await promptEnded;
  }
}

void NumbersReviewManager::OnClickBalloon(Balloon* balloon) {
  if (!info) return;
  // A tutorial tap only sets the flag that InGameFlow waits on; the pop is started there, and
  // nothing is logged.
  if (inTutorial) {
    clickedInTutorial = true;
    return;
  }
  if (currentCount >= COUNT) return;
  // isPlayingCorrectSound stays set from a right tap until the next prompt has ended, so even the
  // right number counts as wrong in between.
  bool right = balloon->NumberIndex() == currentCount && !isPlayingCorrectSound;
  if (!right) {
    WrongTap(balloon, *info);
  } else {
    isPlayingCorrectSound = true;
    StopAffordance();
    Engine::Ref<NumbersReviewManager> self = this;
    Pop(balloon, [self] {
      if (self) self->AfterCorrectPop();
    });
  }
  NumbersReviewData data;
  // Both numbers are logged from 1: with currentCount 3, a tap on item 3 gives question 4, answer
  // "4" and isCorrect true.
  data.questionInfo = currentCount + 1;
  Engine::Vector3 screen = ScreenPoint(balloon);
  data.coordinate.x = screen.x;
  data.coordinate.y = screen.y;
  data.answer = std::to_string(balloon->NumberIndex() + 1);
  data.isCorrect = balloon->NumberIndex() == currentCount;
  data.Send();
}

// Plays the correct sound twice in a row. The balloon bursts after the first and is recycled at
// the end of that frame, so onComplete, called after the second, must not count on the balloon
// still being in place.
void NumbersReviewManager::Pop(Balloon* balloon, Action onComplete) {
  if (balloon->MyCollider()) balloon->MyCollider()->SetEnabled(false);
  if (correctSfx) Engine::TweenPunchScale(balloon->transform(), {0.5f, 0.5f, 0.5f}, correctSfx->length());
  Engine::Ref<NumbersReviewManager> self = this;
  Engine::Ref<Balloon> popped = balloon;
  SoundManager::Play(correctSfx, false, 1.0f, 1, [self, popped, onComplete] {
    if (!self || !popped) return;
    if (auto* burst = popped->Particle()) burst->Play(true);
    EngineExtension::WaitForEndOfFrame(self.Get(), [self, popped] {
      if (self && popped) self->BalloonReachedTop(popped.Get());
    });
    EngineExtension::PlaySound(self->info->CorrectAnswerAudio[1], SoundBundlePath, false, 1,
                               [self, onComplete] {
                                 if (self && onComplete) onComplete();
                               });
  });
}

// currentCount moves on only in next, so the sounds before it index from the old value. At 3,
// NumberLetter[3] plays, then after half a second PopNumberLetter[4], and only then does the count
// become 4. At 9 there is no further prompt: the count goes straight to 10, which ends the
// launching in InGameFlow.
void NumbersReviewManager::AfterCorrectPop() {
  Engine::Ref<NumbersReviewManager> self = this;
  auto next = [self] {
    if (!self) return;
    self->isPlayingCorrectSound = false;
    self->currentCount += 1;
    if (self->currentCount < COUNT) self->StartAffordance();
  };
  PlaySoundForDataCollection(info->NumberLetter[currentCount], [self, next] {
    if (!self) return;
    if (self->currentCount + 1 < COUNT) {
      EngineExtension::WaitForSeconds(self.Get(), 0.5f, [self, next] {
        if (self) self->PlaySoundForDataCollection(self->info->PopNumberLetter[self->currentCount + 1], next);
      });
    } else {
      next();
    }
  });
}

void NumbersReviewManager::BalloonReachedTop(Balloon* balloon) {
  RecycleBalloon(balloon, parents, prevParentIndex, waitingBalloons);
}

void NumbersReviewManager::PlaySoundForDataCollection(const std::string& sound, Action onComplete) {
  PlayReported(sound, std::move(onComplete));
}

// Stopping the old loop first keeps a single reminder running.
void NumbersReviewManager::StartAffordance() {
  StopAffordance();
  affordance_ = StartRoutine(Affordance());
}

void NumbersReviewManager::StopAffordance() {
  if (affordance_.IsRunning()) StopRoutine(affordance_);
}

// The hand's loop stops, then the hand fades out and leaves the balloon.
void NumbersReviewManager::HideTutorialHand() {
  if (handLoop_.IsRunning()) StopRoutine(handLoop_);
  HideHand(handObj.Get());
}

void NumbersReviewManager::Finish() {
  StopAffordance();
  if (handLoop_.IsRunning()) StopRoutine(handLoop_);
  EndOfPlay(backButton.Get(), std::nullopt);
  isComplete = true;
}

}  // namespace ZentriExerciseBalloonPop
