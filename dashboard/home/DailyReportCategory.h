#pragma once
// The categories of the daily report popup: each one's caption, message and the card's count it
// shows.
#include "dashboard/data/dailyreport/DailyReportCardModel.h"

namespace VazDashboard {

// Which message and count of the card a category's statistic gives.
struct DailyReportCategory {
  const char* categoryTextID;
  const char* messageTextID;
  int32_t (Model::DailyReportCardModel::*count)() const;
};

}  // namespace VazDashboard
