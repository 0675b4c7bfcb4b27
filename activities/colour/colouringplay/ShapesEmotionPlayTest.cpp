/*
 * Plays the shapes play scene with simulated touches and stepped time, and checks the manager's
 * state, the recorded events, the log, the preferences and the saved pictures. A test stores a
 * content row, hands over the child's paint and then opens the scene, in that order, because the
 * scene needs both when it loads. From there stickers are dragged onto the two shapes, the stage
 * is moved with the arrow, and done leads to the keyword view, where tapping the shapes plays
 * their keywords. Further tests cover rows that are refused, the back button, an app pause in mid
 * drag, screen shapes, the drawn paint and what is left after the scene goes. The fixture holds
 * the recorders and the helpers that the tests share.
 */
#include "activities/colour/colouringplay/ShapesEmotionPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouringplay/ShapesEmotionPlayScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/common/ScreenShapesTest.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/AppLifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;

namespace Zentri {
namespace {

using ActivityTest::At;
using ActivityTest::StepUntil;
using Colouring::ColoringToss;
using Row = std::map<std::string, std::string>;
// The one key that ties the data together: the content row, the lesson page, the launched exercise
// and the folder of the keyword pictures all use it, so a change here moves them together.
constexpr int kKey = 10001;
// Also the preferences key under which a finished play is remembered, so the tests read and set
// the tutorial state through this name.
constexpr const char* kLesson = "vaz_shapes_a";
// The paint of the first material handed over, which the screenshot test looks for on the left
// shape.
const Engine::Color kRed{0.9f, 0.1f, 0.1f, 1};

// Lists are split by semicolons, with one word and one sound for each of the two shapes. The sizes
// take two numbers per shape, so two shapes need four; a row with just "200;200" is refused. The
// words must match the names of the registered keyword pictures, and the sounds the voices
// registered by the fixture.
Row ShapesRow() {
  return {{"shapes_text", "circle;square"},
          {"shapes_sound", "say_circle;say_square"},
          {"shapes_size", "200;200;180;220"},
          {"sound_sfx", "face_on"},
          {"sound_BG", "bgm_shapes"},
          {"intro_sentence", "Give the shapes a face!"},
          {"intro_sentence_audio", "shapes_play_intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "shapes_play_outro"}};
}

// A square of n by n pixels in one colour. The size matters for keyword pictures, since the tests
// expect the picture on screen to take the size of its texture: 64 here gives 64 by 64 there.
std::shared_ptr<Engine::Texture2D> Filled(Engine::Color color, int n = 32) {
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(static_cast<size_t>(n * n), color);
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

// Paint of one colour over the whole plane, no part masked out.
std::shared_ptr<Engine::Material> Paint(Engine::Color color) {
  auto material = Engine::Material::Create("Coloring/Body");
  material->SetTexture("_MainTex", Filled(color));
  material->SetTexture("_MaskTex", Filled({1, 1, 1, 0}));
  return material;
}

// A line-art sprite that draws nothing.
std::shared_ptr<Engine::Sprite> ClearOutline() { return Engine::Sprite::FromTexture(Filled({1, 1, 1, 0})); }

// Sets up a world with its own install folder, sounds, pictures, lesson and recorders for each
// test. The helpers that use ASSERT return void, as those macros leave the function with a plain
// return; a failed one ends the helper and not the test that called it.
class ShapesEmotionPlayTest : public Engine::TestWorld {
 protected:
  ShapesEmotionPlayTest() {
    ActivityTest::PrepareScenes(ShapesEmotionPlay::RegisterScene);
    for (const char* name : {"say_circle", "say_square", "face_on", "bgm_shapes", "shapes_play_intro",
                             "common_alarm", "coloring/coloring_screenshot_01"})
      ActivityTest::Voice(std::string("Sounds_coloring/") + name, 0.3f);
    // The outro voice is registered under the common folder, while the intro and the shape words
    // come from the colouring folder.
    ActivityTest::Voice("Sounds_common/shapes_play_outro", 0.3f);
    // The path is built from the key and the word, for example "Shapes_Coloring10001/img_circle",
    // so a new word in the row needs a picture here too.
    for (const char* word : {"circle", "square"})
      Engine::Resources::Register(Engine::Format("Shapes_Coloring{0}/img_{1}", kKey, word),
                                  Engine::Sprite::FromTexture(Filled({0.2f, 0.6f, 0.2f, 1}, 64)));
    // The gallery lies inside the install folder of this test, so the pictures counted later are
    // those that this test took.
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Gallery");
    ActivityTest::RecordInto(events);
    // The lesson needs a page that carries the same key as the content row, because Open launches
    // the exercise from that page.
    LessonTables::Load(LessonTables::Lesson(kLesson) +
                       LessonTables::Page("p78", kLesson, 1, "zentri_shapes_coloring", 78, kKey));
    root.Install();
    // An empty scene to load when a test has to leave the play scene and see what remains.
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
  }
  // The sink captures this fixture, so it must be removed before the fixture's log list is gone; a
  // later log entry would otherwise write into a destroyed object.
  ~ShapesEmotionPlayTest() override { Engine::Log::RemoveSink(sink); }

  // Writes the row into a table under the install folder and asserts that one row was loaded. It
  // must run before Open, since the scene checks its row as it starts.
  void LoadRow(const Row& row = ShapesRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriShapesColoring>(
        install.Folder().Path() + "/shapes.db", "zentri_shapes_coloring", {kKey}, row, 1));
  }
  // Gives one material and one outline per shape, the left shape first. The hand-over is used up
  // by one visit and cleared on leaving, so a test that opens the scene again with the child's
  // paint has to call this again.
  static void HandOver() {
    ColoringToss::Hand({Paint(kRed), Paint({0.1f, 0.3f, 0.9f, 1})}, {ClearOutline(), ClearOutline()});
  }
  // The play scene as the shapes colouring loads it.
  void Open() {
    // The lesson and the exercise are chosen before the scene loads, so that its first frame finds
    // them. The single step then lets the scene start, and the manager instance must exist after
    // it.
    Lessons::LessonSession::ChooseLesson(kLesson);
    ExerciseLaunch::Open(ExerciseInfo(0, "p78", 78, kKey, 1));
    ColoringToss::LoadLevel(ShapesColoringPlayManager::SceneName);
    Step(ActivityTest::kFrame);
    // A fixed seed, set once the scene has started, makes later random choices repeat from run to
    // run.
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
  }
  // Opened and past the intro and the hand, with the stickers draggable.
  void OpenAndReady() {
    // A refused row never lets the stickers be dragged, so the refusal is asserted first and
    // reports the failed check instead of a timeout. The wait ends as soon as the first sticker
    // can be dragged; the further three seconds cover the hand.
    Open();
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->emotions[0]->isDragging; }, 10));
    StepSeconds(3, ActivityTest::kFrame);
  }
  static ShapesColoringPlayManager* M() { return ShapesColoringPlayManager::Instance(); }
  static Engine::GameObject* Emotion(int i) { return M()->emotions[static_cast<size_t>(i)]->gameObject(); }
  // The ray area is both the drop target for stickers and the place to tap in the keyword view.
  // Its position is read anew at each call, as the shapes move with the stage and into the slots.
  static Engine::Vector2 Ray(int i) { return At(M()->ShapeItem(i)->RayArea()->gameObject()); }
  static void DragOnto(int emotion, Engine::Vector2 to) { ActivityTest::Drag(At(Emotion(emotion)), to); }
  static void TapButton(const Engine::Ref<Engine::Button>& button) {
    // A tap goes to a point on the screen, whatever is there. Checking that the button shows makes
    // a hidden one fail here and not as a puzzling state further on.
    ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
    ActivityTest::Tap(At(button->gameObject()));
  }
  // The faces a shape wears.
  static std::vector<Engine::GameObject*> Faces(int i) {
    // Worn faces are the direct children of the ray area, so their number tells whether a drop
    // landed and whether an earlier face was replaced.
    std::vector<Engine::GameObject*> out;
    auto* area = M()->ShapeItem(i)->RayArea()->transform();
    for (int c = 0; c < area->childCount(); ++c) out.push_back(area->GetChild(c)->gameObject());
    return out;
  }
  // Both shapes wear a face and the keyword view is shown.
  void DressBothAndGoOn() {
    // Dresses the left shape, slides the stage, dresses the right one and presses done. The order
    // is fixed: the right arrow shows once the left shape has a face, and done shows once both
    // have.
    DragOnto(0, Ray(0));
    ASSERT_TRUE(M()->leftFinish);
    TapButton(M()->r_Button);
    // The left arrow appears when the slide is over. The next drag asks for the right shape's
    // position after this wait, so it aims at where the shape has come to rest.
    ASSERT_TRUE(StepUntil([] { return M()->l_Button->gameObject()->activeSelf(); }, 2));
    DragOnto(1, Ray(1));
    ASSERT_TRUE(M()->rightFinish);
    // Done starts a fade, so the keyword view being active is not enough; the fader must have gone
    // as well before the helper returns.
    TapButton(M()->doneButton);
    ASSERT_TRUE(StepUntil(
        [] {
          return M()->canvas[1]->gameObject()->activeSelf() && !M()->autofade->gameObject()->activeSelf();
        },
        3));
  }
  void TapShape(int i) { ActivityTest::Tap(Ray(i)); }
  // Looks for a part of a message, so a caller can leave out whatever the log puts around the
  // text.
  bool Logged(const std::string& text) const {
    for (auto& l : logs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared first, so it is built before the other members and destroyed after them; its folder
  // holds the table, the gallery and the screenshot.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  std::vector<std::string> logs;
  int sink = 0;
};

// One whole play from the first drag to the outro. It follows the buttons as they appear, the
// keyword taps one at a time, the switch to review and the single picture at the end.
TEST_F(ShapesEmotionPlayTest, PlaysHeadlessFromTheFacesToTheOutroWithASavedPicture) {
  LoadRow();
  HandOver();
  OpenAndReady();
  EXPECT_EQ(events.texts.front(), "Give the shapes a face!");
  EXPECT_TRUE(M()->isTutorial);
  // The left shape first; the right one waits hidden beside it.
  EXPECT_TRUE(M()->shapeObjLeft->activeSelf());
  EXPECT_FALSE(M()->shapeObjRight->activeSelf());
  EXPECT_FALSE(M()->r_Button->gameObject()->activeSelf());
  // Taken before the drag, to show afterwards that the sticker itself went back to its exact
  // place.
  const auto home = Emotion(0)->transform()->localPosition();
  DragOnto(0, Ray(0));
  ASSERT_EQ(Faces(0).size(), 1u);
  EXPECT_EQ(Faces(0)[0]->name().find("Emotion_happy"), 0u);
  // The sticker is back in its row; the worn copy cannot be dragged.
  EXPECT_EQ(Emotion(0)->transform()->localPosition(), home);
  EXPECT_FALSE(Faces(0)[0]->GetComponent<Colouring::EmotionItem>()->isDragging);
  EXPECT_TRUE(M()->r_Button->gameObject()->activeSelf());
  // Done stays hidden with one shape dressed and appears further down, when the right shape has
  // its face too.
  EXPECT_FALSE(M()->doneButton->gameObject()->activeSelf());
  TapButton(M()->r_Button);
  ASSERT_TRUE(StepUntil([] { return M()->l_Button->gameObject()->activeSelf(); }, 2));
  EXPECT_TRUE(M()->moveRightLayer);
  // The resting place of the stage with the right shape in front; the slide must end there to
  // within 0.01.
  EXPECT_NEAR(M()->ShapesColoring->localPosition().x, -330, 0.01f);
  EXPECT_TRUE(M()->shapeObjRight->activeSelf());
  DragOnto(2, Ray(1));
  ASSERT_EQ(Faces(1).size(), 1u);
  EXPECT_TRUE(M()->doneButton->gameObject()->activeSelf());
  TapButton(M()->doneButton);
  ASSERT_TRUE(StepUntil(
      [] { return M()->canvas[1]->gameObject()->activeSelf() && !M()->autofade->gameObject()->activeSelf(); },
      3));
  EXPECT_FALSE(M()->canvas[0]->gameObject()->activeSelf());
  // Each shape in its slot of the keyword view, wearing its face; the keywords wait unseen.
  EXPECT_EQ(M()->shapeObjLeft->transform()->parent(), M()->layer[0].Get());
  EXPECT_EQ(Faces(0).size(), 1u);
  EXPECT_EQ(Faces(1).size(), 1u);
  EXPECT_EQ(M()->keywordLeft->color().a, 0);
  // The size of the 64 pixel sprite registered by the fixture, so the keyword is shown unscaled.
  EXPECT_EQ(M()->keywordLeft->rectTransform()->sizeDelta(), (Engine::Vector2{64, 64}));
  // Dressing the shapes records nothing; the first record comes from a tap in the keyword view.
  EXPECT_TRUE(events.records.empty());

  TapShape(0);
  ASSERT_EQ(events.records.size(), 1u);
  // The record is compared as text, so the order of the fields and the spacing count as well as
  // the values.
  EXPECT_EQ(events.records[0], R"({"interacted":"circle","inReview":false})");
  EXPECT_TRUE(ActivityTest::Has(events.texts, "circle"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "circle"));
  EXPECT_TRUE(M()->isKeywordPlaying);
  auto* face = M()->ShapeItem(0)->FindEmotionAnimator();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->enabled());
  // The right shape is not taken while the left one's effect runs.
  TapShape(1);
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(M()->keywordPlaying[1]);
  ASSERT_TRUE(StepUntil([] { return !M()->isKeywordPlaying; }, 5));
  EXPECT_FALSE(face->enabled());
  // One keyword heard is not enough for the second done button; it waits for both.
  EXPECT_FALSE(M()->doneKeywordButton->gameObject()->activeSelf());
  TapShape(1);
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_EQ(events.records[1], R"({"interacted":"square","inReview":false})");
  ASSERT_TRUE(StepUntil([] { return M()->doneKeywordButton->gameObject()->activeSelf(); }, 5));
  // Once both keywords have played the scene is in review. Shapes can still be tapped, and the
  // next record carries true for inReview.
  EXPECT_TRUE(M()->isInReview);
  TapShape(0);
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[2], R"({"interacted":"circle","inReview":true})");
  ASSERT_TRUE(StepUntil([] { return !M()->isKeywordPlaying; }, 5));

  TapButton(M()->doneKeywordButton);
  // A second tap while the picture is taken does not start the closing again: one picture, one outro.
  StepSeconds(1.5f, ActivityTest::kFrame);
  // A plain tap is used here because TapButton would also demand that the button is still showing,
  // which is not what is being checked.
  ActivityTest::Tap(At(M()->doneKeywordButton->gameObject()));
  ASSERT_TRUE(StepUntil([] { return M()->isComplete; }, 10));
  // The value 1 marks the lesson as played, and it is what makes a later play skip the hand.
  EXPECT_EQ(Engine::Preferences::GetInt(kLesson), 1);
  EXPECT_EQ(Engine::PhotoGallery::Pictures("Lumeno/" + CommonDataCollectionManager::AccID()).size(), 1u);
  ASSERT_TRUE(StepUntil([this] { return ActivityTest::Has(events.texts, "Well done!"); }, 5));
  // Gives a second outro or a second picture time to turn up before they are counted again.
  StepSeconds(5, ActivityTest::kFrame);
  EXPECT_EQ(std::count(events.texts.begin(), events.texts.end(), "Well done!"), 1);
  EXPECT_EQ(Engine::PhotoGallery::Pictures("Lumeno/" + CommonDataCollectionManager::AccID()).size(), 1u);
  EXPECT_EQ(events.records.size(), 3u);
  // Finishing the play does not report a close; in these tests that comes from the back button.
  EXPECT_TRUE(events.closes.empty());
}

// Covers a drop beside the shape and two drops on the same shape. A miss must change nothing but
// bring the reminder back, and a second hit must leave one face, the later one.
TEST_F(ShapesEmotionPlayTest, MissedDropsLeaveNoFaceAndASecondFaceReplacesTheFirst) {
  LoadRow();
  HandOver();
  OpenAndReady();
  const auto home = Emotion(1)->transform()->localPosition();
  // Onto the empty sky above the shape: nothing is worn, the sticker is home again.
  DragOnto(1, Ray(0) + Engine::Vector2{0, 180});
  EXPECT_TRUE(Faces(0).empty());
  EXPECT_FALSE(M()->leftFinish);
  EXPECT_EQ(Emotion(1)->transform()->parent(), M()->emotions[0]->transform()->parent());
  EXPECT_EQ(Emotion(1)->transform()->localPosition(), home);
  EXPECT_FALSE(M()->r_Button->gameObject()->activeSelf());
  // After the prompt's wait the stickers are reminded again.
  StepUntil([] { return M()->emotions[0]->animator->GetCurrentAnimatorStateInfo(0).IsName("affordance"); },
            6);
  // The wait above does not fail by itself when its six seconds run out, so the state is checked
  // again here.
  EXPECT_TRUE(M()->emotions[0]->animator->GetCurrentAnimatorStateInfo(0).IsName("affordance"));

  DragOnto(0, Ray(0));
  DragOnto(3, Ray(0));
  ASSERT_EQ(Faces(0).size(), 1u);
  EXPECT_EQ(Faces(0)[0]->name().find("Emotion_surprised"), 0u);
  // The manager's own reference must follow the replacement; if it still pointed at the first face
  // it would name an object that is no longer worn.
  EXPECT_EQ(M()->emoticonLeft.Get(), Faces(0)[0]);
  // A face on the left only: done still waits for the right shape.
  EXPECT_FALSE(M()->doneButton->gameObject()->activeSelf());
}

// Two quick taps on back must give one close event and one step back. The scene is then loaded
// again, without a new hand-over, to show what an unfinished play leaves behind.
TEST_F(ShapesEmotionPlayTest, BackActsOnceAndLeavesTheTutorialDueNextTime) {
  LoadRow();
  HandOver();
  OpenAndReady();
  EXPECT_TRUE(M()->isTutorial);
  TapButton(M()->backButton);
  ActivityTest::Tap(At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  // The flag is down after the first tap, and the second tap adds neither a close nor a step back.
  EXPECT_FALSE(M()->isBackButton);
  // Left before the keyword done: the next play of the lesson shows the hand again.
  EXPECT_EQ(Engine::Preferences::GetInt(kLesson, 0), 0);
  // Loaded directly by name and with no HandOver before it, which is why the log line about the
  // outline and material is expected.
  Engine::SceneManager::LoadScene("Exercise_ShapesColoringPlay");
  Step(ActivityTest::kFrame);
  EXPECT_TRUE(M()->isTutorial);
  // The hand-over went with the first play: the shapes show the template's look.
  EXPECT_TRUE(Logged("coloring manager outline&material is wrong."));
}

TEST_F(ShapesEmotionPlayTest, AFinishedPlaySkipsTheHandInTheSameLesson) {
  // Set before Open, because the manager decides about the tutorial as the scene starts.
  Engine::Preferences::SetInt(kLesson, 1);
  LoadRow();
  HandOver();
  Open();
  EXPECT_FALSE(M()->isTutorial);
  // True after the one frame that Open steps: without the hand the stickers do not wait for the
  // intro to end.
  EXPECT_TRUE(M()->emotions[0]->isDragging);
  StepSeconds(2, ActivityTest::kFrame);
  EXPECT_FALSE(M()->tutorialHand->gameObject()->activeSelf());
}

// Changes one column of a good row at a time, so a refusal can be put down to that column. The
// name of the failed check must come first in the list and also appear in the log with the key.
TEST_F(ShapesEmotionPlayTest, ARowThatBreaksANeedIsRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  } cases[] = {{"shapes_text", "circle", "a word for each shape"},
               {"shapes_sound", "say_circle", "a sound for each shape"},
               {"shapes_size", "200;200", "a ray area size for each shape"},
               {"outro_sentence_audio", "", "outro"}};
  for (const auto& c : cases) {
    // Starts from the full row again, so the broken value of the case before is not carried along.
    auto row = ShapesRow();
    row[c.column] = c.value;
    LoadRow(row);
    HandOver();
    // The log, the events and the count of backs start over, as the expectations below are for one
    // visit: exactly one close and one back.
    logs.clear();
    ActivityTest::RecordInto(events);
    root.backs = 0;
    // Each case is a visit of its own, as the loading scene opens it.
    CommonDataCollectionManager::UnitOpen();
    Open();
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_NE(M()->failedChecks()[0].find(c.check), std::string::npos) << c.column;
    EXPECT_TRUE(Logged(Engine::Format("check failed \"{0}\", key {1}", M()->failedChecks()[0], kKey)))
        << c.column;
    // Long enough for an intro to have begun if the refused scene were still to play one.
    StepSeconds(8, ActivityTest::kFrame);
    // No intro, no shapes, no dragging.
    EXPECT_TRUE(events.texts.empty()) << c.column;
    EXPECT_FALSE(M()->shapeObjLeft) << c.column;
    EXPECT_FALSE(M()->emotions[0]->isDragging) << c.column;
    TapButton(M()->backButton);
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(root.backs, 1) << c.column;
    // Leaves the play scene so that the next case opens a new manager and not the refused one.
    Engine::SceneManager::LoadScene("Blank");
    Step(ActivityTest::kFrame);
  }
}

// The table is there but is loaded with no key, so looking up 10001 finds nothing. This is a
// different path from a row that exists and breaks a check, though both end with the manager
// refusing to play.
TEST_F(ShapesEmotionPlayTest, AMissingRowIsLoggedWithItsKeyAndNothingPlays) {
  ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriShapesColoring>(
      install.Folder().Path() + "/shapes.db", "zentri_shapes_coloring", {}, ShapesRow(), 1));
  HandOver();
  Open();
  EXPECT_TRUE(M()->refused());
  EXPECT_TRUE(Logged(Engine::Format("not found MasterInfoZentriCounting id : {0}", kKey)));
  StepSeconds(3, ActivityTest::kFrame);
  EXPECT_TRUE(events.texts.empty());
}

// Holds a drag open by hand, because the Drag helper runs from touch to release and leaves no
// moment to look at the copy or to pause the app.
TEST_F(ShapesEmotionPlayTest, ACopyOfTheStickerFollowsTheFingerAndGoesWhenTheAppPauses) {
  LoadRow();
  HandOver();
  OpenAndReady();
  const auto from = At(Emotion(0));
  const auto home = Emotion(0)->transform()->localPosition();
  // Compared again during the drag, to show that the copy is not put into the sticker row, where
  // it would shift the layout.
  const auto siblings = Emotion(0)->transform()->parent()->childCount();
  Engine::Input::TouchDown(0, from);
  Step(ActivityTest::kFrame);
  for (int i = 1; i <= 3; ++i) {
    // Moves in quarters of the way and stops after three, so the finger is still down at 0.75 of
    // the path. The copy is expected at that same point, to within 1.5 on each axis.
    Engine::Input::TouchMove(0, from + (Ray(0) - from) * (static_cast<float>(i) / 4));
    Step(ActivityTest::kFrame);
  }
  // The sticker stays in its row; its copy, topmost on the canvas, is under the finger.
  EXPECT_EQ(Emotion(0)->transform()->localPosition(), home);
  EXPECT_EQ(Emotion(0)->transform()->parent()->childCount(), siblings);
  // The reference turns false when the object it names is destroyed, which is how the test later
  // sees that the pause removed the copy.
  Engine::Ref<Engine::GameObject> copy = M()->emotions[0]->dragedItem;
  ASSERT_TRUE(copy);
  auto* canvasRoot = M()->canvas[0]->transform();
  EXPECT_EQ(copy->transform()->parent(), canvasRoot);
  // The last sibling is drawn over the others, so the copy is not hidden behind the shape or the
  // other stickers.
  EXPECT_EQ(copy->transform()->GetSiblingIndex(), canvasRoot->childCount() - 1);
  auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{130, 132}));
  const auto under = from + (Ray(0) - from) * 0.75f;
  EXPECT_NEAR(At(copy.Get()).x, under.x, 1.5f);
  EXPECT_NEAR(At(copy.Get()).y, under.y, 1.5f);
  auto* copied = copy->GetComponent<Colouring::EmotionItem>();
  // The copy must not be draggable itself, and its animator is off so that no sticker animation
  // plays on it while it follows the finger.
  EXPECT_FALSE(copied->isDragging);
  EXPECT_FALSE(copied->animator->enabled());
  // A step after each change lets the scene react to the pause and then to the return.
  Engine::AppLifecycle::SetPause(true);
  Step(ActivityTest::kFrame);
  Engine::AppLifecycle::SetPause(false);
  Step(ActivityTest::kFrame);
  EXPECT_FALSE(copy);
  // The same finger goes on to the shape and lifts there. As the pause ended the drag, this
  // release must not dress the shape.
  Engine::Input::TouchMove(0, Ray(0));
  Step(ActivityTest::kFrame);
  Engine::Input::TouchUp(0);
  Step(ActivityTest::kFrame);
  EXPECT_TRUE(Faces(0).empty());
  EXPECT_FALSE(M()->leftFinish);
  // A drop that lands: the face is worn and no copy is left on the canvas.
  DragOnto(0, Ray(0));
  EXPECT_EQ(Faces(0).size(), 1u);
  EXPECT_FALSE(M()->emotions[0]->dragedItem);
  for (int c = 0; c < canvasRoot->childCount(); ++c)
    EXPECT_EQ(canvasRoot->GetChild(c)->gameObject()->name().find("Emotion_"), std::string::npos);
}

// A keyword picture of the content's usual size shows whole above its shape at every screen shape.
TEST_F(ShapesEmotionPlayTest, TheKeywordPicturesShowWholeAboveTheShapesAtEveryScreenShape) {
  // Registers larger pictures under the same paths as the fixture did, so the scene loads 256
  // pixel ones. This must come before the scene opens.
  for (const char* word : {"circle", "square"})
    Engine::Resources::Register(Engine::Format("Shapes_Coloring{0}/img_{1}", kKey, word),
                                Engine::Sprite::FromTexture(Filled({0.2f, 0.6f, 0.2f, 1}, 256)));
  LoadRow();
  // Puts the screen back when the test ends, so the last resolution tried does not reach other
  // tests.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    // Needed inside the loop, since leaving for the empty scene at the end of each round clears
    // the hand-over.
    HandOver();
    OpenAndReady();
    DressBothAndGoOn();
    for (int i = 0; i < 2; ++i) {
      auto* keyword = (i == 0 ? M()->keywordLeft : M()->keywordRight)->gameObject();
      ASSERT_EQ(keyword->GetComponent<Engine::Image>()->rectTransform()->sizeDelta(),
                (Engine::Vector2{256, 256}));
      // The box holds left, bottom, right and top in screen pixels, with y growing upwards. The
      // picture is above its shape when its bottom, box[1], is greater than the top, [3], of the
      // ray area.
      const auto box = ActivityTest::ScreenBoxOf(keyword);
      EXPECT_GE(box[0], 0) << width << " " << i;
      EXPECT_GE(box[1], 0) << width << " " << i;
      EXPECT_LE(box[2], static_cast<float>(width)) << width << " " << i;
      EXPECT_LE(box[3], static_cast<float>(height)) << width << " " << i;
      // Above its shape, leaving the shape to tap.
      EXPECT_FALSE(ActivityTest::Overlap(keyword, M()->ShapeItem(i)->RayArea()->gameObject()))
          << width << " " << i;
      EXPECT_GT(box[1], ActivityTest::ScreenBoxOf(M()->ShapeItem(i)->RayArea()->gameObject())[3]) << width;
    }
    Engine::SceneManager::LoadScene("Blank");
    Step(ActivityTest::kFrame);
  }
}

TEST_F(ShapesEmotionPlayTest, TheScreenShowsTheChildsPaintInThePlayScene) {
  LoadRow();
  HandOver();
  OpenAndReady();
  auto* color = M()->ShapeItem(0)->Color();
  // The shape must wear the very material that was handed over, not an equal copy of it.
  ASSERT_EQ(color->material, (*ColoringToss::TossMaterials())[0]);
  const auto path = install.Folder().Path() + "/play.png";
  // The drawn screen is saved and read back as a picture, since the material being set does not
  // prove that its paint reaches the screen.
  Engine::ScreenCapture::CaptureScreenshot(path);
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto shot = Engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(shot->LoadImage(bytes));
  // Inside the shape, off its ray area: the red paint of the colouring.
  const auto at = At(color->gameObject()) + Engine::Vector2{0, 110};
  auto inside = shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  // The paint is 0.9 red and 0.1 green; the limits of 0.8 and 0.3 leave room for small changes in
  // drawing and saving.
  EXPECT_GT(inside.r, 0.8f);
  EXPECT_LT(inside.g, 0.3f);
  // Beside the stage: no paint.
  auto outside = shot->GetPixel(static_cast<int>(at.x) + 300, static_cast<int>(at.y));
  // Fails only when both limits of the red paint are met, so a background that is bright in red
  // and in green still passes.
  EXPECT_FALSE(outside.r > 0.8f && outside.g < 0.3f);
}

// Runs one tween on an object that outlives the scene and one on the stage. Both last 60 seconds,
// longer than the test steps, so a tween that has stopped was stopped by leaving and did not run
// out.
TEST_F(ShapesEmotionPlayTest, LeavingStopsOnlyThePlaySceneTweensAndClearsTheHandOver) {
  LoadRow();
  HandOver();
  auto* kept = Engine::GameObject::Create("KeptFrame");
  Engine::DontDestroyOnLoad(kept);
  auto keptTween = Engine::TweenLocalMoveX(kept->transform(), 100, 60);
  OpenAndReady();
  auto own = Engine::TweenLocalMoveX(M()->ShapesColoring.Get(), 50, 60);
  Engine::SceneManager::LoadScene("Blank");
  Step(ActivityTest::kFrame);
  EXPECT_EQ(M(), nullptr);
  EXPECT_TRUE(keptTween.IsPlaying());
  EXPECT_FALSE(own.IsPlaying());
  // An empty hand-over after leaving keeps the next visit from showing the paint of this one.
  EXPECT_FALSE(ColoringToss::TossMaterials().has_value());
}

}  // namespace
}  // namespace Zentri
