#pragma once
// Family 34xx: the launcher's lessons, exercise completion, rewards and recommendation pop-up.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
// One lesson of the launcher lesson list: its content items and the last one played, with its
// time.
MESSAGE_UNIT(LauncherLesson,
    (std::string, lessonMId),
    (std::vector<std::string>, contentMIds),
    (std::string, latestContentMId),
    (int64_t, dateTm))
// One reward of the launcher reward list: lesson, reward id, activity, time.
MESSAGE_UNIT(LauncherReward,
    (std::string, lessonMId),
    (std::string, rewardMId),
    (std::string, activityId),
    (int64_t, dateTime))
MESSAGE_REQUEST(GALauncherListReq, LAUNCHER_GA_LIST_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId))
MESSAGE_ANSWER(GALauncherListAck, LAUNCHER_GA_LIST_ACK,
    (std::vector<LauncherLesson>, lessons),
    (std::string, trymeLessonMId))
MESSAGE_REQUEST(GALauncherCompleteExerciseReq, LAUNCHER_GA_COMPLETE_EXERCISE_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId),
    (std::string, contentMId),
    (int, notupdateTryMe),
    (int64_t, dateTime))
MESSAGE_ANSWER(GALauncherCompleteExerciseAck, LAUNCHER_GA_COMPLETE_EXERCISE_ACK,
    (std::string, trymeLessonMId),
    (std::string, rewardMId))
MESSAGE_REQUEST(GALauncherRewardListReq, LAUNCHER_GA_REWARD_LIST_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId))
MESSAGE_ANSWER(GALauncherRewardListAck, LAUNCHER_GA_REWARD_LIST_ACK,
    (std::vector<LauncherReward>, rewards),
    (std::vector<std::string>, completedLessons))
MESSAGE_REQUEST(GALauncherRecommendInfoReq, LAUNCHER_GA_RECOMMEND_INFO_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId))
MESSAGE_ANSWER(GALauncherRecommendInfoAck, LAUNCHER_GA_RECOMMEND_INFO_ACK,
    (int64_t, popupNotShowRemainSec))
MESSAGE_REQUEST(GALauncherRecommendSetPopupReq, LAUNCHER_GA_RECOMMEND_SET_POPUP_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, profId),
    (bool, notShow))
MESSAGE_ANSWER(GALauncherRecommendSetPopupAck, LAUNCHER_GA_RECOMMEND_SET_POPUP_ACK)
// clang-format on
