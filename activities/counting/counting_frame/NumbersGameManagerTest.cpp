/*
 * Checks how touchable characters come to be registered with a counting game. The fixture names
 * the layers first, the test builds one ordinary and one "Player" character, and a single step
 * lets them set themselves up before the list and the colliders are examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/NumbersGameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {
namespace {

using Engine::GameObject;

// A game on the counting base that only registers its characters.
class RegisteringGame : public NumbersGameManager {
 public:
  // Empty because StartGame is pure virtual in the base and this test plays no intro.
  void StartGame() override {}
};

class NumbersGameManagerTest : public Engine::TestWorld {
 protected:
  NumbersGameManagerTest() {
    // Without the named layers, the lookup on the next line would find no number for "Touch".
    DragHandler::EnsureLayers();
    touch = Engine::LayerMask::NameToLayer("Touch");
  }
  GameObject* Box(const std::string& name, Engine::Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    // Added before the touchable, so the collider is already there when the character sets itself
    // up.
    go->AddComponent<Engine::BoxCollider>();
    return go;
  }

  int touch = 0;
};

TEST_F(NumbersGameManagerTest, ACharacterRegistersOnceWhenCompleteAndNeverWhenTaggedPlayer) {
  auto* game = GameObject::Create("Game")->AddComponent<RegisteringGame>();
  auto* touchable = Box("Dino", {0, 0, 0})->AddComponent<CharacterTouchable>();
  touchable->layerMask = Engine::LayerMask::GetMask({"Touch"});
  touchable->isDraggable = true;
  auto* player = Box("Bus", {3, 0, 0});
  // Tagged before the step, because AddToRefs reads the tag when the character registers.
  player->SetTag("Player");
  player->AddComponent<CharacterTouchable>()->isDraggable = true;
  Step();
  auto* finder = touchable->GetComponent<CharacterReferenceFinder>();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(touchable->gameObject()->layer(), touch);
  EXPECT_TRUE(touchable->GetComponent<Engine::Collider>()->isTrigger);
  EXPECT_EQ(finder->GameManager(), game);
  // Initializes a second time with the same parts; the list must still hold one entry.
  finder->Initialize(finder->GetDragHandler(), finder->GetShadowSwitch(), finder->ScalingwhenDrag());
  ASSERT_EQ(game->objRefs.size(), 1u);
  EXPECT_EQ(game->objRefs[0].Get(), finder);
  game->SetColliders(false);
  EXPECT_FALSE(finder->Collider()->enabled());
  // The bus was never listed, so switching the colliders off passes it by.
  EXPECT_TRUE(player->GetComponent<Engine::Collider>()->enabled());
}

}  // namespace
}  // namespace ZentriExerciseNumbers
