#pragma once
// The bundles of logs of the log-bridge game: two addends of the round's sum (and, in the bridge
// variant, a distractor), in a row on a background plate in front of the bridge, each dragged
// onto the bridge through its collider.
#include <memory>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/stem/log_bridge/AdditionHost.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"

namespace Addition {

struct LogGroup {
  int answerCount = 0;
  bool isWrong = false;
};

class AdditionLogGroup : public Engine::MonoBehaviour {
 public:
  Engine::Vector3 originalPos, currentPos, addingPosition;
  LogGroup groupInfo;
  bool dragging = false;
  bool clicked = false;
  Engine::Ref<Activities::DragPiece> piece;
  // The game: handed by the row that builds the bundle.
  BridgeHost host;

  void RememberCurrentPos();
  void PlayScaleAnimation();
  // Its logs (its children).
  int GetLogCount() const;
  // Slides onto the bridge and has the sum judged.
  Engine::Routine OnBridgeAnswer();
  Engine::Routine GoBackOriginalPos(std::function<void()> onComplete);

 protected:
  void Awake() override;

 private:
  void OnPress();
  void OnDrop(Engine::GameObject* target);
  void OnRelease(Engine::GameObject* target);
};

class AdditionInstanceCreator : public Engine::MonoBehaviour {
 public:
  std::vector<LogGroup> questCounts;
  std::vector<int> answerLogCounts;
  // The game: handed by it once the scene is built; handed on to each bundle.
  BridgeHost host;
  // Set in the scene: the single log, the bundles' animator controller and the row's plate.
  std::shared_ptr<Engine::TemplateAsset> log;
  std::shared_ptr<Engine::AnimatorController> logAniController;
  std::shared_ptr<Engine::Sprite> backImage;
  float logStep = 0.9f;
  float fTime = 0;
  float fWaitTime = 5;

  void CreateAllInstance(int answerCount);
  void ReCreateLogs();
  int GetDummyCount() const;
  void MixQuestList();
  void CreateLogBackground(int allLogCount);
  void RemoveAllLogs();
  void PlayAllScaleAnimation();
  Engine::Vector3 GetFirstLogPosition() const;
  // The two true addends.
  const std::vector<int>& GetLogsCountsForAnswers() const { return answerLogCounts; }
  void ResetClickTimer() { fTime = 0; }
  // Every child active again and every bundle sent back to its remembered place.
  void ResetAllBridge();
  std::vector<AdditionLogGroup*> Bundles() const;

 protected:
  void Update() override;

 private:
  void BuildRow();
};

}  // namespace Addition
