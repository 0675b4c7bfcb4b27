#pragma once
// One stored recording with its score, and the JSON records of the speech-score service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "platform/runtime/Version.h"

namespace VeskSpeechModule {

struct SpeechScore {
  std::string fileKey;
  std::string sentence;
  std::string etag;
  float score = 0;
  std::int64_t createTime = 0;  // Unix milliseconds, UTC
  std::int64_t updateTime = 0;
  std::int64_t timestamp = 0;
  std::string program;
  std::string subprogram;
  std::int64_t lessonNumber = 0;
  std::string activityType;
  bool operator==(const SpeechScore&) const = default;
};

// Body of the presign request.
struct PreSignedURLRequest {
  std::string profileId;
  std::string sentence;
  std::string program;
  std::string subprogram;
  std::int64_t lessonNumber = 0;
  std::string activityType;
  std::int32_t length = 0;
  VESK_RECORD(PreSignedURLRequest, profileId, sentence, program, subprogram, lessonNumber, activityType,
              length)
};

struct PreSignedURLResponse {
  std::string url;
  VESK_RECORD(PreSignedURLResponse, url)
};

struct SpeechScoreItem {
  std::string fileKey;
  std::string sentence;
  std::string etag;
  float score = 0;
  std::int64_t createTm = 0;
  std::int64_t updateTm = 0;
  std::int64_t timestamp = 0;
  std::string program;
  std::string subprogram;
  std::int64_t lessonNumber = 0;
  std::string activityType;
  VESK_RECORD(SpeechScoreItem, fileKey, sentence, etag, score, createTm, updateTm, timestamp, program,
              subprogram, lessonNumber, activityType)
};

struct SpeechScoreResponse {
  std::optional<std::vector<SpeechScoreItem>> speechScores;
  VESK_RECORD(SpeechScoreResponse, speechScores)
};

// The module's version; nothing in the app reads it yet: it is kept as a named part of the module's surface.
struct VeskSpeechVersion {
  static constexpr const char* VersionString = "3.4.0";
  static constexpr Engine::Version Version = Engine::Version::Parse(VersionString);
  static constexpr const char* DllVersionString = "3.0.0";
};

}  // namespace VeskSpeechModule
