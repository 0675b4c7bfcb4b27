#pragma once
// The character of the block coding game, on its picture over the map ("fennix_" + model id): it
// turns to a block's direction and walks one step, is slowed on conveyors, takes items, cheers
// and fails. Its animator's bools are the FennixAnimationName values; the end of a turn clip calls
// TurnEnd with the clip's bool and the end of get_item and no calls GetItemEnd.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/stem/coding_map/CodingMap.h"
#include "activities/stem/coding_map/FennixAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace Coding {

class CodingFennixController : public Engine::MonoBehaviour, public Engine::ContactHandler {
 public:
  static constexpr float moveTime = 4;

  Engine::Ref<Engine::GameObject> fennixModel;
  Engine::Ref<Engine::Animator> fennixAnimator;
  std::string animationName;
  Engine::Ref<Engine::BoxCollider2D> collider;
  fennixDirection direction = fennixDirection::down;
  Engine::Vector3 fennixMovePos;
  float rotationY = 0;
  std::function<void()> OnActionEnd;
  std::function<void()> OnAnimationEnd;
  std::vector<std::string> soundEff;
  std::string soundFolder;

  void SetCharacterInfo(Engine::GameObject* model, float tileSize, std::vector<std::string> sounds);
  void Initialize();
  // Turns to `d` and walks to (x, y); (0, 0) is a blocked step.
  void FennixMovePlay(fennixDirection d, float x, float y);
  void TurnEnd(const std::string& name);
  void GetItemEnd();
  void MovePlay(Engine::Vector3 target, float seconds, std::function<void()> onEnd);
  void MoveEnd();
  void GetItem(std::function<void()> onEnd, FennixAnimationName name);
  void OnSuccess();
  void OnFailed();
  void Stop();
  void PlayFennixAnimation(const std::string& name, bool on);

  void OnTriggerEnter2D(Engine::Collider2D* other) override;
  void OnTriggerExit2D(Engine::Collider2D* other) override;

 protected:
  void Awake() override;

 private:
  // The shared "a program runs" of the game.
  static bool Playing();
  void PlaySfx(int index, std::function<void()> onComplete = {}) const;
  // A conveyor tile under the character.
  static bool IsConveyor(Engine::Collider2D* other);

  std::function<void()> moveEnd_;
  bool moving_ = false;
};

}  // namespace Coding
