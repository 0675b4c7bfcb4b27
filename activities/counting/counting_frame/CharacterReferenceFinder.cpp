/*
 * Caches the parts of a character found among its children and registers it with the scene's
 * NumbersGameManager. Awake finds the renderer, animator, collider and loader; Start then passes
 * the drag, shadow and scaling parts to Initialize, which does the registering.
 */
#include "activities/counting/counting_frame/CharacterReferenceFinder.h"

#include "activities/counting/counting_frame/DragHandler.h"
#include "activities/counting/counting_frame/NumbersGameManager.h"
#include "activities/counting/counting_frame/ScalingWhenDrag.h"
#include "activities/counting/counting_frame/ShadowSwitch.h"
#include "engine/components/CharacterLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

void CharacterReferenceFinder::Awake() {
  // Only direct children are searched, and the first "ShadowPlane" wins; the other lookups go
  // deeper.
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    if (child->name() == "ShadowPlane") {
      shadow_ = child->GetComponent<Engine::Renderer>();
      break;
    }
  }
  animator_ = GetComponentInChildren<Engine::Animator>(true);
  collider_ = GetComponentInChildren<Engine::Collider>(true);
  loader_ = GetComponentInChildren<::CharacterLoader>(true);
}

void CharacterReferenceFinder::Start() {
  Initialize(GetComponentInChildren<DragHandler>(true), GetComponentInChildren<ShadowSwitch>(true),
             GetComponentInChildren<ScalingWhenDrag>(true));
}

void CharacterReferenceFinder::RefreshAnimator() {
  animator_ = GetComponentInChildren<Engine::Animator>(true);
}

NumbersGameManager* CharacterReferenceFinder::GameManager() {
  // The flag remembers a failed search too, so the scene is searched only once.
  if (!lookedUp_) {
    gameManager_ = Engine::FindObjectOfType<NumbersGameManager>();
    lookedUp_ = true;
  }
  return gameManager_.Get();
}

void CharacterReferenceFinder::Initialize(DragHandler* dragHandler, ShadowSwitch* shadowSwitch,
                                          ScalingWhenDrag* scaling) {
  // Once all three parts are set, further calls change nothing and do not register again; until
  // then, a call replaces all three.
  if (dragHandler_ && shadowSwitch_ && scaling_) return;
  dragHandler_ = dragHandler;
  shadowSwitch_ = shadowSwitch;
  scaling_ = scaling;
  if (!animator_) RefreshAnimator();
  if (auto* manager = GameManager()) manager->AddToRefs(this);
}

}  // namespace ZentriExerciseNumbers
