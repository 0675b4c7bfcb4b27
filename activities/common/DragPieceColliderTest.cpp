/*
 * Checks collider mode with a real camera and box colliders: a piece is pressed through its
 * collider, dragged by screen points and dropped on boxes. World points are projected to the
 * screen to place the finger, so the expected positions follow from the camera's distance to each
 * plane. The tests cover the press offset, the order and layers of the drop list, and a piece
 * whose collider sits on a child.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/DragPiece.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/ui/UiSceneTest.h"

namespace Activities {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// A 3D scene seen by a perspective camera at (0, 0, -10) looking along +z, pressed through its
// colliders: pieces at depth 10 left of the centre, a basket at depth 10 on the right and a
// deeper box further right.
class DragPieceColliderTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::PhysicsRaycaster>();
    // Seen from z = -10, the basket is 3 aside at depth 10 and the deep box 6 aside at depth 20:
    // both slopes are 0.3, so one ray meets both.
    basket = Box("Basket", {3, 0, 0}, 2);
    // On the same ray from the camera as the basket, behind it.
    deepBox = Box("DeepBox", {6, 0, 10}, 2);
  }

  GameObject* Box(const char* name, Vector3 at, float size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->size = {size, size, size};
    return go;
  }
  DragPiece* Piece(const char* name, Vector3 at) {
    auto* piece = Box(name, at, 1)->AddComponent<DragPiece>();
    piece->SetHome();
    return piece;
  }
  Vector2 ScreenOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }
  float Depth(Vector3 world) const { return camera->WorldToScreenPoint(world).z; }

  Engine::Camera* camera = nullptr;
  GameObject* basket = nullptr;
  GameObject* deepBox = nullptr;
};

TEST_F(DragPieceColliderTest, FollowsOnThePlaneAtThePressDepthKeepingItsOffsetFromTheFinger) {
  auto* piece = Piece("Apple", {-3, 0, 0});
  piece->settings.colliderMode = true;
  std::vector<Vector3> followed;
  // onFollow runs before the move, so these are the places the piece is about to leave.
  piece->onFollow = [&](DragPiece& p) { followed.push_back(p.transform()->position()); };
  // Pressed on the front face above the centre: the finger meets the plane z = 0 (depth 10) at
  // (-3, 0.3, -0.5) × 10 / 9.5, so the piece sits (0.158, -0.316) from it.
  Input::TouchDown(0, ScreenOf({-3, 0.3f, -0.5f}));
  Step();
  ASSERT_TRUE(piece->isHeld());
  Input::TouchMove(0, ScreenOf({-1, 1, 0}));
  Step();
  Input::TouchMove(0, ScreenOf({0, 2, 0}));
  Step();
  Vector3 at = piece->transform()->position();
  // The finger ends at (0, 2) on the plane. The x offset is -3 + 3 × 10 / 9.5 = 3 / 19, and the y
  // offset is -0.3 × 10 / 9.5 = -6 / 19.
  EXPECT_NEAR(at.x, 3.0f / 19, 1e-3f);
  EXPECT_NEAR(at.y, 2 - 6.0f / 19, 1e-3f);
  EXPECT_NEAR(at.z, 0, 1e-3f);
  EXPECT_NEAR(Depth(at), 10, 1e-3f);
  EXPECT_FALSE(followed.empty());
  Input::TouchUp(0);
  Step();
  EXPECT_FALSE(piece->isHeld());
}

TEST_F(DragPieceColliderTest, ADropListsTheCollidersUnderThePointerNearestFirstOnTheDropLayers) {
  auto* piece = Piece("Apple", {-3, 0, 0});
  piece->settings.colliderMode = true;
  // The nearer basket fails this test, so the target comes from further down the list.
  piece->dropTest = DropOnNameContaining("Deep");
  std::vector<std::string> drops;
  piece->onDrop = [&](DragPiece&, GameObject* target, const std::vector<Engine::RaycastResult>& hits) {
    // Each line gives the target first, then the whole list in its order.
    std::string line = target ? target->name() : "nothing";
    for (auto& hit : hits) line += " " + hit.gameObject->name();
    drops.push_back(line);
  };
  ActivityTest::Drag(ScreenOf({-3, 0, 0}), ScreenOf({3, 0, 0}));
  // The piece itself is under the pointer too, and left out.
  ASSERT_EQ(drops, (std::vector<std::string>{"DeepBox Basket DeepBox"}));

  deepBox->SetLayer(9);
  // Clears bit 9 alone, so the ray passes by the deep box and meets the other layers as before.
  // The basket is then the one hit left, and it fails the test.
  piece->settings.dropLayers = ~(1 << 9);
  // The first drop left the piece at the basket; the second press expects it at (-3, 0, 0).
  piece->ReturnHome();
  ActivityTest::Drag(ScreenOf({-3, 0, 0}), ScreenOf({3, 0, 0}));
  EXPECT_EQ(drops.back(), "nothing Basket");
}

TEST_F(DragPieceColliderTest, APieceHeldByAChildColliderMovesWholeAndMaySitOnTheFinger) {
  auto* body = GameObject::Create("Part");
  body->transform()->SetPosition({-3, 0, 0});
  auto* image = Box("image", {0, 0, 0}, 1);
  // Without keeping its world place, the child's local zero puts it on the body at (-3, 0, 0).
  image->transform()->SetParent(body->transform(), false);
  auto* piece = body->AddComponent<DragPiece>();
  piece->settings.colliderMode = true;
  // The press is 0.3 above the centre, yet with no offset kept the body ends exactly on the
  // finger's point.
  piece->settings.keepPressOffset = false;
  piece->dropTest = DropOnObject(basket);
  GameObject* dropped = nullptr;
  piece->onDrop = [&](DragPiece&, GameObject* target, const auto&) { dropped = target; };
  Input::TouchDown(0, ScreenOf({-3, 0.3f, -0.5f}));
  Step();
  ASSERT_TRUE(piece->isHeld());
  Input::TouchMove(0, ScreenOf({0, 2, 0}));
  Step();
  // At y 0.5 the ray still enters the basket, which reaches from -1 to 1.
  Input::TouchMove(0, ScreenOf({3, 0.5f, 0}));
  Step();
  EXPECT_NEAR((body->transform()->position() - Vector3{3, 0.5f, 0}).magnitude(), 0, 1e-3f);
  EXPECT_NEAR((image->transform()->position() - Vector3{3, 0.5f, 0}).magnitude(), 0, 1e-3f);
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(dropped, basket);
}

}  // namespace
}  // namespace Activities
