#pragma once
// The result an activity hands to its outro: points (with the best points so far), a count out
// of a fixed total, or a time (with the best time so far). Building a points or time result reads
// and updates the best value of the current profile and content in the preference store; the
// result keeps the best from before this play.
#include <string>
#include <variant>

#include "platform/runtime/Enum.h"

namespace Lessons {

struct SequenceScore {
  struct Score {
    int starCount = 0;
    int score = 0;
    int bestRecord = 0;
    bool isFirstTime = false;

    Score(int starCount, int score);
    bool IsNewRecord() const { return isFirstTime || bestRecord < score; }
    std::string GetScoreText() const { return std::to_string(score); }
    std::string GetBestScoreText() const { return std::to_string(bestRecord); }
  };

  struct LimitedScore {
    std::string textFormat = "You've found {0}!";
    int starCount = 0;
    int score = 0;
    int limitedScore = 0;

    LimitedScore(int starCount, int score, int limitedScore);
    LimitedScore(std::string textFormat, int starCount, int score, int limitedScore);
    std::string GetScoreText() const;
    std::string GetLimitedScoreText() const { return std::to_string(limitedScore); }
  };

  struct Timer {
    VESK_ENUM_IN_CLASS(TimeType, int, MIN = 0, SEC = 1, BESTMIN = 2, BESTSEC = 3)

    int minute = 60;
    std::string timeFormat = "{0}:{1}";
    int starCount = 0;
    int currentMin = 0, currentSec = 0, bestMin = 0, bestSec = 0;
    bool isFirstTime = false;

    Timer(int starCount, int totalSeconds);
    Timer(int starCount, int minutes, int seconds);
    bool IsNewRecord() const;
    // The chosen number with two digits.
    std::string GetTimeText(TimeType type) const;
    // Best minutes and seconds through `timeFormat`, without leading zeros.
    std::string GetBestTimeText() const;
  };

  using Result = std::variant<Score, LimitedScore, Timer>;

  // A number of two digits or more: "0" before 0 to 9.
  static std::string TwoDigits(int value);
  static int StarCount(const Result& result);
};

}  // namespace Lessons
