/*
 * Puts a phase's packaged database on the device and reads it into the master tables. Both
 * packaged routes look up the asset, hand its bytes to CopyTextAssetToDatabase and finish in Load,
 * which can also be called alone for a file already in place. Failures travel as exceptions, so a
 * returned value is true.
 */
#include "masterdata/loader/MasterData.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/resources/Resources.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Md5.h"

namespace Orvane {

std::string MasterData::FileName(std::string_view phase) {
  return Engine::Format("master_data_{0}.bytes", phase);
}

std::string MasterData::FilePath(std::string_view phase) {
  return Engine::Format("{0}/{1}", Engine::Application::PersistentDataPath(), FileName(phase));
}

std::string MasterData::AssetPath(std::string_view phase) {
  // No extension here, unlike FileName: "online" gives "MasterData/master_data_online".
  return Engine::Format("MasterData/master_data_{0}", phase);
}

bool MasterData::LoadAssetbundle(std::string_view phase) {
  std::string path = FilePath(phase);
  auto asset = ::Resources::Load<Engine::TextAsset>(AssetPath(phase));
  if (!asset) throw Engine::FileNotFoundException("not found text asset : " + AssetPath(phase));
  CopyTextAssetToDatabase(path, *asset);
  return Load(phase);
}

bool MasterData::LoadShippedCopy(std::string_view phase) {
  auto asset = Engine::Resources::Load<Engine::TextAsset>(AssetPath(phase));
  if (!asset) throw Engine::FileNotFoundException("not found text asset : " + AssetPath(phase));
  CopyTextAssetToDatabase(FilePath(phase), *asset);
  return Load(phase);
}

void MasterData::CopyTextAssetToDatabase(const std::string& path, const Engine::TextAsset& asset) {
  // FileExists is tested first, so the MD5 of a missing file is never asked for.
  if (Engine::Files::FileExists(path) &&
      CommonExtension::CalculateMD5FromFile(path) == Engine::Md5::Hex(std::span(asset.bytes()))) {
    Debug::Log("File is same with text asset. skip copying.");
    return;
  }
  // The folder must exist before the file can be written into it.
  Engine::Files::CreateDirectory(std::filesystem::path(path).parent_path());
  // Through a new file and a rename: a write cut short must not leave a broken database behind.
  Engine::Files::ReplaceAtomically(path, std::span(asset.bytes()));
}

bool MasterData::Load(std::string_view phase) {
  // Rows are collected in the batch first. If Read throws, PublishAll is not reached and the
  // tables in use stay as they were.
  table::TableBatch batch;
  {
    // One connection on one thread: SQLite's per-call connection lock would only cost time.
    SQLite::Database db(FilePath(phase), SQLite::OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    batch.Read(db, StartupTables{});
  }
  // The inner scope has ended, so the connection is already closed when the new tables become
  // visible.
  batch.PublishAll();
  return true;
}

}  // namespace Orvane
