/*
 * Fills the tray with one cupcake per unit of each addend and controls their size and idle bounce.
 * InitializeSamples rebuilds the tray, storing cakes in tray order with the first group in front;
 * ReSizeSamplesForCalcIndex relies on that order and on cakeCounts to find a group by index range.
 * Update bounces the cupcakes whenever fTime reaches its limit without a ResetTimer.
 */
#include "activities/stem/cake_addition/AdditionActivitySamples.h"

#include <algorithm>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace Addition {

namespace {
// Cupcakes a row within a group, and the spacing of the grid in canvas units.
constexpr int kColumns = 5;
// kGroupGap runs between the centres of the two innermost columns, at -45 and 45. Three rows stand
// at heights 80, 0 and -80.
constexpr float kColumnStep = 74, kRowStep = 80, kGroupGap = 90, kTopRow = 80;
}  // namespace

void AdditionActivitySamples::Awake() {
  ResetSamples();
  anim = GetComponent<Engine::Animator>();
}

// For counts {10, 3}, index 7 is in the first group: five columns make a block 296 wide starting
// at -341, and column 2 of row 1 gives (-193, 0). Index 11 is the second group's cupcake 1, at
// (119, 80). A group of 16 gets six columns.
Engine::Vector2 AdditionActivitySamples::CakeSlot(int index, std::array<int, 2> counts) {
  int group = index < counts[0] ? 0 : 1;
  int at = group == 0 ? index : index - counts[0];
  // A group too large for three rows gets wider rows.
  int columns = std::max(kColumns, (counts[static_cast<size_t>(group)] + 2) / 3);
  float blockWidth = kColumnStep * static_cast<float>(columns - 1);
  // The first group stands left of the tray's middle, the second right of it.
  float blockLeft = group == 0 ? -kGroupGap / 2 - blockWidth : kGroupGap / 2;
  int column = at % columns, row = at / columns;
  return {blockLeft + kColumnStep * static_cast<float>(column), kTopRow - kRowStep * static_cast<float>(row)};
}

std::array<int, 2> AdditionActivitySamples::GetCakeIndexes(
    const std::array<std::string, 2>& cakeNames) const {
  std::array<int, 2> indexes{};
  for (size_t k = 0; k < cakeNames.size(); ++k) {
    auto found = std::find_if(cakePrefabs.begin(), cakePrefabs.end(),
                              [&](const auto& t) { return t && t->name() == cakeNames[k]; });
    // An unmatched name falls back to 0, which is a valid index only while there are templates;
    // InitializeSamples returns early on an empty list before it asks.
    indexes[k] = found == cakePrefabs.end() ? 0 : static_cast<int>(found - cakePrefabs.begin());
  }
  return indexes;
}

void AdditionActivitySamples::InitializeSamples(std::array<int, 2> calcData,
                                                const std::array<std::string, 2>& cakeNames) {
  ResetSamples();
  cakeCounts = calcData;
  if (cakePrefabs.empty()) return;
  auto indexes = GetCakeIndexes(cakeNames);
  for (int k = 0; k < sampleTypeCount; ++k) {
    const auto& prefab = cakePrefabs[static_cast<size_t>(indexes[static_cast<size_t>(k)])];
    for (int n = 0; n < calcData[static_cast<size_t>(k)]; ++n) {
      auto* copy = prefab->Instantiate(transform());
      copy->transform()->SetLocalScale({1, 1, 1});
      if (auto* rect = copy->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(CakeSlot(static_cast<int>(cakes.size()), calcData));
      auto* cake = copy->GetComponent<AdditionActivityCake>();
      if (!cake) cake = copy->AddComponent<AdditionActivityCake>();
      cake->CalcIndex = k;
      cake->host = host;
      cakes.emplace_back(cake);
    }
  }
}

Engine::Routine AdditionActivitySamples::ShowSamples(bool show, float waitTime) {
  if (waitTime > 0) co_await Engine::WaitForSeconds(waitTime);
  if (anim) anim->SetTrigger(show ? "show" : "hide");
  if (auto* m = host.Get()) m->PlayEffectSound(ActivityEffectSound::Move_tray, true);
}

void AdditionActivitySamples::ReSizeSamplesForCalcIndex(bool all, int forceIndex) {
  int step = forceIndex;
  // -1 means the manager's current step; from step 2 on there is no group left to count, so the
  // sizes stay as they are.
  if (forceIndex == -1) {
    auto* m = host.Get();
    step = m ? m->CurrentCalcIndex() : 0;
    if (step >= 2) return;
  }
  int from = 0, to = static_cast<int>(cakes.size());
  // With counts {10, 3}, step 0 covers indexes 0 to 9 and step 1 covers 10 to 12. The end is
  // exclusive, and cupcakes outside the range are sized down.
  if (!all && step == 0) to = cakeCounts[0];
  if (!all && step == 1) from = cakeCounts[0], to = cakeCounts[0] + cakeCounts[1];
  for (size_t i = 0; i < cakes.size(); ++i) {
    int at = static_cast<int>(i);
    if (cakes[i]) cakes[i]->SizeAniamtion(at >= from && at < to, true);
  }
}

void AdditionActivitySamples::AllSizeDown() {
  for (auto& cake : cakes)
    if (cake) cake->SizeAniamtion(false, true);
}

void AdditionActivitySamples::ResetSamples() {
  // Counting down keeps the remaining indexes valid if a destroyed child leaves the list at once.
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::Destroy(transform()->GetChild(i)->gameObject());
  cakes.clear();
}

void AdditionActivitySamples::Update() {
  fTime += Engine::Time::deltaTime();
  if (fTime < fAffordanceTime) return;
  fTime = 0;
  for (auto& cake : cakes)
    if (cake) cake->StartRoutine(cake->Affordance());
}

}  // namespace Addition
