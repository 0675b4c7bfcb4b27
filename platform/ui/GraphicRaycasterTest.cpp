/*
 * Checks the raycaster by comparing its hits with answers worked out without it. The first tests
 * use fixed scenes with hits known in advance; the later ones apply a list of changes to a live
 * scene and raycast after each. Their expected hits come from DrawnBelow, which walks the
 * hierarchy afresh, and from each graphic's own test, so data kept past a change shows up as a
 * difference. Raycasts made before a change matter as much as those after it, because they fill
 * what the raycaster keeps. Changes in a list build on one another, so their order is part of the
 * test.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

// Adds two helpers to the UI scene of the base fixture. CanvasOnCamera switches the shared canvas
// from overlay to camera drawing, and a test that uses it must hand the returned camera to Hits,
// which otherwise checks against no camera at all.
class GraphicRaycasterTest : public UiTest {
 protected:
  // A camera 10 units before the canvas, turned by `rotation`, that the canvas is drawn for at
  // plane distance 50.
  Camera* CanvasOnCamera(Quaternion rotation = Quaternion::identity()) {
    auto* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->transform()->SetRotation(rotation);
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Ref<Camera>(camera);
    canvas->planeDistance = 50;
    // Placement depends on the camera's position and rotation, the render mode and the plane
    // distance, so it is worked out after all of them are set. Later changes to the camera call it
    // again where the canvas has to follow.
    canvas->UpdatePlacement();
    return camera;
  }

  // The names hit at a canvas point, topmost first; each hit also checked against the graphic's
  // own full test and the placement its transform gives.
  std::vector<std::string> Hits(GraphicRaycaster* module, Vector2 screenPoint,
                                const Camera* camera = nullptr) {
    // The names alone show a missing, extra or misplaced graphic, since the caller compares the
    // whole list in order. The checks in the loop can only judge hits that were reported, so both
    // are needed.
    std::vector<std::string> names;
    for (const auto& hit : module->RaycastAt(screenPoint)) {
      names.push_back(hit.gameObject->name());
      auto* graphic = hit.gameObject->GetComponent<Graphic>();
      // The raycaster may take shortcuts with what it has kept, but a hit it reports must still
      // pass the graphic's complete test for the same point and camera.
      EXPECT_TRUE(graphic->Raycast(screenPoint, camera)) << names.back();
      Vector3 world;
      EXPECT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(),
                                                                           screenPoint, camera, world));
      // The normal points against the graphic's forward direction, towards a viewer who sees its
      // front. It and the world position are compared with exact equality, so a kept ray or
      // rectangle must give the same floats as a fresh calculation, not merely close ones.
      Vector3 normal = -(graphic->transform()->rotation() * Vector3::forward());
      EXPECT_EQ(hit.worldPosition.x, world.x) << names.back();
      EXPECT_EQ(hit.worldPosition.y, world.y) << names.back();
      EXPECT_EQ(hit.worldPosition.z, world.z) << names.back();
      EXPECT_EQ(hit.worldNormal.x, normal.x) << names.back();
      EXPECT_EQ(hit.worldNormal.y, normal.y) << names.back();
      EXPECT_EQ(hit.worldNormal.z, normal.z) << names.back();
      // Distance is measured from the camera's position to the hit point. Without a camera there
      // is nothing to measure from, so the distance goes unchecked here.
      if (camera) {
        EXPECT_EQ(hit.distance, Vector3::Distance(camera->transform()->position(), world)) << names.back();
      }
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

// The parent's scale gives "back" half sizes of 150 by 80 before turning. A canvas point is tested
// by taking its offset from the parent's centre, undoing the 30 degree turn, then dividing by the
// scale and comparing with the rectangle's own half size of 100.
TEST_F(GraphicRaycasterTest, TurnedScaledAndReversedParents) {
  auto* turned = Rect("turned", canvas->transform(), {-200, 0}, {200, 200});
  turned->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  turned->SetLocalScale({1.5f, 0.8f, 1});
  MakeImage("back", {0, 0}, {200, 200}, turned);
  MakeImage("front", {0, 0}, {40, 40}, turned);
  auto* away = MakeImage("away", {200, 0}, {100, 100});
  away->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));

  // Both images cover the centre. "front" was made after "back" under the same parent, so it is
  // drawn later and comes first.
  EXPECT_EQ(Hits(raycaster, Screen({-200, 0})), (Names{"front", "back"}));
  // Inside the turned and stretched rectangle though outside its unturned one, and the reverse.
  EXPECT_EQ(Hits(raycaster, Screen({-60, 0})), (Names{"back"}));
  // The offset (0, 95) turns back to about (47.5, 82.3), and dividing by the scale gives (31.7,
  // 102.8), just past the half height of 100. The point before it, offset (140, 0), gives (80.8,
  // -87.5): inside "back" but far outside "front", whose half size is 20.
  EXPECT_EQ(Hits(raycaster, Screen({-200, 95})), Names{});
  // Seen from behind: skipped unless reversed graphics count.
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), Names{});
  // Only this flag changes between two raycasts at the same point, so the facing decision must not
  // be taken from the earlier raycast.
  raycaster->ignoreReversedGraphics = false;
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), (Names{"away"}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsAndFiltersAboveNestedCanvases) {
  // A group that lets hits pass, and one below it that ignores its parents' groups.
  auto* quiet = Rect("quiet", canvas->transform(), {-250, 0}, {200, 200});
  // The group sits on the parent, so quietImage is let through without having a group itself.
  // "loud" below it would be too, if its own group did not cut off the parents' groups.
  quiet->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MakeImage("quietImage", {0, 0}, {200, 200}, quiet);
  auto* loud = MakeImage("loud", {0, 0}, {100, 100}, quiet);
  loud->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  auto* under = MakeImage("underLoud", {0, 0}, {50, 50}, loud->transform());
  EXPECT_EQ(Hits(raycaster, Screen({-250, 0})), (Names{"underLoud", "loud"}));
  // This group takes out underLoud alone: the image above it in the hierarchy keeps its hit,
  // because a group acts on its own object and those below.
  under->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(Hits(raycaster, Screen({-250, 0})), (Names{"loud"}));

  // A nested canvas below a clipping rectangle: the clip applies to it unless it sorts itself.
  auto* clip = Rect("clip", canvas->transform(), {200, 0}, {100, 100});
  // The clip spans 150 to 250 across, while "wide" spans 50 to 350. Point 200 is inside both;
  // point 320 is inside the image but outside the clip, so only the clip can reject it.
  clip->gameObject()->AddComponent<RectMask2D>();
  auto* nestedObject = GameObject::Create("nested", clip);
  auto* nested = nestedObject->AddComponent<Canvas>();
  auto* nestedRaycaster = nestedObject->AddComponent<GraphicRaycaster>();
  MakeImage("wide", {0, 0}, {300, 60}, nestedObject->transform());
  EXPECT_EQ(Hits(nestedRaycaster, Screen({200, 0})), (Names{"wide"}));
  EXPECT_EQ(Hits(nestedRaycaster, Screen({320, 0})), Names{});
  // The outer canvas leaves the nested one's graphics to its own raycaster.
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), Names{});
  // A nested canvas that sorts itself is no longer cut by masks above it, so the point at 320,
  // rejected a moment ago, now hits.
  nested->overrideSorting = true;
  EXPECT_EQ(Hits(nestedRaycaster, Screen({320, 0})), (Names{"wide"}));
}

// The points here are raw screen pixels, not canvas points. With a turned camera and an image
// tilted and lifted off the canvas plane, the two hits at the first point lie at different depths,
// so the distance and position checks in Hits cannot pass with one value shared by the whole
// canvas.
TEST_F(GraphicRaycasterTest, CameraCanvasDistances) {
  auto* camera = CanvasOnCamera(Quaternion::Euler(0, 10, 0));
  MakeImage("back", {0, 0}, {600, 400});
  auto* tilted = MakeImage("tilted", {30, 0}, {200, 200});
  tilted->transform()->SetLocalRotation(Quaternion::Euler(0, 40, 0));
  tilted->transform()->SetLocalPosition({30, 0, -30});
  EXPECT_EQ(Hits(raycaster, {500, 250}, camera), (Names{"tilted", "back"}));
  EXPECT_EQ(Hits(raycaster, {250, 250}, camera), (Names{"back"}));
}

TEST_F(GraphicRaycasterTest, EnabledGraphicsFollowEnablingAndDisabling) {
  // Enough objects for the lookup to grow several times, then most of them taken out again in an
  // order unlike the one they came in.
  std::vector<Image*> images;
  for (int i = 0; i < 200; ++i) images.push_back(MakeImage("image", {0, 0}, {10, 10}));
  // Object 7 now carries two graphics. Its first stays enabled, as 7 is not a multiple of 3, so
  // the list for that object holds both, with the one added first at the front.
  auto* second = images[7]->gameObject()->AddComponent<Image>();
  for (int i = 0; i < 200; i += 3) images[i]->SetEnabled(false);
  for (int i = 0; i < 200; ++i) {
    // The lookup gives null, not an empty list, for an object with no enabled graphic. The
    // multiples of 3 from 0 to 198 were just disabled, which takes out 67 of the 200.
    const auto* graphics = Graphic::EnabledOn(images[i]->gameObject());
    bool on = i % 3 != 0;
    ASSERT_EQ(graphics != nullptr, on || i == 7) << i;
    if (graphics) {
      EXPECT_EQ(graphics->front(), on ? images[i] : second) << i;
    }
  }
  // Deactivating an object must take its graphics out although the components themselves stay
  // enabled. Even indexes that are multiples of 3 were already out, so they must cope with leaving
  // twice. What remains is the 100 odd indexes less the 33 odd multiples of 3, which makes 67.
  for (int i = 0; i < 200; i += 2) images[i]->gameObject()->SetActive(false);
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(Graphic::EnabledOn(images[i]->gameObject()) != nullptr, i % 2 != 0 && i % 3 != 0) << i;
  EXPECT_EQ(Graphic::EnabledOn(images[7]->gameObject())->size(), 2u);
  // The 67 active and enabled images and the second one on the seventh object.
  EXPECT_EQ(Hits(raycaster, Screen({0, 0})).size(), 68u);
}

// An image whose own test can change without telling anyone.
class SwitchedImage : public Image {
 public:
  // A plain field with no setter, so nothing can notify the raycaster when it flips. Its hits stay
  // right only if the override below is called at each raycast and its answer is not kept.
  bool takesHits = true;
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override {
    return takesHits && Image::Raycast(screenPoint, eventCamera);
  }
};

// A raycast filter whose answer can change without telling anyone.
class Gate : public MonoBehaviour, public CanvasRaycastFilter {
 public:
  // The gate is placed on a parent with no graphic of its own, and its answer decides for the
  // image below. Like the switch above it is a bare field, so it has to be asked each time.
  bool open = true;
  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return open; }
};

// The enabled graphics of the active objects below the raycaster's canvas, in hierarchy order
// (nested enabled canvases left to their own raycasters).
std::vector<Graphic*> DrawnBelow(GraphicRaycaster* module) {
  // Index in this list is drawing order: a parent comes before its children, siblings follow in
  // order, and several graphics on one object keep component order. Callers walk it backwards to
  // get the topmost first. Nothing is kept between calls, which is what makes it usable as a
  // reference.
  std::vector<Graphic*> drawn;
  // A std::function is used so that the lambda can call itself by name. The root flag is true for
  // the raycaster's own object only; without it the walk would stop at once on that object's own
  // canvas.
  std::function<void(Transform*, bool)> collect = [&](Transform* t, bool root) {
    GameObject* g = t->gameObject();
    // Returning here drops the whole subtree, since nothing below an inactive object is active in
    // the hierarchy.
    if (!g->activeInHierarchy()) return;
    // A disabled nested canvas does not stop the walk, so its graphics fall to the outer
    // raycaster. In the change list, "right" is given a canvas but no raycaster: its images leave
    // the outer hits, and return once that canvas is disabled.
    if (auto* nested = g->GetComponent<Canvas>(); !root && nested && nested->isActiveAndEnabled()) return;
    for (Graphic* graphic : g->GetComponents<Graphic>())
      if (graphic->isActiveAndEnabled()) drawn.push_back(graphic);
    for (Transform* child : t->children()) collect(child, false);
  };
  collect(module->transform(), true);
  return drawn;
}

// The hits every graphic's own test gives, walked without the raycaster: the graphics drawn
// below the canvas, topmost first, that are raycast targets, pass their own unhinted test and
// face the camera.
std::vector<std::string> OwnTestHits(GraphicRaycaster* module, Vector2 screenPoint, const Camera* camera) {
  std::vector<Graphic*> drawn = DrawnBelow(module);
  // Without a camera the view runs along the world's forward axis, the direction an unturned
  // overlay graphic faces.
  Vector3 view = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
  std::vector<std::string> names;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->raycastTarget || !graphic->Raycast(screenPoint, camera)) continue;
    // The product is 1 for a graphic facing straight along the view, -1 for one turned 180 degrees
    // about y, and 0 for one seen edge-on, which is skipped too. A turn about z leaves it
    // unchanged.
    if (module->ignoreReversedGraphics &&
        Vector3::Dot(view, graphic->transform()->rotation() * Vector3::forward()) <= 0)
      continue;
    names.push_back(graphic->gameObject()->name());
  }
  return names;
}

// Covers the raycaster of the shared canvas and one on a nested canvas, both as overlays with no
// camera. The grid has 66 points, from (7, 13) to (914, 449.5), and the scene is rebuilt once for
// each.
TEST_F(GraphicRaycasterTest, KeptWalkFollowsEveryKindOfChange) {
  std::vector<Vector2> grid;
  for (int i = 0; i < 11; ++i)
    for (int j = 0; j < 6; ++j) grid.push_back({7.0f + 90.7f * i, 13.0f + 87.3f * j});
  // The scene is built again for each point of the grid, and every change is made with a
  // raycast at that point just before and just after it (the same ray: only the change can make
  // the hits differ); in the first run every point of the grid is checked after each change too.
  for (std::size_t run = 0; run < grid.size(); ++run) {
    // The last changes of a run set the canvas scale to 1.25 and let reversed graphics count. Both
    // live on the shared canvas, outlast the destroyed scene and must be put back before the next
    // run.
    canvas->SetScaleFactor(1);
    raycaster->ignoreReversedGraphics = true;
    auto* scene = Rect("scene", canvas->transform(), {0, 0}, {1000, 500});
    // Panels with turned, scaled and padded images, a mask, a canvas group, a filter of our own
    // and a nested canvas with its own raycaster.
    auto* left = Rect("left", scene, {-250, 0}, {400, 400});
    auto* right = Rect("right", scene, {200, 30}, {300, 300});
    auto* leftBack = MakeImage("leftBack", {0, 0}, {380, 380}, left);
    auto* leftFront = MakeImage("leftFront", {20, -10}, {120, 90}, left);
    auto* corner = MakeImage("corner", {-120, 120}, {80, 80}, left);
    auto* turned = Rect("turned", right, {0, 0}, {200, 120});
    turned->SetLocalRotation(Quaternion::Euler(0, 0, 25));
    turned->SetLocalScale({1.3f, 0.9f, 1});
    auto* onTurned = MakeImage("onTurned", {10, 0}, {150, 60}, turned);
    auto* switched =
        Rect("switched", right, {-60, -100}, {90, 70})->gameObject()->AddComponent<SwitchedImage>();
    auto* padded = MakeImage("padded", {90, 110}, {40, 40}, right);
    auto* groupObject = Rect("group", scene, {0, -200}, {300, 80});
    auto* group = groupObject->gameObject()->AddComponent<CanvasGroup>();
    MakeImage("inGroup", {0, 0}, {280, 70}, groupObject);
    auto* gated = Rect("gated", scene, {380, -180}, {160, 120});
    auto* gate = gated->gameObject()->AddComponent<Gate>();
    MakeImage("behindGate", {0, 0}, {150, 110}, gated);
    auto* nestedRect = Rect("nested", scene, {-380, 180}, {200, 150});
    nestedRect->gameObject()->AddComponent<Canvas>();
    auto* nestedRaycaster = nestedRect->gameObject()->AddComponent<GraphicRaycaster>();
    MakeImage("inNested", {0, 0}, {190, 140}, nestedRect);
    // Filled by the "new image" change and read by the one that destroys it. The lambdas capture
    // by reference, so they see the value at the time they run, not the null at the time the list
    // is built.
    Image* made = nullptr;

    struct Change {
      const char* name;
      std::function<void()> apply;
    };
    // Each change works on the scene the earlier ones left. Entries that use an object must
    // therefore stay between its creation and its removal: "extra" has to exist before an image is
    // moved under it, and leftFront may not be touched after its component is removed.
    std::vector<Change> changes = {
        {"nothing", [] {}},
        {"move an image",
         [&] {
           leftFront->rectTransform()->SetAnchoredPosition({-40, 60});
         }},
        {"move a panel", [&] { left->SetLocalPosition(left->localPosition() + Vector3(35, -20, 0)); }},
        {"turn a panel", [&] { right->SetLocalRotation(Quaternion::Euler(0, 0, -15)); }},
        {"scale a panel",
         [&] {
           left->SetLocalScale({0.7f, 1.2f, 1});
         }},
        {"mirror a panel",
         [&] {
           left->SetLocalScale({-0.9f, 1, 1});
         }},
        {"move the scene",
         [&] { scene->SetLocalPosition(scene->localPosition() + Vector3(-12.5f, 7.25f, 0)); }},
        {"resize a panel",
         [&] {
           right->SetSizeDelta({420, 260});
         }},
        {"stretch an image",
         [&] {
           // With anchors at the parent's corners the size is the parent's plus the size delta: in
           // a 400 by 400 panel, 370 by 350.
           auto* rt = leftBack->rectTransform();
           rt->SetAnchorMin({0, 0});
           rt->SetAnchorMax({1, 1});
           rt->SetSizeDelta({-30, -50});
         }},
        {"resize an image",
         [&] {
           switched->rectTransform()->SetSizeDelta({150, 40});
         }},
        {"resize the panel of a stretched image",
         [&] {
           // Nothing is set on the stretched image itself, yet its rectangle becomes 430 by 250
           // (460 - 30 and 300 - 50). A rectangle kept for the child must be dropped when the
           // parent's size changes.
           left->SetSizeDelta({460, 300});
         }},
        {"move a pivot",
         [&] {
           // The rectangle is laid out around the pivot, so with {0, 1} the 80 by 80 image runs
           // from 0 to 80 across and from -80 to 0 upwards in its own space.
           corner->rectTransform()->SetPivot({0, 1});
         }},
        {"world placement",
         [&] {
           onTurned->transform()->SetPosition({600, 260, 0});
         }},
        {"reparent", [&] { corner->transform()->SetParent(right, true); }},
        {"reparent keeping local values", [&] { padded->transform()->SetParent(left, false); }},
        {"reorder siblings", [&] { leftFront->transform()->SetAsFirstSibling(); }},
        {"deactivate a panel", [&] { right->gameObject()->SetActive(false); }},
        {"activate it again", [&] { right->gameObject()->SetActive(true); }},
        {"disable an image", [&] { leftBack->SetEnabled(false); }},
        {"enable it again", [&] { leftBack->SetEnabled(true); }},
        {"no raycast target", [&] { leftFront->raycastTarget = false; }},
        {"raycast target again", [&] { leftFront->raycastTarget = true; }},
        {"padding",
         [&] {
           padded->raycastPadding = {-15, -15, 30, 30};
         }},
        {"own test says no", [&] { switched->takesHits = false; }},
        {"own test says yes", [&] { switched->takesHits = true; }},
        {"alpha threshold above one", [&] { corner->alphaHitTestMinimumThreshold = 2; }},
        {"group lets hits through", [&] { group->blocksRaycasts = false; }},
        {"group disabled", [&] { group->SetEnabled(false); }},
        {"group enabled and blocking",
         [&] {
           group->SetEnabled(true);
           group->blocksRaycasts = true;
         }},
        {"filter closes", [&] { gate->open = false; }},
        {"filter disabled", [&] { gate->SetEnabled(false); }},
        // Changes of the tree with moves in the same frame: what is kept must not stand for them.
        {"an object made elsewhere", [&] { GameObject::Create("elsewhere"); }},
        {"a move and an object made elsewhere",
         [&] {
           // Both steps happen with no raycast between them. Handling the new object must not use
           // up or hide the news that the panel has moved.
           left->SetLocalPosition(left->localPosition() + Vector3(-15, 10, 0));
           GameObject::Create("elsewhere");
         }},
        {"reparent keeping local values under a moved panel",
         [&] {
           // The panel moves after "padded" has joined it, so the image ends up displaced twice:
           // by its new parent and by that parent's move, with none of its own local values set.
           padded->transform()->SetParent(right, false);
           right->SetLocalPosition(right->localPosition() + Vector3(20, -25, 0));
         }},
        {"a new panel with an image",
         [&] {
           auto* extra = Rect("extra", scene, {100, -50}, {200, 160});
           MakeImage("onExtra", {0, 0}, {180, 140}, extra);
         }},
        {"an image moved and reparented under it",
         [&] {
           // The position is set under the old parent and kept as a local value by the
           // reparenting, so {5, 5} then counts from "extra". The panel is looked up by name
           // because the change that made it kept no pointer.
           corner->rectTransform()->SetAnchoredPosition({5, 5});
           corner->transform()->SetParent(scene->Find("extra"), false);
         }},
        {"mask added", [&] { left->gameObject()->AddComponent<Mask>(); }},
        {"new image",
         [&] {
           made = MakeImage("made", {30, 20}, {100, 100}, right);
         }},
        {"new image destroyed", [&] { DestroyImmediate(made->gameObject()); }},
        {"image component removed", [&] { DestroyImmediate(leftFront); }},
        {"canvas of its own", [&] { right->gameObject()->AddComponent<Canvas>(); }},
        {"that canvas disabled", [&] { right->gameObject()->GetComponent<Canvas>()->SetEnabled(false); }},
        {"nested canvas moved",
         [&] {
           nestedRect->SetAnchoredPosition({-300, 120});
         }},
        {"canvas scale", [&] { canvas->SetScaleFactor(1.25f); }},
        {"reversed image", [&] { onTurned->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0)); }},
        {"reversed images count", [&] { raycaster->ignoreReversedGraphics = false; }},
    };
    Vector2 probe = grid[run];
    for (const auto& change : changes) {
      // These results are thrown away; the calls make both raycasters keep data for this very
      // point. Without them the raycast after the change could work everything out afresh and
      // stale data would go unnoticed.
      Hits(raycaster, probe);
      Hits(nestedRaycaster, probe);
      change.apply();
      EXPECT_EQ(Hits(raycaster, probe), OwnTestHits(raycaster, probe, nullptr))
          << change.name << ", run " << run;
      EXPECT_EQ(Hits(nestedRaycaster, probe), OwnTestHits(nestedRaycaster, probe, nullptr))
          << change.name << " (nested), run " << run;
      // The full grid is swept in the first run only, and each later run checks just its own
      // point. The sweep leaves the raycaster with another ray kept, so the single-point runs are
      // the ones that test an unchanged ray throughout.
      if (run > 0) continue;
      for (Vector2 p : grid) {
        EXPECT_EQ(Hits(raycaster, p), OwnTestHits(raycaster, p, nullptr))
            << change.name << " at " << p.x << "," << p.y;
        EXPECT_EQ(Hits(nestedRaycaster, p), OwnTestHits(nestedRaycaster, p, nullptr))
            << change.name << " (nested) at " << p.x << "," << p.y;
      }
    }
    // Takes the panels, images, nested canvas and its raycaster along, so the next run starts with
    // new objects and no graphics left from this one.
    DestroyImmediate(scene->gameObject());
  }
}

// Every hit of every raycaster as each graphic's own unhinted test and transforms give it, in the
// event system's order: cameras by depth, overlay canvases by sorting order, then sorting layer
// and order, drawing order within a raycaster, distance and the order found.
std::vector<RaycastResult> UnhintedRaycastAll(Vector2 point) {
  // Works in two stages: it gathers hits raycaster by raycaster, then sorts them all together. The
  // fields filled in on the way are both the sort keys and the values that Differences compares.
  std::vector<RaycastResult> all;
  std::vector<Canvas*> canvasOf;
  for (BaseRaycaster* base : BaseRaycaster::allRaycasters()) {
    auto* module = dynamic_cast<GraphicRaycaster*>(base);
    if (!module || !module->isActiveAndEnabled()) continue;
    Canvas* canvas = module->gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) continue;
    Camera* camera = canvas->eventCamera();
    // A point outside the camera's viewport hits nothing on that camera's canvas, even where a
    // graphic's rectangle would contain it.
    if (camera && !camera->pixelRect().Contains(point)) continue;
    std::vector<Graphic*> drawn = DrawnBelow(module);
    Vector3 view = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
    // The counter is signed because the loop ends at -1; an unsigned one would wrap round. Depth
    // is the place among all drawn graphics, including those that are not raycast targets, so it
    // can have gaps between hits.
    for (int i = static_cast<int>(drawn.size()) - 1; i >= 0; --i) {
      Graphic* graphic = drawn[i];
      if (!graphic->raycastTarget || !graphic->Raycast(point, camera)) continue;
      Vector3 facing = graphic->transform()->rotation() * Vector3::forward();
      if (module->ignoreReversedGraphics && Vector3::Dot(view, facing) <= 0) continue;
      RaycastResult r;
      r.gameObject = graphic->gameObject();
      r.module = module;
      r.depth = i;
      r.sortingLayer = canvas->sortingLayerID;
      r.sortingOrder = canvas->sortingOrder;
      r.screenPosition = point;
      // Counts the hits found so far across all raycasters, starting at 0. As no two hits share
      // it, it settles any tie left at the end of the sort.
      r.index = static_cast<float>(all.size());
      Vector3 world;
      if (RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), point, camera, world)) {
        r.worldPosition = world;
        if (camera) r.distance = Vector3::Distance(camera->transform()->position(), world);
      }
      r.worldNormal = -facing;
      all.push_back(r);
      canvasOf.push_back(canvas);
    }
  }
  auto canvasFor = [&](const BaseRaycaster* m) { return m->gameObject()->GetComponent<Canvas>(); };
  // Canvases that are not overlays get the lowest int, so they sort behind an overlay even when
  // its order is negative, such as -3. This one uses the canvas's own sorting order, while the
  // next uses the root canvas's.
  auto sortOrder = [&](const BaseRaycaster* m) {
    Canvas* c = canvasFor(m);
    return c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay ? c->sortingOrder : INT_MIN;
  };
  auto renderOrder = [&](const BaseRaycaster* m) {
    Canvas* root = canvasFor(m)->rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ? root->sortingOrder : INT_MIN;
  };
  std::stable_sort(all.begin(), all.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    // These keys belong to the raycaster, so they are compared only between different ones. With
    // the nested canvas at order 7 and the outer at -3, the nested hits come first here, before
    // layer, depth or distance is looked at. Camera depth counts only when both sides have a
    // camera.
    if (a.module != b.module) {
      Camera* ca = canvasFor(a.module)->eventCamera();
      Camera* cb = canvasFor(b.module)->eventCamera();
      if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
      if (sortOrder(a.module) != sortOrder(b.module)) return sortOrder(a.module) > sortOrder(b.module);
      if (renderOrder(a.module) != renderOrder(b.module)) return renderOrder(a.module) > renderOrder(b.module);
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a place in one raycaster's own list, so it means nothing between two raycasters;
    // those go on to distance, nearer first.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
  });
  return all;
}

// Comparing bits is stricter than ==: 0 and -0 count as different. It also lets two identical NaN
// patterns match, which == would not.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// The differences between two lists of hits, field by field and bit for bit.
std::string Differences(const std::vector<RaycastResult>& got, const std::vector<RaycastResult>& want) {
  // Stays empty when the lists agree, so the caller can compare with "" and a failure prints what
  // differs. When the counts differ, the entries both lists have are still compared.
  std::string out;
  if (got.size() != want.size())
    out += "count " + std::to_string(got.size()) + " for " + std::to_string(want.size()) + ";";
  for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    const RaycastResult& a = got[i];
    const RaycastResult& b = want[i];
    std::string at = " [" + std::to_string(i) + " " + (b.gameObject ? b.gameObject->name() : "?") + "]";
    if (a.gameObject != b.gameObject) out += at + " object " + (a.gameObject ? a.gameObject->name() : "none");
    if (a.module != b.module) out += at + " module";
    if (a.depth != b.depth) out += at + " depth";
    if (a.sortingLayer != b.sortingLayer || a.sortingOrder != b.sortingOrder) out += at + " sorting";
    if (!SameBits(a.distance, b.distance)) out += at + " distance";
    if (!SameBits(a.index, b.index)) out += at + " index";
    if (!SameBits(a.worldPosition, b.worldPosition)) out += at + " position";
    if (!SameBits(a.worldNormal, b.worldNormal)) out += at + " normal";
    if (!SameBits(a.screenPosition.x, b.screenPosition.x) || !SameBits(a.screenPosition.y, b.screenPosition.y))
      out += at + " screen position";
  }
  return out;
}

// Goes through the event system, so the merging and ordering of hits from several raycasters are
// checked as well as each raycaster's own walk. The comparison takes in each compared field's
// exact bits, not just names.
TEST_F(GraphicRaycasterTest, EveryHitEqualsTheUnhintedWalkAfterEveryKindOfChange) {
  // An overlay canvas with panels, a nested canvas and a group, and a canvas drawn for a camera
  // that overlaps it; a finger held down moves over both between the changes.
  auto* scene = Rect("scene", canvas->transform(), {0, 0}, {1000, 500});
  auto* left = Rect("left", scene, {-250, 0}, {400, 400});
  auto* right = Rect("right", scene, {200, 30}, {300, 300});
  auto* back = MakeImage("back", {0, 0}, {380, 380}, left);
  auto* front = MakeImage("front", {20, -10}, {120, 90}, left);
  auto* piece = MakeImage("piece", {-120, 120}, {80, 80}, left);
  auto* pieceChild = MakeImage("pieceChild", {10, 10}, {30, 30}, piece->transform());
  auto* turned = Rect("turned", right, {0, 0}, {200, 120});
  turned->SetLocalRotation(Quaternion::Euler(0, 0, 25));
  auto* onTurned = MakeImage("onTurned", {10, 0}, {150, 60}, turned);
  auto* groupObject = Rect("group", scene, {0, -200}, {300, 80});
  auto* group = groupObject->gameObject()->AddComponent<CanvasGroup>();
  auto* inGroup = MakeImage("inGroup", {0, 0}, {280, 70}, groupObject);
  auto* nestedRect = Rect("nested", scene, {-380, 180}, {200, 150});
  auto* nested = nestedRect->gameObject()->AddComponent<Canvas>();
  auto* nestedRaycaster = nestedRect->gameObject()->AddComponent<GraphicRaycaster>();
  MakeImage("inNested", {0, 0}, {190, 140}, nestedRect);

  auto* cameraObject = GameObject::Create("camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform()->SetPosition({0, 0, -10});
  // Stands at another place and angle and is not used until the "another camera" change points the
  // canvas at it.
  auto* otherCamera = GameObject::Create("other camera")->AddComponent<Camera>();
  otherCamera->transform()->SetPosition({30, -20, -15});
  otherCamera->transform()->SetRotation(Quaternion::Euler(0, 5, 0));
  auto* seenObject = GameObject::Create("seen");
  auto* seen = seenObject->AddComponent<Canvas>();
  // No pointer is needed: the event system and UnhintedRaycastAll both find raycasters by
  // themselves.
  seenObject->AddComponent<GraphicRaycaster>();
  seen->renderMode = RenderMode::ScreenSpaceCamera;
  seen->worldCamera = Ref<Camera>(camera);
  seen->planeDistance = 50;
  seen->UpdatePlacement();
  auto* card = MakeImage("card", {100, 0}, {500, 300}, seenObject->transform());
  auto* tilted = MakeImage("tilted", {-50, 40}, {200, 200}, card->transform());
  tilted->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  tilted->transform()->SetLocalPosition({-50, 40, -20});
  Image* made = nullptr;

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The changes add up over one scene that is never rebuilt. "right" and the camera canvas are
  // destroyed at the very end because earlier entries still use them or their children. inGroup is
  // assigned anew after its removal, and the colour change reaches the new component through the
  // capture by reference.
  std::vector<Change> changes = {
      {"nothing", [] {}},
      {"drag a piece", [&] { piece->transform()->SetPosition(piece->transform()->position() + Vector3(15, -8, 0)); }},
      {"drag it further", [&] { piece->rectTransform()->SetAnchoredPosition({40, 30}); }},
      {"reparent the piece", [&] { piece->transform()->SetParent(right, true); }},
      {"reparent keeping local values", [&] { piece->transform()->SetParent(scene, false); }},
      {"deactivate a panel", [&] { left->gameObject()->SetActive(false); }},
      {"activate it again", [&] { left->gameObject()->SetActive(true); }},
      {"disable a graphic", [&] { back->SetEnabled(false); }},
      {"enable it again", [&] { back->SetEnabled(true); }},
      {"disable a raycaster", [&] { raycaster->SetEnabled(false); }},
      {"enable it again", [&] { raycaster->SetEnabled(true); }},
      {"no raycast target", [&] { front->raycastTarget = false; }},
      {"raycast target again", [&] { front->raycastTarget = true; }},
      {"move a parent", [&] { left->SetLocalPosition(left->localPosition() + Vector3(35, -20, 0)); }},
      {"turn a parent", [&] { right->SetLocalRotation(Quaternion::Euler(0, 0, -15)); }},
      {"move the turned parent", [&] { right->SetLocalPosition(right->localPosition() + Vector3(-12, 9, 0)); }},
      {"turn the piece", [&] { piece->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 10)); }},
      {"drag the turned piece", [&] { piece->transform()->SetPosition(piece->transform()->position() + Vector3(6, 4, 0)); }},
      {"turn every panel", [&] { scene->SetLocalRotation(Quaternion::Euler(0, 0, 5)); }},
      {"turn them back", [&] { scene->SetLocalRotation(Quaternion::identity()); }},
      {"scale a parent", [&] { left->SetLocalScale({0.7f, 1.2f, 1}); }},
      {"mirror a parent", [&] { scene->SetLocalScale({-1, 1, 1}); }},
      {"unmirror it", [&] { scene->SetLocalScale({1, 1, 1}); }},
      {"resize a rectangle", [&] { right->SetSizeDelta({420, 260}); }},
      {"stretch to anchors",
       [&] {
         auto* rt = back->rectTransform();
         rt->SetAnchorMin({0, 0});
         rt->SetAnchorMax({1, 1});
         rt->SetSizeDelta({-30, -50});
       }},
      {"resize the parent of the stretched", [&] { left->SetSizeDelta({460, 300}); }},
      {"move a pivot", [&] { onTurned->rectTransform()->SetPivot({0, 1}); }},
      {"padding", [&] { pieceChild->raycastPadding = {-5, -5, 20, 20}; }},
      {"sibling order", [&] { front->transform()->SetAsFirstSibling(); }},
      {"sibling order of a panel", [&] { right->SetAsFirstSibling(); }},
      {"new image", [&] { made = MakeImage("made", {30, 20}, {100, 100}, right); }},
      {"destroy it", [&] { DestroyImmediate(made->gameObject()); }},
      {"remove a graphic", [&] { DestroyImmediate(inGroup); }},
      {"a graphic again", [&] { inGroup = groupObject->gameObject()->AddComponent<Image>(); }},
      {"colour and alpha", [&] { inGroup->SetColor({1, 0, 0, 0}); }},
      {"group alpha", [&] { group->alpha = 0; }},
      {"group lets hits through", [&] { group->blocksRaycasts = false; }},
      {"group blocks again", [&] { group->blocksRaycasts = true; }},
      {"alpha threshold above one", [&] { back->alphaHitTestMinimumThreshold = 2; }},
      {"alpha threshold off", [&] { back->alphaHitTestMinimumThreshold = 0; }},
      {"nested canvas sorts itself", [&] { nested->overrideSorting = true; }},
      {"nested canvas disabled", [&] { nested->SetEnabled(false); }},
      {"nested canvas enabled", [&] { nested->SetEnabled(true); }},
      {"nested raycaster disabled", [&] { nestedRaycaster->SetEnabled(false); }},
      {"overlay sorting order", [&] { canvas->sortingOrder = -3; }},
      {"nested sorting order", [&] { nested->sortingOrder = 7; }},
      {"camera canvas sorting layer", [&] { seen->sortingLayerID = 2; }},
      {"camera depth", [&] { camera->depth = 4; }},
      {"camera turns",
       [&] {
         // The turn is followed by a new placement, so ray and canvas change together.
         // KeptWalkFollowsTheCamera covers the turn with the canvas left where it was.
         camera->transform()->SetRotation(Quaternion::Euler(0, 8, 0));
         seen->UpdatePlacement();
       }},
      {"camera moves",
       [&] {
         camera->transform()->SetPosition({40, -20, -10});
         seen->UpdatePlacement();
       }},
      {"plane distance",
       [&] {
         seen->planeDistance = 80;
         seen->UpdatePlacement();
       }},
      {"field of view",
       [&] {
         camera->fieldOfView = 40;
         seen->UpdatePlacement();
       }},
      {"camera viewport", [&] { camera->rect = {0.1f, 0.2f, 0.7f, 0.6f}; }},
      {"another camera",
       [&] {
         seen->worldCamera = Ref<Camera>(otherCamera);
         seen->UpdatePlacement();
       }},
      {"world space", [&] { seen->renderMode = RenderMode::WorldSpace; }},
      {"overlay", [&] {
         seen->renderMode = RenderMode::ScreenSpaceOverlay;
         seen->UpdatePlacement();
       }},
      {"overlay order against the other", [&] { seen->sortingOrder = -5; }},
      {"canvas scale", [&] { canvas->SetScaleFactor(1.25f); }},
      {"reversed image", [&] { onTurned->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0)); }},
      {"reversed images count", [&] { raycaster->ignoreReversedGraphics = false; }},
      {"destroy a panel", [&] { DestroyImmediate(right->gameObject()); }},
      {"destroy the camera canvas", [&] { DestroyImmediate(seenObject); }},
  };
  std::vector<Vector2> grid;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 5; ++j) grid.push_back({11.0f + 113.3f * i, 17.0f + 104.9f * j});
  // One event data object and one result list serve for all raycasts, as with a single finger.
  // Hits left over from an earlier raycast would show up as a difference in count.
  EventSystem* system = EventSystem::current();
  PointerEventData data(system);
  std::vector<RaycastResult> results;
  for (const auto& change : changes) {
    // The finger rests at a point before the change; after it, the same point, then the grid in
    // turn as a moving finger would go.
    data.position = grid[0];
    // Fills what is kept at the first grid point. The sweep below starts at that same point, so
    // its first raycast differs from this one by the change alone.
    system->RaycastAll(data, results);
    change.apply();
    for (Vector2 p : grid) {
      data.position = p;
      system->RaycastAll(data, results);
      EXPECT_EQ(Differences(results, UnhintedRaycastAll(p)), "") << change.name << " at " << p.x << "," << p.y;
    }
  }
}

// Here the ray itself changes with the camera while the objects may stay still. A raycaster that
// watched only the canvas's tree would go on using the old ray.
TEST_F(GraphicRaycasterTest, KeptWalkFollowsTheCamera) {
  auto* camera = CanvasOnCamera();
  MakeImage("back", {0, 0}, {600, 400});
  auto* tilted = MakeImage("tilted", {30, 0}, {200, 200});
  tilted->transform()->SetLocalRotation(Quaternion::Euler(0, 40, 0));
  tilted->transform()->SetLocalPosition({30, 0, -30});
  MakeImage("small", {-150, 80}, {60, 60});
  std::vector<Vector2> points;
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 5; ++j) points.push_back({23.0f + 113.1f * i, 17.0f + 109.7f * j});
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  std::vector<Change> changes = {
      {"nothing", [] {}},
      {"camera turns, canvas left behind",
       [&] { camera->transform()->SetRotation(Quaternion::Euler(0, 8, 0)); }},
      {"canvas follows", [&] { canvas->UpdatePlacement(); }},
      {"camera moves",
       [&] {
         // The canvas is not placed again, so the camera now looks at it from the side. It catches
         // up in the next change, together with the new plane distance.
         camera->transform()->SetPosition({40, -20, -10});
       }},
      {"plane distance",
       [&] {
         canvas->planeDistance = 80;
         canvas->UpdatePlacement();
       }},
      {"field of view",
       [&] {
         camera->fieldOfView = 40;
         canvas->UpdatePlacement();
       }},
  };
  for (const auto& change : changes) {
    change.apply();
    // There is no separate raycast before a change, as the sweep for the previous one has already
    // left data kept from its last point. The camera is passed to both sides, since here the tests
    // and the facing check depend on it.
    for (Vector2 p : points)
      EXPECT_EQ(Hits(raycaster, p, camera), OwnTestHits(raycaster, p, camera))
          << change.name << " at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace Engine
