#pragma once
// An activity id is a dot-separated text whose third piece holds the activity, itself split by
// '-': "activity.launcher.sound-lesson1-book-10001.korea.2020" is program "sound", subprogram
// "sound", lesson 1, type "book", content id 10001.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace VeskSpeechModule {

struct ActivityInfo {
  std::optional<std::string> program;
  std::optional<std::string> subprogram;
  std::int64_t lessonNumber = 0;
  std::optional<std::string> activityType;
  std::int64_t mid = 0;

  bool operator==(const ActivityInfo&) const = default;
  auto Deconstruct() const { return std::tie(program, subprogram, lessonNumber, activityType, mid); }
};

class IActivityIdParser {
 public:
  virtual ~IActivityIdParser() = default;
  virtual ActivityInfo Parse(const std::string& activityId) const = 0;
};

class ActivityIdParser final : public IActivityIdParser {
 public:
  // Fewer than three pieces: every text none and both numbers 0. Numbers that do not parse
  // (too long, not digits) are 0.
  ActivityInfo Parse(const std::string& activityId) const override;
};

}  // namespace VeskSpeechModule
