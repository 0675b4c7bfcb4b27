#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/nature/naturescene/NatureSceneScene.h"
#include "activities/nature/naturescene/SceneGameManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace NatureScene {
namespace {

using ActivityTest::StepUntil;
using Manager = SceneGameManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri2_nature_scene/";
using Row = std::map<std::string, std::string>;

Row SampleRow() {
  return {{"kivo_act", "walk"},
          {"scene_bg_img", "ns_bg"},
          {"sound_BG", "ns_bg_loop"},
          {"start_sentence", "Let's take photos!"},
          {"start_sentence_audio", "ns_start"},
          {"picture_sound", "ns_camera"},
          {"sound_allert", "ns_alert"},
          {"result_keyword", "fox;pine cone;bee"},
          {"result_img", "img_fox;img_pinecone;img_bee"},
          {"result_keyword_audio", "w_fox;w_pinecone;w_bee"},
          {"intro_sentence", "Walk with Kivo!"},
          {"intro_sentence_audio", "ns_intro"},
          {"outro_sentence", "What a walk!"},
          {"outro_sentence_audio", "ns_outro"}};
}

class NatureSceneTest : public Engine::TestWorld {
 protected:
  NatureSceneTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name :
         {"ns_intro", "ns_bg_loop", "ns_start", "ns_camera", "ns_alert", "w_fox", "w_pinecone", "w_bee"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_nature_a") +
                       LessonTables::Page("p49", "vaz_nature_a", 1, "zentri2_nature_scene", 49, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureScene>(
        install.Folder().Path() + "/master.db", "zentri2_nature_scene", {kKey}, row, 1));
  }
  static Manager* M() { return Manager::Instance(); }
  static void WaitForTurn(int turn) {
    ASSERT_TRUE(StepUntil(
        [turn] {
          return M()->currentGameCount == turn && M()->canTouch && M()->currentActor &&
                 M()->currentActor->actor && !M()->currentActor->isTouched &&
                 M()->backView->anchoredPosition().x <= -(10.0f * turn + 4.5f) * Manager::kUnit + 2.1f;
        },
        40))
        << turn;
  }
  static Engine::Vector2 ActorPoint() { return ActivityTest::At(M()->currentActor->actor.Get()); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// From the first second the meadow has its trees, bushes and flowers along the whole bottom of the
// screen, and every thing to photograph comes into view drawn over the scenery.
TEST_F(NatureSceneTest, TheMeadowIsFullFromTheStartAndEachThingIsDrawnOverIt) {
  LoadRow();
  ActivityTest::OpenPage("p49");
  ASSERT_NE(M(), nullptr);
  StepFrames(2);
  std::vector<Engine::GameObject*> tiles;
  for (auto* image : M()->backView->GetComponentsInChildren<Engine::Image>())
    if (image->gameObject()->name().rfind("Scenery", 0) == 0 && image->sprite())
      tiles.push_back(image->gameObject());
  ASSERT_FALSE(tiles.empty()) << "an empty meadow";
  const float width = static_cast<float>(Engine::Screen::width());
  for (float x = 1; x < width; x += width / 16) {
    bool covered = false;
    for (auto* tile : tiles) {
      auto box = ActivityTest::ScreenBoxOf(tile);
      covered = covered || (box[0] <= x && x <= box[2] && box[1] <= 1);
    }
    EXPECT_TRUE(covered) << "no scenery at the bottom at x " << x;
  }
  for (int turn = 0; turn < 3; ++turn) {
    WaitForTurn(turn);
    auto* actor = M()->currentActor->actor.Get();
    for (auto* tile : tiles)
      EXPECT_GT(actor->transform()->parent()->GetSiblingIndex(), tile->transform()->GetSiblingIndex())
          << "the scenery covers the thing of turn " << turn;
    ActivityTest::Tap(ActorPoint());
    ASSERT_TRUE(StepUntil([turn] { return M()->currentGameCount > turn; }, 20)) << turn;
  }
}

// From the first second, at every shape of screen, Kivo stands wholly in sight where the walk
// starts, not beyond the screen's left edge.
TEST_F(NatureSceneTest, KivoStandsWhollyInSightFromTheFirstSecondAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    ActivityTest::OpenPage("p49");
    ASSERT_NE(M(), nullptr);
    StepFrames(2);
    auto kivo = ActivityTest::ScreenBoxOf(M()->charController->character->gameObject());
    EXPECT_GE(kivo[0], 0) << "Kivo starts beyond the left edge at " << width;
    EXPECT_LE(kivo[2], static_cast<float>(width)) << width;
    EXPECT_GE(kivo[1], 0) << width;
    EXPECT_LE(kivo[3], static_cast<float>(height)) << width;
    // The walk still takes Kivo in from there to where it speaks.
    EXPECT_GT(M()->charController->movePoints[1].x, M()->charController->movePoints[0].x + 50) << width;
  }
}

// The scenery rises to near the top at every shape of screen: over the trees and hills only a band
// of sky, and the trees stay below the back button.
TEST_F(NatureSceneTest, TheSceneryLeavesOnlyABandOfSkyAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    ActivityTest::OpenPage("p49");
    ASSERT_NE(M(), nullptr);
    StepFrames(2);
    float top = 0;
    for (auto* image : M()->backView->GetComponentsInChildren<Engine::Image>())
      if (image->gameObject()->name().rfind("Scenery", 0) == 0 && image->sprite())
        top = std::max(top, ActivityTest::ScreenBoxOf(image->gameObject())[3]);
    EXPECT_GE(top, 0.7f * static_cast<float>(height)) << "a wide band of plain sky at " << width;
    auto back = ActivityTest::ScreenBoxOf(M()->backButton->gameObject());
    EXPECT_LE(top, back[1] + 1) << "the scenery reaches the back button at " << width;
  }
}

TEST_F(NatureSceneTest, EveryKeywordPhotographedFillsTheAlbumAndTheWalkEndsInTheOutro) {
  LoadRow();
  ActivityTest::OpenPage("p49");
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  EXPECT_EQ(M()->allGameCount, 3);
  WaitForTurn(0);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Let's take photos!"));
  EXPECT_EQ(M()->currentActor->actor->name(), "pf_fox");
  // The hand shows 1 s after the first scroll.
  ASSERT_TRUE(StepUntil([] { return M()->tutoHand->gameObject()->activeSelf(); }, 1.5f));
  auto at = ActorPoint();
  ActivityTest::Tap(at);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"interactedWord\":\"fox\"}");
  EXPECT_FALSE(M()->tutoHand->gameObject()->activeSelf());
  // A second tap on the photographed actor does nothing.
  ActivityTest::Tap(at);
  EXPECT_EQ(events.records.size(), 1u);
  ASSERT_TRUE(StepUntil([] { return M()->collector->GetChild(0)->gameObject()->activeSelf(); }, 5));
  EXPECT_EQ(M()->frameText->text(), "fox");
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, "fox"); }, 2));

  WaitForTurn(1);
  EXPECT_EQ(M()->currentActor->actor->name(), "pf_pinecone");
  ActivityTest::Tap(ActorPoint());
  WaitForTurn(2);
  ActivityTest::Tap(ActorPoint());
  ASSERT_TRUE(StepUntil([] { return M()->isCompleted; }, 30));
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[1], "{\"interactedWord\":\"pine cone\"}");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(M()->collector->GetChild(i)->gameObject()->activeSelf()) << i;
  StepSeconds(1.2f);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_EQ(events.goals, 0);
}

// Each travel kind has its own props: walking and skating carry the backpack and the camera in
// hand (the skateboard under the feet, 0.06 higher), the car carries the mascot on its seat and the
// backpack on its own, and shows its hidden camera for 1 s from 0.09 s after each "take".
TEST_F(NatureSceneTest, EachTravelKindBuildsItsOwnProps) {
  float walkY = 0;
  // Another kind has no props of its own: it walks.
  for (const char* kind : {"walk", "skate", "car", "fly"}) {
    SCOPED_TRACE(kind);
    SetUp();
    Prepare();
    Row row = SampleRow();
    row["kivo_act"] = kind;
    LoadRow(row);
    ActivityTest::OpenPage("p49");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused());
    auto* c = M()->charController.Get();
    ASSERT_TRUE(c->character);
    auto* kivo = c->character->transform();
    const std::string k = kind;
    if (k == "walk") walkY = c->movePoints[0].y;
    if (k == "fly") {
      EXPECT_FLOAT_EQ(c->movePoints[0].y, walkY);
    }
    EXPECT_EQ(kivo->Find("Skateboard") != nullptr, k == "skate");
    EXPECT_EQ(kivo->Find("Backpack") != nullptr, k != "car");
    ASSERT_NE(kivo->Find("Camera"), nullptr);
    if (k == "skate") {
      EXPECT_FLOAT_EQ(c->movePoints[0].y, walkY + 0.06f * Manager::kUnit);
    }
    if (k != "car") {
      EXPECT_EQ(c->charType, k == "skate" ? CharacterType::Skate : CharacterType::Basic);
      EXPECT_EQ(c->Mover(), c->character.Get());
      EXPECT_FALSE(c->cameraForCar);
      EXPECT_TRUE(kivo->Find("Camera")->gameObject()->activeSelf());
      continue;
    }
    EXPECT_EQ(c->charType, CharacterType::Car);
    ASSERT_TRUE(c->car);
    EXPECT_EQ(c->Mover(), c->car.Get());
    EXPECT_EQ(kivo->parent()->gameObject()->name(), "kivo_seat");
    EXPECT_FLOAT_EQ(c->car->localScale().x, 0.7f);
    ASSERT_TRUE(c->backpackForCar);
    EXPECT_EQ(c->backpackForCar->transform()->parent()->gameObject()->name(), "backpack_seat");
    ASSERT_TRUE(c->cameraForCar);
    EXPECT_FALSE(c->cameraForCar->activeSelf());
    // The car drives in while the mascot sits still.
    ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(c->characterTriggers, "lookstart"); }, 30));
    EXPECT_EQ(c->characterTriggers[0], "idle");
    // A photo: the camera shows from 0.09 s after "take" for 1 s.
    WaitForTurn(0);
    const size_t triggers = c->characterTriggers.size();
    // The press's frame fires "take".
    ActivityTest::Tap(ActorPoint(), 0);
    ASSERT_GT(c->characterTriggers.size(), triggers);
    EXPECT_EQ(c->characterTriggers.back(), "take");
    const float took = Engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return c->cameraForCar->activeSelf(); }, 1));
    const float shown = Engine::Time::time();
    EXPECT_GE(shown - took, 0.09f - 0.001f);
    EXPECT_LE(shown - took, 0.09f + 0.04f);
    ASSERT_TRUE(StepUntil([&] { return !c->cameraForCar->activeSelf(); }, 2));
    EXPECT_NEAR(Engine::Time::time() - shown, 1.0f, 0.04f);
    // The cards fly into the car's backpack.
    EXPECT_EQ(c->GetBackpackPosition(), c->backpackForCar->transform()->position());
  }
}

// The mascot talks while it says the start sentence, its bubble shown and hidden by its
// animator; each keyword object is started and its sparkles play; the snapshot shows at the
// object's "photo_pos"; the card's word is blue outlined in white; the album strip is twice its
// background's pixels.
TEST_F(NatureSceneTest, TheWalkAnimatesTheMascotBubbleObjectsAndSnapshot) {
  LoadRow();
  ActivityTest::OpenPage("p49");
  ASSERT_NE(M(), nullptr);
  auto* c = M()->charController.Get();
  auto* strip = M()->collector->GetComponent<Engine::Image>();
  ASSERT_TRUE(strip->sprite());
  EXPECT_EQ(strip->sprite()->name(), "scene_img_main_photoempty_3");
  EXPECT_EQ(M()->collector->sizeDelta().x, 2.0f * static_cast<float>(strip->sprite()->texture()->width()));
  EXPECT_EQ(M()->collector->sizeDelta().y, 2.0f * static_cast<float>(strip->sprite()->texture()->height()));
  auto* bubble = M()->bubbleBox.Get();
  ASSERT_TRUE(StepUntil([&] { return bubble->gameObject()->activeSelf(); }, 30));
  auto* mouth = c->character->transform()->Find("Mouth");
  ASSERT_NE(mouth, nullptr);
  EXPECT_EQ(c->charAnim->GetLayerWeight(1), 1.0f);
  StepSeconds(0.5f);
  EXPECT_TRUE(mouth->gameObject()->activeSelf());
  EXPECT_EQ(bubble->transform()->Find("Text")->GetComponent<Engine::Text>()->text(), "Let's take photos!");
  EXPECT_GT(bubble->GetComponent<Engine::Image>()->color().a, 0.9f);
  // After 3 s the bubble fades out by its "hide" and the mouth closes.
  StepSeconds(3.0f);
  EXPECT_EQ(c->charAnim->GetLayerWeight(1), 0.0f);
  EXPECT_FALSE(mouth->gameObject()->activeSelf());
  EXPECT_LT(bubble->GetComponent<Engine::Image>()->color().a, 0.05f);

  // The first turn's object, as it comes into view: started, its sparkles playing.
  ASSERT_TRUE(StepUntil([] { return M()->currentActor && M()->currentActor->actor; }, 10));
  auto* object = M()->currentActor->actor.Get();
  auto* body = object->transform()->Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(object->transform()->Find("Sparkles")->GetComponent<Engine::ParticleSystem>()->isPlaying());
  StepFrames(3);
  EXPECT_TRUE(body->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("start"));
  EXPECT_GT(body->localScale().x, 1.0f);
  WaitForTurn(0);
  ActivityTest::Tap(ActorPoint());
  ASSERT_TRUE(StepUntil([] { return M()->photo->gameObject()->activeSelf(); }, 2));
  auto shot = M()->photo->transform()->Find("photo_1")->position();
  auto mark = object->transform()->Find("photo_pos")->position();
  EXPECT_NEAR(shot.x, mark.x, 0.01f);
  EXPECT_NEAR(shot.y, mark.y, 0.01f);
  EXPECT_EQ(c->characterTriggers.back(), "take");
  ASSERT_TRUE(StepUntil([] { return M()->frame->gameObject()->activeSelf(); }, 3));
  EXPECT_FALSE(M()->photo->gameObject()->activeSelf());
  StepFrames(2);
  EXPECT_EQ(M()->frameText->color(), (Engine::Color{0, 0, 1, 1}));
  auto* outline = M()->frameText->GetComponent<Engine::Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->effectColor, Engine::Color::white());
}

// Without a photo card the photo stops after its snapshot: no album slot, no next turn.
TEST_F(NatureSceneTest, WithoutAPhotoCardThePhotoStops) {
  LoadRow();
  ActivityTest::OpenPage("p49");
  ASSERT_NE(M(), nullptr);
  WaitForTurn(0);
  M()->frame = nullptr;
  ActivityTest::Tap(ActorPoint());
  StepSeconds(8);
  EXPECT_EQ(M()->currentGameCount, 0);
  EXPECT_FALSE(M()->collector->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(NatureSceneTest, BackLeavesOnce) {
  LoadRow();
  ActivityTest::OpenPage("p49");
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 20));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NatureSceneTest, ARefusedRowGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto& c : std::vector<Case>{{"result_keyword", "", "keywords"}}) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p49");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
    StepSeconds(4);
    EXPECT_TRUE(events.audio.empty());
  }
}

}  // namespace
}  // namespace NatureScene
