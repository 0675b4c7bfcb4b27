/*
 * Shows one frame of a sheet at a time by scaling the texture to a single cell and moving its
 * offset from a coroutine. Awake must set the material copy before starting the loop, which writes
 * to it.
 */
#include "activities/nature/naturemaze/Bonfire.h"

#include <memory>

#include "platform/runtime/Random.h"

namespace RusksWeather {

void Bonfire::Awake() {
  auto* renderer = GetComponent<Engine::Renderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  // Each flipbook animates its own copy, so objects sharing a material keep their own frames.
  material_ = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
  renderer->SetSharedMaterial(material_);
  material_->SetTextureScale("_MainTex", {1.0f / columnCount, 1.0f / rowCount});
  StartRoutine(Loop());
}

void Bonfire::Stop(float) { on_ = false; }

Engine::Routine Bonfire::Loop() {
  // Without this check, zero rows and no end pause would loop forever without yielding.
  if (columnCount <= 0 || rowCount <= 0 || framesPerSecond <= 0) co_return;
  int row = 0, column = 0;
  while (true) {
    // Offsets count from the bottom: with 4 rows, the top row is 3, at offset 0.75.
    for (row = rowCount - 1; row >= 0; --row)
      for (column = 0; column < columnCount; ++column) {
        // Overwrites both loop counters, so the first pass runs from the drawn frame to the
        // sheet's end; later passes run in full.
        if (randomStart) {
          row = Engine::Random::Range(0, rowCount);
          column = Engine::Random::Range(0, columnCount);
          randomStart = false;
        }
        material_->SetTextureOffset(
            "_MainTex", {static_cast<float>(column) / columnCount, static_cast<float>(row) / rowCount});
        co_await Engine::WaitForSeconds(1.0f / framesPerSecond);
      }
    if (waitEndTime > 0) co_await Engine::WaitForSeconds(waitEndTime);
    if (runOnce) co_return;
  }
}

}  // namespace RusksWeather
