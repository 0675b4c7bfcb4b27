#pragma once
// The sample's pictures and clips as the app's content bundles. Every folder of the made content
// becomes the bundle of its lower-cased name, holding the folder's files (and the committed files
// of a folder of the same name, which win, as they do among the built-in resources); every bundle
// name that a lesson page of the master data asks for, or that the launchers add, and that no
// folder fills, becomes a bundle of its index alone. The manifest and the file list (sizes and
// MD5s) go beside them. Packing is done once into its folder and reused while the sources stay as
// they were.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/BundleBuilder.h"

namespace SampleServices {

struct SampleBundles {
  static constexpr const char* kManifestName = "linux";

  std::vector<Engine::BuiltBundle> bundles;
  std::filesystem::path manifest;
  // The file list's JSON: {"assetbundleFileInfos": [{"bundleName", "hash", "fileSize"}, ...]}.
  std::string fileList;

  // Packs into `folder` (or reuses what an earlier run packed there from the same sources).
  // IOException or FormatException when a source cannot be read.
  static SampleBundles Pack(const std::filesystem::path& committedRoot, const std::filesystem::path& madeRoot,
                            const std::filesystem::path& masterData, const std::filesystem::path& folder);

  // The made files below the folder kStreamingFolder by their path below it ("songs/a.mp4"): what
  // the content server streams at those addresses. That folder is no bundle.
  static constexpr const char* kStreamingFolder = "Streaming";
  static std::map<std::string, std::filesystem::path> StreamedFiles(const std::filesystem::path& madeRoot);

  // The bundle names the lesson pages of a master-data file list ("bundle" and "bundle_common"),
  // with the shared bundles the launchers add; Engine::IOException when the file cannot be read.
  static std::vector<std::string> PageBundleNames(const std::filesystem::path& masterData);
  // The first lesson (in table order) of each lesson level of the master data: the lesson a child
  // of that level starts with. Empty when the master data has no lessons.
  static std::map<int, std::string> FirstLessons(const std::filesystem::path& masterData);
  // The lesson of each lesson page of the master data. Empty when it names none.
  static std::map<std::string, std::string> PageLessons(const std::filesystem::path& masterData);
};

}  // namespace SampleServices
