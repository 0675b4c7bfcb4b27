#pragma once
// The sheep: a queue of sheep waits; the child taps the first one (its word spoken), then drags each
// sheep in turn onto the fence, where it hops on and is counted; the queue moves up and the next
// walks to the start point. A drop over nothing sends it back to the start point. After the last
// count the outro follows. A first-time player gets the tap hint at once and a drag demonstration.
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace SheepCounting {

class Sheep_Controller;

class Sheep_GameManager : public Activities::ActivityManager<Sheep_GameManager> {
 public:
  using Row = Orvane::MasterInfoZentriCounting;

  std::optional<Row> dataInfo;
  std::vector<Engine::Ref<Sheep_Controller>> sheepController;
  Engine::Ref<Engine::Transform> startPoint;
  std::vector<Engine::Ref<Engine::Transform>> pointList;
  std::vector<Engine::Ref<Engine::Transform>> tutorialPoint;
  std::vector<Engine::Ref<Engine::Transform>> waitPoint;
  std::vector<Engine::Ref<Engine::Transform>> shadowTransform;
  Engine::Ref<Engine::Canvas> uiCanvas;
  Engine::Ref<Engine::RectTransform> handTransform;
  Engine::Ref<Engine::RectTransform> dragHandTransform;
  Engine::Ref<Engine::RectTransform> canvasTransform;
  bool isTutorial = true;
  int initializeCount = 0;
  int waitCount = 0;
  int dropCount = 0;
  float firstTime = 0;

  Sheep_GameManager();
  void SequenceCallBack();
  void Idle02Enter();
  int SheepCount() const { return static_cast<int>(sheepController.size()); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitializeStep();
  void FirstTap();
  void QueueUp();
  void ReadyStep();
  void BeginDrag();
  void CountingStep();
  Engine::Routine TapHint();
  Engine::Routine DragDemonstration();
  void SetHintRoutine(Engine::Routine routine);
  Engine::Vector2 CanvasPointOf(const Engine::Transform* t) const;
  Engine::RoutineHandle hint_;
};

}  // namespace SheepCounting
