#pragma once
// What the progress service sends on one word for a child: exposures, quizzes and the current streak.
#include <cstdint>
#include <string>

#include "platform/runtime/Reflection.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online::Models {

struct WordStatisticsDto {
  std::string Word;
  int32_t QuizTotalCount = 0, QuizCorrectCount = 0, ExposureAudioCount = 0, ExposureTextCount = 0,
          ExposureTotalCount = 0, StreakLength = 0;
  bool IsCorrectStreak = false;
  VESK_RECORD(WordStatisticsDto, Word, QuizTotalCount, QuizCorrectCount, ExposureAudioCount,
              ExposureTextCount, ExposureTotalCount, StreakLength, IsCorrectStreak)
};

}  // namespace VazDashboard::VeskData::Online::Models
