#pragma once
// Courses, subjects, contents and adaptive levels. Only `content` has a reader (the partner
// dashboard maps content ids to song and book keys through `ContentIdex`).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(Content, content,
                    (content_mid, ContentMid, Int64),
                    (version, Version, Int),
                    (course_mid, CourseMid, Int),
                    (subject_mid, SubjectMid, Int),
                    (lesson_idex, LessonIdex, Int),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_idex, ContentIdex, Int),
                    (content_next, ContentNext, Int64),
                    (content_open, ContentOpen, Int))

ORVANE_MASTER_TABLE(ContentType, content_type,
                    (content_type_mid, ContentTypeMid, Int),
                    (version, Version, Int),
                    (name, Name, Text),
                    (start_narration, StartNarration, Text),
                    (start_narration_sound, StartNarrationSound, Text),
                    (end_narration, EndNarration, Text),
                    (end_narration_sound, EndNarrationSound, Text))

ORVANE_MASTER_TABLE(Course, course,
                    (course_mid, CourseMid, Int),
                    (version, Version, Int),
                    (name, Name, Text))

ORVANE_MASTER_TABLE(Subject, subject,
                    (subject_mid, SubjectMid, Int),
                    (version, Version, Int),
                    (name, Name, Text),
                    (subject_group_mid, SubjectGroupMid, Int),
                    (total_lesson_count, TotalLessonCount, Int))

ORVANE_MASTER_TABLE(SubjectGroup, subject_group,
                    (subject_group_mid, SubjectGroupMid, Int),
                    (version, Version, Int),
                    (mapping_lessontable, MappingLessontable, Text))

// `step_level` is a single number here and a list in `adaptive_level`.
ORVANE_MASTER_TABLE(AdaptiveContent, adaptive_content,
                    (adaptive_content_mid, AdaptiveContentMid, Int),
                    (version, Version, Int),
                    (step_level, StepLevel, Int),
                    (set_type, SetType, Text),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_index, ContentIndex, Int),
                    (messages_type_1, MessagesType1, Text),
                    (messages_type_2, MessagesType2, Text))

ORVANE_MASTER_TABLE(AdaptiveLevel, adaptive_level,
                    (adaptive_level_mid, AdaptiveLevelMid, Text),
                    (version, Version, Int),
                    (learner_age, LearnerAge, Int),
                    (step_level, StepLevel, IntList))
// clang-format on

}  // namespace Orvane
