#pragma once
// A copy of a list of objects to walk while the list may change under the walk (objects enabled,
// disabled or destroyed by what the walk calls). The copy's storage is kept per thread for the
// next walk, so a walk each frame allocates nothing; a walk started inside another on the same
// thread copies into storage of its own. Per thread, not per world: a world reset during a walk
// leaves the copy whole.
//
//   for (Animator* a : WalkCopy<Animator>(Enabled())) a->Update(deltaTime);
#include <vector>

namespace Engine {

template <class T>
class WalkCopy {
 public:
  template <class Range>
  explicit WalkCopy(const Range& from) : outer_(!InUse()) {
    list_ = outer_ ? &Spare() : &own_;
    list_->assign(from.begin(), from.end());
    if (outer_) InUse() = true;
  }
  ~WalkCopy() {
    if (outer_) InUse() = false;
  }
  WalkCopy(const WalkCopy&) = delete;
  WalkCopy& operator=(const WalkCopy&) = delete;

  typename std::vector<T*>::const_iterator begin() const { return list_->begin(); }
  typename std::vector<T*>::const_iterator end() const { return list_->end(); }

 private:
  static std::vector<T*>& Spare() {
    static thread_local std::vector<T*> spare;
    return spare;
  }
  static bool& InUse() {
    static thread_local bool inUse = false;
    return inUse;
  }

  bool outer_;
  std::vector<T*> own_;
  std::vector<T*>* list_;
};

}  // namespace Engine
