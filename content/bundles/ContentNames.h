#pragma once
// Names from the manifest, the file list, master data or addresses become file names below the
// content folders only through these checks, so that no outside text can reach another path.
#include <filesystem>
#include <string>
#include <string_view>

namespace AssetBundleManager {

class ContentNames {
 public:
  // Lower-case letters, digits, '_', '-' and '.', at most 128 of them, and neither "." nor "..".
  static bool IsSafeName(std::string_view name);
  // ASCII lower case (bundle names are lower-cased everywhere).
  static std::string Lower(std::string_view name);
  // True when `path` lies strictly inside `root` (both resolved as far as they exist).
  static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root);
};

}  // namespace AssetBundleManager
