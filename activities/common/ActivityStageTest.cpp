/*
 * Checks the stage builder against a live test world: which objects it makes, in which order, how
 * the fit scales, and when the canvas and manager wake. The tests compare names of root objects
 * and canvas children in order, since that order is what the scenes depend on. StageManager
 * records what it sees on waking, which shows whether activation came after the scene was built.
 */
#include "activities/common/ActivityStage.h"
#include "activities/common/ScreenShapesTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"

namespace Activities {
namespace {

namespace Kit = SceneKit;

// Counts its wakes; a manager must wake once, to the whole scene.
class StageManager : public Engine::MonoBehaviour {
 public:
  int awakes = 0;
  // Stays -1 when no wake has counted, which keeps that case apart from a root with no children.
  int childrenAtWake = -1;
  Engine::Transform* root = nullptr;

 protected:
  // The count is taken inside Awake, so it shows the canvas as it stood at that moment and not as
  // it is when the test reads it.
  void Awake() override {
    ++awakes;
    if (root) childrenAtWake = root->childCount();
  }
};
// Has no behaviour; it serves only to be found ahead of the manager among the components.
class StageHelper : public Engine::MonoBehaviour {};

std::vector<std::string> Names(const std::vector<Engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (auto* o : objects) names.push_back(o->name());
  return names;
}

// Children come in sibling order, so comparing the list also checks what is drawn over what.
std::vector<std::string> ChildNames(Engine::Transform* parent) {
  std::vector<std::string> names;
  for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->gameObject()->name());
  return names;
}

// A node's box in screen pixels.
Engine::Rect ScreenBox(Engine::Transform* t) {
  // Corners run from the bottom left round to the top right, so 0 and 2 span the box. The null
  // camera is the one for an overlay canvas, whose world points are screen pixels.
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(t)->GetWorldCorners(corners);
  auto low = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
  auto high = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
  return Engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

class ActivityStageTest : public Engine::TestWorld {
 protected:
  ActivityTest::ScreenRestore restore_;
};

TEST_F(ActivityStageTest, TheWholeStageIsMadeInOrderUnderItsNames) {
  // A fixed resolution makes the camera numbers below exact: half of 1920 x 1080 is (960, 540).
  Engine::Screen::SetResolution(1920, 1080);
  auto stage = Kit::BuildStage<StageManager, StageHelper>({.manager = "WordManager",
                                                           .camera = Kit::StageCamera::Pixel,
                                                           .sky = Engine::Color{0.5f, 0.7f, 0.9f, 1},
                                                           .fit = true});
  // The EventSystem arrives with the canvas, so it stands after the manager's object and before
  // the canvas.
  EXPECT_EQ(Names(Engine::SceneManager::GetActiveScene().GetRootGameObjects()),
            (std::vector<std::string>{"Main Camera", "WordManager", "EventSystem", "Canvas"}));
  EXPECT_EQ(ChildNames(stage.root),
            (std::vector<std::string>{"ThemeBackdrop", "Sky", "Fit", "BackButton", "Gauge"}));
  EXPECT_EQ(stage.root, stage.canvas->transform());
  EXPECT_EQ(stage.fit->gameObject(), Engine::GameObject::Find("Canvas/Fit"));
  EXPECT_EQ(stage.backButton->gameObject(), Engine::GameObject::Find("Canvas/BackButton"));
  EXPECT_EQ(stage.gauge->gameObject(), Engine::GameObject::Find("Canvas/Gauge"));
  EXPECT_TRUE(stage.gauge->countText);
  EXPECT_FALSE(stage.sky->raycastTarget);
  EXPECT_TRUE(stage.sky->sprite());

  // The main camera, one world unit a screen pixel over the screen.
  ASSERT_TRUE(stage.camera);
  auto* cameraObject = stage.camera->gameObject();
  EXPECT_TRUE(cameraObject->CompareTag("MainCamera"));
  EXPECT_TRUE(cameraObject->GetComponent<Engine::AudioListener>());
  EXPECT_TRUE(stage.camera->orthographic);
  EXPECT_FLOAT_EQ(stage.camera->orthographicSize, 540);
  EXPECT_EQ(cameraObject->transform()->position(), (Engine::Vector3{960, 540, -10}));

  // The manager's object waits without waking, the helper before the manager on it.
  EXPECT_FALSE(stage.managerObject->activeSelf());
  // Components are listed in the order they were added, which puts the helper first.
  auto components = stage.managerObject->GetComponents<Engine::MonoBehaviour>();
  ASSERT_EQ(components.size(), 2u);
  EXPECT_TRUE(dynamic_cast<StageHelper*>(components[0]));
  EXPECT_EQ(components[1], stage.manager);
  EXPECT_EQ(stage.manager->awakes, 0);
}

TEST_F(ActivityStageTest, APerspectiveStageLeavingPartsOutMakesOnlyWhatItKeeps) {
  // With no manager type and an empty manager name, no object is made for one, and the root list
  // shows only the camera, event system and canvas.
  auto stage = Kit::BuildStage(
      {.camera = Kit::StageCamera::Perspective, .canvas = "Canvas_UI", .backButton = false, .gauge = false});
  EXPECT_EQ(Names(Engine::SceneManager::GetActiveScene().GetRootGameObjects()),
            (std::vector<std::string>{"Main Camera", "EventSystem", "Canvas_UI"}));
  // The backdrop comes with the canvas and has no option to leave it out.
  EXPECT_EQ(ChildNames(stage.root), std::vector<std::string>{"ThemeBackdrop"});
  EXPECT_FALSE(stage.managerObject || stage.sky || stage.fit || stage.backButton || stage.gauge);
  ASSERT_TRUE(stage.camera);
  EXPECT_FALSE(stage.camera->orthographic);
  EXPECT_TRUE(stage.camera->gameObject()->GetComponent<Engine::AudioListener>());
  EXPECT_EQ(stage.camera->transform()->position(), (Engine::Vector3{0, 0, 0}));

  // The canvas before the manager's object, a gauge without its count, no camera.
  auto second = Kit::BuildStage<StageManager>({.manager = "GameManager",
                                               .canvasFirst = true,
                                               .canvas = "Second",
                                               .backButton = false,
                                               .gaugeCount = false});
  // The first stage is still in the scene, so its three roots lead the list. The second canvas
  // adds no second EventSystem, and canvasFirst puts it ahead of its manager's object.
  EXPECT_EQ(Names(Engine::SceneManager::GetActiveScene().GetRootGameObjects()),
            (std::vector<std::string>{"Main Camera", "EventSystem", "Canvas_UI", "Second", "GameManager"}));
  EXPECT_FALSE(second.camera);
  EXPECT_EQ(ChildNames(second.root), (std::vector<std::string>{"ThemeBackdrop", "Gauge"}));
  EXPECT_FALSE(second.gauge->countText);
}

// The fit shows the whole full-HD layout as large as the screen lets it: by the height on a wide
// screen, by the width on a squarer one, in the screen's middle.
TEST_F(ActivityStageTest, TheFitShowsTheWholeFullHDLayoutAtEveryShape) {
  // The size in pixels that the fit should cover on a screen of that width and height.
  struct Case {
    int width, height;
    float fitWidth, fitHeight;
  };
  // At 2340 x 1080 the height limits the fit, leaving 1920 x 1080. At 1080 x 1080 the width does:
  // 1080 / 1920 = 0.5625, and 0.5625 * 1080 = 607.5. At 1440 x 1080 the share is 0.75, so the
  // height is 810.
  for (auto [width, height, fitWidth, fitHeight] :
       {Case{1920, 1080, 1920, 1080}, Case{2340, 1080, 1920, 1080}, Case{1080, 1080, 1080, 607.5f},
        Case{1440, 1080, 1440, 810}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    Engine::Screen::SetResolution(width, height);
    auto stage = Kit::BuildStage({.fit = true, .backButton = false, .gauge = false});
    Step();
    auto box = ScreenBox(stage.fit);
    EXPECT_NEAR(box.width, fitWidth, 1);
    EXPECT_NEAR(box.height, fitHeight, 1);
    EXPECT_NEAR(box.center().x, width / 2.0f, 1);
    EXPECT_NEAR(box.center().y, height / 2.0f, 1);
    // Removed at once, so that canvases of earlier shapes do not pile up in the scene while later
    // ones are measured.
    Engine::DestroyImmediate(stage.canvas->gameObject());
  }
}

// Content built after the corner controls goes beneath them once the stage is activated, with the
// nodes the scene raises last on top; only then do the canvas and the manager wake.
TEST_F(ActivityStageTest, ActivationRaisesTheCornerAboveTheContentAndWakesTheManagerLast) {
  auto stage = Kit::BuildStage<StageManager>({.manager = "GameManager", .canvasWaits = true});
  // Set before activation, because Awake reads it and runs only once.
  stage.manager->root = stage.root;
  Kit::Rect("Board", stage.root);
  // Built between the other two, so that its place at the end can only come from Activate.
  auto* hand = Kit::Rect("Hand", stage.root);
  Kit::Rect("Popup", stage.root);
  EXPECT_FALSE(stage.canvas->gameObject()->activeSelf());
  // A frame passes with the stage unactivated, to show that running the scene alone does not wake
  // the manager.
  Step();
  EXPECT_EQ(stage.manager->awakes, 0);

  stage.Activate({hand});
  // The content keeps its own order, the back button and gauge move past it, and the raised hand
  // goes past them.
  EXPECT_EQ(ChildNames(stage.root),
            (std::vector<std::string>{"ThemeBackdrop", "Board", "Popup", "BackButton", "Gauge", "Hand"}));
  EXPECT_TRUE(stage.canvas->gameObject()->activeInHierarchy());
  EXPECT_EQ(stage.manager->awakes, 1);
  // All six children listed above were already there when the manager woke.
  EXPECT_EQ(stage.manager->childrenAtWake, 6);

  // A stage whose corner keeps its place leaves the order as built.
  auto kept = Kit::BuildStage({.canvas = "Kept", .cornerOnTop = false});
  // Built after the corner controls and left above them, since Activate moves nothing here.
  Kit::Rect("Popup", kept.root);
  kept.Activate();
  EXPECT_EQ(ChildNames(kept.root),
            (std::vector<std::string>{"ThemeBackdrop", "BackButton", "Gauge", "Popup"}));
}

}  // namespace
}  // namespace Activities
