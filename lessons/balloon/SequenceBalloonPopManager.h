#pragma once
// The lesson-end balloon game ("Exercise_Clicker"): for five seconds balloons of one randomly
// chosen kind (a row of the fun table) rise over the frozen picture of the lesson; every tap pops
// one and speaks its number or letter; then the count is shown and the activity frame closes the
// lesson with a two-line cheer.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A row of the fun table `common_additional_fun`, as the game reads it.
struct FunRow {
  int mid = 0;
  int version = 0;
  std::string bgm;
  std::vector<std::string> keywords;
  std::vector<std::string> numberLetter;
  std::vector<std::string> correctAnswerAudio;
  std::string activityId;  // a format text with "{0}"
};

// The rows of the fun table in key order; none before master data is loaded. The content-table
// layer installs it.
struct FunRows {
  std::function<std::optional<std::vector<FunRow>>()> source;
  static FunRows& Current();
};

class SequenceBalloonPopManager;

// One rising balloon.
class SequenceBalloon : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  float topZPos = -5;
  float minSpeed = 3;
  float maxSpeed = 6;
  float speed = 0;
  int NumberIndex = 0;
  Engine::Ref<SequenceBalloonPopManager> manager;

  void Init(int index);
  void StartMove();
  void StopMove();
  void ResetSpeed();
  bool Pressable() const;
  void OnPointerDown(Engine::PointerEventData&) override;

 protected:
  void Awake() override;
  void Update() override;
};

class SequenceBalloonPopManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "Exercise_Clicker";
  // Registers the scene (built by code) with the scene manager.
  static void RegisterScene();

  float PlayTime = 5;
  float CloseWaitTime = 3;
  float minSpawnTime = 0.3f;
  float maxSpawnTime = 0.5f;
  // Balloons of each kind, by row position (the look sets of the scene).
  std::vector<int> balloonsPerKind{10, 26, 26};

  Engine::Ref<Engine::Transform> positionParent;
  Engine::Ref<Engine::GameObject> resultPrefab;
  Engine::Ref<Engine::Text> balloonText;
  Engine::Ref<Engine::Text> totalText;
  Engine::Ref<Engine::RawImage> background;

  bool isFinish() const { return isFinish_; }
  int BalloonCount() const { return balloonCount_; }
  int BalloonType() const { return balloonType_; }
  const std::vector<Engine::Ref<SequenceBalloon>>& Balloons() const { return balloons_; }
  // The keywords spoken so far, in order.
  const std::vector<std::string>& PoppedKeywords() const { return popped_; }

  void OnClickBalloon(SequenceBalloon* balloon);
  void BalloonReachedTop(SequenceBalloon* balloon);
  int GetIndexToPop(const SequenceBalloon* balloon) const;
  // The spawn rule: never the point used last, mostly not a neighbour of it.
  int NextSpawnPoint();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Game();
  Engine::Routine Spawner();

  bool isFinish_ = false;
  bool ready_ = false;
  int balloonType_ = -1;
  int balloonCount_ = 0;
  int prevParentIndex_ = 0;
  std::vector<int> balloonIndex_;
  std::vector<Engine::Ref<SequenceBalloon>> balloons_;
  std::vector<FunRow> funInfoList_;
  std::shared_ptr<Engine::AudioClip> correctSfx_;
  std::vector<std::string> popped_;
  Engine::RoutineHandle spawner_;
};
