#pragma once
// The structure of the Sound (phonics) and Read series. Loaded, read by no code.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(SoundLessonType, sound_lesson_type,
                    (sound_lesson_type_mid, SoundLessonTypeMid, Text),
                    (version, Version, Int),
                    (sound_book_title, SoundBookTitle, Text))

ORVANE_MASTER_TABLE(SoundContent, sound_content,
                    (sound_content_mid, SoundContentMid, Int64),
                    (version, Version, Int),
                    (subject_mid, SubjectMid, Int),
                    (content_type, ContentType, Int),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_index, ContentIndex, Int),
                    (name, Name, Text))

ORVANE_MASTER_TABLE(SoundCommContent, sound_comm_content,
                    (sound_comm_content_mid, SoundCommContentMid, Text),
                    (version, Version, Int),
                    (type_info, TypeInfo, Text),
                    (sound_lesson_type_mid, SoundLessonTypeMid, Text),
                    (activity_identifier, ActivityIdentifier, Text),
                    (content_type_mid, ContentTypeMid, Int),
                    (activity_index, ActivityIndex, Text),
                    (market_info, MarketInfo, Text),
                    (year_info, YearInfo, Int),
                    (content_open, ContentOpen, Int))

ORVANE_MASTER_TABLE(ReadContent, read_content,
                    (read_content_mid, ReadContentMid, Int64),
                    (version, Version, Int),
                    (subject_mid, SubjectMid, Int),
                    (content_type, ContentType, Int),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_index, ContentIndex, Int),
                    (name, Name, Text))
// clang-format on

}  // namespace Orvane
