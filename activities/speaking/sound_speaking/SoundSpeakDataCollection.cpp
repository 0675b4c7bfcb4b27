/*
 * Holds the drop record of the current keyword and sends it as JSON. Begin has to run first for
 * each keyword, because it wipes the record that is filled afterwards.
 */
#include "activities/speaking/sound_speaking/SoundSpeakDataCollection.h"

#include "activities/speaking/sound_speaking/SoundSpeakText.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace SoundSpeaking {

SoundSpeakDataCollection& SoundSpeakDataCollection::Instance() {
  static Engine::PerWorld<SoundSpeakDataCollection> instance;
  return *instance;
}

::LineDataCollection* SoundSpeakDataCollection::LineDataCollection() {
  // The sampler is found once and kept; with no manager object in the scene the result is null, so
  // callers have to test it.
  if (!lineData_)
    if (auto* manager = Engine::GameObject::Find("SoundSpeakingManager"))
      lineData_ = manager->GetComponent<::LineDataCollection>();
  return lineData_.Get();
}

void SoundSpeakDataCollection::Begin(int index) {
  currentData = {};
  // Counted from 1: the keyword at index 0 is recorded as 1.
  currentData.lineUp = index + 1;
}

void SoundSpeakDataCollection::SetRandomInfo(const std::vector<std::string>& phonemes) {
  currentData.randomInfo = SoundSpeakText::RandomInfo(phonemes);
}

void SoundSpeakDataCollection::SendDataCollection() {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(currentData));
}

}  // namespace SoundSpeaking
