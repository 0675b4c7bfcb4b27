#pragma once
// Turns one source file (by its extension) into the assets it holds, the main asset first:
//   .png .jpg .jpeg      Texture2D, then its sprites (one over the whole picture by default)
//   .wav .ogg .mp3       AudioClip
//   .mp4 .m4v .mov       VideoClip (from the movie header; a "video" block in the meta file wins)
//   .ttf .otf            Font
//   .json                TextAsset, then a DataAsset when the text is valid JSON
//   anything else        TextAsset (bytes and text)
// Libraries above this one add kinds of their own with RegisterFormat (animator controllers).
// Import settings come from "<file>.meta.json" beside the file:
//   {"readable": true, "mipmaps": true, "filter": "Bilinear", "wrap": "Clamp",
//    "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
//    "sprites": [{"name": "a", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}],
//    "video": {"length": 3.5, "width": 640, "height": 360, "frameRate": 30}}
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/Asset.h"

namespace Engine {

class AssetImporter {
 public:
  static constexpr std::string_view kMetaSuffix = ".meta.json";

  // The main asset kind of a file extension (with its dot, any case).
  static AssetType MainType(std::string_view extension);
  static bool IsMetaFile(std::string_view fileName);
  // InvalidDataException (or FormatException for a broken meta file) when the file is unusable.
  static std::vector<std::shared_ptr<Asset>> Import(const std::string& name, std::string_view extension,
                                                    std::vector<uint8_t> bytes, const nlohmann::json* meta);

  // Reads the file's bytes into its asset; throws InvalidDataException when they are unusable.
  using FormatReader =
      std::function<std::shared_ptr<Asset>(const std::string& name, std::vector<uint8_t> bytes)>;
  // Files with `extension` (with its dot, lower case) become one asset of `type`. Safe during
  // static initialisation.
  static void RegisterFormat(std::string extension, AssetType type, FormatReader reader);
};

}  // namespace Engine
