#pragma once
// The learning progress service's REST client.
#include <string>

#include "dashboard/data/base/BaseRestApi.h"
#include "dashboard/data/online/DateTimeOffset.h"
#include "dashboard/data/online/IProgressRestApi.h"
#include "dashboard/data/online/TotalProgressResponseBody.h"
#include "dashboard/data/online/WeeklyProgressResponseBody.h"
#include "platform/runtime/Task.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online {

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
