#pragma once
// Operations on whole script and library documents: the GUID of the first line, replacing it in a
// file, and comparing asset paths.
#include <filesystem>
#include <istream>
#include <memory>
#include <string_view>

#include "platform/runtime/Guid.h"

namespace Engine {
class TextAsset;
}

namespace VeskScript {

class ScriptFileUtility {
 public:
  // The GUID between "guid=" and the last ">" of the first line; the empty GUID for anything else.
  // Reads only the first line.
  static Engine::Guid GetGuidFromFile(std::istream& reader);
  static Engine::Guid GetGuidFromFile(const Engine::TextAsset* asset);
  // Rewrites the "<script ...>" or "<library ...>" first line with the new GUID through a new file
  // renamed over the old one; any other file is left as it is. File errors reach the caller.
  static void ReplaceGUIDInFile(const std::filesystem::path& path, const Engine::Guid& guid);
  // Same length, then equal ignoring letter case with '\' read as '/'.
  static bool IsPathsEqual(std::string_view a, std::string_view b);
};

}  // namespace VeskScript
