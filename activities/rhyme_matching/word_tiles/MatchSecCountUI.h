#pragma once
// The counter of right drops of the word-tile play, against the number of words.
#include "platform/scene/GameObject.h"

namespace ExerciseMatchSec {

class MatchSecCountUI : public Engine::MonoBehaviour {
 public:
  int ItemMaxCount() const { return itemMaxCount_; }
  void SetItemMaxCount(int count) { itemMaxCount_ = count; }
  int CurrentCount() const { return currentCount_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int itemMaxCount_ = 0, currentCount_ = 0;
  int id_ = 0;
};

}  // namespace ExerciseMatchSec
