#pragma once
// The selection shared by the weekly-metrics repositories: the current report, the selected week
// index, and the selected week and the one before it as live values. Choosing a profile posts the
// empty report, loads the new one, then moves the index to -1 and to 0 on the main thread, so the
// newest week is loaded even when week 0 was selected already. Each index change asks `load` for
// the selected week and the week after it in the list (the one before it in time).
#include <atomic>
#include <functional>
#include <memory>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/MutableLiveData.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository {

template <class Report, class Week>
class WeekSelection : public std::enable_shared_from_this<WeekSelection<Report, Week>> {
 public:
  using ReportPtr = std::shared_ptr<Report>;
  using WeekPtr = std::shared_ptr<Week>;
  using WeekValue = Model::Data::MutableLiveData<WeekPtr>;
  // Computes the report's week at the index and posts it to the target when that succeeds.
  using Load = std::function<void(const ReportPtr&, int, const std::shared_ptr<WeekValue>&)>;

  WeekSelection(ReportPtr empty, Load load)
      : report(std::make_shared<Model::Data::MutableLiveData<ReportPtr>>(empty)),
        selectedWeekIndex(std::make_shared<Model::Data::MutableLiveData<int>>(-1)),
        weeklyReport(std::make_shared<WeekValue>(nullptr)),
        previousWeekReport(std::make_shared<WeekValue>(nullptr)),
        empty(std::move(empty)),
        load(std::move(load)) {
    selectedWeekIndex->ValueChanged().Subscribe({this, &WeekSelection::OnSelectedWeekIndexChanged});
  }
  ~WeekSelection() {
    selectedWeekIndex->ValueChanged().Unsubscribe({this, &WeekSelection::OnSelectedWeekIndexChanged});
  }

  // Loads the report the task brings and selects its newest week; a failure fails the result.
  // A load overtaken by a later Select publishes nothing.
  Engine::Task<> Select(Engine::Task<ReportPtr> loading) {
    const int ticket = ++generation;
    report->PostValue(empty);
    std::weak_ptr<WeekSelection> weak = this->weak_from_this();
    return loading.ContinueWith([weak, ticket](Engine::Task<ReportPtr> done) {
      auto loaded = done.Result();
      auto self = weak.lock();
      if (!self || self->generation != ticket) return;
      if (loaded) self->report->PostValue(loaded);
      Threading::MainThreadScheduler::Schedule([weak, ticket] {
        if (auto again = weak.lock(); again && again->generation == ticket) {
          again->selectedWeekIndex->SetValue(-1);
          again->selectedWeekIndex->SetValue(0);
        }
      });
    });
  }

  const std::shared_ptr<Model::Data::MutableLiveData<ReportPtr>> report;
  const std::shared_ptr<Model::Data::MutableLiveData<int>> selectedWeekIndex;
  const std::shared_ptr<WeekValue> weeklyReport, previousWeekReport;

 private:
  void OnSelectedWeekIndexChanged(const int& index) {
    auto current = report->Value();
    const int count = static_cast<int>(current->WeeklyReports().size());
    if (index >= 0 && index < count)
      load(current, index, weeklyReport);
    else
      weeklyReport->PostValue(nullptr);
    if (index >= 0 && index + 1 < count)
      load(current, index + 1, previousWeekReport);
    else
      previousWeekReport->PostValue(nullptr);
  }

  ReportPtr empty;
  Load load;
  std::atomic<int> generation{0};
};

}  // namespace VazDashboard::Repository
