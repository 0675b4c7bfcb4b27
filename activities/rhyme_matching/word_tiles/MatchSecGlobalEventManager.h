#pragma once
// The event hub of the word-tile rhyme play: the tiles, picture objects, counter, pop-up and
// blocker talk through it instead of holding each other. Handlers are called in the order they
// subscribed; each component subscribes when its object is made and unsubscribes when it is
// destroyed, and the hub is emptied when the scene's manager goes.
#include <string>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/Signal.h"

namespace ExerciseMatchSec {

class MatchSecGlobalEventManager {
 public:
  // A tile dropped on a name tag: whether it was the tag of its word, and the tag's word.
  static Engine::Signal<bool, std::string>& OnMatchTried() { return events_->matchTried; }
  // A tile's drag start (true, word, false), drag end (false, word, false) and tap (false, word, true).
  static Engine::Signal<bool, std::string, bool>& OnDragStart() { return events_->dragStart; }
  static Engine::Signal<>& OnGameEnd() { return events_->gameEnd; }
  // A picture object's reaction ended (its play count).
  static Engine::Signal<int>& OnMatchAnimationFinish() { return events_->animationFinish; }

  static void MatchTried(bool isSuccess, const std::string& value) {
    events_->matchTried.Invoke(isSuccess, value);
  }
  static void DragStart(bool isStart, const std::string& word, bool isClicked) {
    events_->dragStart.Invoke(isStart, word, isClicked);
  }
  static void GameEnd() { events_->gameEnd.Invoke(); }
  static void MatchAnimationFinish(int tryNumber) { events_->animationFinish.Invoke(tryNumber); }
  static void Clear() {
    events_->matchTried.Clear();
    events_->dragStart.Clear();
    events_->gameEnd.Clear();
    events_->animationFinish.Clear();
  }

 private:
  struct Events {
    Engine::Signal<bool, std::string> matchTried;
    Engine::Signal<bool, std::string, bool> dragStart;
    Engine::Signal<> gameEnd;
    Engine::Signal<int> animationFinish;
  };
  static inline Engine::PerWorld<Events> events_;
};

}  // namespace ExerciseMatchSec
