#pragma once
// Family 40xx: the parents' dashboard; only the partner dashboard's progress query is live.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
// A favourite content item of the partner dashboard: product, completed trials, master-data
// content id.
MESSAGE_UNIT(DashBoardFavoriteContent,
    (std::string, productId),
    (int, completedTrials),
    (int64_t, masterDataContentId))
MESSAGE_REQUEST(GADashBoardAppprogressReq, DASHBOARD_GA_APPPROGRESS_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId),
    (std::string, appId))
MESSAGE_ANSWER(GADashBoardAppprogressAck, DASHBOARD_GA_APPPROGRESS_ACK,
    (int64_t, timeSpentLastWeek),
    (int64_t, timeSpentLastMonth),
    (int64_t, timeSpentCurrentWeek),
    (int64_t, timeSpentCurrentMonth),
    (double, appProgress),
    (std::vector<int>, completedContents),
    (int64_t, lastMetricCreateTime),
    (std::vector<DashBoardFavoriteContent>, favoriteContents))
// clang-format on
