/*
 * Deals the keyword pictures to the windows of two stages and runs the steps that follow an opened
 * pair. InitializeData shuffles the items once, so the first six make the first stage and the rest
 * the second; InitCurrentWindowInfo then deals the stage that isNextPlay selects. SuccessTask and
 * FailTask work on selectItems under the lock and must empty it before they release it. When all
 * windows in play are open, SuccessTask moves on to the second stage or, from there, to the
 * finish.
 */
#include "activities/quiz_memory_sorting/memory_windows/Read_MemoryGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;

namespace Exercise_MemoryGame {

void Read_MemoryGameManager::Awake() {
  RegisterInstance();
  // Every press is logged, before the checks of the leave.
  if (backButton) backButton->onClick.AddListener([] { Debug::Log("OnClickBackButton"); });
  BindBack({SceneLevel::Read_MemoryGame, false, true});
}

// The order matters: the shuffle decides which pairs fall into which stage, and InitWindow must
// hide windows before the deal, which skips inactive ones. A row that fails to load leaves
// everything undealt.
void Read_MemoryGameManager::InitializeData() {
  if (!LoadRow()) return;
  const Row& r = *memoryGameInfo;
  read_MemoryGameItems.clear();
  for (int i = 0; i < static_cast<int>(r.Keyword.size()); ++i)
    read_MemoryGameItems.push_back(Exercise_MemoryGameItem::From(r, i, picturePrefix, exerciseID));
  CommonExtension::Shuffle(read_MemoryGameItems);
  InitWindow();
  InitCurrentWindowInfo();
  remainCardCount = r.Sets;
  if (remainedNumberCounter) remainedNumberCounter->Set(remainCardCount, false, {});
  if (LessonRoot::Present()) isTutorial = launch().tutorial;
}

// Later code relies on these needs without testing again: InitWindow indexes the windows up to 15,
// the deal up to 23, and effects 1 and 2 are played by index.
bool Read_MemoryGameManager::CheckRow() {
  const Row& r = *memoryGameInfo;
  RowChecks need;
  // The layouts hold 10 to 12 pairs; other counts leave windows without a pair or pairs without windows.
  need(r.Sets >= 10 && r.Sets <= 12, "10 to 12 sets");
  need(static_cast<int>(r.Keyword.size()) == r.Sets, "a keyword per set");
  need(r.SoundEffect.size() >= 3, "three effect sounds");
  CheckSharedColumns(need);
  // The size is tested first, then that no reference in the list is empty.
  need(read_MemoryGameWindowItems.size() == 24 &&
           std::all_of(read_MemoryGameWindowItems.begin(), read_MemoryGameWindowItems.end(),
                       [](auto& w) { return w; }) &&
           flowerImages.size() >= 2,
       "the pieces of the scene");
  return Accept(need);
}

// Hides two windows for each pair missing from 12, from the start of the second block: 11 sets
// hide 12 and 13, 10 sets hide 12 to 15. The first block always stays full.
void Read_MemoryGameManager::InitWindow() {
  int sets = memoryGameInfo->Sets;
  std::vector<int> hidden;
  if (sets == 11) hidden = {12, 13};
  if (sets == 10) hidden = {12, 13, 14, 15};
  for (int i : hidden) read_MemoryGameWindowItems[i]->gameObject()->SetActive(false);
  for (size_t f = 0; f < flowerImages.size(); ++f)
    if (flowerImages[f])
      flowerImages[f]->gameObject()->SetActive((sets == 10 && f == 0) || (sets == 11 && f == 1));
}

// Deals one stage: with 11 sets the second takes items 6 to 10, doubles them to 10 cards, shuffles
// these and lays them on windows 14 to 23. The lists are rebuilt from empty, so nothing of the
// previous stage remains in them.
void Read_MemoryGameManager::InitCurrentWindowInfo() {
  dataCollectionData.randomInfo.clear();
  size_t from = isNextPlay ? 6 : 0;
  size_t to = isNextPlay ? read_MemoryGameItems.size() : std::min<size_t>(6, read_MemoryGameItems.size());
  std::vector<Exercise_MemoryGameItem> deal;
  for (size_t i = from; i < to; ++i) {
    // Pushed twice, as each picture needs two windows.
    deal.push_back(read_MemoryGameItems[i]);
    deal.push_back(read_MemoryGameItems[i]);
  }
  CommonExtension::Shuffle(deal);
  currentWindowItems.clear();
  int first = isNextPlay ? 12 : 0, last = isNextPlay ? 24 : 12;
  int k = 0;
  Engine::Ref<Read_MemoryGameManager> self = this;
  for (int i = first; i < last && k < static_cast<int>(deal.size()); ++i) {
    auto* window = read_MemoryGameWindowItems[i].Get();
    // A hidden window uses up no card, because k advances only after a window has been filled.
    if (!window->gameObject()->activeSelf()) continue;
    window->Initialize(true, deal[k], soundBundleName);
    // The same k is the window's place in currentWindowItems and in randomInfo, so a recorded
    // position can be looked up in the recorded deal.
    window->posIndex = k;
    window->onClick = [self](Exercise_MemoryGameWindowItem* w) {
      if (self) self->OnClickWindowItem(w);
    };
    currentWindowItems.push_back(window);
    dataCollectionData.randomInfo.push_back(deal[k].Keyword);
    ++k;
  }
}

// Reaches only the windows in play; those of a finished stage keep the state they had when the
// list was replaced.
void Read_MemoryGameManager::SetLock(bool lock) {
  isLock_ = lock;
  for (auto* w : currentWindowItems) w->isLock = lock;
}

// True for an empty list as well, so it means something only after a deal.
bool Read_MemoryGameManager::IsClear() const {
  return std::all_of(currentWindowItems.begin(), currentWindowItems.end(),
                     [](auto* w) { return w->IsOpen(); });
}

// Runs sound, popup and counter one after another, each wait ending when its callback sets the
// shared flag, which is reset before the next step. The lock holds throughout, also over the
// change of stage or the finish.
Engine::Routine Read_MemoryGameManager::SuccessTask() {
  Debug::Log("SuccessTask");
  SetLock(true);
  for (auto* w : selectItems) {
    w->SetSelect(false);
    w->ShowEffect();
  }
  // The flag outlives a routine stopped with the scene: a late callback finds it still there.
  auto done = std::make_shared<bool>(false);
  auto set = [done] { *done = true; };
  Engine::WaitUntil ended([done] { return *done; });
  EngineExtension::PlayOneShotSound(Txt(memoryGameInfo->SoundCorrect), soundBundleName, 1, set);
  co_await ended;
  *done = false;
  // Needs selectItems still filled, which is why the list is cleared only after the counter.
  // Without a popup the flag is set at once, or the wait below would never end.
  if (read_MemoryGamePopup)
    read_MemoryGamePopup->Show(selectItems[0]->MemoryGameItem(), soundBundleName, set);
  else
    set();
  Engine::WaitUntil shown([done] { return *done; });
  co_await shown;
  *done = false;
  --remainCardCount;
  if (remainedNumberCounter)
    remainedNumberCounter->Set(remainCardCount, true, set);
  else
    set();
  Engine::WaitUntil counted([done] { return *done; });
  co_await counted;
  selectItems.clear();
  if (!IsClear()) {
    SetLock(false);
    co_return;
  }
  // Reached with all windows of the stage open: after the sixth pair the second stage follows,
  // after its last pair the finish.
  if (!isNextPlay)
    co_await NextPlayTask();
  else
    co_await FinishTask();
  SetLock(false);
}

Engine::Routine Read_MemoryGameManager::FailTask() {
  Debug::Log("FailTask");
  SetLock(true);
  auto done = std::make_shared<bool>(false);
  Engine::WaitUntil ended([done] { return *done; });
  EngineExtension::PlayOneShotSound(Txt(memoryGameInfo->SoundWrong), soundBundleName, 1,
                                    [done] { *done = true; });
  co_await ended;
  // Closed only after the wrong sound has ended, so both pictures stay in view until then. The
  // remaining count isn't touched.
  for (auto* w : selectItems) w->CloseWindow();
  PlayEffect(1);
  selectItems.clear();
  SetLock(false);
}

Engine::Routine Read_MemoryGameManager::NextPlayTask() {
  Debug::Log("NextPlayTask");
  // Set before the deal, which reads it to choose items and windows.
  isNextPlay = true;
  // Locks while the list still holds the first stage. Once the deal has replaced the list, the
  // later unlock no longer reaches those windows, so they stay locked for good.
  SetLock(true);
  InitCurrentWindowInfo();
  PlayEffect(2);
  if (windowsRoot)
    Engine::TweenLocalMoveY(windowsRoot.Get(), cameraMoveEndPos, cameraMoveDuration).SetEase(cameraMoveEase);
  // Waits as long as the move takes, so the caller unlocks only when the second block has arrived.
  co_await Engine::WaitForSeconds(cameraMoveDuration);
  StartRoutine(IndicatorTask());
  co_await Engine::NextFrame();
}

// Repeats the tutorial until a touch ends it; the background music, the guidance and the idle hint
// start only then.
Engine::Routine Read_MemoryGameManager::GameTask() {
  while (isTutorial) co_await TutorialTask();
  EngineExtension::PlaySound(Txt(memoryGameInfo->SoundBG), soundBundleName, true, 1);
  PlayGuidSound();
  StartRoutine(IndicatorTask());
  co_await Engine::NextFrame();
}

// One round: a wait in which a touch ends the tutorial, then the hand on both windows of a random
// pair. Touches are looked at during the wait and not while the hand is showing.
Engine::Routine Read_MemoryGameManager::TutorialTask() {
  for (float waited = 0; waited < indicatorDelayTime; waited += Engine::Time::deltaTime()) {
    if (Touching()) {
      isTutorial = false;
      co_return;
    }
    co_await Engine::NextFrame();
  }
  if (currentWindowItems.empty()) co_return;
  SetLock(true);
  auto* drawn = currentWindowItems[Engine::Random::Range(0, static_cast<int>(currentWindowItems.size()))];
  std::vector<Exercise_MemoryGameWindowItem*> pair;
  // Finds the drawn window itself and its twin, in the order of the deal.
  for (auto* w : currentWindowItems)
    if (w->Keyword() == drawn->Keyword()) pair.push_back(w);
  for (auto* w : pair) {
    ShowTutorialHand(w->transform()->position());
    co_await Engine::WaitForSeconds(1.5f);
    HideTutorialHand();
    co_await Engine::WaitForSeconds(1.5f);
  }
  SetLock(false);
}

// Windows already open are left out, so the hint points to those still to be found.
void Read_MemoryGameManager::PromptWindows() {
  for (auto* w : currentWindowItems)
    if (!w->IsOpen()) w->PlayScaleAni(cardScaleValue, cardScaleDuration);
}

// The step comes from isNextPlay, so a pair has to be recorded before NextPlayTask sets it;
// otherwise the sixth pair would count as step 2.
void Read_MemoryGameManager::SendDataCollectionData() {
  FillMatchData(dataCollectionData);
  dataCollectionData.stepCompleted = isNextPlay ? 2 : 1;
  LogRecord(dataCollectionData);
}

}  // namespace Exercise_MemoryGame
