/*
 * Checks that a handle made from a manager reaches it through the narrow interface, and that the
 * handle and its copy both read as empty once the manager's object is destroyed.
 */
#include "activities/common/PartHost.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Activities {
namespace {

class PartHostTest : public Engine::TestWorld {};

class Counter {
 public:
  virtual ~Counter() = default;
  virtual void Count() = 0;
};

// The interface second, so that the host's address differs from the component's.
class CountingManager : public Engine::MonoBehaviour, public Counter {
 public:
  int counted = 0;
  void Count() override { ++counted; }
};

TEST_F(PartHostTest, ReachesTheManagerUntilItIsDestroyed) {
  auto* manager = Engine::GameObject::Create("Manager")->AddComponent<CountingManager>();
  PartHost<Counter> host = manager;
  PartHost<Counter> copy = host;
  ASSERT_TRUE(host);
  EXPECT_EQ(host.Get(), static_cast<Counter*>(manager));
  // Counting through the copy shows up in the manager's own field, so both handles lead to the
  // same object.
  copy.Get()->Count();
  EXPECT_EQ(manager->counted, 1);

  Engine::DestroyImmediate(manager->gameObject());
  EXPECT_FALSE(host);
  // The copy has its own Ref to the component, so it empties without being told.
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(PartHost<Counter>{}.Get(), nullptr);
}

}  // namespace
}  // namespace Activities
