// Opens arbitrary bytes as a local file store and reads every entry: any outcome but a clear
// error or the entries' bytes (a crash, a sanitizer report, a huge allocation) is a bug.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/logging/Logging.h"
#include "core/storage/LocalFileStorage.h"
#include "platform/runtime/Errors.h"

namespace {
const std::string& StorePath() {
  static const std::string path = [] {
    auto folder = std::filesystem::temp_directory_path() / ("filestore_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / "store.save").string();
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Utils::Logging::SetLogger(nullptr), true);
  (void)quiet;
  const std::string& path = StorePath();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  try {
    Utils::IO::LocalFileStorage store(path);
    std::vector<uint8_t> iv(16, 1), salt(8, 2);
    store.SetupEncryption(iv, salt);
    std::vector<std::string> keys;
    for (auto e = store.GetEnumerator(); e->MoveNext();) keys.push_back(e->Current()->Key());
    for (const auto& key : keys)
      if (!key.empty()) store.GetByteData(key);
    store.SetValidateDuringLoad(false);
    store.UnloadDataFromMemory();
    for (const auto& key : keys)
      if (!key.empty()) store.GetByteData(key);
  } catch (const Engine::Exception&) {
  } catch (const std::filesystem::filesystem_error&) {
  }
  return 0;
}
