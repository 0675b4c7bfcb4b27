/*
 * Keeps one data collection object per world, finds the drag-path sampler for it on the game
 * manager object and sends the current record as JSON.
 */
#include "activities/phonics/consonant_short_vowel/CNSVDataCollection.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace {
Engine::PerWorld<CNSVDataCollection> instance;
}

CNSVDataCollection& CNSVDataCollection::Instance() { return *instance; }

::LineDataCollection* CNSVDataCollection::LineDataCollection() {
  // Searches only while no sampler is held; if none is found, it logs an error and returns null.
  if (!lineData)
    if (auto* owner = Engine::GameObject::Find("CNSVGameManager"))
      lineData = owner->GetComponent<::LineDataCollection>();
  if (!lineData) Debug::LogError("lineData is null.");
  return lineData.Get();
}

void CNSVDataCollection::SendDataCollection() {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(currentData));
}
