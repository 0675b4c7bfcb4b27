#pragma once
// The values of the learning-records database: its enumerations, the seed rows and the result
// records of its queries. Result fields are filled from result columns of the same name; a NULL
// column leaves a field at zero.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

namespace VeskData {

// Kinds of planned review (bit values).
enum class ScheduleType : int { recall = 1, exposureText = 2, exposureAudio = 4, userSchedule = 8 };
// How a keyword was met: bit 0 seen as text, bit 1 heard.
enum class ExposureType : int { Unknown = 0, Text = 1, Audio = 2 };
// Where a suggested review activity came from.
enum class AdaptiveLearningSource : int { Unknown = 0, Schedule = 1, Sequence = 2, Random = 3 };

// Kept as a named part of the module's surface; nothing in the app uses it yet.
struct VeskDataVersion {
  static constexpr const char* Version = "1.0.0";
  static constexpr const char* VersionString = "1.0.0";
  static constexpr const char* DllVersionString = "1.0.0";
};

// One seed row: text cells, any of which may be absent.
using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

// A point of a traced line.
struct TracePoint {
  int64_t x = 0;
  int64_t y = 0;
};

// The five parts of an activity id ("activity.launcher.sound-lesson1-book-10001.korea.2020").
struct ParsedActivityId {
  std::optional<std::string> program;
  std::optional<std::string> subprogram;
  std::optional<int64_t> lessonNumber;
  std::optional<std::string> activityType;
  std::optional<int64_t> mid;
};

struct ProgramCompletion {
  std::string Program;
  std::string ProfileId;
  int64_t CompletedActivityCount = 0;
  int64_t TotalActivityCount = 0;
  std::string ToString() const {
    return Engine::Format(
        "Program: '{0}', ProfileId: '{1}', CompletedActivityCount: '{2}', TotalActivityCount: '{3}'", Program,
        ProfileId, CompletedActivityCount, TotalActivityCount);
  }
};

struct ActivityTypes {
  std::string activityType;
  int32_t typeCount = 0;
  int64_t typeLatestTimestamp = 0;
  std::string ToString() const {
    return Engine::Format("activityType: '{0}', typeCount: '{1}', typeLatestTimestamp: '{2}' ", activityType,
                          typeCount, typeLatestTimestamp);
  }
};

// Result types of queries the device does not compute.
struct Category {
  std::string Name;
  float Grade = 0;
  std::vector<Category> SubCategories;
};
struct SpeechStatistics {
  int64_t Frequency = 0;
  float Grade = 0;
};

struct ProgramStatistics {
  std::string program;
  int32_t programWordsCount = 0;
  int32_t exposedWordsCount = 0;
  int32_t memorizedWordsCount = 0;
  int32_t proficientWordsCount = 0;
  std::string ToString() const {
    return Engine::Format(
        "Program: '{0}', programWordsCount: '{1}', exposedWordsCount: '{2}', memorizedWordsCount: '{3}', "
        "proficientWordsCount: '{4}' ",
        program, programWordsCount, exposedWordsCount, memorizedWordsCount, proficientWordsCount);
  }
};

struct ProgramScores {
  std::string program;
  float exposureScore = 0;
  float proficiencyScore = 0;
  float meanScore = 0;
};

struct WordStatistics {
  std::string word;
  bool scheduledForReteach = false;
  int32_t exposureTotalCount = 0;
  int32_t exposureTextCount = 0;
  int32_t exposureAudioCount = 0;
  int32_t quizTotalCount = 0;
  int32_t quizCorrectCount = 0;
  bool correctStreak = false;
  int32_t streakLength = 0;
  std::string ToString() const {
    return Engine::Format(
        "Word: '{0}', exposureTotalCount: '{1}', quizTotalCount: '{2}', quizCorrectCount: '{3}', "
        "'scheduled?': "
        "'{4}', streakLength: '{5}'",
        word, exposureTotalCount, quizTotalCount, quizCorrectCount, scheduledForReteach, streakLength);
  }
};

struct ReportCard {
  int32_t userSheduledActivitiesCount = 0;
  int32_t userSheduledWordsCount = 0;
  int32_t algoSheduledActivitiesCount = 0;
  int32_t algoSheduledWordsCount = 0;
  int32_t TestedWordsCount = 0;
  int32_t successfulWordsCount = 0;
  int32_t exposedWordsCount = 0;
  int32_t exposedActivitiesCount = 0;
};

struct ProjectionCard {
  int32_t scheduledToTestCount = 0;
  int32_t scheduledToReviewCount = 0;
  int32_t exposedWordsCount = 0;
};

struct KeywordDurationPoint {
  Engine::TimeSpan X;
  int32_t Y = 0;
  std::string Keyword;
};

struct PhonicsStatistics {
  std::string Phoneme;
  int64_t Strength = 0;
  int64_t Weakness = 0;
  int64_t Incorrect = 0;
  int64_t Correct = 0;
  std::string ToString() const {
    return Engine::Format(
        "Phoneme: '{0}', Strength: '{1}', Weakness: '{2}', Correct: '{3}', Incorrect: '{4}'", Phoneme,
        Strength, Weakness, Correct, Incorrect);
  }
};

struct HandwritingStatistics {
  std::string Category;
  float Speed = 0;
  float Accuracy = 0;
  int64_t Incorrect = 0;
  int64_t Correct = 0;
};

}  // namespace VeskData
