/*
 * Reads and replaces the GUID in the first line of a document, and compares asset paths. Both
 * readers end in GuidOfLine and answer with the empty GUID when there is nothing usable. Replacing
 * works on the whole text in memory: it splits the text into lines, swaps the first and writes
 * everything back in one step.
 */
#include "script/document/ScriptFileUtility.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "engine/debug/Debug.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Files.h"

namespace VeskScript {

namespace {

Engine::Guid GuidOfLine(std::string_view line) {
  auto at = line.find("guid=");
  auto end = line.rfind('>');
  // The value starts five characters after the match, past "guid=". In "<script guid=>" the match
  // is at 8 and the bracket at 13, so 13 <= 8 + 5 catches the empty value before the length is
  // computed.
  if (at == std::string_view::npos || end == std::string_view::npos || end <= at + 5) return {};
  return Engine::Guid::TryParse(line.substr(at + 5, end - at - 5)).value_or(Engine::Guid());
}

}  // namespace

Engine::Guid ScriptFileUtility::GetGuidFromFile(std::istream& reader) {
  try {
    std::string line;
    if (!std::getline(reader, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return GuidOfLine(line);
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return {};
  }
}

Engine::Guid ScriptFileUtility::GetGuidFromFile(const Engine::TextAsset* asset) {
  if (!asset) return {};
  std::istringstream reader(asset->text());
  return GetGuidFromFile(reader);
}

void ScriptFileUtility::ReplaceGUIDInFile(const std::filesystem::path& path, const Engine::Guid& guid) {
  std::string text = Engine::Files::ReadAllText(path);
  // The byte order mark would hide the opening tag from starts_with; it is put back on writing.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (text.empty()) return;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // A carriage return and line feed pair is one break, otherwise each such line would be
    // followed by an empty one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  if (lines.empty()) return;
  if (lines[0].starts_with("<script"))
    lines[0] = "<script guid=" + guid.ToString() + ">";
  else if (lines[0].starts_with("<library"))
    lines[0] = "<library guid=" + guid.ToString() + ">";
  else
    return;
  std::string out = "\xEF\xBB\xBF";
  // Every line ends in a plain line feed, whatever breaks the file had, and the last line gains
  // one if it had none.
  for (const auto& line : lines) out += line + "\n";
  // A crash mid-write leaves the old file whole.
  Engine::Files::ReplaceAtomically(path, out);
}

bool ScriptFileUtility::IsPathsEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which bytes above 127 can be as plain char.
    char x = a[i] == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
    char y = b[i] == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
    if (x != y) return false;
  }
  return true;
}

}  // namespace VeskScript
