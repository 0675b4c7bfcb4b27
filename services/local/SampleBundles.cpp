#include "services/local/SampleBundles.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Md5.h"

namespace SampleServices {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  auto begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Engine::IOException("Cannot read " + file.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& file, const std::string& text) {
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw Engine::IOException("Cannot write " + temp.string());
  }
  fs::rename(temp, file);
}

// The files of a folder by their path below it, in path order.
std::map<std::string, fs::path> FilesBelow(const fs::path& folder) {
  std::map<std::string, fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) files[fs::relative(it->path(), folder).generic_string()] = it->path();
  return files;
}

// What the packing reads, as a text that changes with any of it: names, sizes and times.
std::string SourceStamp(const std::vector<std::pair<std::string, std::map<std::string, fs::path>>>& folders,
                        const std::vector<std::string>& indexOnly, const fs::path& masterData) {
  std::ostringstream stamp;
  for (const auto& [name, files] : folders) {
    stamp << name << '\n';
    for (const auto& [relative, file] : files)
      stamp << relative << ' ' << fs::file_size(file) << ' '
            << fs::last_write_time(file).time_since_epoch().count() << '\n';
  }
  for (const auto& name : indexOnly) stamp << "index " << name << '\n';
  stamp << fs::file_size(masterData) << ' ' << fs::last_write_time(masterData).time_since_epoch().count();
  return Engine::Md5::Hex(stamp.str());
}

std::vector<uint8_t> IndexOf(const std::string& name) {
  std::string text = nlohmann::json{{"name", name}, {"dependencies", nlohmann::json::array()}}.dump(2);
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

std::map<std::string, fs::path> SampleBundles::StreamedFiles(const fs::path& madeRoot) {
  return FilesBelow(madeRoot / kStreamingFolder);
}

std::vector<std::string> SampleBundles::PageBundleNames(const fs::path& masterData) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(masterData.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw Engine::IOException("Cannot open the master data " + masterData.string());
  }
  std::set<std::string> names{"Sounds_common", "Clicker_Scene", "Subtitles"};
  sqlite3_stmt* rows = nullptr;
  int prepared =
      sqlite3_prepare_v2(db, "SELECT bundle, bundle_common FROM vaz_lesson_page", -1, &rows, nullptr);
  if (prepared != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw Engine::IOException("The master data " + masterData.string() + " has no lesson pages: " + why);
  }
  while (sqlite3_step(rows) == SQLITE_ROW)
    for (int column = 0; column < 2; ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
      std::istringstream list(text ? text : "");
      for (std::string name; std::getline(list, name, ';');)
        if (!Trim(name).empty()) names.insert(Trim(name));
    }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return {names.begin(), names.end()};
}

std::map<int, std::string> SampleBundles::FirstLessons(const fs::path& masterData) {
  std::map<int, std::string> first;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(masterData.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return first;
  }
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT lesson_level, vaz_lesson_mid FROM vaz_lesson ORDER BY rowid", -1, &rows,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      if (id && *id) first.emplace(sqlite3_column_int(rows, 0), id);
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return first;
}

std::map<std::string, std::string> SampleBundles::PageLessons(const fs::path& masterData) {
  std::map<std::string, std::string> lessons;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(masterData.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return lessons;
  }
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT vaz_lesson_page_mid, vaz_lesson_mid FROM vaz_lesson_page", -1, &rows,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const auto* page = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      const auto* lesson = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      if (page && *page && lesson && *lesson) lessons.emplace(page, lesson);
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return lessons;
}

SampleBundles SampleBundles::Pack(const fs::path& committedRoot, const fs::path& madeRoot,
                                  const fs::path& masterData, const fs::path& folder) {
  // The made folders, each with the committed files of its name laid over it.
  std::vector<std::pair<std::string, std::map<std::string, fs::path>>> folders;
  std::set<std::string> filled;
  std::error_code ec;
  if (!fs::is_directory(madeRoot, ec)) throw Engine::IOException("No made content in " + madeRoot.string());
  std::vector<fs::path> made;
  for (const auto& entry : fs::directory_iterator(madeRoot))
    if (entry.is_directory() && entry.path().filename() != kStreamingFolder) made.push_back(entry.path());
  std::sort(made.begin(), made.end());
  for (const auto& source : made) {
    std::string name = source.filename().string();
    auto files = FilesBelow(source);
    for (auto& [relative, file] : FilesBelow(committedRoot / name)) files[relative] = file;
    // A bundle's index is its own; a folder's "bundle.json" would take its place.
    files.erase("bundle.json");
    folders.emplace_back(name, std::move(files));
    filled.insert(Lower(name));
  }
  std::vector<std::string> indexOnly;
  filled.insert("masterdata");
  for (const auto& name : PageBundleNames(masterData))
    if (filled.insert(Lower(name)).second) indexOnly.push_back(Lower(name));

  SampleBundles packed;
  packed.manifest = folder / kManifestName;
  fs::path record = folder / "packed.json";
  std::string stamp = SourceStamp(folders, indexOnly, masterData);
  if (fs::exists(record, ec) && fs::exists(packed.manifest, ec)) {
    auto bytes = ReadBytes(record);
    auto kept = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    bool whole = kept.is_object() && kept.value("stamp", "") == stamp && kept.contains("bundles");
    for (const auto& b : whole ? kept["bundles"] : nlohmann::json::array()) {
      Engine::BuiltBundle bundle;
      bundle.name = b.at("name").get<std::string>();
      bundle.file = folder / bundle.name;
      bundle.hash = Engine::Hash128::Parse(b.at("hash").get<std::string>());
      whole = whole && fs::exists(bundle.file, ec);
      packed.bundles.push_back(std::move(bundle));
    }
    if (whole) {
      packed.fileList = kept.at("fileList").get<std::string>();
      return packed;
    }
    packed.bundles.clear();
  }

  fs::create_directories(folder);
  for (const auto& [name, files] : folders) {
    Engine::BundleBuilder::Entries entries;
    for (const auto& [relative, file] : files) entries.emplace_back(name + "/" + relative, ReadBytes(file));
    Engine::BuiltBundle bundle;
    bundle.name = Lower(name);
    bundle.file = folder / bundle.name;
    // The content hash leaves the index out, as the bundle builder's does.
    bundle.hash = Engine::BundleBuilder::HashOf(entries);
    entries.emplace_back("bundle.json", IndexOf(bundle.name));
    Engine::BundleBuilder::WriteZip(bundle.file, entries);
    packed.bundles.push_back(std::move(bundle));
  }
  {
    // The master data as the bundle the loader asks for when bundles are in use.
    Engine::BundleBuilder::Entries entries{{"MasterData/master_data_online.bytes", ReadBytes(masterData)}};
    Engine::BuiltBundle bundle;
    bundle.name = "masterdata";
    bundle.file = folder / bundle.name;
    bundle.hash = Engine::BundleBuilder::HashOf(entries);
    entries.emplace_back("bundle.json", IndexOf(bundle.name));
    Engine::BundleBuilder::WriteZip(bundle.file, entries);
    packed.bundles.push_back(std::move(bundle));
  }
  for (const auto& name : indexOnly) {
    Engine::BuiltBundle bundle;
    bundle.name = name;
    bundle.file = folder / name;
    bundle.hash = Engine::BundleBuilder::HashOf({{"bundle.json", IndexOf(name)}});
    Engine::BundleBuilder::WriteZip(bundle.file, {{"bundle.json", IndexOf(name)}});
    packed.bundles.push_back(std::move(bundle));
  }
  Engine::BundleBuilder::WriteManifestBundle(packed.bundles, folder, kManifestName);

  nlohmann::json infos = nlohmann::json::array();
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& bundle : packed.bundles) {
    auto bytes = ReadBytes(bundle.file);
    infos.push_back({{"bundleName", bundle.name},
                     {"hash", Engine::Md5::Hex(std::string(bytes.begin(), bytes.end()))},
                     {"fileSize", static_cast<int64_t>(bytes.size())}});
    kept.push_back({{"name", bundle.name}, {"hash", bundle.hash.ToString()}});
  }
  packed.fileList = nlohmann::json{{"assetbundleFileInfos", infos}}.dump();
  WriteText(record,
            nlohmann::json{{"stamp", stamp}, {"bundles", kept}, {"fileList", packed.fileList}}.dump(2));
  return packed;
}

}  // namespace SampleServices
