// Controller files from bundles through the importer: a broken one may be refused with
// InvalidDataException; any other exception or a crash is a finding. What reads is checked
// like a controller given to an animator.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetImporter.h"
#include "platform/runtime/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  try {
    auto assets = Engine::AssetImporter::Import("fuzz", ".controller",
                                                std::vector<uint8_t>(data, data + size), nullptr);
    auto controller = Engine::AssetAs<Engine::AnimatorController>(assets.at(0));
    if (!controller) __builtin_trap();
    controller->Build();
    controller->animationClips();
  } catch (const Engine::InvalidDataException&) {
  }
  return 0;
}
