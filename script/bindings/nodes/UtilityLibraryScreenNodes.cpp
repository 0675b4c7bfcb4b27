/*
 * Implements two script nodes that turn a list of scene objects into transforms or colliders and
 * hand them to ScreenDistribution with a camera. Both read `objects` through SceneObjectsOf and
 * the camera through CameraOf, then mark themselves done. An unset list leaves OnExecuted by
 * exception, before anything is moved and before SetAsDone.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include "core/screen/ScreenDistribution.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/ObjectValue.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

namespace Utils::ScriptingNodes {

// ---- spreading across the screen ----

namespace {
// The scene objects of the `objects` input; an unset input is an argument error.
std::vector<::Engine::GameObject*> SceneObjectsOf(const ::Engine::Value& objects) {
  if (objects.IsNull()) throw ::Engine::ArgumentNullException("objects");
  std::vector<::Engine::GameObject*> out;
  for (const ::Engine::Value& element : detail::ElementsOf(objects))
    out.push_back(::Engine::ObjectOf<::Engine::GameObject>(element));
  return out;
}

::Engine::Camera* CameraOf(const FixedTypeInputPort& port) {
  ::Engine::Camera* camera = ::Engine::ObjectOf<::Engine::Camera>(port.GetValue());
  // Falls back to the main camera when the port gives none. The result can still be null if the
  // scene has no main camera; ScreenDistribution then logs that and moves nothing.
  return camera ? camera : ::Engine::Camera::main();
}
}  // namespace

void DistributeTransformsEvenlyScriptAction::OnExecuted() {
  std::vector<::Engine::Transform*> transforms;
  // A destroyed object becomes a null entry, so the list keeps one entry per input element.
  for (::Engine::GameObject* object : SceneObjectsOf(objects.GetValue()))
    transforms.push_back(::Engine::IsAlive(object) ? object->transform() : nullptr);
  Utils::Engine::ScreenDistribution::ScreenDistribution::DistributeEvenlyOnScreen(
      std::span<::Engine::Transform* const>(transforms), CameraOf(camera));
  SetAsDone();
}

void DistributeCollidersEvenlyScriptAction::OnExecuted() {
  std::vector<::Engine::Collider*> colliders;
  for (::Engine::GameObject* object : SceneObjectsOf(objects.GetValue())) {
    ::Engine::Collider* collider = nullptr;
    if (::Engine::IsAlive(object)) {
      collider = object->GetComponent<::Engine::Collider>();
      // The object's own collider wins; a child's is looked for when it has none. The child's
      // collider is then the one handed on for placement.
      if (!collider) collider = object->GetComponentInChildren<::Engine::Collider>();
    }
    if (!collider) {
      LogError("Can't distribute objects evenly on screen properly with help from colliders, object " +
               (::Engine::IsAlive(object) ? object->name() : std::string("null")) + " has no collider.");
      // Skipped objects take no slot: with two objects, one lacking a collider, the other is
      // placed as if it were alone.
      continue;
    }
    colliders.push_back(collider);
  }
  Utils::Engine::ScreenDistribution::ScreenDistribution::DistributeEvenlyOnScreen(
      std::span<::Engine::Collider* const>(colliders), CameraOf(camera));
  SetAsDone();
}

// ---- node attributes ----

UTILS_FACTS(DistributeCollidersEvenlyScriptAction, "ScreenDistribution/Distribute Colliders Evenly",
            "Spreads objects evenly across the screen, taking their colliders' widths into account.")
UTILS_FACTS(DistributeTransformsEvenlyScriptAction, "ScreenDistribution/Distribute Transforms Evenly",
            "Spreads objects evenly across the screen.")

void RegisterUtilityScreenNodes() {
  using VeskScript::ScriptNodeFactory;
  ScriptNodeFactory::Register<DistributeCollidersEvenlyScriptAction>();
  ScriptNodeFactory::Register<DistributeTransformsEvenlyScriptAction>();
}

}  // namespace Utils::ScriptingNodes
