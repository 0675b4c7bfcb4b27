#pragma once
// Small records kept in files outside the preference store: texts in the save folder
// ("<persistent>/<app data root>/Save"), one-line text files and record files in folders the
// callers name, and records as Base64 texts in the preference store (no check entries).
// File names are single names: one with a separator or ".." is refused with a logged error.
// Files are written whole through a temporary file and a rename (a kill never leaves half a
// record), owner-only (0600); the folders made for them are owner-only (0700).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/debug/Debug.h"
#include "platform/device/Files.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/RecordCodec.h"

class UtilFileReader {
 public:
  VESK_ENUM_IN_CLASS(SaveType, int, None = 0, Language = 1)

  // Computed at each use: the edition decides the data root folder after start-up.
  static std::string savePath();

  static bool SDCardHasTextFile(std::string_view filename, SaveType saveType = SaveType::None);
  static void SDCardSaveTextFile(std::string_view text, std::string_view filename,
                                 SaveType saveType = SaveType::None);
  static std::string SDCardLoadTextFile(std::string_view filename, SaveType saveType = SaveType::None);

  // `path` ends with "/"; the file is path + filename.
  static void SDCardSaveTextLineFile(std::string_view text, std::string_view filename, std::string_view path);
  static std::string SDCardLoadTextLineFile(std::string_view filename, std::string_view path);

  template <class T>
  static void SDCardSaveSerializableFile(std::string_view filename, std::string_view path, const T* obj) {
    if (!obj) {
      Debug::LogWarning("obj is null. Don't save.");
      return;
    }
    auto file = FileIn(filename, path);
    if (!file) return;
    WriteOwnerOnly(*file, std::string(path), Engine::RecordCodec::Encode(*obj));
  }
  // None when the folder or the file is missing; bad record data throws.
  template <class T>
  static std::optional<T> SDCardLoadSerializableFile(std::string_view filename, std::string_view path) {
    auto file = FileIn(filename, path);
    if (!file || !Engine::Files::FileExists(*file)) return std::nullopt;
    return DecodeRecord<T>(Engine::Files::ReadAllBytes(*file));
  }
  static void SDCardDeleteFile(std::string_view filename, std::string_view path);

  template <class T>
  static void Save(std::string_view name, const T& instance) {
    Engine::Preferences::SetString(name, Engine::Base64::Encode(Engine::RecordCodec::Encode(instance)));
  }
  template <class T>
  static std::optional<T> Load(std::string_view name) {
    if (!Engine::Preferences::HasKey(name)) return std::nullopt;
    auto bytes = Engine::Base64::Decode(Engine::Preferences::GetString(name));
    if (bytes.empty()) return std::nullopt;
    return DecodeRecord<T>(bytes);
  }

  // The length-prefixed string form: a 7-bit variable-length byte count, then the UTF-8 bytes.
  static std::vector<uint8_t> EncodeLengthPrefixed(std::string_view text);
  // EndOfStreamException when the data ends before the string; bytes after it are ignored.
  static std::string DecodeLengthPrefixed(std::span<const uint8_t> data);

 private:
  // path + filename, or none (logged) when the name is not a single file name.
  static std::optional<std::string> FileIn(std::string_view filename, std::string_view path);
  // Makes the missing folders of `folder` (0700), then replaces `file` atomically (0600).
  static void WriteOwnerOnly(const std::string& file, const std::string& folder,
                             std::span<const uint8_t> data);
  static std::optional<std::string> SaveFile(std::string_view filename, SaveType saveType);
  // One record from the start of the data; bytes after it are ignored.
  template <class T>
  static T DecodeRecord(std::span<const uint8_t> data) {
    return Engine::RecordCodec::Decode<T>(
        data.first(std::min(data.size(), Engine::RecordCodec::EncodedSize(data))));
  }
};
