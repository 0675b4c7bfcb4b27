/*
 * Holds the order colours, the sending of records and the state hub, where ChangeState passes each
 * event to the listeners in turn.
 */
#include "activities/stem/count_sort/CountSortStateMachine.h"

#include <algorithm>

#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StemCountSort {

namespace {
// Ids count up from 1 and are not reused after Unlisten, so an old id cannot remove a newer
// listener.
struct Hub {
  int nextId = 1;
  std::vector<std::pair<int, CountSortStateMachine::Listener>> listeners;
};
// One hub for each world, so listeners of one world do not hear another's events.
Engine::PerWorld<Hub> hub;
}  // namespace

// Values beyond the range are cut off: 300 gives 1, and a negative one gives 0.
float FruitToPut::Clamp255To01(float value) { return std::clamp(value / 255.0f, 0.0f, 1.0f); }

FruitToPut::FruitToPut(FruitType type, int number) : type(type), number(number) {
  auto rgb = [](float r, float g, float b) {
    return Engine::Color{Clamp255To01(r), Clamp255To01(g), Clamp255To01(b), 1};
  };
  // LENGTH has no case because it equals ORANGE.
  switch (type) {
    case FruitType::APPLE:
      color = rgb(250, 84, 82);
      break;
    case FruitType::LEMON:
      color = rgb(253, 211, 38);
      break;
    case FruitType::ORANGE:
      color = rgb(255, 98, 0);
      break;
    case FruitType::NONE:
      color = {0, 0, 0, 1};
      break;
  }
}

void DataCollectionData::SendDataCollection() const {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(*this));
}

int CountSortStateMachine::Listen(Listener listener) {
  int id = hub->nextId++;
  hub->listeners.emplace_back(id, std::move(listener));
  return id;
}

// An unknown id changes nothing.
void CountSortStateMachine::Unlisten(int id) {
  auto& l = hub->listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.first == id; }), l.end());
}

void CountSortStateMachine::ChangeState(CountState state) {
  // A copy: listeners may come and go during the call.
  auto listeners = hub->listeners;
  for (auto& entry : listeners)
    if (entry.second) entry.second(state);
}

}  // namespace StemCountSort
