#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageCurl.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookTextEffects.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/launch/GoToExercise.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TestInstall.h"

using Lessons::OfflineGoToExercise;

namespace VeskBook2::Books {
namespace {

// Frames until `done` holds, each given a moment of wall time: page assets load on worker
// threads, which a loaded machine may not finish within the virtual seconds alone.
bool StepUntil(const std::function<bool()>& done, float seconds = 60) {
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

constexpr const char* kBookPage = "vaz_rhyme_l02_p01";

class BookFlowTest : public Engine::TestWorld {
 protected:
  BookFlowTest() {
    ActivityTest::PrepareScenes(&RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }

  static Book* B() { return Book::Instance(); }
  // The page is the current one and its narration has started.
  bool PageShown(int index) const {
    auto opened = PagesOpened();
    return B() && B()->currentPageIndex == index && !B()->isAutoPageCurl && !B()->IsDragging() &&
           !opened.empty() && opened.back() == index + 1;
  }
  // Reads the current page to its end (narration over, buttons shown).
  static bool ReadToEnd() {
    return StepUntil([] { return B()->narrator && !B()->narrator->IsReading(); }, 30);
  }
  static Engine::Vector2 ScreenOf(const char* name) {
    return Engine::ScreenPointOf(Engine::GameObject::Find(name)).value();
  }
  // Bookkeeping of the page records: the pages opened, in order.
  std::vector<int> PagesOpened() const {
    std::vector<int> out;
    for (auto& json : events.records) {
      auto record = nlohmann::json::parse(json);
      if (record.contains("buttonUsed")) out.push_back(record["pageOpened"].get<int>());
    }
    return out;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(BookFlowTest, TheSamplePageOpensBook501ThroughTheLauncher) {
  ActivityTest::OpenPage(kBookPage);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kBookScene);
  const auto& launch = BookLaunchState::Current();
  EXPECT_EQ(launch.bookName, "book13");
  EXPECT_EQ(launch.contentTypeMid, 11);
  EXPECT_EQ(launch.mid, 13);
  ASSERT_TRUE(StepUntil([this] { return PageShown(0); }, 10));
  // Three pages of book 501 and the closing page.
  EXPECT_EQ(Book::PageCount(), 4);
  auto* text = Book::Pages()[0]->PageTexts().at(0).Get();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->NarratorText(), "The red hen finds a seed.");
  EXPECT_EQ(text->Words().size(), 6u);
  EXPECT_TRUE(Book::Pages()[0]->BackgroundImage()->texture());
  EXPECT_EQ(PagesOpened(), std::vector<int>{1});
}

// Around the book, at every shape of screen, the open page's picture covers the screen: no bare
// band beside or above the book, and the book keeps its own size in the middle.
TEST_F(BookFlowTest, TheOpenPagesPictureFillsTheScreenAroundTheBookAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    ActivityTest::OpenPage(kBookPage);
    // The open page's picture, once the page shows.
    auto shown = [] {
      auto* surround = Engine::GameObject::Find("BookSurround");
      auto* picture = surround ? surround->GetComponent<Engine::RawImage>() : nullptr;
      return B() && !Book::Pages().empty() && Book::Pages()[0] && Book::Pages()[0]->BackgroundImage() &&
                     picture && picture->texture() &&
                     picture->texture() == Book::Pages()[0]->BackgroundImage()->texture()
                 ? picture
                 : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return shown() != nullptr; }, 10)) << width;
    auto* picture = shown();
    auto* surround = picture->gameObject();
    EXPECT_TRUE(picture->enabled()) << width;
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(surround);
    EXPECT_TRUE(left <= 0.5f && bottom <= 0.5f && right >= static_cast<float>(width) - 0.5f &&
                top >= static_cast<float>(height) - 0.5f)
        << "bare screen beside the book at " << width << " x " << height;
    auto book = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Book"));
    const float scale = std::min(static_cast<float>(width) / Book::ReferenceWidth,
                                 static_cast<float>(height) / Book::ReferenceHeight);
    EXPECT_NEAR(book[2] - book[0], Book::ReferenceWidth * scale, 1) << width;
    EXPECT_NEAR(book[3] - book[1], Book::ReferenceHeight * scale, 1) << width;
  }
}

// The sentences' white words stand inside a dark ring that reads at 4.5:1 against them, on any
// page picture.
TEST_F(BookFlowTest, TheSentencesReadInsideADarkRing) {
  ActivityTest::OpenPage(kBookPage);
  ASSERT_TRUE(StepUntil([] { return B() && !Book::Pages().empty() && Book::Pages()[0]; }, 10));
  auto texts = Book::Pages()[0]->gameObject()->GetComponentsInChildren<Pages::BookPageText>(true);
  ASSERT_FALSE(texts.empty());
  for (auto* text : texts) {
    auto* effects = text->GetComponent<Pages::BookTextEffects>();
    ASSERT_NE(effects, nullptr);
    EXPECT_GT(effects->OutlineQuality(), 0);
    EXPECT_GE(effects->OutlineSize(), 2.0f);
    const Engine::Color ring = effects->OutlineColor();
    EXPECT_GE(ring.a, 0.99f);
    EXPECT_GE(EngineCore::UI::Theme::ContrastRatio(text->GetComponent<Engine::Text>()->color(), ring),
              EngineCore::UI::Theme::kReadableContrast);
  }
}

TEST_F(BookFlowTest, ReadToTheClosingPageByButtonsAndDrags) {
  // The launcher's end handler calls back into the launcher: it has to outlive the book (the
  // shared OpenPage keeps its launcher on the stack).
  OfflineGoToExercise launcher;
  launcher.GoExercise(kBookPage);
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_TRUE(StepUntil([this] { return PageShown(0); }, 10));
  ASSERT_TRUE(ReadToEnd());
  // Page 1 to 2 by the next button.
  ActivityTest::Tap(ScreenOf("ForwardButton"));
  ASSERT_TRUE(StepUntil([this] { return PageShown(1); }, 5));
  EXPECT_EQ(B()->action, BookAction::next);
  ASSERT_TRUE(ReadToEnd());
  // Page 2 to 3 by a fling on the right page.
  auto from = ScreenOf("RightRegion");
  ActivityTest::Drag(from, from + Engine::Vector2(-420, 0));
  ASSERT_TRUE(StepUntil([this] { return PageShown(2); }, 5));
  EXPECT_EQ(B()->action, BookAction::flip);
  ASSERT_TRUE(ReadToEnd());
  // Page 3 to the closing page by the next button.
  ActivityTest::Tap(ScreenOf("ForwardButton"));
  ASSERT_TRUE(StepUntil([this] { return PageShown(3); }, 5));
  EXPECT_TRUE(B()->IsLastPage());
  EXPECT_EQ(Book::MaxPage(), 3);
  EXPECT_EQ(PagesOpened(), (std::vector<int>{1, 2, 3, 4}));
  // The closing page's button (drawn into the page texture) ends the book through the launcher.
  StepUntil([] { return !B()->narrator->IsReading(); }, 5);
  ActivityTest::Tap(ScreenOf("Book"));
  EXPECT_TRUE(ActivityTest::Has(events.closes, "done")) << events.closes.size();
}

TEST_F(BookFlowTest, LeavingEarlyReportsBack) {
  ActivityTest::OpenPage(kBookPage);
  ASSERT_TRUE(StepUntil([this] { return PageShown(0); }, 10));
  ActivityTest::Tap(ScreenOf("BackButton"));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  // A second press does nothing until a closing page starts again.
  ActivityTest::Tap(ScreenOf("BackButton"));
  EXPECT_EQ(events.closes.size(), 1u);
}

// Pixels of the screen that show the first page (its green garden) and the second (its lilac one).
std::pair<int, int> PagePixels() {
  auto screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  int first = 0, second = 0;
  for (auto& c : screen->GetPixels()) {
    if (c.g > c.r + 0.1f) ++first;
    if (c.r > c.g + 0.1f && c.b > c.g + 0.1f) ++second;
  }
  return {first, second};
}

TEST_F(BookFlowTest, ATurnSavedAsFramesShowsBothFaces) {
  ActivityTest::OpenPage(kBookPage);
  // At rest: the page shown and the loading overlay gone (it stays until the neighbours are in).
  ASSERT_TRUE(StepUntil(
      [this] { return PageShown(0) && !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }, 10));
  auto [restFirst, restSecond] = PagePixels();
  EXPECT_GT(restFirst, 1000);
  EXPECT_EQ(restSecond, 0);
  auto* curl = B()->GetComponent<BookAnimatorCurl>();
  auto from = ScreenOf("RightRegion");
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(ActivityTest::kFrame);
  for (int i = 1; i <= 3; ++i) {
    Engine::Input::TouchMove(0, from + Engine::Vector2(-120.0f * i, 10));
    Engine::Runtime::Step(ActivityTest::kFrame);
    Engine::ScreenCapture::CaptureScreenshot(
        (std::filesystem::path(install.Folder().Path()) / ("turn" + std::to_string(i) + ".png")).string());
  }
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_EQ(curl->Direction(), FlipDirection::Left);
  EXPECT_TRUE(curl->leftPageImage->gameObject()->activeInHierarchy());
  EXPECT_TRUE(curl->rightPageImage->gameObject()->activeInHierarchy());
  EXPECT_EQ(curl->leftPageImage->texture(), B()->GetCurrentTexture());
  EXPECT_EQ(curl->rightPageImage->texture(), B()->GetTransitionTexture());
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(install.Folder().Path()) /
                                        ("turn" + std::to_string(i) + ".png")));
  // The fold shows the page being left and the page being turned to.
  auto [first, second] = PagePixels();
  EXPECT_GT(first, 1000);
  EXPECT_GT(second, 1000);
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
}

// A book left open on its first page keeps showing it, however long the child looks at it: the
// hint that lifts the page's corner now and then lays the page back where it was (it once left
// the book white).
TEST_F(BookFlowTest, AnOpenPageStaysShownThroughItsTurnHints) {
  ActivityTest::OpenPage(kBookPage);
  ASSERT_TRUE(StepUntil(
      [this] { return PageShown(0) && !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }, 10));
  auto garden = [] {
    int pixels = 0;
    for (auto& c : Engine::ScreenCapture::CaptureScreenshotAsTexture()->GetPixels())
      if (c.g > c.r + 0.1f && c.g > c.b) ++pixels;
    return pixels;
  };
  int atRest = garden();
  ASSERT_GT(atRest, 10000);
  for (int second = 1; second <= 20; ++second) {
    Engine::Runtime::StepSeconds(1.0f, ActivityTest::kFrame);
    // Most of the page, also while a hint lifts half of it.
    EXPECT_GT(garden(), atRest / 3) << "after " << second << " s";
  }
  EXPECT_EQ(B()->currentPageIndex, 0);
}

}  // namespace
}  // namespace VeskBook2::Books
