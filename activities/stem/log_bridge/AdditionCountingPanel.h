#pragma once
// The number labels over the bridge logs and the equation text of the log-bridge game.
#include <functional>

#include "activities/stem/log_bridge/AdditionHost.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Addition {

class AdditionCountingPanel : public Engine::MonoBehaviour {
 public:
  static constexpr const char* addFormat_0 = "{0}";
  static constexpr const char* addFormat_1 = "{0}{1}";

  Engine::Ref<Engine::Transform> labels;
  // The game: handed by it once the scene is built.
  BridgeHost host;
  Engine::Ref<Engine::Text> addingText;
  int firstNumber = 0;
  int secondNumber = 0;

  // A label of `number` at the main camera's screen point of the world point.
  void ShowNumber(int number, Engine::Vector3 worldPos);
  void HideAllNumbers();
  void ResetAddingText();
  void AddNumber(int addingNumber);
  void ShowFirstNumber();
  bool IsOnAllNumbers() const { return firstNumber != 0 && secondNumber != 0; }
  // The equation shown and spoken in four steps 0.9 s apart; `onCorrect` at the last.
  Engine::Routine ShowCalcText(std::function<void()> onCorrect);
  int labelCount() const;
};

}  // namespace Addition
