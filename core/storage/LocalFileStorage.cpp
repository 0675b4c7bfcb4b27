#include "core/storage/LocalFileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <mutex>

#include "core/compression/Deflate.h"
#include "core/compression/ZlibStream.h"
#include "core/crypto/CRC.h"
#include "core/io/ByteRange.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"

namespace Utils::IO {

namespace fs = std::filesystem;
using ::Engine::DateTime;
using ::Engine::DateTimeKind;

namespace {

constexpr const char* kCorrupt = "The local file storage appears to be corrupt.";
constexpr size_t kHeaderSize = 12;
// Fixed-width fields of a record after the key: time (v2 only), size, size on disk, CRC, offset, flags.
constexpr size_t kRecordFixedV1 = 4 + 4 + 4 + 8 + 1;
constexpr size_t kRecordFixedV2 = 8 + kRecordFixedV1;
// The most deflate can expand: a stored length of n never inflates to more than about 1032 n.
constexpr int64_t kMaxInflateRatio = 1032;

// Test hooks of one world, read on the thread that saves.
struct SaveHooks {
  std::function<void()> afterSnapshot, betweenWrites;
};
::Engine::PerWorld<SaveHooks> saveHooks;

std::function<void()> AfterSnapshotHook() { return saveHooks.Share()->afterSnapshot; }
std::function<void()> BetweenWritesHook() { return saveHooks.Share()->betweenWrites; }
constexpr size_t kWriteChunk = 64 * 1024;

void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutU64(uint8_t* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | p[i];
  return v;
}
uint64_t GetU64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}
size_t VarUIntLength(uint32_t v) {
  size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}
uint8_t* PutVarUInt(uint8_t* p, uint32_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<uint8_t>(v);
  return p;
}

// Reads the table from the file in chunks; every length is checked against what is left of the
// file before anything is allocated for it.
class TableReader {
 public:
  TableReader(Stream& stream, int64_t position, int64_t length)
      : stream_(stream), position_(position), length_(length) {}

  int64_t Remaining() const { return length_ - position_; }

  void Read(uint8_t* out, size_t n) {
    while (n > 0) {
      if (bufferPos_ == buffer_.size()) Fill();
      size_t take = std::min(n, buffer_.size() - bufferPos_);
      std::memcpy(out, buffer_.data() + bufferPos_, take);
      bufferPos_ += take;
      position_ += static_cast<int64_t>(take);
      out += take;
      n -= take;
    }
  }

  uint32_t ReadVarUInt() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      uint8_t b;
      Read(&b, 1);
      value |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) {
        if (value > INT32_MAX) throw ::Engine::FormatException(kCorrupt);
        return value;
      }
    }
    throw ::Engine::FormatException(kCorrupt);
  }

 private:
  void Fill() {
    buffer_.resize(65536);
    size_t n = stream_.Read(buffer_);
    buffer_.resize(n);
    bufferPos_ = 0;
    if (n == 0) throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  }

  Stream& stream_;
  int64_t position_;
  int64_t length_;
  std::vector<uint8_t> buffer_;
  size_t bufferPos_ = 0;
};

void SyncFolderOf(const std::string& path) {
  int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

// What a read of an entry's stored bytes needs, taken under the data lock.
struct LocalFileStorage::Stored {
  std::string key;
  int64_t offset;
  int sizeOnDisk;
  uint8_t flags;
  int size;
  uint32_t crc;
};

// One entry as a save found it.
struct LocalFileStorage::SaveItem {
  std::shared_ptr<Entry> entry;
  Stored stored;
  ByteData data;
  uint8_t wanted;  // the secured choice to write
  uint64_t changeCount;
  int64_t lastModifiedTicks;
  // Results.
  bool ok = false;
  int64_t newOffset = -1;
  int newSizeOnDisk = -1;
  uint8_t newFlags = None;
};

// ---- Entry ----

DateTime LocalFileStorage::Entry::LastModifiedUtc() const {
  return DateTime(lastModifiedTicks_, DateTimeKind::Utc);
}

// ---- Enumerator ----

class LocalFileStorage::Enumerator : public IStorageEnumerator {
 public:
  explicit Enumerator(LocalFileStorage* storage) : storage_(storage) {
    std::shared_lock lock(storage->dataLock_);
    version_ = storage->version_;
  }
  bool MoveNext() override {
    std::shared_lock lock(storage_->dataLock_);
    CheckVersion();
    if (index_ + 1 < static_cast<int>(storage_->entryList_.size())) {
      current_ = storage_->entryList_[static_cast<size_t>(++index_)];
      return true;
    }
    index_ = static_cast<int>(storage_->entryList_.size());
    current_ = nullptr;
    return false;
  }
  std::shared_ptr<IStorageEntry> Current() const override { return current_; }
  void Reset() override {
    std::shared_lock lock(storage_->dataLock_);
    CheckVersion();
    index_ = -1;
    current_ = nullptr;
  }

 private:
  void CheckVersion() const {
    if (storage_->version_ != version_)
      throw ::Engine::InvalidOperationException("The storage has been modified.");
  }
  LocalFileStorage* storage_;
  int index_ = -1;
  uint32_t version_ = 0;
  std::shared_ptr<IStorageEntry> current_;
};

// ---- Construction ----

LocalFileStorage::LocalFileStorage(const std::string& filePath) {
  if (filePath.empty()) throw ::Engine::ArgumentNullException("filePath");
  filePath_ = fs::absolute(filePath).lexically_normal().string();
  backupFilePath_ = ::Engine::Format("{0}.lfsbackup", filePath_);
  tempFilePath_ = ::Engine::Format("{0}.lfsnew", filePath_);

  auto folder = fs::path(filePath_).parent_path();
  if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);

  // A backup means an older version's save did not finish; it holds the contents from before it.
  if (fs::exists(backupFilePath_)) fs::rename(backupFilePath_, filePath_);
  // A temporary file is a save of ours that did not finish: the store file is still whole.
  std::error_code ignored;
  fs::remove(tempFilePath_, ignored);

  if (fs::exists(filePath_)) {
    fileStream_ = std::make_unique<FileStream>(filePath_, FileMode::Open, FileAccess::ReadWrite);
    ReadHeader();
  } else {
    fileStream_ = std::make_unique<FileStream>(filePath_, FileMode::Create, FileAccess::ReadWrite);
    isModified_ = true;
    SaveToDisk();
  }
}

LocalFileStorage::~LocalFileStorage() { Dispose(false); }

void LocalFileStorage::ReadHeader() {
  std::unique_lock streamLock(streamLock_);
  int64_t length = fileStream_->Length();
  fileLength_ = length;
  fileStream_->SetPosition(0);
  uint8_t header[kHeaderSize];
  if (fileStream_->ReadFully(std::span(header, 8)) < 8)
    throw ::Engine::FormatException("Invalid local file storage format.");
  if (std::memcmp(header, HeaderID, 4) != 0)
    throw ::Engine::FormatException("Invalid local file storage format.");
  auto version = static_cast<int32_t>(GetU32(header + 4));
  if (version > DataVersion)
    throw ::Engine::FormatException("The storage is of a newer version than we support.");

  TableReader reader(*fileStream_, 8, length);
  reader.Read(header + 8, 4);
  auto count = static_cast<int32_t>(GetU32(header + 8));
  if (count < 0) throw ::Engine::FormatException(kCorrupt);
  if (count > 0 && version != 1 && version != 2)
    throw ::Engine::NotSupportedException(
        ::Engine::Format("The data version {0} for entries is not supported.", version));
  size_t fixed = version == 2 ? kRecordFixedV2 : kRecordFixedV1;
  // Each record takes at least one byte of key length and its fixed fields: a count the file cannot
  // hold is a table that ends early, found before anything is allocated for it.
  if (static_cast<uint64_t>(count) > static_cast<uint64_t>(reader.Remaining()) / (fixed + 1))
    throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");

  std::vector<std::shared_ptr<Entry>> list;
  std::unordered_map<std::string, std::shared_ptr<Entry>> map;
  list.reserve(static_cast<size_t>(count));
  const int64_t version1Time = DateTime(0, DateTimeKind::Local).ToUniversalTime().Ticks();
  uint8_t fields[kRecordFixedV2];
  for (int32_t i = 0; i < count; ++i) {
    uint32_t keyLength = reader.ReadVarUInt();
    if (keyLength > static_cast<uint64_t>(reader.Remaining()))
      throw ::Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
    std::string key(keyLength, '\0');
    reader.Read(reinterpret_cast<uint8_t*>(key.data()), keyLength);
    reader.Read(fields, fixed);
    const uint8_t* p = fields;
    auto entry = std::make_shared<Entry>();
    entry->storage_ = this;
    entry->key_ = key;
    if (version == 2) {
      entry->lastModifiedTicks_ = FromUnixTime(GetU64(p)).Ticks();
      p += 8;
    } else {
      entry->lastModifiedTicks_ = version1Time;
    }
    int32_t size = static_cast<int32_t>(GetU32(p));
    int32_t sizeOnDisk = static_cast<int32_t>(GetU32(p + 4));
    uint32_t crc = GetU32(p + 8);
    int64_t offset = static_cast<int64_t>(GetU64(p + 12));
    uint8_t flags = p[20];
    if (size < 0) throw ::Engine::FormatException(kCorrupt);
    // A record whose stored bytes lie outside the file opens; reading that entry fails and is logged,
    // so one damaged record does not cost the others.
    entry->size_ = size;
    entry->sizeOnDisk_ = sizeOnDisk;
    entry->crc_ = crc;
    entry->offset_ = offset;
    entry->flags_ = flags;
    entry->localFlags_ = flags;
    if (!map.emplace(key, entry).second) throw ::Engine::DuplicateKeyException(key);
    list.push_back(std::move(entry));
  }

  std::unique_lock dataLock(dataLock_);
  entryList_ = std::move(list);
  entryMap_ = std::move(map);
}

// ---- Set-up ----

void LocalFileStorage::SetupEncryption(std::span<const uint8_t> iv, std::span<const uint8_t> salt) {
  auto aes = std::make_shared<const Encryption::AES>(iv, salt);
  std::unique_lock lock(dataLock_);
  encryption_ = std::move(aes);
}

void LocalFileStorage::SetPasswordPrefix(std::string prefix) {
  std::unique_lock lock(dataLock_);
  passwordPrefix_ = std::move(prefix);
}

std::string LocalFileStorage::PasswordPrefix() const {
  std::shared_lock lock(dataLock_);
  return passwordPrefix_;
}

std::string LocalFileStorage::EncryptionKey(const std::string& key, uint32_t crc, int size) const {
  std::shared_lock lock(dataLock_);
  return passwordPrefix_ + "-" + key + "-" + std::to_string(crc) + "-" + std::to_string(size);
}

// ---- Queries ----

int LocalFileStorage::Count() const {
  std::shared_lock lock(dataLock_);
  return static_cast<int>(entryList_.size());
}

int64_t LocalFileStorage::TotalSize() const {
  std::shared_lock lock(streamLock_);
  return fileStream_ && fileStream_->CanSeek() ? fileStream_->Length() : 0;
}

bool LocalFileStorage::IsModified() const {
  std::shared_lock lock(dataLock_);
  return isModified_;
}

bool LocalFileStorage::ContainsKey(std::string_view key) const {
  std::shared_lock lock(dataLock_);
  return entryMap_.find(std::string(key)) != entryMap_.end();
}

std::shared_ptr<IStorageEntry> LocalFileStorage::GetEntry(std::string_view key) const {
  std::shared_lock lock(dataLock_);
  auto it = entryMap_.find(std::string(key));
  return it == entryMap_.end() ? nullptr : it->second;
}

std::unique_ptr<IStorageEnumerator> LocalFileStorage::GetEnumerator() {
  return std::make_unique<Enumerator>(this);
}

// ---- Changes ----

void LocalFileStorage::SetByteData(std::string_view key, bool secure, std::span<const uint8_t> data,
                                   int offset, int count) {
  CheckKey(key);
  auto range = CheckedRange(data, offset, count);
  uint32_t crc = CalculateCRC(range);
  uint8_t wanted = secure ? Secured : None;
  std::unique_lock lock(dataLock_);
  auto it = entryMap_.find(std::string(key));
  if (it != entryMap_.end()) {
    Entry& entry = *it->second;
    if (entry.size_ != count || entry.crc_ != crc) {
      entry.data_ = std::make_shared<const std::vector<uint8_t>>(range.begin(), range.end());
      entry.localFlags_ = static_cast<uint8_t>((entry.localFlags_ & ~Secured) | wanted);
      entry.crc_ = crc;
      entry.size_ = count;
      entry.lastModifiedTicks_ = DateTime::UtcNow().Ticks();
      entry.isModified_ = true;
    } else if ((entry.localFlags_ & Secured) != wanted) {
      entry.localFlags_ = static_cast<uint8_t>((entry.localFlags_ & ~Secured) | wanted);
    } else {
      return;
    }
    ++entry.changeCount_;
  } else {
    auto entry = std::make_shared<Entry>();
    entry->storage_ = this;
    entry->key_ = std::string(key);
    entry->lastModifiedTicks_ = DateTime::UtcNow().Ticks();
    entry->offset_ = -1;
    entry->sizeOnDisk_ = -1;
    entry->crc_ = crc;
    entry->size_ = count;
    entry->flags_ = wanted;
    entry->localFlags_ = wanted;
    entry->data_ = std::make_shared<const std::vector<uint8_t>>(range.begin(), range.end());
    entry->isModified_ = true;
    entryMap_.emplace(entry->key_, entry);
    entryList_.push_back(std::move(entry));
  }
  isModified_ = true;
  ++version_;
}

bool LocalFileStorage::RemoveKey(std::string_view key) {
  std::unique_lock lock(dataLock_);
  auto it = entryMap_.find(std::string(key));
  if (it == entryMap_.end()) return false;
  auto entry = it->second;
  entryMap_.erase(it);
  std::erase(entryList_, entry);
  entry->storage_ = nullptr;
  entry->data_ = nullptr;
  isModified_ = true;
  ++version_;
  return true;
}

void LocalFileStorage::Clear() {
  std::unique_lock lock(dataLock_);
  if (entryList_.empty()) return;
  for (auto& entry : entryList_) {
    entry->storage_ = nullptr;
    entry->data_ = nullptr;
  }
  entryList_.clear();
  entryMap_.clear();
  isModified_ = true;
  ++version_;
}

void LocalFileStorage::UnloadDataFromMemory() {
  std::unique_lock lock(dataLock_);
  for (auto& entry : entryList_)
    if (!entry->isModified_) entry->data_ = nullptr;
}

// ---- Reading ----

bool LocalFileStorage::TryGetByteData(std::string_view key, ByteData& data) {
  CheckKey(key);
  data = nullptr;
  std::shared_ptr<Entry> entry;
  {
    std::shared_lock lock(dataLock_);
    auto it = entryMap_.find(std::string(key));
    if (it == entryMap_.end()) return false;
    entry = it->second;
    if (entry->data_) {
      data = entry->data_;
      return true;
    }
  }
  std::unique_lock streamLock(streamLock_);
  Stored stored;
  uint64_t changeCount;
  {
    // The entry may have been loaded, changed or removed while the lock was free.
    std::shared_lock lock(dataLock_);
    if (!entry->storage_) return false;
    if (entry->data_) {
      data = entry->data_;
      return true;
    }
    stored = {entry->key_, entry->offset_, entry->sizeOnDisk_, entry->flags_, entry->size_, entry->crc_};
    changeCount = entry->changeCount_;
  }
  ByteData read = ReadStored(stored, validateDuringLoad_);
  if (!read) return false;
  std::unique_lock lock(dataLock_);
  if (entry->storage_ && !entry->data_ && entry->changeCount_ == changeCount) entry->data_ = read;
  data = entry->data_ && entry->changeCount_ != changeCount ? entry->data_ : read;
  return true;
}

ByteData LocalFileStorage::ReadStored(const Stored& stored, bool validate) {
  if (stored.offset < 0 || !fileStream_) return nullptr;
  const std::string& key = stored.key;
  // The length the file had when it was opened or written: only this store writes it.
  int64_t length = fileLength_;
  if (stored.offset > length) {
    Logging::LogError("[LocalFileStorage] Entry [{0}] failed to seek to position: {1}", key, stored.offset);
    return nullptr;
  }
  fileStream_->SetPosition(stored.offset);
  // The stored length is never trusted beyond what the file holds.
  int64_t available = length - stored.offset;
  if (stored.sizeOnDisk < 0 || stored.sizeOnDisk > available) {
    Logging::LogError(
        "[LocalFileStorage] Entry [{0}] failed to read. Not enough bytes. Read {1} bytes, but expected {2}.",
        key, stored.sizeOnDisk < 0 ? 0 : available, stored.sizeOnDisk);
    return nullptr;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(stored.sizeOnDisk));
  size_t got = fileStream_->ReadFully(bytes);
  if (got < bytes.size()) {
    Logging::LogError(
        "[LocalFileStorage] Entry [{0}] failed to read. Not enough bytes. Read {1} bytes, but expected {2}.",
        key, got, stored.sizeOnDisk);
    return nullptr;
  }
  if (stored.flags & Secured) {
    std::shared_ptr<const Encryption::AES> aes;
    {
      std::shared_lock lock(dataLock_);
      aes = encryption_;
    }
    if (!aes) {
      Logging::LogError(
          "[LocalFileStorage] Entry [{0}] failed to unsecure. The encryption has not yet been set up.", key);
      return nullptr;
    }
    try {
      bytes = aes->Decrypt(EncryptionKey(key, stored.crc, stored.size), bytes);
    } catch (const std::exception& e) {
      Logging::LogException(e);
      return nullptr;
    }
  }
  if (stored.flags & Compressed) {
    try {
      // Inflate straight into the expected size, no further than one byte past it, into a buffer
      // sized by what the stored bytes can expand to: a damaged size never makes a large allocation.
      size_t limit = static_cast<size_t>(stored.size) + 1;
      size_t capacity = static_cast<size_t>(
          std::min<int64_t>(stored.size, static_cast<int64_t>(bytes.size()) * kMaxInflateRatio + 1024) + 1);
      auto plain = Compression::InflateAll(bytes, Compression::ZlibFormat::Deflate, capacity, limit);
      bytes = std::move(plain);
    } catch (const std::exception&) {
      Logging::LogError("[LocalFileStorage] Entry [{0}] failed to decompress.", key);
      return nullptr;
    }
  }
  if (validate) {
    uint32_t crc = CalculateCRC(bytes);
    if (crc != stored.crc) {
      Logging::LogError(
          "[LocalFileStorage] Entry [{0}] failed to read. CRC mismatch. Calculated CRC was "
          "{1}, but expected CRC is {2}.",
          key, crc, stored.crc);
      return nullptr;
    }
  }
  if (bytes.size() != static_cast<size_t>(stored.size)) {
    Logging::LogError(
        "[LocalFileStorage] Entry [{0}] failed to read. Size mismatch. Read size was {1}, "
        "but expected size is {2}.",
        key, bytes.size(), stored.size);
    return nullptr;
  }
  return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

// ---- Saving ----

bool LocalFileStorage::Save() {
  if (!IsModified()) return true;
  return SaveToDisk();
}

std::vector<uint8_t> LocalFileStorage::EncodeForDisk(SaveItem& item, const Encryption::AES* aes) {
  const std::string& key = item.stored.key;
  ByteData data = item.data;
  if (!data) {
    data = ReadStored(item.stored, validateDuringLoad_);
    if (!data) {
      Logging::LogError(
          "[LocalFileStorage] Entry [{0}] failed to read during writing. No data stored in memory.", key);
      Logging::LogError("[LocalFileStorage] Entry [{0}] failed to write. No data stored in memory.", key);
      return {};
    }
  }
  uint8_t flags = item.wanted;
  if (data->empty()) {
    item.ok = true;
    item.newFlags = static_cast<uint8_t>(flags & ~Compressed);
    item.newSizeOnDisk = 0;
    return {};
  }
  std::vector<uint8_t> stored;
  if (data->size() >= static_cast<size_t>(MinDataCompress)) {
    stored = Compression::Deflate::Compress(*data, Compression::CompressionLevel::Level9);
    if (stored.size() < data->size()) {
      flags |= Compressed;
    } else {
      stored.assign(data->begin(), data->end());
      flags &= static_cast<uint8_t>(~Compressed);
    }
  } else {
    stored.assign(data->begin(), data->end());
    flags &= static_cast<uint8_t>(~Compressed);
  }
  if (flags & Secured) {
    if (!aes) {
      Logging::LogError(
          "[LocalFileStorage] Entry [{0}] failed to secure. The encryption has not yet been set up.", key);
      return {};
    }
    stored = aes->Encrypt(EncryptionKey(key, item.stored.crc, item.stored.size), stored);
  }
  item.ok = true;
  item.newFlags = flags;
  item.newSizeOnDisk = static_cast<int>(stored.size());
  return stored;
}

bool LocalFileStorage::SaveToDisk() {
  std::unique_lock streamLock(streamLock_);
  if (disposed_) throw ::Engine::InvalidOperationException("The storage has been disposed.");
  std::vector<SaveItem> items;
  uint32_t snapshotVersion;
  std::shared_ptr<const Encryption::AES> aes;
  {
    std::shared_lock lock(dataLock_);
    snapshotVersion = version_;
    aes = encryption_;
    items.reserve(entryList_.size());
    for (const auto& e : entryList_) {
      SaveItem item{e,
                    {e->key_, e->offset_, e->sizeOnDisk_, e->flags_, e->size_, e->crc_},
                    e->data_,
                    static_cast<uint8_t>(e->localFlags_ & Secured),
                    e->changeCount_,
                    e->lastModifiedTicks_};
      items.push_back(std::move(item));
    }
  }

  if (auto hook = AfterSnapshotHook()) hook();

  // The table comes first and has a fixed length, so the data area's offsets are known as the
  // bytes are appended after it.
  size_t tableSize = 0;
  for (const auto& item : items)
    tableSize += VarUIntLength(static_cast<uint32_t>(item.stored.key.size())) + item.stored.key.size() +
                 kRecordFixedV2;
  std::vector<uint8_t> buffer;
  buffer.reserve(std::max<size_t>(65536, kHeaderSize + tableSize));
  buffer.resize(kHeaderSize + tableSize);
  for (auto& item : items) {
    auto stored = EncodeForDisk(item, aes.get());
    if (!item.ok) continue;
    item.newOffset = static_cast<int64_t>(buffer.size());
    buffer.insert(buffer.end(), stored.begin(), stored.end());
  }

  uint8_t* p = buffer.data();
  std::memcpy(p, HeaderID, 4);
  PutU32(p + 4, static_cast<uint32_t>(DataVersion));
  PutU32(p + 8, static_cast<uint32_t>(items.size()));
  p += kHeaderSize;
  for (const auto& item : items) {
    p = PutVarUInt(p, static_cast<uint32_t>(item.stored.key.size()));
    std::memcpy(p, item.stored.key.data(), item.stored.key.size());
    p += item.stored.key.size();
    PutU64(p, GetUnixTime(DateTime(item.lastModifiedTicks, DateTimeKind::Utc)));
    PutU32(p + 8, static_cast<uint32_t>(item.stored.size));
    // An entry that could not be written has no stored bytes in the new file.
    PutU32(p + 12, static_cast<uint32_t>(item.ok ? item.newSizeOnDisk : -1));
    PutU32(p + 16, item.stored.crc);
    PutU64(p + 20, static_cast<uint64_t>(item.ok ? item.newOffset : -1));
    p[28] = item.ok ? item.newFlags : item.wanted;
    p += kRecordFixedV2;
  }

  try {
    FileStream temp(tempFilePath_, FileMode::Create, FileAccess::Write);
    for (size_t at = 0; at < buffer.size(); at += kWriteChunk) {
      temp.Write(std::span(buffer).subspan(at, std::min(kWriteChunk, buffer.size() - at)));
      if (auto hook = BetweenWritesHook()) hook();
    }
    temp.Flush();
    temp.Close();
    fs::rename(tempFilePath_, filePath_);
    SyncFolderOf(filePath_);
  } catch (...) {
    std::error_code ignored;
    fs::remove(tempFilePath_, ignored);
    throw;
  }
  fileStream_ = std::make_unique<FileStream>(filePath_, FileMode::Open, FileAccess::ReadWrite);
  fileLength_ = static_cast<int64_t>(buffer.size());

  bool allWritten = true;
  std::unique_lock lock(dataLock_);
  for (auto& item : items) {
    Entry& entry = *item.entry;
    if (!entry.storage_) continue;  // removed during the save
    entry.offset_ = item.ok ? item.newOffset : -1;
    entry.sizeOnDisk_ = item.ok ? item.newSizeOnDisk : -1;
    entry.flags_ = item.ok ? item.newFlags : item.wanted;
    // A change made after the snapshot is not in the file: it stays unsaved.
    bool unchanged = entry.changeCount_ == item.changeCount;
    if (!item.ok) {
      allWritten = false;
      entry.isModified_ = true;
    } else if (unchanged) {
      entry.localFlags_ = item.newFlags;
      entry.isModified_ = false;
    } else {
      entry.localFlags_ = static_cast<uint8_t>((entry.localFlags_ & Secured) | (item.newFlags & Compressed));
      // Data the file no longer matches must not be read back from it.
      if (entry.crc_ != item.stored.crc || entry.size_ != item.stored.size) entry.isModified_ = true;
    }
  }
  if (allWritten && version_ == snapshotVersion)
    isModified_ = false;
  else
    isModified_ = true;
  return allWritten;
}

// ---- Disposal ----

void LocalFileStorage::Dispose(bool disposing) {
  (void)disposing;
  if (!disposed_) {
    try {
      if (IsModified()) SaveToDisk();
    } catch (const std::exception& e) {
      Logging::LogException(e);
    }
    std::unique_lock lock(dataLock_);
    for (auto& entry : entryList_) {
      entry->storage_ = nullptr;
      entry->data_ = nullptr;
    }
    entryList_.clear();
    entryMap_.clear();
  }
  std::unique_lock streamLock(streamLock_);
  disposed_ = true;
  if (fileStream_) fileStream_->Close();
}

// ---- Statics ----

uint32_t LocalFileStorage::CalculateCRC(std::span<const uint8_t> data) { return CRC::ComputeCRC32(data); }

uint32_t LocalFileStorage::CalculateCRC(std::span<const uint8_t> data, int offset, int count) {
  return CRC::ComputeCRC32(data, offset, count);
}

uint64_t LocalFileStorage::GetUnixTime(DateTime time) {
  int64_t ticks = time.Kind() == DateTimeKind::Utc ? time.Ticks() : time.ToUniversalTime().Ticks();
  int64_t ms = (ticks - DateTime::UnixEpochTicks) / ::Engine::TimeSpan::TicksPerMillisecond;
  return ms < 0 ? 0 : static_cast<uint64_t>(ms);
}

DateTime LocalFileStorage::FromUnixTime(uint64_t milliseconds) {
  constexpr uint64_t maxMs = static_cast<uint64_t>((DateTime::MaxTicks - DateTime::UnixEpochTicks) /
                                                   ::Engine::TimeSpan::TicksPerMillisecond);
  if (milliseconds > maxMs) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
  return DateTime(
      DateTime::UnixEpochTicks + static_cast<int64_t>(milliseconds) * ::Engine::TimeSpan::TicksPerMillisecond,
      DateTimeKind::Utc);
}

namespace Testing {
void SetAfterSaveSnapshotHook(std::function<void()> hook) { saveHooks->afterSnapshot = std::move(hook); }
void SetBetweenWritesHook(std::function<void()> hook) { saveHooks->betweenWrites = std::move(hook); }
}  // namespace Testing

}  // namespace Utils::IO
