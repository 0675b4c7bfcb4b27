/*
 * Holds two separate pairs of hand-over lists per world and forwards static calls to them.
 * ColoringToss works on one pair and RhymeColoringToss gives out the other, so filling or clearing
 * one leaves the other as it was.
 */
#include "activities/colour/coloring_toss/ColoringToss.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/SceneManager.h"

namespace Colouring {

namespace {

struct Stores {
  TossLists zentri, rhyme;
};
Engine::PerWorld<Stores> stores;

}  // namespace

int TossLists::Count() const {
  // The sizes are read after both optionals are known to hold a list. Two empty lists have equal
  // length but still log and give 0.
  if (materials && sprites && materials->size() == sprites->size() && !materials->empty())
    return static_cast<int>(materials->size());
  Debug::LogError("coloring manager count(0) is wrong.");
  return 0;
}

// Drops the store's shares; an element someone else still holds lives on.
void TossLists::Reset() {
  materials.reset();
  sprites.reset();
}

void ColoringToss::Hand(std::vector<std::shared_ptr<Engine::Material>> materials,
                        std::vector<std::shared_ptr<Engine::Sprite>> sprites) {
  stores->zentri.materials = std::move(materials);
  stores->zentri.sprites = std::move(sprites);
}

const std::optional<std::vector<std::shared_ptr<Engine::Material>>>& ColoringToss::TossMaterials() {
  return stores->zentri.materials;
}

const std::optional<std::vector<std::shared_ptr<Engine::Sprite>>>& ColoringToss::TossSprites() {
  return stores->zentri.sprites;
}

int ColoringToss::TossCount() { return stores->zentri.Count(); }

void ColoringToss::ResetData() { stores->zentri.Reset(); }

void ColoringToss::LoadLevel(const std::string& sceneName) { Engine::SceneManager::LoadScene(sceneName); }

TossLists& RhymeColoringToss::Lists() { return stores->rhyme; }

}  // namespace Colouring
