#pragma once
// The steps the weekly graph presenters have in common, called by each of them: putting a graph
// into its view, presenting a week by day or by program level, and the subscriptions a graph keeps
// while it is shown.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/IView.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/HeldView.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

// A week's bars by day: (week, today, column count, week start day).
template <class Week>
using WeekByDayMapper = GraphDataModel (*)(const Week&, const Engine::DateTime&, int, Engine::DayOfWeek);
// A week's bars by program level: (week, column count, registry).
template <class Week>
using WeekByLevelMapper = GraphDataModel (*)(const Week&, int, const Configuration::IProgramConfigRegistry&);

// A graph view's DisplayGraph: hides the graph shown before, remembers the new one, puts it into
// the content and shows it.
void DisplayGraphIn(HeldView<IView>& displayedGraph, const Engine::Ref<Engine::Transform>& graphContent,
                    IView* graph);

// The column of today counted from the week's start day, when today lies in the week.
std::optional<int> SelectedDay(const Engine::DateTime& from, const Engine::DateTime& until,
                               const Engine::DateTime& today, Engine::DayOfWeek weekStartDay);

// The day labels with today's marked, then the week's bars by day (none without a week).
template <class Week>
void PresentWeekByDay(GraphPresenter* graph, const std::vector<std::string>& dayLabels,
                      const std::shared_ptr<Week>& week, Engine::DayOfWeek weekStartDay,
                      WeekByDayMapper<Week> mapper) {
  if (!graph) return;
  const auto today = Engine::DateTime::Today();
  graph->PresentLabels(dayLabels,
                       week ? SelectedDay(week->From, week->Until, today, weekStartDay) : std::nullopt);
  GraphDataModel model;
  if (week) model = mapper(*week, today, static_cast<int>(dayLabels.size()), weekStartDay);
  graph->PresentGraphData({model});
}

// The level labels, none marked, then the week's bars by level (none without a week or registry).
template <class Week>
void PresentWeekByLevel(GraphPresenter* graph, const std::vector<std::string>& levelLabels,
                        const std::shared_ptr<Week>& week,
                        const Configuration::IProgramConfigRegistry* programConfigRegistry,
                        WeekByLevelMapper<Week> mapper) {
  if (!graph) return;
  graph->PresentLabels(levelLabels);
  GraphDataModel model;
  if (week && programConfigRegistry)
    model = mapper(*week, static_cast<int>(levelLabels.size()), *programConfigRegistry);
  graph->PresentGraphData({model});
}

// What a weekly graph presenter subscribes while it is shown: its week live values, whose changes
// present the graph again, and the graph's background tap, passed on as the presenter's own.
template <class Week>
class WeeklyGraphLinks {
 public:
  using WeekLive = std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>>;

  WeeklyGraphLinks() = default;
  WeeklyGraphLinks(const WeeklyGraphLinks&) = delete;
  WeeklyGraphLinks& operator=(const WeeklyGraphLinks&) = delete;
  ~WeeklyGraphLinks() { Unlink(); }

  // Subscribes once, then shows the graph.
  void Link(std::initializer_list<WeekLive> weeks, const std::shared_ptr<GraphPresenter>& graph,
            std::function<void()> weekChanged, ViewEvent& backgroundOnClick) {
    if (!linked) {
      linked = true;
      onWeekChanged = std::move(weekChanged);
      for (const auto& live : weeks)
        if (live) {
          live->ValueChanged().Subscribe(Handler());
          weeks_.push_back(live);
        }
      linkedGraph = graph;
      if (graph)
        graphClickId = graph->AddBackgroundOnClick([&backgroundOnClick] { backgroundOnClick.Raise(); });
    }
    if (graph) graph->Show();
  }
  // Removes the subscriptions; the graph stays as it is.
  void Unlink() {
    if (!linked) return;
    linked = false;
    for (const auto& live : weeks_) live->ValueChanged().Unsubscribe(Handler());
    weeks_.clear();
    if (linkedGraph) linkedGraph->RemoveBackgroundOnClick(graphClickId);
    linkedGraph = nullptr;
  }
  // Removes the subscriptions and hides the graph.
  void UnlinkAndHide(const std::shared_ptr<GraphPresenter>& graph) {
    Unlink();
    if (graph) graph->Hide();
  }

 private:
  typename Model::Data::LiveData<std::shared_ptr<Week>>::Handler Handler() {
    return {this, "weekChanged", [this](const std::shared_ptr<Week>&) {
              if (onWeekChanged) onWeekChanged();
            }};
  }

  std::vector<WeekLive> weeks_;
  std::shared_ptr<GraphPresenter> linkedGraph;
  std::function<void()> onWeekChanged;
  int graphClickId = -1;
  bool linked = false;
};

// The localized day names from Monday.
std::vector<std::string> DayLabels();

}  // namespace VazDashboard
