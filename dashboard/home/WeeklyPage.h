#pragma once
// The wiring shared by the pages that show one week of metrics at a time: the metric key of the
// selected child, the week selector and its picker, the switch between two weekly graphs and the
// statistics tiles. Each graph is held as its own presenter type. What sets a page apart (how a tile shows a
// graph's number, whether the graphs present by level and whether a background tap enlarges the graph) is a
// setup.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/home/WeeklyPageSetup.h"
#include "dashboard/widgets/DateRange.h"
#include "dashboard/widgets/DateRangeSelector.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

template <class Repo, class Week, class Tile, class FirstGraph, class SecondGraph>
class WeeklyPage {
 public:
  using WeekPtr = std::shared_ptr<Week>;
  using Statistics = std::vector<std::shared_ptr<Tile>>;
  // The page's own view work when a graph is chosen, and the full-screen toggle.
  struct Hooks {
    std::function<void(int graph, IView* graphView)> graphSelected;
    std::function<void()> toggleFullScreen;
  };

  WeeklyPage(WeeklyPageSetup<Tile> setup, std::shared_ptr<Repo> repository,
             Repository::Profile::LiveValue<std::string> profileIdLiveData,
             std::shared_ptr<FirstGraph> firstGraph, std::shared_ptr<SecondGraph> secondGraph,
             std::shared_ptr<const Statistics> statistics,
             std::shared_ptr<DateRangeSelectorPresenter> dateSelector,
             std::shared_ptr<ItemPickerPresenter> dateRangePicker, Hooks hooks)
      : setup(std::move(setup)),
        repository(std::move(repository)),
        profileIdLiveData(std::move(profileIdLiveData)),
        firstGraph(std::move(firstGraph)),
        secondGraph(std::move(secondGraph)),
        statistics(statistics ? std::move(statistics) : std::make_shared<const Statistics>()),
        dateSelector(std::move(dateSelector)),
        dateRangePicker(std::move(dateRangePicker)),
        hooks(std::move(hooks)),
        selectedMetricID(std::make_shared<Model::Data::MutableLiveData<Model::ProfileProgramID>>(
            Model::ProfileProgramID::Empty())) {}
  ~WeeklyPage() { Unsubscribe(); }
  WeeklyPage(const WeeklyPage&) = delete;
  WeeklyPage& operator=(const WeeklyPage&) = delete;

  const Statistics& Tiles() const { return *statistics; }
  // Calls `act` with graph 0 or 1, as its own presenter type, when the page has it.
  template <class Act>
  void WithGraph(int index, Act&& act) const {
    if ((index & 1) == 0) {
      if (firstGraph) act(firstGraph);
    } else if (secondGraph) {
      act(secondGraph);
    }
  }
  int SelectedGraph() const { return selectedGraph; }
  Model::ProfileProgramID SelectedMetricID() const { return selectedMetricID->Value(); }

  // Subscribes, selects the current child's key and draws the week selector and picker.
  void Show() {
    Subscribe();
    Select(Model::ProfileProgramID::GetForProfile(CurrentProfileID()));
    RenderDateSelector();
    RenderDatePicker();
  }
  void Hide() {
    Unsubscribe();
    for (int i : {0, 1}) WithGraph(i, [](const auto& graph) { graph->Hide(); });
  }
  // Removes what Show subscribed and leaves the graphs as they are (the page's view is gone).
  void Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    if (profileIdLiveData)
      profileIdLiveData->ValueChanged().Unsubscribe({this, &WeeklyPage::ProfileID_ValueChanged});
    repository->WeeklyReports()->ValueChanged().Unsubscribe({this, &WeeklyPage::WeeklyReports_ValueChanged});
    repository->WeeklyReport()->ValueChanged().Unsubscribe({this, &WeeklyPage::WeeklyReport_ValueChanged});
    repository->SelectedWeekIndex()->ValueChanged().Unsubscribe(
        {this, &WeeklyPage::SelectedWeekIndex_ValueChanged});
    selectedMetricID->ValueChanged().Unsubscribe({this, &WeeklyPage::SelectedMetricID_ValueChanged});
    for (int i : {0, 1})
      WithGraph(i, [id = backgroundClickIDs[i]](const auto& graph) {
        if (id >= 0) graph->RemoveBackgroundOnClick(id);
      });
    backgroundClickIDs = {-1, -1};
  }

  // Tiles show the graph's number, the other graph goes, this one is displayed and shown.
  void SelectGraph(int index) {
    selectedGraph = index & 1;
    for (const auto& tile : *statistics)
      if (tile && setup.showTileNumber) setup.showTileNumber(*tile, selectedGraph);
    WithGraph(1 - selectedGraph, [](const auto& other) { other->Hide(); });
    IView* shown = nullptr;
    WithGraph(selectedGraph, [&shown](const auto& graph) { shown = graph->View(); });
    if (hooks.graphSelected) hooks.graphSelected(selectedGraph, shown);
    WithGraph(selectedGraph, [this](const auto& graph) {
      graph->Show();
      if (setup.presentsByLevel) PresentOn(*graph, true);
    });
  }
  // The level buttons: the graph shown presents by level or by day.
  void PresentByLevel(bool byLevel) {
    if (!setup.presentsByLevel) return;
    WithGraph(selectedGraph, [byLevel](const auto& graph) { PresentOn(*graph, byLevel); });
  }

  // Posts the key when its profile or program differs from the selected one.
  void Select(const Model::ProfileProgramID& key) {
    if (selectedMetricID->Value() == key) return;
    selectedMetricID->PostValue(key);
  }

 private:
  // Graphs shown by day only have no modes to switch.
  template <class Graph>
  static void PresentOn(Graph& graph, bool byLevel) {
    if constexpr (requires { graph.PresentByLevel(); }) {
      if (byLevel)
        graph.PresentByLevel();
      else
        graph.PresentByDay();
    }
  }

  std::optional<std::string> CurrentProfileID() const {
    if (!profileIdLiveData) return std::nullopt;
    return profileIdLiveData->Value();
  }

  void Subscribe() {
    if (subscribed) return;
    subscribed = true;
    if (profileIdLiveData)
      profileIdLiveData->ValueChanged().Subscribe({this, &WeeklyPage::ProfileID_ValueChanged});
    repository->WeeklyReports()->ValueChanged().Subscribe({this, &WeeklyPage::WeeklyReports_ValueChanged});
    repository->WeeklyReport()->ValueChanged().Subscribe({this, &WeeklyPage::WeeklyReport_ValueChanged});
    repository->SelectedWeekIndex()->ValueChanged().Subscribe(
        {this, &WeeklyPage::SelectedWeekIndex_ValueChanged});
    selectedMetricID->ValueChanged().Subscribe({this, &WeeklyPage::SelectedMetricID_ValueChanged});
    if (setup.fullScreenOnTap)
      for (int i : {0, 1})
        WithGraph(i, [this, i](const auto& graph) {
          backgroundClickIDs[static_cast<std::size_t>(i)] = graph->AddBackgroundOnClick([this] {
            if (hooks.toggleFullScreen) hooks.toggleFullScreen();
          });
        });
  }
  void ProfileID_ValueChanged(const std::string& profileID) {
    std::optional<std::string> program;
    if (setup.programOnProfileChange) program = setup.programOnProfileChange(selectedMetricID->Value());
    Select(Model::ProfileProgramID(profileID, program));
  }
  void SelectedMetricID_ValueChanged(const Model::ProfileProgramID& key) {
    ExecuteAsync(repository->SetSelectedProfileProgramID(key));
  }
  void WeeklyReports_ValueChanged(const std::vector<WeekPtr>& weeks) {
    RenderDatePicker();
    if (!weeks.empty() && weeks.front()) SetSelectorDates(*weeks.front());
  }
  void WeeklyReport_ValueChanged(const WeekPtr&) { RenderDateSelector(); }
  void SelectedWeekIndex_ValueChanged(const int& index) {
    if (dateRangePicker && index >= 0) dateRangePicker->SelectItem(index);
  }

  void SetSelectorDates(const Week& week) {
    if (!dateSelector) return;
    dateSelector->SetFrom(week.From);
    dateSelector->SetUntil(week.Until.AddDays(-1));
  }
  void RenderDateSelector() {
    if (!dateSelector) return;
    dateSelector->SetInteractive(true);
    if (auto week = repository->WeeklyReport()->Value()) SetSelectorDates(*week);
  }
  void RenderDatePicker() {
    if (!dateRangePicker) return;
    auto weeks = repository->WeeklyReports()->Value();
    std::weak_ptr<ItemPickerPresenter> picker = dateRangePicker;
    auto repo = repository;
    auto rowClicks = clickIDs;
    dateRangePicker->PresentItems(
        static_cast<int>(weeks.size()),
        [weeks, picker, rowClicks](int index, const std::shared_ptr<IPresenter>& item) {
          auto row = std::dynamic_pointer_cast<DateRangeItemPresenter>(item);
          if (!row || index < 0 || index >= static_cast<int>(weeks.size()) || !weeks[index]) return;
          // A recycled row keeps one click handler: the one of the week it shows now.
          auto found = rowClicks->find(row.get());
          if (found != rowClicks->end()) row->RemoveOnClick(found->second);
          (*rowClicks)[row.get()] = row->AddOnClick([picker, index] {
            if (auto p = picker.lock()) p->SelectItem(index);
          });
          row->SetUntil(weeks[index]->Until.AddDays(-1));
          row->SetFrom(weeks[index]->From);
        },
        [picker, repo](int index, const std::shared_ptr<IPresenter>&) {
          if (auto p = picker.lock())
            if (auto* view = p->View()) view->Hide();
          repo->SetWeekIndex(index);
        });
    const int index = repository->SelectedWeekIndex()->Value();
    if (index >= 0) dateRangePicker->SelectItem(index);
  }

  WeeklyPageSetup<Tile> setup;
  std::shared_ptr<Repo> repository;
  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  std::shared_ptr<FirstGraph> firstGraph;
  std::shared_ptr<SecondGraph> secondGraph;
  std::shared_ptr<const Statistics> statistics;
  std::shared_ptr<DateRangeSelectorPresenter> dateSelector;
  std::shared_ptr<ItemPickerPresenter> dateRangePicker;
  Hooks hooks;
  std::shared_ptr<Model::Data::MutableLiveData<Model::ProfileProgramID>> selectedMetricID;
  std::shared_ptr<std::map<const DateRangeItemPresenter*, int>> clickIDs =
      std::make_shared<std::map<const DateRangeItemPresenter*, int>>();
  std::array<int, 2> backgroundClickIDs{-1, -1};
  int selectedGraph = 0;
  bool subscribed = false;
};

}  // namespace VazDashboard
