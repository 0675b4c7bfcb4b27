#pragma once
// The small parts of the word-tile play that answer the event hub: the counter of right drops,
// the pop-up that plays the answer sounds and checks for the end, and the full-screen blocker
// shown while a reaction runs.
#include "platform/scene/Component.h"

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

class MatchSecPopUpTextUI : public Engine::MonoBehaviour {
 public:
  static constexpr float finishDelay = 4;
  Engine::Ref<MatchSecCountUI> counter;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine FinishCheck();
  int id_ = 0;
};

class MatchSecBlockAllScreen : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> blocker;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int triedId_ = 0, finishId_ = 0;
};

}  // namespace ExerciseMatchSec
