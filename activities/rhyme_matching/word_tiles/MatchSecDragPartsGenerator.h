#pragma once
// Builds the strip of word tiles once the words are known: one tile per word, tinted in its
// colour and sized to it, all paused until the intro ends. Half a second on the strip's layout
// is switched off, so that placed tiles leave their gaps.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "activities/rhyme_matching/word_tiles/MatchSecHost.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"

namespace ExerciseMatchSec {

class MatchSecDragParts;
class MatchSecCountUI;

class MatchSecDragPartsGenerator : public Engine::MonoBehaviour {
 public:
  // Handed by the game; handed on to each tile made.
  Host host;
  // Set in the scene: the tile maker, the strip's content and the counter.
  std::function<MatchSecDragParts*(Engine::Transform* parent)> dragParts;
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<MatchSecCountUI> countPanel;

  std::vector<std::string> StringTable;
  std::map<std::string, Engine::Color> ColorTable;

 protected:
  void Start() override;

 private:
  Engine::Routine GenerateUI();
};

}  // namespace ExerciseMatchSec
