#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class TransformTest : public TestWorld {};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
  auto* p = GameObject::Create("P")->transform();
  auto* c = GameObject::Create("C", p)->transform();
  p->SetPosition({10, 0, 0});
  p->SetEulerAngles({0, 0, 90});
  p->SetLocalScale({2, 2, 2});
  c->SetLocalPosition({1, 0, 0});
  ExpectNear(c->position(), {10, 2, 0}, "position");
  ExpectNear(c->eulerAngles(), {0, 0, 90}, "rotation");
  ExpectNear(c->lossyScale(), {2, 2, 2}, "scale");
  ExpectNear(p->InverseTransformPoint({10, 2, 0}), {1, 0, 0}, "inverse");
  ExpectNear(p->TransformPoint({1, 0, 0}), {10, 2, 0}, "transform point");
  c->SetPosition({10, 4, 0});
  ExpectNear(c->localPosition(), {2, 0, 0}, "set world");
  ExpectNear(p->localToWorldMatrix().MultiplyPoint3x4({1, 0, 0}), {10, 2, 0}, "matrix");
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
  auto* p = GameObject::Create("P")->transform();
  p->SetPosition({5, 5, 0});
  p->SetLocalScale({2, 1, 1});
  struct Case {
    bool keepWorld;
    Vector3 local;
    Vector3 world;
  };
  for (auto [keepWorld, local, world] :
       {Case{true, {-2, -5, 0}, {1, 0, 0}}, Case{false, {1, 0, 0}, {7, 5, 0}}}) {
    auto* c = GameObject::Create("C")->transform();
    c->SetPosition({1, 0, 0});
    c->SetParent(p, keepWorld);
    ExpectNear(c->localPosition(), local, keepWorld ? "local, world kept" : "local, local kept");
    ExpectNear(c->position(), world, keepWorld ? "world, world kept" : "world, local kept");
    c->SetParent(nullptr);
    ExpectNear(c->position(), world, "back to root keeps world");
  }
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  auto* a = GameObject::Create("A")->transform();
  auto* b = GameObject::Create("B", a)->transform();
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrder) {
  auto* p = GameObject::Create("P")->transform();
  auto* a = GameObject::Create("a", p)->transform();
  auto* b = GameObject::Create("b", p)->transform();
  auto* c = GameObject::Create("c", p)->transform();
  auto order = [&] {
    std::string s;
    for (auto* t : p->children()) s += t->gameObject()->name();
    return s;
  };
  EXPECT_EQ(order(), "abc");
  c->SetAsFirstSibling();
  EXPECT_EQ(order(), "cab");
  c->SetAsLastSibling();
  EXPECT_EQ(order(), "abc");
  a->SetSiblingIndex(1);
  EXPECT_EQ(order(), "bac");
  a->SetSiblingIndex(99);
  EXPECT_EQ(order(), "bca");
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_THROW(p->GetChild(3), ArgumentOutOfRangeException);
  // Roots are ordered within their scene.
  auto* r2 = GameObject::Create("R2")->transform();
  EXPECT_EQ(r2->GetSiblingIndex(), 1);
  r2->SetAsFirstSibling();
  EXPECT_EQ(r2->GetSiblingIndex(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().front(), r2->gameObject());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  struct Probe : MonoBehaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  auto* off = GameObject::Create("Off");
  off->SetActive(false);
  auto* go = GameObject::Create("Go");
  auto* probe = go->AddComponent<Probe>();
  go->transform()->SetParent(off->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(probe->disables, 1);
  go->transform()->SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(probe->enables, 2);
}

// A transform subclass replaces the plain one and keeps the tree.
struct BoxTransform : Transform {
  Vector2 size;
};

TEST_F(TransformTest, TransformSubclassReplacesTheTransform) {
  auto* p = GameObject::Create("P");
  auto* go = GameObject::Create("Go", p->transform());
  auto* child = GameObject::Create("Child", go->transform());
  go->transform()->SetLocalPosition({3, 0, 0});
  Ref<Transform> old = go->transform();
  auto* box = go->AddComponent<BoxTransform>();
  EXPECT_EQ(go->transform(), box);
  EXPECT_FALSE(old);
  EXPECT_EQ(box->parent(), p->transform());
  EXPECT_EQ(p->transform()->GetChild(0), box);
  EXPECT_EQ(child->transform()->parent(), box);
  EXPECT_EQ(box->localPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(go->GetComponent<BoxTransform>(), box);
  box->size = {4, 5};
  auto* copy = Instantiate(go);
  auto* boxCopy = dynamic_cast<BoxTransform*>(copy->transform());
  ASSERT_NE(boxCopy, nullptr);
  EXPECT_EQ(boxCopy->size, Vector2(4, 5));
  EXPECT_EQ(boxCopy->childCount(), 1);
}

// The world values recomputed from the local ones up the chain, as the unremembered formulas.
Quaternion RecomputedRotation(const Transform* t) {
  return t->parent() ? (RecomputedRotation(t->parent()) * t->localRotation()).normalized()
                     : t->localRotation();
}
Vector3 RecomputedPosition(const Transform* t) {
  return t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition();
}

// Bit for bit, over the whole subtree.
void ExpectRemembered(const Transform* t, const std::string& after) {
  Vector3 p = t->position(), rp = RecomputedPosition(t);
  Quaternion q = t->rotation(), rq = RecomputedRotation(t);
  EXPECT_TRUE(p.x == rp.x && p.y == rp.y && p.z == rp.z) << t->name() << " position after " << after;
  EXPECT_TRUE(q.x == rq.x && q.y == rq.y && q.z == rq.z && q.w == rq.w)
      << t->name() << " rotation after " << after;
  for (const Transform* c : t->children()) ExpectRemembered(c, after);
}

TEST_F(TransformTest, RememberedWorldValuesEqualTheRecomputedOnesAfterEveryKindOfChange) {
  auto* root = GameObject::Create("Root")->transform();
  auto* a = GameObject::Create("A", root)->transform();
  auto* b = GameObject::Create("B", a)->transform();
  auto* c = GameObject::Create("C", b)->transform();
  auto* d = GameObject::Create("D", root)->transform();
  GameObject* aObject = a->gameObject();
  root->SetLocalPosition({1, 2, 3});
  a->SetLocalEulerAngles({10, 20, 30});
  b->SetLocalScale({2, 0.5f, 3});
  b->SetLocalPosition({0.3f, -4, 7});
  c->SetLocalPosition({5, 6, -1});
  c->SetLocalEulerAngles({0, 45, 0});
  d->SetLocalPosition({-2, 0, 1});
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a root's position",
       [&] {
         root->SetLocalPosition({-1, 0.25f, 9});
       }},
      {"a rotation",
       [&] {
         a->SetLocalEulerAngles({-5, 80, 3});
       }},
      {"a scale",
       [&] {
         b->SetLocalScale({1, 4, 0.2f});
       }},
      {"a world position",
       [&] {
         c->SetPosition({3, 3, 3});
       }},
      {"a world rotation",
       [&] {
         b->SetRotation(Quaternion::Euler({30, 0, 60}));
       }},
      // Moves and scales leave every rotation as it was; turns change those of the subtree.
      {"a parent's move under turned ancestors", [&] { b->SetLocalPosition({1, 1, -2}); }},
      {"a grandparent's scale", [&] { a->SetLocalScale({0.5f, 2, 1}); }},
      {"a leaf's own turn", [&] { c->SetLocalEulerAngles({12, 0, -7}); }},
      {"a grandparent's turn after moves", [&] { a->Rotate({0, 0, 25}); }},
      {"the root's turn", [&] { root->SetLocalRotation(Quaternion::Euler({3, 4, 5})); }},
      {"a turn back to no turn", [&] { a->SetLocalRotation(Quaternion::identity()); }},
      {"a world rotation set under a moved parent",
       [&] {
         b->SetLocalPosition({-3, 2, 2});
         c->SetRotation(Quaternion::Euler({0, 90, 0}));
       }},
      {"a parent, world kept", [&] { b->SetParent(d, true); }},
      {"a parent, local kept", [&] { b->SetParent(a, false); }},
      {"becoming a root", [&] { c->SetParent(nullptr, true); }},
      {"a parent again under a turned one", [&] { c->SetParent(a, false); }},
      {"a move of the new parent", [&] { a->SetLocalPosition({4, -1, 0.5f}); }},
      {"sibling order", [&] { d->SetAsFirstSibling(); }},
      {"activity", [&] { a->gameObject()->SetActive(false); }},
      {"a turn while inactive", [&] { a->SetLocalEulerAngles({0, 30, 0}); }},
      {"activity again", [&] { a->gameObject()->SetActive(true); }},
      {"a clone", [&] { Instantiate(a->gameObject(), d, true); }},
      {"a clone at the top", [&] { Instantiate(d->gameObject()); }},
      {"a replacement", [&] { a->gameObject()->AddComponent<BoxTransform>(); }},
      {"a move after the replacement",
       [&] {
         root->SetLocalEulerAngles({0, 0, 15});
       }},
      {"a turn of the replacement",
       [&] {
         aObject->transform()->SetLocalEulerAngles({40, 0, 0});
       }},
      {"a destroyed parent", [&] { DestroyImmediate(d->gameObject()); }},
  };
  for (const auto& [what, change] : changes) {
    for (Transform* t : {root, c}) ExpectRemembered(t, "before " + what);
    change();
    for (Transform* t : {root, c}) ExpectRemembered(t, what);
    for (const Transform* t : FindObjectsOfType<Transform>(true))
      ExpectRemembered(t, what + " (every object)");
  }
}

// Only a leaf read (its ancestors' world values never asked for), then a change above it: the
// leaf's kept values follow.
TEST_F(TransformTest, AChangeAboveReachesALeafReadAlone) {
  auto* root = GameObject::Create("Root")->transform();
  auto* mid = GameObject::Create("Mid", root)->transform();
  auto* leaf = GameObject::Create("Leaf", mid)->transform();
  auto* other = GameObject::Create("Other")->transform();
  leaf->SetLocalPosition({1, 0, 0});
  other->SetLocalPosition({0, 5, 0});
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"the root's move", [&] { root->SetLocalPosition({2, 0, 0}); }},
      {"the middle's turn", [&] { mid->SetLocalEulerAngles({0, 0, 90}); }},
      {"the root's scale", [&] { root->SetLocalScale({3, 3, 3}); }},
      {"the middle under another root", [&] { mid->SetParent(other, false); }},
      {"the other root's move", [&] { other->SetLocalPosition({0, -5, 0}); }},
      {"the middle at the top", [&] { mid->SetParent(nullptr, false); }},
      {"the middle's move at the top", [&] { mid->SetLocalPosition({7, 7, 7}); }},
  };
  for (const auto& [what, change] : changes) {
    leaf->position();
    leaf->rotation();
    change();
    ExpectRemembered(leaf, what);
  }
  ExpectNear(leaf->position(), {7, 7 + 1, 7}, "final place");
}

// Points carried through the chain level by level, as the formulas read.
Vector3 PointUp(const Transform* t, Vector3 p) {
  Vector3 r = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
  return t->parent() ? PointUp(t->parent(), r) : r;
}
float SafeDivided(float n, float d) { return d != 0.0f ? n / d : 0.0f; }
Vector3 PointDown(const Transform* t, Vector3 p) {
  if (t->parent()) p = PointDown(t->parent(), p);
  Vector3 r = Quaternion::Inverse(t->localRotation()) * (p - t->localPosition());
  Vector3 s = t->localScale();
  return {SafeDivided(r.x, s.x), SafeDivided(r.y, s.y), SafeDivided(r.z, s.z)};
}
bool SameBits(Vector3 a, Vector3 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

TEST_F(TransformTest, PointsThroughTheChainEqualTheLevelByLevelFormulasBitForBit) {
  // A chain deeper than any UI's, with plain, turned, scaled, mirrored and flattened levels.
  std::vector<Transform*> chain;
  Transform* parent = nullptr;
  for (int i = 0; i < 45; ++i) {
    auto* t = GameObject::Create("Level" + std::to_string(i), parent)->transform();
    t->SetLocalPosition({i % 3 == 0 ? 0.0f : 1.5f * i, -0.25f * i, i % 5 == 0 ? -0.0f : 2.0f});
    if (i % 4 == 1) t->SetLocalEulerAngles({0, 0, 7.0f * i});
    if (i % 7 == 2) t->SetLocalEulerAngles({20, -35, 3});
    if (i % 6 == 3) t->SetLocalScale({1.25f, 1, 0.5f});
    if (i == 10) t->SetLocalScale({-1, 1, 1});
    if (i == 17) t->SetLocalScale({1, 0, 1});
    chain.push_back(t);
    parent = t;
  }
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vector3> points = {{0, 0, 0},  {-0.0f, -0.0f, -0.0f}, {3, -4, 5},      {1e30f, -1e-30f, 7},
                                       {inf, 1, 2}, {1, -inf, 0},        {nan, 2, -0.0f}, {0.1f, 0.2f, 0.3f}};
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{18}, std::size_t{31},
                        std::size_t{32}, std::size_t{33}, std::size_t{44}})
    for (const Vector3& p : points) {
      const Transform* t = chain[i];
      std::string what = t->name() + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                         std::to_string(p.z);
      EXPECT_TRUE(SameBits(t->TransformPoint(p), PointUp(t, p))) << what;
      EXPECT_TRUE(SameBits(t->InverseTransformPoint(p), PointDown(t, p))) << what;
    }
}

TEST_F(TransformTest, LookAtPointsTheForwardAxisAtAPosition) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetEulerAngles({0, 90, 0});
  auto* eye = GameObject::Create("eye", parent->transform());
  eye->transform()->SetPosition({1, 2, 3});
  struct Case {
    Vector3 at, up, expectedUp;
  };
  for (auto [at, up, expectedUp] : {
           Case{{1, 2, 10}, Vector3::up(), Vector3::up()}, Case{{-5, 2, 3}, Vector3::up(), Vector3::up()},
           Case{{4, 6, 3}, Vector3::up(), Vector3(-0.8f, 0.6f, 0)},
           Case{{1, 2, -4}, Vector3::right(), Vector3::right()},
           Case{{1, 9, 3}, Vector3::forward(), Vector3::forward()},  // straight up, up given along z
       }) {
    eye->transform()->LookAt(at, up);
    ExpectNear(eye->transform()->forward(), (at - Vector3(1, 2, 3)).normalized(), "forward");
    ExpectNear(eye->transform()->up(), expectedUp, "up");
    ExpectNear(eye->transform()->position(), {1, 2, 3}, "position kept");
  }
  Quaternion before = eye->transform()->rotation();
  eye->transform()->LookAt(Vector3(1, 2, 3));
  EXPECT_TRUE(eye->transform()->rotation() == before);
  auto* target = GameObject::Create("target");
  target->transform()->SetPosition({1, 2, 0});
  eye->transform()->LookAt(target->transform());
  ExpectNear(eye->transform()->forward(), {0, 0, -1}, "at a transform");
  EXPECT_THROW(eye->transform()->LookAt(static_cast<Transform*>(nullptr)), ArgumentNullException);
}

}  // namespace
}  // namespace Engine
