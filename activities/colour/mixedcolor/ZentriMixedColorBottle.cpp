/*
 * Runs the liquid in the bottle, from one layer per paint to a single layer of the result colour.
 * Initialize sets each paint's share and makes the layers, each StartFillBottle then fills the
 * layer at bottleLayerIdx, and MixedBottle merges them and calls mixedEnd. The index moves on only
 * when a fill has finished, so pours have to follow one another.
 */
#include "activities/colour/mixedcolor/ZentriMixedColorBottle.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseMixedColor {

void ZentriMixedColorBottle::Awake() {
  if (liquidVolObj && !liquidVol) liquidVol = liquidVolObj->GetComponent<Engine::LiquidVolume>();
  if (!liquidVol) return;
  liquidVol->turbulence2 = 0.294f;
  liquidVol->foamDensity = -1;
}

void ZentriMixedColorBottle::Start() {
  if (liquidVolObj) liquidVolObj->transform()->SetLocalPosition({0, 0.135f, 0});
}

// `count` must be above zero, since it divides the bottle's capacity. Layers are only ever added
// here.
void ZentriMixedColorBottle::Initialize(int count, Engine::Color result, std::function<void()> onMixedEnd) {
  paintCount = count;
  mixHexaColor = result;
  mixedEnd = std::move(onMixedEnd);
  fill_temp = BOTTLE_MAX_AMOUNT / static_cast<float>(paintCount);
  // One layer per paint, empty until poured.
  if (liquidVol && static_cast<int>(liquidVol->layers.size()) < paintCount)
    liquidVol->layers.resize(paintCount);
}

void ZentriMixedColorBottle::StartFillBottle(Engine::Color color) {
  // A pour beyond the last layer is ignored.
  if (!liquidVol || bottleLayerIdx >= static_cast<int>(liquidVol->layers.size())) return;
  liquidVol->layers[bottleLayerIdx].color = color;
  liquidVol->UpdateLayers(true);
  fill_ = StartRoutine(Fill(bottleLayerIdx));
}

Engine::Routine ZentriMixedColorBottle::Fill(int layer) {
  co_await Engine::WaitForSeconds(0.1f);
  // For two paints the share is 0.24, so the layer ends between 0.24 and 0.25.
  while (liquidVol->layers[layer].amount <= fill_temp) {
    liquidVol->layers[layer].amount += 0.01f;
    liquidVol->UpdateLayers(true);
    co_await Engine::WaitForSeconds(0.02f);
    if (liquidVol->foamDensity != 0.27f) liquidVol->foamDensity = 0.27f;
  }
  liquidVol->layers[layer].adjustmentSpeed = 0.3f;
  ++bottleLayerIdx;
  BottlePosition();
}

// Other index values leave the height as it is.
void ZentriMixedColorBottle::BottlePosition() {
  if (!liquidVolObj) return;
  if (bottleLayerIdx == 2) liquidVolObj->transform()->SetLocalPosition({0, 0.125f, 0});
  if (bottleLayerIdx == 3) liquidVolObj->transform()->SetLocalPosition({0, 0.12f, 0});
}

void ZentriMixedColorBottle::ShakeAnimation(bool on) {
  if (on) {
    if (liquidVolObj) liquidVolObj->transform()->SetLocalPosition({0, 0.13f, 0});
    if (liquidVol) liquidVol->turbulence2 = 1;
  }
  if (bottleAnimator) bottleAnimator->SetBool("shake", on);
}

Engine::Routine ZentriMixedColorBottle::MixedBottle() {
  if (bottleAnimator) {
    // Cleared first, so that the shake does not start again after the mixing.
    bottleAnimator->SetBool("shake", false);
    bottleAnimator->SetBool("mixed", true);
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (liquidVolObj) liquidVolObj->transform()->SetLocalPosition({0, 0.136f, 0});
  if (liquidVol) {
    liquidVol->turbulence2 = 1;
    liquidVol->frequency = 3;
    for (auto& layer : liquidVol->layers) layer.miscible = true;
    liquidVol->UpdateLayers(true);
  }
  co_await Engine::WaitForSeconds(3.5f);
  if (liquidVol && !liquidVol->layers.empty()) {
    // The emptied layers stay in the list, so its size does not change.
    liquidVol->layers[0].amount = BOTTLE_MAX_AMOUNT;
    liquidVol->layers[0].color = mixHexaColor;
    for (size_t i = 1; i < liquidVol->layers.size(); ++i) liquidVol->layers[i].amount = 0;
    liquidVol->UpdateLayers(true);
  }
  co_await Engine::WaitForSeconds(0.5f);
  if (bottleAnimator) bottleAnimator->SetBool("mixed", false);
  if (liquidVol) liquidVol->frequency = 1;
  co_await Engine::WaitForSeconds(0.3f);
  // Restores the height that belongs to the number of poured layers.
  BottlePosition();
  if (liquidVol) liquidVol->turbulence2 = 0.294f;
  // Called last, when the bottle has settled.
  if (mixedEnd) mixedEnd();
}

}  // namespace ZentriExerciseMixedColor
