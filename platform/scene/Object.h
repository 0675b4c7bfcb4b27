#pragma once
// Base of every scene object (game objects and components) and the weak handle `Ref<T>`.
//
// Objects are owned by the runtime. A destroyed object tests as missing through every Ref to it;
// its memory is kept until the end of the frame, so a raw pointer taken during the frame does not
// dangle within it. Fields that refer to other objects across frames are Refs.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/Signal.h"

namespace Engine {

// Access through a Ref whose object has been destroyed.
class MissingReferenceException : public InvalidOperationException {
 public:
  using InvalidOperationException::InvalidOperationException;
  const char* TypeName() const noexcept override { return "MissingReferenceException"; }
};

namespace detail {
struct World;
struct RoutineState;
bool OnMainThread();
// Debug builds: aborts with a message naming `what` unless called on the main thread.
void CheckMainThread(const char* what);
// The generation of each slot (set when the first object is made; never freed): a slot's
// generation changes when its object is destroyed.
inline constinit const std::vector<uint32_t>* slotGenerations = nullptr;
// In debug builds (NDEBUG not defined) it aborts with a message when called on a thread other
// than the main one.
inline bool SlotAlive(uint32_t slot, uint32_t generation) {
#ifndef NDEBUG
  CheckMainThread("a scene object reached through a Ref");
#endif
  const std::vector<uint32_t>* g = slotGenerations;
  return g && slot < g->size() && (*g)[slot] == generation;
}

// What a Ref holds, whatever its type: the object and the slot and generation it had.
struct RefCore {
  void* ptr = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

// While an Instantiate copies components, every Ref written on that thread is noted, so that one
// pointing into the original's hierarchy can be pointed at the copy once the whole copy exists.
class WrittenRefs;
inline constinit thread_local WrittenRefs* writtenRefs = nullptr;
void NoteWrittenRef(RefCore* ref);
void ForgetWrittenRef(RefCore* ref);
}  // namespace detail

class Object {
 public:
  virtual ~Object();

  // Unique for the run; never reused.
  int GetInstanceID() const { return instanceId_; }
  // False once the object is destroyed (DestroyImmediate, or the end of the frame after Destroy).
  bool IsAlive() const { return !destroyed_; }
  // The type's readable name ("Engine::Transform", "MessageBoxPopup").
  virtual std::string TypeName() const;

  // Called once when the object is destroyed, after its OnDestroy.
  Signal<>& OnDestroyed();

  // Kept and copied with the object; nothing here hides, saves or unloads scene objects.
  HideFlags hideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

 protected:
  Object();
  // A copy is a new object: new id, no subscribers.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

 private:
  template <class T>
  friend class Ref;
  friend struct detail::World;
  friend class GameObject;

  uint32_t slot_;
  uint32_t generation_;
  int instanceId_;
  bool destroyed_ = false;
  HideFlags hideFlags_ = HideFlags::None;
  std::unique_ptr<Signal<>> destroyedSignal_;
};

// A weak handle to an object: tests as false (and equals nullptr) once the object is destroyed.
// A Ref held by a component that Instantiate copies, pointing at an object or component of the
// copied hierarchy, points at its counterpart in the copy.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) {
      const Object* o = object;
      if (!o->destroyed_) core_ = {object, o->slot_, o->generation_};
      Note();
    }
  }
  Ref(const Ref& other) noexcept : core_(other.core_) { Note(); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}
  Ref& operator=(const Ref& other) noexcept {
    core_ = other.core_;
    Note();
    return *this;
  }
  ~Ref() {
    if (detail::writtenRefs) [[unlikely]]
      detail::ForgetWrittenRef(&core_);
  }

  // The object, or nullptr once destroyed.
  T* Get() const {
    return core_.ptr && detail::SlotAlive(core_.slot, core_.generation) ? static_cast<T*>(core_.ptr)
                                                                        : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  // Throws MissingReferenceException when the object is gone.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  operator T*() const { return Get(); }
  void Reset() { core_.ptr = nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw MissingReferenceException("The object has been destroyed but it is still being accessed.");
    return p;
  }
  void Note() {
    if (detail::writtenRefs && core_.ptr) [[unlikely]]
      detail::NoteWrittenRef(&core_);
  }
  detail::RefCore core_;
};

// True when the object exists and is not destroyed (safe on nullptr).
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }
template <class T>
bool IsAlive(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace Engine
