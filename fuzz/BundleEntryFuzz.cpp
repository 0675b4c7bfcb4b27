// One bundle entry through the importer, with or without its ".meta.json" import settings, for
// every kind of file a bundle holds. Input: a kind byte, the settings, "\n--\n", the file's bytes.
// The importer may refuse an entry with an exception (the bundle logs it); a crash may not.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/assets/AssetImporter.h"
#include "platform/assets/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  static Engine::ScopedImageLimits limits({1024, 256 * 1024});
  static const char* const kExtensions[] = {".png", ".jpg", ".wav",  ".ogg", ".mp3",
                                            ".mp4", ".ttf", ".json", ".txt"};
  Fuzz::Input input(data, size);
  const char* extension = kExtensions[input.Byte() % std::size(kExtensions)];
  auto metaText = Fuzz::Input::Text(input.Part());
  auto bytes = input.Rest();
  auto meta = nlohmann::json::parse(metaText, nullptr, false);
  try {
    auto assets =
        Engine::AssetImporter::Import("fuzz", extension, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                      meta.is_discarded() ? nullptr : &meta);
    for (const auto& asset : assets)
      if (!asset) __builtin_trap();
  } catch (const std::exception&) {
    // AssetBundle::ImportEntry logs any exception of an entry and goes on with the next one.
  }
  return 0;
}
