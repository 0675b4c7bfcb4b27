#include "platform/runtime/PerWorld.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::vector<PerWorldSlot*> made;  // in the order of first use in this world
  unsigned generation = 0;
};

// Never destroyed: slots at namespace scope unregister during static destruction in any order.
Registry& R() {
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

PerWorldSlot::~PerWorldSlot() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  std::erase(r.made, this);
}

void PerWorldSlot::MarkMade() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  madeIn_ = r.generation;
  r.made.push_back(this);
}

void PerWorldSlot::ResetAll() {
  Registry& r = R();
  std::vector<PerWorldSlot*> made;
  unsigned next;
  {
    std::lock_guard lock(r.mutex);
    made.swap(r.made);
    next = ++r.generation;
  }
  // Values made while these are destroyed belong to the next world and stay.
  for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->Clear(next);
}

unsigned PerWorldSlot::Generation() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  return r.generation;
}

}  // namespace Engine
