#include "platform/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/ui/UiTestScene.h"

namespace Engine {
namespace {

class GraphicRaycasterTest : public UiTest {
 protected:
  // The names hit at a canvas point, topmost first; each hit also checked against the graphic's
  // own full test and the placement its transform gives.
  std::vector<std::string> Hits(GraphicRaycaster* module, Vector2 screenPoint,
                                const Camera* camera = nullptr) {
    std::vector<std::string> names;
    for (const auto& hit : module->RaycastAt(screenPoint)) {
      names.push_back(hit.gameObject->name());
      auto* graphic = hit.gameObject->GetComponent<Graphic>();
      EXPECT_TRUE(graphic->Raycast(screenPoint, camera)) << names.back();
      Vector3 world;
      EXPECT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(),
                                                                           screenPoint, camera, world));
      Vector3 normal = -(graphic->transform()->rotation() * Vector3::forward());
      EXPECT_EQ(hit.worldPosition.x, world.x) << names.back();
      EXPECT_EQ(hit.worldPosition.y, world.y) << names.back();
      EXPECT_EQ(hit.worldPosition.z, world.z) << names.back();
      EXPECT_EQ(hit.worldNormal.x, normal.x) << names.back();
      EXPECT_EQ(hit.worldNormal.y, normal.y) << names.back();
      EXPECT_EQ(hit.worldNormal.z, normal.z) << names.back();
      if (camera)
        EXPECT_EQ(hit.distance, Vector3::Distance(camera->transform()->position(), world)) << names.back();
    }
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(GraphicRaycasterTest, TurnedScaledAndReversedParents) {
  auto* turned = Rect("turned", canvas->transform(), {-200, 0}, {200, 200});
  turned->SetLocalRotation(Quaternion::Euler(0, 0, 30));
  turned->SetLocalScale({1.5f, 0.8f, 1});
  MakeImage("back", {0, 0}, {200, 200}, turned);
  MakeImage("front", {0, 0}, {40, 40}, turned);
  auto* away = MakeImage("away", {200, 0}, {100, 100});
  away->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));

  EXPECT_EQ(Hits(raycaster, Screen({-200, 0})), (Names{"front", "back"}));
  // Inside the turned and stretched rectangle though outside its unturned one, and the reverse.
  EXPECT_EQ(Hits(raycaster, Screen({-60, 0})), (Names{"back"}));
  EXPECT_EQ(Hits(raycaster, Screen({-200, 95})), Names{});
  // Seen from behind: skipped unless reversed graphics count.
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), Names{});
  raycaster->ignoreReversedGraphics = false;
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), (Names{"away"}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsAndFiltersAboveNestedCanvases) {
  // A group that lets hits pass, and one below it that ignores its parents' groups.
  auto* quiet = Rect("quiet", canvas->transform(), {-250, 0}, {200, 200});
  quiet->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MakeImage("quietImage", {0, 0}, {200, 200}, quiet);
  auto* loud = MakeImage("loud", {0, 0}, {100, 100}, quiet);
  loud->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  auto* under = MakeImage("underLoud", {0, 0}, {50, 50}, loud->transform());
  EXPECT_EQ(Hits(raycaster, Screen({-250, 0})), (Names{"underLoud", "loud"}));
  under->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(Hits(raycaster, Screen({-250, 0})), (Names{"loud"}));

  // A nested canvas below a clipping rectangle: the clip applies to it unless it sorts itself.
  auto* clip = Rect("clip", canvas->transform(), {200, 0}, {100, 100});
  clip->gameObject()->AddComponent<RectMask2D>();
  auto* nestedObject = GameObject::Create("nested", clip);
  auto* nested = nestedObject->AddComponent<Canvas>();
  auto* nestedRaycaster = nestedObject->AddComponent<GraphicRaycaster>();
  MakeImage("wide", {0, 0}, {300, 60}, nestedObject->transform());
  EXPECT_EQ(Hits(nestedRaycaster, Screen({200, 0})), (Names{"wide"}));
  EXPECT_EQ(Hits(nestedRaycaster, Screen({320, 0})), Names{});
  // The outer canvas leaves the nested one's graphics to its own raycaster.
  EXPECT_EQ(Hits(raycaster, Screen({200, 0})), Names{});
  nested->overrideSorting = true;
  EXPECT_EQ(Hits(nestedRaycaster, Screen({320, 0})), (Names{"wide"}));
}

TEST_F(GraphicRaycasterTest, CameraCanvasDistances) {
  auto* cameraObject = GameObject::Create("camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->transform()->SetRotation(Quaternion::Euler(0, 10, 0));
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = Ref<Camera>(camera);
  canvas->planeDistance = 50;
  canvas->UpdatePlacement();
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
  auto* second = images[7]->gameObject()->AddComponent<Image>();
  for (int i = 0; i < 200; i += 3) images[i]->SetEnabled(false);
  for (int i = 0; i < 200; ++i) {
    const auto* graphics = Graphic::EnabledOn(images[i]->gameObject());
    bool on = i % 3 != 0;
    ASSERT_EQ(graphics != nullptr, on || i == 7) << i;
    if (graphics) EXPECT_EQ(graphics->front(), on ? images[i] : second) << i;
  }
  for (int i = 0; i < 200; i += 2) images[i]->gameObject()->SetActive(false);
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(Graphic::EnabledOn(images[i]->gameObject()) != nullptr, i % 2 != 0 && i % 3 != 0) << i;
  EXPECT_EQ(Graphic::EnabledOn(images[7]->gameObject())->size(), 2u);
  // The 67 active and enabled images and the second one on the seventh object.
  EXPECT_EQ(Hits(raycaster, Screen({0, 0})).size(), 68u);
}

}  // namespace
}  // namespace Engine
