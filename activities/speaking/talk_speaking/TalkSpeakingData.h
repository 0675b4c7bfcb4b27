#pragma once
// The two answer records of talk speaking: one per quiz drop and one per round's last recording.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace TalkSpeaking {

struct TalkSpeakingData_Quiz {
  int lineUp = 0;
  int stepCompleted = 0;
  std::string question;
  std::vector<std::string> randomInfo;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(TalkSpeakingData_Quiz, lineUp, stepCompleted, question, randomInfo, answer, isCorrect)
};

struct TalkSpeakingData_Recording {
  std::string interactedText;
  double durationRecord = 0;
  double SRscore = 0;
  VESK_RECORD(TalkSpeakingData_Recording, interactedText, durationRecord, SRscore)
};

}  // namespace TalkSpeaking
