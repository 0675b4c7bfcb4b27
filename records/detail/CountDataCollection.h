#pragma once
// The path of the finger between a press and a release of one counted object; on release it is
// logged with the answer's outcome as an action_response event of its own.
#include <string>
#include <vector>

#include "records/detail/LineDataCollection.h"

class CountDataCollection : public PointerSampler {
 public:
  struct PosData {
    std::string x;
    std::string y;
    VESK_RECORD(PosData, x, y)
  };
  struct CountData {
    std::vector<PosData> line;
    bool isCorrect = false;
    VESK_RECORD(CountData, line, isCorrect)
  };

  void StartDataCollection();
  void StopDataCollection(bool isCorrect);
  void SendData(bool isCorrect);
  // Stops sampling (the handle stays) and gives the record's JSON with isCorrect false.
  std::string GetLineData();
  const std::vector<Engine::Vector2>& GetLineDataAsList() const { return posList; }

 private:
  CountData Build(bool isCorrect) const;
};
