#pragma once
// Builds content bundles from folders (tests, benchmarks and the embedded default content):
// each file keeps its path below the folder's parent, so the folder "BookPageCommon" gives
// entries "BookPageCommon/Pages/PageEnd.png". A "bundle.json" in the folder
// ({"dependencies": [...]}) names the bundles it needs; it becomes the bundle's index.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetBundle.h"

namespace Engine {

struct BuiltBundle {
  std::string name;
  std::filesystem::path file;
  Hash128 hash;
  std::vector<std::string> dependencies;
};

class BundleBuilder {
 public:
  using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

  // Writes "<outputFolder>/<name>" (lower-cased). IOException when the folder cannot be read.
  static BuiltBundle Build(const std::filesystem::path& folder, std::string name,
                           const std::filesystem::path& outputFolder,
                           std::vector<std::string> dependencies = {});
  // One bundle per subfolder of `root`, named after it, and the manifest bundle `manifestName`.
  static std::vector<BuiltBundle> BuildAll(const std::filesystem::path& root,
                                           const std::filesystem::path& outputFolder,
                                           const std::string& manifestName);
  static std::filesystem::path WriteManifestBundle(const std::vector<BuiltBundle>& bundles,
                                                   const std::filesystem::path& outputFolder,
                                                   const std::string& manifestName);
  // A zip of the entries as given (deflated or stored), written through a temporary file.
  static void WriteZip(const std::filesystem::path& file, const Entries& entries, bool compress = true);
  // The content hash of a set of entries: MD5 over names and bytes in name order.
  static Hash128 HashOf(Entries entries);
};

}  // namespace Engine
