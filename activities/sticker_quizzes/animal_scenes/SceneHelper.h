#pragma once
// The tap record of the animal-scene explorer: the tapped animal's word.
#include <string>

#include "platform/runtime/Reflection.h"

namespace SceneHelper {

struct StemSceneData {
  std::string interactedWord;
  VESK_RECORD(StemSceneData, interactedWord)
};

// One StemSceneData record with `word`, to the learning records.
void StemSceneCollection(const std::string& word);

}  // namespace SceneHelper
