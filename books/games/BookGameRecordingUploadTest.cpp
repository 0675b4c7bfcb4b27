#include "books/games/BookGameRecordingTest.h"

#include <nlohmann/json.hpp>

#include "engine/popups/BackButtonKeyBinding.h"

namespace VeskBook2::Game::Testing {
namespace {

// A second attempt replaces the clip; leaving the page uploads only it, once, its whole clip,
// with the target text; the page's texts come back and the instance is gone.
TEST_F(BookGameRecordingTest, LeavingThePageUploadsTheLastAttempt) {
  UseSocket();
  auto& uploads = UseUploads();
  StartGame();
  StartAttempt();
  StepSeconds(4);
  TapRecordButton();
  StepSeconds(1.2f);
  StartAttempt();
  StepSeconds(1.5f);
  TapRecordButton();
  StepSeconds(1.2f);
  Engine::Ref<Engine::GameObject> instance = Game()->TouchBlock();
  B()->NextPage(false);
  ASSERT_TRUE(StepUntil([] { return B()->currentPageIndex == 2 && !B()->isAutoPageCurl; }));
  Step();
  EXPECT_FALSE(instance);
  EXPECT_FALSE(Game()->AbleInit());
  EXPECT_TRUE(pageText->gameObject()->activeSelf());
  ASSERT_TRUE(WaitUntil([&] { return uploads.Recordings().size() == 1; }));
  StepSeconds(1);
  auto recordings = uploads.Recordings();
  ASSERT_EQ(recordings.size(), 1u);
  EXPECT_EQ(recordings[0].sentence, "I like cats.They are soft.");
  // The attempt's clip goes up; its silence after the 1.5 s pressed is left out by the encoder
  // (the MP3 frames give or take).
  EXPECT_GT(recordings[0].frames, 16000);
  EXPECT_LT(recordings[0].frames, 3 * 16000);
  EXPECT_TRUE(uploads.Violations().empty());
  EXPECT_EQ(RecordingRecords().size(), 2u);
}

// The back key resets the game, upload included; the book's own reset of the page later finds
// the instance gone and uploads nothing more.
TEST_F(BookGameRecordingTest, TheBackKeyUploadsOnce) {
  UseSocket();
  auto& uploads = UseUploads();
  Open();
  auto* binding = B()->backButton->AddComponent<BackButtonKeyBinding>();
  binding->button = B()->backButton->GetComponent<Engine::Button>();
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->Prefab(); }));
  StartAttempt();
  StepSeconds(1.5f);
  TapRecordButton();
  StepSeconds(1.2f);
  binding->button->onClick.Invoke();
  EXPECT_FALSE(Game() && Game()->Prefab());
  ASSERT_TRUE(WaitUntil([&] { return uploads.Recordings().size() == 1; }));
  if (auto* game = Game()) game->ResetGame();
  StepSeconds(2);
  EXPECT_EQ(uploads.Recordings().size(), 1u);
}

}  // namespace
}  // namespace VeskBook2::Game::Testing
