/*
 * Gathers a character's parts in two stages and reports the character to the scene's registry.
 * Awake finds what is already among the children; Initialize takes the drag parts, either from a
 * caller or from Start, and then registers through GameManager.
 */
#include "activities/common/drag3d/CharacterReferenceFinder.h"

#include "activities/common/drag3d/CharacterRegistry.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "activities/common/drag3d/ShadowSwitch.h"
#include "engine/components/CharacterLoader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

void CharacterReferenceFinder::Awake() {
  // Only direct children are searched, and the first one with this name wins.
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

CharacterRegistry* CharacterReferenceFinder::GameManager() {
  if (!lookedUp_) {
    // The outcome is kept even when nothing was found, so a registry created after the first
    // lookup stays unknown to this finder.
    gameManager_ = dynamic_cast<Engine::Component*>(Engine::FindObjectOfType<CharacterRegistry>());
    lookedUp_ = true;
  }
  return dynamic_cast<CharacterRegistry*>(gameManager_.Get());
}

void CharacterReferenceFinder::Initialize(DragHandler* dragHandler, ShadowSwitch* shadowSwitch,
                                          ScalingWhenDrag* scaling) {
  // This keeps Start from registering again after a caller has given all three parts. While one is
  // missing, each call registers once more.
  if (dragHandler_ && shadowSwitch_ && scaling_) return;
  dragHandler_ = dragHandler;
  shadowSwitch_ = shadowSwitch;
  scaling_ = scaling;
  if (!animator_) RefreshAnimator();
  if (auto* manager = GameManager()) manager->AddToRefs(this);
}

}  // namespace ZentriExerciseNumbers
