#pragma once
// File helpers with the platform's errors: a missing file raises FileNotFoundException, any other
// failure IOException, each naming the path. Paths are UTF-8 text or std::filesystem paths.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Files {
 public:
  using Path = std::filesystem::path;

  static bool Exists(const Path& path);  // a file or a directory
  static bool FileExists(const Path& path);
  static bool DirectoryExists(const Path& path);
  static std::uint64_t FileSize(const Path& path);

  // Only a regular file is read: a FIFO, socket or device in its place is an IOException at once
  // (it is opened without blocking), never a read that waits for ever.
  static std::vector<std::uint8_t> ReadAllBytes(const Path& path);
  static std::string ReadAllText(const Path& path);

  // Create or truncate, then write. The folder must exist.
  static void WriteAllBytes(const Path& path, std::span<const std::uint8_t> data);
  static void WriteAllText(const Path& path, std::string_view text);
  static void AppendAllBytes(const Path& path, std::span<const std::uint8_t> data);
  static void AppendAllText(const Path& path, std::string_view text);

  // Writes a temporary file beside `path`, flushes and syncs it, renames it over `path` and syncs
  // the folder: readers see the old content or the new, never a mix, even after a power cut.
  // The app's files are its own: the file gets mode 0600 unless `ownerOnly` is false (then the
  // umask decides). On failure the old file is left as it was.
  static void ReplaceAtomically(const Path& path, std::span<const std::uint8_t> data, bool ownerOnly = true);
  static void ReplaceAtomically(const Path& path, std::string_view text, bool ownerOnly = true);
  // Removes the temporary files that replacements of `path` left when their process was killed
  // (those of processes still running are kept); returns how many went. Stores call it at open.
  static int RemoveLeftoverTemporaries(const Path& path);

  // Removes a file; false when there was none. A directory is refused (use DeleteDirectory).
  static bool Delete(const Path& path);
  // Creates the folder and its missing parents; nothing when it exists.
  static void CreateDirectory(const Path& path);
  // Removes an empty folder, or with `recursive` a whole tree; recursive removal is refused
  // (IOException) unless the folder lies strictly inside one of the app's folders
  // (persistent data, temporary cache, external files). False when there was no folder.
  static bool DeleteDirectory(const Path& path, bool recursive = false);

  // Full paths of the files (or folders) directly inside `dir`, sorted by name.
  static std::vector<std::string> GetFiles(const Path& dir);
  static std::vector<std::string> GetDirectories(const Path& dir);

  // Moves or renames a file or folder; with `overwrite` an existing target file is replaced.
  static void Move(const Path& from, const Path& to, bool overwrite = false);
  // Copies a file; with `overwrite` an existing target is replaced.
  static void Copy(const Path& from, const Path& to, bool overwrite = false);

  // Space of the file system holding `path` (statvfs): free for the app, and total, in bytes.
  static std::uint64_t FreeSpace(const Path& path);
  static std::uint64_t TotalSpace(const Path& path);

  // Renames a file that cannot be trusted to "<path>.<tag>-<n>" (first free n from 1) so that it is
  // kept for a look and never overwritten; returns the new path, or empty when the rename failed.
  static std::string KeepAside(const Path& path, std::string_view tag = "corrupt");

  // True when `path` (its folder resolved through symbolic links) lies strictly inside `root`.
  static bool IsInside(const Path& path, const Path& root);
};

}  // namespace Engine
