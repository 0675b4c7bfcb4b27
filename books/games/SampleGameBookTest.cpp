#include "books/games/SampleGameBook.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/speaking/recorder/SpeakingTest.h"
#include "appbase/state/AppSettings.h"
#include "books/games/BookGamePuzzle.h"
#include "books/games/BookGameRecording.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookScene.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace VeskBook2::Game {
namespace {

using Books::Book;

// The sample book with one page per game, opened in the second book scene.
class SampleGameBookTest : public SpeakingTest::SpeakingWorld {
 protected:
  SampleGameBookTest() {
    ActivityTest::PrepareScenes(&Books::RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    RegisterSampleGameBook();
    ActivityTest::RecordInto(events);
    root.Install();
  }
  ~SampleGameBookTest() override { *AppSettings::IsOfflineMode = false; }

  void Open(bool offline) {
    *AppSettings::IsOfflineMode = offline;
    Engine::Screen::SetResolution(1024, 576);
    Books::BookLaunchState::Current().bookName = kSampleGameBook;
    Engine::SceneManager::LoadScene(Books::kBook2Scene);
    Step();
    asset = Books::BookAssetLoader::Gather(kSampleGameBook);
    ASSERT_TRUE(B());
    B()->StartRoutine(B()->LoadAsync(asset));
    ASSERT_TRUE(StepUntil([] { return Book::PageCount() > 0 && !B()->isAutoPageCurl; }));
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }));
  }
  static Engine::Vector2 ScreenOf(Engine::Vector3 book) {
    return {(book.x / 2048 + 0.5f) * 1024, (book.y / 1152 + 0.5f) * 576};
  }
  int PagesOpened(int page) const {
    int n = 0;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json); record.contains("buttonUsed") && record["pageOpened"] == page)
        ++n;
    return n;
  }
  // Waits for the page's narration to end, then turns to the next page.
  void NextPage() {
    ASSERT_TRUE(StepUntil([] { return !B()->isGame && !B()->narrator->IsReading(); }));
    int next = B()->currentPageIndex + 1;
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil([next] { return B()->currentPageIndex == next && !B()->isAutoPageCurl && !B()->IsDragging(); }));
  }
  template <class T>
  static T* GameOn(int page) {
    auto& pages = Book::Pages();
    return page < static_cast<int>(pages.size()) && pages[page] ? pages[page]->GetComponent<T>() : nullptr;
  }
  static Book* B() { return Book::Instance(); }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
};

TEST_F(SampleGameBookTest, OnePagePerGameInOrder) {
  EXPECT_EQ(SampleGameBookKinds(),
            (std::vector<GameType>{GameType::Puzzle, GameType::Sticker, GameType::MagicPencil, GameType::AlphabetPuzzle,
                                   GameType::Stamp, GameType::Recording}));
  Open(true);
  EXPECT_EQ(Book::PageCount(), 7) << "six pages and the closing page";
}

// Offline: the puzzle blocks the first page's narration until its six pieces are in; the pages
// after it are narrated; the read-aloud page has no game and ends as a plain page.
TEST_F(SampleGameBookTest, EveryPageOpensOffline) {
  Engine::LogCapture log;
  Open(true);
  Engine::Random::InitState(21);
  ASSERT_TRUE(StepUntil([] { return GameOn<BookGamePuzzle>(0) && !GameOn<BookGamePuzzle>(0)->PieceList().empty(); }));
  auto* puzzle = GameOn<BookGamePuzzle>(0);
  EXPECT_TRUE(B()->isGame);
  StepSeconds(2);
  EXPECT_EQ(PagesOpened(1), 0) << "no narration before the game ends";
  for (auto& piece : puzzle->PieceList()) {
    ActivityTest::Drag(ScreenOf(piece->transform()->localPosition()),
                       ScreenOf(piece->GoalPos()->transform()->localPosition()));
    StepFrames(30);
  }
  ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  EXPECT_EQ(PagesOpened(1), 1);
  for (int page = 1; page < 6; ++page) {
    NextPage();
    EXPECT_EQ(PagesOpened(page + 1), 1) << page;
  }
  ASSERT_TRUE(StepUntil([] { return !B()->narrator->IsReading(); }));
  StepSeconds(1);
  auto* recording = GameOn<BookGameRecording>(5);
  ASSERT_TRUE(recording);
  EXPECT_FALSE(recording->AbleInit());
  EXPECT_FALSE(B()->isGame);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not load Resources"), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "is null"), 0);
}

// Online the read-aloud page starts its game after the narration; one attempt is reported.
TEST_F(SampleGameBookTest, TheReadAloudPageRecordsOnline) {
  UseSocket();
  Open(false);
  Engine::Random::InitState(3);
  ASSERT_TRUE(StepUntil([] { return GameOn<BookGamePuzzle>(0) && !GameOn<BookGamePuzzle>(0)->PieceList().empty(); }));
  for (auto& piece : GameOn<BookGamePuzzle>(0)->PieceList()) {
    ActivityTest::Drag(ScreenOf(piece->transform()->localPosition()),
                       ScreenOf(piece->GoalPos()->transform()->localPosition()));
    StepFrames(30);
  }
  for (int page = 1; page < 6; ++page) NextPage();
  auto* game = GameOn<BookGameRecording>(5);
  ASSERT_TRUE(StepUntil([game] { return game->Prefab() != nullptr; }));
  EXPECT_EQ(game->GetRecordingText(), "The sun is warm. The garden is happy.");
  ActivityTest::Tap(ScreenOf({RecordButtonPosition.x, RecordButtonPosition.y, 0}));
  auto* button = game->Prefab()->Button();
  ASSERT_TRUE(StepUntil([button] { return button->CurrentState() == RecordButton::State::Recording; }));
  ASSERT_TRUE(StepUntil([button] { return button->CurrentState() == RecordButton::State::Idle; }));
  int recordings = 0;
  for (auto& json : events.records)
    if (auto record = nlohmann::json::parse(json); record.contains("durationRecord")) {
      ++recordings;
      EXPECT_EQ(record["pageOpened"], 6);
      EXPECT_EQ(record["interactedText"], "The sun is warm. The garden is happy.");
    }
  EXPECT_EQ(recordings, 1);
  EXPECT_TRUE(game->Prefab()->Effector()->IsPanelOpened());
}

}  // namespace
}  // namespace VeskBook2::Game
