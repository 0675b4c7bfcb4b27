#pragma once
// Further tables of the curriculum family: lesson objectives in several languages, the placement
// test's questions, video-series episodes, notification texts and the older flat content list.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
// Keyed by the lesson id.
ORVANE_MASTER_TABLE(VazLessonObjectives, vaz_lesson_objectives,
                    (vaz_lesson_objectives_mid, VazLessonObjectivesMid, Text),
                    (version, Version, Int),
                    (ko_kr, KoKr, Text),
                    (en_us, EnUs, Text),
                    (vi_vi, ViVi, Text),
                    (es_es, EsEs, Text),
                    (zh_cn, ZhCn, Text),
                    (id_id, IDID, Text))

// One question; `KeywordImage` holds one image per item of `Keyword`, at the same position.
ORVANE_MASTER_TABLE(VazPlacementTest, vaz_placement_test,
                    (vaz_placement_test_mid, VazPlacementTestMid, Int),
                    (version, Version, Int),
                    (level, Level, Int),
                    (ui_type, UIType, Int),
                    (question, Question, Text),
                    (keyword, Keyword, TextList),
                    (keyword_image, KeywordImage, TextList),
                    (placed_level_text, PlacedLevelText, Text),
                    (effect_audio, EffectAudio, Text))

// The column of the episode's name begins with a capital E.
ORVANE_MASTER_TABLE(VazOmbrans, vaz_ombrans,
                    (vaz_ombrans_mid, VazOmbransMid, Text),
                    (version, Version, Int),
                    (ombrans_episode_mid, OmbransEpisodeMid, Text),
                    (season_id, SeasonID, Text),
                    (episode_id, EpisodeID, Text),
                    (market_info, MarketInfo, Text),
                    (content_open, ContentOpen, Int),
                    (file_name, FileName, Text),
                    (Episode_name, EpisodeName, Text),
                    (stream_url, StreamURL, Text),
                    (stream_open, StreamOpen, Int),
                    (year_info, YearInfo, Int))

ORVANE_MASTER_TABLE(VazPushNotification, vaz_push_notification,
                    (vaz_push_notification_mid, VazPushNotificationMid, Int),
                    (version, Version, Int),
                    (type, Type, Int),
                    (title_text_en, TitleTextEn, Text),
                    (title_text_ko, TitleTextKo, Text),
                    (title_text_vn, TitleTextVn, Text))

ORVANE_MASTER_TABLE(VazContent, vaz_content,
                    (vaz_content_mid, VazContentMid, Int),
                    (version, Version, Int),
                    (content_index, ContentIndex, Int),
                    (app_name, AppName, Text),
                    (app_color, AppColor, TextList),
                    (activity, Activity, Text),
                    (content_type_mid, ContentTypeMid, Int),
                    (lesson_number, LessonNumber, Text),
                    (lesson_name, LessonName, Text),
                    (keyword, Keyword, TextList))
// clang-format on

}  // namespace Orvane
