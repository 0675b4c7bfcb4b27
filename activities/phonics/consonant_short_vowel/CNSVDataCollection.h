#pragma once
// The learning record of consonant and short-vowel sounds: one current record per world, filled
// as a question goes on and sent once per drop on a seat.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

class CNSVDataCollection {
 public:
  struct ConsonantsAndShortVowelSoundsDataCollection {
    int lineUp = 0;
    std::vector<std::string> randomInfo;
    std::vector<::LineDataCollection::PosData> line;
    std::string question;
    std::string answer;
    bool isCorrect = false;
    VESK_RECORD(ConsonantsAndShortVowelSoundsDataCollection, lineUp, randomInfo, line, question, answer,
                isCorrect)
  };

  // Made on first use in a world, never replaced.
  static CNSVDataCollection& Instance();

  ConsonantsAndShortVowelSoundsDataCollection currentData;

  // The drag-line recorder of the object "CNSVGameManager", looked up again when the kept one is
  // gone; none (logged) when it cannot be found.
  ::LineDataCollection* LineDataCollection();
  void SetRandomInfo(std::vector<std::string> randomInfo) { currentData.randomInfo = std::move(randomInfo); }
  void SendDataCollection();

 private:
  Engine::Ref<::LineDataCollection> lineData;
};
