/*
 * Plays the construction game in a test world with a simulated pointer and checks what it records,
 * shows and moves. The fixture prepares scenes, event recording, sample data and the root object;
 * Open then loads the page and waits for a playable puzzle, and Put drags one part onto one slot.
 * Between drags the tests wait for Playable again, because the drag coordinates are read from the
 * objects' current places. The part count and the helper without a root are tested without opening
 * the page, and the shared contract suite is instantiated at the end.
 */
#include "activities/stem/construction/ConstructionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/stem/construction/ConstructionContent.h"
#include "activities/stem/construction/ConstructionHelper.h"
#include "activities/stem/construction/ConstructionScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Construction {
namespace {

constexpr const char* kPage = "vaz_activities_p063";

class ConstructionTest : public Engine::TestWorld {
 protected:
  // The members declared further down are already built when this body runs, so events can be
  // recorded and the root installed here. Scenes and sample data must be in place before a test
  // opens the page.
  ConstructionTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  static ConstructionManager* M() { return ConstructionManager::Instance(); }
  // True when a drag can succeed: the puzzle exists, clicks are allowed, the Intro state is over,
  // the slots are back from their flight and the unplaced parts are at rest.
  static bool Playable() {
    auto* m = M();
    if (!m || !m->quest || !m->canClick || m->quest->samples.empty() ||
        m->quest->timeState == ConstructionQuest::TimeState::Intro)
      return false;
    // The slots are back in place once their opening flight has ended.
    for (auto& a : m->quest->answers)
      if (a->transform()->position() != a->originPosition) return false;
    for (auto& s : m->quest->samples) {
      auto at = s->transform()->parent()->localPosition();
      // A placed part is left out, since it stays where it was dropped and would hold the wait up
      // for ever.
      if (!s->IsSubmitted() && (at.x != s->originPos.x || at.y != s->originPos.y)) return false;
    }
    return true;
  }
  // Opens the page and waits for a playable puzzle. A refused row is reported with its first
  // failed check, which tells bad sample data from a puzzle that is merely slow. Callers must test
  // for null, as the expectations here do not end the test.
  ConstructionManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    EXPECT_TRUE(ActivityTest::StepUntil(Playable, 40));
    return m;
  }
  // Looks the slot up by its number, so the tests do not depend on the order of the slots in the
  // list.
  static ConstructionAnswer* Slot(ConstructionManager* m, int k) {
    for (auto& a : m->quest->answers)
      if (a->answerIndex == k) return a.Get();
    return nullptr;
  }
  // Part `part` dragged onto slot `slot`; the record count after.
  size_t Put(ConstructionManager* m, int part, int slot) {
    // Parts are taken by list place, so part 1 is samples[0]; the start and end of the drag are
    // read from the objects as they stand now.
    auto& sample = m->quest->samples[static_cast<size_t>(part - 1)];
    ActivityTest::Drag(ActivityTest::At(sample->gameObject()), ActivityTest::At(Slot(m, slot)->gameObject()));
    return events.records.size();
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// Both "icecream_1" and "ice_cream_2" count for "ice_cream", which makes 2, so an underscore
// inside the keyword must not matter. A keyword without pictures gives 0.
TEST(ConstructionPartsTest, PartCountsFromThePictureNames) {
  std::vector<std::string> images{"frog_1", "frog_2", "icecream_1", "ice_cream_2", "butterfly_1"};
  EXPECT_EQ(ConstructionManager::PartCount(images, "frog"), 2);
  EXPECT_EQ(ConstructionManager::PartCount(images, "ice_cream"), 2);
  EXPECT_EQ(ConstructionManager::PartCount(images, "owl"), 0);
}

// One whole play: a wrong drop, every right drop, the reveal, a tap on the object and the way to
// the outro.
TEST_F(ConstructionTest, EveryPartOnItsSlotRevealsTheObjectAndCompleteEndsIt) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  int parts = m->allAnswerCount;
  // The keyword is drawn at random, so the expected count depends on it: four parts for the frog,
  // three for the others.
  EXPECT_EQ(parts, m->keyword == "frog" ? 4 : 3);
  EXPECT_EQ(static_cast<int>(m->quest->answers.size()), parts);
  // A wrong slot: the part goes back, a record with isCorrect false.
  EXPECT_EQ(Put(m, 1, 2), 1u);
  // Only the fixed start of the record is compared, as the drag's points follow it. That start is
  // 26 characters long with false and 25 with true.
  EXPECT_EQ(events.records.back().substr(0, 26), "{\"isCorrect\":false,\"line\":");
  EXPECT_FALSE(m->quest->samples[0]->IsSubmitted());
  for (int k = 1; k <= parts; ++k) {
    ASSERT_TRUE(ActivityTest::StepUntil(Playable, 5));
    // The wrong drop already left one record, so placing part k brings the total to k + 1: two
    // after the first part.
    EXPECT_EQ(Put(m, k, k), static_cast<size_t>(k + 1));
    EXPECT_EQ(events.records.back().substr(0, 25), "{\"isCorrect\":true,\"line\":");
    EXPECT_TRUE(m->quest->samples[static_cast<size_t>(k - 1)]->IsSubmitted());
  }
  // A placed part is not picked up again: it is out of the pointer's rays.
  auto* placed = m->quest->samples[0].Get();
  auto* collider = placed->GetComponent<Engine::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->enabled());
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->showncase(); }, 10));
  EXPECT_TRUE(m->keywordButton->gameObject()->activeSelf());
  // The text is looked up under the drawn index, so the check holds whichever keyword came up.
  EXPECT_TRUE(ActivityTest::Has(events.texts, m->constructionData->KeywordText[m->currentAnswerIndex]));
  // Tapping the finished object plays its touch.
  ActivityTest::Tap(ActivityTest::At(m->keyword3DObject->gameObject()));
  EXPECT_GE(m->keyword3DObject->touches, 1);
  // The complete button goes on to the outro under the loading overlay, once.
  ActivityTest::Tap(ActivityTest::At(m->completeButton->gameObject()));
  // The first tap leaves the button without listeners, so a second one has nothing to start.
  EXPECT_EQ(m->completeButton->onClick.GetListenerCount(), 0);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->isFinishAllGame; }, 5));
  EXPECT_TRUE(ActivityTest::StepUntil(LoadingPopup::IsUnloaded, 2));
  EXPECT_FALSE(m->completeButton->gameObject()->activeSelf());
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // One record per placed part and one for the wrong drop; the reveal and the outro add none.
  EXPECT_EQ(static_cast<int>(events.records.size()), parts + 1);
}

// The part count comes from the row's part pictures: three frog pictures end the four-slot frog
// puzzle at its third part.
TEST_F(ConstructionTest, ThePartPicturesCountThePartsToPlace) {
  // The row is changed before the page opens. Its fourth picture belongs to another keyword and
  // must not be counted, which leaves three for the frog.
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableCommonConstruction>(
      "common_construction",
      "UPDATE common_construction SET keywordText = 'frog', keywordAudio = 'con_frog', keyword3dOBJ = "
      "'frog_model', keyword_Image = 'frog_1;frog_2;frog_3;butterfly_1' WHERE common_construction_mid = "
      "10001"));
  ActivityTest::OpenPage(kPage);
  // The scene's puzzle has four slots; the row names three frog pictures.
  ASSERT_TRUE(ActivityTest::StepUntil([] { return M() && M()->constructionData; }, 5));
  // Registered after the scene is up, because BuildScene registers the game's own content, and
  // before the wait for the puzzle. The template has one slot more than the row has pictures.
  Engine::Resources::Register(
      "Construction_10001/Quest_frog",
      std::make_shared<Engine::TemplateAsset>(
          "Quest_frog", [](Engine::Transform* parent) { return BuildQuest(parent, "frog", 4); }));
  ASSERT_TRUE(ActivityTest::StepUntil(Playable, 40));
  auto* m = M();
  EXPECT_EQ(m->keyword, "frog");
  EXPECT_EQ(m->allAnswerCount, 3);
  // Four slots against a count of three shows that the two numbers come from different sources.
  EXPECT_EQ(m->quest->answers.size(), 4u);
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(ActivityTest::StepUntil(Playable, 5));
    Put(m, k, k);
  }
  EXPECT_TRUE(m->IsFinishPuzzle());
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->showncase(); }, 10));
  // The puzzle ended with the fourth part still unplaced, so the pictures of the row decide the
  // end, not the slots of the scene.
  EXPECT_FALSE(m->quest->samples[3]->IsSubmitted());
}

// The hand is wanted when the global play state says tutorial; otherwise only the affordance.
TEST_F(ConstructionTest, TheHandFollowsTheGlobalTutorialState) {
  for (bool tutorial : {true, false}) {
    // Set before the page opens, so that the new play starts with this value.
    Lessons::LessonSession::SetTutorial(tutorial);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->isTutorial, tutorial);
    EXPECT_EQ(m->quest->timeState,
              tutorial ? ConstructionQuest::TimeState::Tutorial : ConstructionQuest::TimeState::Affordance);
    // For false the wait has to run to its limit and fail; that is the proof that the hand stays
    // away.
    bool shown = ActivityTest::StepUntil([m] { return m->handParent->gameObject()->activeSelf(); }, 12);
    EXPECT_EQ(shown, tutorial);
  }
}

// A scene-set override becomes the finished object's animator controller when the object is made.
TEST_F(ConstructionTest, TheOverrideControllerBecomesTheObjectsAnimatorController) {
  auto* original = Engine::GameObject::Create("frog_model");
  auto* model = Engine::GameObject::Create("model");
  model->transform()->SetParent(original->transform());
  // The animator sits on a child, so the object has to find it below itself and not on its own
  // game object.
  model->AddComponent<Engine::Animator>();
  auto controller = Engine::AnimatorController::Create("frog_touch");
  original->AddComponent<ConstructionObject>()->overController = controller;
  // The copy is examined because its Awake runs with overController already set, while the
  // original received the controller only after AddComponent had returned.
  auto* made = Engine::Instantiate(original)->GetComponent<ConstructionObject>();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->anim.Get(), nullptr);
  // Makes sure that the copy found the animator under itself and does not point at the original's.
  EXPECT_EQ(made->anim->gameObject()->transform()->parent(), made->transform());
  EXPECT_EQ(made->anim->runtimeAnimatorController(), controller);
}

// A miss beside the slots differs from a drop on a wrong slot: the part goes home in both cases,
// but here no record may be sent.
TEST_F(ConstructionTest, ADropBesideEverySlotGoesBackSilently) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* sample = m->quest->samples[0].Get();
  auto* part = sample->transform()->parent();
  auto home = part->localPosition();
  auto from = ActivityTest::At(sample->gameObject());
  // The offset of (40, -30) from the part's resting place ends where no slot lies.
  ActivityTest::Drag(from, {from.x + 40, from.y - 30});
  EXPECT_TRUE(ActivityTest::StepUntil(
      [&] {
        auto at = part->localPosition();
        // GoOriginPosition stops within 0.01 of home, so a tolerance of 0.02 on each axis is
        // enough.
        return std::abs(at.x - home.x) < 0.02f && std::abs(at.y - home.y) < 0.02f;
      },
      3));
  EXPECT_TRUE(events.records.empty());
}

TEST_F(ConstructionTest, TheCameraMovesFromItsFirstPoseThroughTheNextTwoAsThePuzzleEnds) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto pose = [camera](int n) { return camera->transform()->Find("pos" + std::to_string(n)); };
  ASSERT_TRUE(pose(0) && pose(1) && pose(2));
  // A pose is a child of the camera, so its local position is compared with the camera's world
  // position.
  EXPECT_LT((camera->transform()->position() - pose(0)->localPosition()).magnitude(), 1e-4f);
  // The life-cycle desk: the back panel of the row's first object, lying on the desk.
  ASSERT_TRUE(m->tempCycleBackPanel);
  // Index 0 and not the drawn index: the panel is the same whichever keyword came up.
  EXPECT_EQ(m->tempCycleBackPanel->name(), m->constructionData->Keyword3dOBJ[0]);
  EXPECT_LT((m->tempCycleBackPanel->transform()->position() - Engine::Vector3(0, 0, -0.007f)).magnitude(),
            1e-5f);
  EXPECT_LT(Engine::Quaternion::Angle(m->tempCycleBackPanel->transform()->rotation(),
                                      Engine::Quaternion::Euler(-90, 0, -180)),
            0.01f);
  // Fetched before the puzzle ends, so that the same material can be read again after the fade.
  auto material = m->paintRender->material();
  EXPECT_EQ(material->GetFloat("_Alpha"), 1);
  for (int k = 1; k <= m->allAnswerCount; ++k) {
    ASSERT_TRUE(ActivityTest::StepUntil(Playable, 5));
    Put(m, k, k);
  }
  // The index passes through 1 on its way to 2, so it has to be caught here, before the wait for
  // the reveal.
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->nextCameraIndex == 1; }, 3));
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->showncase(); }, 20));
  EXPECT_EQ(m->nextCameraIndex, 2);
  // Wider than the 1e-4 allowed at the start, since after its moves the camera only has to be
  // close to the pose.
  EXPECT_LT((camera->transform()->position() - pose(2)->localPosition()).magnitude(), 0.1f);
  EXPECT_LT((camera->transform()->eulerAngles() - pose(2)->localEulerAngles()).magnitude(), 0.1f);
  EXPECT_EQ(material->GetFloat("_Alpha"), 0);
  // By the reveal the puzzle is only switched off, so its parts could still be read, while the
  // reference to the back panel is empty.
  EXPECT_FALSE(m->quest->gameObject()->activeSelf());
  EXPECT_FALSE(m->tempCycleBackPanel);
  ASSERT_TRUE(m->keyword3DObject);
  EXPECT_EQ(m->keyword3DObject->gameObject()->name(),
            m->constructionData->Keyword3dOBJ[m->currentAnswerIndex]);
}

TEST_F(ConstructionTest, WithoutTheLaterPosesTheCameraStaysAndThePuzzleStillEnds) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* camera = Engine::Camera::main();
  // Removed at once and not at the end of the frame, so no later lookup can still find them.
  for (const char* name : {"pos1", "pos2"})
    Engine::DestroyImmediate(camera->transform()->Find(name)->gameObject());
  auto start = camera->transform()->position();
  for (int k = 1; k <= m->allAnswerCount; ++k) {
    ASSERT_TRUE(ActivityTest::StepUntil(Playable, 5));
    Put(m, k, k);
  }
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->showncase(); }, 20));
  // The count of poses goes on to 2 even though neither pose exists; only the camera's movement is
  // left out.
  EXPECT_EQ(m->nextCameraIndex, 2);
  EXPECT_EQ(camera->transform()->position(), start);
  EXPECT_TRUE(m->keyword3DObject);
}

TEST_F(ConstructionTest, TheFinishedObjectTurnsWithTheFingerUntilTheCompleteButton) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  for (int k = 1; k <= m->allAnswerCount; ++k) {
    ASSERT_TRUE(ActivityTest::StepUntil(Playable, 5));
    Put(m, k, k);
  }
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->showncase(); }, 20));
  auto* object = m->keyword3DObject->transform();
  auto turned = [object] { return object->localEulerAngles().y; };
  EXPECT_NEAR(turned(), 0, 1e-3f);
  // 20 pixels to the right: the pointer's axis (0.1 a pixel) times 2.4 degrees, the other way round.
  Engine::Vector2 from{100, 100};
  Engine::Input::TouchDown(0, from);
  // The press gets a frame of its own, so the movement in the next frame is measured from the
  // point of the press.
  Step(ActivityTest::kFrame);
  Engine::Input::TouchMove(0, from + Engine::Vector2{20, 0});
  Step(ActivityTest::kFrame);
  // The turn is -4.8 degrees, but Euler angles are read back between 0 and 360, so it shows as
  // 355.2.
  EXPECT_NEAR(turned(), 360 - 4.8f, 0.01f);
  // A frame without movement turns nothing.
  Step(ActivityTest::kFrame);
  EXPECT_NEAR(turned(), 360 - 4.8f, 0.01f);
  Engine::Input::TouchUp(0);
  Step(ActivityTest::kFrame);
  ActivityTest::Tap(ActivityTest::At(m->completeButton->gameObject()));
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->isFinishAllGame; }, 5));
  float after = turned();
  // While turning was still on, 60 pixels would give 60 * 0.1 * 2.4 = 14.4 degrees, so an
  // unchanged angle shows that it has ended.
  ActivityTest::Drag(from, from + Engine::Vector2{60, 0});
  EXPECT_EQ(turned(), after);
}

TEST_F(ConstructionTest, AFirstPlayShowsTheHandUntilAPickUp) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // No tutorial state is set in this test, so a fresh world has to count as a first play.
  EXPECT_TRUE(m->isTutorial);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->handParent->gameObject()->activeSelf(); }, 12));
  // ShowTutorial switches clicks off just before the hand appears, so their return means that the
  // hand has finished its way and a part can be picked up.
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->canClick; }, 10));
  Put(m, 1, 1);
  EXPECT_TRUE(m->quest->samples[0]->IsSubmitted());
}

TEST_F(ConstructionTest, ARowWithoutPartPicturesOrSoundsIsRefused) {
  struct Case {
    const char* set;
    const char* check;
  };
  // Each case breaks one rule of the row: no picture that fits a keyword, three effect sounds
  // where seven are needed, a single keyword sound. The second text must equal the name of the
  // failed check, so rewording a check means changing it here too.
  for (auto c : {Case{"keyword_Image = 'cat_1'", "a part picture for every keyword"},
                 Case{"effect_audio = 'a;b;c'", "seven effect sounds"},
                 Case{"keywordAudio = 'a'", "a sound and an object per keyword"}}) {
    ASSERT_TRUE(
        ActivityTest::RefuseSampleRows<Orvane::MasterTableCommonConstruction>("common_construction", c.set));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    // The refusal comes some steps after the page opens, hence the wait; the text added to each
    // expectation names the case that failed.
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->refused(); }, 5)) << c.set;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.set;
  }
}

TEST_F(ConstructionTest, TheRowIsReadUnderTheLoadingOverlay) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  // A fatal assertion inside a helper function only leaves that helper; this wrapper makes it end
  // the test as well.
  ASSERT_NO_FATAL_FAILURE(
      ActivityTest::ExpectRowReadUnderTheOverlay(m, events, [m] { return m && m->constructionData; }));
}

// Describes this game to the shared contract suite through a type and static members, so no object
// of it is needed. Refuse empties the intro sentence's sound, which is enough to have the row
// turned down.
struct Contract {
  using Manager = ConstructionManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableCommonConstruction>("common_construction",
                                                                                 "intro_sentence_audio = ''");
  }
};

// The answer record is the helper's: one JSON object with isCorrect and the drag's line, sent only
// with the app's root object.
TEST_F(ConstructionTest, TheHelperSendsTheAnswerRecordWithTheRootObjectOnly) {
  // Cleared so that the count below covers this one call.
  events.records.clear();
  // The coordinates are handed over as text, so "1.00" keeps its two decimals and stands in quotes
  // in the JSON.
  ConstructionHelper::ConstructionDataCollection(true, {{"1.00", "-2.50"}});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records.back(), "{\"isCorrect\":true,\"line\":[{\"x\":\"1.00\",\"y\":\"-2.50\"}]}");
}

// Built on the bare test world, because the constructor of ConstructionTest installs the root
// object that must be absent here.
class ConstructionHelperAloneTest : public Engine::TestWorld {};
TEST_F(ConstructionHelperAloneTest, WithoutTheRootObjectNothingIsSent) {
  ActivityTest::Events events;
  ActivityTest::RecordInto(events);
  ConstructionHelper::ConstructionDataCollection(false, {});
  EXPECT_TRUE(events.records.empty());
}

}  // namespace
}  // namespace Construction

namespace ActivityTest {
// Stands in the suite's own namespace, as the macro takes the suite's name without a qualifier.
INSTANTIATE_TYPED_TEST_SUITE_P(Construction, ActivityContractTest, Construction::Contract);
}  // namespace ActivityTest
