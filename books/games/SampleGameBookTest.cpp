#include "books/games/SampleGameBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "books/games/BookGameAlphabetPuzzle.h"
#include "books/games/BookGameMagicPencil.h"
#include "books/games/BookGamePuzzle.h"
#include "books/games/BookGameRecording.h"
#include "books/games/BookGameRecordingTemplate.h"
#include "books/games/BookGameRecordsTest.h"
#include "books/games/BookGameStamp.h"
#include "books/games/BookGameSticker.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookStartedTest.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/input/Input.h"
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
  ~SampleGameBookTest() override { *CommonGlobalStateData::IsOfflineMode = false; }

  void Open(bool offline, int width = 1024, int height = 576) {
    *CommonGlobalStateData::IsOfflineMode = offline;
    Engine::Screen::SetResolution(width, height);
    Books::BookLaunchState::Current().bookName = kSampleGameBook;
    Engine::SceneManager::LoadScene(Books::kBook2Scene);
    Step();
    asset = Books::BookAssetLoader::Gather(kSampleGameBook);
    ASSERT_TRUE(B());
    B()->StartRoutine(B()->LoadAsync(asset));
    ASSERT_TRUE(StepUntil([] { return Books::BookStarted() && !B()->isAutoPageCurl; }));
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }));
  }
  // The screen point of a point in book units: the whole book fits the screen about its middle.
  static Engine::Vector2 ScreenOf(Engine::Vector3 book) {
    const float w = static_cast<float>(Engine::Screen::width()),
                h = static_cast<float>(Engine::Screen::height());
    const float factor = std::min(w / 2048, h / 1152);
    return {w / 2 + book.x * factor, h / 2 + book.y * factor};
  }
  int PagesOpened(int page) const { return Testing::CountPagesOpened(events.records, page); }
  // Waits for the page's narration to end, then turns to the next page.
  void NextPage() {
    ASSERT_TRUE(StepUntil([] { return !B()->isGame && !B()->narrator->IsReading(); }));
    int next = B()->currentPageIndex + 1;
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil(
        [next] { return B()->currentPageIndex == next && !B()->isAutoPageCurl && !B()->IsDragging(); }));
  }
  // Each page's game, started and played to its end (the stamp page to its first print).
  void PlayPuzzle() {
    ASSERT_TRUE(StepUntil(
        [] { return GameOn<BookGamePuzzle>(0) && !GameOn<BookGamePuzzle>(0)->PieceList().empty(); }));
    EXPECT_TRUE(B()->isGame);
    for (auto& piece : GameOn<BookGamePuzzle>(0)->PieceList()) {
      ActivityTest::Drag(ScreenOf(piece->transform()->localPosition()),
                         ScreenOf(piece->GoalPos()->transform()->localPosition()));
      StepFrames(30);
    }
    ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  }
  void PlaySticker() {
    auto* game = GameOn<BookGameSticker>(1);
    ASSERT_TRUE(game);
    ASSERT_TRUE(StepUntil([game] {
      return game->State() == BookGameSticker::StickerState::Idle && !game->IsTutorialRunning() &&
             game->TouchBlock() && game->TouchBlock()->activeSelf();
    }));
    EXPECT_TRUE(B()->isGame);
    auto* prefab = game->Prefab();
    auto button = prefab->stickerButton->transform()->localPosition();
    for (int drops = 0; drops < 3 && !game->Remaining().empty(); ++drops) {
      int index = game->Remaining().front();
      ActivityTest::Drag(ScreenOf(button),
                         ScreenOf(prefab->BlankParent()->transform()->GetChild(index)->localPosition()));
      ASSERT_TRUE(StepUntil([game] { return !game->IsMoving(); }));
    }
    EXPECT_EQ(game->PlacedCount(), 3);
    ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  }
  void PlayMagicPencil() {
    auto* game = GameOn<BookGameMagicPencil>(2);
    ASSERT_TRUE(game);
    auto released = [game] {
      for (auto& copy : game->RemoveImages())
        if (copy && !copy->AbleTouch()) return false;
      return true;
    };
    ASSERT_TRUE(StepUntil(
        [game, released] { return game->RemoveImages().size() == 3 && game->IsPlaying() && released(); }));
    EXPECT_TRUE(B()->isGame);
    for (auto& image : game->images) {
      // Rubbed in three rows over the whole picture in one stroke.
      auto at = image->transform()->localPosition();
      Engine::Input::TouchDown(0, ScreenOf({at.x - 190, at.y - 100, 0}));
      Step();
      for (float row : {-100.f, 0.f, 100.f})
        for (float x = -190; x <= 190; x += 38) {
          Engine::Input::TouchMove(0, ScreenOf({at.x + (row == 0 ? -x : x), at.y + row, 0}));
          Step();
        }
      Engine::Input::TouchUp(0);
      Step();
      ASSERT_TRUE(StepUntil([game, released] { return game->NowPaintId() == -1 && released(); }));
    }
    EXPECT_EQ(game->Count(), 3);
    ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  }
  void PlayAlphabetPuzzle() {
    using Case = BookGameAlphabetPuzzle::Case;
    auto* game = GameOn<BookGameAlphabetPuzzle>(3);
    ASSERT_TRUE(game);
    auto draggable = [game](Case board) {
      auto pieces = game->PiecesOf(board);
      return !pieces.empty() &&
             std::all_of(pieces.begin(), pieces.end(), [](auto* p) { return p->AbleDrag(); });
    };
    EXPECT_TRUE(B()->isGame);
    for (auto board : {Case::Upper, Case::Lower}) {
      ASSERT_TRUE(StepUntil([&] { return draggable(board); }));
      for (auto* piece : game->PiecesOf(board)) {
        auto* boardObject = piece->transform()->parent()->parent()->parent();
        auto origin = boardObject->localPosition() + piece->transform()->parent()->localPosition();
        ActivityTest::Drag(ScreenOf(origin + piece->transform()->localPosition()),
                           ScreenOf(origin + piece->CorrectPosition()));
        ASSERT_TRUE(StepUntil([piece] { return !piece->Gliding(); }));
        EXPECT_FALSE(piece->AbleDrag());
      }
    }
    ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  }
  // The stamp game opens after the narration; the first print frees the page.
  void PlayStamp() {
    auto* game = GameOn<BookGameStamp>(4);
    ASSERT_TRUE(game);
    ASSERT_TRUE(
        StepUntil([game] { return game->IsPlaying() && game->StampButton()->gameObject()->activeSelf(); }));
    ActivityTest::Tap(ScreenOf(game->StampButton()->transform()->localPosition() +
                               game->StampButton()->transform()->parent()->localPosition()));
    ASSERT_TRUE(StepUntil([game] { return game->IsSwitch(); }));
    ActivityTest::Tap(ScreenOf({200, 100, 0}));
    ASSERT_TRUE(StepUntil([game] { return game->StampCount() == 1; }));
    EXPECT_TRUE(B()->navigationButtons[0]->enabled());
  }
  // Opens the book and plays every game up to the read-aloud page.
  void PlayToTheLastPage() {
    Engine::Random::InitState(21);
    PlayPuzzle();
    EXPECT_EQ(PagesOpened(1), 1);
    for (auto play : {&SampleGameBookTest::PlaySticker, &SampleGameBookTest::PlayMagicPencil,
                      &SampleGameBookTest::PlayAlphabetPuzzle, &SampleGameBookTest::PlayStamp}) {
      if (HasFatalFailure()) return;
      NextPage();
      if (HasFatalFailure()) return;
      (this->*play)();
    }
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([] { return !B()->narrator->IsReading(); }));
    B()->NextPage(false);
    ASSERT_TRUE(
        StepUntil([] { return B()->currentPageIndex == 5 && !B()->isAutoPageCurl && !B()->IsDragging(); }));
    for (int page = 1; page < 6; ++page) EXPECT_EQ(PagesOpened(page + 1), 1) << page;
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
            (std::vector<GameType>{GameType::Puzzle, GameType::Sticker, GameType::MagicPencil,
                                   GameType::AlphabetPuzzle, GameType::Stamp, GameType::Recording}));
  Open(true);
  EXPECT_EQ(Book::PageCount(), 7) << "six pages and the closing page";
}

// At the shapes of the phones a child holds, the loose pieces wait small beside the holes, a piece
// lifted follows the finger across the screen, one dropped away from its hole glides back small,
// and one dropped on its hole is taken.
TEST_F(SampleGameBookTest, PuzzlePiecesRestSmallBesideTheHolesAndADropOnItsHoleIsTaken) {
  for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1440, 1080}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(width);
    Open(true, width, height);
    Engine::Random::InitState(21);
    ASSERT_TRUE(StepUntil(
        [] { return GameOn<BookGamePuzzle>(0) && !GameOn<BookGamePuzzle>(0)->PieceList().empty(); }));
    auto* game = GameOn<BookGamePuzzle>(0);
    StepSeconds(1);
    auto pieces = game->PieceList();
    auto restsOffTheHoles = [&](BookGamePuzzlePiece* piece) {
      EXPECT_LE(piece->transform()->localScale().x, 0.61f) << piece->Index();
      for (auto& other : pieces) {
        if (!other->GoalPos()->activeInHierarchy()) continue;
        EXPECT_FALSE(ActivityTest::Overlap(piece->gameObject(), other->GoalPos()))
            << piece->Index() << " on " << other->Index();
      }
    };
    for (auto& piece : pieces) restsOffTheHoles(piece.Get());

    // Lifted and carried to the screen's right edge, the piece stays under the finger.
    auto* first = pieces[0].Get();
    const Engine::Vector2 from = ScreenOf(first->transform()->localPosition());
    const Engine::Vector2 edge{static_cast<float>(width) - 40, static_cast<float>(height) / 2};
    Engine::Input::TouchDown(0, from);
    Step();
    for (int i = 1; i <= 8; ++i) {
      Engine::Input::TouchMove(0, from + (edge - from) * (i / 8.0f));
      Step();
    }
    const Engine::Vector2 under = ScreenOf(first->transform()->localPosition());
    EXPECT_NEAR(under.x, edge.x, 2);
    EXPECT_NEAR(under.y, edge.y, 2);
    Engine::Input::TouchUp(0);
    Step();
    EXPECT_TRUE(first->AbleTouch());
    // It glides a share of the way each frame.
    StepFrames(60);
    restsOffTheHoles(first);

    for (auto& piece : pieces) {
      ActivityTest::Drag(ScreenOf(piece->transform()->localPosition()),
                         ScreenOf(piece->GoalPos()->transform()->localPosition()));
      EXPECT_FALSE(piece->AbleTouch()) << piece->Index();
      StepFrames(30);
    }
    ASSERT_TRUE(StepUntil([] { return !B()->isGame; }));
  }
}

// The finished puzzle shows the part of the page's picture under its pieces: every subject of the
// picture stands wholly inside that part, none cut at its edge; and the part lies on the picture.
TEST_F(SampleGameBookTest, NothingOfTheFinishedPuzzlesPictureIsCut) {
  auto [left, foot, right, top] = PuzzlePictureWindow();
  EXPECT_TRUE(0 < left && left < right && right < 1 && 0 < foot && foot < top && top < 1);
  const float w = kPagePictureWidth, h = kPagePictureHeight;
  ASSERT_FALSE(PuzzlePageSubjects().empty());
  for (const auto& subject : PuzzlePageSubjects()) {
    auto sprite = Books::PageSubjectSprite(subject.name);
    ASSERT_NE(sprite, nullptr) << subject.name;
    auto rect = sprite->textureRect();
    // Placed as the page's picture places it: its foot's middle at `foot`, `height` of the picture.
    const float sh = subject.height * h, sw = sh * rect.width / rect.height;
    const float x0 = subject.foot.x * w - sw / 2, y0 = subject.foot.y * h;
    EXPECT_GE(x0, left * w) << subject.name;
    EXPECT_LE(x0 + sw, right * w) << subject.name;
    EXPECT_GE(y0, foot * h) << subject.name;
    EXPECT_LE(y0 + sh, top * h) << subject.name;
  }
}

// Offline: the puzzle blocks the first page's narration until its six pieces are in; the pages
// after it are narrated; the read-aloud page has no game and ends as a plain page.
TEST_F(SampleGameBookTest, EveryPageOpensOffline) {
  Engine::LogCapture log;
  Open(true);
  PlayToTheLastPage();
  if (HasFatalFailure()) return;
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
  // The games' tutorials were seen in the offline walk.
  B()->SetLessonTuto(true);
  PlayToTheLastPage();
  if (HasFatalFailure()) return;
  auto* game = GameOn<BookGameRecording>(5);
  ASSERT_TRUE(StepUntil([game] { return game->Prefab() != nullptr; }));
  EXPECT_EQ(game->GetRecordingText(), "The sun is warm. The garden is happy.");
  ActivityTest::Tap(ScreenOf({RecordButtonPosition.x, RecordButtonPosition.y, 0}));
  auto* button = game->Prefab()->Button();
  ASSERT_TRUE(StepUntil([button] { return button->CurrentState() == RecordButton::State::Recording; }));
  ASSERT_TRUE(StepUntil([button] { return button->CurrentState() == RecordButton::State::Idle; }));
  int recordings = 0;
  for (auto& record : Testing::ParseRecordsWith(events.records, "durationRecord")) {
    ++recordings;
    EXPECT_EQ(record["pageOpened"], 6);
    EXPECT_EQ(record["interactedText"], "The sun is warm. The garden is happy.");
  }
  EXPECT_EQ(recordings, 1);
  EXPECT_TRUE(game->Prefab()->Effector()->IsPanelOpened());
}

}  // namespace
}  // namespace VeskBook2::Game
