/*
 * Opens zip archives as bundles and turns their entries into assets on demand. Both ways in, a
 * file or a block of memory, meet in Adopt, which lists the entries and then enters the bundle in
 * a per-world registry that refuses a second loaded bundle of the same name. Loading goes from a
 * name through FindEntry to ImportEntry, which reads, imports and caches the entry under the
 * bundle's mutex_. The async forms run the same code on another thread and hand back a shared
 * future. Unload closes the archive, after which loads find nothing.
 */
#include "platform/assets/AssetBundle.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <fstream>

#include "platform/assets/AssetImporter.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// An entry claiming more than this is refused before any memory is taken.
constexpr zip_uint64_t kMaxEntrySize = 512ULL * 1024 * 1024;
// Deflate gives at most 1032 bytes per compressed byte (258 per two-bit code); other methods
// are held to the same bound, which no real bundle entry comes near.
constexpr zip_uint64_t kMaxExpansion = 1032;
// Headroom for very small entries: 2 compressed bytes may claim up to 2 * 1032 + 1024 = 3088
// bytes.
constexpr zip_uint64_t kExpansionSlack = 1024;
constexpr const char* kIndexEntry = "bundle.json";
constexpr const char* kManifestName = "assetbundlemanifest";

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char above 127 can have.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Cuts at the last dot, but only within the last path part: "a.b/icon" stays whole, and
// "ui/icon.png" becomes "ui/icon". A part that starts with its only dot is a name, not an
// extension. Without a slash, slash + 1 wraps from npos to 0, so ".hidden" is kept by the same
// test.
std::string WithoutExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
    return path;
  return path.substr(0, dot);
}

std::string FileStem(const std::string& path) {
  std::string noExt = WithoutExtension(path);
  size_t slash = noExt.rfind('/');
  return slash == std::string::npos ? noExt : noExt.substr(slash + 1);
}

// Keeps the dot, so "ui/icon.png" gives ".png"; a path without an extension gives an empty string.
std::string Extension(const std::string& path) {
  std::string noExt = WithoutExtension(path);
  return path.substr(noExt.size());
}

// Holds weak pointers, so being listed keeps no bundle alive; its users own it. Where both locks
// are needed, this mutex is taken before a bundle's mutex_ (through isLoaded), and new code must
// keep that order to avoid a deadlock.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::weak_ptr<AssetBundle>> bundles;
};

// The bundles loaded in this world; loads on pool threads hold it while they use it.
PerWorld<Registry> registry;

// Callers keep the returned pointer in a local declared before their lock, so the registry
// outlives the lock on its mutex.
std::shared_ptr<Registry> Loaded() { return registry.Share(); }

}  // namespace

// Reads two digits per byte, high half first, in either case: "1f" gives 1 * 16 + 15 = 31. The
// length test up front keeps hex[2 * i + 1] within the text for all 16 bytes.
Hash128 Hash128::Parse(std::string_view hex) {
  if (hex.size() != 32)
    throw FormatException("A 128-bit hash is 32 hex digits: \"" + std::string(hex) + "\"");
  Hash128 h;
  for (size_t i = 0; i < 16; ++i) {
    auto digit = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      throw FormatException("A 128-bit hash is 32 hex digits: \"" + std::string(hex) + "\"");
    };
    h.bytes[i] = static_cast<uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
  }
  return h;
}

Hash128 Hash128::Compute(std::span<const uint8_t> data) {
  Hash128 h;
  unsigned int length = 0;
  // MD5 writes 16 bytes, so the bytes array must never be made shorter than that.
  EVP_Digest(data.data(), data.size(), h.bytes.data(), &length, EVP_md5(), nullptr);
  return h;
}

std::string Hash128::ToString() const {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) out += digits[b >> 4], out += digits[b & 15];
  return out;
}

bool Hash128::isValid() const {
  return std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; });
}

// Builds a manifest from the JSON shape that ToJson writes. A malformed part throws, so a manifest
// is never half filled. A bundle without "dependencies" gets an empty list.
std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& json,
                                                                   std::string name) {
  if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_object())
    throw FormatException("The bundle manifest has no \"bundles\" object.");
  std::map<std::string, Entry> bundles;
  for (const auto& [bundle, value] : json["bundles"].items()) {
    if (!value.is_object() || !value.contains("hash") || !value["hash"].is_string())
      throw FormatException("The bundle \"" + bundle + "\" of the manifest has no hash.");
    Entry e;
    e.hash = Hash128::Parse(value["hash"].get<std::string>());
    if (value.contains("dependencies")) {
      if (!value["dependencies"].is_array())
        throw FormatException("The dependencies of \"" + bundle + "\" are not a list.");
      for (const auto& d : value["dependencies"]) {
        if (!d.is_string()) throw FormatException("A dependency of \"" + bundle + "\" is not a name.");
        e.dependencies.push_back(Lower(d.get<std::string>()));
      }
    }
    // Keys and dependencies are stored in lower case because the lookups lower the name they are
    // given. Of two names that differ only in case, the one visited later replaces the other.
    bundles[Lower(bundle)] = std::move(e);
  }
  return std::make_shared<AssetBundleManifest>(std::move(name), std::move(bundles));
}

nlohmann::json AssetBundleManifest::ToJson() const {
  nlohmann::json bundles = nlohmann::json::object();
  for (const auto& [name, e] : bundles_)
    bundles[name] = {{"hash", e.hash.ToString()}, {"dependencies", e.dependencies}};
  return {{"bundles", bundles}};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : bundles_) out.push_back(name);
  return out;
}

// An unknown bundle gives a default Hash128, not an error.
Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
  auto it = bundles_.find(Lower(bundle));
  return it == bundles_.end() ? Hash128{} : it->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
  auto it = bundles_.find(Lower(bundle));
  return it == bundles_.end() ? std::vector<std::string>{} : it->second.dependencies;
}

// Walks the dependencies breadth first, using queue as both worklist and history. If a needs b and
// c, and b needs c and a, the queue grows from [b, c] to [b, c, c, a] and the result is b, c: the
// second c is a duplicate and a is the bundle itself. Each name is expanded at most once, so
// cycles end. A bundle comes before the ones that only it brings in, so this is not a load order.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
  std::vector<std::string> out;
  std::vector<std::string> queue = GetDirectDependencies(bundle);
  std::string self = Lower(bundle);
  for (size_t i = 0; i < queue.size(); ++i) {
    const std::string& d = queue[i];
    if (d == self || std::find(out.begin(), out.end(), d) != out.end()) continue;
    out.push_back(d);
    // Growing the queue can move its strings and leave d dangling, so d must not be used after
    // this line.
    for (auto& next : GetDirectDependencies(d)) queue.push_back(next);
  }
  return out;
}

// A request that was never started has no future and counts as done; its bundle is then null.
bool AssetBundleCreateRequest::IsDone() const {
  return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Being done wins over the stored value, so a failed load also ends at 1 although its thread
// stopped storing earlier.
float AssetBundleCreateRequest::progress() const {
  if (IsDone()) return 1.0f;
  return progress_ ? progress_->load() : 0.0f;
}

// Waits for the load if it is still running; poll IsDone first to avoid blocking.
std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() const {
  return result_.valid() ? result_.get() : nullptr;
}

bool AssetBundleRequest::IsDone() const {
  return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Blocks until the load ends, then gives the first asset that matched the requested type, or null
// when none did.
std::shared_ptr<Asset> AssetBundleRequest::asset() const {
  if (!result_.valid()) return nullptr;
  const auto& all = result_.get();
  return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<Asset>> AssetBundleRequest::allAssets() const {
  return result_.valid() ? result_.get() : std::vector<std::shared_ptr<Asset>>{};
}

// Closes the archive in the body, before the members go, because an archive opened from memory
// reads from memory_.
AssetBundle::~AssetBundle() {
  if (archive_) zip_discard(archive_);
  auto held = Loaded();
  Registry& r = *held;
  std::lock_guard lock(r.mutex);
  auto it = r.bundles.find(name_);
  // By now this bundle's own weak pointer has expired. An entry that has not expired belongs to a
  // newer bundle that took over the name after an Unload, and it must stay.
  if (it != r.bundles.end() && it->second.expired()) r.bundles.erase(it);
}

// Takes ownership of the archive only when it succeeds. On a throw, archive_ is set to null first,
// so that the bundle's destructor and the caller do not both discard the same archive.
std::shared_ptr<AssetBundle> AssetBundle::Adopt(zip* archive, std::string name, std::vector<uint8_t> memory,
                                                uint64_t archiveSize) {
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->archive_ = archive;
  bundle->memory_ = std::move(memory);
  // Must be set before ReadEntries, which may read the index through ReadEntry, where sizes are
  // checked against it.
  bundle->archiveSize_ = archiveSize;
  bundle->name_ = Lower(name);
  try {
    bundle->ReadEntries();
  } catch (...) {
    // The caller discards the archive.
    bundle->archive_ = nullptr;
    throw;
  }
  try {
    RegisterLoaded(bundle);
  } catch (...) {
    bundle->archive_ = nullptr;
    throw;
  }
  return bundle;
}

// Lists the entries that can be loaded. Directories and import-settings files are left out;
// ImportEntry looks up the settings when it reads the entry they belong to.
void AssetBundle::ReadEntries() {
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    if (!entry) continue;
    std::string e(entry);
    if (e.empty() || e.back() == '/' || AssetImporter::IsMetaFile(e)) continue;
    if (e == kIndexEntry) {
      auto index = nlohmann::json::parse(ReadEntry(e), nullptr, false);
      if (index.is_discarded() || !index.is_object())
        throw InvalidDataException("The index of bundle '" + name_ + "' is not JSON.");
      // The index's name replaces the one passed in. This happens before RegisterLoaded, so the
      // clash test uses the final name.
      if (index.contains("name") && index["name"].is_string())
        name_ = Lower(index["name"].get<std::string>());
      continue;
    }
    entries_.push_back(std::move(e));
  }
}

// Refuses a name only while its holder is still loaded. An entry whose bundle is gone or has been
// unloaded is simply overwritten, so a bundle can be loaded again after Unload.
void AssetBundle::RegisterLoaded(const std::shared_ptr<AssetBundle>& bundle) {
  auto held = Loaded();
  Registry& r = *held;
  std::lock_guard lock(r.mutex);
  auto it = r.bundles.find(bundle->name_);
  if (it != r.bundles.end()) {
    if (auto other = it->second.lock(); other && other->isLoaded()) {
      // Not registered: the destructor must not drop the other bundle's entry.
      bundle->name_.clear();
      throw InvalidOperationException(
          "The AssetBundle '" + other->name_ +
          "' can't be loaded because another AssetBundle with the same files is already loaded.");
    }
  }
  r.bundles[bundle->name_] = bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    throw FileNotFoundException("The bundle file " + file.string() + " does not exist.");
  int error = 0;
  zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    std::string reason = zip_error_strerror(&e);
    zip_error_fini(&e);
    // Failing to open or read the file is an I/O error; any other code means the bytes do not form
    // a usable zip archive.
    if (error == ZIP_ER_OPEN || error == ZIP_ER_READ)
      throw IOException("The bundle " + file.string() + " cannot be read: " + reason);
    throw InvalidDataException("The bundle " + file.string() + " is not a valid archive: " + reason);
  }
  std::error_code sizeError;
  const uint64_t size = fs::file_size(file, sizeError);
  try {
    // Thrown inside the try so that the archive, already open, is discarded on the way out.
    if (sizeError)
      throw IOException("The bundle " + file.string() + " cannot be read: " + sizeError.message());
    return Adopt(archive, Lower(file.stem().string()), {}, size);
  } catch (...) {
    zip_discard(archive);
    throw;
  }
}

// Once the archive opens it owns the zip source, so the source is freed by hand only when opening
// fails. The reason is copied before zip_error_fini releases the error it comes from.
std::shared_ptr<AssetBundle> AssetBundle::OpenMemory(std::vector<uint8_t> bytes, std::string name) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
  if (!archive) {
    std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (source) zip_source_free(source);
    throw InvalidDataException("The bundle '" + name + "' is not a valid archive: " + reason);
  }
  zip_error_fini(&error);
  // The archive reads from `bytes`' buffer, which moves into the bundle unchanged.
  try {
    const uint64_t size = bytes.size();
    return Adopt(archive, std::move(name), std::move(bytes), size);
  } catch (...) {
    zip_discard(archive);
    throw;
  }
}

// The non-throwing form of Open: a failure is logged and comes back as null, so callers must test
// the result.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file) {
  try {
    return Open(file);
  } catch (const std::exception& e) {
    Log::Error(std::string("Unable to open archive file: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, std::string name) {
  try {
    return OpenMemory(std::move(bytes), std::move(name));
  } catch (const std::exception& e) {
    Log::Error(std::string("Unable to open archive from memory: ") + e.what());
    return nullptr;
  }
}

// Reads the whole file into memory in chunks so that progress can be reported, then opens it like
// a bundle from memory. The task shares ownership of the counter, which therefore outlives the
// request if need be. As with other std::async futures, dropping the last copy of the request
// waits for the task to finish.
AssetBundleCreateRequest AssetBundle::LoadFromFileAsync(const fs::path& file) {
  AssetBundleCreateRequest request;
  request.progress_ = std::make_shared<std::atomic<float>>(0.0f);
  auto progress = request.progress_;
  request.result_ =
      std::async(std::launch::async, [file, progress]() -> std::shared_ptr<AssetBundle> {
        try {
          std::error_code ec;
          auto size = fs::file_size(file, ec);
          if (ec) throw FileNotFoundException("The bundle file " + file.string() + " does not exist.");
          std::ifstream in(file, std::ios::binary);
          if (!in) throw IOException("The bundle " + file.string() + " cannot be read.");
          std::vector<uint8_t> bytes(size);
          constexpr size_t kChunk = 256 * 1024;
          for (size_t done = 0; done < size;) {
            size_t n = std::min<size_t>(kChunk, size - done);
            in.read(reinterpret_cast<char*>(bytes.data() + done), static_cast<std::streamsize>(n));
            if (!in) throw IOException("The bundle " + file.string() + " cannot be read.");
            done += n;
            // Reading fills the first nine tenths and opening the archive the rest: after the
            // first 256 KiB of a 1 MiB file this stores 0.225. An empty file skips the loop, so
            // there is no division by zero.
            progress->store(0.9f * done / size);
          }
          auto bundle = OpenMemory(std::move(bytes), Lower(file.stem().string()));
          progress->store(1.0f);
          return bundle;
        } catch (const std::exception& e) {
          Log::Error(std::string("Unable to open archive file: ") + e.what());
          return nullptr;
        }
      }).share();
  return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
  auto held = Loaded();
  Registry& r = *held;
  std::lock_guard lock(r.mutex);
  std::vector<std::shared_ptr<AssetBundle>> out;
  for (auto& [name, weak] : r.bundles)
    if (auto b = weak.lock(); b && b->isLoaded()) out.push_back(b);
  return out;
}

// Works on a copied list, so the registry's mutex is not held while bundles unload.
void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

// Gives full paths in lower case. Unload leaves entries_ alone, so the names can still be listed
// afterwards.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(Lower(e));
  return out;
}

// The caller holds mutex_, since the first lookup fills index_. "UI/Icon.png" answers to "icon",
// "ui/icon" and "ui/icon.png"; emplace keeps an existing key, which is why the first entry wins.
// The index points into entries_, so entries_ must not change once it has been built.
const std::string* AssetBundle::FindEntry(std::string_view assetName) const {
  std::string wanted = Lower(assetName);
  if (wanted.empty()) return nullptr;
  // Every name an entry answers to, the first entry winning.
  if (index_.empty())
    for (const auto& e : entries_) {
      std::string lower = Lower(e);
      index_.emplace(FileStem(lower), &e);
      index_.emplace(WithoutExtension(lower), &e);
      index_.emplace(lower, &e);
    }
  auto it = index_.find(wanted);
  return it == index_.end() ? nullptr : it->second;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  std::lock_guard lock(mutex_);
  return archive_ && FindEntry(assetName);
}

// Returns the entry's unpacked bytes, or throws if the entry is missing, implausibly large,
// corrupt or not of the length it declares. The caller makes sure that archive_ is open.
std::vector<uint8_t> AssetBundle::ReadEntry(const std::string& entry) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive_, entry.c_str(), 0, &st) != 0)
    throw InvalidDataException("The bundle '" + name_ + "' has no entry '" + entry + "'.");
  if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntrySize)
    throw InvalidDataException("The entry '" + entry + "' of bundle '" + name_ + "' is too large.");
  // The sizes come from the archive's headers, which anyone can write: before the entry's memory
  // is taken, its claim is held against the bytes that are really there.
  const bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
  // A stored entry may claim no more than its own size; 100 compressed bytes may claim up to 100 *
  // 1032 + 1024 = 104224. comp_size is held against the archive's size first, which keeps the
  // product in range.
  if (!(st.valid & ZIP_STAT_COMP_SIZE) || st.comp_size > archiveSize_ ||
      st.size > (stored ? st.comp_size : st.comp_size * kMaxExpansion + kExpansionSlack))
    throw InvalidDataException("The entry '" + entry + "' of bundle '" + name_ + "' claims " +
                               std::to_string(st.size) + " bytes, more than its " +
                               std::to_string(st.comp_size) + " stored bytes can hold.");
  zip_file_t* file = zip_fopen(archive_, entry.c_str(), 0);
  if (!file)
    throw InvalidDataException("The entry '" + entry + "' of bundle '" + name_ +
                               "' cannot be opened: " + zip_strerror(archive_));
  std::vector<uint8_t> bytes(st.size);
  zip_int64_t total = 0;
  for (;;) {
    // Read to the end so that the checksum is tested.
    uint8_t spare[1];
    // Once the buffer is full, one more byte is asked for. At the true end zip_fread returns 0, or
    // an error if the checksum differs. An entry longer than declared puts a byte in spare, which
    // makes total one too large and fails the length test below.
    uint8_t* at = total < static_cast<zip_int64_t>(bytes.size()) ? bytes.data() + total : spare;
    zip_uint64_t room = total < static_cast<zip_int64_t>(bytes.size()) ? bytes.size() - total : 1;
    zip_int64_t n = zip_fread(file, at, room);
    if (n < 0) {
      std::string reason = zip_file_strerror(file);
      zip_fclose(file);
      throw InvalidDataException("The entry '" + entry + "' of bundle '" + name_ + "' is corrupt: " + reason);
    }
    if (n == 0) break;
    total += n;
    if (total > static_cast<zip_int64_t>(bytes.size())) break;
  }
  zip_fclose(file);
  if (total != static_cast<zip_int64_t>(bytes.size()))
    throw InvalidDataException("The entry '" + entry + "' of bundle '" + name_ + "' has the wrong length.");
  return bytes;
}

// The caller holds mutex_ and has checked archive_; no lock is taken here, so LoadAllAssets can
// call it in a loop under its own.
std::vector<std::shared_ptr<Asset>> AssetBundle::ImportEntry(const std::string& entry) {
  auto it = loaded_.find(entry);
  if (it != loaded_.end()) return it->second;
  std::vector<std::shared_ptr<Asset>> assets;
  try {
    auto bytes = ReadEntry(entry);
    std::string stem = FileStem(entry);
    if (Lower(stem) == kManifestName) {
      auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
      if (json.is_discarded()) throw FormatException("The bundle manifest is not JSON.");
      assets.push_back(AssetBundleManifest::FromJson(json, "AssetBundleManifest"));
    } else {
      // Import settings are optional: without a settings entry the importer gets a null pointer,
      // but settings that are present and unreadable fail the whole entry.
      nlohmann::json meta;
      std::string metaEntry = entry + std::string(AssetImporter::kMetaSuffix);
      bool hasMeta = zip_name_locate(archive_, metaEntry.c_str(), 0) >= 0;
      if (hasMeta) {
        auto metaBytes = ReadEntry(metaEntry);
        meta = nlohmann::json::parse(metaBytes.begin(), metaBytes.end(), nullptr, false);
        if (meta.is_discarded())
          throw FormatException("The import settings of '" + entry + "' are not JSON.");
      }
      assets = AssetImporter::Import(stem, Extension(entry), std::move(bytes), hasMeta ? &meta : nullptr);
    }
  } catch (const std::exception& e) {
    Log::Error("AssetBundle " + name_ + ": cannot load " + entry + ": " + e.what());
  }
  // Failures are cached too, as an empty list, so a broken entry is logged once and not read again
  // on each request.
  loaded_[entry] = assets;
  return assets;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadEntryAssets(std::string_view assetName) {
  std::lock_guard lock(mutex_);
  if (!archive_) return {};
  const std::string* entry = FindEntry(assetName);
  if (!entry) return {};
  return ImportEntry(*entry);
}

// One entry can yield several assets, so the type picks among them and the first match wins. Only
// the entry the name resolves to is searched, even if another entry shares its stem.
std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
  for (auto& a : LoadEntryAssets(assetName))
    if (a->IsA(type)) return a;
  return nullptr;
}

AssetBundleRequest AssetBundle::LoadAssetAsync(std::string_view assetName, AssetType type) {
  AssetBundleRequest request;
  // The task holds its own reference, so the bundle outlives it even if the caller lets go. If
  // Unload gets in first, the request completes with an empty list.
  auto self = shared_from_this();
  request.result_ = std::async(std::launch::async, [self, name = std::string(assetName), type] {
                      std::vector<std::shared_ptr<Asset>> out;
                      for (auto& a : self->LoadEntryAssets(name))
                        if (a->IsA(type)) out.push_back(a);
                      return out;
                    }).share();
  return request;
}

// Holds mutex_ for the whole run, so other loads and Unload wait until the last entry is imported.
// Entries that fail are logged and skipped.
std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(AssetType type) {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<Asset>> out;
  if (!archive_) return out;
  for (const auto& entry : entries_)
    for (auto& a : ImportEntry(entry))
      if (a->IsA(type)) out.push_back(a);
  return out;
}

AssetBundleRequest AssetBundle::LoadAllAssetsAsync(AssetType type) {
  AssetBundleRequest request;
  auto self = shared_from_this();
  request.result_ =
      std::async(std::launch::async, [self, type] { return self->LoadAllAssets(type); }).share();
  return request;
}

// Hashes names and contents in sorted order, so the order of entries in the archive does not
// matter. Import-settings files count, so changing them changes the hash; the index does not. A
// read error is thrown to the caller, and the unique_ptr then frees the digest context.
Hash128 AssetBundle::ContentHash() {
  std::lock_guard lock(mutex_);
  Hash128 h;
  if (!archive_) return h;
  std::vector<std::string> files;
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    if (entry && *entry && std::string_view(entry).back() != '/' && entry != std::string_view(kIndexEntry))
      files.emplace_back(entry);
  }
  std::sort(files.begin(), files.end());
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md5(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(md5.get(), EVP_md5(), nullptr);
  for (const auto& file : files) {
    auto bytes = ReadEntry(file);
    // The extra byte is the string's closing zero, which parts name from content. Without it, a
    // file "a" holding "bc" and a file "ab" holding "c" would both feed in "abc".
    EVP_DigestUpdate(md5.get(), file.c_str(), file.size() + 1);
    EVP_DigestUpdate(md5.get(), bytes.data(), bytes.size());
  }
  unsigned int length = 0;
  EVP_DigestFinal_ex(md5.get(), h.bytes.data(), &length);
  return h;
}

// With false, assets already handed out live on with their holders and only the cache lets go of
// them. The cache is emptied either way, so a later call with true no longer reaches them. A
// repeated call finds nothing left to do.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  std::map<std::string, std::vector<std::shared_ptr<Asset>>> loaded;
  {
    std::lock_guard lock(mutex_);
    // The archive goes before memory_, the buffer it may be reading from.
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    memory_ = {};
    loaded.swap(loaded_);
  }
  // Runs after the lock is released, on the swapped-out map, so no asset's release code executes
  // under mutex_.
  if (unloadAllLoadedObjects)
    for (auto& [entry, assets] : loaded)
      for (auto& a : assets) a->Destroy();
}

bool AssetBundle::isLoaded() const {
  std::lock_guard lock(mutex_);
  return archive_ != nullptr;
}

}  // namespace Engine
