/*
 * Packs a tapped word into a StemSceneData, turns it into JSON and logs that as one learning
 * record.
 */
#include "activities/sticker_quizzes/animal_scenes/SceneHelper.h"

#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace SceneHelper {

void StemSceneCollection(const std::string& word) {
  StemSceneData data;
  data.interactedWord = word;
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(data));
}

}  // namespace SceneHelper
