/*
 * Plays the maze scene from the outside: a fixture registers short sounds, writes one exercise row
 * and opens the lesson page, then the tests step the world until the manager reaches a stage and
 * tap where the pictures stand. What the scene does is read back from the recorded events, the
 * manager's own fields and, for the looks, from rendered pixels. The row must be loaded before the
 * page is opened, and a test that tries several rows or screen shapes sets the world up again for
 * each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/nature/naturemaze/NatureMaze2GameManager.h"
#include "activities/nature/naturemaze/NatureMazeScene.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Resources.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace NatureMaze {
namespace {

using ActivityTest::StepUntil;
using Manager = NatureMaze2GameManager;
using Stage = Manager::GameStage;
// The page in the lesson table and the exercise row are both made with this key, and the same
// number stands in the resource folder of the loader test below.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_nature_maze/";
using Row = std::map<std::string, std::string>;

// One route for all three variants, so that the draw does not matter: 0, 1, 3, then 5.
Row SampleRow() {
  // Semicolons separate the entries of a list and commas the nodes of a route. The lists depend on
  // each other: one answer kind goes with two map colours, there are three routes, and the right
  // items' pictures, keywords and sounds are equally long. The refusal test breaks these rules one
  // at a time.
  return {{"maze_sound", "bg_loop;hint;right;wrong"},
          {"maze_answer_count", "1"},
          {"maze_bgimg", "map"},
          {"map_color", "#FF8800;#336699"},
          {"maze_walk_sentence", "Let's find red items!"},
          {"maze_walk_sentence_audio", "walk_red"},
          {"correct_loot", "0,1,3,5;0,1,3,5;0,1,3,5"},
          {"correct_answer_img", "apple;cherry;strawberry"},
          {"correct_keyword", "apple;cherry;strawberry"},
          {"correct_keyword_audio", "w_apple;w_cherry;w_strawberry"},
          {"wrong_answer_img", "leaf;sky"},
          {"incorrect_keyword", "leaf;sky"},
          {"intro_sentence", "Let's walk!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well walked!"},
          {"outro_sentence_audio", "outro"}};
}

// The fixture's members are built before its constructor body runs, so Prepare can already use
// `events` and `calls` there. Tests that loop over cases call SetUp and Prepare again, because one
// fixture object then serves several worlds.
class NatureMazeTest : public Engine::TestWorld {
 protected:
  NatureMazeTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "bg_loop", "hint", "right", "wrong", "walk_red", "w_apple", "w_cherry",
                             "w_strawberry", "common_wrong_answer"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_nature_a") +
                       LessonTables::Page("p53", "vaz_nature_a", 1, "zentri2_nature_maze", 53, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes "back" whatever the action is, so the tests count the entries to see that the scene
    // was left just once.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // Writes the row into a database in the test's own install folder. A failed ASSERT here returns
  // from this helper only, not from the test that called it.
  void LoadRow(const Row& row = SampleRow(), int key = kKey) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureMaze>(
        install.Folder().Path() + "/master.db", "zentri2_nature_maze", {key}, row, 1));
  }
  // A fresh world on a screen of this shape, the sample row loaded and the page opened.
  void OpenAtShape(int width, int height) {
    // The resolution is set before the page is opened, because the scene measures the screen while
    // it is being built and paints its meadow to that size.
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    ActivityTest::OpenPage("p53");
  }
  // Goes through the tutorial and the speech to the first moment a tap counts. The text after
  // ASSERT_FALSE is evaluated only on failure, so the first failed check is read only when the row
  // was refused and the list has one.
  void OpenAndWait() {
    ActivityTest::OpenPage("p53");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::wait; }, 30));
  }
  // Looked up afresh at each use, since the loops replace the scene and a kept pointer would
  // belong to the old one. Being static, it also needs no capture in the StepUntil conditions.
  static Manager* M() { return Manager::Instance(); }
  static void TapNode(int id) { ActivityTest::Tap(ActivityTest::At(M()->ObjectOf(id)->gameObject())); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// Follows the route 0, 1, 3, 5 with two taps for three legs: the tap on 1 and the tap on 3 each
// make a record, and the leg to 5 adds to answerCount but not to the records.
TEST_F(NatureMazeTest, TappingTheRouteWalksToTheGoalAndTheOutro) {
  LoadRow();
  OpenAndWait();
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Let's find red items!"));
  EXPECT_TRUE(ActivityTest::Has(events.texts, "Let's find red items!"));
  // Node 0 is joined to nodes 1 and 2 in the sample network.
  EXPECT_EQ(M()->neighborIds.size(), 2u);
  // Route nodes carry right items; the two other nodes the wrong ones.
  for (int id : {1, 3, 5}) EXPECT_NE(M()->ObjectOf(id)->clip, "common_wrong_answer") << id;
  for (int id : {2, 4}) EXPECT_EQ(M()->ObjectOf(id)->clip, "common_wrong_answer") << id;
  auto* first = M()->ObjectOf(1);
  // Read before the tap, so that the record is compared with the place the picture had when it was
  // touched.
  auto p = first->transform()->localPosition();
  TapNode(1);
  ASSERT_EQ(events.records.size(), 1u);
  // The variant is drawn at random even though the three routes are alike, so its number is taken
  // from the manager; the record carries numbers as strings, and only isCorrect as a bare value.
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[\"0\",\"" + std::to_string(M()->randRoot) +
                                   "\",\"red\"],\"coordinate\":{\"x\":\"" + ActivityTest::N2(p.x) +
                                   "\",\"y\":\"" + ActivityTest::N2(p.y) + "\"},\"answer\":\"" +
                                   first->keyword + "\",\"isCorrect\":true}");
  EXPECT_EQ(M()->stage, Stage::walk);
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::wait; }, 20));
  EXPECT_TRUE(ActivityTest::Has(events.audio, first->keyword));
  EXPECT_EQ(M()->answerCount, 1);
  // The first walk laid one dot more, at the start, half as large again.
  EXPECT_EQ(M()->pointList.front()->transform()->localScale().x, 1.5f);
  TapNode(3);
  ASSERT_EQ(events.records.size(), 2u);
  // After node 3 the last leg is walked without a tap.
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::goal; }, 20));
  EXPECT_EQ(M()->answerCount, 3);
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_EQ(events.goals, 1);
  ASSERT_TRUE(StepUntil([] { return !M()->backButton->gameObject()->activeSelf(); }, 4));
  EXPECT_EQ(events.records.size(), 2u);
}

TEST_F(NatureMazeTest, TheTutorialMarkersAreHandsBesideTheFirstPicturesThatFadeAndGo) {
  LoadRow();
  ActivityTest::OpenPage("p53");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::tutorial; }, 30));
  StepSeconds(1, ActivityTest::kFrame);
  ASSERT_FALSE(M()->tutorialMarkers.empty());
  // Without this check an empty list would let the loops below pass without looking at anything.
  std::vector<Engine::Image*> markers;
  for (auto& marker : M()->tutorialMarkers) {
    auto* image = marker->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    // A picture, not a plain square, and one that takes no taps from the pictures it points at.
    EXPECT_NE(image->sprite(), nullptr);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_GT(ActivityTest::InkedPixels(image), 0);
    markers.push_back(image);
  }
  // Two seconds after they came they fade out, then go, and the walk begins.
  StepSeconds(1.6f, ActivityTest::kFrame);
  // The plain pointers are read for the last time here, while the faded markers still exist; the
  // next step may remove them.
  for (auto* image : markers) EXPECT_FLOAT_EQ(image->color().a, 0);
  ASSERT_TRUE(StepUntil([] { return M()->stage != Stage::tutorial; }, 2));
  EXPECT_TRUE(M()->tutorialMarkers.empty());
  // The list is already empty, but one more frame is given before the objects are looked up by
  // name.
  Step();
  EXPECT_EQ(Engine::GameObject::Find("TutorialMarker"), nullptr);
}

TEST_F(NatureMazeTest, AWrongTapKeepsWaitingAndTapsOutsideWaitingDoNothing) {
  LoadRow();
  ActivityTest::OpenPage("p53");
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::speech; }, 30));
  TapNode(1);
  EXPECT_TRUE(events.records.empty());
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::wait; }, 5));
  // Node 2 is joined to the start but is not on the route 0, 1, 3, 5, so the tap is recorded as
  // wrong and no walk begins.
  TapNode(2);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false"), std::string::npos);
  EXPECT_EQ(M()->stage, Stage::wait);
  EXPECT_TRUE(M()->character->ani->GetBool("wrong"));
  // The idle hint comes 5 s on all the same and bounces the neighbours of the start.
  ASSERT_TRUE(StepUntil([] { return M()->ObjectOf(1)->transform()->localScale().x > 1.01f; }, 6));
  // Node 3 is not joined to node 0, so the hint must leave it at its own size.
  EXPECT_EQ(M()->ObjectOf(3)->transform()->localScale().x, 1.0f);
  TapNode(1);
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::walk; }, 1));
  EXPECT_FALSE(M()->character->ani->GetBool("wrong"));
  // Tamsin is still walking, so this tap adds nothing: the two records are the wrong tap on 2 and
  // the right one on 1.
  TapNode(3);
  EXPECT_EQ(events.records.size(), 2u);
}

// The last leg needs no tap, so "0,5" is walked at once, although no path joins those two nodes,
// and "0" is at its goal from the start. The route is repeated three times because a row must give
// one for each variant.
TEST_F(NatureMazeTest, ShortRoutesEndWithoutATap) {
  for (const char* route : {"0,5", "0"}) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row["correct_loot"] = std::string(route) + ";" + route + ";" + route;
    LoadRow(row);
    ActivityTest::OpenPage("p53");
    ASSERT_FALSE(M()->refused()) << route;
    ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::goal; }, 30)) << route;
    EXPECT_TRUE(events.records.empty()) << route;
  }
}

TEST_F(NatureMazeTest, TheBackgroundEffectIsOnForExercise10003Only) {
  for (int key : {10003, 10004}) {
    SetUp();
    Prepare();
    LoadRow(SampleRow(), key);
    // Opens the scene directly with its key, since page p53 is bound to kKey and could not reach
    // these two exercises.
    ActivityTest::OpenScene(kSceneName, 53, key);
    ASSERT_FALSE(M()->refused());
    EXPECT_EQ(M()->bgEffect->activeSelf(), key == 10003) << key;
  }
}

TEST_F(NatureMazeTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case changes one column of a row that is otherwise accepted, so the named check must
  // answer for that change. Among the routes, "x" is not a number, node 9 is not in the bitmap,
  // and the last starts from node 1 instead of 0.
  for (auto& c : std::vector<Case>{
           {"maze_sound", "bg_loop;hint;right", "four maze sounds"},
           {"maze_answer_count", "0", "an answer kind"},
           {"map_color", "#FF8800", "two map colours per answer kind"},
           {"map_color", "#FF8800;#GG0000", "map colours parse"},
           {"maze_walk_sentence", "", "a walk sentence and sound per answer kind"},
           {"correct_loot", "0,1,3,5;0,1,3,5", "three routes"},
           {"correct_loot", "0,1,x;0,1,3,5;0,1,3,5", "routes of bitmap nodes from node 0"},
           {"correct_loot", "0,1,9;0,1,3,5;0,1,3,5", "routes of bitmap nodes from node 0"},
           {"correct_loot", "1,3,5;0,1,3,5;0,1,3,5", "routes of bitmap nodes from node 0"},
           {"correct_keyword_audio", "w_apple", "right item lists of equal length"},
           {"incorrect_keyword", "leaf", "wrong item lists of equal length"},
           {"correct_answer_img", "apple;cherry", "right item lists of equal length"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p53");
    ASSERT_TRUE(M()->refused()) << c.column << " " << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column << " " << c.value;
    // Eight seconds give a sound or a picture time to appear, so that finding none means the row
    // was refused for good and not just late.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_TRUE(M()->objectList.empty()) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
}

TEST_F(NatureMazeTest, TheBubbleSpringsOpenAndShrinksSlowlyFirst) {
  LoadRow();
  ActivityTest::OpenPage("p53");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::speech; }, 30));
  auto* bubble = M()->speechBubbleManager->bubble->transform();
  std::vector<float> scales;
  // Each scale is taken before its step, so the first entry is the bubble as it was when the
  // speech stage was first seen. The search for the shrink starts at entry 12, because the opening
  // spring also dips below full size while it settles.
  for (int i = 0; i < 30; ++i) {
    scales.push_back(bubble->localScale().x);
    Step();
  }
  // The elastic ease-out springs past full size in its first half second.
  EXPECT_GT(*std::max_element(scales.begin(), scales.begin() + 6), 1.05f);
  // The cubic ease-in leaves the bubble nearly whole at the first frame of its shrink.
  auto shrink = std::find_if(scales.begin() + 12, scales.end(), [](float s) { return s < 1; });
  // Rules out the end iterator before the next line reads through it.
  ASSERT_NE(shrink, scales.end());
  // A third of the way through, a cubic ease-in has covered only 1/27 of the change, about 4 %,
  // where an even shrink would have lost 33 %.
  EXPECT_GT(*shrink, 0.9f);
  EXPECT_FALSE(M()->speechBubbleManager->bubble->gameObject()->activeSelf());
}

// Tamsin's speech bubble stands over her but within the map, not hanging over its edge, at every
// shape of screen.
TEST_F(NatureMazeTest, TheBubbleStaysWithinTheMapAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    OpenAtShape(width, height);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::speech; }, 30));
    // Lets the opening spring settle, since it overshoots the full size and would widen the box
    // measured here.
    StepSeconds(1.2f);
    auto* bubble = M()->speechBubbleManager->bubble->gameObject();
    ASSERT_TRUE(bubble->activeInHierarchy());
    auto b = ActivityTest::ScreenBoxOf(bubble),
         map = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Map"));
    // The box holds left, bottom, right and top in that order; one pixel is allowed for rounding.
    EXPECT_GE(b[0], map[0] - 1) << "the bubble hangs over the map's left edge at " << width;
    EXPECT_LE(b[2], map[2] + 1) << "the bubble hangs over the map's right edge at " << width;
  }
}

// The meadow picture fills the whole screen around the map at every shape: no bare band beside
// or above it.
TEST_F(NatureMazeTest, TheMeadowFillsTheScreenAroundTheMapAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    OpenAtShape(width, height);
    ASSERT_NE(M(), nullptr);
    auto* meadow = Engine::GameObject::Find("Meadow");
    ASSERT_NE(meadow, nullptr);
    auto* image = meadow->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->sprite(), nullptr) << "a plain block for the meadow";
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(meadow);
    // The scene cuts the screen's size to whole units and adds 4, so a screen 1280.7 units wide
    // gets a meadow of 1284, which reaches 1.65 units past each side.
    EXPECT_TRUE(left <= 0 && bottom <= 0 && right >= static_cast<float>(width) &&
                top >= static_cast<float>(height))
        << "the meadow leaves the screen bare at " << width << " x " << height;
  }
}

// Where the map meets the meadow around it no seam shows: no bush is cut by the map's edge and
// the grass is the same shade either side of it, at every shape.
TEST_F(NatureMazeTest, TheMapMeetsTheMeadowWithoutASeamAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    OpenAtShape(width, height);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::wait; }, 30));
    StepSeconds(4);
    // Only the ground: what stands on the map is not part of the seam.
    for (auto* name : {"Objects", "Characters", "Canvas/BackButton"})
      if (auto* object = Engine::GameObject::Find(name)) object->SetActive(false);
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    // Measured on the route overlay and not on "Map", because the overlay is two units wider and
    // its edge is the one that meets the meadow.
    auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(M()->pathObj->gameObject());
    // Weighs the channels as the eye does, on a scale of 0 to 255. The two darker bush greens come
    // to about 97 and 117 and the darker grass blade to about 128, so the limit below falls
    // between them.
    auto luminance = [&](int x, int y) {
      auto c = frame.GetPixel(x, y);
      return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    // Bushes are the darkest greens; the grass and its blades are lighter.
    constexpr float kBush = 122;
    auto onScreen = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    int bushes = 0, pairs = 0;
    float inner = 0, outer = 0;
    auto compare = [&](int ix, int iy, int ox, int oy) {
      // A pair counts only when both its pixels are on the screen; otherwise the two averages
      // would cover different stretches of the edge.
      if (!onScreen(ix, iy) || !onScreen(ox, oy)) return;
      float a = luminance(ix, iy), b = luminance(ox, oy);
      bushes += (a < kBush) + (b < kBush);
      inner += a;
      outer += b;
      ++pairs;
    };
    const int l = static_cast<int>(left), r = static_cast<int>(right), b = static_cast<int>(bottom),
              t = static_cast<int>(top);
    // Pixels right at the edge are left out, as they may blend both pictures. With edges on whole
    // pixels, t is the first row above the map, so t + 3 and b - 4 are both the fourth row outside
    // it.
    for (int x = l + 4; x < r - 4; ++x) {
      compare(x, t - 4, x, t + 3);
      compare(x, b + 4, x, b - 4);
    }
    for (int y = b + 4; y < t - 4; ++y) {
      compare(l + 4, y, l - 4, y);
      compare(r - 4, y, r + 3, y);
    }
    // Guards the divisions below and fails the test if no part of the map's edge was on the
    // screen.
    ASSERT_GT(pairs, 0);
    EXPECT_EQ(bushes, 0) << "bushes cut at the map's edge";
    // Single pixels differ by the blades that happen to lie there, so the averages along the whole
    // edge are compared.
    EXPECT_NEAR(inner / pairs, outer / pairs, 3) << "the grass changes shade at the map's edge";
  }
}

TEST_F(NatureMazeTest, AnObjectPlaysItsClipAndKnowsWhatLiesNearIt) {
  LoadRow();
  OpenAndWait();
  auto* object = M()->ObjectOf(1);
  auto at = object->transform()->localPosition();
  // A point 19 units to the side is near, while one exactly 20 below is already out of reach.
  EXPECT_TRUE(object->CollisionCheck(at + Engine::Vector3{19, 0, 0}));
  EXPECT_FALSE(object->CollisionCheck(at + Engine::Vector3{0, -20, 0}));
  // Silences whatever the scene was playing, so that source 0 is heard only if PlayClip starts it.
  SoundManager::AllStop();
  object->clip = "";
  object->PlayClip();
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());
  object->clip = "w_apple";
  object->PlayClip();
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
}

// The number drawn selects the overlay's name, picture, size and anchor alike. The bitmap is read
// column by column and the anchors stand from left to right, so entry r of the path points is the
// anchor painted with number r.
TEST_F(NatureMazeTest, TheRouteOverlayOfTheDrawnVariantCarriesTheWalksDots) {
  LoadRow();
  OpenAndWait();
  int r = M()->randRoot;
  auto* overlay = M()->pathObj.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->name(), "Route" + std::to_string(r));
  // First among its siblings, the overlay is drawn below the footprints, the pictures and Tamsin.
  EXPECT_EQ(overlay->transform()->GetSiblingIndex(), 0);
  auto* picture = overlay->GetComponent<Engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite(), M()->mapRoot[r]);
  EXPECT_EQ(overlay->sizeDelta(), M()->mapSize[r]);
  auto anchor = (M()->mapDataManager.GetPathPoint().begin() + r)->second;
  EXPECT_EQ(overlay->anchoredPosition(), anchor);
  TapNode(1);
  ASSERT_TRUE(StepUntil([] { return M()->stage == Stage::wait; }, 20));
  // The dots lie on the overlay, drawn over the map where Tamsin walked.
  ASSERT_GT(M()->pointList.size(), 2u);
  for (auto& dot : M()->pointList) EXPECT_EQ(dot->transform()->parent(), overlay->transform());
  EXPECT_GT(ActivityTest::InkedPixels(M()->pointList.front().Get()), 0);
  EXPECT_GT(ActivityTest::InkedPixels(M()->pointList[2].Get()), 0);
}

TEST_F(NatureMazeTest, TheFolderLoadersFindATextureAndATemplateOrSayWhichIsMissing) {
  LoadRow();
  OpenAndWait();
  std::vector<std::string> logs;
  // The sink writes into the local `logs`, so it is removed before the test ends; the checks in
  // between are EXPECTs, which do not return early and skip that.
  int sink = Engine::Log::AddSink([&logs](const Engine::LogEntry& e) { logs.push_back(e.message); });
  auto texture = Engine::Texture2D::Create(4, 4);
  auto shape = std::make_shared<Engine::TemplateAsset>(
      "signpost", [](Engine::Transform* parent) { return Engine::GameObject::Create("signpost", parent); });
  // Registered under the exercise's folder but asked for by the bare name, which shows that the
  // loaders add the folder themselves.
  Engine::Resources::Register("Nature_maze_10001/sky", texture);
  Engine::Resources::Register("Nature_maze_10001/signpost", shape);
  EXPECT_EQ(M()->LoadTexture("sky"), texture);
  EXPECT_EQ(M()->LoadTemplate("signpost"), shape);
  EXPECT_TRUE(logs.empty());
  EXPECT_EQ(M()->LoadTexture("cloud"), nullptr);
  EXPECT_EQ(M()->LoadTemplate("bench"), nullptr);
  Engine::Log::RemoveSink(sink);
  EXPECT_TRUE(ActivityTest::Has(logs, "cloud is null !"));
  EXPECT_TRUE(ActivityTest::Has(logs, "bench is null !"));
}

}  // namespace
}  // namespace NatureMaze
