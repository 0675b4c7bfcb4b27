/*
 * Runs the picture puzzle inside a book scene with a made-up three-page book and drives it with
 * simulated drags. The fixture registers the page templates, opens the book, seeds the random
 * generator and turns to the page at index 1, whose game lays out its pieces from the template
 * built here. The tests then look at the live scene objects and at the activity records gathered
 * in events. Order matters: Open must finish before the turn, and two more frames are stepped
 * before anything is checked.
 */
#include "books/games/BookGamePuzzle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "books/games/BookGameRecordsTest.h"
#include "books/reader/Book.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookScene.h"
#include "books/reader/BookStartedTest.h"
#include "books/reader/Narrator.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace VeskBook2::Game {
namespace {

using Books::Book;

// Steps simulated time until done holds, testing it before each frame and once more after the
// last. The one-millisecond sleep gives work on other threads some real time, which stepping alone
// wouldn't.
bool StepUntil(const std::function<bool()>& done, float seconds = 30) {
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// The puzzle's template: nine cells 600 x 350 apart around the centre, six scatter slots at the
// sides (clear of the book's navigation buttons), each turned by its own angle.
Engine::GameObject* BuildPuzzleTemplate(Engine::Transform* parent) {
  // Each node made here gets a position local to its parent, so holes, pieces and slots can be
  // compared directly as long as their containers stay at the origin.
  auto child = [](const char* name, Engine::Transform* under, Engine::Vector3 at = {}) {
    auto* object = Engine::GameObject::Create(name, under);
    object->AddComponent<Engine::RectTransform>();
    object->transform()->SetLocalPosition(at);
    return object;
  };
  auto* root = child("PuzzleBlock", parent);
  root->SetActive(false);
  auto* block = root->AddComponent<BookGamePuzzleBlock>();
  block->framePos = child("Frame", root->transform());
  block->framePos->AddComponent<Engine::Image>();
  block->framePos->SetActive(false);
  block->buttonPos = child("Opening", root->transform());
  block->buttonPos->AddComponent<Engine::Image>();
  block->tutoPos = child("Tuto", root->transform());
  block->blankPos = child("Blanks", root->transform());
  block->puzzlePos = child("Pieces", root->transform());
  block->effPos = child("Effects", root->transform());
  block->piecePos = child("Slots", root->transform());
  for (int cell = 0; cell < 9; ++cell) {
    // Cell 0 sits at (-600, 350), cell 4 at the centre and cell 8 at (600, -350), with rows
    // running downwards.
    Engine::Vector3 at{(cell % 3 - 1) * 600.f, (1 - cell / 3) * 350.f, 0};
    auto* hole = child("Hole", block->blankPos->transform(), at);
    // The idle test reads the blink from this inner node and finds it by child order: hole,
    // Outline, Mark.
    child("Mark", child("Outline", hole->transform())->transform())->SetActive(false);
    hole->SetActive(false);
    auto* piece = child("Piece", block->puzzlePos->transform(), at);
    // Even turned, a 200 x 150 piece reaches at most 125 units from its centre, so pieces on slots
    // 300 apart can't cover each other and a press on a centre picks the right one.
    piece->AddComponent<Engine::Image>()->rectTransform()->SetSizeDelta({200, 150});
    auto* mask = child("Mask", piece->transform());
    // The picture spans the page: only the piece's own image takes touches.
    child("Picture", mask->transform())->AddComponent<Engine::RawImage>()->raycastTarget = false;
    piece->AddComponent<BookGamePuzzlePiece>();
    piece->SetActive(false);
    child("Effect", block->effPos->transform())->SetActive(false);
  }
  for (int k = 0; k < 6; ++k) {
    auto* slot =
        child("Slot", block->piecePos->transform(), {k < 3 ? -700.f : 700.f, (k % 3 - 1) * 300.f, 0});
    // Slots 3 to 5 are turned by 180, 240 and 300 degrees, which covers the upper bound and the
    // wrap to -120 and -60.
    slot->transform()->SetLocalEulerAngles({0, 0, 60.f * k});
  }
  return root;
}

// A book of three plain pages whose second page carries a text, a decoration hidden during the
// game and a picture puzzle.
class BookGamePuzzleTest : public Engine::TestWorld {
 protected:
  BookGamePuzzleTest() {
    ActivityTest::PrepareScenes(&Books::RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    root.Install();
  }

  void Open() {
    Engine::Screen::SetResolution(1024, 576);
    for (int i = 0; i < 3; ++i)
      Engine::Resources::Register(
          "gamebook/Pages/P" + std::to_string(i),
          std::make_shared<Engine::TemplateAsset>("P", [this, i](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("Page", parent);
            // The page stays inactive until its components and fields are set and is then switched
            // on in one go, so nothing wakes half configured.
            object->SetActive(false);
            object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
            object->AddComponent<Engine::RawImage>();
            auto* page = object->AddComponent<Pages::BookPage>();
            if (i == 1) {
              auto* text = Engine::GameObject::Create("Sentence", object->transform());
              text->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 100});
              sentence = text->AddComponent<Engine::Text>();
              auto* pageText = text->AddComponent<Pages::BookPageText>();
              pageText->textColor = {0.2f, 0.3f, 0.4f, 1};
              page->SetPageTexts({pageText});
              auto* deco = Engine::GameObject::Create("Deco", object->transform());
              auto* game = object->AddComponent<BookGamePuzzle>();
              game->touchBlockObject = BuildPuzzleTemplate(object->transform());
              game->hideObject = {deco};
            }
            object->SetActive(true);
            return object;
          }));
    auto& launch = Books::BookLaunchState::Current();
    launch.bookName = "gamebook";
    Engine::SceneManager::LoadScene(Books::kBookScene);
    Step();
    asset = Books::BookAssetLoader::Gather("gamebook");
    ASSERT_TRUE(B());
    B()->StartRoutine(B()->LoadAsync(asset));
    ASSERT_TRUE(StepUntil([] { return Books::BookStarted() && !B()->isAutoPageCurl; }, 10));
    ASSERT_TRUE(StepUntil([] { return !CommonGlobalStateData::IsPopupScene(); }, 2));
  }
  // Turns to the game's page and waits until the turn is over.
  void TurnToGamePage() {
    // Lets a running narration end first; after the turn, the second wait makes sure no drag or
    // automatic curl is left.
    ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil(
        [] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }, 5));
  }
  // The screen point of a point in book units (the book fills the 1024 x 576 screen).
  static Engine::Vector2 ScreenOf(Engine::Vector3 book) {
    // Book units are centred and twice as fine as this screen: (200, 0) gives (612, 288).
    return {(book.x / 2048 + 0.5f) * 1024, (book.y / 1152 + 0.5f) * 576};
  }
  // Drags the piece from where it lies to `to` (book units) and lets it glide.
  void DropPiece(BookGamePuzzlePiece* piece, Engine::Vector3 to) {
    // Starts at the piece's present position, which after a wrong drop may be a few units off its
    // slot.
    ActivityTest::Drag(ScreenOf(piece->transform()->localPosition()), ScreenOf(to));
    // Each glide step leaves 0.7 of the distance, so even 2000 units take 15 steps, well inside 30
    // frames.
    StepFrames(30);
  }
  // The game records, parsed.
  std::vector<nlohmann::json> GameRecords() const {
    return Testing::ParseRecordsWith(events.records, "activityType");
  }
  void StartPuzzle(int seed) {
    Open();
    // Seeded after opening, so random draws made while the book loads can't change the layout.
    Engine::Random::InitState(seed);
    TurnToGamePage();
    // The opening: the pieces are laid out at the end of the first frame.
    StepFrames(2);
  }
  static Book* B() { return Book::Instance(); }
  static BookGamePuzzle* Game() { return Engine::FindObjectOfType<BookGamePuzzle>(true); }
  Engine::Text* Sentence() const { return sentence.Get(); }
  int PagesOpened(int page) const { return Testing::CountPagesOpened(events.records, page); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  Engine::Ref<Engine::Text> sentence;
};

// Six distinct holes; each piece lies on its own slot turned by the slot's angle mapped into
// (-180, 180], and shows the page picture shifted under its cell.
TEST_F(BookGamePuzzleTest, LaysOutSixPiecesOnTheSlots) {
  StartPuzzle(7);
  auto* game = Game();
  ASSERT_TRUE(game);
  int holes = 0;
  for (bool hole : game->PuzzleNum()) holes += hole;
  EXPECT_EQ(holes, 6);
  ASSERT_EQ(game->PieceList().size(), 6u);
  auto* block = game->Block();
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->FramePos()->activeSelf());
  // Starts below cell 0, so strictly rising indices also prove the six cells distinct.
  int last = -1;
  for (size_t k = 0; k < 6; ++k) {
    auto* piece = game->PieceList()[k].Get();
    EXPECT_GT(piece->Index(), last) << "ascending cells";
    last = piece->Index();
    EXPECT_TRUE(game->PuzzleNum()[piece->Index()]);
    EXPECT_TRUE(piece->gameObject()->activeSelf());
    EXPECT_TRUE(piece->GoalPos()->activeSelf());
    EXPECT_EQ(piece->NoGoalPos(),
              block->PiecePos()->transform()->GetChild(static_cast<int>(k))->gameObject());
    EXPECT_EQ(piece->transform()->localPosition(), piece->NoGoalPos()->transform()->localPosition());
    float z = piece->NoGoalPos()->transform()->localEulerAngles().z;
    EXPECT_NEAR(piece->Rotate().z, z > 180 ? z - 360 : z, 0.01f);
    EXPECT_GT(piece->Rotate().z, -180.f);
    EXPECT_LE(piece->Rotate().z, 180.f);
    auto* picture = piece->transform()->GetChild(0)->GetChild(0)->GetComponent<Engine::RawImage>();
    ASSERT_TRUE(picture->texture());
    EXPECT_EQ(picture->rectTransform()->sizeDelta(), (Engine::Vector2{2028, 1141}));
    // Shifting the picture by minus the hole's position brings the part belonging to that cell
    // under the piece: a hole at (-600, 350) moves it by (600, -350).
    EXPECT_EQ(picture->transform()->localPosition(), piece->GoalPos()->transform()->localPosition() * -1.f);
  }
  // The opening record must wait for the game to end; the test that places all six pieces expects
  // it there.
  EXPECT_EQ(PagesOpened(2), 0);
}

// Drops either side of the 200-unit threshold, a drop on another piece's hole, the records.
TEST_F(BookGamePuzzleTest, DropsIntoTheHoleWithinTwoHundredUnits) {
  StartPuzzle(11);
  auto* game = Game();
  auto pieces = game->PieceList();
  ASSERT_EQ(pieces.size(), 6u);
  struct Case {
    Engine::Vector3 offset;
    bool correct;
  };
  // The first piece: wrong at exactly 200, right at 199.9 along x.
  auto* first = pieces[0].Get();
  auto hole = first->GoalPos()->transform()->localPosition();
  // The wrong drop has to come first, since a correct one locks and hides the piece.
  for (auto [offset, correct] : {Case{{200, 0, 0}, false}, Case{{199.9f, 0, 0}, true}}) {
    DropPiece(first, hole + offset);
    EXPECT_EQ(first->AbleTouch(), !correct);
  }
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FALSE(first->GoalPos()->activeSelf());
  // The second piece on the first piece's hole glides back to its slot, turned to its angle.
  auto* second = pieces[1].Get();
  // Holes are at least 350 units apart, so another hole's centre lies outside the 200-unit limit.
  DropPiece(second, hole);
  EXPECT_TRUE(second->AbleTouch());
  EXPECT_LT(Engine::Vector3::Distance(second->transform()->localPosition(),
                                      second->NoGoalPos()->transform()->localPosition()),
            BookGamePuzzlePiece::ArriveDistance);
  auto records = GameRecords();
  ASSERT_EQ(records.size(), 3u);
  struct Expected {
    int count;
    bool correct;
  };
  // A record holds the count after its drop: 0 after the miss, 1 after the hit, still 1 after the
  // second piece's miss.
  Expected expected[] = {{0, false}, {1, true}, {1, false}};
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i]["activityType"], "Puzzle") << i;
    EXPECT_EQ(records[i]["count"], expected[i].count) << i;
    EXPECT_EQ(records[i]["isCorrect"], expected[i].correct) << i;
  }
}

TEST_F(BookGamePuzzleTest, SixPiecesInEndTheGameAndStartTheNarration) {
  StartPuzzle(3);
  auto* game = Game();
  // Held through a Ref, which turns false once the object is destroyed, so the check below doesn't
  // touch a dead object.
  Engine::Ref<Engine::GameObject> touchBlock = game->TouchBlock();
  for (auto& piece : game->PieceList())
    DropPiece(piece.Get(), piece->GoalPos()->transform()->localPosition());
  StepSeconds(1.5f);
  EXPECT_FALSE(touchBlock);
  EXPECT_FALSE(B()->isGame);
  EXPECT_EQ(PagesOpened(2), 1);
  // Ending the game also sets the count back from 6 to 0.
  EXPECT_EQ(game->PuzzleCount(), 0);
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf());
}

TEST_F(BookGamePuzzleTest, IdleHolesBlinkAfterSevenSeconds) {
  StartPuzzle(5);
  auto* game = Game();
  // Opening (1 s fade, no instruction clip) then play.
  StepSeconds(1.5f);
  EXPECT_TRUE(game->AbleTimeAdd());
  auto* mark = game->PieceList()[0]->GoalPos()->transform()->GetChild(0)->GetChild(0)->gameObject();
  StepSeconds(5);
  // About 6.5 seconds have passed since the start, short of the 7 that AffordanceTime asks for.
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_TRUE(game->AbleTimeAdd());
  int shown = 0;
  bool was = false;
  for (int i = 0; i < 60; ++i) {
    Step();
    // Counts changes from hidden to shown, so a mark lit over several frames counts once.
    if (mark->activeSelf() && !was) ++shown;
    was = mark->activeSelf();
  }
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(game->AbleTimeAdd());
}

}  // namespace
}  // namespace VeskBook2::Game
