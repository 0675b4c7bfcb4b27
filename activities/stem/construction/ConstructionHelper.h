#pragma once
// The construction game's answer record: one drop of a part on a slot, with the drag's pointer
// track, sent to the learning records.
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace Construction {

class ConstructionHelper {
 public:
  struct ConstructionData {
    bool isCorrect = false;
    std::vector<LineDataCollection::PosData> line;
    VESK_RECORD(ConstructionData, isCorrect, line)
  };

  ConstructionHelper() = delete;
  // The record as JSON to the learning records; nothing without the app's root object.
  static void ConstructionDataCollection(bool isCorrect, std::vector<LineDataCollection::PosData> line);
};

}  // namespace Construction
