#pragma once
// Many readers or one writer, as .NET's ReaderWriterLockSlim (without recursion or upgrades).
//
//   Engine::ReaderWriterLock lock;
//   { Engine::ReadLock r(lock); ... }   { Engine::WriteLock w(lock); ... }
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

class ReadLock {
 public:
  explicit ReadLock(ReaderWriterLock& lock) : lock_(lock) { lock_.EnterReadLock(); }
  ~ReadLock() { lock_.ExitReadLock(); }
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;

 private:
  ReaderWriterLock& lock_;
};

class WriteLock {
 public:
  explicit WriteLock(ReaderWriterLock& lock) : lock_(lock) { lock_.EnterWriteLock(); }
  ~WriteLock() { lock_.ExitWriteLock(); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

 private:
  ReaderWriterLock& lock_;
};

}  // namespace Engine
