/*
 * Checks how a page loads its background, synchronously and through a routine, and how a picture
 * decides whether a tap hits it. The fixture registers one readable texture container and one
 * broken one as in-memory resources, and the tests reach them through asset links. Each test
 * builds its own objects and drives frames by hand where a load takes time.
 */
#include "books/reader/BookPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "books/reader/BookLaunchState.h"
#include "books/reader/CompressedTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace VeskBook2::Pages {
namespace {

// Links carry this prefix and a .bytes extension while the resources are registered without
// either, so these tests also rely on the link resolving to the bare name.
constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/";

class BookPageTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Books::BookLaunchState::Current().bookName = "pagebook";
    auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, false);
    std::vector<Engine::Color> pixels(16, Engine::Color(1, 1, 1, 0.4f));
    // Index 15 is the last of the 4 by 4 pixels, column 3 of row 3. The two alphas lie on either
    // side of the 0.5 threshold used by the tap test.
    pixels[15] = Engine::Color(1, 1, 1, 0.6f);
    texture->SetPixels(pixels);
    texture->Apply();
    auto good = Assets::CompressedTexture(Assets::TextureFlags::HasAlpha, texture->EncodeToPNG()).ToBytes();
    // Content made in code has no file to be read again from: it stays loaded, as the sample book's.
    for (auto [name, asset] : {std::pair{"pagebook/good", std::make_shared<Engine::TextAsset>("good", good)},
                               std::pair{"pagebook/bad", std::make_shared<Engine::TextAsset>(
                                                             "bad", std::string_view("not a container"))}}) {
      asset->SetHideFlags(Engine::HideFlags::DontUnloadUnusedAsset);
      Engine::Resources::Register(name, asset);
    }
  }
  // A null background leaves the page without a link, which is a different failure from a link
  // that resolves to nothing.
  BookPage* Page(const char* background) {
    auto* object = Engine::GameObject::Create("Page");
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
    object->AddComponent<Engine::RawImage>();
    auto* page = object->AddComponent<BookPage>();
    if (background) page->SetPageTexture(Assets::TextureAssetLink(std::string(kPrefix) + background));
    return page;
  }
};

// A page counts as loaded even when its background is broken, absent or never set; the failure
// shows only in the log and in the empty image.
TEST_F(BookPageTest, BackgroundsThatFailStillLoadThePage) {
  struct Case {
    const char* background;
    const char* error;
    bool shown;
  };
  for (auto c : {Case{"pagebook/good.bytes", nullptr, true},
                 Case{"pagebook/bad.bytes", "Failed to load book page background1: ", false},
                 Case{"pagebook/missing.bytes", "Failed to load book page background1: ", false},
                 Case{nullptr, "Failed to load book page background because none was set!", false}}) {
    // A fresh capture for each case keeps an error logged by an earlier case from satisfying a
    // later one.
    Engine::LogCapture log;
    auto* page = Page(c.background);
    page->LoadPage();
    EXPECT_TRUE(page->IsLoaded()) << (c.background ? c.background : "none");
    EXPECT_EQ(page->BackgroundImage()->texture() != nullptr, c.shown)
        << (c.background ? c.background : "none");
    if (c.error) {
      EXPECT_TRUE(log.Contains(c.error)) << c.error;
    }
    page->UnloadPage();
    EXPECT_FALSE(page->IsLoadingOrLoaded());
  }
}

TEST_F(BookPageTest, AsyncLoadsOnceAndAnUnloadAbortsIt) {
  auto* page = Page("pagebook/good.bytes");
  auto first = page->StartRoutine(page->LoadPageAsync(true));
  // Started before any frame has run, so the second request meets the first one in progress; both
  // routines must finish.
  auto second = page->StartRoutine(page->LoadPageAsync(true));
  // The worker thread may already be through.
  EXPECT_TRUE(page->IsLoadingOrLoaded());
  // The resource load runs on a worker thread: frames go on until it is in.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The time limit turns a load that never ends into a failed assertion instead of a hanging test.
  while (!(first.IsDone() && second.IsDone()) && std::chrono::steady_clock::now() < giveUp) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(first.IsDone() && second.IsDone());
  EXPECT_TRUE(page->IsLoaded());
  auto texture = page->BackgroundImage()->texture();
  EXPECT_TRUE(texture);
  page->UnloadPage();
  EXPECT_FALSE(page->gameObject()->activeSelf());
  // Unloaded while the background is on its way: the load ends without the page.
  page->gameObject()->SetActive(true);
  page->StartRoutine(page->LoadPageAsync(true));
  page->UnloadPage();
  page->gameObject()->SetActive(true);
  // These frames give the abandoned load a chance to deliver its texture, which the checks below
  // would then catch.
  StepFrames(5);
  EXPECT_FALSE(page->IsLoadingOrLoaded());
  EXPECT_FALSE(page->BackgroundImage()->texture());
}

// The 40 unit square spans 0 to 40 on both axes, so each of the 4 by 4 pixels covers 10 units:
// (34, 34) falls in column 3 of row 3, (5, 5) in column 0 of row 0, and (100, 100) lies outside.
TEST_F(BookPageTest, PictureTapsFollowTheAlphaThreshold) {
  auto* object = Engine::GameObject::Create("Picture");
  auto* rect = object->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({40, 40});
  rect->SetPosition({20, 20, 0});
  object->AddComponent<Engine::RawImage>();
  auto* picture = object->AddComponent<BookPageImage>();
  picture->SetTexture(Assets::TextureAssetLink(std::string(kPrefix) + "pagebook/good.bytes"));
  picture->Load();
  struct Case {
    float threshold;
    Engine::Vector2 at;
    bool valid;
  };
  // The upper-right pixel has alpha 0.6, the others 0.4.
  for (auto c : {Case{0.5f, {5, 5}, false}, Case{0.5f, {34, 34}, true}, Case{0, {5, 5}, true},
                 Case{0.5f, {100, 100}, false}}) {
    picture->SetAlphaHitTestThreshold(c.threshold);
    EXPECT_EQ(picture->IsRaycastLocationValid(c.at, nullptr), c.valid) << c.threshold << " " << c.at.x;
  }
  // A threshold above the largest possible alpha is clamped to 1.
  picture->SetAlphaHitTestThreshold(3);
  EXPECT_EQ(picture->AlphaHitTestThreshold(), 1);
}

}  // namespace
}  // namespace VeskBook2::Pages
