/*
 * Plays the maze hunter scene from launch to outro in a test world and checks the route search on
 * its map. Prepare sets up the scene, short voices, an event recorder and a lesson page; a test
 * then loads its table rows, opens the page, and drags and taps while time is stepped. Results are
 * read from the manager, from the recorded events and from calls, which notes the way back to the
 * lesson. Rows have to be loaded before Open, since the scene is played from them. The route tests
 * step the search by hand through the helpers of their own fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/nature/mazehunter/MazeHunterGameManager.h"
#include "activities/nature/mazehunter/MazeHunterScene.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::LessonRoot;
namespace Theme = EngineCore::UI::Theme;

namespace MazeHunter {
namespace {

using ActivityTest::StepUntil;
using Engine::GameObject;
using Manager = MazeHunterGameManager;
// The row id that the lesson page points to. Rows that share its set_number join the draw.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri_maze_hunter/";
// One corridor: row 1 is open from column 1 to 5.
constexpr const char* kCorridor = "1111111\n1000001\n1111111";

using Row = std::map<std::string, std::string>;

// The character at the corridor's left end, the four keywords on the cells to its right.
Row SampleRow() {
  // Lists are split at ';' and places are column and row pairs. In a maze seven wide "1;1" is cell
  // 1 * 7 + 1 = 8, and the four keywords stand on cells 9 to 12. The tests copy this row and
  // change just the columns they are about.
  return {{"set_number", "7"},
          {"maze_keyword", "fox;owl;bee;ant"},
          {"map_type", "0"},
          {"maze_info", kCorridor},
          {"fennix_coord", "1;1"},
          {"grumble_coord", ""},
          {"keyword_coord", "2;1;3;1;4;1;5;1"},
          {"keyword_img_gray", "fox_g;owl_g;bee_g;ant_g"},
          {"keyword_img", "fox;owl;bee;ant"},
          {"keyword_img_pu", "fox_pu;owl_pu;bee_pu;ant_pu"},
          {"keyword_audio", "k_fox;k_owl;k_bee;k_ant"},
          {"maze_start_inst", "start"},
          {"maze_start_inst_dc", "Find the animals!"},
          {"maze_tutorial", "tutorial"},
          {"maze_tutorial_dc", "Swipe to move."},
          {"maze_affordance", "prompt"},
          {"maze_affordance_dc", "Where are they?"},
          {"maze_sfx", "sfx_start;sfx_prompt;sfx_correct;sfx_stick;sfx_hit"},
          {"maze_bgm", "bgm"},
          {"intro_sentence", "Let's hunt!"},
          {"intro_sentence_audio", "intro"},
          {"outro_score", "60;90"},
          {"outro_sentence", "Great hunting!"},
          {"outro_sentence_audio", "outro"}};
}

class MazeHunterTest : public Engine::TestWorld {
 protected:
  MazeHunterTest() { Prepare(); }

  // Runs from the constructor and again, after SetUp, for each case of the tests that loop, so
  // that a case does not start in the scene of the one before.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "start", "tutorial", "prompt", "k_fox", "k_owl", "k_bee", "k_ant",
                             "sfx_start", "sfx_prompt", "sfx_correct", "sfx_stick", "sfx_hit", "bgm"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p92", "vaz_zentri_a", 1, "zentri_maze_hunter", 92, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes the lesson root's own scene change, so a test can tell the reported close from the
    // actual way back.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  void LoadRows(const std::vector<std::pair<int, Row>>& rows) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableZentriMazeHunter>(
        install.Folder().Path() + "/master.db", "zentri_maze_hunter", rows.front().second, rows, 1));
  }
  void LoadRow(const Row& row = SampleRow()) { LoadRows({{kKey, row}}); }

  // The seed is set once the page is open, so the draws that follow are the same on each run.
  void Open(int seed = 3) {
    ActivityTest::OpenPage("p92");
    Engine::Random::InitState(seed);
  }
  // Open, past the intro and the start instruction.
  void OpenAndPlay() {
    Open();
    ASSERT_NE(M(), nullptr);
    // Prints the first failed check, so that a refused row names its reason.
    ASSERT_FALSE(M()->refused()) << (M()->failedChecks().empty() ? "" : M()->failedChecks()[0]);
    // The character's pointer handlers ignore input until CanTouch is set, so a swipe made earlier
    // would be lost.
    ASSERT_TRUE(StepUntil([] { return M()->CanTouch; }));
  }

  // Looked up at each use, because the looping tests open one scene after another, each with its
  // own manager.
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 PlayerPoint() { return ActivityTest::At(M()->player->gameObject()); }
  static void Swipe(Engine::Vector2 by) { ActivityTest::Drag(PlayerPoint(), PlayerPoint() + by); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// One swipe is enough because no cell of the corridor has more than two open neighbours: the
// character meets no junction, and it walks on after each keyword's popup.
TEST_F(MazeHunterTest, OneSwipeCollectsTheCorridorsKeywordsAndTheOutroGetsTheStarsOfTheTime) {
  LoadRow();
  OpenAndPlay();
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Find the animals!"));
  EXPECT_EQ(M()->keywords.size(), 4u);
  ASSERT_TRUE(M()->KeywordPanel);
  Swipe({120, 0});
  ASSERT_TRUE(StepUntil([] { return M()->currentQuestCount == 4; }, 60)) << M()->currentQuestCount;
  ASSERT_EQ(events.records.size(), 4u);
  // A record carries the swipes made since the record before it. The single swipe therefore stands
  // in the first one, and the later lists are empty.
  EXPECT_EQ(events.records[0], R"({"directionSwiped":["RIGHT"],"isCorrect":true,"answer":"fox"})");
  EXPECT_EQ(events.records[1], R"({"directionSwiped":[],"isCorrect":true,"answer":"owl"})");
  EXPECT_EQ(events.records[3], R"({"directionSwiped":[],"isCorrect":true,"answer":"ant"})");
  for (const char* word : {"fox", "owl", "bee", "ant"})
    EXPECT_TRUE(ActivityTest::Has(events.audio, word)) << word;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(M()->KeywordPanel->IsColored(i)) << i;
  // Row 1, column 5 is 1 * 7 + 5 = 12, the cell of the last keyword and the end of the corridor.
  EXPECT_EQ(M()->player->PositionIndex(), 12);
  // The clock stopped with the last keyword; the popups did not count.
  int seconds = M()->PlaySeconds();
  EXPECT_LT(seconds, 12);
  ASSERT_TRUE(StepUntil([] { return M()->stars > 0; }, 3));
  // The round took less than the first limit of "60;90", which gives three stars.
  EXPECT_EQ(M()->stars, 3);
  // Read again after the wait for the stars: an equal value shows that the clock stood still
  // meanwhile.
  EXPECT_EQ(M()->PlaySeconds(), seconds);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// At the shapes of the phones and tablets a child holds, the clock's digits are large and dark on
// their light plate, wholly on the screen and clear of the back button, the maze and the icons.
TEST_F(MazeHunterTest, TheClockReadsLargeAndClearOfEveryOtherPartAtEveryShape) {
  LoadRow();
  OpenAndPlay();
  auto* clock = M()->timer.Get();
  ASSERT_NE(clock, nullptr);
  auto* digits = clock->timeText.Get();
  ASSERT_NE(digits, nullptr);
  // Waits for the clock's first text, so that the checks measure a plate with digits on it.
  ASSERT_TRUE(StepUntil([&] { return !digits->text().empty(); }, 3));
  auto* canvas = digits->canvas();
  ASSERT_NE(canvas, nullptr);
  // The maze and the icon panel are found by their paths in the scene, so renaming those objects
  // in BuildScene fails the null check below.
  const std::vector<std::pair<const char*, const GameObject*>> others{
      {"back button", M()->backButton->gameObject()},
      {"maze", GameObject::Find("Canvas/Board/MapPanel")},
      {"icon panel", GameObject::Find("Canvas/IconParent")}};
  for (auto& [name, other] : others) ASSERT_NE(other, nullptr) << name;
  struct Shape {
    int width, height;
  };
  // A 16:9 screen, a squarer 4:3 one and a long 19.5:9 one. The corner clock and the centred maze
  // come closest to each other at different shapes, so one size would not be enough.
  for (auto [width, height] : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2340, 1080}}) {
    Engine::Screen::SetResolution(width, height);
    // Gives the layout a few frames to follow the new resolution before anything is measured.
    StepFrames(3);
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    // Digits at least 48 pixels high (about 4.5 mm on a phone).
    EXPECT_GE(static_cast<float>(digits->fontSize()) * canvas->scaleFactor(), 48.0f) << shape;
    // The box is in screen pixels counted from the bottom left, so it is compared with the width
    // and height just set.
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(clock->gameObject());
    EXPECT_TRUE(left >= 0 && bottom >= 0 && right <= static_cast<float>(width) &&
                top <= static_cast<float>(height))
        << shape;
    for (auto& [name, other] : others)
      EXPECT_FALSE(ActivityTest::Overlap(clock->gameObject(), other))
          << shape << ": the clock over the " << name;
    EXPECT_GE(Theme::ContrastRatio(digits->EffectiveColor(), Theme::FillBehind(digits)),
              Theme::kReadableContrast)
        << shape;
  }
}

TEST_F(MazeHunterTest, ATapHaltsTheCharacterAndInACorridorOnlyAReverseIsTaken) {
  Row row = SampleRow();
  // The keywords out of the way, on the walls above.
  row["keyword_coord"] = "0;0;2;0;4;0;6;0";
  LoadRow(row);
  OpenAndPlay();
  Swipe({120, 0});
  ASSERT_EQ(M()->player->movingDirection, Direction::RIGHT);
  // Moving right in a corridor, a swipe up is ignored.
  Swipe({0, 120});
  EXPECT_EQ(M()->player->movingDirection, Direction::RIGHT);
  // tempDir has to hold as well, since OnDestination takes the next step's direction from it.
  EXPECT_EQ(M()->player->tempDir, Direction::RIGHT);
  Swipe({-120, 0});
  // The swipe lands during the step to cell 9. That step is finished first, then the character
  // turns round towards cell 8.
  EXPECT_EQ(M()->player->tempDir, Direction::LEFT);
  // Rest comes at the wall left of cell 8, where GoToNextPosition finds no way on and sets NONE.
  ASSERT_TRUE(StepUntil([] { return M()->player->movingDirection == Direction::NONE; }, 20));
  EXPECT_EQ(M()->player->PositionIndex(), 8);
  Swipe({120, 0});
  // The tap comes while the step from 8 to 9 is under way. The character completes it and halts,
  // so it stands on 9, neither back on 8 nor at the corridor's end.
  ActivityTest::Tap(PlayerPoint());
  ASSERT_TRUE(StepUntil([] { return M()->player->movingDirection == Direction::NONE; }, 5));
  EXPECT_EQ(M()->player->PositionIndex(), 9);
  // An equal drag gives no direction: accepted while standing, it does not move.
  ActivityTest::Drag(PlayerPoint(), PlayerPoint() + Engine::Vector2{60, 60});
  StepSeconds(2);
  // The drag of 60 by 60 gives NONE, which OnEndDrag lets through at rest, but there is no
  // neighbour in that direction to step to.
  EXPECT_EQ(M()->player->PositionIndex(), 9);
  // Records come from contacts; swipes and taps alone write none.
  EXPECT_EQ(events.records.size(), 0u);
}

// Foes stand on column and row pairs; a last number without its pair is left out.
TEST_F(MazeHunterTest, AnUnpairedFoeNumberIsIgnored) {
  Row row = SampleRow();
  row["keyword_coord"] = "0;0;2;0;4;0;6;0";
  // Five numbers make the pairs 5;1 and 3;1, and the 4 at the end has no row, so two foes are
  // expected.
  row["grumble_coord"] = "5;1;3;1;4";
  LoadRow(row);
  OpenAndPlay();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->enemies.size(), 2u);
}

TEST_F(MazeHunterTest, AFoesContactLogsAWrongRecordAndTheClockRunsOn) {
  Row row = SampleRow();
  row["keyword_coord"] = "0;0;2;0;4;0;6;0";
  row["grumble_coord"] = "5;1";
  LoadRow(row);
  OpenAndPlay();
  ASSERT_EQ(M()->enemies.size(), 1u);
  // The tap counts as the first touch, which the foes' delay runs from, and leaves the character
  // standing in its place.
  ActivityTest::Tap(PlayerPoint());
  // The foe starts 5 or 10 s after the first touch and walks the corridor to the character.
  StepSeconds(4.5f);
  // After 4.5 s even the shorter delay of 5 s has not run out, so the foe must still be waiting.
  EXPECT_FALSE(M()->enemies[0]->IsFirstMoving);
  ASSERT_TRUE(StepUntil([this] { return !events.records.empty(); }, 30));
  EXPECT_TRUE(M()->enemies[0]->IsFirstMoving);
  // A tap is no swipe, so the list of directions is empty. A foe's contact has no word to name,
  // hence the empty answer.
  EXPECT_EQ(events.records[0], R"({"directionSwiped":[],"isCorrect":false,"answer":""})");
  EXPECT_TRUE(M()->player->isDamaged);
  // Taken while the character is blinking and compared after it: a foe's contact stops neither the
  // clock nor the touch, unlike a keyword's.
  int at = M()->PlaySeconds();
  // The blinking takes 2.4 s, so 4 s leave room for it.
  ASSERT_TRUE(StepUntil([] { return M()->player->afterDamaged; }, 4));
  EXPECT_GT(M()->PlaySeconds(), at);
  EXPECT_TRUE(M()->CanTouch);
}

TEST_F(MazeHunterTest, AKeywordPictureOutsideTheSetIsLoggedAndIgnored) {
  LoadRow();
  OpenAndPlay();
  std::vector<std::string> errors;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { errors.push_back(e.message); });
  // The name is changed after the map is built, so the item still stands on the first cell but its
  // contact finds no such picture in the set.
  M()->keywords[0]->imageName = "cat";
  Swipe({120, 0});
  // The first count comes from the owl on the next cell: the unknown picture causes no popup and
  // no halt, and the character walks on past it.
  ASSERT_TRUE(StepUntil([] { return M()->currentQuestCount == 1; }, 20));
  // The sink writes into the local errors, so it is taken out before that goes out of scope.
  Engine::Log::RemoveSink(sink);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& m) {
    return m.find("keyword picture cat") != std::string::npos;
  }));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"owl\""), std::string::npos);
  // The fox's icon stays uncoloured, because its keyword was never counted.
  EXPECT_FALSE(M()->KeywordPanel->IsColored(0));
}

TEST_F(MazeHunterTest, TheBackButtonDuringTheStartInstructionKeepsPlayFromStarting) {
  Row row = SampleRow();
  LoadRow(row);
  // A voice of 3 s in place of the half second leaves time to tap back while the instruction is
  // still being spoken.
  ActivityTest::Voice(kFolder + std::string("start"), 3);
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // Five seconds outlast the instruction, so play would have begun by now if the tap had not ended
  // it.
  StepSeconds(5);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  EXPECT_FALSE(M()->CanTouch);
  EXPECT_EQ(M()->PlaySeconds(), 0);
}

// The overlay is up before the map builds and goes once the map is done; back stops every sound
// before the unit close is reported.
TEST_F(MazeHunterTest, TheLoadingOverlayCoversTheBuildAndBackStopsEverySoundFirst) {
  LoadRow();
  // Notes the state of the map at the moments the overlay comes and goes. Comparing the whole list
  // at the end checks the order and also that each happened once.
  std::vector<std::string> steps;
  int up = Engine::SceneManager::sceneLoaded().Connect([&](Engine::Scene scene, Engine::LoadSceneMode) {
    if (scene.name() == LoadingPopup::sceneName)
      steps.push_back(M() && M()->map && M()->map->blocks.empty() ? "up, no map" : "up, map built");
  });
  int down = Engine::SceneManager::sceneUnloaded().Connect([&](Engine::Scene scene) {
    if (scene.name() == LoadingPopup::sceneName)
      steps.push_back(M() && M()->map && !M()->map->blocks.empty() ? "down, map built" : "down, no map");
  });
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  // The two handlers write into locals of this test and are disconnected as soon as the opening is
  // over.
  Engine::SceneManager::sceneLoaded().Disconnect(up);
  Engine::SceneManager::sceneUnloaded().Disconnect(down);
  EXPECT_EQ(steps, (std::vector<std::string>{"up, no map", "down, map built"}));

  // A sound of 30 s is sure to be still playing when the back button is tapped.
  ActivityTest::Voice(kFolder + std::string("long"), 30);
  M()->Play("long");
  // Looks through all of the sound manager's sources, so one that plays on under any index is
  // noticed.
  auto playing = [] {
    for (int i = 0; i < SoundManager::maxIndex; ++i)
      if (auto* source = SoundManager::FindAudioSource(i); source && source->isPlaying()) return true;
    return false;
  };
  ASSERT_TRUE(playing());
  bool silentAtClose = false;
  // Evaluated inside the close event itself. A check after the tap could not tell whether the
  // silence came before the report or after it.
  events.onClose = [&] { silentAtClose = !playing(); };
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_TRUE(silentAtClose);
  EXPECT_TRUE(M()->finishExercise);
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(MazeHunterTest, TwoRowsOfASetAreEachPlayedAndTheSetsKeywordsFollowTheDraw) {
  // Eight keywords make two sets of four, so this row can be played as set 0 or set 1.
  Row second = SampleRow();
  second["maze_keyword"] = "fox;owl;bee;ant;cat;dog;pig;hen";
  second["keyword_img_gray"] = "a;b;c;d;e;f;g;h";
  second["keyword_img"] = "fox;owl;bee;ant;cat;dog;pig;hen";
  second["keyword_img_pu"] = "a;b;c;d;e;f;g;h";
  second["keyword_audio"] = "a;b;c;d;e;f;g;h";
  second["maze_start_inst"] = "start;start2";
  second["maze_start_inst_dc"] = "Find the animals!;Find the pets!";
  // A row with another set_number must never be drawn, although it is in the same table.
  Row other = SampleRow();
  other["set_number"] = "8";
  std::map<int, int> rowsPlayed, setsOfSecond;
  // Forty seeds give each of the two rows about twenty turns if the draw is even; the bound of
  // more than 8 leaves wide room for chance.
  for (int seed = 0; seed < 40; ++seed) {
    SetUp();
    Prepare();
    LoadRows({{kKey, SampleRow()}, {20002, other}, {10003, second}});
    Open(seed);
    ASSERT_FALSE(M()->refused());
    // The row is drawn some time after the page opens, so the test waits until MazeInfo is set.
    ASSERT_TRUE(StepUntil([] { return M()->MazeInfo != nullptr; }, 1));
    ++rowsPlayed[M()->MazeInfo->ZentriMazeHunterMid];
    if (M()->MazeInfo->ZentriMazeHunterMid == 10003) {
      ++setsOfSecond[M()->SelectedSetNumber];
      if (M()->SelectedSetNumber == 1) {
        // Set 1 takes the keywords from the fifth on and the second start instruction.
        EXPECT_EQ(M()->mazeInfoKeyword.MazeKeyword, (std::vector<std::string>{"cat", "dog", "pig", "hen"}));
        EXPECT_EQ(M()->mazeInfoKeyword.MazeStartInstDc, std::vector<std::string>{"Find the pets!"});
      }
    }
  }
  // Uses count, because the index operator would add an entry for the row it asks about.
  EXPECT_EQ(rowsPlayed.count(20002), 0u);
  EXPECT_GT(rowsPlayed[kKey], 8);
  EXPECT_GT(rowsPlayed[10003], 8);
  EXPECT_GT(setsOfSecond[0], 0);
  EXPECT_GT(setsOfSecond[1], 0);
}

TEST_F(MazeHunterTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a good row and names the check that must report it. In a maze
  // of seven columns and three rows, column 7 and row 3 lie just outside.
  for (auto& c : std::vector<Case>{
           {"maze_info", "1111111\n100001\n1111111", "maze of equal rows of digits"},
           {"maze_info", "111a111\n1000001\n1111111", "maze of equal rows of digits"},
           {"keyword_coord", "2;1;3;1;4;1", "four keyword cells"},
           {"fennix_coord", "1", "one character cell"},
           {"keyword_coord", "2;1;3;1;4;1;7;1", "cells inside the maze"},
           {"grumble_coord", "1;3", "cells inside the maze"},
           {"maze_keyword", "fox;owl;bee", "keywords in sets of four"},
           {"keyword_audio", "k_fox;k_owl;k_bee", "a picture set and sound per keyword"},
           {"maze_start_inst", "", "a start instruction per set"},
           {"maze_sfx", "a;b;c;d", "five effect sounds"},
           {"outro_score", "60", "two time limits"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    Open();
    ASSERT_TRUE(M()->refused()) << c.column << " " << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column << " " << c.value;
    // Leaves ten seconds in which a refused row could still begin to speak.
    StepSeconds(10);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_FALSE(M()->player) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
  SetUp();
  Prepare();
  LoadRow();
  // Launched directly with 4242 while only row 10001 is loaded, so the missing row is the single
  // check that fails.
  ExerciseLaunch::Open(ExerciseInfo(0, 92, 4242, 2));
  Engine::SceneManager::LoadScene(kSceneName);
  Step();
  ASSERT_TRUE(M()->refused());
  EXPECT_EQ(M()->failedChecks(), std::vector<std::string>{"row exists"});
}

// ---- route search ----

// A wall block in the middle of a ring: from the character at 8 to 26 it runs round either side.
//   1111111
//   1C00001    C: the character, cell 8
//   1011101
//   100000D    D: cell 26
//   1111111
constexpr const char* kRing = "1111111\n1000001\n1011101\n1000001\n1111111";

class MazeHunterRouteTest : public MazeHunterTest {
 protected:
  // Opens a page with the given maze and gives its map once the character is placed, since FindWay
  // starts from its cell. The keywords are put on the top wall, out of the way.
  MazeHunterMapCreator& OpenMaze(const char* maze) {
    Row row = SampleRow();
    row["maze_info"] = maze;
    row["keyword_coord"] = "0;0;2;0;4;0;6;0";
    LoadRow(row);
    Open();
    EXPECT_TRUE(StepUntil(
        [] { return MazeHunterMapCreator::Instance() && MazeHunterMapCreator::Instance()->player; }));
    return *MazeHunterMapCreator::Instance();
  }
  // Steps every listed candidate once a round, in the map's order, until the search ends; the
  // candidates stepped, in the order first met.
  static std::vector<std::shared_ptr<WayFinder>> Run(MazeHunterMapCreator& map, int rounds = 200) {
    // Shares ownership of the candidates, so those the map has dropped can still be examined after
    // the search.
    std::vector<std::shared_ptr<WayFinder>> met;
    // The limit on rounds keeps a search that never ends from hanging the test.
    for (int round = 0; round < rounds && map.GetFinderCount() > 0; ++round)
      for (auto& finder : map.Finders()) {
        // A step may add candidates, drop its own or clear the list on arrival, so membership is
        // checked against the current list before each step.
        auto listed = map.Finders();
        if (std::find(listed.begin(), listed.end(), finder) == listed.end()) continue;
        if (std::find(met.begin(), met.end(), finder) == met.end()) met.push_back(finder);
        finder->FindNextWay(map);
      }
    return met;
  }
  static std::vector<int> Cells(const WayFinder& finder) {
    std::vector<int> cells;
    for (auto& cell : finder.ways) cells.push_back(cell.index);
    return cells;
  }
  // Gives the cells in the order of map.blocks and not in the order of the route.
  static std::vector<int> Flashing(const MazeHunterMapCreator& map) {
    std::vector<int> cells;
    for (auto& block : map.blocks)
      if (block->IsFlashing()) cells.push_back(block->info.index);
    return cells;
  }
};

TEST_F(MazeHunterRouteTest, ARouteRoundAWallIsFoundFlashedAndTheSearchEnds) {
  auto& map = OpenMaze(kRing);
  ASSERT_EQ(map.player->PositionIndex(), 8);
  map.FindWay(26);
  ASSERT_EQ(map.GetFinderCount(), 1);
  EXPECT_EQ(map.Finders()[0]->wayId, 0);
  // The search starts as one candidate holding the character's cell; NONE means that no step led
  // there.
  EXPECT_EQ(map.Finders()[0]->ways, (std::vector<NearBlockInfo>{{8, Direction::NONE}}));

  // The first open neighbour (down before right) extends the path; the other starts a copy whose
  // last cell is replaced.
  map.Finders()[0]->FindNextWay(map);
  auto finders = map.Finders();
  // Cell 8 has two open neighbours, 15 below and 9 to the right, so one step makes two candidates
  // out of one.
  ASSERT_EQ(finders.size(), 2u);
  EXPECT_EQ(finders[0]->ways, (std::vector<NearBlockInfo>{{8, Direction::NONE}, {15, Direction::DOWN}}));
  EXPECT_EQ(finders[1]->wayId, 1);
  EXPECT_EQ(finders[1]->ways, (std::vector<NearBlockInfo>{{8, Direction::NONE}, {9, Direction::RIGHT}}));
  EXPECT_EQ(finders[1]->WaysText(), " _ 8 _ 9");

  // Both ways round are six steps; stepped in order, the first candidate arrives first.
  auto colour = map.GetBlockByIndex(26)->image->color();
  auto met = Run(map);
  EXPECT_EQ(map.GetFinderCount(), 0);
  auto winner = std::find_if(met.begin(), met.end(), [](auto& f) { return f->isGole; });
  ASSERT_NE(winner, met.end());
  EXPECT_EQ((*winner)->wayId, 0);
  // Down from 8 to 15 and 22, then right to 26: six steps, seven cells with the start.
  EXPECT_EQ(Cells(**winner), (std::vector<int>{8, 15, 22, 23, 24, 25, 26}));
  EXPECT_EQ((*winner)->ways.back().dir, Direction::RIGHT);
  // The other way round is as long, but the first arrival clears the list before the second
  // candidate gets there.
  EXPECT_EQ(std::count_if(met.begin(), met.end(), [](auto& f) { return f->isGole; }), 1);
  EXPECT_FLOAT_EQ((*winner)->GetDistanceToDestination(map), 0);
  // A candidate that has arrived takes no further step.
  (*winner)->FindNextWay(map);
  EXPECT_EQ((*winner)->ways.size(), 7u);
  EXPECT_EQ(map.GetFinderCount(), 0);

  // The route's indexes happen to rise from 8 to 26, so the list of flashing blocks can be
  // compared with it as it stands.
  EXPECT_EQ(Flashing(map), (std::vector<int>{8, 15, 22, 23, 24, 25, 26}));
  // Compared as Color32, so tiny differences between the float channels do not count.
  EXPECT_EQ(Engine::Color32(map.GetBlockByIndex(26)->image->color()), Engine::Color32(Engine::Color::gray()));
  // After 1.1 s the flash has to be over and the cell back in the colour it had before the search.
  StepSeconds(1.1f);
  EXPECT_TRUE(Flashing(map).empty());
  EXPECT_EQ(Engine::Color32(map.GetBlockByIndex(26)->image->color()), Engine::Color32(colour));
}

TEST_F(MazeHunterRouteTest, WithoutARouteEveryCandidateEndsAndNothingFlashes) {
  struct Case {
    const char* maze;
    int destination;
  };
  for (const auto& c : {
           // A wall cell is never an open neighbour: every branch of the ring runs dry.
           Case{kRing, 16},
           // A wall between the character and the destination.
           Case{"1111111\n1001001\n1111111", 11},
       }) {
    SetUp();
    Prepare();
    auto& map = OpenMaze(c.maze);
    map.FindWay(c.destination);
    auto met = Run(map);
    // Reaching 0 shows that the candidates ran out by themselves. In the ring one could circle for
    // ever if it entered its own cells again.
    EXPECT_EQ(map.GetFinderCount(), 0) << c.maze;
    // Without this the checks around it would also pass if no search had begun.
    EXPECT_FALSE(met.empty()) << c.maze;
    EXPECT_TRUE(std::none_of(met.begin(), met.end(), [](auto& f) { return f->isGole; })) << c.maze;
    EXPECT_TRUE(Flashing(map).empty()) << c.maze;
  }
}

TEST_F(MazeHunterRouteTest, TheCharactersOwnCellIsFoundAtOnceAndIdsStartAgainWithANewList) {
  auto& map = OpenMaze(kRing);
  map.FindWay(8);
  auto first = map.Finders()[0];
  // Arrival is tested before any neighbour is looked at, so a search that starts on its
  // destination ends with one cell in the path.
  first->FindNextWay(map);
  EXPECT_TRUE(first->isGole);
  EXPECT_EQ(Cells(*first), std::vector<int>{8});
  EXPECT_EQ(map.GetFinderCount(), 0);
  EXPECT_EQ(Flashing(map), std::vector<int>{8});

  // An emptied list keeps counting; a dropped one starts again from 0.
  map.FindWay(26);
  // The step splits the search into candidates 0 and 1. RemoveFinder goes by wayId and not by
  // place in the list: once 0 is gone, 1 still names the other one.
  map.Finders()[0]->FindNextWay(map);
  map.RemoveFinder(0);
  map.RemoveFinder(1);
  EXPECT_EQ(map.GetFinderCount(), 0);
  EXPECT_EQ(map.AddFinder({{8, Direction::NONE}})->wayId, 2);
  // Keeps only the candidate with id 7. None has it, so the whole list goes.
  map.RemoveFinderExceptIndex(7);
  EXPECT_EQ(map.GetFinderCount(), 0);
  map.RemoveAllFinder();
  EXPECT_EQ(map.AddFinder({{8, Direction::NONE}})->wayId, 0);

  // A path with no cell is dropped at its first step; a destination off the maze starts nothing.
  auto empty = map.AddFinder({});
  // The index -1 says that the path has no last cell.
  EXPECT_EQ(empty->GetOnLastWay().index, -1);
  empty->FindNextWay(map);
  // The one that stays is the candidate added just before, with cell 8 in its path.
  EXPECT_EQ(map.GetFinderCount(), 1);
  // The maze has 7 * 5 = 35 cells, so 35 is one past the last. The candidate still listed is
  // cleared away as well.
  map.FindWay(35);
  EXPECT_EQ(map.GetFinderCount(), 0);
}

TEST_F(MazeHunterRouteTest, QueriesGiveTheNeighboursPlaceAndTheGapInTheMapsPlane) {
  auto& map = OpenMaze(kRing);
  // A direction found in the list gives its place there; one that is missing, such as UP or NONE,
  // gives 0, the first neighbour.
  std::vector<NearBlockInfo> near{{15, Direction::DOWN}, {9, Direction::RIGHT}};
  const std::pair<Direction, int> places[] = {
      {Direction::DOWN, 0}, {Direction::RIGHT, 1}, {Direction::UP, 0}, {Direction::NONE, 0}};
  for (auto [direction, place] : places)
    EXPECT_EQ(WayFinder::GetPriorityWayIndex(near, direction), place) << ToString(direction);

  map.FindWay(26);
  EXPECT_TRUE(map.IsDestinationIndex(26));
  EXPECT_FALSE(map.IsDestinationIndex(8));
  // Cell 8 lies four columns left of and two rows above cell 26, on cells 1100/7 by 660/5 wide.
  auto gap = map.GetGapToDestination(8);
  EXPECT_LT(gap.x, 0);
  EXPECT_GT(gap.y, 0);
  // Only the ratio of the two gaps is compared, so the board's equal scale on both axes drops out:
  // 628.57 / 264 is about 2.38.
  EXPECT_NEAR(-gap.x / gap.y, (4 * 1100.0f / 7) / (2 * 660.0f / 5), 1e-3);
  EXPECT_NEAR(map.Finders()[0]->GetDistanceToDestination(map), std::hypot(gap.x, gap.y), 1e-3);
  // Cell 99 is not in a maze of 35 cells, and the gap is then zero.
  auto none = map.GetGapToDestination(99);
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}
}  // namespace
}  // namespace MazeHunter
