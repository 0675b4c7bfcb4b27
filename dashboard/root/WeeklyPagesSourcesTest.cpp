// The weekly pages' report sources: reports that wait for the test's answer, and the reports the
// tests make (apart from the fixture, so that neither file takes too much to compile).
#include "dashboard/root/WeeklyPagesTest.h"

namespace VazDashboard {

// Records the request and returns a task that stays open until Answer is called for that profile.
// An id without a profile is filed under the empty string.
template <class Report>
Engine::Task<std::shared_ptr<Report>> PendingReports<Report>::Ask(const ProfileProgramID& id) {
  std::lock_guard lock(mutex);
  asked.push_back(id.ProfileID().value_or(""));
  askedKeys.push_back(id.ToString());
  // Each request gets its own source, so two requests for one child are two open tasks, and one
  // Answer completes both.
  sources[asked.back()].emplace_back();
  return sources[asked.back()].back().Task();
}
template <class Report>
void PendingReports<Report>::Answer(const std::string& profile, std::shared_ptr<Report> report) {
  std::vector<Engine::TaskCompletionSource<std::shared_ptr<Report>>> open;
  {
    std::lock_guard lock(mutex);
    // Swapping empties the profile's list. A second Answer without a new request completes
    // nothing, and an Answer given before the request is not kept for it.
    open.swap(sources[profile]);
  }
  // Completed outside the lock, because code waiting on a task may run at once and ask again, and
  // Ask takes the same mutex.
  for (auto& source : open) source.TrySetResult(report);
}
template <class Report>
std::vector<std::string> PendingReports<Report>::Asked() {
  std::lock_guard lock(mutex);
  // Returned as a copy made under the lock, so the test can compare it while further requests are
  // being recorded.
  return asked;
}
template <class Report>
std::vector<std::string> PendingReports<Report>::AskedKeys() {
  std::lock_guard lock(mutex);
  return askedKeys;
}
// The member templates are defined in this source file, so other files can link only against the
// report types instantiated here. A new report type needs its own line.
template class PendingReports<SM::SpeechAnalysisDailyMetricsReportModel>;
template class PendingReports<DM::DailyMetricsReportModel>;

Engine::Task<SpeechSource::ReportPtr> SpeechSource::GetAsync(const ProfileProgramID& id) { return Ask(id); }
Engine::Task<std::vector<SpeechSource::ReportPtr>> SpeechSource::GetAllAsync() {
  return Engine::Task<std::vector<ReportPtr>>::FromResult(std::vector<ReportPtr>{});
}
// Answers at once with the totals that Report noted for this week, and also stores the data on the
// week. A week that Report did not make is not in the map, and the lookup adds it with zeros.
Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>> SpeechSource::GetWeeklyDataForReport(
    const ReportPtr& report, int index) {
  auto week = report->WeeklyReports()[static_cast<std::size_t>(index)];
  auto data = std::make_shared<SM::SpeechAnalysisDailyMetricsDataModel>(
      std::vector<SM::SpeechAnalysisDailyReportModel>{});
  std::lock_guard lock(numbersMutex);
  data->TotalSpeechCount = numbers[week.get()].first;
  data->TotalAccuracy = numbers[week.get()].second;
  week->SetData(data);
  return Engine::Task<std::shared_ptr<SM::SpeechAnalysisDailyMetricsDataModel>>::FromResult(data);
}
// The weeks must be newest first and not empty: the report starts at the last entry and ends seven
// days after the first. With kMonday3 and kMonday27 it runs from kMonday27 to kMonday3 plus seven
// days.
SpeechSource::ReportPtr SpeechSource::Report(const std::string& profile, const std::vector<SpeechWeek>& weeks,
                                             int lifetimeCount, float lifetimeAccuracy) {
  std::vector<std::shared_ptr<SM::SpeechAnalysisDailyMetricsWeeklyModel>> list;
  std::lock_guard lock(numbersMutex);
  for (const auto& w : weeks) {
    auto week = std::make_shared<SM::SpeechAnalysisDailyMetricsWeeklyModel>();
    week->From = w.from;
    week->Until = w.from.AddDays(7);
    // The key is the week's address, which the map does not keep alive; the report's list does
    // that.
    numbers[week.get()] = {w.count, w.accuracy};
    list.push_back(week);
  }
  auto report = std::make_shared<SM::SpeechAnalysisDailyMetricsReportModel>(
      ProfileProgramID::GetForProfile(profile), weeks.back().from, weeks.front().from.AddDays(7), list);
  report->LifetimeSpeechCount = lifetimeCount;
  report->LifetimeAccuracy = lifetimeAccuracy;
  return report;
}

Engine::Task<TimeSource::ReportPtr> TimeSource::GetAsync(const ProfileProgramID& id) { return Ask(id); }
Engine::Task<std::vector<TimeSource::ReportPtr>> TimeSource::GetAllAsync() {
  return Engine::Task<std::vector<ReportPtr>>::FromResult(std::vector<ReportPtr>{});
}
Engine::Task<std::shared_ptr<DM::DailyMetricsDataModel>> TimeSource::GetWeeklyDataForReport(
    const ReportPtr& report, int index) {
  auto week = report->WeeklyReports()[static_cast<std::size_t>(index)];
  auto data = std::make_shared<DM::DailyMetricsDataModel>(0, std::vector<Model::DailyReportModel>{},
                                                          std::vector<Model::LevelReportModel>{});
  std::lock_guard lock(minutesMutex);
  // The minutes noted by Report become the week's total time; the day and level lists stay empty.
  data->TotalTimeSpent = Engine::TimeSpan::FromMinutes(minutes[week.get()]);
  week->Data = data;
  return Engine::Task<std::shared_ptr<DM::DailyMetricsDataModel>>::FromResult(data);
}
// Takes its weeks newest first and at least one, like the speech report, since the range is read
// from both ends of the list.
TimeSource::ReportPtr TimeSource::Report(const std::string& profile,
                                         const std::vector<std::pair<Engine::DateTime, double>>& weeks) {
  std::vector<std::shared_ptr<DM::DailyMetricsWeeklyModel>> list;
  std::lock_guard lock(minutesMutex);
  for (const auto& [from, studied] : weeks) {
    auto week = std::make_shared<DM::DailyMetricsWeeklyModel>();
    week->From = from;
    week->Until = from.AddDays(7);
    minutes[week.get()] = studied;
    list.push_back(week);
  }
  return std::make_shared<DM::DailyMetricsReportModel>(
      ProfileProgramID::GetForProfile(profile), weeks.back().first, weeks.front().first.AddDays(7), list);
}

}  // namespace VazDashboard
