#include "platform/assets/BundleBuilder.h"

#include <zip.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Cannot read " + path.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

Hash128 BundleBuilder::HashOf(Entries entries) {
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<uint8_t> all;
  for (auto& [name, bytes] : entries) {
    all.insert(all.end(), name.begin(), name.end());
    all.push_back(0);
    all.insert(all.end(), bytes.begin(), bytes.end());
  }
  return Hash128::Compute(all);
}

void BundleBuilder::WriteZip(const fs::path& file, const Entries& entries, bool compress) {
  fs::create_directories(file.parent_path());
  fs::path temp = file;
  temp += ".tmp";
  int error = 0;
  zip* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw IOException("Cannot create " + temp.string());
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index =
        source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      std::string reason = zip_strerror(archive);
      zip_discard(archive);
      throw IOException("Cannot add " + name + " to " + file.string() + ": " + reason);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) {
    std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw IOException("Cannot write " + file.string() + ": " + reason);
  }
  fs::rename(temp, file);
}

BuiltBundle BundleBuilder::Build(const fs::path& folder, std::string name, const fs::path& outputFolder,
                                 std::vector<std::string> dependencies) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    throw IOException("The bundle folder " + folder.string() + " does not exist.");
  BuiltBundle built;
  built.name = Lower(std::move(name));
  std::string prefix = folder.filename().string();
  Entries entries;
  nlohmann::json index = nlohmann::json::object();
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string relative = fs::relative(file, folder).generic_string();
    if (relative == "bundle.json") {
      auto bytes = ReadFile(file);
      index = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (!index.is_object()) throw FormatException(file.string() + " is not a JSON object.");
      continue;
    }
    entries.emplace_back(prefix + "/" + relative, ReadFile(file));
  }
  if (index.contains("dependencies"))
    for (const auto& d : index["dependencies"]) dependencies.push_back(Lower(d.get<std::string>()));
  std::sort(dependencies.begin(), dependencies.end());
  dependencies.erase(std::unique(dependencies.begin(), dependencies.end()), dependencies.end());
  built.hash = HashOf(entries);
  built.dependencies = dependencies;
  index["name"] = built.name;
  index["dependencies"] = dependencies;
  std::string text = index.dump(2);
  entries.emplace_back("bundle.json", std::vector<uint8_t>(text.begin(), text.end()));
  built.file = outputFolder / built.name;
  WriteZip(built.file, entries);
  return built;
}

fs::path BundleBuilder::WriteManifestBundle(const std::vector<BuiltBundle>& bundles,
                                            const fs::path& outputFolder, const std::string& manifestName) {
  std::map<std::string, AssetBundleManifest::Entry> map;
  for (const auto& b : bundles) map[b.name] = {b.hash, b.dependencies};
  AssetBundleManifest manifest("AssetBundleManifest", std::move(map));
  std::string text = manifest.ToJson().dump(2);
  fs::path file = outputFolder / manifestName;
  std::string indexText = nlohmann::json{{"name", Lower(manifestName)}}.dump();
  WriteZip(file, {{"AssetBundleManifest.json", std::vector<uint8_t>(text.begin(), text.end())},
                  {"bundle.json", std::vector<uint8_t>(indexText.begin(), indexText.end())}});
  return file;
}

std::vector<BuiltBundle> BundleBuilder::BuildAll(const fs::path& root, const fs::path& outputFolder,
                                                 const std::string& manifestName) {
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  std::vector<BuiltBundle> built;
  for (const auto& folder : folders) built.push_back(Build(folder, folder.filename().string(), outputFolder));
  WriteManifestBundle(built, outputFolder, manifestName);
  return built;
}

}  // namespace Engine
