/*
 * Checks the address rule on plain strings, then runs both web loaders against a local content
 * server, stepping frames until their routines deliver. Every picture is served together with its
 * hash file, because a load asks for that first.
 */
#include <gtest/gtest.h>

#include "content/bundles/ContentServerTest.h"
#include "content/loaders/LoadMaterialWebTexture.h"
#include "content/loaders/UIImageLoadWeb.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Image.h"

namespace {

using namespace VeskMedia;

TEST(UIImageLoadWebTest, PictureAddress) {
  struct Case {
    const char* uri;
    const char* url;
    const char* address;
  };
  // Covers a plain address, a trailing slash, empty and blank addresses, and one with no slash,
  // which is kept whole.
  for (const auto& c :
       {Case{"http://host/content", "pics/a.png", "http://host/pics/a.png"},
        Case{"http://host/content/", "a.png", "http://host/content/a.png"}, Case{"", "a.png", "/a.png"},
        Case{"  ", "a.png", "/a.png"}, Case{"nohost", "a.png", "nohost/a.png"}})
    EXPECT_EQ(UIImageLoadWeb::PictureAddress(c.uri, c.url), c.address) << c.uri;
}

class WebImageLoadersTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    AddBundle("common");
    Publish();
    ASSERT_TRUE(StartManager());
  }
  void ServePicture(const std::string& folder, const std::string& name, int width) {
    // Two rows of four bytes per pixel: a width of 3 needs 3 * 2 * 4 = 24 bytes. Tests pick
    // different widths to recognise their picture by.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * 2 * 4), 90);
    auto png = Engine::ImageCodec::EncodePng(pixels, width, 2, 4);
    bundleServer.PutFile(folder, name, std::string(png.begin(), png.end()));
    bundleServer.PutFile(folder, name + ".hashInfo", "h");
  }
};

TEST_F(WebImageLoadersTest, AnImageLoadsItsPictureBesideTheContentFolder) {
  ServePicture("pics", "cat.png", 3);
  auto* go = Engine::GameObject::Create("Picture");
  // Kept inactive while it is set up, since the default run type loads in Awake, which would
  // otherwise run before the url is assigned.
  go->SetActive(false);
  auto* image = go->AddComponent<Engine::Image>();
  go->AddComponent<UIImageLoadWeb>()->url = "pics/cat.png";
  go->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return image->sprite() != nullptr; }));
  EXPECT_FLOAT_EQ(image->sprite()->rect().width, 3);
  EXPECT_EQ(bundleServer.GetCount("pics", "cat.png"), 1u);
}

TEST_F(WebImageLoadersTest, MaterialsGetTheirPicturesAndAFailureLeavesOneAsItWas) {
  ServePicture("pics", "sky.png", 5);
  bundleServer.Fail("pics", "gone.png", 404);
  // The hash is served normally, so the failure comes from the picture request alone.
  bundleServer.PutFile("pics", "gone.png.hashInfo", "x");
  auto sky = Engine::Material::Create("Unlit/Texture");
  auto gone = Engine::Material::Create("Unlit/Texture");
  auto before = Engine::Texture2D::Create(1, 1);
  gone->SetMainTexture(before);
  auto* go = Engine::GameObject::Create("Materials");
  go->SetActive(false);
  auto* loader = go->AddComponent<LoadMaterialWebTexture>();
  loader->loadMaterialWebTextureInfos = {{sky, bundleServer.FolderUrl("pics") + "/sky.png", true, 10},
                                         {gone, bundleServer.FolderUrl("pics") + "/gone.png", true, 2}};
  go->SetActive(true);
  // Waiting for the sky texture alone is not enough: the failing load may still be retrying, so
  // the loader must also have no routine left.
  ASSERT_TRUE(StepUntil([&] { return sky->mainTexture() != nullptr && loader->routineCount() == 0; }));
  EXPECT_EQ(sky->mainTexture()->width(), 5);
  EXPECT_EQ(gone->mainTexture(), before);
  // The retry count is the total number of attempts, so 2 means two requests, not one plus two
  // retries.
  EXPECT_EQ(bundleServer.GetCount("pics", "gone.png"), 2u);
}

}  // namespace
