/*
 * Runs the photo data source against a local handwriting peer and real files below the persistent
 * data path, then checks the photo service's size sum and the mock source. The fixture owns the
 * peer and a recording thumbnail creator, and builds sources that use both. A typical test writes
 * a file, passes it or its key to the source, steps the application until the task completes, and
 * then compares the files on disk with what the peer received.
 */
#include "dashboard/data/handwriting/MockWritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/PhotoRecordModel.h"
#include "dashboard/data/handwriting/WritingPortfolioDataSource.h"
#include "dashboard/data/handwriting/WritingPortfolioPhotoService.h"
#include "dashboard/data/media/IThumbnailCreator.h"

#include <gtest/gtest.h>

#include <set>
#include "dashboard/core/DashboardTest.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/net/HttpTransfer.h"
#include "services/servers/HandwritingServicePeer.h"
#include "speech/handwriting/VeskHandwriting.h"

namespace VazDashboard::Repository::WritingPortfolio {
namespace {

using Engine::Files;
using Model::WritingPortfolio::WritingScoreModel;

// Records the thumbnails asked for.
class Thumbnails : public Services::IThumbnailCreator {
 public:
  // One entry for each call, in call order, as "source>thumbnail@max", so a single string
  // comparison checks both paths and the size limit.
  std::vector<std::string> made;
  // A small file is really written at the thumbnail path, so code that looks for the file
  // afterwards finds one.
  void Create(const std::string& source, const std::string& thumbnail, int max) override {
    made.push_back(source + ">" + thumbnail + "@" + std::to_string(max));
    Files::WriteAllText(thumbnail, "thumb");
  }
};

class WritingPortfolioTest : public DashboardTest {
 protected:
  // The peer is a member, so it is already constructed when this body asks for its CA file. The
  // setting is made through a static call and not on one client, which is why the destructor
  // replaces it before the next test runs.
  WritingPortfolioTest() { Engine::HttpTransfer::SetExtraCaFile(peer.CaFile()); }
  ~WritingPortfolioTest() override { Engine::HttpTransfer::SetExtraCaFile(""); }

  std::string Folder() const { return Engine::Application::PersistentDataPath() + "/WritingPortfolio"; }
  std::string PathOf(const std::string& key) const { return Folder() + "/" + key; }
  // The token callback captures the fixture, so a source must not be used after its test ends. The
  // thumbnail recorder is shared with the source, which lets a test read `made` while the source
  // is still alive.
  std::shared_ptr<WritingPortfolioDataSource> Source() {
    auto client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
        peer.BaseUrl(), [this] { return std::optional<std::string>(peer.Token()); },
        [] { return Engine::Task<>::FromResult(std::optional<std::string>("t")); });
    const std::string root = Engine::Application::PersistentDataPath();
    return std::make_shared<WritingPortfolioDataSource>(client, PortfolioPathFactory([root] { return root; }),
                                                        thumbnails);
  }
  // Builds a score that has only a device key, so that key is also its `FileKey`. It starts as not
  // uploaded, and the size stays absent unless a test gives one.
  static Score Local(const std::string& key, std::optional<int64_t> size = std::nullopt) {
    return std::make_shared<WritingScoreModel>("7", "writing", "20001", PhotoRecordID(std::nullopt, key), 1,
                                               size, WritingScoreModel::MetadataMap{}, false);
  }
  // Steps the application until the task is complete instead of blocking on it, so work that needs
  // those steps can go on. The result is read only after that.
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Creates the parent folder first, since the portfolio folder may not exist yet when a test
  // places a file in it.
  void Write(const std::string& path, const std::string& text) {
    Files::CreateDirectory(std::filesystem::path(path).parent_path().string());
    Files::WriteAllText(path, text);
  }

  Peers::HandwritingServicePeer peer;
  std::shared_ptr<Thumbnails> thumbnails = std::make_shared<Thumbnails>();
};

TEST_F(WritingPortfolioTest, AddingStoresUnderTheKeyQueuesTheThumbnailAndUploads) {
  auto source = Source();
  const auto taken = std::string(install.Folder() / "camera.jpg");
  Write(taken, "photo-bytes");
  auto score = Local("writing-20001_2021-03-09_14-05-07-123");
  // The score object is shared with the source, so the upload flag and the image size entry
  // checked below are changes the source made to this same object.
  Await(source->AddAsync(score, taken));
  // The photo is moved and not copied: the camera file is gone and its bytes are now under the
  // key.
  EXPECT_FALSE(Files::FileExists(taken));
  const auto stored = PathOf("writing-20001_2021-03-09_14-05-07-123");
  EXPECT_EQ(Files::ReadAllText(stored), "photo-bytes");
  EXPECT_TRUE(score->DidUpload);
  EXPECT_TRUE(score->Metadata.TryGet(VeskHandwritingModule::WritingScore::ImageSizeMetadataKey));
  // The thumbnail is queued and may be made after the add has completed, so the test steps until
  // it appears. The assertion stops the test before `made[0]` could be read from an empty list.
  ASSERT_TRUE(StepUntilDone([&] { return thumbnails->made.size() == 1; }));
  EXPECT_EQ(thumbnails->made[0], stored + ">" + stored + "_thumb@512");
  ASSERT_EQ(peer.Photos().size(), 1u);
  EXPECT_EQ(peer.Photos()[0].bytes, "photo-bytes");

  // Already at its place: nothing moved or deleted, still uploaded and thumbnailed.
  auto again = Local("k2");
  // Source path and destination are the same file here, so a move that first cleared the
  // destination would lose the photo.
  Write(PathOf("k2"), "second");
  Await(source->AddAsync(again, PathOf("k2")));
  EXPECT_EQ(Files::ReadAllText(PathOf("k2")), "second");
  EXPECT_TRUE(StepUntilDone([&] { return thumbnails->made.size() == 2; }));
  EXPECT_EQ(peer.Photos().size(), 2u);
}

TEST_F(WritingPortfolioTest, APhotoTakenHereIsRenamedToTheServicesKeyWithoutADownload) {
  auto source = Source();
  // Both files start under the device key "L", as they would after a photo was taken on this
  // device.
  Write(PathOf("L"), "local photo");
  Write(PathOf("L") + "_thumb", "local thumb");
  // With both keys given, `FileKey` is the service's "R", while "L" tells the source which
  // existing files belong to the same photo.
  const PhotoRecordID id("R", "L");
  EXPECT_TRUE(source->IsCached(id));  // the lookup moves the photo
  auto photo = Await(source->GetAsync(id));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->PhotoLocation().Path(), PathOf("R"));
  EXPECT_EQ(Files::ReadAllText(PathOf("R")), "local photo");
  EXPECT_FALSE(Files::FileExists(PathOf("L")));
  // The thumbnail follows the same renaming: "L_thumb" is found as "R_thumb" with its old text.
  auto thumb = Await(source->GetThumbnailAsync(id));
  ASSERT_TRUE(thumb);
  EXPECT_EQ(Files::ReadAllText(PathOf("R") + "_thumb"), "local thumb");
  EXPECT_EQ(thumb->ThumbnailLocation().FileName(), "R_thumb");

  // An id with only a device key and no file behind it gives a null record, not a faulted task.
  EXPECT_EQ(Await(source->GetAsync(PhotoRecordID(std::nullopt, "gone"))), nullptr);
  EXPECT_FALSE(source->IsCached(PhotoRecordID(std::nullopt, "gone")));
}

TEST_F(WritingPortfolioTest, KeysThatClimbOutOrAreNoPlainSegmentsTouchNoFile) {
  auto source = Source();
  // This file lies one level above the portfolio folder, exactly where "../secret" and
  // "a/../../secret" would lead if they were simply joined to it.
  Write(Engine::Application::PersistentDataPath() + "/secret", "keep");
  // Between them the keys cover parent steps, an empty middle segment, a leading slash and a
  // backslash. Each must look like a missing photo, with false or null and no exception.
  for (const char* key : {"../secret", "..", "a/../../secret", "a//b", "/etc/passwd", "sub\\x"}) {
    const PhotoRecordID id(key, std::nullopt);
    EXPECT_FALSE(source->IsCached(id)) << key;
    EXPECT_EQ(Await(source->GetAsync(id)), nullptr) << key;
    EXPECT_EQ(Await(source->GetThumbnailAsync(id)), nullptr) << key;
    // A device key that climbs out is not moved in either.
    EXPECT_FALSE(source->IsCached(PhotoRecordID("fine", key))) << key;
  }
  EXPECT_EQ(Files::ReadAllText(Engine::Application::PersistentDataPath() + "/secret"), "keep");
  const auto taken = std::string(install.Folder() / "taken.jpg");
  Write(taken, "x");
  auto bad = Local("..");
  // The task is expected to fail, so the test waits for completion and inspects the fault instead
  // of reading the result through `Await`.
  auto added = source->AddAsync(bad, taken);
  EXPECT_TRUE(StepUntilDone([&] { return added.IsCompleted(); }));
  EXPECT_TRUE(added.IsFaulted());
  // The key is rejected before anything is moved, uploaded or queued, so the caller still has the
  // photo at its first path.
  EXPECT_TRUE(Files::FileExists(taken));
  EXPECT_TRUE(peer.Photos().empty());
  EXPECT_TRUE(thumbnails->made.empty());
}

TEST_F(WritingPortfolioTest, MissingPhotosOfTheServiceAreDownloadedIntoTheFolder) {
  auto source = Source();
  const auto taken = std::string(install.Folder() / "camera.jpg");
  Write(taken, "photo-bytes");
  // The photo is stored on the device as "L1", but the peer files it under a key of its own. An id
  // made from that key alone has no link to "L1", so the photo counts as missing below.
  Await(source->AddAsync(Local("L1"), taken));
  ASSERT_EQ(peer.Photos().size(), 1u);
  const std::string key = peer.Photos()[0].fileKey;  // "writing/<profile>/<id>.png"
  // The slash matters: the key names a file in subfolders, which have to exist before a download
  // can be written there.
  ASSERT_NE(key.find('/'), std::string::npos);

  const PhotoRecordID id(key, std::nullopt);
  EXPECT_FALSE(source->IsCached(id));
  auto thumb = Await(source->GetThumbnailAsync(id));  // makes the folders first
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->ThumbnailLocation().Path(), PathOf(key) + "_thumb");
  // The expected text is "thumb:" and the first eight characters of "photo-bytes". It differs from
  // the "thumb" written by the local creator, so it shows that the thumbnail was downloaded.
  EXPECT_EQ(Files::ReadAllText(PathOf(key) + "_thumb"), "thumb:photo-by");
  auto photo = Await(source->GetAsync(id));
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->PhotoLocation().Path(), PathOf(key));
  EXPECT_EQ(Files::ReadAllText(PathOf(key)), "photo-bytes");
  EXPECT_TRUE(source->IsCached(id));
  EXPECT_TRUE(peer.Violations().empty());
}

// Counts which photos are on the device.
class Cached : public IWritingPortfolioRepository {
 public:
  std::set<std::string> here;
  Engine::Task<void> AddAsync(Score, const std::string&) override { return Engine::Task<>::CompletedTask(); }
  Engine::Task<Record> GetAsync(const PhotoRecordID&) override {
    return Engine::Task<>::FromResult(Record());
  }
  Engine::Task<Record> GetThumbnailAsync(const PhotoRecordID&) override {
    return Engine::Task<>::FromResult(Record());
  }
  // Dereferences `FileKey` without a check, so the id must carry one. `PhotoRecordID` refuses to
  // be built without any key.
  bool IsCached(const PhotoRecordID& id) override { return here.count(*id.FileKey) > 0; }
};

TEST_F(WritingPortfolioTest, DownloadSizeCountsPhotosNotOnTheDevice) {
  auto photos = std::make_shared<Cached>();
  Services::WritingPortfolio::WritingPortfolioPhotoService service(photos, nullptr);
  photos->here = {"a", "b", "c"};
  EXPECT_EQ(service.GetTotalDownloadSize({Local("a", 5), Local("b", 7)}), 0);
  photos->here = {"a"};
  // Only "a" is on the device, so its 5 is left out. "b" and "c" add 1000000 + 500000 = 1500000,
  // and "d" has no known size and adds nothing.
  EXPECT_EQ(
      service.GetTotalDownloadSize({Local("a", 5), Local("b", 1000000), Local("c", 500000), Local("d")}),
      1500000);

  // The mock reports a photo as cached although none was added, and answers with a path made from
  // the key, so it needs no files or peer.
  MockWritingPortfolioDataSource mock;
  EXPECT_TRUE(mock.IsCached(PhotoRecordID("x", std::nullopt)));
  Await(mock.AddAsync(Local("k"), "ignored"));
  EXPECT_EQ(Await(mock.GetAsync(PhotoRecordID(std::nullopt, "k")))->PhotoLocation().Path(),
            "portfolio_path/k");
}

}  // namespace
}  // namespace VazDashboard::Repository::WritingPortfolio
