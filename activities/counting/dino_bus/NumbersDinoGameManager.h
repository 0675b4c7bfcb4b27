#pragma once
// The dinosaur bus: a bus drives in with six dinosaurs; one at a time a dinosaur stands at its door
// and the child drags it onto the fence (the tag "fence"), hears the correct sound and the count,
// and the door closes and opens for the next one. After the sixth the bus drives the route away,
// the goal is reported and the outro follows. A first press on the first dinosaur (its name spoken)
// comes before any drag; the hand shows only to a first-time player.
#include <vector>

#include "activities/common/drag3d/Cursor.h"
#include "activities/counting/counting_frame/NumbersGameManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/runtime/Math.h"

namespace ZentriExerciseNumbersDino {

class Bus;

// A world position and rotation and a local scale, taken from an object and put back on one (its
// drag handler's home moves with it).
struct TransformStruct {
  Engine::Vector3 pos;
  Engine::Quaternion rot;
  Engine::Vector3 scale;

  static TransformStruct Of(const Engine::GameObject* object);
  void CopyTo(Engine::GameObject* object) const;
};

class NumbersDinoGameManager : public ZentriExerciseNumbers::NumbersGameManager {
 public:
  static constexpr int totalCount = 6;

  float movingTimeToTheDestination = 1;
  std::vector<TransformStruct> destinations;
  Engine::Ref<ZentriExerciseNumbers::CharacterReferenceFinder> currentDinoRef;
  int currentDinoIdx = 0;
  Engine::Ref<ZentriExerciseCommon::Cursor> cursor;
  Engine::Ref<Engine::GameObject> currentDraggingObj;
  int count = 0;
  bool inTutorial = false;
  std::vector<Engine::Ref<Lessons::LessonCharacterLoader>> loaders;
  int loadedCount = 0;

  Bus* GetBus();
  ZentriExerciseNumbers::CharacterReferenceFinder* BusRef();

  void OnBusLoad();
  void OnLoad();
  ZentriExerciseNumbers::CharacterReferenceFinder* ShowRandomDino();
  void MixDinosTransform();
  void OnPress(ZentriExerciseNumbers::DragHandler* handler);
  void OnReleaseFromDrag(ZentriExerciseNumbers::DragHandler* handler, Engine::Transform* target);
  // The bus's door animations have ended (animation events relayed by the scene).
  void OnClosedDoor();
  void OnOpenedDoor() {}
  void StartGame() override;

 protected:
  bool CheckRow(const Row& row) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine Tutorial();
  void SetBusTrigger(const char* trigger);
  int IndexOfName(const Engine::GameObject* object) const;

  Engine::Ref<Bus> bus_;
  Engine::Ref<ZentriExerciseNumbers::CharacterReferenceFinder> busRef_;
  int pressToken_ = 0;
  int releaseToken_ = 0;
  std::vector<size_t> loadTokens_;
};

}  // namespace ZentriExerciseNumbersDino
