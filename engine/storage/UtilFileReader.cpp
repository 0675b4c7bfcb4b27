/*
 * Turns a file name and a folder into one path, then reads, writes or deletes that file. Names
 * pass through FileIn before the disk is touched at that path, and a refused name ends the call
 * with an empty result or no action. Writes meet in WriteOwnerOnly, which prepares the folder and
 * replaces the whole file. Save-folder texts carry a length prefix, while line files are plain
 * text ended by a newline.
 */
#include "engine/storage/UtilFileReader.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

std::string UtilFileReader::savePath() {
  return Engine::Format("{0}/{1}/Save", Engine::Application::PersistentDataPath(),
                        CommonGlobalStateData::AppDataRootFolder());
}

std::optional<std::string> UtilFileReader::FileIn(std::string_view filename, std::string_view path) {
  // Both slash kinds are refused on every platform. A NUL is refused too, because a C file call
  // would end the path there and open a different name.
  if (filename.empty() || filename == "." || filename == ".." ||
      filename.find('/') != std::string_view::npos || filename.find('\\') != std::string_view::npos ||
      filename.find('\0') != std::string_view::npos) {
    Debug::LogError("refused file name outside its folder : " + std::string(filename));
    return std::nullopt;
  }
  return std::string(path) + std::string(filename);
}

void UtilFileReader::WriteOwnerOnly(const std::string& file, const std::string& folder,
                                    std::span<const uint8_t> data) {
  // Only the folders made here are restricted: a parent the user has (~/.local) stays as it is.
  std::vector<std::filesystem::path> missing;
  // Walks upward and notes each folder that does not exist yet. With only /d present,
  // "/d/Vesk/Save" yields Save and then Vesk. This has to run before CreateDirectory, after which
  // nothing would be missing.
  for (std::filesystem::path dir = std::filesystem::path(folder).lexically_normal();
       !dir.empty() && !Engine::Files::Exists(dir); dir = dir.parent_path()) {
    missing.push_back(dir);
    // The root is its own parent, so without this the walk could not end there.
    if (dir == dir.parent_path()) break;
  }
  Engine::Files::CreateDirectory(folder);
  for (const auto& dir : missing) ::chmod(dir.c_str(), 0700);
  Engine::Files::ReplaceAtomically(file, data, /*ownerOnly=*/true);
}

std::optional<std::string> UtilFileReader::SaveFile(std::string_view filename, SaveType saveType) {
  // For a SaveType other than None the enum name becomes the file name and the caller's filename
  // is ignored.
  std::string name = saveType == SaveType::None ? std::string(filename) : Engine::EnumName(saveType);
  return FileIn(name, savePath() + "/");
}

bool UtilFileReader::SDCardHasTextFile(std::string_view filename, SaveType saveType) {
  if (!Engine::Files::DirectoryExists(savePath())) return false;
  auto file = SaveFile(filename, saveType);
  return file && Engine::Files::FileExists(*file);
}

void UtilFileReader::SDCardSaveTextFile(std::string_view text, std::string_view filename, SaveType saveType) {
  auto file = SaveFile(filename, saveType);
  if (!file) return;
  WriteOwnerOnly(*file, savePath(), EncodeLengthPrefixed(text));
}

std::string UtilFileReader::SDCardLoadTextFile(std::string_view filename, SaveType saveType) {
  auto file = SaveFile(filename, saveType);
  // A missing file and a refused name give the same empty text as a stored empty one;
  // SDCardHasTextFile tells them apart.
  if (!file || !Engine::Files::FileExists(*file)) return {};
  return DecodeLengthPrefixed(Engine::Files::ReadAllBytes(*file));
}

void UtilFileReader::SDCardSaveTextLineFile(std::string_view text, std::string_view filename,
                                            std::string_view path) {
  auto file = FileIn(filename, path);
  if (!file) return;
  std::string line(text);
  line += '\n';
  WriteOwnerOnly(*file, std::string(path),
                 std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
}

std::string UtilFileReader::SDCardLoadTextLineFile(std::string_view filename, std::string_view path) {
  auto file = FileIn(filename, path);
  if (!file) return {};
  // Reading creates the folder, unlike the record loader, which leaves the disk as it is.
  Engine::Files::CreateDirectory(std::string(path));
  if (!Engine::Files::FileExists(*file)) return {};
  std::string text = Engine::Files::ReadAllText(*file);
  // Cutting at the first CR or LF drops the newline added by the save and also handles files with
  // CRLF endings.
  auto end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

void UtilFileReader::SDCardDeleteFile(std::string_view filename, std::string_view path) {
  auto file = FileIn(filename, path);
  if (file && Engine::Files::FileExists(*file)) Engine::Files::Delete(*file);
}

std::vector<uint8_t> UtilFileReader::EncodeLengthPrefixed(std::string_view text) {
  std::vector<uint8_t> out;
  uint32_t length = static_cast<uint32_t>(text.size());
  // Seven bits go out per round, lowest first, and the high bit says more follow. 200 gives 0xC8
  // (72 + 128), then 0x01. The body runs at least once, so an empty text still writes one zero
  // byte.
  do {
    uint8_t byte = length & 0x7F;
    length >>= 7;
    out.push_back(length ? byte | 0x80 : byte);
  } while (length);
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

std::string UtilFileReader::DecodeLengthPrefixed(std::span<const uint8_t> data) {
  uint64_t length = 0;
  size_t pos = 0;
  for (int shift = 0;; shift += 7) {
    if (pos >= data.size())
      throw Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
    // Shifts 0, 7, 14, 21 and 28 allow five length bytes; a sixth is refused. The 35 bits they can
    // carry fit the 64-bit length, so nothing is lost before the comparison below.
    if (shift > 28)
      throw Engine::FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
    uint8_t byte = data[pos++];
    length |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) break;
  }
  // The length is checked against what the file holds before anything is copied.
  if (length > data.size() - pos)
    throw Engine::EndOfStreamException("Unable to read beyond the end of the stream.");
  return std::string(reinterpret_cast<const char*>(data.data() + pos), static_cast<size_t>(length));
}
