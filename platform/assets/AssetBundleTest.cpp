#include "platform/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>

#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
void Write(const fs::path& path, std::string_view text) {
  Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Rewrites the uncompressed size that both the local and the central header of the zip's one
// entry claim.
void ClaimSize(std::vector<uint8_t>& zip, uint32_t size) {
  const std::string_view local("PK\3\4", 4), central("PK\1\2", 4);
  std::string_view view(reinterpret_cast<const char*>(zip.data()), zip.size());
  PutU32(zip, view.find(local) + 22, size);
  PutU32(zip, view.find(central) + 24, size);
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class AssetBundleTest : public TestWorld {
 protected:
  void SetUp() override {
    fs::path src = fs::path(folder.Path()) / "src";
    Texture2D tex(8, 8);
    tex.SetPixel(1, 1, Color::blue());
    Write(src / "BookPageCommon/Pages/PageEnd.png", tex.EncodeToPNG());
    Write(src / "BookPageCommon/Sounds/turn.wav",
          AudioCodec::EncodeWav(std::vector<float>(4410, 0.2f), 1, 44100));
    Write(src / "BookPageCommon/Texts/intro.txt", "Once upon a time");
    Write(src / "BookPageCommon/bundle.json", R"({"dependencies": ["Shared"]})");
    Write(src / "Shared/logo.txt", "logo");
    out = fs::path(folder.Path()) / "out";
    built = BundleBuilder::BuildAll(src, out, "Bundles");
  }

  Peers::TempFolder folder;
  fs::path out;
  std::vector<BuiltBundle> built;
};

TEST_F(AssetBundleTest, ManifestListsNamesHashesAndDependencies) {
  ASSERT_EQ(built.size(), 2u);
  auto manifestBundle = AssetBundle::Open(out / "Bundles");
  auto manifest = manifestBundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"bookpagecommon", "shared"}));
  std::string hash = manifest->GetAssetBundleHash("BookPageCommon").ToString();
  EXPECT_EQ(hash.size(), 32u);
  EXPECT_EQ(hash, built[0].hash.ToString());
  EXPECT_EQ(Hash128::Parse(hash), built[0].hash);
  EXPECT_NE(built[0].hash, built[1].hash);
  EXPECT_FALSE(manifest->GetAssetBundleHash("nothing").isValid());
  EXPECT_EQ(manifest->GetAllDependencies("bookpagecommon"), (std::vector<std::string>{"shared"}));
  EXPECT_THROW(Hash128::Parse("abc"), FormatException);
  EXPECT_THROW(Hash128::Parse(std::string(32, 'g')), FormatException);
}

TEST_F(AssetBundleTest, TheContentHashIsTheBuildersAndChangesWithAnyFile) {
  auto bundle = AssetBundle::Open(out / "bookpagecommon");
  EXPECT_EQ(bundle->ContentHash(), built[0].hash);
  bundle->Unload(true);
  EXPECT_FALSE(bundle->ContentHash().isValid());
  // One byte of one file changed, the index the same: another hash.
  BundleBuilder::WriteZip(out / "shared", {{"Shared/logo.txt", {'l', 'o', 'g', 'O'}},
                                           {"bundle.json", {'{', '}'}}});
  auto changed = AssetBundle::Open(out / "shared");
  EXPECT_NE(changed->ContentHash(), built[1].hash);
}

TEST_F(AssetBundleTest, AssetsByLowerCaseNameOrWholePathAndKind) {
  auto bundle = AssetBundle::Open(out / "bookpagecommon");
  EXPECT_EQ(bundle->name(), "bookpagecommon");
  EXPECT_TRUE(bundle->Contains("pageend"));
  EXPECT_TRUE(bundle->Contains("BookPageCommon/Pages/PageEnd"));
  EXPECT_FALSE(bundle->Contains(""));
  EXPECT_FALSE(bundle->Contains("missing"));
  auto texture = bundle->LoadAsset<Texture2D>("pageend");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(1, 1), Color::blue());
  EXPECT_EQ(bundle->LoadAsset("BookPageCommon/Pages/PageEnd", AssetType::Texture2D), texture);
  EXPECT_TRUE(bundle->LoadAsset("pageend", AssetType::Sprite));
  EXPECT_FALSE(bundle->LoadAsset("pageend", AssetType::AudioClip));
  auto request = bundle->LoadAssetAsync("turn", AssetType::AudioClip);
  auto clip = request.As<AudioClip>();
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 1u);
  EXPECT_EQ(bundle->LoadAllAssetsAsync(AssetType::AudioClip).allAssets().size(), 1u);
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 3u);
}

TEST_F(AssetBundleTest, AsyncOpenReportsProgressAndOneBundlePerName) {
  auto request = AssetBundle::LoadFromFileAsync(out / "bookpagecommon");
  auto bundle = request.assetBundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(request.progress(), 1.0f);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
  LogCapture log;
  EXPECT_FALSE(AssetBundle::LoadFromFile(out / "bookpagecommon"));
  EXPECT_EQ(log.Count(LogType::Error, "another AssetBundle with the same files is already loaded"), 1);
  EXPECT_THROW(AssetBundle::Open(out / "bookpagecommon"), InvalidOperationException);
  bundle->Unload(false);
  EXPECT_TRUE(AssetBundle::LoadFromFile(out / "bookpagecommon"));
}

TEST_F(AssetBundleTest, UnloadWithOrWithoutTheObjectsTakenFromIt) {
  for (bool all : {false, true}) {
    auto bundle = AssetBundle::Open(out / "bookpagecommon");
    auto text = bundle->LoadAsset<TextAsset>("intro");
    ASSERT_TRUE(text);
    bundle->Unload(all);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(bundle->LoadAsset("intro"));
    EXPECT_FALSE(bundle->Contains("intro"));
    EXPECT_EQ(text->IsDestroyed(), all);
    EXPECT_EQ(text->text(), all ? "" : "Once upon a time");
  }
}

TEST_F(AssetBundleTest, CorruptArchivesAndEntriesAreClearErrors) {
  // Not a zip at all, a truncated zip, and a missing file.
  Write(out / "garbage", "this is not a zip archive");
  auto bytes = [&] {
    std::ifstream in(out / "bookpagecommon", std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  Write(out / "truncated", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  EXPECT_THROW(AssetBundle::Open(out / "garbage"), InvalidDataException);
  EXPECT_THROW(AssetBundle::Open(out / "truncated"), InvalidDataException);
  EXPECT_THROW(AssetBundle::Open(out / "absent"), FileNotFoundException);
  EXPECT_FALSE(AssetBundle::LoadFromFileAsync(out / "garbage").assetBundle());

  // An entry whose stored bytes were damaged after the checksum was taken.
  std::string text(2000, 'x');
  BundleBuilder::WriteZip(out / "damaged",
                          {{"damaged/a.txt", std::vector<uint8_t>(text.begin(), text.end())}}, false);
  std::ifstream in(out / "damaged", std::ios::binary);
  std::vector<uint8_t> zipBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto at = std::search(zipBytes.begin(), zipBytes.end(), text.begin(), text.begin() + 100);
  ASSERT_NE(at, zipBytes.end());
  at[500] = 'y';
  auto bundle = AssetBundle::OpenMemory(zipBytes, "damaged");
  LogCapture log;
  EXPECT_FALSE(bundle->LoadAsset("a"));
  EXPECT_EQ(log.Count(LogType::Error, "is corrupt"), 1)
      << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// A header may claim any size: an entry claiming more than its compressed bytes can give, or more
// than the archive holds, is refused before memory for it is taken.
TEST_F(AssetBundleTest, EntriesClaimingMoreThanTheArchiveHoldsAreRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    bool compress;
    uint32_t claimed;
  };
  const std::string text(100, 'x');
  for (auto [what, compress, claimed] :
       {Case{"deflated, 500 MiB", true, 500u << 20}, Case{"deflated, 2 MiB", true, 2u << 20},
        Case{"stored, 500 MiB", false, 500u << 20}, Case{"stored, one byte more", false, 101}}) {
    BundleBuilder::WriteZip(out / "claims",
                            {{"claims/a.txt", std::vector<uint8_t>(text.begin(), text.end())}}, compress);
    auto zip = ReadAll(out / "claims");
    ClaimSize(zip, claimed);
    Write(out / "claims", zip);
    const long before = PeakResidentKiB();
    for (bool fromMemory : {false, true}) {
      auto bundle = fromMemory ? AssetBundle::OpenMemory(zip, "claims") : AssetBundle::Open(out / "claims");
      LogCapture log;
      EXPECT_FALSE(bundle->LoadAsset("a")) << what;
      EXPECT_EQ(log.Count(LogType::Error, "claims"), 1) << what;
      bundle->Unload(true);
    }
    EXPECT_LT(PeakResidentKiB() - before, 64 * 1024) << what;
  }
  // The real size still loads.
  BundleBuilder::WriteZip(out / "claims", {{"claims/a.txt", std::vector<uint8_t>(text.begin(), text.end())}});
  auto bundle = AssetBundle::Open(out / "claims");
  auto asset = bundle->LoadAsset<TextAsset>("a");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text(), text);
}

TEST_F(AssetBundleTest, AFontThatCannotBeReadFailsOnlyItsOwnAsset) {
  const std::string junk = "OTTO not really a font, but long enough to look like a header";
  BundleBuilder::WriteZip(out / "fonts",
                          {{"fonts/broken.ttf", std::vector<uint8_t>(junk.begin(), junk.end())},
                           {"fonts/readme.txt", std::vector<uint8_t>{'h', 'i'}}});
  auto bundle = AssetBundle::Open(out / "fonts");
  LogCapture log;
  EXPECT_FALSE(bundle->LoadAsset("broken"));
  EXPECT_EQ(log.Count(LogType::Error, "broken.ttf"), 1);
  EXPECT_TRUE(bundle->LoadAsset<TextAsset>("readme"));
}

}  // namespace
}  // namespace Engine
