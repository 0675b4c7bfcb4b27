#pragma once
// The two answer records of read speaking: one per tapped answer box and one per round's last
// recording.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace ReadSpeaking {

struct ReadSpeakingActivityDataCollection_fourChoiceStep {
  int lineUp = 0;
  std::string question;
  std::vector<std::string> randomInfo;
  int attemptNumber = 0;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(ReadSpeakingActivityDataCollection_fourChoiceStep, lineUp, question, randomInfo, attemptNumber,
              answer, isCorrect)
};

struct ReadSpeakingSctivityDataCollection_recordingStep {
  std::string interactedText;
  double durationRecord = 0;
  double SRscore = 0;
  VESK_RECORD(ReadSpeakingSctivityDataCollection_recordingStep, interactedText, durationRecord, SRscore)
};

}  // namespace ReadSpeaking
