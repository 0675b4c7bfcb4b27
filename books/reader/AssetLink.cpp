/*
 * Splits an asset path into name, extension and resource path and stores the parts beside the
 * path. The constructor and the setters all go through DeriveAssetPath, while copying takes the
 * stored parts as they are. A refused path is recorded in the parts; only a null pointer throws.
 */
#include "books/reader/AssetLink.h"

#include <cctype>
#include <string_view>

#include "platform/runtime/Errors.h"

namespace VeskBook2::Assets {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// A path that leaves the book's folders: a ".." segment, a leading slash or a drive letter.
bool LeavesBookFolders(std::string_view path) {
  if (!path.empty() && path.front() == '/') return true;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return true;
  // Compares whole segments, so "a/../b" is caught and "a..b" is not. Only '/' separates them, so
  // callers convert backslashes first.
  for (std::size_t start = 0; start <= path.size();) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

AssetPathParts DeriveAssetPath(const std::string& path) {
  AssetPathParts parts;
  if (path.empty()) return parts;
  auto slash = path.rfind('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last dot of the file name counts: "p1.a.bytes" gives "p1.a" and ".bytes", and dots in
  // folder names are ignored.
  auto dot = file.rfind('.');
  if (dot == std::string::npos) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.extension = file.substr(dot);
  }
  std::string stripped = path;
  ReplaceAll(stripped, kBookResourcesPrefix, "");
  auto cut = stripped.rfind('/');
  std::string directory = cut == std::string::npos ? std::string() : stripped.substr(0, cut);
  std::string resource = directory.empty() ? parts.name : directory + "/" + parts.name;
  ReplaceAll(resource, "\\", "/");
  std::string normalised = path;
  ReplaceAll(normalised, "\\", "/");
  // Both forms are checked because dropping the prefix can expose a leading slash: a rest of
  // "/a/x.bytes" gives the resource "/a/x". A refused path keeps its name and extension.
  if (LeavesBookFolders(normalised) || LeavesBookFolders(resource)) {
    parts.refused = true;
    return parts;
  }
  parts.resourcePath = resource;
  return parts;
}

AssetLinkBase::AssetLinkBase(const char* path, std::string guid) : guid_(std::move(guid)) {
  if (!path) throw Engine::ArgumentNullException("path");
  path_ = path;
  parts_ = DeriveAssetPath(path_);
}

AssetLinkBase::AssetLinkBase(const AssetLinkBase& other)
    : IAssetLink(other), path_(other.path_), guid_(other.guid_), parts_(other.parts_) {}

AssetLinkBase& AssetLinkBase::operator=(const AssetLinkBase& other) {
  path_ = other.path_;
  guid_ = other.guid_;
  parts_ = other.parts_;
  return *this;
}

void AssetLinkBase::SetAssetPath(const std::string& value) {
  path_ = value;
  parts_ = DeriveAssetPath(path_);
}

void AssetLinkBase::SetAssetPath(const char* value) {
  if (!value) throw Engine::ArgumentNullException("value");
  SetAssetPath(std::string(value));
}

}  // namespace VeskBook2::Assets
