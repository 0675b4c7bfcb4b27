/*
 * Tests group chains, canvas placement and scaler factors mostly by applying a list of changes to
 * one scene and comparing after each. Kept group chains are held against the plain walk, and
 * placements against a separate calculation in ExpectPlaced. The later tests use factors worked
 * out by hand and a simulated touch to tie layout units to screen pixels. In the change lists each
 * entry builds on the state left by those before it, so their order matters.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class CanvasTest : public UiTest {};

std::string Describe(const CanvasGroupState& s) {
  return std::to_string(s.alpha) + (s.interactable ? " interactable" : " not interactable") +
         (s.blocksRaycasts ? " blocking" : " not blocking");
}

void ExpectSame(const CanvasGroupState& kept, const CanvasGroupState& walked, const std::string& what) {
  // Bit for bit: the kept chain multiplies the alphas in the walk's order.
  EXPECT_EQ(kept.alpha, walked.alpha) << what;
  EXPECT_EQ(kept.interactable, walked.interactable) << what;
  EXPECT_EQ(kept.blocksRaycasts, walked.blocksRaycasts) << what;
}

// Each entry of the list alters one tree, and the button's chain is kept across all of them. A
// change that alters the groups above the button without a rebuild or a fresh read of the settings
// would show as a difference from the walk.
TEST_F(CanvasTest, KeptGroupChainFollowsEveryKindOfChange) {
  // canvas / outer (group) / middle / inner (two groups) / leaf (a button); a second branch
  // with its own group to move things under.
  auto* outer = Rect("outer", canvas->transform(), {0, 0}, {800, 400});
  auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
  // The alphas all differ, so the product tells which groups were counted: 0.3 · 0.9 · 0.7 is
  // 0.189 with all three, and 0.27 without this one.
  outerGroup->alpha = 0.7f;
  auto* middle = Rect("middle", outer, {0, 0}, {600, 300});
  auto* inner = Rect("inner", middle, {0, 0}, {400, 200});
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.3f;
  // A second group on the same object tests that a walk stops after the object, not after the
  // group that ignores its parents.
  auto* innerSecond = inner->gameObject()->AddComponent<CanvasGroup>();
  innerSecond->alpha = 0.9f;
  auto* leaf = MakeImage("leaf", {0, 0}, {100, 50}, inner);
  auto* button = leaf->gameObject()->AddComponent<Button>();
  auto* side = Rect("side", canvas->transform(), {300, 0}, {200, 200});
  auto* sideGroup = side->gameObject()->AddComponent<CanvasGroup>();
  sideGroup->alpha = 0.55f;
  // Filled in by entries further down. The lambdas capture them by reference, so they must be
  // declared before the list and outlive the loop.
  CanvasGroup* added = nullptr;
  GameObject* copy = nullptr;

  struct Change {
    // Goes into the failure messages, to tell which step of the sequence broke.
    const char* name;
    std::function<void()> apply;
  };
  std::vector<Change> changes = {
      {"nothing", [] {}},
      {"alpha", [&] { innerGroup->alpha = 0.45f; }},
      {"not interactable", [&] { outerGroup->interactable = false; }},
      {"interactable again", [&] { outerGroup->interactable = true; }},
      {"lets raycasts through", [&] { innerSecond->blocksRaycasts = false; }},
      {"group disabled", [&] { innerGroup->SetEnabled(false); }},
      {"group enabled", [&] { innerGroup->SetEnabled(true); }},
      // The first of two groups on one object: the second still counts.
      {"ignores its parents", [&] { innerGroup->ignoreParentGroups = true; }},
      {"outer group not interactable behind it", [&] { outerGroup->interactable = false; }},
      {"the ignoring group disabled", [&] { innerGroup->SetEnabled(false); }},
      {"enabled again, ignoring no more",
       [&] {
         // Undoes both settings, so the outer group, switched off two entries earlier, counts
         // again here.
         innerGroup->SetEnabled(true);
         innerGroup->ignoreParentGroups = false;
       }},
      {"group added between", [&] { added = middle->gameObject()->AddComponent<CanvasGroup>(); }},
      {"the added one not interactable", [&] { added->interactable = false; }},
      {"group on the control itself",
       [&] { leaf->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.25f; }},
      {"group removed at once", [&] { DestroyImmediate(added); }},
      {"group removed at the end of the frame",
       [&] {
         // Destroy takes effect later than DestroyImmediate, so a step is run before the
         // comparison. No later entry may use innerGroup.
         Destroy(innerGroup);
         Step();
       }},
      {"outer interactable", [&] { outerGroup->interactable = true; }},
      {"moved under the other branch", [&] { inner->SetParent(side, true); }},
      {"that branch not interactable", [&] { sideGroup->interactable = false; }},
      {"moved back keeping local values", [&] { inner->SetParent(middle, false); }},
      {"made a root", [&] { inner->SetParent(nullptr, true); }},
      {"under the other branch again", [&] { inner->SetParent(side, true); }},
      {"branch deactivated", [&] { side->gameObject()->SetActive(false); }},
      {"its group disabled while inactive", [&] { sideGroup->SetEnabled(false); }},
      {"branch active again", [&] { side->gameObject()->SetActive(true); }},
      {"group enabled again", [&] { sideGroup->SetEnabled(true); }},
      {"plain transform replaced",
       [&] {
         // The object starts with a plain transform, takes inner as its child, and only then gets
         // a RectTransform. The way up from the button now leads through the replaced transform
         // and must still find the group with alpha 0.5.
         auto* plain = GameObject::Create("plain", side);
         plain->AddComponent<CanvasGroup>()->alpha = 0.5f;
         inner->SetParent(plain->transform(), true);
         plain->AddComponent<RectTransform>();
       }},
      {"copied", [&] { copy = Instantiate(side->gameObject(), canvas->transform()); }},
      {"the copy's groups changed",
       [&] {
         // Passing true includes inactive objects. Only the copy's groups are changed, so the
         // original button's result must stay as it was.
         for (auto* group : copy->GetComponentsInChildren<CanvasGroup>(true)) group->alpha = 0.1f;
       }},
      {"the branch's object destroyed with its group",
       [&] {
         // Inner moves out first; otherwise the button under test would be destroyed along with
         // the branch.
         inner->SetParent(middle, true);
         DestroyImmediate(side->gameObject());
       }},
  };
  // A chain of its own per control, asked after every change, beside one asked for the first time.
  std::map<Button*, CanvasGroupChain> kept;
  for (const auto& change : changes) {
    change.apply();
    std::vector<Button*> buttons = {button};
    // Once the copy exists its button is checked too, with a chain of its own in the map.
    if (copy)
      for (auto* b : copy->GetComponentsInChildren<Button>(true)) buttons.push_back(b);
    for (Button* b : buttons) {
      std::string what = std::string(change.name) + " (" + b->gameObject()->name() + ")";
      // The plain walk is the yardstick: it caches nothing, so it reads the tree as it stands
      // after the change.
      CanvasGroupState walked = CanvasGroupsAbove(b);
      // Asked before any frame is stepped, so the answer must follow the change at once.
      EXPECT_EQ(b->IsInteractable(), b->interactable() && walked.interactable) << what;
      // The selection state is compared only after a step. The button's own flag stays on
      // throughout this test, so the groups alone decide whether it is disabled.
      Step();
      EXPECT_EQ(b->currentSelectionState() == Selectable::SelectionState::Disabled, !walked.interactable)
          << what;
      // The kept chain may be stale where the fresh one below cannot be; if only this line fails,
      // the fault lies in when the list is rebuilt, and if both fail, in how it is read.
      ExpectSame(kept[b].Above(b), walked, what + ": " + Describe(walked));
      ExpectSame(CanvasGroupChain().Above(b), walked, what + ", fresh");
    }
  }
}

// One chain is asked for inside, outside and inside again. Nothing in the tree changes in between,
// so only the check of the component can trigger the rebuild. Without it, outside would get the
// halved alpha of inside's parent.
TEST_F(CanvasTest, KeptGroupChainFollowsTheComponentAsked) {
  auto* grouped = Rect("grouped", canvas->transform(), {0, 0}, {100, 100});
  grouped->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inside = MakeImage("inside", {0, 0}, {50, 50}, grouped);
  auto* outside = MakeImage("outside", {200, 0}, {50, 50});
  CanvasGroupChain kept;
  for (Component* c :
       {static_cast<Component*>(inside), static_cast<Component*>(outside), static_cast<Component*>(inside)})
    ExpectSame(kept.Above(c), CanvasGroupsAbove(c), c->gameObject()->name());
}

// Where UpdatePlacement puts a root canvas, reckoned here from the screen and the camera.
void ExpectPlaced(Canvas* c, const std::string& what) {
  RectTransform* rt = c->rectTransform();
  // A camera left set on an overlay canvas must not count, which the last entry of the placement
  // test relies on.
  Camera* camera = c->renderMode == RenderMode::ScreenSpaceCamera ? c->worldCamera.Get() : nullptr;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (camera) {
    w = camera->pixelRect().width;
    h = camera->pixelRect().height;
  }
  // Taken from the canvas itself, so this checks the placement for a given factor, not the factor.
  float factor = c->scaleFactor();
  EXPECT_TRUE(rt->anchorMin() == Vector2(0, 0) && rt->anchorMax() == Vector2(0, 0)) << what;
  EXPECT_TRUE(rt->pivot() == Vector2(0.5f, 0.5f)) << what;
  EXPECT_EQ(rt->sizeDelta().x, w / factor) << what;
  EXPECT_EQ(rt->sizeDelta().y, h / factor) << what;
  Vector3 position{w / 2, h / 2, 0};
  Quaternion rotation = Quaternion::identity();
  float scale = factor;
  if (camera) {
    Transform* ct = camera->transform();
    position = ct->position() + ct->forward() * c->planeDistance;
    rotation = ct->rotation();
    // Holds for a perspective camera only; the orthographic case is not reckoned here.
    scale = 2 * c->planeDistance * std::tan(camera->fieldOfView * Mathf::Deg2Rad / 2) / h * factor;
  }
  EXPECT_LT(Vector3::Distance(rt->position(), position), 1e-3f) << what;
  // The absolute value is needed because a quaternion and its negative describe the same rotation.
  EXPECT_GT(std::fabs(Quaternion::Dot(rt->rotation(), rotation)), 1 - 1e-5f) << what;
  // The scale is set as the local one.
  EXPECT_NEAR(rt->localScale().x, scale, 1e-5f) << what;
  EXPECT_NEAR(rt->localScale().y, scale, 1e-5f) << what;
  EXPECT_NEAR(rt->localScale().z, scale, 1e-5f) << what;
}

// Disturbs an overlay canvas and a camera canvas in turn, by moving them directly or by changing
// what their placement is made from, and expects one update to put both right.
TEST_F(CanvasTest, RootCanvasesArePlacedAgainAfterEveryKindOfChange) {
  auto* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform()->SetPosition({1, 2, -10});
  auto* seen = GameObject::Create("Seen")->AddComponent<Canvas>();
  seen->renderMode = RenderMode::ScreenSpaceCamera;
  seen->worldCamera = camera;
  seen->planeDistance = 50;
  // Has no canvas on it, so the overlay canvas stays a root while it hangs under this object.
  auto* holder = GameObject::Create("Holder")->transform();
  RectTransform* rt = canvas->rectTransform();
  RectTransform* seenRect = seen->rectTransform();
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  std::vector<Change> changes = {
      {"nothing", [] {}},
      {"the canvas moved", [&] { rt->SetLocalPosition({3, 4, 5}); }},
      {"the canvas turned", [&] { rt->SetLocalEulerAngles({0, 0, 30}); }},
      {"the canvas scaled", [&] { rt->SetLocalScale({2, 2, 2}); }},
      {"its size", [&] { rt->SetSizeDelta({10, 10}); }},
      {"its anchors and pivot",
       [&] {
         // Stretched anchors and a corner pivot change what size delta and position mean, so
         // placement has to set all of them back.
         rt->SetAnchorMin({0.5f, 0.5f});
         rt->SetAnchorMax({1, 1});
         rt->SetPivot({0, 1});
       }},
      {"the screen", [&] { Screen::SetResolution(800, 600); }},
      {"the scale factor", [&] { canvas->SetScaleFactor(2); }},
      {"under a moved, turned parent",
       [&] {
         // World position and rotation must come out the same under a moved and turned parent. The
         // scale is written as a local one, so the parent's scale is not cancelled.
         holder->SetPosition({7, -3, 2});
         holder->SetLocalEulerAngles({0, 20, 0});
         canvas->transform()->SetParent(holder, true);
       }},
      {"the parent moved", [&] { holder->SetPosition({-5, 1, 0}); }},
      {"the parent turned", [&] { holder->SetLocalEulerAngles({10, 0, 0}); }},
      {"the parent scaled", [&] { holder->SetLocalScale({0.5f, 1, 3}); }},
      {"a root again", [&] { canvas->transform()->SetParent(nullptr, true); }},
      {"the camera moved", [&] { cameraObject->transform()->SetPosition({0, 0, -20}); }},
      {"the camera turned", [&] { cameraObject->transform()->SetLocalEulerAngles({0, 45, 0}); }},
      {"the plane distance", [&] { seen->planeDistance = 30; }},
      {"the field of view", [&] { camera->fieldOfView = 40; }},
      {"the camera's viewport", [&] { camera->rect = {0, 0, 0.5f, 1}; }},
      {"the seen canvas moved", [&] { seenRect->SetLocalPosition({0, 0, 0}); }},
      {"the seen canvas resized", [&] { seenRect->SetSizeDelta({1, 1}); }},
      {"an overlay again", [&] { seen->renderMode = RenderMode::ScreenSpaceOverlay; }},
  };
  // State carries over: the screen stays 800 × 600 once set, so the halved viewport later gives
  // the camera canvas 400 × 600 pixels. The factor of 2 also stays, as this canvas has no scaler
  // to replace it.
  for (const auto& change : changes) {
    change.apply();
    Canvas::UpdateCanvases();
    ExpectPlaced(canvas, change.name);
    ExpectPlaced(seen, std::string(change.name) + " (camera canvas)");
    // A second pass changes nothing.
    uint64_t stamp = rt->placementStamp(), seenStamp = seenRect->placementStamp();
    // The stamps were read after the first pass, so any write here, even of equal values, would
    // show. This covers the early return in UpdatePlacement.
    Canvas::UpdateCanvases();
    EXPECT_EQ(rt->placementStamp(), stamp) << change.name;
    EXPECT_EQ(seenRect->placementStamp(), seenStamp) << change.name;
  }
}

TEST_F(CanvasTest, ScalerFactorsForEachModeAndScreen) {
  struct Case {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 reference;
    int width, height;
    float dpi;
    // The expected result, compared with both the scaler's answer and the factor the canvas ends
    // up with.
    float factor;
  };
  constexpr auto kWith = ScaleMode::ScaleWithScreenSize;
  constexpr auto kMatch = ScreenMatchMode::MatchWidthOrHeight;
  // Factors worked out by hand: the ratios of the screen to the reference, or their geometric mean.
  for (const Case& c : {
           // The 1.5 is the constant factor set on each scaler in the loop; the other modes must
           // ignore it. Physical is 192 / 96 = 2. On 4:3 the ratios are 1.024 and 1.536, on 19.5:9
           // they are 2.34 and 2.16, and for the 16:9 layout on 2:1 about 0.521 and 0.463; Expand
           // takes the smaller each time.
           Case{"constant", ScaleMode::ConstantPixelSize, kMatch, 0, {800, 600}, 1920, 1080, 320, 1.5f},
           Case{"physical", ScaleMode::ConstantPhysicalSize, kMatch, 0, {800, 600}, 1920, 1080, 192, 2},
           Case{"width", kWith, kMatch, 0, {1000, 500}, 1920, 1080, 320, 1.92f},
           Case{"height", kWith, kMatch, 1, {1000, 500}, 1920, 1080, 320, 2.16f},
           Case{"half way", kWith, kMatch, 0.5f, {1000, 500}, 1920, 1080, 320, 2.0364676f},
           Case{"match beyond 1 is height", kWith, kMatch, 3, {1000, 500}, 1920, 1080, 320, 2.16f},
           Case{"expand on 16:9", kWith, ScreenMatchMode::Expand, 0, {1000, 500}, 1920, 1080, 320, 1.92f},
           Case{"expand on 4:3", kWith, ScreenMatchMode::Expand, 0, {1000, 500}, 1024, 768, 320, 1.024f},
           Case{"expand on 19.5:9", kWith, ScreenMatchMode::Expand, 0, {1000, 500}, 2340, 1080, 320, 2.16f},
           Case{"expand a 16:9 layout on 2:1", kWith, ScreenMatchMode::Expand, 0, {1920, 1080}, 1000, 500, 320,
                0.46296296f},
           Case{"shrink", kWith, ScreenMatchMode::Shrink, 0, {1000, 500}, 1920, 1080, 320, 2.16f},
           Case{"the reference screen", kWith, ScreenMatchMode::Expand, 0, {1000, 500}, 1000, 500, 320, 1},
       }) {
    // Set before the canvas and scaler exist, so they are enabled on this case's screen.
    Screen::SetResolution(c.width, c.height, c.dpi);
    auto* object = GameObject::Create(c.name);
    auto* own = object->AddComponent<Canvas>();
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->scaleFactor = 1.5f;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    scaler->referenceResolution = c.reference;
    // Adding the scaler has already applied its default settings, so the ones made since need
    // another call to reach the canvas.
    scaler->Apply();
    EXPECT_NEAR(scaler->ComputeScaleFactor(), c.factor, 1e-5f) << c.name;
    EXPECT_NEAR(own->scaleFactor(), c.factor, 1e-5f) << c.name;
    // The canvas covers the screen in its own units.
    Engine::Rect rect = own->rectTransform()->rect();
    // For the width case this is 1920 / 1.92 = 1000 units across and 1080 / 1.92 = 562.5 down.
    EXPECT_NEAR(rect.width, c.width / c.factor, 1e-2f) << c.name;
    EXPECT_NEAR(rect.height, c.height / c.factor, 1e-2f) << c.name;
    // Destroyed at once, so that no canvas of one case is left when the next changes the screen.
    DestroyImmediate(object);
  }
}

// Ties layout units to pixels at factor 1.92, the smaller of 1920 / 1000 and 1080 / 500, then
// changes the screen without stepping a frame.
TEST_F(CanvasTest, ScaledLayoutStaysWholeAndPointsLandWhereTheyAreDrawn) {
  Screen::SetResolution(1920, 1080);
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1000, 500};
  scaler->screenMatchMode = ScreenMatchMode::Expand;
  // The scaler's settings were made after it was enabled; this frame lets its update pass them on.
  StepFrames(1);
  // The top left corner of the layout, 10 units in: the screen point is 1.92 pixels a unit from
  // the centre, and a tap there reaches the image.
  auto* corner = MakeImage("Corner", {-490, 240}, {20, 20});
  Canvas::ForceUpdateCanvases();
  // On an overlay canvas world positions are screen pixels, so this point can serve as the touch
  // position below. It comes to 19.2 across and 1000.8 up.
  Vector3 centre = corner->rectTransform()->position();
  EXPECT_NEAR(centre.x, 960 - 490 * 1.92f, 1e-2f);
  EXPECT_NEAR(centre.y, 540 + 240 * 1.92f, 1e-2f);
  bool clicked = false;
  corner->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { clicked = true; });
  Input::TouchDown(0, {centre.x, centre.y});
  Input::TouchUp(0);
  // The touch is only queued until frames are stepped, so the click is checked after them.
  StepFrames(2);
  EXPECT_TRUE(clicked);

  // A screen changed since the scaler's last update places the canvas at the new screen's factor
  // at once.
  Screen::SetResolution(1024, 768);
  // No frame has run since the screen changed, so the scaler's Update cannot have set the new
  // factor; UpdatePlacement asks the scaler itself. The ratios are now 1.024 and 1.536, which
  // gives 1000 × 750 units.
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(canvas->scaleFactor(), 1.024f, 1e-5f);
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 1000, 1e-2f);
  EXPECT_NEAR(canvas->rectTransform()->rect().height, 750, 1e-2f);
}

// The factor must come from the camera's 500 pixels, 500 / 250 = 2; the full screen width would
// give 4.
TEST_F(CanvasTest, ScalerOfACameraCanvasFitsTheCamerasPixels) {
  auto* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->rect = {0, 0, 0.5f, 1};  // 500 × 500 of the 1000 × 500 screen
  // Mode and camera must be set before Apply, because the scaler asks the canvas for its pixels
  // and would otherwise get the screen's.
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {250, 250};
  scaler->Apply();
  EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5f);
  // The 500 pixels the camera covers, divided by the factor of 2, are the reference width again.
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 250, 1e-2f);
}

}  // namespace
}  // namespace Engine
