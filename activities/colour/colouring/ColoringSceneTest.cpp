/*
 * Plays the colouring scenes from end to end in a simulated world: the fixture loads sounds,
 * lesson pages and one content row, opens a page, and then taps crayons and draws strokes at
 * screen positions. What happened is read back from the current ColoringManager and from the
 * recorded events, scene-change calls, rendered pixels and saved pictures. The order matters: a
 * content row must be loaded before its page is opened, and a crayon must be accepted before
 * strokes count. The plain tests at the end need no lesson page; they check the completion rule,
 * the mesh naming rule, the handover of materials and the sample drawings by direct calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouring/ColoringBrush.h"
#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "activities/colour/colouring/ColoringPictures.h"
#include "activities/colour/colouring/ColoringPlane.h"
#include "activities/colour/colouring/ColoringScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/PhotoGallery.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Graphic.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace Colouring {
namespace {

using ActivityTest::StepUntil;
using Row = std::map<std::string, std::string>;
// One key ties the content together: both lesson pages point to it, both row loaders store their
// row under it, and the sample picture paths such as "Coloring10001/plane0" end in the same
// number. Change it in one place alone and the page no longer finds its row or pictures.
constexpr int kKey = 10001;

// A complete row that the scene accepts. Semicolons separate list entries: in object_color they
// stand for the planes, so "yellow;red" makes plane 0 yellow and plane 1 red. The column names
// count from one, so object_1 is plane 0. Each colour audio list needs a "_dc" list of the same
// length, since those texts are what the events report. Tests for bad content copy this row and
// spoil one column.
Row RhymeRow() {
  return {{"sound_BG", "bgm_coloring"},
          {"intro_sentence", "Let's colour the picture!"},
          {"intro_sentence_audio", "intro"},
          {"object_color", "yellow;red"},
          {"object_1_color_audio", "sun_a;sun_b"},
          {"object_1_color_audio_dc", "The sun is yellow;The sun is bright yellow"},
          {"object_1_inst_audio", "sun_inst"},
          {"object_1_inst_audio_dc", "Colour the sun"},
          {"object_2_color_audio", "house_a;house_b"},
          {"object_2_color_audio_dc", "The house is red;The house is bright red"},
          {"object_2_inst_audio", "house_inst"},
          {"object_2_inst_audio_dc", "Colour the house"},
          {"book_title_audio", "title"},
          {"book_title_audio_dc", "The Sunny House"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class ColoringSceneTest : public Engine::TestWorld {
 protected:
  ColoringSceneTest() { Prepare(); }

  // Runs once from the constructor and again in tests that open a second scene, there after SetUp.
  // It must come before the row loaders and Open. A repeated call starts the records over, which
  // is why later parts of a test can again expect a single close or a single call.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    // The clips are short, so waiting for a sentence to finish takes few simulated frames. A new
    // sound used by a scene under test belongs in this list or in the Sounds_common one below it.
    for (const char* name :
         {"intro", "sun_a", "sun_b", "sun_inst", "house_a", "house_b", "house_inst", "title", "bgm_coloring",
          "common_alarm", "coloring/coloring_trash_single_01", "coloring/audio_eff_pen_appear",
          "coloring/sfx_done", "coloring/coloring_screenshot_01", "coloring/coloring_crayon_loop_01",
          "coloring/coloring_eraser_loop_01", "zentri_bgm/zentri_bgm_05", "shapes_intro"})
      ActivityTest::Voice(std::string("Sounds_coloring/") + name, 0.3f);
    for (const char* name : {"outro", "shapes_outro"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 0.3f);
    // Pictures go into the folder of this test's own install, so the count of saved pictures
    // starts from nothing and is not mixed with those of another test.
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Gallery");
    ActivityTest::RecordInto(events);
    calls.clear();
    // Two pages of one lesson: p65 opens the Rhyme colouring and p78 the Zentri shapes. They read
    // different tables, so a test must load the row that fits the page it opens.
    LessonTables::Load(LessonTables::Lesson("vaz_colour_a") +
                       LessonTables::Page("p65", "vaz_colour_a", 1, "rhyme_coloring", 65, kKey) +
                       LessonTables::Page("p78", "vaz_colour_a", 1, "zentri_shapes_coloring", 78, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().present = true;
    // Counts requests to leave the scene, apart from events.closes, which holds the closes that
    // were sent. The two differ on purpose in the back button test.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  void LoadRow(const Row& row = RhymeRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeColoring>(
        install.Folder().Path() + "/master.db", "rhyme_coloring", {kKey}, row, 1));
  }
  void LoadShapesRow() {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriShapesColoring>(
        install.Folder().Path() + "/shapes.db", "zentri_shapes_coloring", {kKey},
        {{"intro_sentence", "Let's colour the shapes!"},
         {"intro_sentence_audio", "shapes_intro"},
         {"outro_sentence", "Well done!"},
         {"outro_sentence_audio", "shapes_outro"}},
        1));
  }
  // Opens a page whose row is expected to be good and returns once the introduction is over. The
  // fixed seed makes random choices after this point repeat from run to run. A refused scene fails
  // here with its first failed check, so tests of bad rows call OpenPage directly instead.
  void Open(const std::string& page = "p65") {
    ActivityTest::OpenPage(page);
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  }
  // Looks the manager up afresh at each call, so it follows a newly opened scene and turns null
  // once the scene is unloaded. Don't keep the pointer across a scene change.
  static ColoringManager* M() { return ColoringManager::Instance(); }
  // The crayon at rest, or raised while it is selected.
  static Engine::Vector2 Crayon(int i) {
    // The palette order the tests rely on is 0 eraser, 1 red, 2 blue, 3 yellow. A selected crayon
    // shows its raised object in place of the resting one, so the tap position comes from
    // whichever of the two is active.
    auto& entry = M()->palette->palettes[static_cast<size_t>(i)];
    return ActivityTest::At(entry.obj->activeSelf() ? entry.obj.Get() : entry.obj_up.Get());
  }
  // Centre of the paint area on the screen. Offsets in area units are added to it unscaled, so one
  // area unit is taken as one screen unit.
  static Engine::Vector2 Area() { return ActivityTest::At(M()->rect->gameObject()); }
  // Pressed at `from`, moved in `moves` steps, released.
  static void Stroke(Engine::Vector2 from, Engine::Vector2 to, int moves = 8) {
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(ActivityTest::kFrame);
    for (int i = 1; i <= moves; ++i) {
      // Counting starts at 1 because the press already stands at the start point, and the last
      // move lands exactly on the end point. From x = 50 to 110 in 8 moves, each step is 7.5
      // units. Each input gets a frame of its own, so the scene sees every position, and the
      // release is handled before the caller checks the records.
      Engine::Input::TouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // Rows of strokes over the box (area units from the area's centre) until the plane is done.
  static void PaintBox(float left, float bottom, float right, float top) {
    // The plane index is kept at the start because the manager raises it when a plane is done. The
    // loop then stops, and the remaining rows don't spill onto the next plane. With rows 18 units
    // apart, the sun's box from 36 to 136 takes at most six strokes, at 36, 54, 72, 90, 108 and
    // 126.
    const int plane = M()->index;
    const auto c = Area();
    for (float y = bottom; y <= top && M()->index == plane; y += 18)
      Stroke(c + Engine::Vector2{left, y}, c + Engine::Vector2{right, y}, 10);
  }
  static bool Painting() { return M()->enablePaint; }
  // Picks plane i's crayon once the plane asks for it and waits until painting opens.
  void PickAndOpen(int crayon) {
    // Painting closed and no colour selected together mean that the plane is waiting for its
    // crayon. Without this wait, a tap right after a finished plane could fall into the change to
    // the next one. The crayon passed in must be the plane's own colour; a wrong one is refused,
    // and the wait for painting below runs out.
    ASSERT_TRUE(StepUntil([] { return M() && !M()->enablePaint && !M()->IsSelectColor; }, 10));
    StepFrames(2);
    ActivityTest::Tap(Crayon(crayon), 7);
    ASSERT_TRUE(StepUntil(Painting, 10));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(ColoringSceneTest, RhymeColouringPaintsBothPlanesSavesThePictureAndEndsWithTheOutro) {
  LoadRow();
  // Making a plane ready writes no warning of its own.
  std::vector<std::string> warnings;
  // The destructor takes the log sink away even when a failed ASSERT leaves the test early. The
  // list of warnings is declared before it and so outlives it, which the callback needs because it
  // holds the list by reference. The sink goes in before Open, since the first plane is made ready
  // while the page opens.
  struct Sink {
    int id;
    ~Sink() { Engine::Log::RemoveSink(id); }
  } sink{Engine::Log::AddSink([&](const Engine::LogEntry& e) {
    if (e.type == Engine::LogType::Warning && e.message.find("plane") != std::string::npos)
      warnings.push_back(e.message);
  })};
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->colorText->text() == "yellow"; }, 3));
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // The word is large, and reads on the sky: in its colour, ringed in a contrasting ink where
  // that colour does not stand out.
  StepFrames(2);
  auto* word = M()->colorText.Get();
  EXPECT_GE(word->fontSize(), 48);
  auto sky = EngineCore::UI::Theme::FillBehind(word);
  auto* halo = word->GetComponent<Engine::Outline>();
  EXPECT_TRUE(EngineCore::UI::Theme::ContrastRatio(word->color(), sky) >= 4.5f ||
              (halo && halo->enabled() &&
               EngineCore::UI::Theme::ContrastRatio(word->color(), halo->effectColor) >= 4.5f))
      << "the yellow word is lost on the sky";
  // A wrong crayon is reported and refused; the eraser too, before the colour is picked.
  ActivityTest::Tap(Crayon(2), 7);
  ActivityTest::Tap(Crayon(0), 7);
  EXPECT_FALSE(M()->IsSelectColor);
  ActivityTest::Tap(Crayon(3), 7);
  ASSERT_TRUE(M()->IsSelectColor);
  // Three taps make three records, the refused ones included. The reported coloringObject counts
  // from one, so plane index 0 appears as 1.
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[0], R"({"coloringObject":1,"colorSelected":"blue","isCorrect":false})");
  EXPECT_EQ(events.records[1], R"({"coloringObject":1,"colorSelected":"eraser","isCorrect":false})");
  EXPECT_EQ(events.records[2], R"({"coloringObject":1,"colorSelected":"yellow","isCorrect":true})");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "The sun is yellow"));
  // Only the eraser and the target crayon stay in the row.
  ASSERT_TRUE(StepUntil(Painting, 10));
  // Crayon 1 is red and not the target here, while entry 0 is the eraser. The two positions tell a
  // crayon that left the row from one that stayed.
  EXPECT_FLOAT_EQ(M()->palette->palettes[1].obj->transform()->localPosition().x, 344);
  EXPECT_FLOAT_EQ(M()->palette->palettes[0].obj->transform()->localPosition().x, 144);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Colour the sun"));

  // The sun: a circle of radius 45 at (80, 86) of the area.
  PaintBox(30, 36, 130, 136);
  // The index goes up as soon as the plane is done, while percent still holds the finished plane's
  // value. That value is without the tolerance of 5, so a raw 75 is enough: 75 + 5 = 80.
  ASSERT_EQ(M()->index, 1) << M()->percent;
  EXPECT_GE(M()->percent + 5, 80);
  // Each stroke record after the pick: plane 1, the tolerance added, the yellow crayon.
  std::string last = events.records.back();
  // Searching backwards from position 0 only tests whether the text starts this way. The record is
  // checked in pieces because the painted share and the duration depend on how the strokes went.
  EXPECT_EQ(last.rfind("{\"coloringObject\":1,\"coloredSpace\":", 0), 0u) << last;
  EXPECT_NE(last.find("\"colorSelected\":\"yellow\""), std::string::npos) << last;
  EXPECT_NE(last.find("\"trashcanUsed\":false"), std::string::npos) << last;

  // The board shows the painted sun in crayon yellow inside its mask, line art on its edge.
  ASSERT_TRUE(StepUntil([] { return !M()->enablePaint && M()->colorText->text() == "red"; }, 10));
  StepSeconds(1.5f);
  Engine::Compositor screen(Engine::Screen::width(), Engine::Screen::height());
  screen.RenderScreen();
  // The rendered screen is encoded and loaded back as a texture, whose colour parts run from 0 to
  // 1. The shapes test reads the compositor directly and compares with values up to 255, so limits
  // can't be copied between the two.
  auto picture = Engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(picture->LoadImage(screen.EncodeToPNG()));
  // The board's part is 320 wide for the 512 canvas, centred at (-144, 0) of the screen's centre.
  auto at = [&](float u, float v) {
    // Turns a canvas position from 0 to 1 into a screen pixel. For u = 0.75 and v = 0.77, x is 500
    // - 144 + 80 = 436 and y is 250 + 86.4, cut to 336: the sun's centre, at (80, 86) from the
    // middle of the area.
    return picture->GetPixel(static_cast<int>(500 - 144 + (u - 0.5f) * 320),
                             static_cast<int>(250 + (v - 0.5f) * 320));
  };
  auto sun = at(0.75f, 0.77f);
  EXPECT_GT(sun.r, 0.9f);
  EXPECT_GT(sun.g, 0.75f);
  EXPECT_LT(sun.b, 0.3f);
  auto beside = at(0.1f, 0.9f);
  EXPECT_FALSE(beside.b < 0.3f && beside.r > 0.9f) << "yellow outside the sun";
  // The line art over the sun's top edge.
  bool inked = false;
  // Walks up in steps of one screen pixel, 1/320 of the board. The sun's top edge lies at about
  // 0.77 + 45/320 = 0.91, inside the range, so the dark line is found without fixing its exact
  // place or width.
  for (float v = 0.88f; v < 0.95f; v += 1.0f / 320) inked = inked || at(0.75f, v).r < 0.4f;
  EXPECT_TRUE(inked);

  // The house with its roof, red.
  PickAndOpen(1);
  PaintBox(-128, -128, 77, 51);
  ASSERT_EQ(M()->index, 2);
  // One goal is reported for the whole picture, not one for each plane.
  EXPECT_EQ(events.goals, 1);
  ASSERT_TRUE(StepUntil([] { return M()->direction3D->root->activeSelf(); }, 5));
  // Each mesh of the showcase took its plane's paint material.
  auto meshes = M()->direction3D->root->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
  // There are three meshes but two planes, so one mesh has no plane to take paint from. The
  // comparison is by identity: the showcase shares the plane's material and shows the paint
  // without a copy.
  ASSERT_EQ(meshes.size(), 3u);
  EXPECT_EQ(meshes[0]->sharedMaterial(), M()->planes[0]->material());
  EXPECT_EQ(meshes[1]->sharedMaterial(), M()->planes[1]->material());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "The Sunny House"));
  ASSERT_TRUE(StepUntil([] { return M()->capture->root->activeSelf(); }, 8));
  // The gallery is read after the back button has gone, which comes later than the capture view.
  // Reading it as soon as that view appears could find no picture yet.
  ASSERT_TRUE(StepUntil([] { return !M()->backButton->gameObject()->activeSelf(); }, 8));
  auto saved = Engine::PhotoGallery::Pictures("Lumeno");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].extension(), ".jpg");
  EXPECT_EQ(saved[0].filename().string().rfind("Coloring_", 0), 0u) << saved[0];
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// A plane's colour sentence plays on channel 0, over what plays there; the colour word shown at the
// plane's start is no learning event of its own.
TEST_F(ColoringSceneTest, RhymeSentencesPlayOnChannelZeroAndTheColourWordSendsNoTextEvent) {
  LoadRow();
  Open();
  // Lists the playing channels among 0 to 3 as digits, for example "01". The check below looks for
  // a digit other than 0 and 1, so "013" would fail, while "0", "01" and an empty text pass.
  auto channels = [] {
    std::string on;
    for (int i = 0; i < 4; ++i)
      if (auto* source = SoundManager::FindAudioSource(i); source && source->isPlaying())
        on += std::to_string(i);
    return on;
  };
  // Channel 0 busy with a long sound: the sentence plays over it there, no other channel starts.
  ActivityTest::Voice("Sounds_coloring/long", 30);
  // The clip lasts 30 and the sentence is awaited for 5 at most, so channel 0 is still busy when
  // the sentence begins.
  EngineExtension::PlayOneShotSound("long", "Sounds_coloring", 0);
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, "The sun is yellow"); }, 5));
  EXPECT_EQ(channels().find_first_not_of("01"), std::string::npos) << channels();
  EXPECT_EQ(M()->colorText->text(), "yellow");
  EXPECT_FALSE(ActivityTest::Has(events.texts, "yellow"));
  ActivityTest::Tap(Crayon(3), 7);
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, "Colour the sun"); }, 10));
}

TEST_F(ColoringSceneTest, ATrashTapSendsTheTrashRecordAndNoStrokeRecord) {
  LoadRow();
  Open();
  PickAndOpen(3);
  const auto c = Area();
  // Across the sun, at (80, 86) of the area.
  Stroke(c + Engine::Vector2{50, 86}, c + Engine::Vector2{110, 86});
  // A precondition for the rest: with some paint on the plane, the trash button is shown and can
  // be tapped.
  ASSERT_GT(M()->percent, 0);
  ASSERT_TRUE(M()->trashButton->gameObject()->activeSelf());
  // The crayon pick and the first stroke have already left records, so the count is taken here.
  // Growth by exactly one then shows that the tap sent the trash record and no stroke record
  // beside it.
  size_t before = events.records.size();
  ActivityTest::Tap(ActivityTest::At(M()->trashButton->gameObject()), 4);
  ASSERT_EQ(events.records.size(), before + 1);
  EXPECT_EQ(
      events.records.back(),
      R"({"coloringObject":1,"coloredSpace":0,"colorSelected":"none","coloringDuration":0.0,"trashcanUsed":true})");
  EXPECT_FALSE(M()->trashButton->gameObject()->activeSelf());
  // The wipe emptied the plane: the next stroke is reported again, from an empty plane.
  Stroke(c + Engine::Vector2{-10, 60}, c + Engine::Vector2{10, 60}, 2);
  // No crayon is picked again, so the selection outlives the wipe. The short stroke ends about 75
  // units from the sun's centre, well beyond its radius of 45, and is reported all the same. The
  // low percent shows that the earlier paint is no longer counted.
  ASSERT_EQ(events.records.size(), before + 2);
  EXPECT_NE(events.records.back().find("\"trashcanUsed\":false"), std::string::npos);
  EXPECT_LT(M()->percent, 40);
}

TEST_F(ColoringSceneTest, BackActsAtEveryPressInRhymeAndOnceInShapesAndTheVisitClosesOnceAfterTheChange) {
  LoadRow();
  Open();
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  // Both presses ask for the scene change, while the close above was sent a single time.
  EXPECT_EQ(calls.size(), 2u);

  // The second half runs in a fresh world inside the same test. The order is SetUp, Prepare, row,
  // Open; the records start empty again, so the expected counts don't include the Rhyme part.
  SetUp();
  Prepare();
  LoadShapesRow();
  Open("p78");
  // The Zentri back asks for the previous scene first, then sends the unit's close.
  std::vector<size_t> closesAtChange;
  // Replaces the hook that Prepare installed, so it has to be set after Prepare. It notes how many
  // closes had been sent at the moment of the scene change; the expected 0 proves that the change
  // is asked for first. The Prepare call further down puts the usual hook back.
  LessonRoot::Current().beforeSceneChange = [&](LessonRoot::Action) {
    calls.push_back("back");
    closesAtChange.push_back(events.closes.size());
  };
  ASSERT_TRUE(M()->isBackButtonEnable);
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(closesAtChange, (std::vector<size_t>{0}));
  EXPECT_FALSE(M()->isBackButtonEnable);

  // Without records the back still leaves, and sends nothing.
  SetUp();
  Prepare();
  LoadShapesRow();
  Open("p78");
  M()->useDataCollection = false;
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_TRUE(events.closes.empty());
  EXPECT_EQ(calls.size(), 1u);
}

// Each family paints with its own palette and brush: the Rhyme ones, or the Zentri ones, whose
// selected colour reads in the Zentri names.
TEST_F(ColoringSceneTest, EachFamilyHasItsOwnPaletteAndBrush) {
  LoadRow();
  Open();
  // Both families have a class named ColoringPalette in different namespaces, and the manager
  // holds them through a common pointer. The casts therefore test the real type, and each family
  // is checked against the other's class too.
  EXPECT_NE(dynamic_cast<ColoringPalette*>(M()->palette.Get()), nullptr);
  EXPECT_EQ(dynamic_cast<Zentri::ColoringPalette*>(M()->palette.Get()), nullptr);
  EXPECT_EQ(dynamic_cast<Zentri::ColoringBrush*>(M()->brush.Get()), nullptr);
  const auto rhyme = M()->palette->ColorSelected();
  // Either answer is right, because Open returns when the introduction ends and the first crayon
  // may or may not be selected by then. What counts is the spelling: lower case here, capitalised
  // in the Zentri palette.
  EXPECT_TRUE(rhyme == "eraser" || rhyme == "yellow") << rhyme;

  SetUp();
  Prepare();
  LoadShapesRow();
  Open("p78");
  EXPECT_EQ(dynamic_cast<ColoringPalette*>(M()->palette.Get()), nullptr);
  ASSERT_NE(dynamic_cast<Zentri::ColoringPalette*>(M()->palette.Get()), nullptr);
  auto* brush = dynamic_cast<Zentri::ColoringBrush*>(M()->brush.Get());
  ASSERT_NE(brush, nullptr);
  EXPECT_FLOAT_EQ(brush->lineRecordInterval, 0.2f);
  const auto selected = M()->palette->ColorSelected();
  EXPECT_TRUE(selected == "Eraser" || selected == "Red") << selected;
}

TEST_F(ColoringSceneTest, BrokenRhymeRowsAreRefusedWithTheirCheckAndOnlyBackWorks) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of the good row. The check texts count planes from 0 and the
  // columns from 1, so object_1_inst_audio_dc fails for plane 0. A single "yellow" leaves plane 1
  // without a colour, "eraser" is a palette entry but no crayon colour, and one reported sentence
  // can't cover the two sounds of the house.
  for (auto& c : std::vector<Case>{
           {"object_color", "yellow", "a crayon colour for plane 1"},
           {"object_color", "yellow;blurple", "a crayon colour for plane 1"},
           {"object_color", "eraser;red", "a crayon colour for plane 0"},
           {"object_2_color_audio", "", "a colour sentence for plane 1"},
           {"object_2_color_audio_dc", "The house is red", "a reported colour sentence for plane 1"},
           {"object_1_inst_audio_dc", "", "an instruction for plane 0"},
           {"book_title_audio", "", "a book title"}}) {
    SetUp();
    Prepare();
    Row row = RhymeRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p65");
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(M()->refused()) << c.column << "=" << c.value;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column << "=" << c.value;
    // Gives the introduction ample time to start, so the empty audio list shows that a refused
    // scene stays silent and not merely that it is late.
    StepSeconds(4);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_FALSE(M()->introEnded());
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
  }
}

TEST_F(ColoringSceneTest, TheTutorialHandComesAfterTenSecondsAndEveryTwelveUntilTheFirstTouch) {
  LoadRow();
  // The flag is set before the page opens, so that the scene starts up as a tutorial.
  Lessons::LessonSession::SetTutorial(true);
  Open();
  PickAndOpen(3);
  auto* tutorial = M()->tutorial.Get();
  std::vector<float> plays;
  bool was = false;
  for (float t = 0; t < 36; t += ActivityTest::kFrame) {
    // Notes only the change from hidden to playing, so a hand shown for many frames counts once.
    // With starts near 10, 22 and 34, the 36 seconds hold exactly three; a fourth would come near
    // 46.
    if (tutorial->isPlay && !was) plays.push_back(t);
    was = tutorial->isPlay;
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_NEAR(plays[0], 10.1f, 0.35f);
  EXPECT_NEAR(plays[1] - plays[0], 12, 0.35f);
  EXPECT_NEAR(plays[2] - plays[1], 12, 0.35f);
  // After the first touch, never again.
  ASSERT_TRUE(StepUntil(Painting, 5));
  const auto c = Area();
  Stroke(c + Engine::Vector2{-10, 60}, c + Engine::Vector2{10, 60}, 2);
  EXPECT_FALSE(M()->isTutorial);
  bool again = false;
  for (int i = 0; i < 300; ++i) {
    // The previous state is carried over from the timing loop, so a hand already on show when that
    // loop ended isn't mistaken for a new start.
    again = again || (tutorial->isPlay && !was);
    was = tutorial->isPlay;
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  EXPECT_FALSE(again);
}

TEST_F(ColoringSceneTest, ShapesHandTheirPaintedPlanesToThePlaySceneWhichShowsThemAfterTheUnload) {
  LoadShapesRow();
  Engine::Ref<Engine::Image> shown;
  // Gives the play scene's name a small scene with one image that wears the first handed material.
  // The builder runs when the colouring scene moves on, so the list of materials must be filled by
  // then.
  Engine::SceneManager::RegisterScene("Exercise_ShapesColoringPlay", [&shown](Engine::Scene) {
    auto* canvas = Activities::SceneKit::Canvas("Canvas");
    auto* image = Activities::SceneKit::Image("Item", canvas->transform(), {}, {256, 256});
    image->material = (*ColoringToss::TossMaterials())[0];
    shown = image;
  });
  auto* kept = Engine::GameObject::Create("KeptFrame");
  Engine::DontDestroyOnLoad(kept);
  // A long tween on an object that survives scene loads. It must still be playing after the
  // change, which shows that unloading the colouring scene stops no tween outside it.
  auto tween = Engine::TweenLocalMoveX(kept->transform(), 100, 60);
  Open("p78");
  // The first plane opens on the first crayon by itself.
  ASSERT_TRUE(StepUntil(Painting, 10));
  // No crayon has been tapped, so the index of 1, the red crayon, was chosen by the scene itself.
  EXPECT_EQ(M()->palette->index, 1);
  // The circle, then the square, each filling the area (a radius and a half side of about 115).
  PaintBox(-122, -122, 122, 122);
  ASSERT_EQ(M()->index, 1);
  ASSERT_TRUE(StepUntil(Painting, 10));
  EXPECT_EQ(M()->palette->index, 1);
  PaintBox(-112, -112, 112, 112);
  ASSERT_EQ(M()->index, 2);
  const auto strokes = events.records.size();
  EXPECT_GE(strokes, 2u);
  // The Zentri record carries the points of the line, unlike the Rhyme record with its painted
  // share.
  EXPECT_NE(events.records[0].find("{\"colorSelected\":\"Red\",\"line\":[{\"x\":"), std::string::npos)
      << events.records[0];
  ASSERT_TRUE(StepUntil([] { return ColoringManager::Instance() == nullptr; }, 5));
  ASSERT_EQ(ColoringToss::TossCount(), 2);
  EXPECT_TRUE(tween.IsPlaying());
  StepFrames(2);
  ASSERT_TRUE(shown);
  // The colouring scene is gone; the handed material still shows the red paint in its mask.
  Engine::Compositor screen(Engine::Screen::width(), Engine::Screen::height());
  screen.RenderScreen();
  // The image is 256 wide around x = 500. Here 0.3 gives pixel 449, inside the circle, which
  // reaches about 0.36 of the sheet from the centre. Further down, 0.95 gives 615, outside the
  // circle but still on the image, so that pixel tests the mask.
  auto inside = screen.GetPixel(500 + static_cast<int>((0.3f - 0.5f) * 256), 250);
  EXPECT_GT(inside.r, 200);
  EXPECT_LT(inside.g, 100);
  auto outside = screen.GetPixel(500 + static_cast<int>((0.95f - 0.5f) * 256), 250);
  EXPECT_FALSE(outside.r > 200 && outside.g < 100);
  // The handed lists are kept outside the scene and would outlast this test, so they are emptied
  // here.
  ColoringToss::ResetData();
}

}  // namespace
}  // namespace Colouring

namespace Colouring {
namespace {

// Two ways lead to done: percent plus tolerance reaches the threshold of 80, or the plane is too
// small to get there and is fully painted. With a full value of 67 and a tolerance of 5, the best
// possible is 72, so full paint is accepted. With a full value of 99 the threshold is within
// reach, so 70 + 5 = 75 isn't done even when flagged as fully painted.
TEST(ColoringRulesTest, APlaneIsDoneAtItsThresholdOrWhenItCannotGetThere) {
  struct Case {
    const char* what;
    int percent, tolerance, full;
    bool fullyPainted, done;
  };
  for (auto c : {Case{"75 + 5", 75, 5, 99, false, true}, Case{"74 + 5", 74, 5, 99, false, false},
                 Case{"70 + 10", 70, 10, 99, false, true}, Case{"79, no tolerance", 79, 0, 99, false, false},
                 Case{"80, no tolerance", 80, 0, 99, false, true},
                 Case{"a small plane, all painted", 67, 5, 67, true, true},
                 Case{"a small plane, not all painted", 50, 5, 67, false, false},
                 Case{"an empty plane", 0, 0, 0, true, true},
                 Case{"a reachable plane, all painted", 70, 5, 99, true, false}})
    EXPECT_EQ(IsPlaneDone(c.percent, c.tolerance, 80, c.full, c.fullyPainted), c.done) << c.what;
}

// Upper and lower case count the same, and the result is -1 when no existing plane matches:
// "Roof_M2" with two planes has only 0 and 1 to choose from. Taking the longest key matters from
// ten planes on, as "Part_M10" contains the keys of both plane 1 and plane 10.
TEST(ColoringRulesTest, MeshesTakeThePlaneOfTheLongestKeyInTheirName) {
  struct Case {
    const char* name;
    int planes, plane;
  };
  for (auto c : {Case{"Body_M1", 3, 1}, Case{"body_m0", 3, 0}, Case{"Stand", 3, -1}, Case{"Roof_M2", 2, -1},
                 Case{"Part_M10", 11, 10}, Case{"Part_M1", 11, 1}, Case{"m2_m1", 3, 1}})
    EXPECT_EQ(MeshPlaneOf(c.name, c.planes), c.plane) << c.name;
}

TEST(ColoringRulesTest, TheTossIsValidOnlyWithEquallyLongLists) {
  auto material = [] { return Engine::Material::Create("Coloring/Body"); };
  // Three materials against two entries: the whole handover is dropped and not cut to the shorter
  // length, so the count stays 0.
  ColoringToss::Hand({material(), material(), material()}, {nullptr, nullptr});
  EXPECT_EQ(ColoringToss::TossCount(), 0);
  ColoringToss::Hand({}, {});
  EXPECT_EQ(ColoringToss::TossCount(), 0);
  ColoringToss::Hand({material(), material()}, {nullptr, nullptr});
  EXPECT_EQ(ColoringToss::TossCount(), 2);
  // A weak pointer watches the material without owning it. It expires only when the last owner
  // lets go, so this proves that ResetData releases the materials as well as clearing the count.
  std::weak_ptr<Engine::Material> kept = (*ColoringToss::TossMaterials())[0];
  ColoringToss::ResetData();
  EXPECT_EQ(ColoringToss::TossCount(), 0);
  EXPECT_TRUE(kept.expired());
}

// The sample pictures are drawings of what their rows name, not bare shapes: the numbers are the
// numerals 2 and 3, the house has its roof, the sun its rays, the shapes their faces.
TEST(ColoringPicturesTest, TheSamplePicturesDrawWhatTheirRowsName) {
  RegisterSamplePictures();
  // Reads the opacity at a relative position, taking the texture directly or from a sprite at the
  // same path. A missing picture fails the expectation and returns -1, a value no real opacity
  // has. Both u and v must stay below 1, or the pixel index would leave the picture.
  auto alpha = [](const std::string& path, float u, float v) {
    auto texture = Engine::Resources::Load<Engine::Texture2D>(path);
    if (!texture) {
      auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
      if (sprite) texture = sprite->texture();
    }
    EXPECT_NE(texture, nullptr) << path;
    if (!texture) return -1.0f;
    return texture
        ->GetPixel(static_cast<int>(u * static_cast<float>(texture->width())),
                   static_cast<int>(v * static_cast<float>(texture->height())))
        .a;
  };
  auto painted = [&](const std::string& plane, float u, float v) {
    // The mask is opaque where paint must stay hidden, so low opacity means inside the plane.
    return alpha(plane + "_mask", u, v) < 0.5f;
  };
  struct Case {
    const char* what;
    const char* plane;
    float u, v;
    bool inside;
  };
  for (auto c : {Case{"the 2's foot", "Numbers_Coloring10001/plane0", 0.5f, 0.14f, true},
                 Case{"the 2's top", "Numbers_Coloring10001/plane0", 0.5f, 0.88f, true},
                 Case{"inside the 2's curl", "Numbers_Coloring10001/plane0", 0.5f, 0.68f, false},
                 Case{"the 3's middle", "Numbers_Coloring10001/plane1", 0.5f, 0.516f, true},
                 Case{"inside the 3's top", "Numbers_Coloring10001/plane1", 0.5f, 0.688f, false},
                 Case{"left of the 3's middle", "Numbers_Coloring10001/plane1", 0.3f, 0.5f, false},
                 Case{"the roof under its top", "Coloring10001/plane1", 0.42f, 0.62f, true},
                 Case{"the walls", "Coloring10001/plane1", 0.42f, 0.3f, true},
                 Case{"beside the roof", "Coloring10001/plane1", 0.13f, 0.52f, false},
                 Case{"the sun", "Coloring10001/plane0", 0.75f, 0.77f, true}})
    EXPECT_EQ(painted(c.plane, c.u, c.v), c.inside) << c.what;
  EXPECT_EQ(Engine::Resources::Load<Engine::Texture2D>("Numbers_Coloring10001/plane2_mask"), nullptr)
      << "a third plane beside the numerals 2 and 3";
  // Line art beyond the planes' edges: a sun's ray, a face's eye.
  EXPECT_GT(alpha("Coloring10001/plane0", 0.75f + 0.2f * 0.924f, 0.77f + 0.2f * 0.383f), 0.5f) << "a ray";
  // The offsets are shares of the face's size: with 0.37 for the circle, the eye is sampled at
  // about (0.37, 0.59). The square uses 0.34 in the same way.
  EXPECT_GT(alpha("Shapes_Coloring10001/plane0", 0.5f - 0.35f * 0.37f, 0.5f + 0.25f * 0.37f), 0.5f)
      << "the circle's eye";
  EXPECT_GT(alpha("Shapes_Coloring10001/plane1", 0.5f + 0.35f * 0.34f, 0.5f + 0.25f * 0.34f), 0.5f)
      << "the square's eye";
  // Each shape fills its own sheet, not a half of it: painted near all four sides, not at the corners.
  for (const char* plane : {"Shapes_Coloring10001/plane0", "Shapes_Coloring10001/plane1"}) {
    // These points lie 0.31 from the centre towards each side, just within the shapes' reach of
    // roughly 0.34 to 0.36. A shape drawn at half size would miss them.
    for (auto [u, v] : {std::pair{0.5f, 0.19f}, {0.5f, 0.81f}, {0.19f, 0.5f}, {0.81f, 0.5f}})
      EXPECT_TRUE(painted(plane, u, v)) << plane << " at " << u << ", " << v;
    EXPECT_FALSE(painted(plane, 0.05f, 0.05f)) << plane;
  }
  // Each numeral stands in the middle of its own sheet, from near its foot to near its top.
  for (const char* plane : {"Numbers_Coloring10001/plane0", "Numbers_Coloring10001/plane1"}) {
    // The limits start at the wrong ends, so the first painted sample sets all four. If nothing is
    // painted, low stays 1 and high stays 0, and the checks below fail. The grid takes 50 by 50
    // samples, so an edge is known to about 0.02. Sides found at 0.25 and 0.71, for example, give
    // a middle of 0.48, which is within the allowed 0.06.
    float low = 1, high = 0, leftmost = 1, rightmost = 0;
    for (float v = 0.01f; v < 1; v += 0.02f)
      for (float u = 0.01f; u < 1; u += 0.02f)
        if (painted(plane, u, v)) {
          low = std::min(low, v), high = std::max(high, v);
          leftmost = std::min(leftmost, u), rightmost = std::max(rightmost, u);
        }
    EXPECT_LT(low, 0.15f) << plane;
    EXPECT_GT(high, 0.85f) << plane;
    EXPECT_NEAR((leftmost + rightmost) / 2, 0.5f, 0.06f) << plane;
  }
}

}  // namespace
}  // namespace Colouring
