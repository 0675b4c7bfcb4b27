#pragma once
// What travels on the recognition socket: the first text message, the service's answers, and the
// result the owner receives.
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"

namespace VeskSpeechModule::SpeechRecognition {

// The first message of a session: the sentence the child should say and the audio's rate.
struct EndUserSpec {
  std::string targetTranscript;
  int sampleRate = 0;

  EndUserSpec() = default;
  EndUserSpec(std::string targetTranscript, int sampleRate)
      : targetTranscript(std::move(targetTranscript)), sampleRate(sampleRate) {}
  bool operator==(const EndUserSpec&) const = default;
  VESK_RECORD(EndUserSpec, targetTranscript, sampleRate)
};

// One answer of the service. An answer with neither error member is a result.
struct SpeechRecognitionResponse {
  float score = 0;
  bool isPartial = false;
  std::optional<std::string> transcript;
  std::optional<std::string> errorType;
  std::optional<std::string> errorMessage;

  bool HasError() const { return errorType.has_value(); }
  // isPartial takes no part.
  bool operator==(const SpeechRecognitionResponse& o) const {
    return score == o.score && transcript == o.transcript && errorType == o.errorType &&
           errorMessage == o.errorMessage;
  }
  VESK_RECORD(SpeechRecognitionResponse, score, isPartial, transcript, errorType, errorMessage)
};

// A partial or final transcript as the owner receives it; the transcript is never absent.
struct SpeechRecognitionResult {
  float score = 0;
  bool isPartial = false;
  std::string transcript;

  SpeechRecognitionResult() = default;
  SpeechRecognitionResult(float score, std::string transcript, bool isPartial)
      : score(score), isPartial(isPartial), transcript(std::move(transcript)) {}
  // isPartial takes no part.
  bool operator==(const SpeechRecognitionResult& o) const {
    return score == o.score && transcript == o.transcript;
  }
};

}  // namespace VeskSpeechModule::SpeechRecognition
