/*
 * Opens the pets row in a test world, drives it with taps and stepped time, and checks the
 * manager's state, the recorded events and rendered frames. The fixture prepares scenes, sounds,
 * pictures and lesson tables first; a test that plays the scene then calls Open, which stores the
 * row and opens it, and usually Revealed, which steps until taps can count. Progress is read from
 * static state of SceneStageManager, so the helpers that reach the stage work only once a scene is
 * open. Other tests cover the id mapping, the label lookup and the random seed without playing a
 * row.
 */
#include "activities/sticker_quizzes/animal_scenes/StemSceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/sticker_quizzes/animal_scenes/Scene3DObject.h"
#include "activities/sticker_quizzes/animal_scenes/SceneObject.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace StickerQuiz {

namespace {

using ActivityTest::StepUntil;
using Manager = StemSceneManager;
// The first test expects this id to open as PETS; the mapping test further down covers the ends of
// the id range.
constexpr int kKey = 20005;
const std::string kBundle = SceneStageManager::soundFolder;

// Lists are split at semicolons and run parallel: the second picture "dog" goes with the second
// word "dog" and the second sound "w_dog". The refusal test spoils one column of this row at a
// time.
std::map<std::string, std::string> Row() {
  return {{"bg_image", "pets"},
          {"image", "cat;dog;rabbit"},
          {"outlineimage", "cat;dog;rabbit"},
          {"resultText", "cat;dog;rabbit"},
          {"resultAudio", "w_cat;w_dog;w_rabbit"},
          {"bg_audio", "bgm"},
          {"effect_audio", "fx_tap;fx_appear;fx_alarm"},
          {"intro_sentence", "Tap the pets!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class StemSceneTest : public Engine::TestWorld {
 protected:
  StemSceneTest() {
    ActivityTest::PrepareScenes(StemSceneScene::RegisterScene);
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    for (const char* name : {"bgm", "fx_tap", "fx_appear", "fx_alarm", "intro"})
      ActivityTest::Voice(kBundle + "/" + name, 0.3f);
    for (const char* name : {"w_cat", "w_dog", "w_rabbit"}) ActivityTest::Voice(kBundle + "/" + name, 0.8f);
    // The outro is registered under another folder than the row's other sounds, so kBundle is not
    // used here.
    ActivityTest::Voice("Sounds_common/outro", 0.3f);
    // The names match the row's image column, so a lookup by path finds a sprite for each of the
    // three animals.
    for (const char* name : {"cat", "dog", "rabbit"})
      Engine::Resources::Register(std::string("StemScene_res/") + name,
                                  Engine::Sprite::FromTexture(Engine::Texture2D::Create(100, 100)));
    ActivityTest::RecordInto(events);
    // Page p54 points at row kKey, which is how OpenPage("p54") in Open reaches the row stored
    // there.
    LessonTables::Load(LessonTables::Lesson("vaz_stem_a") +
                       LessonTables::Page("p54", "vaz_stem_a", 1, "zentri2_stem_scene", 54, kKey));
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  // `key`: opened on that row without the launcher (which refuses a missing row itself).
  void Open(const std::map<std::string, std::string>& row = Row(), bool firstPlay = false, int key = kKey) {
    // Set before the scene opens, so that the stage already finds the flag when it is made.
    Lessons::LessonSession::SetTutorial(firstPlay);
    // The row is stored under kKey even when another key is asked for. Opening kKey + 1 therefore
    // meets a table without that row, which is the "row exists" case of the refusal test.
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2StemScene>(
        install.Folder().Path() + "/master.db", "zentri2_stem_scene", {kKey}, row, 1));
    if (key == kKey)
      ActivityTest::OpenPage("p54");
    else
      ActivityTest::OpenScene(kStemSceneScene, 54, key);
    // A fatal assertion leaves only Open, not the calling test, which then runs on with a null
    // manager.
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  static SceneStageManager* Stage() { return M()->CurrentStage(); }
  static Scene3DObject* Animal(int i) { return Stage()->objects_3D[static_cast<size_t>(i)].Get(); }
  // All three must hold at once: the intro over, no fade running and no sound playing. The result
  // is false if that does not happen within 20 seconds, so callers assert it before they tap.
  static bool Revealed() {
    return StepUntil(
        [] { return M()->introEnded() && !SceneStageManager::isFade() && !SceneStageManager::isPlaying(); },
        20);
  }
  // Taps the animal at its screen point.
  static void TapAnimal(int i) {
    // The model's world position is projected through the main camera, so the tap follows the
    // layout and needs no fixed pixel coordinates.
    auto* model = Animal(i)->transform()->Find("Char");
    ASSERT_NE(model, nullptr);
    auto screen = Engine::Camera::main()->WorldToScreenPoint(model->position());
    ActivityTest::Tap({screen.x, screen.y});
  }
  // Compares whole strings, so a record has to be given as its exact JSON text.
  int Count(const std::string& record) const {
    int n = 0;
    for (auto& r : events.records) n += r == record;
    return n;
  }

  // Made in this order before the constructor's body runs and destroyed in reverse, so the root
  // goes first and the install last.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// Plays the whole round. After the first tap the interaction count is 1, a second tap on the same
// animal adds a record but leaves it at 1, and the other two animals bring it to 3, which
// completes the scene.
TEST_F(StemSceneTest, EveryAnimalTappedAndItsWordEndedBringsTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->currSceneType, Manager::SCENE_TYPE::PETS);
  ASSERT_EQ(Stage()->objects_3D.size(), 3u);
  ASSERT_TRUE(Revealed());
  const char* words[] = {"cat", "dog", "rabbit"};
  for (int i = 0; i < 3; ++i) {
    TapAnimal(i);
    EXPECT_TRUE(SceneStageManager::isPlaying()) << words[i];
    EXPECT_EQ(SceneStageManager::interactionCount(), i + 1);
    // The record, the label and the shown text are checked only after the word's sound has ended.
    ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5)) << words[i];
    EXPECT_EQ(Count(std::string("{\"interactedWord\":\"") + words[i] + "\"}"), 1) << words[i];
    EXPECT_TRUE(Animal(i)->textObj->gameObject()->activeSelf());
    EXPECT_TRUE(ActivityTest::Has(events.texts, words[i]));
    if (i == 0) {
      // Tapped again: the word once more, not counted again.
      TapAnimal(0);
      ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5));
      EXPECT_EQ(Count("{\"interactedWord\":\"cat\"}"), 2);
      EXPECT_EQ(SceneStageManager::interactionCount(), 1);
      EXPECT_FALSE(M()->isComplete);
    }
  }
  EXPECT_TRUE(M()->isComplete);
  EXPECT_TRUE(SceneStageManager::isFinish());
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 5));
  // Finishing by play shows the outro without a step back, so the root has counted none.
  EXPECT_EQ(root.backs, 0);
}

TEST_F(StemSceneTest, TheOpenStageShowsItsOwnSceneryWithTheLabelsHidden) {
  Open();
  ASSERT_TRUE(Revealed());
  auto* stage = Stage();
  ASSERT_FALSE(stage->objects.empty());
  for (auto& object : stage->objects) {
    ASSERT_NE(object->TextObject(), nullptr) << object->gameObject()->name();
    EXPECT_FALSE(object->TextObject()->gameObject()->activeSelf()) << object->gameObject()->name();
    EXPECT_TRUE(object->gameObject()->activeInHierarchy()) << object->gameObject()->name();
  }
  ASSERT_NE(stage->bgImage.Get(), nullptr);
  EXPECT_TRUE(stage->bgImage->transform()->IsChildOf(stage->transform()));
  ASSERT_NE(stage->fadebgImage.Get(), nullptr);
  EXPECT_NE(std::find(stage->FadeSprites.begin(), stage->FadeSprites.end(), stage->fadebgImage),
            stage->FadeSprites.end());
  // The cover gone, the sky behind the animals is in this stage's colour (its day drawn lighter
  // or deeper), nearer to it than to any other stage's.
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  auto sky = frame.GetPixel(30, Engine::Screen::height() / 2);
  // Sums the differences of the three channels, with the texture's 0 to 1 values scaled to 255. A
  // pixel of 100, 180, 240 against 0.5, 0.75, 1 gives 27.5 + 11.25 + 15 = 53.75, just within the
  // limit of 60.
  auto distance = [&sky](const SceneStageManager* s) {
    auto c = s->bgImage->sprite->texture()->GetPixel(0, 0);
    return std::abs(sky.r - c.r * 255) + std::abs(sky.g - c.g * 255) + std::abs(sky.b - c.b * 255);
  };
  EXPECT_LT(distance(stage), 60);
  for (auto& other : M()->transArray) {
    if (other.Get() != stage) {
      // A fixed limit alone could also be met by a stage of similar colour, so the open stage must
      // be strictly nearest too.
      EXPECT_LT(distance(stage), distance(other.Get()));
      EXPECT_FALSE(other->bgImage->gameObject()->activeInHierarchy());
    }
  }
}

// The floor under the animals is a drawn ground (turf, tufts, pebbles), not a flat band of one
// colour, and it reaches the screen's foot and both sides at every shape.
TEST_F(StemSceneTest, TheFloorIsADrawnGroundAcrossTheWholeScreenFoot) {
  // Lives for the whole test, because the loop changes the screen's resolution on every pass.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(Revealed());
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    std::set<int> colours;
    // Samples a grid over the lowest eighth of the screen. At a height of 720 the rows are 2, 9
    // and so on up to 86, which makes 13.
    for (int y = 2; y < height / 8; y += 7)
      for (int x = 1; x < width; x += 11) {
        auto c = frame.GetPixel(x, y);
        // Not the sky: the ground is in its own colour to the screen's edges.
        auto sky = Stage()->bgImage->sprite->texture()->GetPixel(0, 0);
        ASSERT_GT(std::abs(c.r - sky.r * 255) + std::abs(c.g - sky.g * 255) + std::abs(c.b - sky.b * 255), 40)
            << width << "x" << height << " at " << x << "," << y;
        // Keeps 5 bits a channel and packs them into one number: 100, 150, 60 becomes 12, 18, 7
        // and then 12871. Shades within the same step of 8 count as one colour, so slight noise
        // cannot pass for a drawn ground.
        colours.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
      }
    EXPECT_GT(colours.size(), 6u) << width << "x" << height;
  }
}

class SceneObjectTest : public Engine::TestWorld {};

TEST_F(SceneObjectTest, WhenMadeItHidesItsChildTextOnly) {
  namespace Kit = Activities::SceneKit;
  struct Case {
    const char* child;
    bool text, found;
  };
  // The child needs both the name "Text" and a text component to be found: an empty object called
  // "Text" and a real text called "Label" both stay visible.
  for (const auto& c : {Case{"Text", true, true}, Case{"Text", false, false}, Case{"Label", true, false}}) {
    auto* object = Engine::GameObject::Create("Tree");
    auto* child = c.text ? Kit::Text(c.child, object->transform(), {}, {100, 30})->gameObject()
                         : Engine::GameObject::Create(c.child, object->transform());
    // Added last, because the component looks for its label as it is made and the child must be
    // there by then.
    auto* scenery = object->AddComponent<SceneObject>();
    EXPECT_EQ(scenery->TextObject() != nullptr, c.found) << c.child << c.text;
    EXPECT_EQ(child->activeSelf(), !c.found) << c.child << c.text;
    // Removed at once, so that the next case does not start with this tree still in the world.
    Engine::DestroyImmediate(object);
  }
}

TEST_F(StemSceneTest, TheIdleHintComesAfterSevenWholeSecondsOnAnAnimalNotYetTapped) {
  Open();
  ASSERT_TRUE(Revealed());
  TapAnimal(0);
  ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5));
  // Animal 0 has been tapped, so no hint may pick it; several rounds give a wrong pick more
  // chances to show.
  for (int round = 0; round < 4; ++round) {
    // Cleared by hand so that the next hint can be seen to arrive. Nothing may come for 6.8
    // seconds, and then it must within another 0.5, which places the hint between 6.8 and 7.3
    // seconds.
    Stage()->currIdx = -1;
    EXPECT_FALSE(StepUntil([] { return Stage()->currIdx >= 0; }, 6.8f)) << round;
    EXPECT_TRUE(StepUntil([] { return Stage()->currIdx >= 0; }, 0.5f)) << round;
    EXPECT_NE(Stage()->currIdx, 0) << round;
  }
}

TEST_F(StemSceneTest, AFirstPlayShowsTheHandAfterTheRevealAndNotAfterTheFirstWord) {
  Open(Row(), true);
  auto* hand = Stage()->hand.Get();
  ASSERT_TRUE(StepUntil([&] { return hand->gameObject()->activeSelf(); }, 20));
  // The drawn hand, beside an animal: no animal's middle lies under it.
  auto* picture = hand->GetComponent<Engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite(), EngineCore::UI::Theme::PointingHandSprite());
  // The box holds left, lower, right and upper edge in that order, as the comparisons below use
  // it.
  auto box = ActivityTest::ScreenBoxOf(hand->gameObject());
  for (size_t i = 0; i < Stage()->objects_3D.size(); ++i) {
    auto* model = Animal(static_cast<int>(i))->transform()->Find("Char");
    ASSERT_NE(model, nullptr);
    auto at = Engine::Camera::main()->WorldToScreenPoint(model->position());
    EXPECT_FALSE(at.x > box[0] && at.x < box[2] && at.y > box[1] && at.y < box[3])
        << "animal " << i << " under the hand";
  }
  // Its fingertip rests on an animal's face (drawn about a unit round its middle), not on the floor.
  Engine::Vector2 tip{box[0] + EngineCore::UI::Theme::kFingertip.x * (box[2] - box[0]),
                      box[1] + EngineCore::UI::Theme::kFingertip.y * (box[3] - box[1])};
  // Distances are measured in world units, so the limit holds at any screen size. A point one unit
  // to the right is projected to get the pixels per unit: 45 pixels away at 60 pixels a unit is
  // 0.75, which passes the limit of 0.9.
  float nearest = 1e9f;
  for (size_t i = 0; i < Stage()->objects_3D.size(); ++i) {
    auto* camera = Engine::Camera::main();
    auto middle = Animal(static_cast<int>(i))->transform()->Find("Char")->position();
    auto at = camera->WorldToScreenPoint(middle);
    float perUnit = camera->WorldToScreenPoint(middle + Engine::Vector3{1, 0, 0}).x - at.x;
    nearest = std::min(nearest, std::hypot(tip.x - at.x, tip.y - at.y) / perUnit);
  }
  EXPECT_LT(nearest, 0.9f) << "the fingertip at " << tip.x << "," << tip.y << " is off every animal";
  ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5));
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  // 4 s of no input bring it again; the idle hint does not run in tutorial mode.
  EXPECT_TRUE(StepUntil([&] { return hand->gameObject()->activeSelf(); }, 4.5f));
  ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5));
  EXPECT_EQ(Stage()->currIdx, -1);
  TapAnimal(1);
  ASSERT_TRUE(StepUntil([&] { return !SceneStageManager::isPlaying(); }, 5));
  EXPECT_FALSE(Stage()->isTutorial);
  // Waits 6 seconds, longer than the 4.5 within which the hand came back before, so a hand that
  // was still due would be seen.
  EXPECT_FALSE(StepUntil([&] { return hand->gameObject()->activeSelf(); }, 6));
}

// The stage, when it is made, seeds the engine's shared generator with 255: the draws after it are
// those of a generator seeded so.
TEST_F(StemSceneTest, TheStageSeedsTheSharedGeneratorWith255WhenItIsMade) {
  Engine::RandomGenerator seeded(255);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(seeded.Range(0, 1000));
  // Puts the shared generator into another state first, so that matching draws can come only from
  // the seeding done by the new component.
  Engine::Random::InitState(42);
  Engine::GameObject::Create("Stage")->AddComponent<SceneStageManager>();
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(Engine::Random::Range(0, 1000));
  EXPECT_EQ(drawn, expected);
}

TEST_F(StemSceneTest, IdsOutsideTheSevenScenesOpenTheMammals) {
  // 20001 gives the mammals in its own right, while 20008, just past the last scene, and 10001,
  // far below the first, give them as the fallback.
  for (auto [id, type] :
       {std::pair{20001, Manager::SCENE_TYPE::MAMMALS}, std::pair{20007, Manager::SCENE_TYPE::BABYANIMALS},
        std::pair{20008, Manager::SCENE_TYPE::MAMMALS}, std::pair{10001, Manager::SCENE_TYPE::MAMMALS}})
    EXPECT_EQ(Manager::SceneTypeOf(id), type) << id;
}

// The second tap must do nothing: one close event and one step back are expected from two taps.
TEST_F(StemSceneTest, TheBackButtonClosesTheUnitOnce) {
  Open();
  ASSERT_TRUE(Revealed());
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(root.backs, 1);
}

TEST_F(StemSceneTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Four cases spoil one column each. The last has no column and opens an id that has no row. The
  // check text is looked for inside the failed checks, so it may be just a part of the full
  // wording.
  for (auto [column, value, check] : {
           Case{"resultText", "", "an animal word"},
           Case{"resultAudio", "w_cat;w_dog", "a sound per animal word"},
           Case{"effect_audio", "fx_tap;fx_appear", "three effect sounds"},
           Case{"outro_sentence_audio", "outro;outro2", "outro"},
           Case{"", "", "row exists"},
       }) {
    auto row = Row();
    if (*column) row[column] = value;
    // The root is shared by all the cases, so its count starts again for each one.
    root.backs = 0;
    Open(row, false, *column ? kKey : kKey + 1);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << check;
    bool named = false;
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(root.backs, 1) << check;
    // Three more seconds show that a refused scene does not start its intro late.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(M()->introEnded());
    // Leaves the refused scene, and steps once, before the next case opens its own.
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
}

}  // namespace

}  // namespace StickerQuiz
