/*
 * Decides byte by byte which outside names may serve as file names, and leaves the path check to
 * the platform's file helpers.
 */
#include "content/bundles/ContentNames.h"

#include "platform/device/Files.h"

namespace AssetBundleManager {

// Capitals are refused, not folded, so a mixed-case name has to go through Lower first. No slash
// is allowed, so an accepted name is a single path component.
bool ContentNames::IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string ContentNames::Lower(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool ContentNames::IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
  return Engine::Files::IsInside(path, root);
}

}  // namespace AssetBundleManager
