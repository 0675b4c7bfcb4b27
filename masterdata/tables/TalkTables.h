#pragma once
// The structure of the Talk (speaking) series. Loaded, read by no code.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(TalkBook, talk_book,
                    (talk_book_mid, TalkBookMid, Int),
                    (version, Version, Int),
                    (talk_book_title, TalkBookTitle, Text),
                    (talk_book_unlock, TalkBookUnlock, Int),
                    (talk_title_img, TalkTitleImg, Text))

ORVANE_MASTER_TABLE(TalkLessonType, talk_lesson_type,
                    (talk_lesson_type_mid, TalkLessonTypeMid, Text),
                    (version, Version, Int),
                    (talk_book_mid, TalkBookMid, Int))

ORVANE_MASTER_TABLE(TalkLesson, talk_lesson,
                    (talk_lesson_mid, TalkLessonMid, Int),
                    (version, Version, Int),
                    (talk_type, TalkType, Text),
                    (talk_lesson_title, TalkLessonTitle, Text))

// `content_type_mid` and `subject_mid` are texts here, numbers in the other tables.
ORVANE_MASTER_TABLE(TalkContentType, talk_content_type,
                    (talk_content_type_mid, TalkContentTypeMid, Int),
                    (version, Version, Int),
                    (content_type_mid, ContentTypeMid, Text),
                    (subject_mid, SubjectMid, Text),
                    (content_image, ContentImage, Text),
                    (content_title, ContentTitle, Text))

ORVANE_MASTER_TABLE(TalkContent, talk_content,
                    (talk_content_mid, TalkContentMid, Int64),
                    (version, Version, Int),
                    (subject_mid, SubjectMid, Int),
                    (lesson_mid, LessonMid, Int),
                    (content_type, ContentType, Int),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_index, ContentIndex, Int),
                    (name, Name, Text))

ORVANE_MASTER_TABLE(TalkCommContent, talk_comm_content,
                    (talk_comm_content_mid, TalkCommContentMid, Text),
                    (version, Version, Int),
                    (type_info, TypeInfo, Text),
                    (talk_lesson_type_mid, TalkLessonTypeMid, Text),
                    (activity_identifier, ActivityIdentifier, Text),
                    (content_type_mid, ContentTypeMid, Int),
                    (activity_index, ActivityIndex, Text),
                    (market_info, MarketInfo, Text),
                    (year_info, YearInfo, Int),
                    (content_open, ContentOpen, Int))

ORVANE_MASTER_TABLE(Talk2, talk2,
                    (talk2_mid, Talk2Mid, Int),
                    (version, Version, Int),
                    (file_name, FileName, Text),
                    (name, Name, Text),
                    (lock_label, LockLabel, Text))
// clang-format on

}  // namespace Orvane
