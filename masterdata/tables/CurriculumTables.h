#pragma once
// The curriculum's backbone: the lessons of every curriculum, the pages of every lesson (one
// activity each), and the reward episodes. Table order is teaching and playing order.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
// A lesson; its id contains the lower-case name of its curriculum.
ORVANE_MASTER_TABLE(VazLesson, vaz_lesson,
                    (vaz_lesson_mid, VazLessonMid, Text),
                    (version, Version, Int),
                    (app_name, AppName, Text),
                    (lesson_num_id, LessonNumID, Text),
                    (color_info, ColorInfo, TextList),
                    (lesson_name, LessonName, Text),
                    (Keyword, Keyword, TextList),
                    (layout_type, LayoutType, Int),
                    (color_activity, ColorActivity, TextList),
                    (content_open, ContentOpen, Int),
                    (free_open, FreeOpen, Int),
                    (btn_color, BtnColor, TextList),
                    (lesson_level, LessonLevel, Int),
                    (lesson_day, LessonDay, Int),
                    (lesson_index, LessonIndex, Int))

// A page of a lesson: one activity with its content row, bundles and thumbnail.
ORVANE_MASTER_TABLE(VazLessonPage, vaz_lesson_page,
                    (vaz_lesson_page_mid, VazLessonPageMid, Text),
                    (version, Version, Int),
                    (vaz_lesson_mid, VazLessonMid, Text),
                    (activity_identifier, ActivityIdentifier, Text),
                    (content_type_mid, ContentTypeMid, Int),
                    (content_index, ContentIndex, Int),
                    (market_info, MarketInfo, Text),
                    (year_info, YearInfo, Int),
                    (lesson_loop, LessonLoop, Text),
                    (content_next, ContentNext, Text),
                    (curriculum_loop, CurriculumLoop, Text),
                    (content_open, ContentOpen, Int),
                    (app_identification_mid, AppIdentificationMid, Text),
                    (content_thumb, ContentThumb, Text),
                    (bundle_thumb, BundleThumb, Text),
                    (bundle, Bundle, TextList),
                    (bundle_common, BundleCommon, TextList),
                    (stream_url, StreamURL, Text),
                    (stream_open, StreamOpen, Int),
                    (skills_associated, SkillsAssociated, Text))

// A reward episode (a video), numbered from 1 without gaps.
ORVANE_MASTER_TABLE(VazReward, vaz_reward,
                    (vaz_reward_mid, VazRewardMid, Int),
                    (version, Version, Int),
                    (activity_id, ActivityID, Text),
                    (program_name, ProgramName, Text),
                    (season_id, SeasonID, Int),
                    (episode_id, EpisodeID, Text),
                    (episode_name, EpisodeName, Text),
                    (stream_url, StreamURL, Text),
                    (episode_image, EpisodeImage, Text),
                    (subtitle_file, SubtitleFile, Text))
// clang-format on

}  // namespace Orvane
