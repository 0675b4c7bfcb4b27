/*
 * Two asynchronous reads of a child's progress, in total and by week, each taking the caller's
 * access token and the profile id, so an implementation need not hold a signed-in user.
 */
#pragma once
// The interface of the learning progress service's REST client.
#include <string>

#include "dashboard/data/online/DateTimeOffset.h"
#include "dashboard/data/online/TotalProgressResponseBody.h"
#include "dashboard/data/online/WeeklyProgressResponseBody.h"
#include "platform/runtime/Task.h"
#include "web/rest/api/BaseRestApi.h"

namespace VazDashboard::VeskData::Online {

class IProgressRestApi {
 public:
  virtual ~IProgressRestApi() = default;
  virtual Engine::Task<Models::TotalProgressResponseBody> GetTotalProgressAsync(
      const std::string& accessToken, const std::string& profileID) = 0;
  // LearningProgressRestApi sends only the calendar date of dateCutoff; its time of day is
  // dropped.
  virtual Engine::Task<Models::WeeklyProgressResponseBody> GetWeeklyProgressAsync(
      const std::string& accessToken, const std::string& profileID, DateTimeOffset dateCutoff) = 0;
};

}  // namespace VazDashboard::VeskData::Online
