#include "core/screen/ScreenDistribution.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"

namespace Utils::Engine::ScreenDistribution {
namespace {

using ::Engine::BoxCollider;
using ::Engine::Camera;
using ::Engine::GameObject;
using ::Engine::Transform;
using ::Engine::Vector3;

constexpr float kTolerance = 1e-4f;

class ScreenDistributionTest : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ::Engine::Screen::SetResolution(1920, 1080);
  }
  // An orthographic camera at z = -10 looking along +z; the view is 2 * 5 * 16/9 wide.
  static Camera* MakeCamera(const char* name, bool main) {
    auto* object = GameObject::Create(name);
    if (main) object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    object->transform()->SetPosition({0, 0, -10});
    return camera;
  }
  static float ViewWidth() { return 2 * 5 * 1920.0f / 1080; }
  static Transform* MakeAt(Vector3 position) {
    auto* object = GameObject::Create("Item");
    object->transform()->SetPosition(position);
    return object->transform();
  }
  // A box `viewportWidth` of the view wide, centred at `position`.
  static BoxCollider* MakeBox(float viewportWidth, Vector3 position) {
    auto* collider = MakeAt(position)->gameObject()->AddComponent<BoxCollider>();
    collider->size = Vector3(viewportWidth * ViewWidth(), 1, 1);
    return collider;
  }
};

TEST_F(ScreenDistributionTest, EvenPositionsKeepHeightAndDepth) {
  Camera* camera = MakeCamera("Main Camera", true);
  struct Case {
    std::vector<Vector3> start;
    std::vector<float> viewportX;
  };
  for (const auto& c : {Case{{{3, 2, 5}}, {0.5f}}, Case{{{-4, 1, 0}, {7, -1, 3}}, {1.0f / 3, 2.0f / 3}},
                        Case{{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {0.25f, 0.5f, 0.75f}}}) {
    std::vector<Transform*> transforms;
    for (auto p : c.start) transforms.push_back(MakeAt(p));
    ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>(transforms));
    for (size_t i = 0; i < transforms.size(); ++i) {
      Vector3 now = transforms[i]->position();
      EXPECT_NEAR(camera->WorldToViewportPoint(now).x, c.viewportX[i], kTolerance);
      EXPECT_NEAR(now.y, c.start[i].y, kTolerance);
      EXPECT_NEAR(now.z, c.start[i].z, kTolerance);
    }
  }
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>());  // nothing to move
}

TEST_F(ScreenDistributionTest, BoxesGetEqualGaps) {
  Camera* camera = MakeCamera("Main Camera", true);
  std::vector<::Engine::Collider*> boxes{MakeBox(0.2f, {5, 1, 0}), MakeBox(0.4f, {-6, -2, 3})};
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(boxes));
  struct Span {
    float from, to;
  };
  const Span expected[] = {{0.4f / 3, 0.4f / 3 + 0.2f}, {0.8f / 3 + 0.2f, 0.8f / 3 + 0.6f}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    auto bounds = boxes[i]->bounds();
    EXPECT_NEAR(camera->WorldToViewportPoint(bounds.min()).x, expected[i].from, kTolerance) << i;
    EXPECT_NEAR(camera->WorldToViewportPoint(bounds.max()).x, expected[i].to, kTolerance) << i;
  }
  EXPECT_NEAR(boxes[1]->transform()->position().y, -2, kTolerance);
  EXPECT_NEAR(boxes[1]->transform()->position().z, 3, kTolerance);
}

TEST_F(ScreenDistributionTest, WiderThanTheViewOverlapsByEqualAmounts) {
  Camera* camera = MakeCamera("Main Camera", true);
  std::vector<::Engine::Collider*> boxes{MakeBox(0.5f, {}), MakeBox(0.7f, {})};
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(boxes));
  const float gap = -0.2f / 3;
  EXPECT_NEAR(camera->WorldToViewportPoint(boxes[0]->bounds().min()).x, gap, kTolerance);
  EXPECT_NEAR(camera->WorldToViewportPoint(boxes[1]->bounds().min()).x, 2 * gap + 0.5f, kTolerance);
}

TEST_F(ScreenDistributionTest, AnObjectScaledToZeroIsMeasuredAtScaleOne) {
  Camera* camera = MakeCamera("Main Camera", true);
  BoxCollider* normal = MakeBox(0.2f, {});
  BoxCollider* hidden = MakeBox(0.4f, {1, 1, 1});
  hidden->transform()->SetLocalScale(Vector3::zero());
  std::vector<::Engine::Collider*> boxes{normal, hidden};
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(boxes));
  // Measured 0.4 wide: the gap is (1 - 0.6) / 3 and the second centre lands at 0.4667 + 0.2.
  EXPECT_NEAR(camera->WorldToViewportPoint(hidden->transform()->position()).x, 0.8f / 3 + 0.4f, kTolerance);
  EXPECT_EQ(hidden->transform()->localScale(), Vector3::zero());
  EXPECT_NEAR(hidden->transform()->position().y, 1, kTolerance);
}

TEST_F(ScreenDistributionTest, AZeroScaledAncestorIsPutBackAsItWas) {
  MakeCamera("Main Camera", true);
  Transform* parent = MakeAt({2, 3, 4});
  parent->SetLocalScale(Vector3::zero());
  auto* child = GameObject::Create("Child", parent);
  child->transform()->SetLocalScale({2, 2, 2});
  auto* collider = child->AddComponent<BoxCollider>();
  std::vector<::Engine::Collider*> boxes{collider};
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(boxes));
  EXPECT_EQ(parent->localScale(), Vector3::zero());
  EXPECT_EQ(parent->position(), Vector3(2, 3, 4));
  EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(ScreenDistributionTest, ABoxBeyondTheRightEdgeIsMeasuredFromOne) {
  Camera* camera = MakeCamera("Main Camera", true);
  // 0.1 of the view wide, entirely right of it: width counts from 1 to its right side (0.6).
  BoxCollider* far = MakeBox(0.1f, {ViewWidth(), 0, 0});
  BoxCollider* normal = MakeBox(0.2f, {});
  std::vector<::Engine::Collider*> boxes{far, normal};
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(boxes));
  const float width = 1.55f - 1.0f, gap = (1 - width - 0.2f) / 3;
  EXPECT_NEAR(camera->WorldToViewportPoint(normal->bounds().min()).x, gap + width + gap, kTolerance);
}

TEST_F(ScreenDistributionTest, CameraChoice) {
  Transform* item = MakeAt({0, 0, 0});
  std::vector<Transform*> one{item};
  {
    ::Engine::LogCapture capture;
    ::Engine::Log::SetEnabled(false);
    ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>(one));
    ::Engine::Log::SetEnabled(true);
    EXPECT_EQ(
        capture.Count(::Engine::LogType::Error,
                      "Could not distribute transforms on screen - no camera found to retrieve screen from."),
        1);
    EXPECT_EQ(item->position(), Vector3(0, 0, 0));
  }
  Camera* main = MakeCamera("Main Camera", true);
  Camera* side = MakeCamera("Side", false);
  side->transform()->SetPosition({100, 0, -10});
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>(one), side);
  EXPECT_NEAR(item->position().x, 100, kTolerance);  // the given camera, not the main one
  ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>(one));
  EXPECT_NEAR(main->WorldToViewportPoint(item->position()).x, 0.5f, kTolerance);
  EXPECT_NEAR(item->position().x, 0, kTolerance);
}

TEST_F(ScreenDistributionTest, MissingEntriesAreRefusedBeforeAnythingMoves) {
  MakeCamera("Main Camera", true);
  Transform* item = MakeAt({3, 0, 0});
  std::vector<Transform*> transforms{item, nullptr};
  try {
    ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const>(transforms));
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "transforms");
  }
  EXPECT_EQ(item->position(), Vector3(3, 0, 0));
  std::vector<::Engine::Collider*> colliders{nullptr};
  EXPECT_THROW(ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const>(colliders)),
               ::Engine::ArgumentException);
}

}  // namespace
}  // namespace Utils::Engine::ScreenDistribution
