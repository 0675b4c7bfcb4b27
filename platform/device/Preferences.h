#pragma once
// The preference store: ints, floats and strings by key, kept in one file in the persistent data
// folder ("preferences.dat"), loaded at first use and written atomically. Changes are written by
// `Save`, and by `Poll` (once a frame) when some are pending.
//
// A file that is truncated, edited or unreadable (a FIFO or other non-regular file in its place
// included) is never trusted nor overwritten: the error is logged, the file is renamed aside
// ("preferences.dat.corrupt-<n>") and the store starts empty. The file is owner-only (0600, in
// the owner-only persistent folder); temporary files of killed saves are removed at load.
// Thread-safe.
//
// File: "LMPF", version byte 1, three zero bytes, entry count (u32), then per entry a type byte
// (1 int, 2 float, 3 string), the key (u32 length + UTF-8), the value (i32, f32 bits, or u32
// length + UTF-8); then the CRC-32 of everything before it. Integers are little-endian.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Preferences {
 public:
  // A value stored under another type reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // Setting a key replaces its value and type.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes pending changes now; a failure is logged and the changes stay pending.
  static void Save();
  // Frame hook: writes pending changes unless the last attempt failed with nothing new since.
  static void Poll();

  static std::string FilePath();

  // The file's bytes for a set of entries, and back (InvalidDataException with the reason).
  struct Entry {
    enum class Type : std::uint8_t { Int = 1, Float = 2, String = 3 };
    std::string key;
    Type type = Type::Int;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };
  static std::vector<std::uint8_t> Encode(const std::vector<Entry>& entries);
  static std::vector<Entry> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
