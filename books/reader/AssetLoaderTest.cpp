/*
 * Checks links, the loader, load requests and the book asset against a temporary folder that
 * stands in for the resources. Tests that need a load still in progress register a lazy asset
 * whose factory waits on a promise, and set that promise when they are ready. Finished loads are
 * noticed only when a request is polled, so the tests step frames until IsDone answers true. Tests
 * about failures read the captured log as well as the results.
 */
#include "books/reader/AssetLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string_view>

#include "books/reader/AssetLink.h"
#include "books/reader/BookAsset.h"
#include "books/reader/BookLaunchState.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace VeskBook2::Assets {
namespace {

// The part of a link's path that ResourcePath strips: kRoot followed by "b/cover" becomes the
// resource "b/cover".
constexpr const char* kRoot = "Assets/AssetBundle/Books/Resources/";

class AssetLoaderTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    dir_ = temp_.Path();
    std::filesystem::create_directories(dir_ / "book7/Pages");
    std::filesystem::create_directories(dir_ / "other");
    for (auto* file : {"book7/Pages/note.txt", "other/note.txt"}) std::ofstream(dir_ / file) << "hello";
    root_ = std::make_unique<Engine::ScopedResourceRoot>(dir_);
    // The asynchronous loads of book7 paths depend on this name, since PassesBookFilter compares
    // the resource path with it.
    Books::BookLaunchState::Current().bookName = "book7";
  }
  void TearDown() override {
    root_.reset();
    TestWorld::TearDown();
  }
  // Declared first and therefore destroyed last, after the resource root that reads from the
  // folder.
  Peers::TempFolder temp_;
  std::filesystem::path dir_;
  std::unique_ptr<Engine::ScopedResourceRoot> root_;
};

using TextLink = AssetLink<Engine::TextAsset>;

// Each case gives a path and the name, extension and resource path expected from it. Backslashes
// become slashes in the resource path, but the name is cut at forward slashes only, which is why
// "b\\..\\..\\y.png" keeps its dots in the name. A path without the kRoot prefix is used as it
// stands.
TEST(AssetPathTest, NameExtensionAndResourcePath) {
  struct Case {
    std::string path, name, extension;
    std::optional<std::string> resource;
  };
  for (const auto& c : {
           Case{std::string(kRoot) + "b/Pages/p1.bytes", "p1", ".bytes", "b/Pages/p1"},
           Case{std::string(kRoot) + "b/cover", "cover", "", "b/cover"},
           Case{"cover.png", "cover", ".png", "cover"},
           Case{"", "", "", std::nullopt},
           Case{"a\\b/c.wav", "c", ".wav", "a/b/c"},
           // Paths that leave the book's folders are refused.
           Case{std::string(kRoot) + "../secret.txt", "secret", ".txt", std::nullopt},
           Case{"/etc/passwd", "passwd", "", std::nullopt},
           Case{"C:/x/y.png", "y", ".png", std::nullopt},
           Case{"b\\..\\..\\y.png", "b\\..\\..\\y", ".png", std::nullopt},
       }) {
    TextLink link(c.path);
    EXPECT_EQ(link.AssetName(), c.name) << c.path;
    EXPECT_EQ(link.AssetExtension(), c.extension) << c.path;
    EXPECT_EQ(link.ResourcePath(), c.resource) << c.path;
  }
  // A null path throws, whereas the empty path in the table above makes a link that merely has no
  // resource path.
  EXPECT_THROW(TextLink(static_cast<const char*>(nullptr)), Engine::ArgumentNullException);
  TextLink link("x");
  EXPECT_THROW(link.SetAssetPath(static_cast<const char*>(nullptr)), Engine::ArgumentNullException);
}

// The count goes to 1 with the first link and 2 with the second, and stays at 2 when the first
// link loads again. The unloads bring it to 1 and then 0, and only the last one destroys the
// asset.
TEST_F(AssetLoaderTest, SharedAssetIsCountedAndUnloadedWithItsLastLink) {
  TextLink first(std::string(kRoot) + "book7/Pages/note.txt"),
      second(std::string(kRoot) + "book7/Pages/note.txt");
  auto a = first.Load();
  ASSERT_TRUE(a);
  EXPECT_EQ(second.Load(), a);
  EXPECT_EQ(first.Load(), a);  // held already: no further reference
  EXPECT_EQ(AssetLoader::ReferenceCount(a), 2);
  first.Unload();
  EXPECT_FALSE(a->IsDestroyed());
  EXPECT_TRUE(AssetLoader::FindLoadedAsset(second));
  second.Unload();
  // Repeated on purpose: a link that holds nothing any more must not lower the count again.
  second.Unload();
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_FALSE(AssetLoader::FindLoadedAsset(second));
  EXPECT_EQ(AssetLoader::ReferenceCount(a), 0);
  // Loaded again: a new asset from the file.
  auto again = first.Load();
  ASSERT_TRUE(again);
  // The test still holds `a`, so the new asset cannot have been given the same address and the
  // comparison is meaningful.
  EXPECT_NE(again, a);
}

TEST_F(AssetLoaderTest, AsyncLoadsShareOneRequestAndAnAbortEndsBoth) {
  // The load is held until both links have asked, so that they meet on the running request
  // however fast the machine reads.
  std::promise<void> release;
  std::shared_future<void> held = release.get_future().share();
  // The factory blocks until the promise is set, so it has to run off the test's thread; otherwise
  // LoadAsync would never return. It captures its own copy of the shared future, which keeps the
  // state alive for as long as the factory needs it.
  Engine::RegisterLazyAsset("book7/Pages/slow", [held] {
    held.wait();
    return std::make_shared<Engine::TextAsset>("slow", std::string_view("hello"));
  });
  TextLink first(std::string(kRoot) + "book7/Pages/slow.txt"),
      second(std::string(kRoot) + "book7/Pages/slow.txt");
  auto r1 = first.LoadAsync();
  auto r2 = second.LoadAsync();
  ASSERT_TRUE(r1);
  EXPECT_EQ(r1, r2);
  // Letting go of one link aborts the request that both share, so the second link ends with no
  // asset either.
  first.Unload();
  EXPECT_TRUE(r2->IsDone());
  EXPECT_TRUE(r2->IsAborted());
  EXPECT_FALSE(r2->Asset());
  EXPECT_FALSE(second.LoadedAsset());
  // The abort counts as done, so the callback from SaveLoadRequest has already taken the path out
  // of the loading table.
  EXPECT_FALSE(AssetLoader::IsLoading(first.AssetPath()));
  // The abort does not stop the factory, which is still waiting; without this it would never
  // finish.
  release.set_value();
}

TEST_F(AssetLoaderTest, AsyncLoadCompletesAndCounts) {
  // Held until the running load is seen, however fast the machine reads.
  std::promise<void> release;
  std::shared_future<void> held = release.get_future().share();
  Engine::RegisterLazyAsset("book7/Pages/held", [held] {
    held.wait();
    return std::make_shared<Engine::TextAsset>("held", std::string_view("hello"));
  });
  TextLink link(std::string(kRoot) + "book7/Pages/held.txt");
  auto request = link.LoadAsync();
  ASSERT_TRUE(request);
  EXPECT_TRUE(AssetLoader::IsLoading(link.AssetPath()));
  // Must come before the polling loop, which would otherwise never end.
  release.set_value();
  while (!request->IsDone()) Step();
  auto asset = request->AssetAs<Engine::TextAsset>();
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text(), "hello");
  EXPECT_EQ(link.LoadedAsset(), asset);
  // The one reference belongs to the link and was registered when the request completed.
  EXPECT_EQ(AssetLoader::ReferenceCount(asset), 1);
  EXPECT_FALSE(AssetLoader::IsLoading(link.AssetPath()));
  // Loaded now: a done request over it, progress 1.
  auto done = link.LoadAsync();
  EXPECT_TRUE(done->IsFullyDone());
  EXPECT_EQ(done->Progress(), 1.0f);
}

// Each case sets the current book and asks for one path. A request proves only that the filter let
// the path through, not that a file exists: the book501 and BookPageCommon files are never
// created.
TEST_F(AssetLoaderTest, BookFilterRefusesOtherBooksQuietly) {
  Engine::LogCapture log;
  struct Case {
    std::string book, path;
    bool loads;
  };
  for (const auto& c :
       {Case{"book7", "other/note.txt", false}, Case{"book7", "book7/Pages/note.txt", true},
        Case{"book13", "book501/x.txt", true}, Case{"book13", "book13/x.txt", true},
        Case{"book12", "book501/x.txt", false}, Case{"book12", "BookPageCommon/Pages/x", true}}) {
    Books::BookLaunchState::Current().bookName = c.book;
    TextLink link(std::string(kRoot) + c.path);
    EXPECT_EQ(link.LoadAsync() != nullptr, c.loads) << c.book << " " << c.path;
    // Lets the request go before the next case. "book501/x.txt" is asked for twice, and a request
    // left over from book13 would be found ahead of the filter and handed to book12.
    link.Unload();
  }
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(AssetLoaderTest, AssetOfAnotherKindGivesNone) {
  AssetLink<Engine::AudioClip> sound(std::string(kRoot) + "book7/Pages/note.txt");
  TextLink text(std::string(kRoot) + "book7/Pages/note.txt");
  ASSERT_TRUE(text.Load());
  // The path is already loaded as text, so the synchronous form finds the wrong kind in the table
  // and gives none.
  EXPECT_FALSE(sound.Load());
  // The asynchronous form starts a load of the kind asked, which finds no clip.
  auto request = sound.LoadAsync();
  ASSERT_TRUE(request);
  while (!request->IsDone()) Step();
  EXPECT_FALSE(request->Asset());
}

TEST_F(AssetLoaderTest, ErrorsAreLogged) {
  Engine::LogCapture log;
  TextLink refused(std::string(kRoot) + "../../outside.txt");
  EXPECT_FALSE(refused.Load());
  EXPECT_FALSE(refused.LoadAsync());
  // One error from Load and one from LoadAsync: each refuses the link before looking at any table.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "Unable to load the asset from resources: "), 2);
  auto stray = std::make_shared<Engine::TextAsset>("stray", std::string_view("x"));
  // This asset was never registered, so the call must only log its name and leave the asset
  // intact.
  AssetLoader::UnloadAsset(stray);
  EXPECT_TRUE(log.Contains("Attempted to unload an asset that was not referenced in the first place: stray"));
  EXPECT_FALSE(stray->IsDestroyed());
}

TEST_F(AssetLoaderTest, EveryDoneCallbackRunsWhenOneFails) {
  Engine::LogCapture log;
  // With no inner request and no conversion there is nothing to wait for, so the first poll
  // finishes it and runs the callbacks.
  auto request = std::make_shared<AssetLoadRequest>(std::shared_ptr<AssetLoadRequest>(), nullptr,
                                                    Engine::AssetType::Any);
  std::vector<int> ran;
  request->AddDoneCallback([&] { ran.push_back(1); });
  request->AddDoneCallback([&] {
    ran.push_back(2);
    throw Engine::InvalidOperationException("broken callback");
  });
  request->AddDoneCallback([&] { ran.push_back(3); });
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("broken callback"));
  // A second poll must not run the callbacks again.
  request->IsDone();
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(AssetLoaderTest, FailingConversionLogsAndUnloadsItsSource) {
  Engine::LogCapture log;
  auto source = std::make_shared<Engine::TextAsset>("src", std::string_view("x"));
  // Made over a loaded asset and so done from the start, which lets a single poll of the outer
  // request run the conversion.
  auto inner = std::make_shared<AssetLoadRequest>(source, Engine::AssetType::TextAsset);
  auto request = std::make_shared<AssetLoadRequest>(
      inner,
      [](std::shared_ptr<Engine::Asset>) -> std::shared_ptr<Engine::Asset> {
        throw Engine::ArgumentException("bad data");
      },
      Engine::AssetType::Texture2D);
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Asset());
  EXPECT_TRUE(log.Contains("Failed to convert asset: bad data\nSee below for more details."));
  // The source is unloaded because the loader counts no reference to it; the test's own pointer is
  // not a reference in that sense.
  EXPECT_TRUE(source->IsDestroyed());
}

// With one page only index 0 is valid, so both neighbours, -1 and 1, must throw; an empty book
// refuses even 0.
TEST(BookAssetTest, PagesAndRange) {
  BookAsset book;
  EXPECT_EQ(book.DisplayName(), "New Book");
  EXPECT_EQ(book.PageCount(), 0);
  EXPECT_THROW(book.GetPage(0), Engine::ArgumentOutOfRangeException);
  book.pages.push_back(std::make_shared<Engine::TemplateAsset>("p", nullptr));
  EXPECT_EQ(book.GetPage(0)->name(), "p");
  EXPECT_THROW(book.GetPage(-1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(book.GetPage(1), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace VeskBook2::Assets
