/*
 * Checks the lifetime rules of the installed navigator, using a fake root object that installs
 * itself on waking. Each test creates roots, destroys one and steps the world before asking
 * Instance() again.
 */
#include "appbase/navigation/AppNavigator.h"

#include <gtest/gtest.h>

#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace {

class AppNavigatorTest : public Engine::TestWorld {};

TEST_F(AppNavigatorTest, TheRootObjectIsTheNavigatorWhileItLives) {
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
  auto* object = Engine::GameObject::Create("AppManager");
  auto* root = object->AddComponent<FakeAppNavigator>();
  EXPECT_EQ(AppNavigator::Instance(), static_cast<AppNavigator*>(root));
  Engine::Destroy(object);
  // The expectation after Destroy is checked only once the world has stepped.
  Step();
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
}

TEST_F(AppNavigatorTest, ADestroyedRootIsNoNavigatorEvenWhenItDidNotUninstall) {
  auto* object = Engine::GameObject::Create("AppManager");
  // With forget off the record keeps its navigator pointer, so only the dead host can make
  // Instance() return null.
  object->AddComponent<FakeAppNavigator>()->forget = false;
  Engine::Destroy(object);
  Step();
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
}

TEST_F(AppNavigatorTest, ASecondRootTakesOverAndTheFirstOnesDestructionLeavesIt) {
  auto* first = Engine::GameObject::Create("AppManager");
  first->AddComponent<FakeAppNavigator>();
  auto* second = Engine::GameObject::Create("AppManager");
  auto* next = second->AddComponent<FakeAppNavigator>();
  // The first root does call Uninstall here, but the record already names the second.
  Engine::Destroy(first);
  Step();
  EXPECT_EQ(AppNavigator::Instance(), static_cast<AppNavigator*>(next));
}

}  // namespace
