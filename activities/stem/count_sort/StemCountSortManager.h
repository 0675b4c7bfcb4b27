#pragma once
// The count-and-sort fruit game: each cart of a train carries a kind and a number; at each stall
// the child taps piles, and fruits of the cart's kind jump in and are counted aloud, others are
// refused. A full cart drives off and the next comes in; after the last, every fruit is counted
// once more on the checkout belt, and the outro follows.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/drag3d/Cursor.h"
#include "activities/stem/count_sort/CartGroup.h"
#include "activities/stem/count_sort/PosMachine.h"
#include "activities/stem/count_sort/StallGroup.h"
#include "masterdata/zentri/stem/StemTables.h"

namespace StemCountSort {

class StemCountSortManager : public Activities::ActivityManager<StemCountSortManager> {
 public:
  static constexpr const char* kSceneName = "Exercise_CountAndSort";
  static constexpr const char* soundBundlePath = "Sounds_zentri2_stem_countandsort";

  StemCountSortManager() : ActivityManager(soundBundlePath, "StemCountSort") {}

  // Set in the scene.
  Engine::Ref<ZentriExercise::ZentriCounter> counter;
  Engine::Ref<CartGroup> cartGroup;
  Engine::Ref<StallGroup> stallGroup;
  Engine::Ref<PosMachine> posMachine;
  Engine::Ref<ZentriExerciseCommon::Cursor> cursor;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemCountsort> info;
  bool isCleared = false;
  std::vector<FruitToPut> fruitsToPut;

  // The counts of a drawn number: its decimal digits from the lowest.
  static std::vector<int> Digits(int number);
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  Engine::Routine StartFlow();
  Engine::Routine ShowTutorialHand(Engine::Vector3 worldPosition);
  void ParseInfo();
  void OnStateChange(CountState state);
  int listener_ = 0;
  bool finished_ = false;
};

}  // namespace StemCountSort
