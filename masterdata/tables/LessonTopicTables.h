#pragma once
// The interests a child profile can choose from (row 10001), and the lesson and Zentri topic
// tables, loaded but read by no code.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
// An interest's number is its position in `InterestList`; `InterestThumb` has its icon there.
ORVANE_MASTER_TABLE(LearnerInterest, learner_interest,
                    (learner_interest_mid, LearnerInterestMid, Int),
                    (version, Version, Int),
                    (interest_list, InterestList, TextList),
                    (interest_thumb, InterestThumb, TextList))

ORVANE_MASTER_TABLE(Lesson, lesson,
                    (lesson_mid, LessonMid, Int),
                    (version, Version, Int),
                    (rhyme_type, RhymeType, Int),
                    (lesson_title, LessonTitle, Text),
                    (lesson_thumbnail, LessonThumbnail, Text),
                    (reward_sticker, RewardSticker, TextList),
                    (reward_sticker_sound, RewardStickerSound, TextList))

ORVANE_MASTER_TABLE(ZentriTopic, zentri_topic,
                    (zentri_topic_mid, ZentriTopicMid, Int),
                    (version, Version, Int),
                    (zentritopic_name, ZentritopicName, Text),
                    (zentritopic_sfx_path, ZentritopicSfxPath, Text),
                    (zentritopic_label, ZentritopicLabel, Int))

ORVANE_MASTER_TABLE(ZentriLesson, zentri_lesson,
                    (zentri_lesson_mid, ZentriLessonMid, Int),
                    (version, Version, Int),
                    (zentri_topic_mid, ZentriTopicMid, Int),
                    (zentrilesson_name, ZentrilessonName, Text),
                    (zentrilesson_lock, ZentrilessonLock, Int))
// clang-format on

}  // namespace Orvane
