#pragma once
// The shape spots game: one shape hides in several spots of a picture; the child taps each one
// (a sparkle runs around it, the shape is drawn in, its word spoken). After 5 s without a press a
// spot not yet found blinks with an alarm (spot 0 in a first game until one is found). Every press
// in play is recorded with its canvas position, the last hint's position, whether it hit a spot,
// and the shape's word. When all are found the outro follows.
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/counting/shape_spots/ShapesSpots_Spot.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Animator.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/ui/RectTransform.h"

namespace ShapeSpots {

struct DataCollection_SpotTheShape_Coordinate {
  int x = 0, y = 0;
  VESK_RECORD(DataCollection_SpotTheShape_Coordinate, x, y)
};
struct DataCollection_SpotTheShape_Coordinate_Hint {
  int x = 0, y = 0;
  VESK_RECORD(DataCollection_SpotTheShape_Coordinate_Hint, x, y)
};
// The learning record of one press.
struct DataCollection_SpotTheShape {
  DataCollection_SpotTheShape_Coordinate coordinate;
  DataCollection_SpotTheShape_Coordinate_Hint coordinateHint;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_SpotTheShape, coordinate, coordinateHint, answer, isCorrect)
};

class ShapesSpots_GameManager : public Activities::ActivityManager<ShapesSpots_GameManager>,
                                public ShapesSpotsSpotHost {
 public:
  using Row = Orvane::MasterInfoZentriShapeSpot;
  static constexpr const char* kSoundFolder = "Sounds_zentri_shape_spot";

  // Set in the scene.
  Engine::Ref<Engine::Transform> SpotsParent;
  Engine::Ref<Engine::Animator> tutorialHandAnimator;

  std::vector<Engine::Ref<ShapesSpots_Spot>> spotList;
  std::vector<int> hintList;
  float hintTimer = 5;
  bool isGameStart = false, isGameEnd = false, isTutorialTargetClear = false, isFirstGame = true;
  std::optional<Row> masterTable;
  Engine::Ref<Engine::RectTransform> mainCanvas;

  ShapesSpots_GameManager();

  const std::optional<Row>& MasterTable() const override { return masterTable; }
  Engine::Vector3 RightBeforeArrodanceObject() const { return rightBeforeArrodanceObject_; }
  bool hintShown() const { return hintShown_; }
  void FindShapeState(ShapesSpots_Spot* correctSpot) override;
  void CallHint();
  void GameEndSequence();
  void SequenceCallBack();
  // The screen position on the canvas, truncated toward zero.
  Engine::Vector2 GetScreenPos(Engine::Vector2 screenPosition) const;
  // Whether a press there hits the shape object of a spot.
  bool RayCast2D(Engine::Vector2 screenPosition);
  void SpotTheShapeDataCollection(DataCollection_SpotTheShape_Coordinate coordinate,
                                  DataCollection_SpotTheShape_Coordinate_Hint coordinateHint,
                                  std::string answer, bool isCorrect);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  Engine::Routine Tutorial();
  void RecordPress();

  Engine::Vector3 rightBeforeArrodanceObject_;
  bool hintShown_ = false;
};

}  // namespace ShapeSpots
