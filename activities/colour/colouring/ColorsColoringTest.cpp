/*
 * Plays the colours colouring from opening its page to the change to the play scene, and tests its
 * board parts alone. ColorsColoringTest prepares the scenes, sounds, lesson page and content row
 * in its constructor; a test then calls Open, waits for Painting and drives the board with
 * simulated touches, stepping the runtime by hand. ColorsBoardPartsTest skips all of that and
 * builds rects, palettes and managers directly. Scene state is read through
 * ColoringManager::Instance, so the helpers that use it work only while the colouring is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouring/ColoringHints.h"
#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouring/ColoringPalette.h"
#include "activities/colour/colouring/ColoringPlane.h"
#include "activities/colour/colouring/ColoringScene.h"
#include "activities/colour/colouring/ColorsColoringBoard.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace Colouring {
namespace {

using ActivityTest::StepUntil;
// Ties the lesson page to the content row: the page names this key and LoadRow stores the row
// under it. AMissingRowStopsSilently breaks the tie by loading kKey + 1 instead.
constexpr int kKey = 10001;

// The colour value each crayon slot's button stands for.
std::vector<int> Buttons(const Zentri::ColorsColoringPalette* palette) {
  std::vector<int> values;
  // An empty button slot gives -1, so it keeps its place in the list and cannot be taken for the
  // eraser's 0.
  for (const auto& button : palette->buttons) values.push_back(button ? button->Index() : -1);
  return values;
}

class ColorsColoringTest : public Engine::TestWorld {
 protected:
  // Everything that opening the page needs has to be in place here, before a test calls Open or
  // OpenPage. The members `install` and `events` are already built when this body runs, so it can
  // use the install folder and hand `events` to the recorder.
  ColorsColoringTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Each voice gets a length of 0.3 seconds, which keeps the intro well inside the 30 that Open
    // allows for it.
    for (const char* name :
         {"colors_intro", "common_alarm", "coloring/coloring_trash_single_01", "coloring/sfx_done",
          "coloring/coloring_crayon_loop_01", "coloring/coloring_eraser_loop_01", "zentri_bgm/zentri_bgm_05"})
      ActivityTest::Voice(std::string("Sounds_coloring/") + name, 0.3f);
    ActivityTest::Voice("Sounds_common/colors_outro", 0.3f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_colour_b") +
                       LessonTables::Page("p77", "vaz_colour_b", 1, "zentri_colors_coloring", 77, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().present = true;
    EXPECT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorsColoring>(
        install.Folder().Path() + "/colors.db", "zentri_colors_coloring", {kKey},
        {{"intro_sentence", "Let's colour the pictures!"},
         {"intro_sentence_audio", "colors_intro"},
         {"outro_sentence", "Well done!"},
         {"outro_sentence_audio", "colors_outro"}},
        1));
  }
  // Returns with the intro over, but painting may not be enabled yet, so tests wait for Painting
  // before they touch the board. The ASSERT lines end only this function when they fail, not the
  // test that called it.
  void Open() {
    ActivityTest::OpenPage("p77");
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
    // The message is built only when the assertion fails, that is when the colouring was refused,
    // so failedChecks()[0] is not read on a normal run.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  }
  static ColoringManager* M() { return ColoringManager::Instance(); }
  static Zentri::ColorsColoringPalette* Palette() {
    // Gives null when the scene's palette is of another kind; the callers use the result without a
    // check.
    return dynamic_cast<Zentri::ColorsColoringPalette*>(M()->palette.Get());
  }
  static ColorsColoringRect* Item(int i) { return M()->rects->Items()[static_cast<size_t>(i)].Get(); }
  static bool Painting() { return M()->enablePaint; }
  static Engine::Vector2 Slot(int s) {
    auto* palette = Palette();
    // A slot has two pictures, the resting crayon and the raised one. The tap has to go to
    // whichever is active, since a chosen slot shows its raised crayon and hides the resting one.
    auto& crayon = palette->crayons[static_cast<size_t>(s)];
    return ActivityTest::At(crayon->gameObject()->activeSelf()
                                ? crayon->gameObject()
                                : palette->crayonUps[static_cast<size_t>(s)]->gameObject());
  }
  static std::vector<bool> Raised() {
    std::vector<bool> up;
    for (auto& image : Palette()->crayonUps) up.push_back(image->gameObject()->activeSelf());
    return up;
  }
  // Rows of strokes over the current rect until it is done; checks the prompt is off while a
  // finger is down and on again after the release.
  void PaintCurrent() {
    // The plane is remembered because the index moves on in the middle of the loops, when the rect
    // counts as done. Comparing with it ends the painting there, so that no further row starts
    // once the next rect has its turn.
    const int plane = M()->index;
    const auto c = ActivityTest::At(Item(plane)->gameObject());
    // Up to 14 rows, from -66 to 64 around the centre. Each row is one stroke from -66 to 66 in 8
    // moves of 16.5, with a frame after each move so that the touch is handled step by step.
    for (float y = -66; y <= 66 && M()->index == plane; y += 10) {
      Engine::Input::TouchDown(0, c + Engine::Vector2{-66, y});
      Engine::Runtime::Step(ActivityTest::kFrame);
      for (int i = 1; i <= 8; ++i) {
        Engine::Input::TouchMove(0, c + Engine::Vector2{-66 + 132 * static_cast<float>(i) / 8, y});
        Engine::Runtime::Step(ActivityTest::kFrame);
        EXPECT_FALSE(M()->affordance->IsEnable()) << "prompt on during a stroke";
      }
      Engine::Input::TouchUp(0);
      Engine::Runtime::Step(ActivityTest::kFrame);
      // The release that finishes the rect is left out of the check, since the index has then
      // moved on and the prompt belongs to the change of rects.
      if (M()->index == plane) {
        EXPECT_TRUE(M()->affordance->IsEnable()) << "prompt off after a release";
      }
    }
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(ColorsColoringTest, EachRectOpensOnItsColourIsPaintedAndTheBoardGoesToThePlayScene) {
  int played = 0;
  Engine::SceneManager::RegisterScene("Exercise_ColorsColoringPlay", [&played](Engine::Scene) { ++played; });
  Open();
  // Slots 1 to 3 offer the board's colours in order; slot 0 stays the eraser.
  EXPECT_EQ(Buttons(Palette()), (std::vector<int>{0, 1, 6, 2}));
  EXPECT_EQ(M()->Count(), 3);
  EXPECT_EQ(M()->RenderSize, 256);

  const std::vector<ColoringPaletteColor> colors{ColoringPaletteColor::Red, ColoringPaletteColor::Green,
                                                 ColoringPaletteColor::Blue};
  for (int i = 0; i < 3; ++i) {
    // Waited for on each turn, because painting is off between rects and strokes made too early
    // would not count for the new one.
    ASSERT_TRUE(StepUntil(Painting, 10)) << i;
    // The plane opened with the palette already on the rect's colour.
    EXPECT_EQ(M()->itemColor, colors[static_cast<size_t>(i)]);
    EXPECT_EQ(M()->palette->index, static_cast<int>(colors[static_cast<size_t>(i)]));
    std::vector<bool> up(4, false);
    // Slot 0 is the eraser, so the colour of rect i sits in slot i + 1: rect 0 expects only slot 1
    // raised.
    up[static_cast<size_t>(i + 1)] = true;
    EXPECT_EQ(Raised(), up) << i;
    EXPECT_TRUE(Item(i)->guideLine->gameObject()->activeSelf());
    if (i == 0) {
      StepSeconds(0.6f);
      // Other colours are refused; the eraser and the rect's colour are accepted.
      for (int s : {2, 3}) {
        ActivityTest::Tap(Slot(s), 2);
        EXPECT_EQ(M()->palette->index, 1) << "slot " << s;
      }
      ActivityTest::Tap(Slot(0), 2);
      EXPECT_EQ(M()->palette->index, 0);
      EXPECT_EQ(Raised(), (std::vector<bool>{true, false, false, false}));
      StepSeconds(0.6f);
      ActivityTest::Tap(Slot(1), 2);
      EXPECT_EQ(M()->palette->index, 1);
      EXPECT_EQ(Raised(), (std::vector<bool>{false, true, false, false}));
      // The prompt blinks the rect's guide line, which is shown again afterwards, also after Stop.
      StepSeconds(7);
      EXPECT_FALSE(M()->affordance->flickering());
      EXPECT_TRUE(Item(0)->guideLine->gameObject()->activeSelf());
      M()->affordance->Stop();
      EXPECT_TRUE(Item(0)->guideLine->gameObject()->activeSelf());
      // Stop leaves the prompt disabled. It is switched on again so that PaintCurrent starts from
      // the normal state, in which a stroke turns it off and the release turns it on.
      M()->affordance->SetIsEnable(true);
    }
    PaintCurrent();
    ASSERT_EQ(M()->index, i + 1) << M()->percent;
    // The finished rect shows its painting.
    StepFrames(4);
    EXPECT_EQ(Item(i)->rawImage->material, M()->planes[static_cast<size_t>(i)]->material());
    EXPECT_TRUE(Item(i)->rawImage->gameObject()->activeSelf());
  }
  EXPECT_EQ(events.goals, 1);
  auto* m = M();
  // Sprite and material are copied out while the colouring is alive. After the wait below the
  // manager is gone, and neither `m` nor Item may be used.
  const auto line0 = Item(0)->line->sprite();
  const auto material2 = m->planes[2]->material();
  ASSERT_TRUE(StepUntil([] { return ColoringManager::Instance() == nullptr; }, 5));
  EXPECT_EQ(played, 1);
  ASSERT_EQ(ColoringToss::TossCount(), 3);
  EXPECT_EQ((*ColoringToss::TossSprites())[0], line0);
  EXPECT_EQ((*ColoringToss::TossMaterials())[2], material2);
  // The toss data is reached through static calls and is still there after the colouring has gone,
  // so it is cleared to keep it from the next test.
  ColoringToss::ResetData();
}

TEST_F(ColorsColoringTest, TheFirstRectShowsCrayonRedInsideItsMaskOnceDone) {
  Open();
  ASSERT_TRUE(StepUntil(Painting, 10));
  PaintCurrent();
  ASSERT_EQ(M()->index, 1);
  StepFrames(4);
  // Renders the whole screen in memory, so the check covers the pixels a child would see and not
  // only the material set on the rect.
  Engine::Compositor screen(Engine::Screen::width(), Engine::Screen::height());
  screen.RenderScreen();
  const auto c = ActivityTest::At(Item(0)->gameObject());
  auto inside = screen.GetPixel(static_cast<int>(c.x), static_cast<int>(c.y) + 20);
  EXPECT_GT(inside.r, 200);
  EXPECT_LT(inside.g, 100);
  // Beside the circle, in the rect's corner: no paint.
  auto corner = screen.GetPixel(static_cast<int>(c.x) - 70, static_cast<int>(c.y) - 70);
  // Fails only for a pixel that is both strongly red and weakly green, that is crayon red. White,
  // with its high green, or any dark background passes, so the test does not depend on what lies
  // behind the circle.
  EXPECT_FALSE(corner.r > 200 && corner.g < 100);
}

TEST_F(ColorsColoringTest, ATouchDuringTheTutorialHidesTheHandAtOnceAndDropsItsCallback) {
  // Set before Open, so that the tutorial state already holds when the page loads and its hand
  // will appear.
  Lessons::LessonSession::SetTutorial(true);
  Open();
  ASSERT_TRUE(StepUntil(Painting, 10));
  auto* tutorial = dynamic_cast<Zentri::ColorsColoringTutorial*>(M()->tutorial.Get());
  ASSERT_NE(tutorial, nullptr);
  ASSERT_EQ(tutorial->targets.size(), 3u);
  EXPECT_EQ(tutorial->stateInfoName, "ColorsColoringTutorial");
  // The hand has to be showing before the touch, or the check that it is hidden would pass without
  // proving anything.
  ASSERT_TRUE(StepUntil([&] { return tutorial->root->activeSelf(); }, 12));
  StepSeconds(0.5f);
  const auto c = ActivityTest::At(Item(0)->gameObject());
  Engine::Input::TouchDown(0, c);
  Engine::Runtime::Step(ActivityTest::kFrame);
  Engine::Runtime::Step(ActivityTest::kFrame);
  EXPECT_FALSE(tutorial->root->activeSelf());
  EXPECT_FALSE(tutorial->isPlay);
  Engine::Input::TouchUp(0);
  // Time for a callback left over from the interrupted tutorial to run. If it were not dropped, it
  // could show the hand again, which the last check would catch.
  StepSeconds(3);
  EXPECT_FALSE(tutorial->root->activeSelf());
}

// The board's prompt blinks only the current rect's guide line and leaves it shown after the
// flicker and after a stop.
TEST_F(ColorsColoringTest, TheIdlePromptBlinksTheCurrentGuideLineAndLeavesItShown) {
  Open();
  ASSERT_TRUE(StepUntil(Painting, 10));
  auto* affordance = dynamic_cast<Zentri::ColorsColoringAffordance*>(M()->affordance.Get());
  ASSERT_NE(affordance, nullptr);
  EXPECT_EQ(affordance->FindCurrent(), M()->index);
  // The object is held for the rest of the test. This relies on the index staying the same, which
  // it does because nothing is painted here.
  auto* line = Item(M()->index)->guideLine->gameObject();
  ASSERT_TRUE(StepUntil([&] { return affordance->flickering(); }, 12));
  bool hidden = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The flag stays set once the line has been seen hidden. The line is shown again when the
        // flicker ends, so looking only at the end would miss the blink.
        hidden = hidden || !line->activeSelf();
        return !affordance->flickering();
      },
      5));
  EXPECT_TRUE(hidden) << "the guide line blinks";
  EXPECT_TRUE(line->activeSelf());
  for (int i = 0; i < static_cast<int>(M()->rects->Items().size()); ++i)
    if (i != M()->index) {
      EXPECT_FALSE(Item(i)->guideLine->gameObject()->activeSelf()) << i;
    }
  affordance->Stop();
  EXPECT_FALSE(affordance->IsEnable());
  EXPECT_TRUE(line->activeSelf());
}

TEST_F(ColorsColoringTest, WithoutItsBoardTheColouringStopsBeforeTheIntro) {
  // The constructor has registered the board's resources by now, so this has to come after it and
  // before the page opens. The page is opened directly, because Open would fail on the refused
  // colouring.
  Engine::Resources::Unregister("Colors_Coloring10001/Rect");
  ActivityTest::OpenPage("p77");
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(M()->refused());
  // Three seconds give an intro time to start if it were going to; no audio event at all shows
  // that the colouring stopped before its first sentence.
  StepSeconds(3);
  EXPECT_FALSE(M()->introEnded());
  EXPECT_TRUE(events.audio.empty());
}

// A bare world without scenes, lesson or content row, for tests that build the few objects they
// need by hand.
class ColorsBoardPartsTest : public Engine::TestWorld {};

// Without its content row the colours colouring stops silently: refused, nothing logged, no intro.
TEST_F(ColorsColoringTest, AMissingRowStopsSilently) {
  // The table is loaded again from a second file with only key 10002, so the lookup of 10001 finds
  // nothing although the table itself is there.
  ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorsColoring>(
      install.Folder().Path() + "/other.db", "zentri_colors_coloring", {kKey + 1},
      {{"intro_sentence", "Let's colour the pictures!"},
       {"intro_sentence_audio", "colors_intro"},
       {"outro_sentence", "Well done!"},
       {"outro_sentence_audio", "colors_outro"}},
      1));
  std::vector<std::string> logs;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) {
    if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Warning) logs.push_back(e.message);
  });
  ActivityTest::OpenScene("Exercise_ColorsColoring", 77, kKey);
  Engine::Runtime::StepFrames(60, ActivityTest::kFrame);
  // The sink holds a reference to `logs`, so it is removed before the list goes out of scope at
  // the end of the test.
  Engine::Log::RemoveSink(sink);
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(M()->refused());
  EXPECT_FALSE(M()->introEnded());
  // Only a message about the failed row check counts. Other warnings and errors logged while the
  // scene loads are let through.
  for (const auto& line : logs) EXPECT_EQ(line.find("row exists"), std::string::npos) << line;
  EXPECT_TRUE(events.texts.empty());
}

TEST_F(ColorsBoardPartsTest, TheGuideLineBlinksTwiceAndStaysShown) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* object = Engine::GameObject::Create("Item", canvas->transform());
  auto* item = object->AddComponent<ColorsColoringRect>();
  item->guideLine = Activities::SceneKit::Image("GuideLine", object->transform(), {}, {10, 10});
  item->ShowGuideLine();
  struct Case {
    float at;
    bool shown;
  };
  float now = 0;
  // Each time lies 0.25 seconds from the nearest change, which come at 0.5, 1, 1.5 and 2, so the
  // length of a frame cannot tip a check. The one at 4 seconds shows that no third blink follows.
  for (auto c : {Case{0.25f, true}, Case{0.75f, false}, Case{1.25f, true}, Case{1.75f, false},
                 Case{2.25f, true}, Case{4, true}}) {
    // Steps only the time since the last check, as the cases give times counted from
    // ShowGuideLine: from 0.25 to 0.75 is 0.5.
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(item->guideLine->gameObject()->activeSelf(), c.shown) << c.at;
  }
  item->HideGuideLine();
  EXPECT_FALSE(item->guideLine->gameObject()->activeSelf());
}

TEST_F(ColorsBoardPartsTest, SlotsBeyondTheBoardsColoursKeepTheirSceneState) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* palette = Engine::GameObject::Create("Palette", canvas->transform())
                      ->AddComponent<Zentri::ColorsColoringPalette>();
  // Each entry's colour carries its own number as i / 12 in red, so a crayon's tint tells which
  // entry it came from.
  for (int i = 0; i < 12; ++i) {
    PaletteBase::Palette entry;
    entry.type = i;
    entry.color = Engine::Color{static_cast<float>(i) / 12, 0, 0, 1};
    palette->palettes.push_back(entry);
  }
  for (int s = 0; s < 5; ++s) {
    auto* crayon = Activities::SceneKit::Image("Crayon", canvas->transform(), {}, {10, 10});
    // Only the eraser's crayon starts active. Slots 1 to 3 must be switched on by the palette,
    // while slot 4 has no colour and must stay off.
    crayon->gameObject()->SetActive(s == 0);
    palette->crayons.emplace_back(crayon);
    palette->crayonUps.emplace_back(Activities::SceneKit::Image("Up", canvas->transform(), {}, {10, 10}));
    palette->buttons.emplace_back(Engine::GameObject::Create("Button", canvas->transform())
                                      ->AddComponent<ColorsColoringCrayonButton>());
  }
  palette->InitWithPaletteColors(
      {}, {ColoringPaletteColor::Yellow, ColoringPaletteColor::Pink, ColoringPaletteColor::Black});
  // Three colours fill slots 1 to 3 with 3, 7 and 9. Slot 0 is the eraser's 0, and the 0 in slot 4
  // is simply a button that was given no colour.
  EXPECT_EQ(Buttons(palette), (std::vector<int>{0, 3, 7, 9, 0}));
  for (int s = 1; s <= 3; ++s)
    EXPECT_TRUE(palette->crayons[static_cast<size_t>(s)]->gameObject()->activeSelf());
  EXPECT_FALSE(palette->crayons[4]->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(palette->crayons[2]->color().r, 7.0f / 12);
  // The map runs from colour value to slot, the reverse of the list above, and has no entry for
  // the unused slot 4.
  EXPECT_EQ(palette->buttonMap, (std::map<int, int>{{0, 0}, {3, 1}, {7, 2}, {9, 3}}));
}

// A slot takes its colour's resting picture and the raised one for its raised crayon.
TEST_F(ColorsBoardPartsTest, ASlotTakesItsColoursRestingAndRaisedPictures) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* palette = Engine::GameObject::Create("Palette", canvas->transform())
                      ->AddComponent<Zentri::ColorsColoringPalette>();
  std::vector<std::shared_ptr<Engine::Sprite>> resting, raised;
  for (int i = 0; i < 12; ++i) {
    PaletteBase::Palette entry;
    entry.type = i;
    entry.color = Engine::Color{static_cast<float>(i) / 12, 0, 0, 1};
    for (bool up : {false, true}) {
      auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
      auto* image = Activities::SceneKit::Image(up ? "Up" : "Rest", canvas->transform(), {}, {10, 10});
      image->SetSprite(sprite);
      // The picture carries i / 12 in green while the entry's own colour carries it in red. The
      // green check at the end therefore proves that the tint came from the picture: yellow, entry
      // 3, must give 0.25.
      image->SetColor({0, static_cast<float>(i) / 12, 0, 1});
      (up ? entry.obj_up : entry.obj) = image->gameObject();
      (up ? raised : resting).push_back(sprite);
    }
    palette->palettes.push_back(entry);
  }
  for (int s = 0; s < 3; ++s) {
    palette->crayons.emplace_back(Activities::SceneKit::Image("Crayon", canvas->transform(), {}, {10, 10}));
    palette->crayonUps.emplace_back(Activities::SceneKit::Image("Up", canvas->transform(), {}, {10, 10}));
    palette->buttons.emplace_back(Engine::GameObject::Create("Button", canvas->transform())
                                      ->AddComponent<ColorsColoringCrayonButton>());
  }
  palette->InitWithPaletteColors({}, {ColoringPaletteColor::Yellow, ColoringPaletteColor::Black});
  for (auto [slot, colour] : {std::pair{1, 3}, std::pair{2, 9}}) {
    EXPECT_EQ(palette->crayons[static_cast<size_t>(slot)]->sprite(), resting[static_cast<size_t>(colour)])
        << slot;
    EXPECT_EQ(palette->crayonUps[static_cast<size_t>(slot)]->sprite(), raised[static_cast<size_t>(colour)])
        << slot;
    EXPECT_FLOAT_EQ(palette->crayons[static_cast<size_t>(slot)]->color().g, static_cast<float>(colour) / 12);
  }
}

// The colours kind clears its paint targets to transparent black when it is made, each while it is
// the active target, and leaves the active target as it found it.
TEST_F(ColorsBoardPartsTest, TheColoursKindClearsItsPaintTargetsWhenItIsMade) {
  // A target of the test's own is made active first, so that a clearing that forgot to put the
  // active target back would show up in the comparison below.
  auto kept = std::make_shared<Engine::RenderTexture>(4, 4);
  *Engine::RenderTexture::active = kept;
  struct Case {
    const ColoringKind* kind;
    bool cleared;
  };
  for (const auto& c : {Case{&ColoringKind::Colors(), true}, Case{&ColoringKind::Shapes(), false}}) {
    auto* object = Engine::GameObject::Create("Colouring");
    // The object stays inactive while the targets are added, so that the clearing set off by
    // SetActive(true) finds them in the list.
    object->SetActive(false);
    auto* m = object->AddComponent<ColoringManager>(*c.kind);
    for (int i = 0; i < 2; ++i) {
      auto target = std::make_shared<Engine::RenderTexture>(8, 8);
      // Filled with opaque white, so every byte starts at 255. Transparent black makes them all 0,
      // and the shapes kind must leave them at 255.
      target->Clear(Engine::Color::white());
      m->renderTextures.push_back(target);
    }
    object->SetActive(true);
    for (auto& target : m->renderTextures)
      for (uint8_t byte : target->pixels()) ASSERT_EQ(byte, c.cleared ? 0 : 255) << c.kind->zentriType;
    EXPECT_EQ((*Engine::RenderTexture::active).get(), kept.get());
    // Destroyed at once, so that the manager of the first kind is gone before the next one is
    // made.
    Engine::DestroyImmediate(object);
  }
  *Engine::RenderTexture::active = nullptr;
}

TEST(ColoringPlayRecordsTest, RecordsSerialiseTheirTwoMembersInOrder) {
  // Compares the exact text, so a renamed member or a changed order in the record's list fails
  // here.
  EXPECT_EQ(Engine::JsonUtility::ToJson(ColoringNumbersData{"seven", false}),
            R"({"interactedWord":"seven","inReview":false})");
  EXPECT_EQ(Engine::JsonUtility::ToJson(ColoringShapeData{"circle", true}),
            R"({"interacted":"circle","inReview":true})");
}

}  // namespace
}  // namespace Colouring
