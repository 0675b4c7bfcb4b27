#pragma once
// The dashboard's REST clients: the shared authorised base, and the learning-progress client that
// reads a profile's overall and weekly progress from the progress service.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::Web {

// Passes its arguments on unchecked.
class BaseRestApi : public VeskWeb::BaseRestApi {
 public:
  using VeskWeb::BaseRestApi::BaseRestApi;
};

}  // namespace VazDashboard::Web

namespace VazDashboard::VeskData::Online::Models {

struct ProgramCompletionDto {
  std::string ProgramID;
  int32_t CompletedActivityCount = 0, TotalActivityCount = 0;
  VESK_RECORD(ProgramCompletionDto, ProgramID, CompletedActivityCount, TotalActivityCount)
};

struct WordStatisticsDto {
  std::string Word;
  int32_t QuizTotalCount = 0, QuizCorrectCount = 0, ExposureAudioCount = 0, ExposureTextCount = 0,
          ExposureTotalCount = 0, StreakLength = 0;
  bool IsCorrectStreak = false;
  VESK_RECORD(WordStatisticsDto, Word, QuizTotalCount, QuizCorrectCount, ExposureAudioCount,
              ExposureTextCount, ExposureTotalCount, StreakLength, IsCorrectStreak)
};

struct TotalProgressResponseBody {
  int64_t TimestampTotal = 0;
  int32_t ExposedWordCount = 0, RecalledWordCount = 0;
  std::vector<ProgramCompletionDto> ProgramCompletionList;
  std::vector<WordStatisticsDto> WordStatisticsList;
  VESK_RECORD(TotalProgressResponseBody, TimestampTotal, ExposedWordCount, RecalledWordCount,
              ProgramCompletionList, WordStatisticsList)
};

struct TimeSpentDto {
  int64_t Total = 0;
  std::vector<int64_t> Days;
  VESK_RECORD(TimeSpentDto, Total, Days)
};

struct WordCountDto {
  int32_t Total = 0;
  std::vector<int32_t> Days;
  VESK_RECORD(WordCountDto, Total, Days)
};

struct WeeklyProgressResponseBody {
  TimeSpentDto TimeSpent;
  WordCountDto WordCount;
  VESK_RECORD(WeeklyProgressResponseBody, TimeSpent, WordCount)
};

}  // namespace VazDashboard::VeskData::Online::Models

namespace VazDashboard::VeskData::Online {

// A clock time with its offset from UTC.
struct DateTimeOffset {
  Engine::DateTime ClockTime;
  Engine::TimeSpan Offset;
};

class IProgressRestApi {
 public:
  virtual ~IProgressRestApi() = default;
  virtual Engine::Task<Models::TotalProgressResponseBody> GetTotalProgressAsync(
      const std::string& accessToken, const std::string& profileID) = 0;
  virtual Engine::Task<Models::WeeklyProgressResponseBody> GetWeeklyProgressAsync(
      const std::string& accessToken, const std::string& profileID, DateTimeOffset dateCutoff) = 0;
};

// Errors pass on unchanged: no retry, no token refresh. Tasks end on the REST client's thread.
class LearningProgressRestApi final : public Web::BaseRestApi, public IProgressRestApi {
 public:
  static constexpr const char* DateQueryParamName = "date";
  static constexpr const char* DateQueryParamFormat = "yyyy-MM-dd";

  using Web::BaseRestApi::BaseRestApi;
  Engine::Task<Models::TotalProgressResponseBody> GetTotalProgressAsync(
      const std::string& accessToken, const std::string& profileID) override;
  // The "date" query is the cutoff's calendar date in its own offset.
  Engine::Task<Models::WeeklyProgressResponseBody> GetWeeklyProgressAsync(const std::string& accessToken,
                                                                          const std::string& profileID,
                                                                          DateTimeOffset dateCutoff) override;
  // The profile id as one percent-encoded path segment.
  static std::string ProfileSegment(const std::string& profileID);
};

}  // namespace VazDashboard::VeskData::Online
