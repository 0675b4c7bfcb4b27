/*
 * Stores writing photos and thumbnails as files named by their keys, and falls back to the
 * handwriting client for those not on the device. Every key becomes a path through PathOf, and a
 * thumbnail lies beside its photo with "_thumb" added. A lookup tries the path of the file key,
 * then a file still under the local key, which it renames, and only then downloads. Errors thrown
 * on the way come back as failed tasks.
 */
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"

#include <filesystem>

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/StoredFileLocation.h"
#include "dashboard/data/media/IThumbnailCreator.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Services::WritingPortfolio {

namespace fs = std::filesystem;

std::string StoredFileLocation::Extension() const { return fs::path(path).extension().string(); }

std::string StoredFileLocation::FileName() const { return fs::path(path).filename().string(); }

// Only the last extension goes: "a.jpg_thumb" has the stem "a" and the extension ".jpg_thumb".
std::string StoredFileLocation::FileNameWithoutExtension() const { return fs::path(path).stem().string(); }

std::string StoredFileLocation::Directory() const { return fs::path(path).parent_path().string(); }

bool StoredFileLocation::Exists() const { return Engine::Files::FileExists(path); }

}  // namespace VazDashboard::Services::WritingPortfolio

namespace VazDashboard::Repository::WritingPortfolio {

namespace fs = std::filesystem;

using Engine::Files;

ImagePathFactory PortfolioPathFactory(std::function<std::string()> root, std::string folderName) {
  return [root = std::move(root), folderName](const std::string& fileKey) -> std::optional<std::string> {
    if (!Model::WritingPortfolio::IsSafeFileKey(fileKey)) return std::nullopt;
    const auto folder = fs::path(root()) / folderName;
    const auto path = (folder / fileKey).string();
    // Checked on the joined path as well, because joining an absolute key with '/' would replace
    // the folder.
    if (!Files::IsInside(path, folder.string())) return std::nullopt;
    return path;
  };
}

std::optional<std::string> WritingPortfolioDataSource::PathOf(const std::optional<std::string>& key) const {
  if (!key) return std::nullopt;
  auto path = imagePathFactory(*key);
  if (!path)
    Debug::LogWarning("Writing portfolio: the file key [" + *key + "] names no file of the portfolio.");
  return path;
}

// The target is deleted before the move, so both paths must differ and the source must exist.
static void ReplaceWith(const std::string& from, const std::string& to) {
  if (Files::FileExists(to)) Files::Delete(to);
  const auto folder = fs::path(to).parent_path();
  if (!folder.empty() && !Files::DirectoryExists(folder.string())) Files::CreateDirectory(folder.string());
  Files::Move(from, to);
}

// Moves the photo into the portfolio, queues its thumbnail and starts the upload. The task follows
// the upload only, so the thumbnail may not exist yet when it ends.
Engine::Task<void> WritingPortfolioDataSource::AddAsync(Score writingScore,
                                                        const std::string& currentPhotoPath) {
  try {
    const auto photo = PathOf(writingScore->PhotoRecordID.FileKey);
    if (!photo)
      throw Engine::ArgumentException("The photo's key names no file of the portfolio.", "writingScore");
    const std::string thumbnail = *photo + "_thumb";
    // The file is moved, not copied, so it is gone from currentPhotoPath afterwards. A photo
    // already in place must skip this, or ReplaceWith would delete it.
    if (*photo != currentPhotoPath) ReplaceWith(currentPhotoPath, *photo);
    auto bytes = std::make_shared<std::vector<uint8_t>>(Files::ReadAllBytes(*photo));
    auto creator = thumbnailCreator;
    Threading::MainThreadScheduler::EngineSynchronizationContext()->Post(
        [creator, photo = *photo, thumbnail] {
          // This runs after the outer try has been left, so a failure must be caught here; it is
          // logged and the upload goes on.
          try {
            creator->Create(photo, thumbnail, MaxWidthHeight);
          } catch (const std::exception& e) {
            Debug::LogException(e);
          }
        });
    auto upload = client->UploadImageAsync(writingScore->ProfileID, writingScore->ActivityID,
                                           writingScore->ItemID, bytes.get(), &writingScore->Metadata);
    // The upload was given raw pointers to the bytes and the metadata; the captures keep both
    // alive until the continuation has run.
    return Then(upload, [bytes, writingScore]() { writingScore->DidUpload = true; });
  } catch (...) {
    // A file move that was already done is not undone.
    return Engine::Task<>::FromException<void>(std::current_exception());
  }
}

// Has a side effect, also when reached through IsCached: with remote key "r1" and local key "l1",
// a file stored as "l1" is renamed to "r1" and returned under that path.
Record WritingPortfolioDataSource::FindStoredPhoto(const PhotoRecordID& id) {
  const auto photo = PathOf(id.FileKey);
  if (!photo) return nullptr;
  if (Files::FileExists(*photo)) return std::make_shared<PhotoRecordModel>(id, *photo, *photo + "_thumb");
  if (!id.LocalFileKey) return nullptr;
  const auto local = PathOf(id.LocalFileKey);
  // Without a remote key the local path is the path just found missing, so this returns before the
  // rename.
  if (!local || !Files::FileExists(*local)) return nullptr;
  ReplaceWith(*local, *photo);
  return std::make_shared<PhotoRecordModel>(id, *photo, *photo + "_thumb");
}

// Renames the thumbnail on its own, whether or not the photo has been renamed, and does not check
// that the photo exists.
Record WritingPortfolioDataSource::FindStoredThumbnail(const PhotoRecordID& id) {
  const auto photo = PathOf(id.FileKey);
  if (!photo) return nullptr;
  const std::string thumbnail = *photo + "_thumb";
  if (Files::FileExists(thumbnail)) return std::make_shared<PhotoRecordModel>(id, *photo, thumbnail);
  // With one key only there is no second name to look under.
  if (!id.LocalFileKey || !id.RemoteFileKey) return nullptr;
  const auto local = PathOf(id.LocalFileKey);
  if (!local) return nullptr;
  const std::string source = *local + "_thumb";
  if (source == thumbnail || !Files::FileExists(source)) return nullptr;
  ReplaceWith(source, thumbnail);
  return std::make_shared<PhotoRecordModel>(id, *photo, thumbnail);
}

// Gives a null record when the photo is not stored and has no remote key to download it by.
Engine::Task<Record> WritingPortfolioDataSource::GetAsync(const PhotoRecordID& id) {
  try {
    if (auto stored = FindStoredPhoto(id)) return Engine::Task<>::FromResult(stored);
    if (!id.RemoteFileKey) return Engine::Task<>::FromResult(Record());
    const auto photo = PathOf(id.RemoteFileKey);
    if (!photo) return Engine::Task<>::FromResult(Record());
    // A key may contain '/', so the folder can lie below the portfolio's: "a/b.jpg" needs the
    // subfolder "a".
    const auto folder = fs::path(*photo).parent_path().string();
    if (!Files::DirectoryExists(folder)) Files::CreateDirectory(folder);
    // The record names a thumbnail path too, though only the photo is downloaded.
    return Then(client->DownloadImageAsync(id.RemoteFileKey, *photo), [id, photo = *photo]() {
      return std::make_shared<PhotoRecordModel>(id, photo, photo + "_thumb");
    });
  } catch (...) {
    return Engine::Task<>::FromException<Record>(std::current_exception());
  }
}

// Works like GetAsync for the thumbnail file alone; the photo's path in the record is where it
// would be stored, not a sign that it is there.
Engine::Task<Record> WritingPortfolioDataSource::GetThumbnailAsync(const PhotoRecordID& id) {
  try {
    if (auto stored = FindStoredThumbnail(id)) return Engine::Task<>::FromResult(stored);
    if (!id.RemoteFileKey) return Engine::Task<>::FromResult(Record());
    const auto photo = PathOf(id.RemoteFileKey);
    if (!photo) return Engine::Task<>::FromResult(Record());
    const std::string thumbnail = *photo + "_thumb";
    const auto folder = fs::path(thumbnail).parent_path().string();
    if (!Files::DirectoryExists(folder)) Files::CreateDirectory(folder);
    return Then(client->DownloadThumbnailAsync(id.RemoteFileKey, thumbnail),
                [id, photo = *photo, thumbnail]() {
                  return std::make_shared<PhotoRecordModel>(id, photo, thumbnail);
                });
  } catch (...) {
    return Engine::Task<>::FromException<Record>(std::current_exception());
  }
}

}  // namespace VazDashboard::Repository::WritingPortfolio
