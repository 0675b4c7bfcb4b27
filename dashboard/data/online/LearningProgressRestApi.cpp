/*
 * Turns the two progress reads into authenticated GET requests and unwraps the typed replies. Both
 * take the same path: the profile id is encoded into one path segment, the request is built with
 * the caller's token and sent through the base client, and the body is taken out of the response
 * when it arrives. These methods store nothing between calls.
 */
#include "dashboard/data/online/LearningProgressRestApi.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/online/DateTimeOffset.h"
#include "dashboard/data/online/TotalProgressResponseBody.h"
#include "dashboard/data/online/WeeklyProgressResponseBody.h"
#include "platform/runtime/PercentEncoding.h"

namespace VazDashboard::VeskData::Online {

std::string LearningProgressRestApi::ProfileSegment(const std::string& profileID) {
  // Every reserved character ('/', '?', '#', '%' too) is encoded, so an id cannot change the path.
  return Engine::EscapeDataString(profileID);
}

Engine::Task<Models::TotalProgressResponseBody> LearningProgressRestApi::GetTotalProgressAsync(
    const std::string& accessToken, const std::string& profileID) {
  auto request = CreateAuthRequest<Models::TotalProgressResponseBody>(accessToken, "GET",
                                                                      "total/" + ProfileSegment(profileID));
  // The lambda returns by value, so the task's result is a copy that does not need the response to
  // stay alive.
  return Then(
      SendRequestAsync(request),
      [](const std::shared_ptr<const VeskWeb::IWebAPIResponse<Models::TotalProgressResponseBody>>& response) {
        return response->Body();
      });
}

Engine::Task<Models::WeeklyProgressResponseBody> LearningProgressRestApi::GetWeeklyProgressAsync(
    const std::string& accessToken, const std::string& profileID, DateTimeOffset dateCutoff) {
  auto request = CreateAuthRequest<Models::WeeklyProgressResponseBody>(accessToken, "GET",
                                                                       "weekly/" + ProfileSegment(profileID));
  // Must be added before the request is sent. ClockTime is formatted as it stands: 23:30 on 9
  // March 2021 at +9 hours gives date=2021-03-09.
  request->QueryParameters().Add(DateQueryParamName, dateCutoff.ClockTime.ToString(DateQueryParamFormat));
  return Then(SendRequestAsync(request),
              [](const std::shared_ptr<const VeskWeb::IWebAPIResponse<Models::WeeklyProgressResponseBody>>&
                     response) { return response->Body(); });
}

}  // namespace VazDashboard::VeskData::Online
