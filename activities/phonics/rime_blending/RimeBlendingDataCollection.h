#pragma once
// The learning record of rime blending and the one holder of it for the whole run: the current
// question's record, and the drag-path sampler on "GameManager".
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

class RimeBlendingDataCollection {
 public:
  // One drop on the blank slot.
  struct RimeBlendingData {
    int lineUp = 0;
    std::vector<std::string> randomInfo;
    std::vector<LineDataCollection::PosData> line;
    std::string question;
    std::string answer;
    bool isCorrect = false;
    VESK_RECORD(RimeBlendingData, lineUp, randomInfo, line, question, answer, isCorrect)
  };

  static RimeBlendingDataCollection& Instance();

  RimeBlendingData currentData;

  // The sampler on "GameManager"; none (logged "lineData is null.") when it is missing.
  ::LineDataCollection* LineDataCollection();
  // The current record as JSON to the learning records.
  void SendDataCollection();

 private:
  Engine::Ref<::LineDataCollection> lineData_;
};
