/*
 * Replaces the graph a view shows by another one, and supplies the marked day column and the day
 * names that a weekly graph is labelled with.
 */
#include "dashboard/widgets/WeeklyGraphSteps.h"

#include "engine/localization/Localization.h"

namespace VazDashboard {

using Localization::Localization;

void DisplayGraphIn(HeldView<IView>& displayedGraph, const Engine::Ref<Engine::Transform>& graphContent,
                    IView* graph) {
  if (auto* old = displayedGraph.Get()) old->Hide();
  displayedGraph = HeldView<IView>(graph);
  if (!graph) return;
  if (graphContent) graph->SetParent(graphContent);
  graph->Show();
}

std::optional<int> SelectedDay(const Engine::DateTime& from, const Engine::DateTime& until,
                               const Engine::DateTime& today, Engine::DayOfWeek weekStartDay) {
  if (!(from <= today && today < until)) return std::nullopt;
  // Adding 7 keeps the remainder from going negative: the day numbered one below the start day
  // gives (-1 + 7) % 7 = 6, the last column.
  return (static_cast<int>(today.GetDayOfWeek()) - static_cast<int>(weekStartDay) + 7) % 7;
}

std::vector<std::string> DayLabels() {
  std::vector<std::string> labels;
  for (const char* day : {"DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU", "DAY_FRI", "DAY_SAT", "DAY_SUN"})
    labels.push_back(Localization::LT(day));
  return labels;
}

}  // namespace VazDashboard
