#pragma once
// The records of learning events: the message records of the web library and the lesson result
// of the rhyme series (5405), which only the learning records send.
#include <cstdint>
#include <string>

#include "web/messages/DataCollectionMessages.h"
#include "web/messages/MessageRecord.h"

// clang-format off
MESSAGE_REQUEST(DataCollectionRhymeLessonReq, DATACOLLECTION_RHYME_LESSON_REQ,
    (std::string, accId),
    (std::string, profId),
    (std::string, sessionId),
    (int64_t, contentsMid),
    (int, subjectMid),
    (int, lessonId),
    (int, contentTypeMid),
    (int, contentId),
    (int, scoreStar),
    (std::string, answerPaper),
    (bool, isCompleted),
    (int64_t, actionCompletionTimestamp),
    (int, version),
    (std::string, exAppId))
// clang-format on
