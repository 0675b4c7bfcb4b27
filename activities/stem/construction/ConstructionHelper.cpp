/*
 * Packs the verdict and the pointer track into one struct, moving the track in instead of copying
 * it, and logs the struct's JSON as a single learning record.
 */
#include "activities/stem/construction/ConstructionHelper.h"

#include "lessons/state/LessonRoot.h"
#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Construction {

void ConstructionHelper::ConstructionDataCollection(bool isCorrect,
                                                    std::vector<LineDataCollection::PosData> line) {
  if (!Lessons::LessonRoot::Present()) return;
  CommonDataCollectionManager::LogRecord(
      Engine::JsonUtility::ToJson(ConstructionData{isCorrect, std::move(line)}));
}

}  // namespace Construction
