#include "platform/scene/Object.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace {

// The thread that runs static initialisation is the one that runs frames.
const std::thread::id kMainThread = std::this_thread::get_id();

// Process-wide, never freed: generations and instance ids never repeat across world resets, so
// a Ref kept from an earlier world tests as missing; Refs may be tested during static destruction.
struct SlotTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
  int nextInstanceId = 1;
};

SlotTable& Slots() {
  static SlotTable* table = [] {
    auto* t = new SlotTable;
    detail::slotGenerations = &t->generations;
    return t;
  }();
  return *table;
}

}  // namespace

namespace detail {

bool OnMainThread() { return std::this_thread::get_id() == kMainThread; }

void CheckMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
  // Scene objects are not guarded by locks: a pool thread must hand its work to the main thread.
  if (!OnMainThread()) {
    std::fprintf(
        stderr,
        "Engine: %s on a thread other than the main thread; scene objects belong to the main thread.\n",
        what);
    std::abort();
  }
#endif
}

// Marks the object's slot dead; Refs to it now test as missing.
void ReleaseSlot(Object& o, uint32_t slot) {
  auto& t = Slots();
  ++t.generations[slot];
  t.free.push_back(slot);
  (void)o;
}

}  // namespace detail

Object::Object() {
  detail::CheckMainThread("a scene object created");
  auto& t = Slots();
  if (t.free.empty()) {
    slot_ = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(1);
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
  }
  generation_ = t.generations[slot_];
  instanceId_ = t.nextInstanceId++;
}

Object::Object(const Object& other) : Object() { hideFlags_ = other.hideFlags_; }

Object::~Object() {
  if (!destroyed_) detail::ReleaseSlot(*this, slot_);
}

Signal<>& Object::OnDestroyed() {
  if (!destroyedSignal_) destroyedSignal_ = std::make_unique<Signal<>>();
  return *destroyedSignal_;
}

std::string Object::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : mangled;
  std::free(readable);
  return name;
}

}  // namespace Engine
