#pragma once
// Keyed byte entries kept in one file: "OVLS", version 2, an entry table and a data area, each
// entry deflate-compressed when that makes it shorter, optionally AES-encrypted, and checked
// against its CRC-32 when read back. Entry bytes are read lazily and kept until unloaded.
//
// A save writes the whole file under a temporary name ("{0}.lfsnew"), flushes it to the device
// and renames it into place, so a crash at any moment leaves either the old or the new store.
// A backup "{0}.lfsbackup" left by older versions of the store is still restored at opening.
// Any thread may use a store; the file is open from construction until Dispose.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/crypto/AES.h"
#include "core/io/Stream.h"
#include "core/storage/StorageBase.h"

namespace Utils::IO {

class LocalFileStorage : public StorageBase {
 public:
  enum Flags : uint8_t { None = 0, Compressed = 1, Secured = 2 };

  static constexpr char HeaderID[4] = {'O', 'V', 'L', 'S'};
  static constexpr int32_t DataVersion = 2;
  static constexpr int MinDataCompress = 100;
  // The password prefix of secured entries unless a store is given another one.
  static constexpr std::string_view DefaultPasswordPrefix = "lumeno";

  class Entry;

  // Opens the store file, or creates its folder and an empty 12-byte store. An empty path is
  // ::Engine::ArgumentNullException("filePath"); a damaged file gives ::Engine::FormatException
  // ("Invalid local file storage format.", "The storage is of a newer version than we support.",
  // "The local file storage appears to be corrupt."), a truncated table (or a count or key length
  // beyond the file) ::Engine::EndOfStreamException and a key named twice
  // ::Engine::DuplicateKeyException. An entry whose stored bytes lie outside the file fails when read.
  explicit LocalFileStorage(const std::string& filePath);
  ~LocalFileStorage() override;
  LocalFileStorage(const LocalFileStorage&) = delete;
  LocalFileStorage& operator=(const LocalFileStorage&) = delete;

  // From a 16-byte initial vector and an 8-byte salt; replaces any earlier set-up.
  void SetupEncryption(std::span<const uint8_t> iv, std::span<const uint8_t> salt);
  // The first piece of every secured entry's password; files written with one prefix can be read
  // only with the same one.
  void SetPasswordPrefix(std::string prefix);
  std::string PasswordPrefix() const;

  bool ValidateDuringLoad() const { return validateDuringLoad_; }
  void SetValidateDuringLoad(bool value) { validateDuringLoad_ = value; }

  const std::string& FilePath() const { return filePath_; }
  const std::string& BackupFilePath() const { return backupFilePath_; }

  int Count() const override;
  // The store file's length; 0 when it is closed.
  int64_t TotalSize() const override;
  bool IsModified() const override;
  void Clear() override;
  bool ContainsKey(std::string_view key) const override;
  bool RemoveKey(std::string_view key) override;
  std::shared_ptr<IStorageEntry> GetEntry(std::string_view key) const override;
  std::unique_ptr<IStorageEnumerator> GetEnumerator() override;

  // True and the bytes (shared, read-only) when the entry exists and can be read.
  bool TryGetByteData(std::string_view key, ByteData& data) override;
  using StorageBase::SetByteData;
  // Stores a copy of the range. Errors in order: empty key ("The key cannot be empty.", "key"),
  // then the range (Utils::IO::CheckByteRange: so an empty array can never be stored).
  void SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data, int offset,
                   int count) override;
  // Saves when there are unsaved changes. False when an entry could not be written (its bytes
  // could not be read back or secured): it stays unsaved and its bytes stay in memory. I/O
  // errors are thrown and leave the old file as it was.
  bool Save() override;
  using StorageBase::Dispose;
  // Drops the in-memory bytes of every entry without unsaved changes.
  void UnloadDataFromMemory();

  static uint32_t CalculateCRC(std::span<const uint8_t> data);
  static uint32_t CalculateCRC(std::span<const uint8_t> data, int offset, int count);
  // Whole milliseconds since 1970 UTC; earlier times are stored as 0 so that the file can be read.
  static uint64_t GetUnixTime(::Engine::DateTime time);
  // A UTC time; values beyond the calendar give its last day.
  static ::Engine::DateTime FromUnixTime(uint64_t milliseconds);

 protected:
  void Dispose(bool disposing) override;

 private:
  struct Stored;
  struct SaveItem;
  class Enumerator;

  void ReadHeader();
  ByteData ReadStored(const Stored& stored, bool validate);
  std::vector<uint8_t> EncodeForDisk(SaveItem& item, const Encryption::AES* aes);
  bool SaveToDisk();
  std::string EncryptionKey(const std::string& key, uint32_t crc, int size) const;

  std::string filePath_;
  std::string backupFilePath_;
  std::string tempFilePath_;
  std::unique_ptr<FileStream> fileStream_;
  int64_t fileLength_ = 0;
  std::vector<std::shared_ptr<Entry>> entryList_;
  std::unordered_map<std::string, std::shared_ptr<Entry>> entryMap_;
  bool isModified_ = false;
  uint32_t version_ = 0;
  std::atomic<bool> validateDuringLoad_{true};
  std::shared_ptr<const Encryption::AES> encryption_;
  std::string passwordPrefix_{DefaultPasswordPrefix};
  mutable std::shared_mutex streamLock_;
  mutable std::shared_mutex dataLock_;
  bool disposed_ = false;
};

// An entry of a local file store. Its public members read the entry's current state.
class LocalFileStorage::Entry : public IStorageEntry {
 public:
  std::string Key() const override { return key_; }
  ::Engine::DateTime LastModified() const override { return LastModifiedUtc().ToLocalTime(); }
  ::Engine::DateTime LastModifiedUtc() const override;
  int Size() const override { return size_; }
  uint32_t CRC() const override { return crc_; }
  bool IsSecured() const override { return (flags_ & Secured) != 0; }

  int SizeOnDisk() const { return sizeOnDisk_; }
  int64_t Offset() const { return offset_; }
  bool IsOnDisk() const { return offset_ >= 0; }
  bool IsCompressed() const { return (flags_ & Compressed) != 0; }
  bool IsLocalSecured() const { return (localFlags_ & Secured) != 0; }

 private:
  friend class LocalFileStorage;

  LocalFileStorage* storage_ = nullptr;  // cleared when detached
  std::string key_;
  std::atomic<int64_t> lastModifiedTicks_{0};  // UTC
  std::atomic<int> size_{0};
  std::atomic<int> sizeOnDisk_{-1};
  std::atomic<uint32_t> crc_{0};
  std::atomic<int64_t> offset_{-1};
  std::atomic<uint8_t> flags_{None};
  std::atomic<uint8_t> localFlags_{None};
  ByteData data_;
  bool isModified_ = false;
  uint64_t changeCount_ = 0;  // raised by every change of data or secured choice
};

namespace Testing {
// Runs right after a save has taken its snapshot of the entries (tests of changes during a save).
void SetAfterSaveSnapshotHook(std::function<void()> hook);
// Runs between the pieces (64 KiB each) in which a save writes the file (tests of interrupted saves).
void SetBetweenWritesHook(std::function<void()> hook);
}  // namespace Testing

}  // namespace Utils::IO
