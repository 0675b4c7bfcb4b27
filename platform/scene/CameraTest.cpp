/*
 * Checks that a camera's conversions between world, viewport and screen points agree in both
 * directions, and which camera counts as the main one. The fixture fixes the screen at 1920x1080
 * before a test runs, so the expected pixel values follow from that size. The tests then change a
 * camera's projection, transform, rect or enabled flag and expect the results to follow at once.
 */
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/Display.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace Engine {
namespace {

class CameraTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetResolution(1920, 1080);
  }
  // The camera stands 10 behind the origin looking along +z, so a world point at z = 0 has a
  // screen z of 10.
  static Camera* Make(const char* name, bool orthographic) {
    auto* go = GameObject::Create(name);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = orthographic;
    go->transform()->SetPosition({0, 0, -10});
    return camera;
  }
};

TEST_F(CameraTest, OrthographicConversionsBothWays) {
  Camera* camera = Make("Ortho", true);
  struct Case {
    Vector3 screen, world;
  };
  const float halfWidth = 5 * 1920.0f / 1080;
  // In the last case pixel (480, 810) is viewport (0.25, 0.75): half of halfWidth left of the axis
  // and 2.5 above it. In the third, screen z 5 gives world z -10 + 5 = -5.
  for (auto [screen, world] :
       {Case{{960, 540, 10}, {0, 0, 0}}, Case{{1920, 1080, 10}, {halfWidth, 5, 0}},
        Case{{0, 0, 5}, {-halfWidth, -5, -5}}, Case{{480, 810, 10}, {-halfWidth / 2, 2.5f, 0}}}) {
    EXPECT_EQ(camera->ScreenToWorldPoint(screen), world);
    EXPECT_EQ(camera->WorldToScreenPoint(world), screen);
  }
  EXPECT_EQ(camera->WorldToViewportPoint({0, 5, 0}), Vector3(0.5f, 1, 10));
  // Orthographic rays stay parallel to the view axis; only their origin moves with the pixel.
  Ray ray = camera->ScreenPointToRay({1920, 540, 0});
  EXPECT_EQ(ray.direction, Vector3::forward());
  EXPECT_NEAR(ray.origin.x, halfWidth, 1e-4);
  camera->orthographicSize = 10;
  EXPECT_EQ(camera->ScreenToWorldPoint({960, 1080, 10}), Vector3(0, 10, 0));
}

TEST_F(CameraTest, PerspectiveRaysAndViewports) {
  Camera* camera = Make("Persp", false);
  camera->fieldOfView = 90;
  Ray centre = camera->ScreenPointToRay({960, 540, 0});
  EXPECT_EQ(centre.direction, Vector3::forward());
  // At 10 in front with a 90° view the top edge is 10 above the axis.
  EXPECT_EQ(camera->ViewportToWorldPoint({0.5f, 1, 10}), Vector3(0, 10, 0));
  Vector3 p(3, -2, 4);
  EXPECT_EQ(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
  // A turned camera looks along its own forward axis.
  camera->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_EQ(camera->ScreenPointToRay({960, 540, 0}).direction, Vector3::right());
  // The right half of the screen: 1920 * 0.5 = 960 pixels wide, with its left edge at pixel 960.
  camera->rect = Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(camera->pixelWidth(), 960);
  EXPECT_EQ(camera->ViewportToScreenPoint({0, 0, 0}), Vector3(960, 0, 0));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = Make("Other", true);
  Camera* main = Make("Main", true);
  main->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  Destroy(main->gameObject());
  // Destroy is carried out during the frame, so a step must pass before the camera list is
  // checked.
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().front(), other);
  Screen::SetResolution(800, 600, 160);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
  EXPECT_FLOAT_EQ(other->aspect(), 800.0f / 600);
}

TEST_F(CameraTest, OneDisplayHoldsEveryPoint) {
  auto* camera = GameObject::Create("cam")->AddComponent<Camera>();
  EXPECT_EQ(camera->targetDisplay, 0);
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1919, 1079, 0), Vector3(-5, 4000, 0)}) {
    Vector3 relative = Display::RelativeMouseAt(p);
    EXPECT_EQ(Vector2(relative), Vector2(p));
    EXPECT_EQ(relative.z, 0);
  }
}

}  // namespace
}  // namespace Engine
