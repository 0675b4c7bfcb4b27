#pragma once
// One spot of the shape spots game: the shape object (a button and an image, nearly clear until
// found) whose children mark its outline. Found, a sparkle runs once around the outline and the
// shape is drawn in; a hint blinks it with an alarm.
#include <memory>
#include <optional>
#include <vector>

#include "activities/common/PartHost.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ShapeSpots {

class ShapesSpots_Spot;

// What a spot asks of the game: the row, whose right-answer sound a found shape plays, and the
// game's step once a shape is found.
class ShapesSpotsSpotHost {
 public:
  virtual ~ShapesSpotsSpotHost() = default;
  virtual const std::optional<Orvane::MasterInfoZentriShapeSpot>& MasterTable() const = 0;
  virtual void FindShapeState(ShapesSpots_Spot* correctSpot) = 0;
};

class ShapesSpots_Spot : public Engine::MonoBehaviour {
 public:
  // The game: handed by it when it wakes.
  Activities::PartHost<ShapesSpotsSpotHost> host;
  // Set in the scene.
  Engine::Ref<Engine::Transform> spots;
  Engine::Ref<Engine::Transform> particles;
  Engine::PathType pathType = Engine::PathType::Linear;
  std::shared_ptr<Engine::Sprite> correctSprite;

  std::vector<Engine::Vector3> particlesPath;
  Engine::Ref<Engine::Image> spotImage;

  Engine::Transform* Spots() const { return spots.Get(); }
  // Listens to clicks of the shape object's button.
  void StartShapeGame();
  void OnSpotClicked();
  void ParicleEffects();
  void HintSequence();
  // Deaf to clicks for 1.5 s.
  Engine::Routine PauseShpaeGame();
  Engine::Routine FillAmountEffects();
  bool listening() const { return listening_; }
  bool found() const { return found_; }

 protected:
  void Awake() override;

 private:
  bool listening_ = false;
  bool found_ = false;
  bool bound_ = false;
};

}  // namespace ShapeSpots
