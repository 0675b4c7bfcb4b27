#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/assets/BundleBuilder.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The content manager as the loader sees it: a flag and the loaded bundles by name.
class FakeBundleSource : public IAssetBundleSource {
 public:
  bool UseAssetbundle() const override { return use; }
  std::shared_ptr<Engine::AssetBundle> GetAssetBundle(std::string_view name) const override {
    asked.emplace_back(name);
    auto it = bundles.find(std::string(name));
    return it == bundles.end() ? nullptr : it->second;
  }
  bool use = true;
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
  mutable std::vector<std::string> asked;
};

class ResourcesTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    WriteFile(fs::path(root.Path()) / "builtin/BookPageCommon/Pages/PageEnd.txt", "built-in page end");
    WriteFile(fs::path(root.Path()) / "builtin/Sequence.txt", "built-in sequence");
    WriteFile(fs::path(root.Path()) / "builtin/Profile/vaz_su_img_all/a.txt", "built-in a");
    WriteFile(fs::path(root.Path()) / "content/BookPageCommon/Pages/PageEnd.txt", "bundled page end");
    WriteFile(fs::path(root.Path()) / "content/BookPageCommon/Other/Cover.txt", "bundled cover");
    auto built = Engine::BundleBuilder::Build(fs::path(root.Path()) / "content/BookPageCommon",
                                              "bookpagecommon", fs::path(root.Path()) / "bundles");
    bundle = Engine::AssetBundle::Open(built.file);
    resourceRoot = std::make_unique<Engine::ScopedResourceRoot>(fs::path(root.Path()) / "builtin");
    source = std::make_shared<FakeBundleSource>();
    Resources::SetBundleSource(source);
  }
  void TearDown() override {
    bundle->Unload(true);
    TestWorld::TearDown();
  }
  static std::string TextOf(const std::shared_ptr<Engine::Asset>& asset) {
    auto text = Engine::AssetAs<Engine::TextAsset>(asset);
    return text ? text->text() : "<none>";
  }

  Peers::TempFolder root;
  std::shared_ptr<Engine::AssetBundle> bundle;
  std::unique_ptr<Engine::ScopedResourceRoot> resourceRoot;
  std::shared_ptr<FakeBundleSource> source;
};

TEST_F(ResourcesTest, NamesFromAPath) {
  struct Case {
    std::string_view path, bundle, asset;
  };
  for (auto [path, bundleName, asset] : {Case{"BookPageCommon/Pages/PageEnd", "bookpagecommon", "pageend"},
                                         Case{"Sequence", "sequence", ""}, Case{"A/B", "a", "b"}}) {
    EXPECT_EQ(Resources::GetBundleName(path), bundleName) << path;
    EXPECT_EQ(Resources::GetAssetName(path), asset) << path;
  }
}

TEST_F(ResourcesTest, BundlesOffLoadTheBuiltInAsset) {
  source->use = false;
  EXPECT_EQ(TextOf(Resources::Load("BookPageCommon/Pages/PageEnd")), "built-in page end");
  EXPECT_TRUE(source->asked.empty());
}

TEST_F(ResourcesTest, ALoadedBundleAnswersAloneForItsPaths) {
  EXPECT_EQ(TextOf(Resources::Load("BookPageCommon/Pages/PageEnd")), "built-in page end");  // not loaded yet
  source->bundles["bookpagecommon"] = bundle;
  EXPECT_EQ(TextOf(Resources::Load("BookPageCommon/Pages/PageEnd")), "bundled page end");
  EXPECT_EQ(TextOf(Resources::Load<Engine::TextAsset>("BookPageCommon/Pages/PageEnd")), "bundled page end");
  // The bundle lacks it: nothing, without a second try in the built-in resources.
  EXPECT_EQ(Resources::Load("BookPageCommon/Pages/Missing"), nullptr);
  EXPECT_EQ(Resources::LoadAll("BookPageCommon/Pages").size(), 2u);  // the whole bundle
  EXPECT_EQ(source->asked.back(), "bookpagecommon");
}

TEST_F(ResourcesTest, OneSegmentPathsFindNothingInTheirBundle) {
  EXPECT_EQ(TextOf(Resources::Load("Sequence")), "built-in sequence");
  source->bundles["sequence"] = bundle;
  EXPECT_EQ(Resources::Load("Sequence"), nullptr);
}

TEST_F(ResourcesTest, AsyncLoadsAskTheBundleForTheWholePath) {
  source->bundles["bookpagecommon"] = bundle;
  auto fromBundle = Resources::LoadAsync("BookPageCommon/Pages/PageEnd");
  EXPECT_TRUE(fromBundle.FromBundle());
  EXPECT_EQ(TextOf(Resources::GetObject(fromBundle)), "bundled page end");

  auto builtIn = Resources::LoadAsync("Profile/vaz_su_img_all/a");
  EXPECT_FALSE(builtIn.FromBundle());
  EXPECT_EQ(TextOf(Resources::GetObject(builtIn)), "built-in a");
  EXPECT_EQ(Resources::GetObject(ResourceLoadRequest()), nullptr);
}

}  // namespace
