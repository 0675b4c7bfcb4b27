/*
 * Plays the base game class inside a real book scene built from three generated pages, with a
 * probe game on the second. Open registers the pages and loads the book, TurnToGamePage brings up
 * the probe's page, and the tests then compare game, book, text and recorded events before and
 * after EndGame. Time moves only through explicit steps of the runtime, so waits are counted in
 * simulated seconds. Loops over several kinds open the book afresh for each case and clear the
 * recorded events first.
 */
#include "books/games/BookGameManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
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
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace VeskBook2::Game {
namespace {

using Books::Book;

// Steps the world until `done` holds or `seconds` of simulated time have gone by. The condition is
// checked before each step and once more after the last, so a result that arrives on the final
// step still counts.
bool StepUntil(const std::function<bool()>& done, float seconds = 30) {
  for (float t = 0; t < seconds; t += ActivityTest::kFrame) {
    if (done()) return true;
    Engine::Runtime::Step(ActivityTest::kFrame);
    // Gives other threads real time to work, as simulated time alone passes almost at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// A game that only notes its start, so the base's share of the life can be watched.
class ProbeGame : public BookGameManager {
 public:
  int inits = 0;
  // Taken inside InitGame, because EndGame and ResetGame both turn the tutorial off and a later
  // look could not tell what the game saw at its start.
  bool tutorialAtInit = false;
  using BookGameManager::IsTutorial;

 protected:
  void InitGame() override {
    ++inits;
    tutorialAtInit = IsTutorial();
  }
};

// A book of three plain pages whose second page carries a text, a decoration hidden during the
// game and a probe game of the kind under test with an inactive touch-block template.
class BookGameManagerTest : public Engine::TestWorld {
 protected:
  BookGameManagerTest() {
    ActivityTest::PrepareScenes(&Books::RegisterScenes);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    ActivityTest::RecordInto(events);
    root.Install();
  }

  // Builds the book with a game of `kind` on page index 1 and returns once it has started, its
  // page curl is over and no popup scene remains. The builders run later than this call, which is
  // why `kind` and `i` are captured by value.
  void Open(GameType kind) {
    for (int i = 0; i < 3; ++i)
      Engine::Resources::Register(
          "gamebook/Pages/P" + std::to_string(i),
          std::make_shared<Engine::TemplateAsset>("P", [this, i, kind](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("Page", parent);
            // The page stays inactive while it is put together and is switched on at the end, so
            // the game's kind, block template and hidden objects are set before it becomes active.
            object->SetActive(false);
            object->AddComponent<Engine::RectTransform>()->SetSizeDelta({2048, 1152});
            object->AddComponent<Engine::RawImage>();
            auto* page = object->AddComponent<Pages::BookPage>();
            if (i == 1) {
              auto* text = Engine::GameObject::Create("Sentence", object->transform());
              text->AddComponent<Engine::RectTransform>()->SetSizeDelta({800, 100});
              // Kept in the fixture so that tests can reach the text even while its object is
              // inactive.
              sentence = text->AddComponent<Engine::Text>();
              auto* pageText = text->AddComponent<Pages::BookPageText>();
              // A colour other than white lets a test tell a change of alpha alone from a change
              // of the whole colour.
              pageText->textColor = {0.2f, 0.3f, 0.4f, 1};
              page->SetPageTexts({pageText});
              auto* deco = Engine::GameObject::Create("Deco", object->transform());
              auto* block = Engine::GameObject::Create("Block", object->transform());
              block->SetActive(false);
              block->AddComponent<Engine::RectTransform>();
              auto* game = object->AddComponent<ProbeGame>();
              game->type = kind;
              game->touchBlockObject = block;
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
    // The first page's narration has to finish, or there must be no narrator, before the turn is
    // asked for.
    ASSERT_TRUE(StepUntil([] { return !B()->narrator || !B()->narrator->IsReading(); }));
    B()->NextPage(false);
    ASSERT_TRUE(StepUntil(
        [] { return B()->currentPageIndex == 1 && !B()->isAutoPageCurl && !B()->IsDragging(); }, 5));
  }
  static Book* B() { return Book::Instance(); }
  static ProbeGame* Game() { return Engine::FindObjectOfType<ProbeGame>(true); }
  Engine::Text* Sentence() const { return sentence.Get(); }
  // Counts the recorded events for a page number that starts at 1, so the game's page, index 1, is
  // asked for as 2. Records without `buttonUsed` are passed over. Where `pageOpened` is missing,
  // the lookup yields a null value, which equals no number.
  int PagesOpened(int page) const {
    int n = 0;
    for (auto& json : events.records)
      if (auto record = nlohmann::json::parse(json);
          record.contains("buttonUsed") && record["pageOpened"] == page)
        ++n;
    return n;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::shared_ptr<Assets::BookAsset> asset;
  Engine::Ref<Engine::Text> sentence;
};

// What the base does per kind of pre-game, from the start to the end.
TEST_F(BookGameManagerTest, PreGamesHoldTheNarrationUntilTheyEnd) {
  struct Case {
    GameType kind;
    bool textsHidden;
    bool copied;
    Engine::Vector3 blockPosition;
  };
  for (auto c :
       {Case{GameType::Puzzle, true, true, {0, -3, 0}}, Case{GameType::Sticker, true, false, {}},
        Case{GameType::MagicPencil, false, true, {}}, Case{GameType::AlphabetPuzzle, true, true, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    events.records.clear();
    Open(c.kind);
    TurnToGamePage();
    auto* game = Game();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->inits, 1);
    EXPECT_TRUE(game->tutorialAtInit);
    EXPECT_TRUE(game->IsGame());
    EXPECT_TRUE(game->AbleInit());
    EXPECT_TRUE(B()->isGame);
    EXPECT_EQ(PagesOpened(2), 0) << "narration waits for the game";
    EXPECT_EQ(Sentence()->gameObject()->activeSelf(), !c.textsHidden);
    EXPECT_EQ(Sentence()->color().a, c.textsHidden ? 0.f : 1.f);
    // Find passes over inactive objects, so finding nothing means the decoration is hidden, and
    // finding it after the end means it is shown again.
    EXPECT_FALSE(Engine::GameObject::Find("Deco"));
    auto* block = game->TouchBlock();
    ASSERT_TRUE(block);
    // Instantiate adds "(Clone)" to the name, which tells a copy from the template.
    EXPECT_EQ(block->name() == "Block(Clone)", c.copied);
    if (c.copied) {
      EXPECT_EQ(block->transform()->localPosition(), c.blockPosition);
    }
    // This reference turns false once its object is destroyed, so it can be tested safely after
    // the end, unlike the plain pointer.
    Engine::Ref<Engine::GameObject> blockRef = block;

    game->EndGame(c.kind);
    Step();
    EXPECT_EQ(PagesOpened(2), 1) << "the finish action starts the narration";
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(B()->isGame);
    EXPECT_FALSE(game->IsTutorial());
    EXPECT_TRUE(Engine::GameObject::Find("Deco"));
    EXPECT_EQ(static_cast<bool>(blockRef), !c.copied) << "copies go, the template itself stays";
    EXPECT_TRUE(Sentence()->gameObject()->activeSelf());
    EXPECT_EQ(Sentence()->color().a, 1.f);
    // Still the red set in Open: hiding and showing changed the alpha only.
    EXPECT_EQ(Sentence()->color().r, 0.2f);
    // A second end has no further visible effect.
    game->DeleteTouchBlock();
    Step();
    EXPECT_EQ(PagesOpened(2), 1);
  }
}

// Stamp and Recording work the other way round: the page is narrated first and the game starts
// when the narrator falls silent. Offline, Stamp still starts and Recording does not.
TEST_F(BookGameManagerTest, PostGamesStartAfterTheNarrationAndKeepTheBook) {
  struct Case {
    GameType kind;
    bool offline;
    bool started;
  };
  for (auto c : {Case{GameType::Stamp, false, true}, Case{GameType::Stamp, true, true},
                 Case{GameType::Recording, false, true}, Case{GameType::Recording, true, false}}) {
    // Makes one number of both inputs, such as 10 times the kind plus 1 for offline, so a failure
    // names its case.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.offline);
    *CommonGlobalStateData::IsOfflineMode = c.offline;
    events.records.clear();
    Open(c.kind);
    TurnToGamePage();
    auto* game = Game();
    ASSERT_TRUE(game);
    // Checked right after the turn, when the narration has been recorded but the game must not
    // have begun.
    EXPECT_EQ(game->inits, 0);
    EXPECT_EQ(PagesOpened(2), 1) << "narrated at once";
    EXPECT_EQ(static_cast<bool>(game->GetComponent<WordTouchBlock>()), c.kind == GameType::Stamp);
    ASSERT_TRUE(StepUntil([] { return !B()->narrator->IsReading(); }));
    Step();
    EXPECT_EQ(game->inits, c.started ? 1 : 0);
    if (!c.started) {
      EXPECT_FALSE(B()->isGame);
      continue;
    }
    EXPECT_TRUE(B()->isGame);
    // Of these two kinds only Recording hides the page's texts at its start.
    EXPECT_EQ(Sentence()->gameObject()->activeSelf(), c.kind == GameType::Stamp);
    game->EndGame(c.kind);
    Step();
    EXPECT_TRUE(B()->isGame) << "the book keeps its game flag until the page changes";
    EXPECT_TRUE(game->enabled());
    EXPECT_FALSE(Engine::GameObject::Find("Deco")) << "hidden objects stay hidden";
    ASSERT_TRUE(game->TouchBlock());
  }
  *CommonGlobalStateData::IsOfflineMode = false;
}

TEST_F(BookGameManagerTest, OtherKindsAreNarratedAtOnceAndEndNothing) {
  Open(GameType::None);
  TurnToGamePage();
  auto* game = Game();
  EXPECT_EQ(game->inits, 0);
  EXPECT_EQ(PagesOpened(2), 1);
  EXPECT_FALSE(B()->isGame);
  // Started by hand, since the book does not start a game of kind None. The template is set, yet
  // no touch block may appear.
  game->StartGame();
  EXPECT_FALSE(game->TouchBlock());
  // The value 9 belongs to no case in EndGame and must fall through to its default, like None.
  for (auto kind : {GameType::None, static_cast<GameType>(9)}) {
    game->EndGame(kind);
    EXPECT_TRUE(game->enabled());
  }
}

TEST_F(BookGameManagerTest, TutorialOnlyOncePerPageAndNeverInALesson) {
  Open(GameType::Puzzle);
  TurnToGamePage();
  auto* game = Game();
  EXPECT_TRUE(game->IsTutorial());
  B()->SetLessonTuto(true);
  EXPECT_FALSE(game->IsTutorial());
  // The lesson flag is cleared again before the reset, so the last check can be false only because
  // of ResetGame.
  B()->SetLessonTuto(false);
  game->ResetGame();
  EXPECT_FALSE(game->AbleInit());
  EXPECT_FALSE(game->IsTutorial());
}

TEST_F(BookGameManagerTest, MousePositionInBookUnits) {
  // A screen of the book's shape, so the book fills it.
  int oldWidth = Engine::Screen::width(), oldHeight = Engine::Screen::height();
  // 1024 by 576 has the same 16 to 9 shape as the book's 2048 by 1152 units, so screen edges and
  // book edges coincide.
  Engine::Screen::SetResolution(1024, 576);
  Open(GameType::Puzzle);
  TurnToGamePage();
  auto* game = Game();
  float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
  struct Case {
    Engine::Vector2 screen, book;
  };
  // The last case by hand: three quarters across is 0.25 * 2048 = 512 right of the centre, and the
  // top edge is 0.5 * 1152 = 576 above it.
  for (auto [screen, book] : {Case{{w / 2, h / 2}, {0, 0}}, Case{{w, h / 2}, {1024, 0}},
                              Case{{0, 0}, {-1024, -576}}, Case{{w * 0.75f, h}, {512, 576}}}) {
    Engine::Input::MouseMove(screen);
    Step();
    auto at = game->GetMousePos();
    EXPECT_NEAR(at.x, book.x, 0.5f) << screen.x << "," << screen.y;
    EXPECT_NEAR(at.y, book.y, 0.5f) << screen.x << "," << screen.y;
  }
  // The resolution is shared by the whole process, so it is put back for the tests that follow.
  Engine::Screen::SetResolution(oldWidth, oldHeight);
}

TEST_F(BookGameManagerTest, TimedTextShowIsVisibleAtOnceAndCallsBackAfterItsTime) {
  // A Puzzle page starts with its text hidden, so the checks after the call show that the call
  // itself made it visible.
  Open(GameType::Puzzle);
  TurnToGamePage();
  auto* game = Game();
  int done = 0;
  game->StartTextAnimation(true, 0.5f, [&] { ++done; });
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf());
  EXPECT_EQ(Sentence()->color().a, 1.f);
  // After 0.4 s the callback is still due; 0.2 s more makes 0.6 s, past the 0.5 s asked for.
  StepSeconds(0.4f);
  EXPECT_EQ(done, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(done, 1);
  // A new timed call replaces the running one.
  game->StartTextAnimation(true, 0.5f, [&] { done += 10; });
  game->StartTextAnimation(true, 0.5f, [&] { done += 100; });
  StepSeconds(1);
  // The 1 from before plus 100 from the second call. Had the replaced routine also finished, the
  // sum would be 111.
  EXPECT_EQ(done, 101);
}

}  // namespace
}  // namespace VeskBook2::Game
