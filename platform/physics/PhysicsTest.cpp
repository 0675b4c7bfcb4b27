/*
 * Builds small scenes in a test world, steps it, and compares query results and contact callbacks
 * with expected values. The first tests check rays, overlaps, capsules and falling bodies against
 * numbers worked out by hand. The later ones have each object write its contact calls to one
 * shared list of strings, so both the set of calls and their order are checked. Two reference
 * functions work out the expected calls by testing every pair of colliders. They remember the
 * pairs of the step before, so they must run exactly once after each fixed step.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace Engine {
namespace {

class PhysicsTest : public TestWorld {
 protected:
  // The object is placed before the collider is added, so the collider starts out at its final
  // position.
  template <class C>
  static C* Make(const char* name, Vector3 position) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<C>();
  }
};

// The box in front spans z 4.5 to 5.5 and the sphere of radius 1 starts at z 9, which gives the
// two distances. The disabled box at z 2 would come first if it were not skipped, and the one at x
// 3 lies beside the ray.
TEST_F(PhysicsTest, RaycastsSeeEnabledCollidersOnTheirLayersNearestFirst) {
  auto* nearBox = Make<BoxCollider>("near", {0, 0, 5});
  auto* farSphere = Make<SphereCollider>("far", {0, 0, 10});
  farSphere->radius = 1;
  auto* hidden = Make<BoxCollider>("hidden", {0, 0, 2});
  hidden->SetEnabled(false);
  auto* aside = Make<BoxCollider>("aside", {3, 0, 5});
  // The layer needs its name before GetMask can look it up below. With that mask the ray must pass
  // the nearer box, which stays on its own layer.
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
  // The nearest face is at 4.5, so a ray of length 4 stops short of it.
  EXPECT_FALSE(Physics::Raycast(ray, hit, 4));
  // Deactivating the object must hide its collider from queries just as disabling the collider
  // does, which leaves the sphere as the nearest hit.
  nearBox->gameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, farSphere);
  EXPECT_EQ(Physics::OverlapSphere({3, 0, 5}, 0.1f).size(), 1u);
  (void)aside;
  // Bounds follow the transform's scale and rotation.
  aside->transform()->SetLocalScale({2, 2, 2});
  // The scaled box has a half size of 1. Turned 45 degrees about y, it reaches cos 45 + sin 45 =
  // √2 along x, while its height keeps the half size of 1.
  aside->transform()->SetEulerAngles({0, 45, 0});
  EXPECT_NEAR(aside->bounds().extents.x, std::sqrt(2.0f), 1e-4);
  EXPECT_NEAR(aside->bounds().extents.y, 1, 1e-4);
}

TEST_F(PhysicsTest, TwoDimensionalQueries) {
  auto* box = Make<BoxCollider2D>("box", {0, 0, 0});
  box->size = {2, 2};
  auto* circle = Make<CircleCollider2D>("circle", {5, 0, 0});
  auto* poly = Make<PolygonCollider2D>("tri", {0, 5, 0});
  // In the world the corners are (-1, 4), (1, 4) and (0, 6). At y 5.9 the triangle is only 0.05
  // wide to each side, so the point (0.9, 5.9) is outside it although it is inside its bounding
  // box.
  poly->points = {{-1, -1}, {1, -1}, {0, 1}};
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}), circle);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 5.5f}), poly);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 5.9f}), nullptr);
  // The box's left edge is at x -1, 4 away from the origin of the ray. The circle lies further
  // along the same line, and the triangle's base at y 4 is well above it, hence two hits in all.
  auto hit = Physics2D::Raycast({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  EXPECT_FLOAT_EQ(hit.distance, 4);
  EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}).size(), 2u);
  // The ray runs along z through x 5, so it crosses the plane of the 2D colliders inside the
  // circle.
  auto through = Physics2D::GetRayIntersection(Ray({5, 0, -10}, {0, 0, 1}));
  EXPECT_EQ(through.collider, circle);
  box->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr);
}

struct TriggerLog : MonoBehaviour, ContactHandler {
  std::vector<std::string> events;
  void OnTriggerEnter(Collider* c) override { events.push_back("enter " + c->name()); }
  void OnTriggerExit(Collider* c) override { events.push_back("exit " + c->name()); }
  // Stays are counted instead of listed, so that tests can compare the exact list of enters and
  // exits however many steps a contact lasts.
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
  // A kinematic body stays where the test puts it: it does not fall, yet it still counts as the
  // rigid body that a trigger contact needs.
  body->isKinematic = true;
  Step();
  EXPECT_TRUE(log->events.empty());
  mover->transform()->SetPosition({0.5f, 0, 0});
  Step();  // five fixed steps
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball"}));
  // The first of the five steps reports the enter and the other four report a stay, so a step
  // never gives both for the same pair.
  EXPECT_EQ(log->stays, 4);
  mover->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball", "exit ball"}));

  // Without a rigid body on either side nothing is reported, as on the phone.
  auto* still = Make<SphereCollider>("still", {0, 0, 0});
  // The new sphere sits in the middle of the zone, so the missing body is the one reason for the
  // log to stay at two events.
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

TEST_F(PhysicsTest, CapsuleShapeFollowsItsAxisAndScale) {
  auto* capsule = Make<CapsuleCollider>("pill", {1, 2, 3});
  capsule->radius = 0.5f;
  capsule->height = 4;
  // The segment runs between the centres of the two caps, so its half length is 4 / 2 - 0.5 = 1.5.
  // Around the centre at y 2 that gives 0.5 and 3.5.
  auto shape = capsule->worldShape();
  EXPECT_EQ(shape.start, Vector3(1, 0.5f, 3));
  EXPECT_EQ(shape.end, Vector3(1, 3.5f, 3));
  EXPECT_EQ(capsule->bounds().extents, Vector3(0.5f, 2, 0.5f));
  // Height by the axis's scale, radius by the larger other scale.
  capsule->direction = 0;
  capsule->transform()->SetLocalScale({2, 3, 1});
  shape = capsule->worldShape();
  // The y scale of 3 is the larger of the two across the x axis, so the radius is 0.5 * 3.
  EXPECT_FLOAT_EQ(shape.radius, 1.5f);
  EXPECT_EQ(shape.start, Vector3(-1.5f, 2, 3));  // 8 long: segment half 4 - 1.5
  EXPECT_EQ(capsule->bounds().extents, Vector3(4, 1.5f, 1.5f));
  // Shorter than its width: a sphere.
  capsule->transform()->SetLocalScale({0.5f, 3, 1});
  // The height is now 4 * 0.5 = 2, half of it 1, but the radius is still 1.5. The segment's half
  // length would be negative, so it has to stop at zero, with both ends at the centre.
  shape = capsule->worldShape();
  EXPECT_EQ(shape.start, shape.end);
  // Rotated: the z axis turned to x.
  capsule->transform()->SetLocalScale(Vector3::one());
  capsule->direction = 2;
  capsule->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_EQ(capsule->bounds().extents, Vector3(2, 0.5f, 0.5f));

  // Back to an upright capsule at scale one: the points below are measured against the segment
  // from (1, 0.5, 3) to (1, 3.5, 3) with radius 0.5.
  capsule->transform()->SetEulerAngles({});
  capsule->direction = 1;
  struct Case {
    Vector3 point, closest;
    bool inside;
  };
  // The second point is 0.4 beside and 0.3 above the upper cap's centre, thus 0.5 away: the
  // surface itself counts as inside. The last is 0.5 beside and 0.4 below the lower centre, about
  // 0.64 away, so it is outside although the bounding box contains it.
  for (auto [point, closest, inside] : {
           Case{{1, 2, 3}, {1, 2, 3}, true}, Case{{1.4f, 3.8f, 3}, {1.4f, 3.8f, 3}, true},
           Case{{4, 2, 3}, {1.5f, 2, 3}, false},           // beside the side
           Case{{1, 10, 3}, {1, 4, 3}, false},             // above the top cap
           Case{{1, 0.5f, 1}, {1, 0.5f, 2.5f}, false},     // beside the lower cap's centre
           Case{{1.5f, 0.1f, 3}, {1.5f, 0.1f, 3}, false},  // outside the cap's rounding
       }) {
    EXPECT_EQ(capsule->Contains(point), inside) << point.x << "," << point.y << "," << point.z;
    // The row with y 0.1 is there for the inside test alone. Its second vector just repeats the
    // point and is not the closest point, so it is not compared.
    if (point.y != 0.1f) {
      EXPECT_EQ(capsule->ClosestPoint(point), closest) << point.y;
    }
  }
}

TEST_F(PhysicsTest, CapsuleRaysHitTheSideAndTheCaps) {
  auto* capsule = Make<CapsuleCollider>("pill", {0, 0, 0});
  capsule->radius = 1;
  capsule->height = 4;  // segment from y -1 to 1
  struct Case {
    Vector3 origin, direction;
    bool hits;
    float distance;
    Vector3 normal;
  };
  // A ray at height 1 + s passes s above the top cap's centre. It meets the unit sphere there at x
  // = -√(1 - s²) = -s, so the distance is 5 - s and the normal is (-s, s, 0).
  const float s = std::sqrt(0.5f);
  // A ray that starts inside hits at distance 0 with a normal that points back along the ray.
  for (auto [origin, direction, hits, distance, normal] : {
           Case{{-5, 0, 0}, {1, 0, 0}, true, 4, {-1, 0, 0}},
           Case{{0, 0.5f, 5}, {0, 0, -1}, true, 4, {0, 0, 1}},
           Case{{0, 10, 0}, {0, -1, 0}, true, 8, {0, 1, 0}},   // top cap
           Case{{0, -10, 0}, {0, 1, 0}, true, 8, {0, -1, 0}},  // bottom cap
           Case{{-5, 1 + s, 0}, {1, 0, 0}, true, 5 - s, {-s, s, 0}},
           Case{{-5, 2.5f, 0}, {1, 0, 0}, false, 0, {}},     // above the top
           Case{{-5, 0, 0}, {-1, 0, 0}, false, 0, {}},       // pointing away
           Case{{0, 0, 0}, {1, 0, 0}, true, 0, {-1, 0, 0}},  // from inside
       }) {
    RaycastHit hit;
    Ray ray(origin, direction);
    ASSERT_EQ(capsule->Raycast(ray, hit, 100), hits) << origin.x << "," << origin.y;
    // A miss has no distance, normal or point to compare.
    if (!hits) continue;
    EXPECT_NEAR(hit.distance, distance, 1e-4f) << origin.y;
    EXPECT_NEAR((hit.normal - normal).magnitude(), 0, 1e-4f) << origin.y;
    EXPECT_NEAR((hit.point - ray.GetPoint(distance)).magnitude(), 0, 1e-4f);
  }
  RaycastHit hit;
  // The side is 4 away, just beyond this limit.
  EXPECT_FALSE(capsule->Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 3.9f));

  // Seen by the physics queries and by trigger contacts like any collider.
  auto* box = Make<BoxCollider>("box", {0, 0, 10});
  // The capsule's front is now at z 4, ahead of the box around z 10, so it must come first in the
  // sorted hits.
  capsule->transform()->SetPosition({0, 0, 5});
  auto all = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, capsule);
  EXPECT_FLOAT_EQ(all[0].distance, 4);
  EXPECT_EQ(all[1].collider, box);
  // The sphere's centre is 1.5 above the top cap's centre at y 1, within the radii's sum of 1.6.
  // The next one is √(1.2² + 0.9²) = 1.5 from that cap centre with a sum of just 1.2, so a test
  // against the bounding box alone would wrongly find it.
  EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 5}, 0.6f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({1.2f, 1.9f, 5}, 0.2f).empty());  // in the box round the cap only

  capsule->isTrigger = true;
  auto* log = capsule->gameObject()->AddComponent<TriggerLog>();
  auto* ball = Make<SphereCollider>("ball", {5, 0, 5});
  ball->radius = 0.25f;
  ball->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
  auto* other = Make<CapsuleCollider>("rod", {0, 8, 5});
  other->direction = 0;
  other->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
  Step();
  EXPECT_TRUE(log->events.empty());
  // The ball is 1.1 from the capsule's axis, within 1 + 0.25.
  ball->transform()->SetPosition({1.1f, 0, 5});
  other->transform()->SetPosition({1.9f, 3.2f, 5});  // the rod's end near the top cap, apart
  Step();
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball"}));
  other->transform()->SetPosition({1.5f, 1.8f, 5});
  Step();
  // The ball has not left, so its enter is not repeated. The rod is added once its end really
  // meets the rounded cap.
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter ball", "enter rod"}));
}

TEST_F(PhysicsTest, RigidBodyFallsUnderGravityAndLandsOnTheGround) {
  // Dropped from 4.905 above the ground's top, a body falls for 1 s (h = g t² / 2).
  auto* ground = Make<BoxCollider>("ground", {0, -0.5f, 0});
  ground->size = {10, 1, 10};
  // The extra 0.5 is the ball's radius: its lowest point starts 4.905 above the ground's top at y
  // 0, and 9.81 * 1² / 2 = 4.905.
  auto* ball = Make<SphereCollider>("ball", {0, 4.905f + 0.5f, 0});
  auto* log = ball->gameObject()->AddComponent<TriggerLog>();
  auto* body = ball->gameObject()->AddComponent<Rigidbody>();
  float landed = -1;
  // Stops at the first contact, or after 100 frames of 0.02 s, twice the time the fall should
  // take. A ball that never lands leaves the time at -1.
  for (int frame = 0; frame < 100 && landed < 0; ++frame) {
    Step(0.02f);
    if (!log->events.empty()) landed = Time::time();
  }
  EXPECT_EQ(log->events.front(), "hit ground");
  // Contacts are found at whole steps of 0.02 s, so the tolerance allows one and a half of them.
  EXPECT_NEAR(landed, 1.0f, 0.03f);
  StepFrames(10, 0.02f);
  // At rest the centre is one radius above the ground, and the contact must have taken away the
  // falling speed, or the velocity would keep growing under gravity.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(body->velocity.y, 0, 1e-3);

  // A kinematic body ignores gravity; a 2D body falls by its gravity scale.
  body->isKinematic = true;
  body->transform()->SetPosition({0, 20, 0});
  StepFrames(5, 0.02f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 20);
  auto* piece = Make<BoxCollider2D>("piece", {50, 0, 0});
  auto* body2 = piece->gameObject()->AddComponent<Rigidbody2D>();
  // Twice the gravity for 1 s gives 19.62 * 1² / 2 = 9.81 downwards. Summing the movement over 50
  // steps can differ from that by about 0.2, which the tolerance allows.
  body2->gravityScale = 2;
  StepFrames(50, 0.02f);  // 1 s
  EXPECT_NEAR(piece->transform()->position().y, -9.81f, 0.25f);
}

// Records every contact call of its object, by the two colliders' names.
struct ContactLog : MonoBehaviour, ContactHandler {
  // Must be set before the first contact, since each callback writes through it without a check.
  std::vector<std::string>* log = nullptr;
  // Both enter and stay overwrite the entry, so it shows the body named by the latest of these
  // calls. An exit leaves it as it was.
  std::map<std::string, Rigidbody*> bodies;  // the body each collision named, by the other's name
  std::map<std::string, Rigidbody2D*> bodies2D;
  // Writes the call, the object that received it and the other one, as in "collision-enter
  // floor|part". The 2D callbacks use the same words, so that the references can serve both kinds.
  void Add(const char* what, const std::string& other) {
    log->push_back(std::string(what) + " " + name() + "|" + other);
  }
  void OnTriggerEnter(Collider* c) override { Add("trigger-enter", c->name()); }
  void OnTriggerStay(Collider* c) override { Add("trigger-stay", c->name()); }
  void OnTriggerExit(Collider* c) override { Add("trigger-exit", c->name()); }
  void OnCollisionEnter(const Collision& c) override { Collided("collision-enter", c); }
  void OnCollisionStay(const Collision& c) override { Collided("collision-stay", c); }
  void OnCollisionExit(const Collision& c) override { Add("collision-exit", c.collider->name()); }
  void OnTriggerEnter2D(Collider2D* c) override { Add("trigger-enter", c->name()); }
  void OnTriggerStay2D(Collider2D* c) override { Add("trigger-stay", c->name()); }
  void OnTriggerExit2D(Collider2D* c) override { Add("trigger-exit", c->name()); }
  void OnCollisionEnter2D(const Collision2D& c) override { Collided2D("collision-enter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Collided2D("collision-stay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("collision-exit", c.collider->name()); }
  void Collided(const char* what, const Collision& c) {
    Add(what, c.collider->name());
    bodies[c.collider->name()] = c.rigidbody;
  }
  void Collided2D(const char* what, const Collision2D& c) {
    Add(what, c.collider->name());
    bodies2D[c.collider->name()] = c.rigidbody;
  }
};

// All objects made through this fixture write to the same list, which keeps the order of calls
// across objects. Nothing empties it between steps; a test that wants the calls of one step clears
// it first.
class PhysicsContactTest : public PhysicsTest {
 protected:
  // Inside the fixture this name hides the collider class of the same name, which is why the tests
  // below write Engine::Collider for the type.
  template <class C>
  C* Collider(const char* name, Vector3 position, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    go->AddComponent<ContactLog>()->log = &log;
    return go->AddComponent<C>();
  }
  // Advances the world by the length of one fixed step, whereas a plain Step() runs five, so that
  // the log can be matched with a single round of contacts.
  static void FixedStep() { Step(Time::fixedDeltaTime()); }
  std::vector<std::string> log;
};

TEST_F(PhysicsContactTest, ReparentingMovesAColliderAndItsContactsToTheNewBody) {
  // 3D and 2D alike: "part" starts under body A, beside A's own "hull" and on the static "floor".
  auto* a = GameObject::Create("A");
  auto* bodyA = a->AddComponent<Rigidbody>();
  bodyA->isKinematic = true;
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({10, 0, 0});
  auto* bodyB = b->AddComponent<Rigidbody>();
  bodyB->isKinematic = true;
  auto* floor = Collider<BoxCollider>("floor", {0, -0.5f, 0});
  auto* hull = Collider<BoxCollider>("hull", {0.5f, 1.0f, 0}, a->transform());
  // The sphere reaches down to y -0.2 and up to 0.8, so it overlaps both the floor, whose top is
  // at 0, and the hull, whose underside is at 0.5. The floor and the hull do not touch each other.
  auto* part = Collider<SphereCollider>("part", {0, 0.3f, 0}, a->transform());

  auto* a2 = GameObject::Create("A2");
  auto* bodyA2 = a2->AddComponent<Rigidbody2D>();
  bodyA2->SetIsKinematic(true);
  auto* b2 = GameObject::Create("B2");
  auto* bodyB2 = b2->AddComponent<Rigidbody2D>();
  bodyB2->SetIsKinematic(true);
  auto* floor2 = Collider<BoxCollider2D>("floor2", {100, -0.5f, 0});
  Collider<BoxCollider2D>("hull2", {100.5f, 1.0f, 0}, a2->transform());
  auto* part2 = Collider<CircleCollider2D>("part2", {100, 0.3f, 0}, a2->transform());

  FixedStep();
  // A body's own colliders never meet.
  EXPECT_EQ(log, (std::vector<std::string>{"collision-enter floor|part", "collision-enter part|floor",
                                           "collision-enter floor2|part2", "collision-enter part2|floor2"}));
  EXPECT_EQ(floor->GetComponent<ContactLog>()->bodies["part"], bodyA);
  EXPECT_EQ(floor2->GetComponent<ContactLog>()->bodies2D["part2"], bodyA2);

  // The part has to keep its place in the world under the new parent, although body B stands at x
  // 10; otherwise the floor contact would end instead of going on.
  part->transform()->SetParent(b->transform());
  part2->transform()->SetParent(b2->transform());
  EXPECT_EQ(part->attachedRigidbody(), bodyB);
  EXPECT_EQ(part2->attachedRigidbody(), bodyB2);
  log.clear();
  FixedStep();
  // The contact went on as a stay, and that call must name the new body, not the one remembered
  // from the enter.
  EXPECT_EQ(floor->GetComponent<ContactLog>()->bodies["part"], bodyB);
  EXPECT_EQ(floor2->GetComponent<ContactLog>()->bodies2D["part2"], bodyB2);
  // Changing the body does not restart a contact, so the floor pairs stay. The hull still belongs
  // to A while the part belongs to B, so their old overlap now counts and enters. Pairs come in
  // the order of their ids, both sides of a pair together, and 3D before 2D.
  EXPECT_EQ(log, (std::vector<std::string>{"collision-stay floor|part", "collision-stay part|floor",
                                           "collision-enter hull|part", "collision-enter part|hull",
                                           "collision-stay floor2|part2", "collision-stay part2|floor2",
                                           "collision-enter hull2|part2", "collision-enter part2|hull2"}));
  (void)hull;

  // A body added above a collider takes it; a destroyed one lets it go.
  auto* holder = GameObject::Create("holder");
  auto* loose = Collider<BoxCollider>("loose", {}, holder->transform());
  EXPECT_EQ(loose->attachedRigidbody(), nullptr);
  auto* added = holder->AddComponent<Rigidbody>();
  // The collider knows its new body at once, with no step in between.
  EXPECT_EQ(loose->attachedRigidbody(), added);
  Destroy(added);
  // Destroy takes effect at the end of a frame, so one has to pass before the collider is seen
  // without its body.
  Step();
  EXPECT_EQ(loose->attachedRigidbody(), nullptr);
  auto* holder2 = GameObject::Create("holder2");
  auto* loose2 = Collider<CircleCollider2D>("loose2", {}, holder2->transform());
  auto* added2 = holder2->AddComponent<Rigidbody2D>();
  EXPECT_EQ(loose2->attachedRigidbody(), added2);
  Destroy(added2);
  Step();
  EXPECT_EQ(loose2->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsContactTest, ABodyPushedOutOfOneColliderMeetsTheNextInTheSameStep) {
  // The floor pushes the box up by 0.1, into the ceiling it did not touch before the push.
  auto* floor = Collider<BoxCollider>("floor", {0, -0.5f, 0});
  floor->size = {10, 1, 10};
  auto* ceiling = Collider<BoxCollider>("ceiling", {0, 1.45f, 0});
  ceiling->size = {10, 1, 10};
  // The box spans y -0.1 to 0.9, below the ceiling's underside at 0.95. Pushed up by 0.1 it
  // reaches 1.0 and overlaps the ceiling by 0.05, and being pushed back by that much leaves it at
  // 0.45.
  auto* box = Collider<BoxCollider>("box", {0, 0.4f, 0});
  // The body is not kinematic, so contacts can push it. Without gravity, nothing else moves it.
  box->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
  FixedStep();
  EXPECT_EQ(log, (std::vector<std::string>{"collision-enter floor|box", "collision-enter box|floor",
                                           "collision-enter ceiling|box", "collision-enter box|ceiling"}));
  // Pushed back down out of the ceiling: the box ends between the two.
  EXPECT_NEAR(box->transform()->position().y, 0.45f, 1e-4);
}

// The contact calls one step must make, found by testing every pair: the pairs of colliders of
// different bodies (at least one) that overlap, in the order of their instance ids; entered or
// staying by the pairs of the step before; then the pairs that ended.
template <class C>
std::vector<std::string> Expected(const std::vector<C*>& colliders, std::set<std::pair<int, int>>& before,
                                  auto&& overlap) {
  // The map is sorted by the pair of ids, so walking through it gives the order in which the calls
  // must come.
  std::map<std::pair<int, int>, std::pair<C*, C*>> now;
  for (std::size_t i = 0; i < colliders.size(); ++i)
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      C *a = colliders[i], *b = colliders[j];
      auto *ra = a->attachedRigidbody(), *rb = b->attachedRigidbody();
      // Skips pairs without any body and pairs on the same body, before the overlap test.
      // Positions are read after the step, so contacts must be those of where the bodies ended up.
      if ((!ra && !rb) || ra == rb || !overlap(a, b)) continue;
      // The lower id goes first whatever the order of the list, so a pair has the same key in
      // every step and its two calls come in a fixed order.
      if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
      now[{a->GetInstanceID(), b->GetInstanceID()}] = {a, b};
    }
  std::vector<std::string> calls;
  auto add = [&](const char* phase, C* a, C* b) {
    // One trigger in the pair is enough to make the calls on both sides trigger calls.
    std::string kind = a->isTrigger || b->isTrigger ? "trigger-" : "collision-";
    calls.push_back(kind + phase + " " + a->name() + "|" + b->name());
    calls.push_back(kind + phase + " " + b->name() + "|" + a->name());
  };
  for (auto& [key, pair] : now) add(before.count(key) ? "stay" : "enter", pair.first, pair.second);
  std::set<std::pair<int, int>> next;
  for (auto& [key, pair] : now) next.insert(key);
  // This step's pairs become the ones to compare with next time. A second call for the same step
  // would turn its enters into stays.
  before = std::move(next);
  return calls;
}

TEST_F(PhysicsContactTest, ManyCollidersGiveTheContactsOfATestOfEveryPair) {
  // A field of static shapes of every kind, some triggers, and kinematic bodies (some with a
  // second collider on a child) crossing it. Exits are left out: the reference would need the
  // names of colliders it no longer sees, and the enter/stay calls show every pair anyway.
  std::mt19937 rng(11);
  // Each call advances the one seeded generator, so adding, removing or moving a call changes
  // everything placed after it.
  auto coord = [&](float range) { return std::uniform_real_distribution<float>(0, range)(rng); };
  std::vector<Engine::Collider*> all3D;
  std::vector<Collider2D*> all2D;
  std::vector<Rigidbody*> bodies;
  std::vector<Rigidbody2D*> bodies2D;
  for (int i = 0; i < 160; ++i) {
    std::string name = "s" + std::to_string(i);
    Vector3 at(coord(24), coord(24), coord(2));
    Engine::Collider* c;
    if (i % 2) {
      auto* box = Collider<BoxCollider>(name.c_str(), at);
      box->size = {0.5f + coord(2), 0.5f + coord(2), 0.5f + coord(2)};
      box->transform()->SetEulerAngles({0, 0, coord(90)});
      c = box;
    } else {
      auto* sphere = Collider<SphereCollider>(name.c_str(), at);
      sphere->radius = 0.2f + coord(1);
      c = sphere;
    }
    c->isTrigger = i % 7 == 0;
    all3D.push_back(c);
    Collider2D* c2;
    Vector3 at2(coord(24), coord(24), 0);
    std::string name2 = "t" + std::to_string(i);
    switch (i % 3) {
      case 0: {
        auto* box = Collider<BoxCollider2D>(name2.c_str(), at2);
        box->size = {0.5f + coord(2), 0.5f + coord(2)};
        box->transform()->SetEulerAngles({0, 0, coord(90)});
        c2 = box;
        break;
      }
      case 1: {
        auto* circle = Collider<CircleCollider2D>(name2.c_str(), at2);
        circle->radius = 0.2f + coord(1);
        c2 = circle;
        break;
      }
      default: {
        auto* poly = Collider<PolygonCollider2D>(name2.c_str(), at2);
        poly->points = {{-coord(1), -coord(1)}, {coord(1), -coord(1)}, {0, 0.2f + coord(1)}};
        c2 = poly;
      }
    }
    c2->isTrigger = i % 5 == 0;
    all2D.push_back(c2);
  }
  for (int i = 0; i < 24; ++i) {
    std::string name = "b" + std::to_string(i);
    auto* sphere = Collider<SphereCollider>(name.c_str(), {coord(24), coord(24), coord(2)});
    auto* body = sphere->gameObject()->AddComponent<Rigidbody>();
    // Kinematic bodies move by their velocity and are not pushed out of what they meet, so they
    // cross the field. The speed has no z part, which keeps them within the depth of the shapes.
    body->isKinematic = true;
    body->velocity = {coord(20) - 10, coord(20) - 10, 0};
    bodies.push_back(body);
    all3D.push_back(sphere);
    std::string name2 = "c" + std::to_string(i);
    auto* box = Collider<BoxCollider2D>(name2.c_str(), {coord(24), coord(24), 0});
    auto* body2 = box->gameObject()->AddComponent<Rigidbody2D>();
    body2->SetIsKinematic(true);
    body2->velocity = {coord(20) - 10, coord(20) - 10};
    bodies2D.push_back(body2);
    all2D.push_back(box);
    // The arm is on a child and so belongs to the parent's body. It may overlap its own body's
    // collider, which must not be reported.
    if (i % 3 == 0) {
      all3D.push_back(Collider<BoxCollider>(
          (name + "-arm").c_str(), sphere->transform()->position() + Vector3(1, 0, 0), sphere->transform()));
      all2D.push_back(Collider<CircleCollider2D>(
          (name2 + "-arm").c_str(), box->transform()->position() + Vector3(1, 0, 0), box->transform()));
    }
  }
  auto overlap3D = [](Engine::Collider* a, Engine::Collider* b) {
    auto *sa = dynamic_cast<SphereCollider*>(a), *sb = dynamic_cast<SphereCollider*>(b);
    if (sa && sb) {
      float r = sa->worldRadius() + sb->worldRadius();
      return (sa->worldCenter() - sb->worldCenter()).sqrMagnitude() <= r * r;
    }
    // Puts the sphere, if there is one, second. A box is tested by its world bounds even when it
    // is turned, and touching counts as overlapping.
    if (sa) std::swap(a, b), std::swap(sa, sb);
    if (sb) return a->bounds().SqrDistance(sb->worldCenter()) <= sb->worldRadius() * sb->worldRadius();
    return a->bounds().Intersects(b->bounds());
  };
  // Uses the colliders' own shape test, so the 2D half checks which pairs are found and in what
  // order, not the shapes' geometry.
  auto overlap2D = [](Collider2D* a, Collider2D* b) { return a->Overlaps(*b); };
  std::set<std::pair<int, int>> before3D, before2D;
  int contacts = 0;
  for (int step = 0; step < 30; ++step) {
    log.clear();
    FixedStep();
    auto expected = Expected(all3D, before3D, overlap3D);
    auto expected2D = Expected(all2D, before2D, overlap2D);
    expected.insert(expected.end(), expected2D.begin(), expected2D.end());
    // The reference makes no exit calls, so they are taken out before the comparison.
    std::erase_if(log, [](const std::string& call) { return call.find("-exit") != std::string::npos; });
    ASSERT_EQ(log, expected) << "step " << step;
    contacts += static_cast<int>(expected.size());
  }
  // Two empty lists would also be equal, so this makes sure that the field produced contacts. Each
  // touching pair adds two calls per step.
  EXPECT_GT(contacts, 400) << "the field should make many contacts";
}

// Every call one step must make, exits included, found by testing every pair of the usable
// colliders; `before` holds the pairs of the step before.
template <class C>
struct EveryPair {
  struct Seen {
    // Kept from one step to the next, during which a collider may be destroyed. The reference then
    // gives null, where a plain pointer would dangle.
    Ref<C> a, b;
    // The kind of the pair when it last touched, which its exit call uses.
    bool trigger = false;
  };
  std::map<std::pair<int, int>, Seen> before;

  std::vector<std::string> Calls(const std::vector<C*>& colliders, auto&& overlap) {
    // Disabled colliders and those of inactive objects are left out here. Their pairs are then
    // missing from this step, so they get an exit while both colliders still exist.
    std::vector<C*> usable;
    for (C* c : colliders)
      if (c && c->isQueryable()) usable.push_back(c);
    std::map<std::pair<int, int>, Seen> now;
    for (std::size_t i = 0; i < usable.size(); ++i)
      for (std::size_t j = i + 1; j < usable.size(); ++j) {
        C *a = usable[i], *b = usable[j];
        auto *ra = a->attachedRigidbody(), *rb = b->attachedRigidbody();
        if ((!ra && !rb) || ra == rb || !overlap(a, b)) continue;
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        now[{a->GetInstanceID(), b->GetInstanceID()}] = {Ref<C>(a), Ref<C>(b), a->isTrigger || b->isTrigger};
      }
    std::vector<std::string> calls;
    auto add = [&](const char* phase, const Seen& seen) {
      std::string kind = seen.trigger ? "trigger-" : "collision-";
      calls.push_back(kind + phase + " " + seen.a.Get()->name() + "|" + seen.b.Get()->name());
      calls.push_back(kind + phase + " " + seen.b.Get()->name() + "|" + seen.a.Get()->name());
    };
    for (auto& [key, seen] : now) add(before.count(key) ? "stay" : "enter", seen);
    // Exits come after all enters and stays. A pair with a destroyed collider ends without a call,
    // as there is no name left to report.
    for (auto& [key, seen] : before)
      if (!now.count(key) && seen.a.Get() && seen.b.Get()) add("exit", seen);
    // Replaced last, because the phases and the exits above still need the old pairs.
    before = std::move(now);
    return calls;
  }
};

TEST_F(PhysicsContactTest, ContactsFollowEveryChangeOfStandingColliders) {
  // A body that stands still among colliders without bodies: nothing moves from step to step
  // but what each case changes, and the calls are those of a test of every pair.
  auto* mover = Collider<SphereCollider>("mover", {0, 0, 0});
  mover->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
  // The box's left face is at x 0.4, inside the sphere's radius of 0.5, so this pair touches from
  // the start.
  auto* near = Collider<BoxCollider>("near", {0.9f, 0, 0});
  auto* far = Collider<BoxCollider>("far", {5, 0, 0});
  auto* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({0, 5, 0});
  auto* child = Collider<BoxCollider>("child", {0, 5, 0}, holder->transform());
  auto* zone = Collider<SphereCollider>("zone", {0, -3, 0});
  zone->isTrigger = true;
  auto* capsule = Collider<CapsuleCollider>("capsule", {0, 0, 4});
  std::vector<Engine::Collider*> all3D{mover, near, far, child, zone, capsule};

  auto* mover2 = Collider<CircleCollider2D>("mover2", {100, 0, 0});
  mover2->gameObject()->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
  auto* near2 = Collider<BoxCollider2D>("near2", {100.9f, 0, 0});
  auto* far2 = Collider<CircleCollider2D>("far2", {105, 0, 0});
  auto* holder2 = GameObject::Create("holder2");
  holder2->transform()->SetPosition({100, 5, 0});
  auto* child2 = Collider<BoxCollider2D>("child2", {100, 5, 0}, holder2->transform());
  auto* zone2 = Collider<BoxCollider2D>("zone2", {100, -3, 0});
  zone2->isTrigger = true;
  std::vector<Collider2D*> all2D{mover2, near2, far2, child2, zone2};

  // Filled in by one change and used by later ones, through the lambdas' references, so those
  // changes must keep their order.
  GameObject* extra = nullptr;
  GameObject* grand = nullptr;
  Rigidbody* farBody = nullptr;
  Rigidbody2D* farBody2 = nullptr;
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up: each one starts from the scene the previous ones left. The first changes
  // nothing and records the contacts of the starting scene.
  std::vector<Change> changes{
      {"standing", [] {}},
      {"a collider moved in",
       [&] {
         far->transform()->SetPosition({0.8f, 0.5f, 0});
         far2->transform()->SetPosition({100.8f, 0.5f, 0});
       }},
      {"a parent moved its collider in",
       [&] {
         // The child is not touched itself; it must follow its parent. Its underside comes down to
         // y 0.4, within the sphere.
         holder->transform()->SetPosition({0, 0.9f, 0});
         holder2->transform()->SetPosition({100, 0.9f, 0});
       }},
      {"a box made smaller", [&] {
         // Around x 0.9 the box now begins at 0.8, so the contact ends without any transform
         // having moved.
         near->size = {0.2f, 0.2f, 0.2f};
         near2->size = {0.2f, 0.2f};
       }},
      {"a box moved off its centre", [&] {
         // The centre shifts the shape to x 0.1, back inside the sphere, while the object stays in
         // place.
         near->center = {-0.8f, 0, 0};
         near2->offset = {-0.8f, 0};
       }},
      {"a parent scaled", [&] {
         // The child keeps its centre at y 0.9 but shrinks to a half size of 0.1, so it ends at
         // 0.8, out of reach.
         holder->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
         holder2->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
       }},
      {"a parent turned", [&] {
         // At full size and turned 45 degrees, the child reaches 0.707 down from 0.9, to about
         // 0.19, and touches again.
         holder->transform()->SetLocalScale({1, 1, 1});
         holder2->transform()->SetLocalScale({1, 1, 1});
         holder->transform()->SetEulerAngles({0, 0, 45});
         holder2->transform()->SetEulerAngles({0, 0, 45});
       }},
      {"a sphere grown to the trigger", [&] { zone->radius = 3; }},
      {"a trigger moved to the body", [&] { zone2->transform()->SetPosition({100, -0.9f, 0}); }},
      {"a capsule lengthened", [&] { capsule->height = 9; capsule->direction = 2; }},
      {"a circle shrunk", [&] { far2->radius = 0.05f; }},
      {"colliders disabled", [&] {
         far->SetEnabled(false);
         child2->SetEnabled(false);
       }},
      {"colliders enabled", [&] {
         far->SetEnabled(true);
         child2->SetEnabled(true);
       }},
      {"an object deactivated", [&] {
         holder->SetActive(false);
         holder2->SetActive(false);
       }},
      {"an object activated", [&] {
         holder->SetActive(true);
         holder2->SetActive(true);
       }},
      {"a collider added", [&] {
         extra = GameObject::Create("extra");
         all3D.push_back(Collider<BoxCollider>("extra-box", {0, 0.6f, 0}, extra->transform()));
         all2D.push_back(Collider<BoxCollider2D>("extra-box2", {100, 0.6f, 0}, extra->transform()));
       }},
      {"a collider destroyed", [&] {
         // The lists hold plain pointers that the reference follows, so the colliders are taken
         // out before they are destroyed.
         std::erase(all3D, near);
         std::erase(all2D, near2);
         Destroy(near);
         Destroy(near2);
       }},
      {"a body added to a standing collider", [&] {
         // The contact with the mover goes on, since that one has a body already. Overlaps between
         // this collider and others without a body begin to count now, and end again when the
         // added body is destroyed.
         farBody = far->gameObject()->AddComponent<Rigidbody>();
         farBody->isKinematic = true;
         farBody2 = far2->gameObject()->AddComponent<Rigidbody2D>();
         farBody2->SetIsKinematic(true);
       }},
      {"the added bodies destroyed", [&] {
         Destroy(farBody);
         Destroy(farBody2);
       }},
      {"the body moved away", [&] {
         mover->transform()->SetPosition({0, 40, 0});
         mover2->transform()->SetPosition({100, 40, 0});
       }},
      {"the body back", [&] {
         mover->transform()->SetPosition({0, 0, 0});
         mover2->transform()->SetPosition({100, 0, 0});
       }},
      // Two levels up: the move of the grandparent reaches the boxes below it.
      {"parents put under a grandparent", [&] {
         grand = GameObject::Create("grand");
         // Both holders go under the same object, so one move of it carries the 3D and the 2D
         // child.
         holder->transform()->SetParent(grand->transform(), true);
         holder2->transform()->SetParent(grand->transform(), true);
       }},
      {"the grandparent moved away", [&] { grand->transform()->SetPosition({0, 30, 0}); }},
      {"the grandparent still", [] {}},
      {"the grandparent back", [&] { grand->transform()->SetPosition({0, 0, 0}); }},
  };
  auto overlap3D = [](Engine::Collider* a, Engine::Collider* b) {
    auto *sa = dynamic_cast<SphereCollider*>(a), *sb = dynamic_cast<SphereCollider*>(b);
    if (sa && sb) {
      float r = sa->worldRadius() + sb->worldRadius();
      return (sa->worldCenter() - sb->worldCenter()).sqrMagnitude() <= r * r;
    }
    auto *ca = dynamic_cast<CapsuleCollider*>(a), *cb = dynamic_cast<CapsuleCollider*>(b);
    if (ca || cb) {
      // Only ever near the mover sphere here.
      auto* capsule = ca ? ca : cb;
      auto* other = ca ? b : a;
      auto shape = capsule->worldShape();
      if (auto* s = dynamic_cast<SphereCollider*>(other)) {
        // The nearest point of the segment to the sphere's centre decides: the two touch if it is
        // no further away than both radii together.
        float r = shape.radius + s->worldRadius();
        return (s->worldCenter() - shape.ClosestOnSegment(s->worldCenter())).sqrMagnitude() <= r * r;
      }
      Bounds box = other->bounds();
      // Takes the segment's point nearest to the box's centre and measures from there to the box,
      // which is right as long as that point is also the one nearest to the box.
      return box.SqrDistance(shape.ClosestOnSegment(box.center)) <= shape.radius * shape.radius;
    }
    if (sa) std::swap(a, b), std::swap(sa, sb);
    if (sb) return a->bounds().SqrDistance(sb->worldCenter()) <= sb->worldRadius() * sb->worldRadius();
    return a->bounds().Intersects(b->bounds());
  };
  auto overlap2D = [](Collider2D* a, Collider2D* b) { return a->Overlaps(*b); };
  EveryPair<Engine::Collider> reference3D;
  EveryPair<Collider2D> reference2D;
  std::set<std::string> seen;
  for (auto& change : changes) {
    change.apply();
    // Destroyed colliders leave at the end of the frame.
    Step(0);
    // Cleared after the zero-length frame, so that the log holds just the calls of the fixed step
    // that follows.
    log.clear();
    FixedStep();
    auto expected = reference3D.Calls(all3D, overlap3D);
    auto expected2D = reference2D.Calls(all2D, overlap2D);
    expected.insert(expected.end(), expected2D.begin(), expected2D.end());
    EXPECT_EQ(log, expected) << change.what;
    seen.insert(log.begin(), log.end());
    // Rays see where a collider is now.
    auto hits = Physics::RaycastAll(Ray(far->transform()->position() + Vector3(0, 0, -10), {0, 0, 1}));
    // Other colliders may lie on the same line, so only hits on this one are counted: one while it
    // can be queried, none while it is disabled.
    EXPECT_EQ(std::ranges::count_if(hits, [&](const RaycastHit& h) { return h.collider == far; }),
              far->isQueryable() ? 1 : 0)
        << change.what;
  }
  // The log and the reference would also agree if a change had no effect, so these calls, gathered
  // over all the changes, must have occurred at least once.
  for (const char* call : {"collision-enter far|mover", "collision-exit child|mover", "trigger-enter zone|mover",
                           "trigger-enter zone2|mover2", "collision-exit near2|mover2",
                           "collision-enter extra-box|mover", "collision-enter capsule|mover"})
    EXPECT_TRUE(seen.count(call)) << call;
}

}  // namespace
}  // namespace Engine
