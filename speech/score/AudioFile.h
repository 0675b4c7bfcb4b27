#pragma once
// A recording known by its file path; two are the same file when their paths are equal.
#include <string>

namespace VeskSpeechModule {

// Kept as a named part of the module's surface; nothing in the app uses it yet.
struct AudioFile {
  std::string FilePath;
  bool operator==(const AudioFile&) const = default;
};

}  // namespace VeskSpeechModule
