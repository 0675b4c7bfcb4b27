/*
 * Keeps the current record and finds the drag sampler. The block row writes the offered letters
 * into the record and a dropped block writes its line, so both must precede SendDataCollection.
 */
#include "activities/phonics/rime_blending/RimeBlendingDataCollection.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

RimeBlendingDataCollection& RimeBlendingDataCollection::Instance() {
  static Engine::PerWorld<RimeBlendingDataCollection> instance;
  return *instance;
}

::LineDataCollection* RimeBlendingDataCollection::LineDataCollection() {
  // Found again when the scene that held it is gone.
  if (!lineData_)
    if (auto* manager = Engine::GameObject::Find("GameManager"))
      lineData_ = manager->GetComponent<::LineDataCollection>();
  // Reached with null when either the object or its component is missing; callers have to test the
  // result.
  if (!lineData_) Debug::LogError("lineData is null.");
  return lineData_.Get();
}

void RimeBlendingDataCollection::SendDataCollection() {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(currentData));
}
