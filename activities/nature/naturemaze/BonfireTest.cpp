#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "activities/nature/naturemaze/Bonfire.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace RusksWeather {
namespace {

class BonfireTest : public Engine::TestWorld {
 protected:
  // A flipbook of 2 x 2 frames at 10 frames a second on a renderer whose material `shared` is.
  Bonfire* Make(std::shared_ptr<Engine::Material> shared, bool runOnce, float waitEndTime = 0) {
    auto* object = Engine::GameObject::Create("Fire");
    object->SetActive(false);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(shared));
    auto* fire = object->AddComponent<Bonfire>();
    fire->columnCount = 2;
    fire->rowCount = 2;
    fire->randomStart = false;
    fire->runOnce = runOnce;
    fire->waitEndTime = waitEndTime;
    object->SetActive(true);
    return fire;
  }
  // The frames shown over `seconds`, each once however many screen frames it stayed.
  static std::vector<Engine::Vector2> Frames(Bonfire* fire, float seconds) {
    std::vector<Engine::Vector2> seen;
    for (float t = 0; t < seconds; t += 0.02f) {
      auto offset = fire->material()->GetTextureOffset("_MainTex");
      if (seen.empty() || !(seen.back() == offset)) seen.push_back(offset);
      Step(0.02f);
    }
    return seen;
  }
};

TEST_F(BonfireTest, RowsRunFromTheTopLeftToRightOnACopyOfTheMaterial) {
  auto shared = Engine::Material::Create("Unlit/Texture");
  auto* fire = Make(shared, /*runOnce=*/false);
  ASSERT_NE(fire->material(), shared);
  EXPECT_EQ(fire->material()->GetTextureScale("_MainTex"), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(shared->GetTextureScale("_MainTex"), (Engine::Vector2{1, 1}));
  // 2.5 cycles of four frames at 0.1 s each.
  auto seen = Frames(fire, 1.0f);
  std::vector<Engine::Vector2> cycle{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
  ASSERT_GE(seen.size(), 9u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(seen[i], cycle[i % 4]) << i;
  // A stop request leaves the sheet running.
  fire->Stop(1);
  EXPECT_FALSE(fire->IsOn());
  EXPECT_GE(Frames(fire, 0.5f).size(), 4u);
}

TEST_F(BonfireTest, OnceStopsOnTheLastFrame) {
  auto* fire = Make(Engine::Material::Create("Unlit/Texture"), /*runOnce=*/true, /*waitEndTime=*/0.5f);
  std::vector<Engine::Vector2> once{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}};
  EXPECT_EQ(Frames(fire, 3.0f), once);
}

}  // namespace
}  // namespace RusksWeather
