#include "platform/input/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class EventSystemTest : public UiTest {};

struct Recorder : MonoBehaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
  std::vector<std::string>* log;
  Camera* pressCamera = nullptr;
  void Say(const std::string& what) { log->push_back(name() + " " + what); }
  void OnPointerDown(PointerEventData& e) override {
    pressCamera = e.pressEventCamera();
    Say("down");
  }
  void OnPointerUp(PointerEventData&) override { Say("up"); }
  void OnPointerClick(PointerEventData&) override { Say("click"); }
  void OnBeginDrag(PointerEventData& e) override {
    Say("begin " + std::to_string(static_cast<int>(e.position.x)));
  }
  void OnDrag(PointerEventData& e) override { Say("drag " + std::to_string(static_cast<int>(e.position.x))); }
  void OnEndDrag(PointerEventData&) override { Say("end"); }
  void OnDrop(PointerEventData&) override { Say("drop"); }
};

TEST_F(EventSystemTest, RaycastReturnsEveryHitTopmostFirstAndSkipsNonTargets) {
  MakeImage("back", {0, 0}, {400, 400});
  auto* middle = MakeImage("middle", {50, 0}, {200, 200});
  MakeImage("front", {100, 0}, {200, 200});
  MakeImage("off", {0, 0}, {100, 100})->raycastTarget = false;
  auto* hidden = MakeImage("hidden", {0, 0}, {100, 100});
  hidden->gameObject()->SetActive(false);
  auto names = [&](Vector2 canvasPoint) {
    std::vector<std::string> out;
    for (const auto& hit : raycaster->RaycastAt(Screen(canvasPoint))) out.push_back(hit.gameObject->name());
    return out;
  };
  EXPECT_EQ(names({60, 0}), (std::vector<std::string>{"front", "middle", "back"}));
  EXPECT_EQ(names({-100, 0}), (std::vector<std::string>{"back"}));
  EXPECT_EQ(names({-300, 0}), std::vector<std::string>{});
  // A child drawn after its parent is above it; a canvas group that does not block lets hits pass.
  auto* child = MakeImage("child", {0, 0}, {20, 20}, middle->transform());
  EXPECT_EQ(names({50, 0}).front(), "front");
  child->transform()->SetAsLastSibling();
  middle->transform()->SetAsLastSibling();
  EXPECT_EQ(names({50, 0}), (std::vector<std::string>{"child", "middle", "front", "back"}));
  middle->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(names({50, 0}), (std::vector<std::string>{"front", "back"}));
  // A mask hides the hits outside it.
  auto* masked = MakeImage("masked", {0, 0}, {50, 50}, hidden->transform()->parent());
  masked->gameObject()->AddComponent<Mask>();
  auto* inside = MakeImage("inside", {100, 0}, {100, 100}, masked->transform());
  (void)inside;
  EXPECT_EQ(names({110, 0}), (std::vector<std::string>{"front", "back"}));
}

TEST_F(EventSystemTest, OfOverlaysOfOneSortingOrderTheOneDrawnOnTopTakesTheTap) {
  std::vector<std::string> log;
  auto overlay = [&](const char* name, int order) {
    auto* go = GameObject::Create(name);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    go->AddComponent<GraphicRaycaster>();
    auto* rt = Rect(name, go->transform(), {0, 0}, {400, 400});
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Recorder>()->log = &log;
    return go;
  };
  MakeImage("screen", {0, 0}, {400, 400})->gameObject()->AddComponent<Recorder>()->log = &log;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string tapped;
  };
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  for (const Step& step : std::vector<Step>{
           {"the first overlay", [&] { first = overlay("first", 100); }, "first"},
           {"a second of the same order, enabled later", [&] { second = overlay("second", 100); }, "second"},
           {"the first enabled again: now drawn last",
            [&] {
              first->SetActive(false);
              first->SetActive(true);
            },
            "first"},
           {"the first gone", [&] { first->SetActive(false); }, "second"},
           {"a lower order beneath", [&] { second->GetComponent<Canvas>()->sortingOrder = -1; }, "screen"},
       }) {
    step.change();
    log.clear();
    Tap({0, 0});
    ASSERT_FALSE(log.empty()) << step.what;
    EXPECT_EQ(log.front(), step.tapped + " down") << step.what;
  }
}

TEST_F(EventSystemTest, TapClicksAndDragStartsPastTheThreshold) {
  std::vector<std::string> log;
  auto* button = MakeImage("button", {-200, 0}, {100, 100});
  button->gameObject()->AddComponent<Recorder>()->log = &log;
  auto* piece = MakeImage("piece", {200, 0}, {100, 100});
  piece->gameObject()->AddComponent<Recorder>()->log = &log;
  auto* slot = MakeImage("slot", {350, 0}, {100, 100});
  slot->gameObject()->AddComponent<Recorder>()->log = &log;

  Input::TouchDown(0, Screen({-200, 0}));
  Input::TouchUp(0);
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up", "button click"}));
  log.clear();

  // Down on the piece, 5 px (under the threshold of 10), then 40 px, then onto the slot.
  Input::TouchDown(0, Screen({200, 0}));
  Step();
  Input::TouchMove(0, Screen({205, 0}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"piece down"}));
  Input::TouchMove(0, Screen({240, 0}));
  Step();
  Input::TouchMove(0, Screen({350, 0}));
  Step();
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"piece down", "piece begin 740", "piece drag 740",
                                           "piece drag 850", "piece up", "slot drop", "piece end"}));
  EXPECT_EQ(piece->GetComponent<Recorder>()->pressCamera, nullptr);
}

struct Hover : MonoBehaviour, IPointerEnterHandler, IPointerExitHandler {
  std::vector<std::string>* log;
  void OnPointerEnter(PointerEventData&) override { log->push_back(name() + " enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(name() + " exit"); }
};

TEST_F(EventSystemTest, TheFingerLeavesTheOldChainInnermostFirstAndEntersTheNewOutermostFirst) {
  std::vector<std::string> log;
  auto* panel = MakeImage("panel", {-200, 0}, {300, 300});
  auto* inner = MakeImage("inner", {0, 0}, {100, 100}, panel->transform());
  auto* other = MakeImage("other", {200, 0}, {100, 100});
  for (auto* image : {panel, inner, other}) image->gameObject()->AddComponent<Hover>()->log = &log;

  Input::TouchDown(0, Screen({-200, 0}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"panel enter", "inner enter"}));
  // Within the panel only the inner one is left; then to and fro between the two chains.
  const std::vector<std::pair<Vector2, std::vector<std::string>>> moves = {
      {{-300, 0}, {"inner exit"}},
      {{200, 0}, {"panel exit", "other enter"}},
      {{-200, 0}, {"other exit", "panel enter", "inner enter"}},
      {{200, 0}, {"inner exit", "panel exit", "other enter"}},
      {{-200, 0}, {"other exit", "panel enter", "inner enter"}},
  };
  for (const auto& [point, expected] : moves) {
    log.clear();
    Input::TouchMove(0, Screen(point));
    Step();
    EXPECT_EQ(log, expected) << point.x;
  }
  log.clear();
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"inner exit", "panel exit"}));
}

// The finger goes to and fro between two chains while handlers come, go, and are disabled and
// enabled on the objects it crosses: each move reaches exactly the handlers there at the time.
TEST_F(EventSystemTest, EnterAndExitReachTheHandlersAddedAndRemovedMeanwhile) {
  std::vector<std::string> log;
  auto* panel = MakeImage("panel", {-200, 0}, {300, 300});
  auto* inner = MakeImage("inner", {0, 0}, {100, 100}, panel->transform());
  auto* other = MakeImage("other", {200, 0}, {100, 100});
  Hover* onOther = nullptr;
  Hover* onPanel = nullptr;
  struct Move {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> expected;
  };
  const std::vector<Move> moves = {
      {"no handlers yet", [] {}, {}},
      {"back, still none", [] {}, {}},
      {"a handler added under the finger",
       [&] {
         onOther = other->gameObject()->AddComponent<Hover>();
         onOther->log = &log;
       },
       {"other exit"}},
      {"a second one on the outer object of the chain",
       [&] {
         onPanel = panel->gameObject()->AddComponent<Hover>();
         onPanel->log = &log;
       },
       {"panel exit", "other enter"}},
      {"one disabled", [&] { onOther->SetEnabled(false); }, {"panel enter"}},
      {"enabled again", [&] { onOther->SetEnabled(true); }, {"panel exit", "other enter"}},
      {"one removed", [&] { DestroyImmediate(onOther); }, {"panel enter"}},
      {"one on the inner object",
       [&] { inner->gameObject()->AddComponent<Hover>()->log = &log; },
       {"inner exit", "panel exit"}},
      {"its object deactivated", [&] { inner->gameObject()->SetActive(false); }, {"panel enter"}},
  };
  Input::TouchDown(0, Screen({200, 0}));
  Step();
  bool onLeft = false;
  for (const auto& move : moves) {
    move.change();
    log.clear();
    onLeft = !onLeft;
    Input::TouchMove(0, Screen({onLeft ? -200.0f : 200.0f, 0}));
    Step();
    EXPECT_EQ(log, move.expected) << move.what;
  }
  Input::TouchUp(0);
  Step();
}

// Objects without handlers stay in the hovered chain too, and a handler may destroy an object
// still hovered on the way.
TEST_F(EventSystemTest, TheHoveredChainKeepsObjectsWithoutHandlersAndDropsDestroyedOnes) {
  std::vector<std::string> log;
  auto* panel = MakeImage("panel", {-200, 0}, {300, 300});
  auto* inner = MakeImage("inner", {0, 0}, {200, 200}, panel->transform());
  MakeImage("leaf", {0, 0}, {100, 100}, inner->transform());
  auto* other = MakeImage("other", {200, 0}, {150, 150});
  auto* otherChild = MakeImage("otherChild", {0, 0}, {100, 100}, other->transform());
  inner->gameObject()->AddComponent<Hover>()->log = &log;
  struct Leaving : MonoBehaviour, IPointerExitHandler {
    std::vector<std::string>* log;
    GameObject* destroys = nullptr;
    void OnPointerExit(PointerEventData&) override {
      log->push_back(name() + " exit");
      if (destroys) DestroyImmediate(destroys);
    }
  };
  auto* leaving = otherChild->gameObject()->AddComponent<Leaving>();
  leaving->log = &log;
  auto hovered = [] {
    std::vector<std::string> names;
    for (const auto& g : EventSystem::current()->GetPointerData(0)->hovered)
      if (g) names.push_back(g->name());
    return names;
  };
  using Names = std::vector<std::string>;

  Input::TouchDown(0, Screen({-200, 0}));
  Step();
  EXPECT_EQ(log, Names{"inner enter"});
  EXPECT_EQ(hovered(), (Names{"Canvas", "panel", "inner", "leaf"}));
  log.clear();
  Input::TouchMove(0, Screen({200, 0}));
  Step();
  EXPECT_EQ(log, Names{"inner exit"});
  EXPECT_EQ(hovered(), (Names{"Canvas", "other", "otherChild"}));
  // Leaving the child destroys its parent, hovered still: it is passed over, and gone from the list.
  leaving->destroys = other->gameObject();
  log.clear();
  Input::TouchMove(0, Screen({-200, 0}));
  Step();
  EXPECT_EQ(log, (Names{"otherChild exit", "inner enter"}));
  EXPECT_EQ(hovered(), (Names{"Canvas", "panel", "inner", "leaf"}));
  log.clear();
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(log, Names{"inner exit"});
  EXPECT_EQ(hovered(), Names{});
}

TEST_F(EventSystemTest, ThePressCameraAndPhysicsRaycasterAndMouse) {
  std::vector<std::string> log;
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<PhysicsRaycaster>();
  auto* ball = GameObject::Create("ball");
  ball->AddComponent<SphereCollider>();
  auto* recorder = ball->AddComponent<Recorder>();
  recorder->log = &log;
  Input::MouseMove({500, 250});
  Input::MouseButton(0, true);
  Step();
  Input::MouseButton(0, false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"ball down", "ball up", "ball click"}));
  EXPECT_EQ(recorder->pressCamera, camera);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(-1));
  // The UI above the world takes the press.
  auto* cover = MakeImage("cover", {0, 0}, {100, 100});
  cover->gameObject()->AddComponent<Recorder>()->log = &log;
  log.clear();
  Input::MouseButton(0, true);
  Input::MouseButton(0, false);
  StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"cover down", "cover up", "cover click"}));
}

TEST_F(EventSystemTest, KeysTouchesAndAccelerometerPerFrame) {
  Input::PressKey(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

  Input::TouchDown(3, {10, 10});
  Input::TouchDown(4, {20, 20});
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::TouchMove(3, {15, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::TouchUp(3);
  Input::TouchUp(4);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
  Input::SetMultiTouchEnabled(false);
  Input::TouchDown(1, {1, 1});
  Input::TouchDown(2, {2, 2});
  Step();
  EXPECT_EQ(Input::touchCount(), 1);

  Input::SetAccelerationScript({{0, -1, 0}, {0.5f, 0, 0}});
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
  Step();
  EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
  StepFrames(3);
  EXPECT_EQ(Input::acceleration(), Vector3(0.5f, 0, 0));
}

}  // namespace
}  // namespace Engine
