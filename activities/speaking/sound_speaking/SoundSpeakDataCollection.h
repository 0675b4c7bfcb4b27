#pragma once
// The answer records of sound speaking: step 1's drop record, kept in one store for the process
// and sent at each drop over the blanks, and the recording record of steps 2 and 4.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace SoundSpeaking {

struct SoundSpeakData {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  std::vector<LineDataCollection::PosData> line;
  std::string question;
  std::vector<int> questionIndex;
  std::string answer;
  std::vector<int> answerIndex;
  bool isCorrect = false;
  VESK_RECORD(SoundSpeakData, lineUp, randomInfo, line, question, questionIndex, answer, answerIndex, isCorrect)
};

struct AudioRecordingDataCollectionData {
  std::string interactedWord;
  double SRscore = 0;
  // Milliseconds.
  double durationRecord = 0;
  VESK_RECORD(AudioRecordingDataCollectionData, interactedWord, SRscore, durationRecord)
};

class SoundSpeakDataCollection {
 public:
  static SoundSpeakDataCollection& Instance();

  SoundSpeakData currentData;

  // The sampler on "SoundSpeakingManager", looked up again when it is gone.
  ::LineDataCollection* LineDataCollection();
  // A new record for the keyword at `index` (from 0).
  void Begin(int index);
  // The phonemes in their laid-out order, the yellow tag taken off.
  void SetRandomInfo(const std::vector<std::string>& phonemes);
  void SendDataCollection();

 private:
  Engine::Ref<::LineDataCollection> lineData_;
};

}  // namespace SoundSpeaking
