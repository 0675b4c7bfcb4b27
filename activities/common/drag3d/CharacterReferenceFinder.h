#pragma once
// A character's parts in one place (its shadow plane, animator, collider and loader, found when it
// is created; its drag handler, shadow switch and press scaling, given by Initialize), and its
// registration with the scene's counting game (its character registry) once those parts are in place.
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

class CharacterLoader;

namespace ZentriExerciseNumbers {

class CharacterRegistry;
class DragHandler;
class ScalingWhenDrag;
class ShadowSwitch;

class CharacterReferenceFinder : public Engine::MonoBehaviour {
 public:
  Engine::Renderer* Shadow() const { return shadow_.Get(); }
  Engine::Animator* Animator() const { return animator_.Get(); }
  Engine::Collider* Collider() const { return collider_.Get(); }
  ::CharacterLoader* CharacterLoader() const { return loader_.Get(); }
  DragHandler* GetDragHandler() const { return dragHandler_.Get(); }
  ZentriExerciseNumbers::ShadowSwitch* GetShadowSwitch() const { return shadowSwitch_.Get(); }
  ScalingWhenDrag* ScalingwhenDrag() const { return scaling_.Get(); }
  // The scene's counting game, looked up on first use; none when the scene has none.
  CharacterRegistry* GameManager();

  // Nothing when all three parts are set already; otherwise stores them (any may be none) and
  // registers the character with the scene's counting game.
  void Initialize(DragHandler* dragHandler, ZentriExerciseNumbers::ShadowSwitch* shadowSwitch,
                  ScalingWhenDrag* scaling);
  // The animator of a model loaded after creation.
  void RefreshAnimator();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Renderer> shadow_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Collider> collider_;
  Engine::Ref<::CharacterLoader> loader_;
  Engine::Ref<DragHandler> dragHandler_;
  Engine::Ref<ZentriExerciseNumbers::ShadowSwitch> shadowSwitch_;
  Engine::Ref<ScalingWhenDrag> scaling_;
  // The registry as its component, so that a destroyed game is never called.
  Engine::Ref<Engine::Component> gameManager_;
  bool lookedUp_ = false;
};

}  // namespace ZentriExerciseNumbers
