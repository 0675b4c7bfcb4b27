#pragma once
// The learning records the voice recording tests check, read apart from the tests themselves.
#include <string>
#include <vector>

namespace Common::VoiceRecording {

// A learning record the activity logged: its keys in their order and its values.
struct LoggedRecord {
  std::vector<std::string> keys;
  std::string word, action;
  double durationMs = 0;
};
// Reads one logged record's JSON; a record without one of the values throws.
LoggedRecord ReadRecord(const std::string& json);

}  // namespace Common::VoiceRecording
