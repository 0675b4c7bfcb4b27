#pragma once
// Many readers or one writer, as .NET's ReaderWriterLockSlim (without recursion or upgrades).
//
//   Engine::ReaderWriterLock lock;
//   { std::shared_lock r(lock.Native()); ... }   { std::unique_lock w(lock.Native()); ... }
#include <shared_mutex>

namespace Engine {

class ReaderWriterLock {
 public:
  void EnterReadLock() { mutex_.lock_shared(); }
  void ExitReadLock() { mutex_.unlock_shared(); }
  bool TryEnterReadLock() { return mutex_.try_lock_shared(); }
  void EnterWriteLock() { mutex_.lock(); }
  void ExitWriteLock() { mutex_.unlock(); }
  bool TryEnterWriteLock() { return mutex_.try_lock(); }

  // For std::shared_lock / std::unique_lock.
  std::shared_mutex& Native() { return mutex_; }

 private:
  std::shared_mutex mutex_;
};

}  // namespace Engine
