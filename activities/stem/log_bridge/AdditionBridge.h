#pragma once
// The log-bridge game's two sides and its bridge: one log per unit of the round's sum, counted
// by taps from the left, then filled by the bundles dropped on the bridge (the drop zone).
// Positions are in world units of the game's area (one log wide each).
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Addition {

VESK_ENUM(Education, int, Count = 0, Add = 1)
VESK_ENUM(LogState, int, None = 0, BeforeCount = 1, AfterCount = 2, BeforeAdd = 3, Adding = 4, Added = 5)

class AdditionLogBridge : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::GameObject> front;
  LogState currentState = LogState::None;
  int countingNumber = 0;
  Engine::Ref<Engine::Image> thisRender;
  float fTime = 0;
  float waitTime = 5;

  void SetLogState(LogState state);
  void ShowCountingNumber(bool withSound);
  void OnHighlight(bool isOn);
  void ClickedThisNumber();
  // Taps reach it only while it takes them (the counting phase, before it is counted).
  void SetTouchable(bool on);
  bool touchable() const;
  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Update() override;
};

class AdditionBridge : public Engine::MonoBehaviour {
 public:
  static constexpr float logHalfSize = 0.5f;

  Engine::Ref<Engine::Transform> left, right, bridge;
  Engine::Ref<Engine::Image> dropZone;
  int startIndex = 0;
  int endIndex = 0;
  Education currentEducationType = Education::Count;
  std::vector<Engine::Ref<AdditionLogBridge>> logs;

  void SetBackground(int answerCount, bool withBridge);
  void CreateBridge(int answerCount);
  void RemoveBridge();
  void SetTouchType(Education eduType, bool initialize);
  void ResetTouchType();
  void SetPickingIndex(int onCount);
  void OnLogGuide(int onCount, bool isOn);
  void OnHighlight();
  void ResetAddingState();
  Engine::Vector3 GetAddingPostion() const;
  Engine::Vector3 GetBridgePosition() const;
  std::vector<Engine::Transform*> GetPostionObjects() const;
  Engine::Routine ShowAllBridgeNumber();
};

}  // namespace Addition
