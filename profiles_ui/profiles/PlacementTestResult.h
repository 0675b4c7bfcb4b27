#pragma once
// The result page of the placement test: the child's name in the title, the step's description,
// the mark of the step reached, and continue, which stores the level (step × 10) and goes on to
// the mode choice once the store has saved and reloaded the profiles.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class PlacementTestResult : public Engine::MonoBehaviour {
 public:
  static constexpr const char* titleColorValue = "<color=#5a86ee>{0}</color>";

  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> substanceText;
  std::vector<Engine::Ref<Engine::GameObject>> levelObjects;
  Engine::Ref<Engine::Button> btnContinue;
  int resultLevel = 0;

  void ShowResult(int level, const std::string& resultTextKey);
  void OnClickContinue();
};

}  // namespace ProfilesUi
