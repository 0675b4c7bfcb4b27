#include "activities/colour/coloring_toss/ColoringToss.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/SceneManager.h"

namespace Colouring {

namespace {

struct Store {
  std::optional<std::vector<std::shared_ptr<Engine::Material>>> materials;
  std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> sprites;
};
Engine::PerWorld<Store> store;

}  // namespace

void ColoringToss::Hand(std::vector<std::shared_ptr<Engine::Material>> materials,
                        std::vector<std::shared_ptr<Engine::Sprite>> sprites) {
  store->materials = std::move(materials);
  store->sprites = std::move(sprites);
}

const std::optional<std::vector<std::shared_ptr<Engine::Material>>>& ColoringToss::TossMaterials() {
  return store->materials;
}

const std::optional<std::vector<std::shared_ptr<Engine::Sprite>>>& ColoringToss::TossSprites() {
  return store->sprites;
}

int ColoringToss::TossCount() {
  const auto& s = *store;
  if (s.materials && s.sprites && s.materials->size() == s.sprites->size() && !s.materials->empty())
    return static_cast<int>(s.materials->size());
  Debug::LogError("coloring manager count(0) is wrong.");
  return 0;
}

void ColoringToss::ResetData() {
  store->materials.reset();
  store->sprites.reset();
}

void ColoringToss::LoadLevel(const std::string& sceneName) { Engine::SceneManager::LoadScene(sceneName); }

}  // namespace Colouring
