// Files of the save folder and records kept as Base64 in the preferences, read back as the app
// reads them at start-up: the length-prefixed text file, the one-line text file, a record file and a
// Base64 record. A clear error or the stored value; no crash and no allocation beyond the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/UtilFileReader.h"
#include "fuzz/FuzzSupport.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"

namespace {

struct Progress {
  int32_t stage = 0;
  std::string lesson;
  std::vector<int64_t> scores;
  std::optional<double> best;
  VESK_RECORD(Progress, stage, lesson, scores, best)
};

template <class F>
void Quietly(F&& read) {
  try {
    read();
  } catch (const Engine::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static const std::filesystem::path root = [] {
    const auto& scratch = Fuzz::ScratchFolder("savefolder");
    Engine::ApplicationOptions options;
    options.dataFolder = scratch.string();
    Engine::Application::Configure(options);
    return scratch;
  }();
  (void)root;
  std::span<const uint8_t> bytes(data, size);
  const std::string folder = UtilFileReader::savePath() + "/";
  Fuzz::WriteFile(folder + "progress.txt", bytes);
  Quietly([] { UtilFileReader::SDCardLoadTextFile("progress.txt"); });
  Quietly([&] { UtilFileReader::SDCardLoadTextLineFile("progress.txt", folder); });
  Quietly([&] { UtilFileReader::SDCardLoadSerializableFile<Progress>("progress.txt", folder); });
  Engine::Preferences::SetString("progress", Fuzz::Input::Text(bytes));
  Quietly([] { UtilFileReader::Load<Progress>("progress"); });
  return 0;
}
