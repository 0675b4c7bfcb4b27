#include "platform/ui/ScreenPoint.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class ScreenPointTest : public UiTest {};

TEST_F(ScreenPointTest, UiAndWorldObjects) {
  auto* image = MakeImage("button", {100, -50}, {80, 40});
  EXPECT_EQ(*ScreenPointOf(image->gameObject()), Vector2(600, 200));
  auto* ball = GameObject::Create("ball");
  ball->AddComponent<SphereCollider>();
  ball->transform()->SetPosition({1, 0, 0});
  EXPECT_FALSE(ScreenPointOf(ball));
  auto* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->orthographic = true;
  camera->transform()->SetPosition({0, 0, -10});
  EXPECT_EQ(*ScreenPointOf(ball), Vector2(550, 250));  // 5 units = 250 px up and down
  image->gameObject()->SetActive(false);
  EXPECT_FALSE(ScreenPointOf(image->gameObject()));
  // A tap at that point reaches the object.
  image->gameObject()->SetActive(true);
  EXPECT_EQ(raycaster->RaycastAt(*ScreenPointOf(image->gameObject())).front().gameObject,
            image->gameObject());
}

}  // namespace
}  // namespace Engine
