#pragma once
// One picture piece: touching it says its first sound and its word; dragging it into the hat
// answers the round. Its drag goes through the shared drag piece on the same object.
#include <memory>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace PhonemeIdentity {

class PhonemeIdentityHat;
class PhonemeIdentityPotionGroup;

class PhonemeIdentityPotion : public Engine::MonoBehaviour {
 public:
  static constexpr Engine::Vector3 TOUCH_FX_POSITION{15.6f, -35, 0};

  bool AbleTouch = false;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::ParticleSystem> wrongFX;
  Engine::Ref<Engine::ParticleSystem> touchFX;
  Engine::Vector3 originPos;
  Engine::Vector3 originLocalPos;
  Engine::Ref<Engine::Transform> originParent;
  Engine::Ref<Engine::Image> keywordImage;
  std::vector<Engine::Ref<Engine::Image>> potionImages;
  PhonemeIdentityPotionInfo potionInfo;
  bool isWrongAnswerDrop = false;

  Engine::Routine Initialize(PhonemeIdentityPotionInfo info);
  void SetPos();
  bool isMoving() const { return moving_; }

  // The game, handed by the game as it wakes.
  void SetManager(PhonemeIdentityManager* game) { manager_ = game; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnPress();
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  Engine::Routine DropFlow(bool right, bool onHat);
  Engine::Routine Move(Engine::Vector3 targetWorld, Engine::Transform* parent, Engine::Vector3 targetLocal);
  Engine::Routine WrongFlow();
  void SetAlpha(float alpha);
  void SetPivotForMove();

  Engine::Ref<Activities::DragPiece> drag_;
  Engine::Ref<PhonemeIdentityManager> manager_;
  Engine::Ref<PhonemeIdentityHat> hat_;
  Engine::Ref<PhonemeIdentityPotionGroup> group_;
  bool initialized_ = false;
  bool moving_ = false;
};

}  // namespace PhonemeIdentity
