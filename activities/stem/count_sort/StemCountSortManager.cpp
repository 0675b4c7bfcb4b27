/*
 * Checks a master-table row against the scene, draws a random exercise from it and steers the game
 * from intro to outro. Awake fetches the row, Start refuses it or launches StartFlow, and
 * ParseInfo hands the same order list to stalls, carts and checkout. After that the manager
 * follows CountSortStateMachine and reacts only to POS and END.
 */
#include "activities/stem/count_sort/StemCountSortManager.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "activities/stem/count_sort/ExerciseHelper.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

using Lessons::SequenceManager;

namespace StemCountSort {

// 213 gives 3, 1, 2. Zero or a negative number gives an empty list, which can't match a cart
// number of 1 or more in CheckRow.
std::vector<int> StemCountSortManager::Digits(int number) {
  std::vector<int> out;
  for (; number > 0; number /= 10) out.push_back(number % 10);
  return out;
}

void StemCountSortManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  info = Orvane::MasterTableZentri2StemCountsort::GetInfo(exerciseID);
  if (!info) {
    Debug::LogError("MasterInfoZentri2StemCountsort is not loaded.");
    Require(false, "row exists");
    return;
  }
  SoundManager::AllStop();
  if (!cursor) cursor = Engine::FindObjectOfType<ZentriExerciseCommon::Cursor>(true);
  isCleared = ZentriStemCommon::ExerciseHelper::IsClearedExercise();
}

bool StemCountSortManager::CheckRow() {
  const auto& r = *info;
  RowChecks need;
  need(r.CartNumber >= 1 && r.CartNumber <= kFruitKinds, "one to three carts");
  need(!r.FruitNumber.empty(), "a fruit number");
  bool digits = true;
  // Any of the numbers may be drawn, so the limits come from the worst of them: 234 and 119 have
  // digit sums 9 and 11, so most is 11 and largest is 9.
  int most = 0, largest = 0;
  for (int n : r.FruitNumber) {
    auto d = Digits(n);
    digits = digits && static_cast<int>(d.size()) == r.CartNumber &&
             std::none_of(d.begin(), d.end(), [](int x) { return x == 0; });
    int sum = 0;
    for (int x : d) {
      sum += x;
      largest = std::max(largest, x);
    }
    most = std::max(most, sum);
  }
  need(digits, "every fruit number with a digit 1 to 9 per cart");
  need(static_cast<int>(r.KeywordAudio.size()) >= most, "a count word up to the total of fruits");
  need(r.EffectAudio.size() >= 4, "four effect sounds");
  need(r.BackgroundMusic.size() >= 2, "two background musics");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  bool pieces = counter && cartGroup && stallGroup && posMachine;
  need(pieces, "the scene's counter, carts, stalls and checkout");
  if (pieces) {
    need(stallGroup->Count() >= r.CartNumber && static_cast<int>(cartGroup->carts.size()) >= r.CartNumber,
         "a stall and a cart per cart number");
    // Each used stall must hold, of every kind, as many fruits as a cart may ask for.
    bool enough = true;
    // StallGroup::SetUp drops surplus stalls from the front, so only the last CartNumber stalls
    // are checked. Counts and kinds are shuffled separately, so any of these stalls may be asked
    // for the largest digit in any kind. This has to run before ParseInfo trims the list.
    for (int s = std::max(0, stallGroup->Count() - r.CartNumber); s < stallGroup->Count(); ++s)
      for (FruitType kind : {FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE}) {
        int fruits = 0;
        for (auto& drawer : (*stallGroup)[s]->drawers)
          for (auto& pile : drawer->pileOfFruits)
            if (pile && pile->fruitType == kind)
              fruits += static_cast<int>(pile->GetComponentsInChildren<Fruit>(true).size());
        enough = enough && fruits >= largest;
      }
    need(enough, "enough fruit per order in every stall");
  }
  return Accept(need);
}

void StemCountSortManager::OnEnable() {
  Engine::Ref<StemCountSortManager> self = this;
  listener_ = CountSortStateMachine::Listen([self](CountState state) {
    if (self) self->OnStateChange(state);
  });
}

void StemCountSortManager::OnDisable() {
  CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
}

void StemCountSortManager::OnDestroy() {
  // StartFlow's intro wait captures a plain this, so routines end before the base class cleans up.
  StopAllRoutines();
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void StemCountSortManager::Start() {
  // The order matters: CheckRow dereferences info, which stays null when Awake finds no row. A
  // refused row starts no flow.
  if (refused() || !CheckRow()) return;
  StartRoutine(StartFlow());
}

void StemCountSortManager::ParseInfo() {
  const auto& r = *info;
  int drawn = r.FruitNumber[Engine::Random::Range(0, static_cast<int>(r.FruitNumber.size()))];
  Debug::Log(Engine::Format("Fruit number : {0}", drawn));
  auto counts = Digits(drawn);
  for (int count : counts) Debug::Log(Engine::Format("Fruit count : {0}", count));
  // Counts and kinds are shuffled apart, so 213 may become 1 lemon, 3 apples and 2 oranges. The
  // kinds are cut only after their shuffle; otherwise two carts would get the same two kinds every
  // time.
  Activities::Shuffle(counts);
  std::vector<FruitType> kinds{FruitType::APPLE, FruitType::LEMON, FruitType::ORANGE};
  Activities::Shuffle(kinds);
  if (r.CartNumber < kFruitKinds) kinds.resize(static_cast<size_t>(std::max(r.CartNumber, 0)));
  Debug::Log(Engine::Format("Fruit types count : {0}", kinds.size()));
  for (FruitType kind : kinds) Debug::Log(Engine::EnumName(kind));
  fruitsToPut.clear();
  for (size_t i = 0; i < counts.size() && i < kinds.size(); ++i)
    fruitsToPut.emplace_back(kinds[i], counts[i]);
  // Index i means the same order in all three, so they get one list. The stalls come first, so the
  // cart group receives a stall group that is already trimmed.
  stallGroup->SetUp(fruitsToPut);
  cartGroup->SetUp(fruitsToPut, stallGroup.Get(), counter.Get(), r.KeywordAudio, r.EffectAudio[0],
                   r.EffectAudio[1], r.EffectAudio[2]);
  posMachine->SetUp(fruitsToPut, r.EffectAudio[3], r.KeywordAudio);
}

Engine::Routine StemCountSortManager::StartFlow() {
  ParseInfo();
  // The reference stays valid across the waits because the info member keeps the row alive.
  const auto& r = *info;
  StartSequence(SequenceManager::CharacterIndex::rusk, r.IntroSentence.value_or(""), r.OutroSentence,
                r.IntroSentenceAudio.value_or(""), r.OutroSentenceAudio, {});
  co_await Engine::WaitUntil([this] { return introEnded(); });
  counter->Initialization(r.CartNumber, 1);
  counter->Show(true);
  auto first = cartGroup->MoveFirstCart();
  co_await first;
  // The music starts once the hand has been shown and hidden.
  if (!isCleared && !fruitsToPut.empty()) {
    // The first order and the first remaining stall belong together, so the hand points at the
    // kind ordered there.
    auto hand = ShowTutorialHand(stallGroup->GetFirstStallCenterPosition(fruitsToPut[0].type));
    co_await hand;
  }
  if (!r.BackgroundMusic.empty()) EngineExtension::PlaySound(r.BackgroundMusic[0], soundBundlePath, true, 2);
}

Engine::Routine StemCountSortManager::ShowTutorialHand(Engine::Vector3 worldPosition) {
  if (!cursor) co_return;
  cursor->Move(worldPosition, 0);
  cursor->SetCursor(ZentriExerciseCommon::eCursorType::Touch, 1.767f);
  co_await Engine::WaitForSeconds(2.8f);
  if (cursor) cursor->SetCursor(ZentriExerciseCommon::eCursorType::None, 2);
}

void StemCountSortManager::OnStateChange(CountState state) {
  if (!info) return;
  if (state == CountState::POS && info->BackgroundMusic.size() > 1)
    EngineExtension::PlaySound(info->BackgroundMusic[1], soundBundlePath, true, 2);
  if (state == CountState::END) {
    // Set before the outro starts, so finished() is already true for whatever the outro triggers.
    finished_ = true;
    FinishWithOutro();
  }
}

}  // namespace StemCountSort
