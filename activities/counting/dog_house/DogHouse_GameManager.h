#pragma once
// The dog house: after the intro the child taps the dog (its word spoken), then drags it into its
// house (the tag "Finish" on the "Touch" layer). A drop of the dog over the house counts once and
// the outro follows; any other release sends the dog back to its place. The flow is a chain of
// steps of which one runs at a time, with an idle prompt beside it (spoken at most 3 times a phase).
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "records/detail/CountDataCollection.h"

namespace DogHouseCounting {

class DogHouse_DogController;

class DogHouse_GameManager : public Activities::ActivityManager<DogHouse_GameManager> {
 public:
  using Row = Orvane::MasterInfoZentriCounting;

  Engine::Ref<DogHouse_DogController> dogController;
  std::vector<Engine::Ref<Engine::Transform>> pointList;
  Engine::Ref<Engine::Canvas> uiCanvas;
  Engine::Ref<Engine::RectTransform> dragHand, clickHand;
  Engine::Ref<Engine::Transform> tutorialDummy;
  float indicatorTime = 5;
  Engine::Ref<Engine::GameObject> countUI;
  std::string soundBundleName = "Sounds_zentri_counting";
  bool isTutorial = true;
  bool isIndicator = false;
  std::optional<Row> countingDataInfo;

  DogHouse_GameManager();
  void SequenceCallBack();
  void ChangeTask(Engine::Routine task);
  void PlayScaleAnimation(Action onComplete = {});
  void ShowIndicator(Engine::RectTransform* hand, Engine::Vector3 targetPoint);
  void HideIndicator(Engine::RectTransform* hand);
  void PlayClickGuidSound();
  void PlayDragGuidSound();
  bool IsSuccess() const;
  const Engine::RaycastHit* RayCast(std::vector<Engine::RaycastHit>& hits) const;
  void ResetPosition();
  void CallAnimationEvent();
  void PlayDogFxSound();
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine ClickTask();
  Engine::Routine ClickTutorial();
  Engine::Routine ClickIndicator();
  Engine::Routine DragTutorialTask();
  Engine::Routine DragTask();
  Engine::Routine FinishTask();
  Engine::Routine IndicatorTask(bool isDrag);
  Engine::Routine ScaleIndicator();
  void StartIndicator(bool isDrag);
  void StopIndicator();
  void Play(const std::string& sound, Action onComplete = {}) const override;

  Engine::RoutineHandle currentTask_, indicatorTask_, scaleTask_;
  Engine::Ref<::CountDataCollection> countDataCollection_;
  bool tapped_ = false;
  bool finished_ = false;
};

}  // namespace DogHouseCounting
