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

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Gradient.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Lessons {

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

// The look set of one balloon kind: one look template per balloon of the kind, in order, and the
// colour gradient of each one's burst, in the same order.
struct SequenceBalloonObjects {
  std::vector<std::shared_ptr<Engine::TemplateAsset>> balloons;
  std::vector<Engine::Gradient> fxColors;
};

// One rising balloon.
class SequenceBalloon : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  float topZPos = -5;
  float minSpeed = 3;
  float maxSpeed = 6;
  float speed = 0;
  int NumberIndex = 0;
  Engine::Ref<SequenceBalloonPopManager> manager;
  // The first renderer below the balloon (its picture); none before a look is placed.
  Engine::Ref<Engine::Renderer> renderer;
  // The first animator below the balloon (its look is placed under it) and its burst effect.
  Engine::Ref<Engine::Animator> animator;
  // The first collider on or below the balloon: on while it can be popped.
  Engine::Ref<Engine::Collider> MyCollider;
  Engine::Ref<Engine::ParticleSystem> Particle;

  // Places a copy of `look` (when given) under the animator's object, takes a new speed and a
  // random idle animation, and gives the burst's "Explosion" effects `gradient` (when given).
  void Init(const std::shared_ptr<Engine::TemplateAsset>& look, const Engine::Gradient* gradient, int index);
  void StartMove();
  void StopMove();
  void ResetSpeed();
  // A random idle animation: "idleState" 0, 1 or 2, then "idleChange".
  void ResetBalloonAni();
  // Plays the burst effect with its children.
  void Burst();
  bool Pressable() const;
  void OnPointerDown(Engine::PointerEventData&) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The picture and the words on it, shown or hidden together.
  void ShowLook(bool shown);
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
  // One look set per row of the fun table, by position; a row past them takes the first set's.
  std::vector<SequenceBalloonObjects> balloonObjects;

  Engine::Ref<Engine::Transform> positionParent;
  Engine::Ref<Engine::GameObject> resultPrefab;
  Engine::Ref<Engine::Text> balloonText;
  Engine::Ref<Engine::Text> totalText;
  // The full-screen picture behind the balloons: the lesson's last screen, else a day sky.
  Engine::Ref<Engine::SpriteRenderer> background;
  // The layer the pop markers are shown on, and the marker shown where a balloon burst.
  Engine::Ref<Engine::RectTransform> overlayCanvas;
  std::shared_ptr<Engine::TemplateAsset> onePrefab;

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
  // The look set of the chosen row; none without look sets (10 balloons with no picture then).
  const SequenceBalloonObjects* Looks() const;
  // The words the balloon of template index `index` carries: its keyword.
  std::string LabelOf(int index) const;
  void ShowPopMarker(Engine::Vector2 screen);
  // The frame has no intro here: it stays out of sight and out of the way of the balloons until
  // the closing cheer.
  void HideFrameWhilePlaying(bool hidden);

  bool isFinish_ = false;
  bool ready_ = false;
  int balloonType_ = -1;
  int balloonCount_ = 0;
  int prevParentIndex_ = 0;
  float nextSpawnDelay_ = 0;
  std::vector<int> balloonIndex_;
  std::vector<Engine::Ref<SequenceBalloon>> balloons_;
  std::vector<FunRow> funInfoList_;
  std::shared_ptr<Engine::AudioClip> correctSfx_;
  std::vector<std::string> popped_;
  Engine::RoutineHandle spawner_;
  std::shared_ptr<Engine::AnimatorController> idleController_;
};

}  // namespace Lessons
