/*
 * Runs the book reader from launch to closing page, mostly by opening the book scene on plain
 * registered templates and turning pages with buttons or simulated drags. The fixture collects the
 * records the book writes, and the waits and turn tests read from them which pages were reported
 * as opened. Animations follow virtual frame time while page assets load on worker threads, so
 * tests wait on conditions instead of fixed frame counts where loading or a full turn is involved.
 * Scene tests must call Open first, since it creates the book that B() returns. A few tests check
 * record arithmetic, page masks and button timing without relying on an opened book.
 */
#include "books/reader/Book.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "books/reader/Animations.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageCurl.h"
#include "books/reader/BookPageRaycaster.h"
#include "books/reader/BookRecords.h"
#include "books/reader/BookScene.h"
#include "books/reader/ButtonDisabler.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/ScreenPoint.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace VeskBook2::Books {
namespace {

// Frames until `done` holds, each given a moment of wall time: page assets load on worker
// threads, which a loaded machine may not finish within the virtual seconds alone.
bool StepUntil(const std::function<bool()>& done, float seconds = 60) {
  // The limit counts virtual seconds, not wall time: each pass advances one frame and sleeps at
  // least a millisecond, so a wait can take longer or shorter than its number says.
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Checks once more, so a condition met by the very last frame still counts.
  return done();
}

TEST(BookRecordsTest, DurationsAndCompletion) {
  struct Case {
    double seconds;
    int64_t ms;
  };
  // Halves of a millisecond go to the even neighbour: 0.5 ms gives 0, while 1.5 ms and 2.5 ms both
  // give 2.
  for (auto [seconds, ms] :
       {Case{3.2, 3200}, Case{0.0005, 0}, Case{0.0015, 2}, Case{0.0025, 2}, Case{1.0, 1000}})
    EXPECT_EQ(ToMilliseconds(seconds), ms) << seconds;
  struct Fraction {
    int maxPage, pageCount;
    double fraction;
  };
  // The highest page is a zero-based index, so page 4 of 10 gives (4 + 1) / 10 = 0.5. A book
  // without pages gives 0 instead of dividing by zero.
  for (auto [maxPage, pageCount, fraction] :
       {Fraction{4, 10, 0.5}, Fraction{9, 10, 1.0}, Fraction{0, 10, 0.1}, Fraction{0, 0, 0.0}})
    EXPECT_DOUBLE_EQ(CompletedFraction(maxPage, pageCount), fraction);
}

TEST(BookLaunchTest, PageSourceOfBook13) {
  // Only the first pair maps to a different name; the other two show that a name is otherwise
  // passed through, including the one book13 is redirected to.
  for (auto [book, source] : {std::pair{"book13", "book501"}, {"book12", "book12"}, {"book501", "book501"}})
    EXPECT_EQ(PageSourceName(book), source);
}

// A book scene opened on a book of `pages` plain templates (and the closing page).
class BookTest : public Engine::TestWorld {
 protected:
  BookTest() {
    // Scenes, recording and the lesson root are in place before any test calls Open, so the record
    // of the first page opened during loading is caught too.
    ActivityTest::PrepareScenes(&RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    root.Install();
  }
  // `pages` leaves out the closing page, which the loader adds: Open(5) gives six pages. A failed
  // ASSERT in here returns from Open only, and the calling test goes on, possibly without a book.
  void Open(int pages) {
    for (int i = 0; i < pages; ++i)
      Engine::Resources::Register("testbook/Pages/P" + std::to_string(i),
                                  std::make_shared<Engine::TemplateAsset>("P", [](Engine::Transform* parent) {
                                    auto* object = Engine::GameObject::Create("Page", parent);
                                    // Stays inactive until its components are attached, so the
                                    // page does not wake up before its rect and image exist.
                                    object->SetActive(false);
                                    object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
                                    object->AddComponent<Engine::RawImage>();
                                    object->AddComponent<Pages::BookPage>();
                                    object->SetActive(true);
                                    return object;
                                  }));
    auto& launch = BookLaunchState::Current();
    launch.bookName = "testbook";
    // Keeps each argument in order, so tests can check both how often the book reported done and
    // with what value.
    launch.doneCheck = [this](bool done) { doneCalls.push_back(done); };
    // As the loading scene does: the visit opens as the book's scene loads.
    CommonDataCollectionManager::UnitOpen();
    Engine::SceneManager::LoadScene(kBookScene);
    Step();
    asset = BookAssetLoader::Gather("testbook");
    ASSERT_TRUE(B());
    // Loading is a routine spread over frames, so nothing can be expected of the pages until the
    // wait below succeeds.
    B()->StartRoutine(B()->LoadAsync(asset));
    ASSERT_TRUE(StepUntil([this] { return Ready(0); }, 10));
    // The loading overlay's scene goes too (drags wait while a popup scene is loaded).
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }, 2));
  }
  static Book* B() { return Book::Instance(); }
  bool Ready(int index) const {
    // The page count is already full while pages are still being made, so index and count do not
    // prove that loading ended. The wait therefore also needs at least `opened` page records.
    return B() && Book::PageCount() > 0 && B()->currentPageIndex == index && !B()->isAutoPageCurl &&
           !B()->IsDragging() && opened > 0 && Opened().size() >= static_cast<size_t>(opened);
  }
  std::vector<int> Opened() const {
    // Page numbers in the records start at one, so page index 0 appears as 1. Records without
    // "buttonUsed" are of other kinds and are skipped.
    std::vector<int> out;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.contains("buttonUsed"))
        out.push_back(record["pageOpened"].get<int>());
    return out;
  }
  bool TurnedTo(int index) {
    // Waits for the curl and any drag to end as well as for the index, so the next press or drag
    // starts from a resting book.
    return StepUntil(
        [&] { return B()->currentPageIndex == index && !B()->isAutoPageCurl && !B()->IsDragging(); }, 5);
  }

  // Declared first, so it is constructed before the members below and destroyed after them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  std::vector<bool> doneCalls;
  int opened = 1;
};

TEST_F(BookTest, ABookOfFiveTemplatesHasSixPages) {
  Open(5);
  EXPECT_EQ(Book::PageCount(), 6);
  // The templates fill indexes 0 to 4 and the closing page follows them at 5.
  EXPECT_EQ(asset->GetPage(5)->name(), "PageEnd");
  Engine::LogCapture log;
  // The exception is raised inside the routine and ends up in the log, so the test looks for it
  // there instead of catching it.
  B()->StartRoutine(B()->LoadAsync(nullptr));
  EXPECT_TRUE(log.Contains("ArgumentNullException: Value cannot be null. (Parameter 'bookAsset')"));
}

// While a book builds, it counts all its pages from the first frame; each is filled in as it is
// made, in book order.
TEST_F(BookTest, ABookCountsItsPagesWhileTheyAreMade) {
  Open(3);
  // Loads the same asset again over the open book, so the making of the pages can be watched from
  // its first frame.
  B()->StartRoutine(B()->LoadAsync(asset));
  std::vector<int> made;
  for (int frame = 0; frame < 40 && (made.empty() || made.back() < 4); ++frame) {
    EXPECT_EQ(Book::PageCount(), 4) << frame;
    int filled = 0;
    for (const auto& page : Book::Pages()) filled += page ? 1 : 0;
    // Notes the filled count only when it changes, so idle frames add nothing. The expected 0, 1,
    // 2, 3, 4 also means that no frame may fill two pages, as that would skip a number.
    if (made.empty() || made.back() != filled) made.push_back(filled);
    Step();
  }
  EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_TRUE(StepUntil([this] { return Ready(0); }, 10));
  EXPECT_EQ(Book::PageCount(), 4);
}

TEST_F(BookTest, ButtonTurnsAndTheirActions) {
  Open(4);
  // On page 0 the back turn does nothing; the first-page button reports a restart and stays.
  B()->ClickButton(0);
  Step();
  EXPECT_EQ(B()->currentPageIndex, 0);
  B()->ClickButton(1);
  Step();
  // The back press before it must not have reported a close, as the list holds just the restart.
  EXPECT_EQ(events.closes, std::vector<std::string>{"restart"});
  EXPECT_EQ(B()->currentPageIndex, 0);
  for (int i = 1; i <= 3; ++i) {
    B()->ClickButton(3);
    ASSERT_TRUE(TurnedTo(i)) << i;
    EXPECT_EQ(B()->action, BookAction::next);
  }
  // From page 3 the first-page button sweeps back to page 0.
  B()->ClickButton(1);
  ASSERT_TRUE(TurnedTo(0));
  EXPECT_EQ(B()->action, BookAction::home);
  B()->ClickButton(3);
  ASSERT_TRUE(TurnedTo(1));
  // From page 1 it turns like the back button.
  B()->ClickButton(1);
  ASSERT_TRUE(TurnedTo(0));
  StepFrames(3);
  // The opening gives 1, three forward turns 2, 3, 4, the sweep home 1, then one turn forward 2
  // and back 1. The sweep reports none of the pages it passes, and the restart on page 0 adds no
  // entry.
  EXPECT_EQ(Opened(), (std::vector<int>{1, 2, 3, 4, 1, 2, 1}));
  // The highest page is a zero-based index and does not drop when the reader goes back.
  EXPECT_EQ(Book::MaxPage(), 3);
}

TEST_F(BookTest, ClosingPageWhenTheBookIsTheLessonsLastActivity) {
  auto& lesson = LessonRoot::Current();
  // Set before the book opens, so reaching the closing page at index 1 finds it. Arrival alone
  // must then report done, with no button pressed.
  lesson.checkLastActivity = [] { return true; };
  Open(1);
  B()->ClickButton(3);
  ASSERT_TRUE(TurnedTo(1));
  StepFrames(2);
  EXPECT_EQ(doneCalls, std::vector<bool>{true});
  for (auto& button : B()->navigationButtons) EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(BookTest, OneDragTurnsAndAReleasedShortDragFallsBack) {
  Open(2);
  auto* curl = B()->GetComponent<BookAnimatorCurl>();
  // Released nearer the right corner: back to rest, no page change.
  B()->OnBeginRightPageDrag(Engine::ScreenPointOf(B()->gameObject()).value() + Engine::Vector2(300, -150),
                            false);
  ASSERT_TRUE(B()->IsDragging());
  Step();
  B()->OnEndPageDrag();
  StepFrames(5);
  EXPECT_EQ(B()->currentPageIndex, 0);
  // An unchanged index is not enough: the direction shows that the curl itself has been put away.
  EXPECT_EQ(curl->Direction(), FlipDirection::None);
  // Dragged over to the left: turns after the tween.
  auto centre = Engine::ScreenPointOf(B()->gameObject()).value();
  B()->OnBeginRightPageDrag(centre + Engine::Vector2(300, -150), false);
  // The horizontal offset is measured from the book's centre, so a negative one carries the corner
  // across the spine.
  B()->OnPageDrag(centre + Engine::Vector2(-380, -200));
  // Gives the curl a frame to follow the pointer, since where the corner is on release decides
  // between turning and falling back.
  Step();
  B()->OnEndPageDrag();
  ASSERT_TRUE(TurnedTo(1));
  // The same turn made with the forward button would be recorded as `next`.
  EXPECT_EQ(B()->action, BookAction::flip);
}

// After every turn the finishing reset puts the resting halves back: anchored position and size
// delta zero on their anchors, each covering its half of the book.
TEST_F(BookTest, TheFinishingResetPutsTheRestingHalvesBackOnTheirHalves) {
  Open(2);
  auto* curl = B()->GetComponent<BookAnimatorCurl>();
  // Corners run from the bottom left (0) by the top left to the top right (2), so 0 and 2 are
  // enough to give the edges of a rectangle.
  auto corners = [](Engine::RawImage* image) {
    std::array<Engine::Vector3, 4> c;
    image->rectTransform()->GetWorldCorners(c.data());
    return c;
  };
  Engine::Vector3 book[4];
  curl->pagesParent->GetWorldCorners(book);
  auto check = [&](const char* when) {
    auto left = corners(curl->nextLeftPageImage.Get()), right = corners(curl->nextRightPageImage.Get());
    // The spine, where the left half must end and the right half must begin.
    float middle = (book[0].x + book[2].x) / 2;
    EXPECT_NEAR(left[0].x, book[0].x, 0.01f) << when;
    EXPECT_NEAR(left[2].x, middle, 0.01f) << when;
    EXPECT_NEAR(right[0].x, middle, 0.01f) << when;
    EXPECT_NEAR(right[2].x, book[2].x, 0.01f) << when;
    for (const auto& c : {left, right}) {
      EXPECT_NEAR(c[0].y, book[0].y, 0.01f) << when;
      EXPECT_NEAR(c[2].y, book[2].y, 0.01f) << when;
    }
    // With zero offset and size delta a half takes its place from its anchors alone. These count
    // from the parent, so the parent is checked too.
    for (auto* image : {curl->nextLeftPageImage.Get(), curl->nextRightPageImage.Get()}) {
      EXPECT_EQ(image->rectTransform()->anchoredPosition(), Engine::Vector2()) << when;
      EXPECT_EQ(image->rectTransform()->sizeDelta(), Engine::Vector2()) << when;
      EXPECT_EQ(image->transform()->parent(), curl->pagesParent.Get()) << when;
    }
  };
  check("at rest");
  auto centre = Engine::ScreenPointOf(B()->gameObject()).value();
  B()->OnBeginRightPageDrag(centre + Engine::Vector2(300, -150), false);
  // Stays right of the spine, so the release drops the page back; the second drag goes to -380 and
  // turns it. The reset has to hold after both endings.
  B()->OnPageDrag(centre + Engine::Vector2(100, -120));
  Step();
  B()->OnEndPageDrag();
  StepFrames(5);
  ASSERT_EQ(curl->Direction(), FlipDirection::None);
  check("after a turn that fell back");
  B()->OnBeginRightPageDrag(centre + Engine::Vector2(300, -150), false);
  B()->OnPageDrag(centre + Engine::Vector2(-380, -200));
  Step();
  B()->OnEndPageDrag();
  ASSERT_TRUE(TurnedTo(1));
  check("after a turn");
}

TEST_F(BookTest, CurlGeometryLimitsAndTurnRefusals) {
  Open(1);
  auto* curl = B()->GetComponent<BookAnimatorCurl>();
  EXPECT_NEAR(curl->PageWidthLocalSpace(), 1023.5f, 1.0f);
  // With half the spread 1023.5 wide and 1152 high, the diagonal comes to about 1541.
  EXPECT_NEAR(curl->DiagonalLength(), std::sqrt(1023.5f * 1023.5f + 1152.0f * 1152.0f), 2.0f);
  // On the first page the back drag is refused.
  EXPECT_FALSE(curl->DragLeftPage());
  // Takes hold of a page directly on the curl, so that the updates below have one to move.
  ASSERT_TRUE(curl->DragRightPage(false));
  // The targets lie far to the right, far to the lower left and far above the book, so the corner
  // cannot reach them and has to be held back.
  for (auto target :
       {Engine::Vector3(5000, -576, 0), Engine::Vector3(-5000, -2000, 0), Engine::Vector3(0, 5000, 0)}) {
    curl->UpdatePageCurl(target);
    auto corner = curl->Corner();
    // A page does not stretch: its corner stays within one page width of the spine's bottom and
    // within one diagonal of its top, wherever the pointer is.
    float fromBottom = (Engine::Vector3(corner.x, corner.y, 0) - curl->SpineBottom()).magnitude();
    float fromTop = (Engine::Vector3(corner.x, corner.y, 0) - curl->SpineTop()).magnitude();
    EXPECT_LE(fromBottom, curl->PageWidthLocalSpace() + 0.5f) << target.x << "," << target.y;
    EXPECT_LE(fromTop, curl->DiagonalLength() + 0.5f) << target.x << "," << target.y;
  }
  // The drag was begun on the curl itself and is never released through the book, so the curl is
  // reset before the button turn.
  curl->Iniinitialize();
  B()->ClickButton(3);
  ASSERT_TRUE(TurnedTo(1));
  // On the last page the forward drag is refused.
  EXPECT_FALSE(curl->DragRightPage(false));
}

TEST_F(BookTest, IdleHintLiftsThePageAndLetsItFall) {
  Open(2);
  // Narration is waited out first, so the seven seconds allowed for the hint are not spent on
  // reading.
  ASSERT_TRUE(StepUntil([] { return !B()->narrator->IsReading(); }, 5));
  auto* curl = B()->GetComponent<BookAnimatorCurl>();
  ASSERT_TRUE(StepUntil([] { return B()->IsHintRunning(); }, 7));
  EXPECT_TRUE(curl->IsHint());
  EXPECT_EQ(curl->Direction(), FlipDirection::Left);
  ASSERT_TRUE(StepUntil([] { return !B()->IsHintRunning(); }, 2));
  StepFrames(5);
  EXPECT_EQ(curl->Direction(), FlipDirection::None);
  // The hint uses the same curl as a forward turn but must leave the page index alone.
  EXPECT_EQ(B()->currentPageIndex, 0);
}

TEST_F(BookTest, RecommendButtonNavigatesOnce) {
  Open(1);
  int adaptive = 0;
  LessonRoot::Current().gotoAdaptiveActivity = [&] { ++adaptive; };
  B()->ClickButton(3);
  ASSERT_TRUE(TurnedTo(1));
  B()->OnClickRecommendButton();
  // One entry after both arriving and pressing: the two together report done a single time.
  EXPECT_EQ(doneCalls, std::vector<bool>{true});
  EXPECT_EQ(adaptive, 0);
  // Pressed again (the closing button is spent): the adaptive detour only.
  B()->OnClickRecommendButton();
  EXPECT_EQ(doneCalls.size(), 1u);
  EXPECT_EQ(adaptive, 1);
}

TEST_F(BookTest, SettingTheIndexClampsAndLoadsAtOnce) {
  Open(3);
  struct Case {
    int asked, index;
  };
  // Four pages allow indexes 0 to 3, so 9 becomes 3 and -4 becomes 0, while 2 is kept. The jump
  // from 3 to 0 also shows that pages 2 and 3 are unloaded again.
  for (auto [asked, index] : {Case{9, 3}, Case{-4, 0}, Case{2, 2}}) {
    B()->SetCurrentPageIndex(asked);
    EXPECT_EQ(B()->CurrentPageIndex(), index) << asked;
    // No frame has passed: the page and its neighbours are loaded, the rest not.
    for (int i = 0; i < Book::PageCount(); ++i)
      EXPECT_EQ(Book::Pages()[i]->IsLoaded(), std::abs(i - index) <= 1) << asked << " page " << i;
  }
}

TEST_F(BookTest, PageMaskShowsOnBothRenderersParents) {
  auto source = std::make_shared<Engine::Texture2D>(4, 2);
  std::vector<Engine::Color32> pixels(8, Engine::Color32(10, 200, 30, 128));
  source->SetPixels32(0, 0, 4, 2, pixels);
  source->Apply();
  auto* object = Engine::GameObject::Create("MaskedBook");
  // Inactive until the renderers and the mask text are set, because the book picks them up once it
  // becomes active.
  object->SetActive(false);
  auto* book = object->AddComponent<Book>();
  for (auto* renderer : {&book->currentPageRenderer, &book->transitionPageRenderer}) {
    auto* parent = Engine::GameObject::Create("Parent", object->transform());
    renderer->parent = parent->AddComponent<Engine::RectTransform>();
    parent->AddComponent<Engine::RawImage>();
  }
  book->textureAsset =
      std::make_shared<Engine::TextAsset>("Mask", Engine::Base64::Encode(source->EncodeToPNG()));
  object->SetActive(true);
  Step();
  for (auto* renderer : {&book->currentPageRenderer, &book->transitionPageRenderer}) {
    auto mask =
        Engine::AssetAs<Engine::Texture2D>(renderer->parent->GetComponent<Engine::RawImage>()->texture());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 4);
    // Compares the alpha of the last pixel, so both the full size and the transparency must
    // survive the way through PNG and Base64.
    EXPECT_EQ(mask->GetPixel(3, 1).a, source->GetPixel(3, 1).a);
  }
  // Text that is not Base64 leaves the parents as they were.
  Engine::LogCapture log;
  auto* other = Engine::GameObject::Create("BadMask");
  other->SetActive(false);
  auto* bad = other->AddComponent<Book>();
  auto* parent = Engine::GameObject::Create("Parent", other->transform());
  bad->currentPageRenderer.parent = parent->AddComponent<Engine::RectTransform>();
  parent->AddComponent<Engine::RawImage>();
  // Spaces and the exclamation mark are outside the Base64 alphabet, so decoding fails; the book
  // logs the asset's name and sets no texture.
  bad->textureAsset = std::make_shared<Engine::TextAsset>("Mask", std::string_view("not an image!"));
  other->SetActive(true);
  Step();
  EXPECT_FALSE(parent->GetComponent<Engine::RawImage>()->texture());
  EXPECT_TRUE(log.Contains("Failed to load page mask: Mask"));
}

TEST_F(BookTest, PageTouchesGoThroughTheProxy) {
  Open(1);
  auto* canvas = Engine::GameObject::Find("PageCanvas0");
  auto* raycaster = canvas->GetComponent<UI::BookPageRaycaster>();
  auto* book = B()->GetComponent<Engine::RectTransform>();
  Engine::Vector3 corners[4];
  book->GetWorldCorners(corners);
  struct Case {
    Engine::Vector2 screen;
    Engine::Vector2 page;
    bool on;
  };
  // The book's world corners are used directly as screen points here.
  Engine::Vector2 lowerLeft(corners[0].x, corners[0].y), upperRight(corners[2].x, corners[2].y);
  // Page coordinates run from 0,0 to 1024,576 between the book's corners. A point five pixels
  // outside still yields a position, held at the edge, so callers must look at the flag to tell a
  // miss.
  for (auto c : {Case{lowerLeft, {0, 0}, true}, Case{upperRight, {1024, 576}, true},
                 Case{lowerLeft - Engine::Vector2(5, 5), {0, 0}, false}}) {
    auto [page, on] = raycaster->TransformPosition(c.screen, 0);
    EXPECT_EQ(on, c.on);
    EXPECT_NEAR(page.x, c.page.x, 1.0f);
    EXPECT_NEAR(page.y, c.page.y, 1.0f);
  }
}

TEST_F(BookTest, ButtonDisablerWaitsForTheLongestAnimation) {
  Open(1);
  auto* object = Engine::GameObject::Create("PageButton");
  object->AddComponent<Engine::RectTransform>();
  object->AddComponent<Engine::Image>();
  auto* button = object->AddComponent<Engine::Button>();
  auto* scale = object->AddComponent<Animation::AnimationScale>();
  scale->SetLength(2);
  auto* sequence = object->AddComponent<Animation::AnimationSequence>();
  // The sequence plays its timers one after the other, 1 + 2 = 3 s, which is longer than the 2 s
  // scale. The disabler must take the longest listener, 3, not the sum of both, 5.
  for (float length : {1.0f, 2.0f}) {
    auto* timer = Engine::GameObject::Create("T")->AddComponent<Animation::AnimationTimer>();
    timer->SetLength(length);
    sequence->animations.emplace_back(timer);
  }
  for (Animation::AnimationBase* target :
       {static_cast<Animation::AnimationBase*>(scale), static_cast<Animation::AnimationBase*>(sequence)})
    button->onClick.AddPersistentListener<Animation::AnimationBase>(
        target, "Play", [](Animation::AnimationBase& a, const std::any&) { a.Play(); });
  // Added after the listeners, since it works out its time from the animations the button's click
  // plays.
  auto* disabler = object->AddComponent<UI::ButtonDisabler>();
  Step();
  EXPECT_FLOAT_EQ(disabler->DisableTime(), 3);
  button->Press();
  EXPECT_FALSE(button->interactable());
  // Just short of the 3 s the button is still off; the next 0.2 s carry it past.
  StepSeconds(2.9f, 0.1f);
  EXPECT_FALSE(button->interactable());
  StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(button->interactable());
  button->Press();
  // Ends the wait at once, with no frame stepped.
  disabler->ResetButton();
  EXPECT_TRUE(button->interactable());
  // A button that outlives its disabler still takes a press (no call into the gone component).
  Engine::DestroyImmediate(disabler);
  button->Press();
  EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace VeskBook2::Books
