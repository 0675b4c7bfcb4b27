/*
 * Turns one logged learning record into a plain struct, parsing with the ordered JSON type because
 * the default one sorts its keys and would hide the order they were written in.
 */
#include "activities/speaking/voice_recording/VoiceRecordingRecordsTest.h"

#include <nlohmann/json.hpp>

namespace Common::VoiceRecording {

LoggedRecord ReadRecord(const std::string& json) {
  const auto record = nlohmann::ordered_json::parse(json);
  LoggedRecord out;
  for (const auto& [key, value] : record.items()) out.keys.push_back(key);
  out.word = record.at("interactedWord").get<std::string>();
  out.action = record.at("learnerAction").get<std::string>();
  out.durationMs = record.at("durationRecord").get<double>();
  return out;
}

}  // namespace Common::VoiceRecording
