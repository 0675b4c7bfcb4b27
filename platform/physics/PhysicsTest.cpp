#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/TestWorld.h"
#include "platform/scene/Transform.h"

namespace Engine {
namespace {

class PhysicsTest : public TestWorld {
 protected:
  template <class C>
  static C* Make(const char* name, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<C>();
  }
};

TEST_F(PhysicsTest, RaycastsSeeEnabledCollidersOnTheirLayersNearestFirst) {
  auto* nearBox = Make<BoxCollider>("near", {0, 0, 5});
  auto* farSphere = Make<SphereCollider>("far", {0, 0, 10});
  farSphere->radius = 1;
  auto* hidden = Make<BoxCollider>("hidden", {0, 0, 2});
  hidden->SetEnabled(false);
  auto* aside = Make<BoxCollider>("aside", {3, 0, 5});
  LayerMask::SetLayerName(8, "Touch");
  farSphere->gameObject()->SetLayer(8);

  Ray ray({0, 0, 0}, {0, 0, 1});
  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, nearBox);
  EXPECT_FLOAT_EQ(all[0].distance, 4.5f);
  EXPECT_EQ(all[0].normal, Vector3::back());
  EXPECT_EQ(all[1].collider, farSphere);
  EXPECT_FLOAT_EQ(all[1].distance, 9);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask({"Touch"})));
  EXPECT_EQ(hit.collider, farSphere);
  EXPECT_EQ(hit.transform(), farSphere->transform());
  EXPECT_FALSE(Physics::Raycast(ray, hit, 4));
  nearBox->gameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, farSphere);
  EXPECT_EQ(Physics::OverlapSphere({3, 0, 5}, 0.1f).size(), 1u);
  (void)aside;
  // Bounds follow the transform's scale and rotation.
  aside->transform()->SetLocalScale({2, 2, 2});
  aside->transform()->SetEulerAngles({0, 45, 0});
  EXPECT_NEAR(aside->bounds().extents.x, std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(aside->bounds().extents.y, 1, 1e-4);
}

TEST_F(PhysicsTest, TwoDimensionalQueries) {
  auto* box = Make<BoxCollider2D>("box", {0, 0, 0});
  box->size = {2, 2};
  auto* circle = Make<CircleCollider2D>("circle", {5, 0, 0});
  auto* poly = Make<PolygonCollider2D>("tri", {0, 5, 0});
  poly->points = {{-1, -1}, {1, -1}, {0, 1}};
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}), circle);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5.5f}), poly);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 5.9f}), nullptr);
  auto hit = Physics2D::Raycast({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  EXPECT_FLOAT_EQ(hit.distance, 4);
  EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}).size(), 2u);
  auto through = Physics2D::GetRayIntersection(Ray({5, 0, -10}, {0, 0, 1}));
  EXPECT_EQ(through.collider, circle);
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr);
}

struct TriggerLog : MonoBehaviour, ContactHandler {
  std::vector<std::string> events;
  void OnTriggerEnter(Collider* c) override { events.push_back("enter " + c->name()); }
  void OnTriggerExit(Collider* c) override { events.push_back("exit " + c->name()); }
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnCollisionEnter(const Collision& c) override { events.push_back("hit " + c.collider->name()); }
  void OnTriggerEnter2D(Collider2D* c) override { events.push_back("enter2D " + c->name()); }
  void OnTriggerExit2D(Collider2D* c) override { events.push_back("exit2D " + c->name()); }
  int stays = 0;
};

TEST_F(PhysicsTest, TriggersEnterStayAndExit) {
  auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
  zone->isTrigger = true;
  auto* log = zone->gameObject()->AddComponent<TriggerLog>();
  auto* mover = Make<SphereCollider>("ball", {5, 0, 0});
  auto* body = mover->gameObject()->AddComponent<Rigidbody>();
  body->isKinematic = true;
  Step();
  EXPECT_TRUE(log->events.empty());
  mover->transform()->SetPosition({0.5f, 0, 0});
  Step();  // five fixed steps
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball"}));
  EXPECT_EQ(log->stays, 4);
  mover->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball", "exit ball"}));

  // Without a rigid body on either side nothing is reported, as on the phone.
  auto* still = Make<SphereCollider>("still", {0, 0, 0});
  Step();
  EXPECT_EQ(log->events.size(), 2u);
  (void)still;

  auto* area = Make<BoxCollider2D>("area", {20, 0, 0});
  area->isTrigger = true;
  auto* log2 = area->gameObject()->AddComponent<TriggerLog>();
  auto* piece = Make<CircleCollider2D>("piece", {20, 0, 0});
  piece->gameObject()->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
  Step();
  piece->transform()->SetPosition({30, 0, 0});
  Step();
  EXPECT_EQ(log2->events, (std::vector<std::string>{"enter2D piece", "exit2D piece"}));
}

TEST_F(PhysicsTest, RigidBodyFallsUnderGravityAndLandsOnTheGround) {
  // Dropped from 4.905 above the ground's top, a body falls for 1 s (h = g t² / 2).
  auto* ground = Make<BoxCollider>("ground", {0, -0.5f, 0});
  ground->size = {10, 1, 10};
  auto* ball = Make<SphereCollider>("ball", {0, 4.905f + 0.5f, 0});
  auto* log = ball->gameObject()->AddComponent<TriggerLog>();
  auto* body = ball->gameObject()->AddComponent<Rigidbody>();
  float landed = -1;
  for (int frame = 0; frame < 100 && landed < 0; ++frame) {
    Step(0.02f);
    if (!log->events.empty()) landed = Time::time();
  }
  EXPECT_EQ(log->events.front(), "hit ground");
  EXPECT_NEAR(landed, 1.0f, 0.03f);
  StepFrames(10, 0.02f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(body->velocity.y, 0, 1e-3);

  // A kinematic body ignores gravity; a 2D body falls by its gravity scale.
  body->isKinematic = true;
  body->transform()->SetPosition({0, 20, 0});
  StepFrames(5, 0.02f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 20);
  auto* piece = Make<BoxCollider2D>("piece", {50, 0, 0});
  auto* body2 = piece->gameObject()->AddComponent<Rigidbody2D>();
  body2->gravityScale = 2;
  StepFrames(50, 0.02f);  // 1 s
  EXPECT_NEAR(piece->transform()->position().y, -9.81f, 0.25f);
}

}  // namespace
}  // namespace Engine
