/*
 * Runs the web picture loader against a local content server and checks what it keeps on disk. The
 * fixture serves a picture together with a ".hashInfo" file, and Load steps frames until the
 * callback has come, then returns the texture's width. Pictures in a test mostly differ in width,
 * so the number tells which one arrived, while the server's request counts tell a reused copy from
 * a new download. The copies land under the persistent data path and their names in the capacity
 * manager's history, so both are state the checks read after a load.
 */
#include "content/loaders/WebTextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/ContentServerTest.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/assets/ImageCodec.h"
#include "platform/runtime/Log.h"

namespace {

using VeskMedia::WebTextureManager;

class Host : public Engine::MonoBehaviour {};

class WebTextureManagerTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    AssetBundleManager::AssetbundleCapacityManager::Instance().Load();
  }
  static std::string Png(int width, uint8_t shade) {
    // Two rows of four-byte pixels: width 3 gives 3 * 2 * 4 = 24 bytes. The height stays 2, so
    // only the width tells pictures apart.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * 2 * 4), shade);
    auto png = Engine::ImageCodec::EncodePng(pixels, width, 2, 4);
    return {png.begin(), png.end()};
  }
  void Serve(const std::string& folder, const std::string& name, const std::string& png,
             const std::string& hash) {
    bundleServer.PutFile(folder, name, png);
    bundleServer.PutFile(folder, name + ".hashInfo", hash);
  }
  // Loads the picture and tells its width (0 on failure).
  int Load(const std::string& url) {
    // Stays empty until the callback runs, which keeps three results apart: a width, 0 for a load
    // that failed, and -1 when no callback came in time.
    std::optional<int> width;
    WebTextureManager::LoadTexture(*host, url, [&](bool ok, std::shared_ptr<Engine::Texture2D> texture) {
      width = ok && texture ? texture->width() : 0;
    });
    EXPECT_TRUE(StepUntil([&] { return width.has_value(); }));
    return width.value_or(-1);
  }
  Host* host = nullptr;
};

TEST_F(WebTextureManagerTest, ACopyIsReusedWhileItsHashIsUnchanged) {
  std::string cat = bundleServer.FolderUrl("pics") + "/cat.png";
  Serve("pics", "cat.png", Png(3, 10), "h1\n");
  EXPECT_EQ(Load(cat), 3);
  EXPECT_EQ(Load(cat), 3);
  // Each load asks for the hash, but only the first fetches the picture: two loads make two hash
  // requests and one picture request.
  EXPECT_EQ(bundleServer.GetCount("pics", "cat.png.hashInfo"), 2u);
  EXPECT_EQ(bundleServer.GetCount("pics", "cat.png"), 1u);
  EXPECT_TRUE(Engine::Files::FileExists(WebTextureManager::CachePath(cat)));
  EXPECT_EQ(WebTextureManager::CachePath(cat),
            Engine::Application::PersistentDataPath() + "/AssetFiles/cat.png");
  // Saving a copy also enters its file name, without folder or address, in the download history.
  EXPECT_EQ(AssetBundleManager::AssetbundleCapacityManager::Instance().GetItemNames(),
            std::vector<std::string>{"cat.png"});

  // A changed hash fetches the picture again.
  Serve("pics", "cat.png", Png(5, 20), "h2\n");
  // Width 5 can only come from the second picture; a reused copy would still give 3.
  EXPECT_EQ(Load(cat), 5);
  EXPECT_EQ(bundleServer.GetCount("pics", "cat.png"), 2u);
  // The hash is kept as served, line end included. This check has to come before the next one,
  // whose mismatch deletes the copy.
  EXPECT_NE(WebTextureManager::LoadAssetFile(cat, "h2\n"), nullptr);
  EXPECT_EQ(WebTextureManager::LoadAssetFile(cat, "h2"), nullptr);  // compared exactly; the copy goes
  EXPECT_FALSE(Engine::Files::FileExists(WebTextureManager::CachePath(cat)));
}

TEST_F(WebTextureManagerTest, CopiesAreTheSaveFolderHelpersOwnerOnlyRecordFiles) {
  std::string cat = bundleServer.FolderUrl("pics") + "/cat.png";
  Serve("pics", "cat.png", Png(3, 10), "h1");
  EXPECT_EQ(Load(cat), 3);
  // Reads the copy through the general save-folder helper, by name and folder, to show that it is
  // an ordinary record file and no format of its own.
  auto copy = UtilFileReader::SDCardLoadSerializableFile<VeskMedia::TextureData>(
      "cat.png", Engine::Application::PersistentDataPath() + "/AssetFiles/");
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->width, 3);
  EXPECT_EQ(copy->hash, "h1");
  auto perms = std::filesystem::status(WebTextureManager::CachePath(cat)).permissions();
  // The mask drops special bits, and the equality makes one extra bit for group or others fail the
  // test.
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // An address whose last segment is no file name keeps no copy and still loads.
  std::string folderLike = bundleServer.FolderUrl("pics") + "/..";
  // Joined to the AssetFiles folder, ".." would mean the persistent data folder itself, so the
  // save must be skipped. The checks below see that the folder still stands and that no name was
  // added to the history.
  WebTextureManager::SaveTexture(*Engine::Texture2D::Create(4, 2), folderLike, "h");
  EXPECT_EQ(WebTextureManager::LoadAssetFile(folderLike, "h"), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(Engine::Application::PersistentDataPath()));
  EXPECT_EQ(AssetBundleManager::AssetbundleCapacityManager::Instance().GetItemNames(),
            std::vector<std::string>{"cat.png"});
}

// Before the download history is loaded (the offline mode has none).
class WebTextureManagerWithoutHistoryTest : public WebTextureManagerTest {
 protected:
  // Calls the grandparent's SetUp directly: the parent's would load the history, which these tests
  // need absent. The host therefore has to be made here again.
  void SetUp() override {
    ContentServerTest::SetUp();
    host = Engine::GameObject::Create("Host")->AddComponent<Host>();
  }
};

TEST_F(WebTextureManagerWithoutHistoryTest, ACopyIsStillRecordedAndTheMissingHistoryLogged) {
  std::string cat = bundleServer.FolderUrl("pics") + "/cat.png";
  Serve("pics", "cat.png", Png(3, 10), "h1");
  Engine::LogCapture log;
  EXPECT_EQ(Load(cat), 3);
  EXPECT_TRUE(Engine::Files::FileExists(WebTextureManager::CachePath(cat)));
  // Exactly one error, naming the file, and the load above still succeeded: a history that is not
  // loaded costs the entry, not the picture.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "the download history is not loaded : cat.png"), 1);
}

TEST_F(WebTextureManagerTest, PicturesWithTheSameFileNameShareOneCopy) {
  std::string a = bundleServer.FolderUrl("a") + "/icon.png";
  std::string b = bundleServer.FolderUrl("b") + "/icon.png";
  Serve("a", "icon.png", Png(2, 1), "ha");
  Serve("b", "icon.png", Png(4, 2), "hb");
  // Only the last segment of the address goes into the path, so a/icon.png and b/icon.png both
  // become AssetFiles/icon.png.
  EXPECT_EQ(WebTextureManager::CachePath(a), WebTextureManager::CachePath(b));
  // The hash is what tells the two apart. Loading b finds the copy saved with "ha", while its own
  // hash is "hb", so it fetches and replaces it; four alternating loads make two downloads for
  // each folder.
  EXPECT_EQ(Load(a), 2);
  EXPECT_EQ(Load(b), 4);
  // Each load deletes and replaces the copy of the other.
  EXPECT_EQ(Load(a), 2);
  EXPECT_EQ(Load(b), 4);
  EXPECT_EQ(bundleServer.GetCount("a", "icon.png"), 2u);
  EXPECT_EQ(bundleServer.GetCount("b", "icon.png"), 2u);
  // The copy left is b's, yet a's address finds it when asked with "hb": the lookup goes by file
  // name and hash, not by the full address.
  EXPECT_NE(WebTextureManager::LoadAssetFile(a, "hb"), nullptr);
}

TEST_F(WebTextureManagerTest, AHashThatCannotBeFetchedCountsAsEmpty) {
  std::string cat = bundleServer.FolderUrl("pics") + "/cat.png";
  Serve("pics", "cat.png", Png(3, 10), "h1");
  EXPECT_EQ(Load(cat), 3);
  // The copy saved with "h1" is deleted, the picture fetched again and saved with an empty hash.
  bundleServer.Fail("pics", "cat.png.hashInfo", 500);
  EXPECT_EQ(Load(cat), 3);
  // The second request shows that a failed hash lookup does not fall back to the stored copy,
  // though the picture itself had not changed.
  EXPECT_EQ(bundleServer.GetCount("pics", "cat.png"), 2u);
  EXPECT_NE(WebTextureManager::LoadAssetFile(cat, ""), nullptr);
  // When the picture cannot be fetched either, the load fails and no copy is left.
  std::string dog = bundleServer.FolderUrl("pics") + "/dog.png";
  Serve("pics", "dog.png", Png(6, 30), "h");
  EXPECT_EQ(Load(dog), 6);
  bundleServer.Fail("pics", "dog.png.hashInfo", 500);
  bundleServer.Fail("pics", "dog.png", 503);
  // 0 means that the callback came and reported failure; -1 would mean it never came.
  EXPECT_EQ(Load(dog), 0);
  EXPECT_FALSE(Engine::Files::FileExists(WebTextureManager::CachePath(dog)));
}

TEST_F(WebTextureManagerTest, DownloadsAreRetried) {
  std::string dog = bundleServer.FolderUrl("pics") + "/dog.png";
  Serve("pics", "dog.png", Png(6, 30), "h");
  // The last argument limits the fault to one request: the first gets 503, the retry gets the
  // picture, which makes the two requests counted below.
  bundleServer.Fail("pics", "dog.png", 503, 1);
  EXPECT_EQ(Load(dog), 6);
  EXPECT_EQ(bundleServer.GetCount("pics", "dog.png"), 2u);
  bundleServer.Fail("pics", "gone.png", 404);
  bundleServer.PutFile("pics", "gone.png.hashInfo", "x");
  bundleServer.PutFile("pics", "gone.png", "");
  std::optional<bool> result;
  // With 2 as its last argument the load gives up after two requests, and the callback then
  // reports failure once and for all tries together.
  WebTextureManager::LoadTexture(
      *host, bundleServer.FolderUrl("pics") + "/gone.png", [&](bool ok, auto) { result = ok; }, true, 2);
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_EQ(bundleServer.GetCount("pics", "gone.png"), 2u);
}

}  // namespace
