#pragma once
// What the fuzz targets share: a quiet engine log (a broken input logs its error on every run),
// a scratch folder of the process, and input split into parts.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/Log.h"

namespace Fuzz {

inline void QuietLog() {
  static const bool quiet = (Engine::Log::SetConsoleLevel(Engine::LogLevel::None), true);
  (void)quiet;
}

// A folder of this process below the system's temporary folder, made once.
inline const std::filesystem::path& ScratchFolder(std::string_view target) {
  static const std::filesystem::path folder = [&] {
    auto path = std::filesystem::temp_directory_path() /
                ("lumeno-" + std::string(target) + "-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads the input front to back: single bytes, and parts cut at a separator.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest_(data, size) {}

  uint8_t Byte() {
    if (rest_.empty()) return 0;
    uint8_t b = rest_[0];
    rest_ = rest_.subspan(1);
    return b;
  }
  // Up to the next `separator` (dropped), or the rest when there is none.
  std::span<const uint8_t> Part(std::string_view separator = "\n--\n") {
    std::string_view view(reinterpret_cast<const char*>(rest_.data()), rest_.size());
    size_t at = view.find(separator);
    if (at == std::string_view::npos) return Rest();
    auto part = rest_.first(at);
    rest_ = rest_.subspan(at + separator.size());
    return part;
  }
  std::span<const uint8_t> Rest() {
    auto all = rest_;
    rest_ = {};
    return all;
  }
  static std::string_view Text(std::span<const uint8_t> part) {
    return {reinterpret_cast<const char*>(part.data()), part.size()};
  }

 private:
  std::span<const uint8_t> rest_;
};

}  // namespace Fuzz
