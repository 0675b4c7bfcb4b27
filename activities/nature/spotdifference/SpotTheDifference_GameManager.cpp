/*
 * Runs the game from the table row to the outro. Waking locks the touches, checks the row and
 * hands each difference its word and sound; the intro then starts the main routine, which plays
 * the countdown, unlocks the touches and polls presses until every score slot is filled. A click
 * on a difference goes from its button to the manager, which sends the record and counts the find,
 * and then back to the button, which speaks the word and shows the marks. The tutorial and idle
 * routines run beside this and share the lock, the tutorial flag and the data gathered for the
 * next record.
 */
#include "activities/nature/spotdifference/SpotTheDifference_GameManager.h"

#include <utility>

#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace SpotTheDifference {

namespace {
const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}
}  // namespace

// ---- marks ----

Engine::Routine SpotTheDifference_CorrectItem::Fade(Engine::Image* image, float to, float seconds) {
  // Starting from the current alpha avoids a jump when an earlier fade was cut short. From 0 to 1
  // over 0.2 seconds, the alpha is 0.5 after 0.1.
  float from = image->color().a;
  for (float e = 0; e < seconds; e += Engine::Time::deltaTime()) {
    image->SetColor({1, 1, 1, from + (to - from) * (e / seconds)});
    co_await Engine::NextFrame();
  }
  // The loop ends before the fraction reaches 1, so the target is set exactly here. With a
  // duration of zero the loop is skipped and nothing is divided by zero.
  image->SetColor({1, 1, 1, to});
}

void SpotTheDifference_CorrectItem::Awake() {
  if (fxTransform) fxTransform->gameObject()->SetActive(false);
  for (auto* image : {hintImage.Get(), correctImage.Get()})
    if (image) image->SetColor({1, 1, 1, 0});
  // Hides the outline points through the parent of the first one. Their positions are still read
  // later for the tracing path.
  if (!pointList.empty() && pointList.front() && pointList.front()->parent())
    pointList.front()->parent()->gameObject()->SetActive(false);
}

void SpotTheDifference_CorrectItem::StartHint() {
  // Ends a running blink first, or two routines would fight over the alpha of the same image.
  StopRoutine(hint_);
  hint_ = StartRoutine(HintAnimation());
}

void SpotTheDifference_CorrectItem::StopHint() {
  // A stopped routine never reaches its own last lines, so the flag and the alpha have to be reset
  // by hand.
  StopRoutine(hint_);
  enableHint = false;
  if (hintImage) hintImage->SetColor({1, 1, 1, 0});
}

// Each round fades out and in again, and a last fade hides the image. With the defaults that is 3
// x 0.4 + 0.2 = 1.4 seconds, of which the first 0.2 show nothing because the image starts out
// transparent.
Engine::Routine SpotTheDifference_CorrectItem::HintAnimation() {
  enableHint = true;
  for (int i = 0; i < hintBlinkCount && hintImage; ++i) {
    co_await Fade(hintImage.Get(), 0, hintAlphaDuration);
    co_await Fade(hintImage.Get(), 1, hintAlphaDuration);
  }
  if (hintImage) co_await Fade(hintImage.Get(), 0, hintAlphaDuration);
  enableHint = false;
}

void SpotTheDifference_CorrectItem::ShowCorrect() {
  // Set before any animation, so that a second click on the same difference is turned away while
  // the effect is still running.
  enableCorrect = true;
  std::vector<Engine::Vector3> path;
  for (auto& point : pointList)
    if (point) path.push_back(point->position());
  // Without an effect or an outline there is nothing to trace, and the mark fades in straight
  // away.
  if (!fxTransform || path.empty()) {
    if (correctImage) StartRoutine(Fade(correctImage.Get(), 1, correctAlphaDuraton));
    return;
  }
  // The effect runs round the outline, then the mark fades in.
  fxTransform->SetPosition(path.front());
  fxTransform->gameObject()->SetActive(true);
  // The tween may end after the mark is gone, so the callback holds a checked reference instead of
  // the bare pointer.
  Engine::Ref<SpotTheDifference_CorrectItem> self = this;
  Engine::TweenPath(fxTransform.Get(), path, correctFXDuration, Engine::PathType::CatmullRom, 10)
      .OnComplete([self] {
        if (self && self->correctImage)
          self->StartRoutine(self->Fade(self->correctImage.Get(), 1, self->correctAlphaDuraton));
      });
}

// ---- touch items ----

void SpotTheDifference_TouchItem::ShowHint() {
  for (auto& mark : correctItems)
    if (mark && !mark->enableHint) mark->StartHint();
}

void SpotTheDifference_TouchItem::OnClickButton() {
  auto* m = host.Get();
  // Ignores clicks while locked, without a manager, or once the difference is found. Both
  // pictures' buttons rely on this for repeated taps.
  if (isLock || !m || EnableCorrect()) return;
  m->FoundDifference(keyword);
  EngineExtension::PlayOneShotSound(voicePath, SpotTheDifference_GameManager::soundBundleName, 1);
  Activities::ActivityBase::ReportAudio(keyword);
  for (auto& mark : correctItems)
    if (mark && !mark->enableCorrect) {
      // A blink still running would go on showing the hint image over the found mark.
      mark->StopHint();
      mark->ShowCorrect();
    }
}

// ---- manager ----

void SpotTheDifference_GameManager::FoundDifference(const std::string& keyword) {
  // Has to come before the clearing, which sends the record and then empties it.
  spotTheDifferenceData.answer = keyword;
  ClearItem(keyword);
}

// The lock is kept per item but read from the first one only, so the items must change together.
// It covers difference clicks and touch logging; the hint button does not ask for it.
void SpotTheDifference_GameManager::SetTouchLock(bool lock) {
  for (auto& item : touchItems)
    if (item) item->isLock = lock;
}

void SpotTheDifference_GameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  for (auto& slot : scoreImages)
    if (slot) slot->SetActive(false);
  // Stays locked through intro and countdown, until the game start opens it.
  SetTouchLock(true);
  spotDataInfo = ReadRow<Orvane::MasterTableZentri2NatureSpot>();
  if (!spotDataInfo) return;
  const Row& r = *spotDataInfo;
  Activities::RowChecks need;
  // Extra words are allowed, missing ones are not: four items need at least four words and four
  // sounds, since they are matched by index below.
  need(r.ObjectAudio.size() >= touchItems.size() && r.SoundText.size() >= touchItems.size(),
       "a word and sound per difference");
  need(r.Playtime > 0, "a play time");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.CloseSentence, r.CloseSentenceAudio);
  if (!Accept(need)) return;
  version = r.Version;
  for (size_t i = 0; i < touchItems.size(); ++i) {
    touchItems[i]->voicePath = r.ObjectAudio[i];
    touchItems[i]->keyword = r.SoundText[i];
  }
  if (timer) timer->Initialize(r.Playtime);
  if (LessonRoot::Present()) isTutorial = GlobalStateData::IsTutorial();
}

void SpotTheDifference_GameManager::Start() {
  if (refused() || !spotDataInfo) return;
  const Row& r = *spotDataInfo;
  StartSequence(SequenceManager::CharacterIndex::rusk, Txt(r.IntroSentence), r.CloseSentence,
                Txt(r.IntroSentenceAudio), r.CloseSentenceAudio, [this] {
                  // Drops hints asked for during the intro. Those from the countdown come later
                  // and stay in the first record.
                  spotTheDifferenceData = {};
                  StartRoutine(GameTask());
                });
}

Engine::Routine SpotTheDifference_GameManager::GameTask() {
  co_await GameStart();
  while (true) {
    // The last find only raises the count; the finish happens here, when the routine next looks.
    if (IsClear()) {
      FinishedTask();
      co_return;
    }
    if (Engine::Input::GetMouseButtonDown(0) && !IsTouchLock()) {
      auto at = Engine::Input::mousePosition();
      auto p = EngineExtension::ScreenToCanvasPosition(canvasTransform.Get(), {at.x, at.y});
      spotTheDifferenceData.touchPosition.push_back({CommonDataCollectionManager::GetDecimalPoint(p.x),
                                                     CommonDataCollectionManager::GetDecimalPoint(p.y)});
      // Kept equal to the length of the touch list, which the hint button compares before it
      // removes its own press.
      currentDataCollectionTouchCount = static_cast<int>(spotTheDifferenceData.touchPosition.size());
      ++touchCount;
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine SpotTheDifference_GameManager::GameStart() {
  co_await Engine::WaitForSeconds(0.5f);
  const Row& r = *spotDataInfo;
  std::string bgm = Txt(r.Bgm);
  Engine::Ref<SpotTheDifference_GameManager> self = this;
  // The music waits for the start signal's callback, and by then the manager may be gone.
  Play(Txt(r.StartSignalAudio), [self, bgm] {
    if (self && !bgm.empty()) EngineExtension::PlaySound(bgm, soundBundleName, true, 0);
  });
  for (int n = startSignalCount; n >= 1; --n) {
    if (startCount) {
      startCount->gameObject()->SetActive(true);
      startCount->SetText(std::to_string(n));
    }
    // Grows the number from 1 to 1.4 and shrinks it back in 0.25 seconds each. With the 1-second
    // wait after it a number takes 1.5 seconds, so 3, 2, 1 lasts 4.5. Missing table entries mean
    // scale 1, no duration and a linear ease.
    for (size_t step = 0; step < 2 && startCount; ++step) {
      auto* t = startCount->transform();
      float from = t->localScale().x,
            to = step < startCountScaleValues.size() ? startCountScaleValues[step] : 1;
      float seconds = step < startCountScaleDelayTimes.size() ? startCountScaleDelayTimes[step] : 0;
      auto ease = step < startCountScaleEases.size() ? startCountScaleEases[step] : Engine::Ease::Linear;
      for (float e = 0; e < seconds; e += Engine::Time::deltaTime()) {
        float s = from + (to - from) * Engine::Easing::Evaluate(ease, e / seconds);
        t->SetLocalScale({s, s, 1});
        co_await Engine::NextFrame();
      }
      t->SetLocalScale({to, to, 1});
    }
    co_await Engine::WaitForSeconds(startCountDelayTime);
  }
  if (startCount) startCount->gameObject()->SetActive(false);
  if (timer) timer->StartTimer();
  SetTouchLock(false);
  if (isTutorial) StartRoutine(TutorialTask());
  StartRoutine(IndicatorTask());
}

Engine::Routine SpotTheDifference_GameManager::TutorialTask() {
  float elapsed = 0;
  while (true) {
    elapsed += Engine::Time::deltaTime();
    // The first press anywhere ends the tutorial for good, and clearing the flag releases the idle
    // routine that waits on it.
    if (Engine::Input::GetMouseButtonDown(0)) {
      isTutorial = false;
      co_return;
    }
    if (elapsed >= indicatorTime) {
      elapsed = 0;
      // Differences cannot be clicked during the two seconds in which the hand points at one of
      // them.
      SetTouchLock(true);
      if (tutorialHand && !touchItems.empty()) {
        auto* hand = tutorialHand->gameObject();
        hand->SetActive(true);
        tutorialHand->SetInteger("type", 0);
        tutorialHand->SetTrigger("fadein");
        auto& item = touchItems[Engine::Random::Range(0, static_cast<int>(touchItems.size()))];
        hand->transform()->SetPosition(item->transform()->position());
        co_await Engine::WaitForSeconds(2);
        tutorialHand->SetTrigger("fadeout");
        Engine::Ref<Engine::GameObject> handRef = hand;
        // Not awaited, so the touches open again while the hand is still fading out.
        EngineExtension::WaitForSeconds(this, 1, [handRef] {
          if (handRef) handRef->SetActive(false);
        });
      }
      SetTouchLock(false);
    }
    co_await Engine::NextFrame();
  }
}

Engine::Routine SpotTheDifference_GameManager::IndicatorTask() {
  while (isTutorial) co_await Engine::NextFrame();
  int guideVoices = 3;
  float elapsed = 0;
  while (!isFinished) {
    elapsed += Engine::Time::deltaTime();
    // Any press counts as activity, even a miss, and restarts the 5-second wait.
    if (Engine::Input::GetMouseButtonDown(0)) elapsed = 0;
    if (elapsed > indicatorTime) {
      elapsed = 0;
      // The guide voice plays nothing; only its count is kept.
      if (guideVoices > 0) --guideVoices;
      ShowHint(false);
      // Time spent here is not added to the idle time, so the next hint comes at least six seconds
      // after this one.
      co_await Engine::WaitForSeconds(1);
      co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
  }
}

void SpotTheDifference_GameManager::ShowHint(bool requested) {
  // One hint at a time: while any difference blinks, neither the button nor idle time starts or
  // records another.
  for (auto& item : touchItems)
    if (item->EnableHint()) return;
  std::vector<SpotTheDifference_TouchItem*> candidates;
  for (auto& item : touchItems)
    if (!item->EnabledItem()) candidates.push_back(item.Get());
  if (candidates.empty()) return;
  SpotTheDifference_TouchItem* chosen = nullptr;
  if (candidates.size() == 1) {
    currnetHintIndex = -1;
    chosen = candidates[0];
  } else {
    // Draws until the index differs from the last one, which needs at least two candidates. After
    // index 1 of three, the result is 0 or 2; after -1 any index will do. The index counts within
    // the current candidates, not within all items.
    int at = currnetHintIndex;
    while (at == currnetHintIndex) at = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    currnetHintIndex = at;
    chosen = candidates[at];
  }
  chosen->ShowHint();
  (requested ? spotTheDifferenceData.hintInfo : spotTheDifferenceData.affordInfo).push_back(chosen->keyword);
}

void SpotTheDifference_GameManager::OnClickHintButton() {
  ShowHint(true);
  auto& touches = spotTheDifferenceData.touchPosition;
  // The press on the hint button itself is no touch of the picture.
  if (!touches.empty() && static_cast<int>(touches.size()) == currentDataCollectionTouchCount) {
    touches.pop_back();
    currentDataCollectionTouchCount = static_cast<int>(touches.size());
  }
}

void SpotTheDifference_GameManager::ClearItem(const std::string&) {
  if (IsClear()) return;
  // Slots light up in the order of finding, whichever difference was found, so the count is used
  // here before it is raised.
  if (count < MaxCount() && scoreImages[count]) scoreImages[count]->SetActive(true);
  Play(Txt(spotDataInfo->CorrectAnswerAudio));
  // Sent before the reset below, so each record holds just the hints and touches since the
  // previous find.
  LogRecord(spotTheDifferenceData);
  spotTheDifferenceData = {};
  currentDataCollectionTouchCount = 0;
  ++count;
}

void SpotTheDifference_GameManager::FinishedTask() {
  // Also ends the idle routine, so no hint blinks during the outro.
  isFinished = true;
  if (timer) timer->StopTimer();
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(Texts{timer ? timer->TimeText() : std::string()}, 1.0f);
}

void SpotTheDifference_GameManager::OnDestroy() {
  // The background music was started outside the tasks of this object and would otherwise go on
  // after the scene.
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace SpotTheDifference
