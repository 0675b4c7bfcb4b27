#pragma once
// What sets each weekly graph apart: how a week becomes bars by day or by program level, and its
// colour; the study-time, keywords, sentence-count and accuracy graphs.
#include <functional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

// What sets one weekly graph apart from the others.
template <class Week>
struct WeeklyGraphMember {
  std::function<GraphDataModel(const Week&, const Engine::DateTime&, int, Engine::DayOfWeek)> byDay;
  // Empty for graphs shown by day only.
  std::function<GraphDataModel(const Week&, int, const Configuration::IProgramConfigRegistry&)> byLevel;
  // Presents the current week on show and whenever either week changes.
  bool presentsOnShow = false;
  Engine::Color barColor;
};

// The daily-metrics members: study time and keywords.
WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> TimeGraphMember();

WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> KeywordGraphMember();

// The speech members: sentences spoken and accuracy.
WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
SpeechCountGraphMember();

WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
AccuracyGraphMember();

// The localized day names from Monday.
std::vector<std::string> DayLabels();

}  // namespace VazDashboard
