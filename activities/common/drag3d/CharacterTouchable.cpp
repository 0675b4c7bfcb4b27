#include "activities/common/drag3d/CharacterTouchable.h"

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "activities/common/drag3d/ShadowSwitch.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

using Lessons::LessonCharacterLoader;

namespace ZentriExerciseNumbers {

void CharacterTouchable::Awake() {
  characterLoader = GetComponent<LessonCharacterLoader>();
  // Without a loader the model is there already; the set-up waits for the start, once the scene
  // has given the touchable its values.
  if (!characterLoader) return;
  Engine::Ref<CharacterTouchable> self = this;
  // The loader's list goes with it; a handler left by a destroyed touchable finds it gone.
  characterLoader->OnLoad.push_back([self] {
    if (self) self->SetUp();
  });
}

void CharacterTouchable::Start() {
  if (!characterLoader) SetUp();
}

void CharacterTouchable::SetUp() {
  if (initialized_) return;
  initialized_ = true;
  EngineExtension::SetLayer(gameObject(), EngineExtension::ToLayer(layerMask), true);
  auto* finder = GetComponent<CharacterReferenceFinder>();
  if (!finder) finder = gameObject()->AddComponent<CharacterReferenceFinder>();
  finder->RefreshAnimator();
  if (auto* collider = GetComponent<Engine::Collider>()) collider->isTrigger = true;
  if (isDraggable) {
    auto* drag = gameObject()->AddComponent<DragHandler>();
    auto* shadow = gameObject()->AddComponent<ShadowSwitch>();
    shadow->Initialize(turnOnShadowWhenHit);
    auto* scaling = gameObject()->AddComponent<ScalingWhenDrag>();
    scaling->Initialize(scalingPower, scalingTime);
    finder->Initialize(drag, shadow, scaling);
  }
  auto handlers = OnInitialize;
  for (auto& handler : handlers)
    if (handler) handler();
}

}  // namespace ZentriExerciseNumbers
