/*
 * Empties the map, model and picture areas between maps and offers a delayed call; a null area is
 * skipped.
 */
#include "activities/stem/coding_map/CodingGame.h"

#include "activities/stem/coding_map/FennixModel.h"
#include "platform/scene/GameObject.h"

namespace Coding {

void ClearChildren(Engine::Transform* area, Engine::Transform* keep) {
  if (!area) return;
  // Runs from the last child, so removals cannot shift those still to visit.
  for (int i = area->childCount() - 1; i >= 0; --i)
    if (area->GetChild(i) != keep) Engine::Destroy(area->GetChild(i)->gameObject());
}

void ClearCodingAreas(Engine::Transform* mapArea, Engine::Transform* modelArea,
                      Engine::Transform* rendererArea, Engine::Transform* keep) {
  ClearChildren(mapArea, keep);
  // Cameras are detached while their models still exist, before the models are destroyed.
  if (modelArea)
    for (int i = 0; i < modelArea->childCount(); ++i)
      DetachFennixCamera(modelArea->GetChild(i)->gameObject());
  ClearChildren(modelArea, keep);
  ClearChildren(rendererArea, keep);
}

Engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  if (action) action();
}

}  // namespace Coding
