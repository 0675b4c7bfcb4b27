/*
 * Keeps typed values in a map per world and turns them into one checksummed file and back. Each
 * access by key takes the store's mutex, then calls EnsureLoaded, which reads the file once per
 * application generation. A change marks the store dirty; Save, Poll or the store's destructor
 * then encodes the whole map and replaces the file. Decode throws on any damage it finds, and
 * EnsureLoaded answers by setting the file aside and starting empty.
 */
#include "platform/device/Preferences.h"

#include <sys/stat.h>
#include <zlib.h>

#include <bit>
#include <cstring>
#include <map>
#include <mutex>
#include <variant>

#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

constexpr char kMagic[4] = {'L', 'M', 'P', 'F'};
constexpr std::uint8_t kVersion = 1;
constexpr const char* kFileName = "preferences.dat";

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Lowest byte first whatever the machine's own order: 23 becomes 17 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// Reads the file's fields, each read checked against the bytes left.
struct Reader {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;

  void Need(std::size_t n, const char* what) {
    // pos never passes the end, so the subtraction cannot wrap, while pos + n could overflow for a
    // huge n.
    if (bytes.size() - pos < n) throw InvalidDataException(std::string("truncated ") + what);
  }
  std::uint8_t U8(const char* what) {
    Need(1, what);
    return bytes[pos++];
  }
  std::uint32_t U32(const char* what) {
    Need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes[pos++]) << (8 * i);
    return v;
  }
  std::string Text(const char* what) {
    std::uint32_t size = U32(what);
    // The length comes from the file, so it is checked before a string of that size is allocated.
    Need(size, what);
    std::string text(reinterpret_cast<const char*>(bytes.data() + pos), size);
    pos += size;
    return text;
  }
};

using Value = std::variant<std::int32_t, float, std::string>;

// One world's preferences. The mutex guards the other fields, and callers hold it around
// EnsureLoaded, SaveLocked and Changed, which do not lock by themselves. dirty means the map
// differs from what was last loaded or written; saveFailed means the last attempt failed and
// nothing has changed since.
struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::uint64_t generation = 0;
  std::string path;
  std::map<std::string, Value, std::less<>> values;
  bool dirty = false;
  bool saveFailed = false;

  void EnsureLoaded() {
    std::uint64_t current = Application::Generation();
    // A new generation makes the loaded values stale: they are dropped, unsaved changes included,
    // and the file is read again.
    if (loaded && generation == current) return;
    // Set before the file is read, so an unusable file is reported once and not at each later
    // access.
    loaded = true;
    generation = current;
    path = Application::PersistentDataPath() + "/" + kFileName;
    values.clear();
    dirty = saveFailed = false;
    // A save killed half-way leaves its temporary file; the file itself is whole.
    Files::RemoveLeftoverTemporaries(path);
    // No file is the normal first run: the store is empty and not dirty, so nothing is written
    // until a value changes.
    if (!Files::Exists(path)) return;
    // The file holds the session and the account's e-mail: owner-only, also when an older
    // version wrote it for everyone to read.
    ::chmod(path.c_str(), 0600);
    try {
      for (auto& entry : Preferences::Decode(Files::ReadAllBytes(path))) {
        switch (entry.type) {
          case Preferences::Entry::Type::Int:
            values[entry.key] = entry.intValue;
            break;
          case Preferences::Entry::Type::Float:
            values[entry.key] = entry.floatValue;
            break;
          case Preferences::Entry::Type::String:
            values[entry.key] = std::move(entry.stringValue);
            break;
        }
      }
    } catch (const std::exception& e) {
      // Entries are stored only after Decode has accepted the whole file, and clearing here keeps
      // the store empty whatever step threw.
      values.clear();
      std::string aside = Files::KeepAside(path);
      // Written even while the app keeps the engine log off: a file set aside is always told.
      Log::Write(
          LogType::Error,
          "The preference file '" + path + "' cannot be used (" + e.what() + "); " +
              (aside.empty() ? std::string("it could not be moved aside") : "it is kept as '" + aside + "'") +
              " and the preferences start empty.",
          true);
    }
  }

  void SaveLocked() {
    std::vector<Preferences::Entry> entries;
    // The map is ordered by key, so equal contents give equal bytes.
    for (const auto& [key, value] : values) {
      Preferences::Entry entry;
      entry.key = key;
      entry.type = Preferences::Entry::Type::Int;
      if (auto* i = std::get_if<std::int32_t>(&value)) {
        entry.intValue = *i;
      } else if (auto* f = std::get_if<float>(&value)) {
        entry.type = Preferences::Entry::Type::Float;
        entry.floatValue = *f;
      } else {
        entry.type = Preferences::Entry::Type::String;
        entry.stringValue = std::get<std::string>(value);
      }
      entries.push_back(std::move(entry));
    }
    try {
      Files::ReplaceAtomically(path, Preferences::Encode(entries), true);
      dirty = saveFailed = false;
    } catch (const std::exception& e) {
      // dirty stays true, so Save tries again when called, while Poll waits until Changed clears
      // this flag. Otherwise a lasting failure would be logged each frame.
      saveFailed = true;
      Log::Error("The preferences could not be saved to '" + path + "': " + e.what());
    }
  }

  void Changed() {
    dirty = true;
    saveFailed = false;
  }

  // A world that ends with changes not yet written hands them to the file, as its next frame would have.
  ~Store() {
    // No lock is needed, as the last owner is letting go. Changes from an older generation are
    // dropped here, because path belongs to that earlier run.
    if (loaded && generation == Application::Generation() && dirty && !saveFailed) SaveLocked();
  }
};

// The preferences as read in this world; any thread may ask.
PerWorld<Store>& Holder() {
  static auto* holder = new PerWorld<Store>();  // never destroyed: the process's end writes nothing
  return *holder;
}

std::shared_ptr<Store> TheStore() { return Holder().Share(); }

template <class T>
T Read(std::string_view key, T defaultValue) {
  // The shared pointer keeps the store alive during the call. It is declared before the lock, so
  // the mutex is released before the store can be destroyed.
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // The type must match exactly: a stored int 1 read as a float gives the default, not 1.0.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

void Write(std::string_view key, Value value) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  auto it = s.values.find(key);
  // Variants compare type and value, so int 1 over float 1.0 is a change, while an equal value
  // causes no write to disk. It does not clear saveFailed either.
  if (it != s.values.end() && it->second == value) return;
  s.values.insert_or_assign(std::string(key), std::move(value));
  s.Changed();
}

}  // namespace

std::vector<std::uint8_t> Preferences::Encode(const std::vector<Entry>& entries) {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  out.push_back(kVersion);
  // These zeros bring the header to 8 bytes; Decode skips them, though the checksum covers them.
  out.insert(out.end(), 3, 0);
  PutU32(out, static_cast<std::uint32_t>(entries.size()));
  for (const auto& entry : entries) {
    out.push_back(static_cast<std::uint8_t>(entry.type));
    PutText(out, entry.key);
    switch (entry.type) {
      case Entry::Type::Int:
        // The cast keeps the bit pattern: -1 is written as FF FF FF FF and comes back as -1.
        PutU32(out, static_cast<std::uint32_t>(entry.intValue));
        break;
      case Entry::Type::Float:
        // Storing the bits avoids rounding: 0.75 is 0x3F400000, written as 00 00 40 3F.
        PutU32(out, std::bit_cast<std::uint32_t>(entry.floatValue));
        break;
      case Entry::Type::String:
        PutText(out, entry.stringValue);
        break;
    }
  }
  // The checksum is computed before PutU32 appends it, so it covers exactly the bytes ahead of it.
  PutU32(out, static_cast<std::uint32_t>(crc32(0, out.data(), static_cast<uInt>(out.size()))));
  return out;
}

std::vector<Preferences::Entry> Preferences::Decode(std::span<const std::uint8_t> bytes) {
  // The smallest file is an empty store: 8 header bytes, a 4-byte count and a 4-byte checksum. The
  // fixed offsets below and the subtraction of 4 rely on this check.
  if (bytes.size() < 16) throw InvalidDataException("truncated header");
  if (std::memcmp(bytes.data(), kMagic, 4) != 0) throw InvalidDataException("not a preference file");
  // Tested before the checksum, so a file of another version is reported as such even if its
  // checksum differs as well.
  if (bytes[4] != kVersion) throw InvalidDataException("unknown version " + std::to_string(bytes[4]));
  Reader crcReader{bytes.subspan(bytes.size() - 4)};
  std::uint32_t stored = crcReader.U32("checksum");
  auto body = bytes.first(bytes.size() - 4);
  if (crc32(0, body.data(), static_cast<uInt>(body.size())) != stored)
    throw InvalidDataException("checksum mismatch");
  Reader reader{body, 8};
  std::uint32_t count = reader.U32("entry count");
  std::vector<Entry> entries;
  std::map<std::string, bool, std::less<>> seen;
  // The count is not trusted for reserving memory; a count that is too large ends with a
  // "truncated" error once the bytes run out.
  for (std::uint32_t i = 0; i < count; ++i) {
    Entry entry{};
    std::uint8_t type = reader.U8("entry");
    entry.key = reader.Text("key");
    // The store's map cannot hold a key twice, so a repeated key is damage and is not settled by
    // letting the last one win.
    if (!seen.emplace(entry.key, true).second) throw InvalidDataException("duplicate key");
    switch (type) {
      case 1:
        entry.type = Entry::Type::Int;
        entry.intValue = static_cast<std::int32_t>(reader.U32("int value"));
        break;
      case 2:
        entry.type = Entry::Type::Float;
        entry.floatValue = std::bit_cast<float>(reader.U32("float value"));
        break;
      case 3:
        entry.type = Entry::Type::String;
        entry.stringValue = reader.Text("string value");
        break;
      default:
        throw InvalidDataException("unknown value type " + std::to_string(type));
    }
    entries.push_back(std::move(entry));
  }
  // A count that is too small would otherwise silently drop the remaining entries.
  if (reader.pos != body.size()) throw InvalidDataException("bytes after the last entry");
  return entries;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Read<std::int32_t>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Read<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Read<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { Write(key, std::int32_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { Write(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  auto it = s.values.find(key);
  // Deleting a missing key is no change and causes no write, whereas DeleteAll marks the store
  // dirty even when it was empty.
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.Changed();
}

void Preferences::DeleteAll() {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  s.EnsureLoaded();
  s.values.clear();
  s.Changed();
}

void Preferences::Save() {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  // After a change of generation this reloads and clears dirty, so values of the earlier run are
  // not written into the new one's file.
  s.EnsureLoaded();
  if (s.dirty) s.SaveLocked();
}

void Preferences::Poll() {
  auto held = TheStore();
  Store& s = *held;
  std::lock_guard lock(s.mutex);
  // Poll does not load: a world that has not used its preferences reads no file for the frame
  // hook, and a store from an older generation is left alone.
  if (!s.loaded || s.generation != Application::Generation()) return;
  if (s.dirty && !s.saveFailed) s.SaveLocked();
}

std::string Preferences::FilePath() { return Application::PersistentDataPath() + "/" + kFileName; }

}  // namespace Engine
