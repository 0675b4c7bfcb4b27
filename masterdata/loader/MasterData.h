#pragma once
// The master-data file of one data phase: "master_data_{0}.bytes" in the persistent data folder,
// an SQLite database opened read-only. This class copies the packaged database there and loads
// every start-up table from it. Stateless; main thread only.
#include <string>
#include <string_view>

#include "platform/assets/TextAsset.h"

namespace Orvane {

class MasterData {
 public:
  // "master_data_{0}.bytes" and its path "{0}/{1}" in the persistent data folder.
  static std::string FileName(std::string_view phase);
  static std::string FilePath(std::string_view phase);
  // The packaged copy's resource path "MasterData/master_data_{0}".
  static std::string AssetPath(std::string_view phase);

  // Copies the packaged database of the phase (from the "masterdata" bundle when content bundles
  // are in use and it is loaded, else the built-in resource) to the file, then loads it. True, or
  // an exception: a missing asset, a failed write, or a failed load.
  bool LoadAssetbundle(std::string_view phase);
  // The same from the copy built into the app, never from a bundle: the fallback when a load fails.
  bool LoadShippedCopy(std::string_view phase);
  // Writes the asset's bytes as the file (through a temporary file, renamed into place) unless
  // the file already holds the same bytes by MD5.
  void CopyTextAssetToDatabase(const std::string& path, const Engine::TextAsset& asset);
  // Opens the file read-only and reads every start-up table; only when all have been read do they
  // replace the loaded tables, together. True, or an exception (MasterTableException, or
  // SQLite::Exception when the file cannot be opened); the connection is closed on every path.
  bool Load(std::string_view phase);
};

}  // namespace Orvane
