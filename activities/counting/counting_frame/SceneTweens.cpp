#include "activities/counting/counting_frame/SceneTweens.h"

#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

namespace {
// Tweens are owned by the object they move and targeted at the component they change.
void EndTweensBelow(Engine::GameObject* object, bool complete) {
  Engine::Tweens::KillByOwner(object, complete);
  for (auto* c : object->GetComponents<Engine::Component>()) Engine::Tweens::Kill(c, complete);
  for (int i = 0; i < object->transform()->childCount(); ++i)
    EndTweensBelow(object->transform()->GetChild(i)->gameObject(), complete);
}
}  // namespace

void EndSceneTweens(bool complete) {
  for (auto* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    EndTweensBelow(root, complete);
}

}  // namespace ZentriExerciseNumbers
