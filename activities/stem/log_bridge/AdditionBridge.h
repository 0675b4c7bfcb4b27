#pragma once
// The log-bridge game's two sides and its bridge: one log per unit of the round's sum, counted
// by taps from the left, then filled by the bundles dropped on the bridge (the drop zone: the
// bridge's own collider). Positions are in world units (one log wide each), seen by the
// orthographic main camera.
#include <memory>
#include <vector>

#include "activities/stem/log_bridge/AdditionHost.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

namespace Addition {

VESK_ENUM(Education, int, Count = 0, Add = 1)

// Drawing order of the game's world pictures, back to front.
inline constexpr int kBackdropOrder = -10, kGroundOrder = 0, kBridgeOrder = 2, kKivoOrder = 4,
                     kPlateOrder = 6, kBundleOrder = 7;
VESK_ENUM(LogState, int, None = 0, BeforeCount = 1, AfterCount = 2, BeforeAdd = 3, Adding = 4, Added = 5)

class AdditionLogBridge : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::GameObject> front;
  // The game: handed by the bridge that builds the log.
  BridgeHost host;
  LogState currentState = LogState::None;
  int countingNumber = 0;
  Engine::Ref<Engine::SpriteRenderer> thisRender;
  float fTime = 0;
  float waitTime = 5;

  void SetLogState(LogState state);
  void ShowCountingNumber(bool withSound);
  void OnHighlight(bool isOn);
  void ClickedThisNumber();
  // Its local depth to -0.1 (in front of the other logs) and back to 0.
  void GoForward();
  void GoOrigin();
  void Destroy();
  // "Front" when not set; the first lookup of its own renderer switches that renderer off.
  void FindObjects();
  void OnPointerClick(Engine::PointerEventData& e) override;

 protected:
  void Update() override;
};

class AdditionBridge : public Engine::MonoBehaviour {
 public:
  static constexpr float logHalfSize = 0.5f;

  Engine::Ref<Engine::Transform> left, right, bridge;
  // The game: handed by it once the scene is built; handed on to each log.
  BridgeHost host;
  // Set in the scene: the bridge-log template and the looks of an empty, a filled and a
  // highlighted bridge log.
  std::shared_ptr<Engine::TemplateAsset> logPrefab;
  std::shared_ptr<Engine::Sprite> none, basic, select;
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
  // Some bridge log's object is inactive.
  bool IsOnFirstLogs() const;
};

}  // namespace Addition
