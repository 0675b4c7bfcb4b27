#include "core/collections/ShuffledGameObjectCollection.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/scene/WorldTest.h"

namespace Utils::Engine::Collections {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;

class ShuffledGameObjectCollectionTest : public ::Engine::TestWorld {};

TEST_F(ShuffledGameObjectCollectionTest, DealsEachObjectOncePerCycle) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  ShuffledGameObjectCollection collection({a, b, c, a}, false);
  for (int cycle = 0; cycle < 50; ++cycle) {
    std::set<GameObject*> dealt;
    for (int i = 0; i < 3; ++i) dealt.insert(collection.Next().Get());
    EXPECT_EQ(dealt, (std::set<GameObject*>{a, b, c}));
  }
  auto untyped = std::any_cast<Ref<GameObject>>(
      static_cast<::Utils::Collections::IShuffledCollection&>(collection).NextValue());
  EXPECT_TRUE(untyped);
}

TEST_F(ShuffledGameObjectCollectionTest, ADestroyedObjectComesOutMissing) {
  GameObject* only = GameObject::Create("only");
  ShuffledGameObjectCollection collection({only}, true);
  EXPECT_EQ(collection.Next().Get(), only);
  ::Engine::DestroyImmediate(only);
  EXPECT_FALSE(collection.Next());
}

}  // namespace
}  // namespace Utils::Engine::Collections
