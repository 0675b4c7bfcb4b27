#include "platform/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class AnimatorControllerTest : public TestWorld {};

// Idle loops until Affordance; Wave plays once and goes back.
constexpr std::string_view kAffordance = R"({
  "clips": [{"name": "idle", "length": 1.5, "loop": true}, {"name": "wave", "length": 0.5}],
  "parameters": [{"name": "Affordance", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 2},
                 {"name": "Count", "type": "Int", "default": 3}, {"name": "Shown", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "idle", "tag": "rest",
                "transitions": [{"to": "Wave", "conditions": [{"mode": "If", "parameter": "Affordance"}]}]},
               {"name": "Wave", "clip": "wave", "speed": 2, "transitions": [{"exit": true, "exitTime": 1}]}],
    "anyState": [{"to": "Idle", "canTransitionToSelf": false,
                  "conditions": [{"mode": "Greater", "parameter": "Count", "threshold": 5}]}]}]
})";

void WriteFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST_F(AnimatorControllerTest, AFileReadsIntoStatesTransitionsAndParameters) {
  auto controller = AnimatorController::Read("AffordanceAnimator", kAffordance);
  EXPECT_EQ(controller->name(), "AffordanceAnimator");
  EXPECT_EQ(controller->Type(), AssetType::AnimatorController);
  ASSERT_EQ(controller->parameters.size(), 4u);
  EXPECT_EQ(controller->parameters[0].type, AnimatorControllerParameterType::Trigger);
  EXPECT_EQ(controller->parameters[1].defaultFloat, 2);
  EXPECT_EQ(controller->parameters[2].defaultInt, 3);
  ASSERT_EQ(controller->layers.size(), 1u);
  const auto& layer = controller->layers[0];
  ASSERT_EQ(layer.states.size(), 2u);
  EXPECT_EQ(layer.states[0].motion->name, "idle");
  EXPECT_FLOAT_EQ(layer.states[0].length(), 1.5f);
  EXPECT_TRUE(layer.states[0].motion->isLooping);
  EXPECT_EQ(layer.states[0].tag, "rest");
  EXPECT_EQ(layer.states[1].speed, 2);
  EXPECT_TRUE(layer.states[1].transitions[0].isExit);
  EXPECT_TRUE(layer.states[1].transitions[0].hasExitTime);
  ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
  EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].mode, AnimatorConditionMode::Greater);
  EXPECT_EQ(layer.anyStateTransitions[0].conditions[0].threshold, 5);
  EXPECT_FALSE(layer.anyStateTransitions[0].canTransitionToSelf);
  EXPECT_TRUE(controller->Build().empty());
}

TEST_F(AnimatorControllerTest, BrokenFilesAreInvalidData) {
  for (std::string_view text : {
           R"(not json)",
           R"([1, 2])",
           R"({"clips": {"name": "idle"}})",
           R"({"clips": [{"length": 1}]})",
           R"({"clips": [{"name": "a", "length": -1}]})",
           R"({"clips": [{"name": "a", "length": 1e300}]})",
           R"({"clips": [{"name": "a"}, {"name": "a"}]})",
           R"({"parameters": [{"name": "p", "type": "Vector"}]})",
           R"({"parameters": [{"name": "p", "type": "Bool"}, {"name": "p", "type": "Int"}]})",
           R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": "missing"}]}]})",
           R"({"layers": [{"name": "L", "states": [{"name": "S"}, {"name": "S"}]}]})",
           R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"conditions": []}]}]}]})",
           R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S",
                "conditions": [{"mode": "Sometimes", "parameter": "p"}]}]}]}]})",
           R"({"layers": [{"name": 5}]})",
           R"({"layers": [{"name": "L", "states": [{"name": "S", "speed": "fast"}]}]})",
       }) {
    EXPECT_THROW(AnimatorController::Read("bad", text), InvalidDataException) << text;
  }
  // A transition to a missing state reads, and Build reports it.
  auto controller = AnimatorController::Read(
      "odd", R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "Nowhere"}]}]}]})");
  EXPECT_EQ(controller->Build().size(), 1u);
}

TEST_F(AnimatorControllerTest, ControllersLoadByPathFromResourcesAndBundlesAndDrive) {
  Peers::TempFolder folder;
  fs::path root = fs::path(folder.Path()) / "resources";
  WriteFile(root / "Animators/AffordanceAnimator.controller", kAffordance);
  ScopedResourceRoot scope(root);
  auto controller = Resources::Load<AnimatorController>("Animators/AffordanceAnimator");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->name(), "AffordanceAnimator");
  EXPECT_EQ(Resources::Load("Animators/AffordanceAnimator", AssetType::AnimatorController), controller);

  // Set on an animator at run time, it plays.
  auto* go = GameObject::Create("sticker");
  auto* animator = go->AddComponent<Animator>();
  EXPECT_TRUE(animator->applyRootMotion);
  animator->set_runtimeAnimatorController(controller);
  animator->Update(0);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");
  animator->SetTrigger("Affordance");
  animator->Update(0);
  EXPECT_EQ(animator->CurrentStateName(0), "Wave");
  animator->Update(0.3f);  // 0.6 s of a 0.5 s clip at speed 2
  animator->Update(0);
  EXPECT_EQ(animator->CurrentStateName(0), "Idle");

  fs::path content = fs::path(folder.Path()) / "content" / "Stickers";
  WriteFile(content / "Animators/AffordanceAnimator.controller", kAffordance);
  auto built = BundleBuilder::Build(content, "Stickers", fs::path(folder.Path()) / "out");
  auto bundle = AssetBundle::LoadFromFile(built.file);
  ASSERT_TRUE(bundle);
  auto fromBundle = bundle->LoadAsset<AnimatorController>("affordanceanimator");
  ASSERT_TRUE(fromBundle);
  EXPECT_EQ(fromBundle->layers.at(0).states.size(), 2u);
  EXPECT_TRUE(bundle->LoadAsset("affordanceanimator", AssetType::AnimatorController));
}

}  // namespace
}  // namespace Engine
