#pragma once
// Video series, quick clips with their questions, and weather rules. Never loaded at start-up;
// no column is a list (`content_ids` and `answers` stay one text).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(LumenoStories, lumeno_stories,
                    (lumeno_stories_mid, LumenoStoriesMid, Int),
                    (version, Version, Int),
                    (season_id, SeasonID, Text),
                    (category, Category, Text),
                    (episode_index, EpisodeIndex, Text),
                    (activity_id, ActivityID, Text),
                    (episode_title, EpisodeTitle, Text),
                    (episode_description, EpisodeDescription, Text),
                    (learning_points, LearningPoints, Text),
                    (episode_thumbnail, EpisodeThumbnail, Text),
                    (content_ids, ContentIds, Text),
                    (state, State, Text),
                    (pdf_url, PdfURL, Text))

ORVANE_MASTER_TABLE(OmbransEpisode, ombrans_episode,
                    (ombrans_episode_mid, OmbransEpisodeMid, Text),
                    (version, Version, Int),
                    (season_id, SeasonID, Text),
                    (episode_id, EpisodeID, Text),
                    (episode_name, EpisodeName, Text),
                    (episode_description, EpisodeDescription, Text),
                    (episode_subject, EpisodeSubject, Text),
                    (episode_mainimage, EpisodeMainimage, Text),
                    (content_ids, ContentIds, Text),
                    (state, State, Text),
                    (mark, Mark, Text),
                    (pdf_url, PdfURL, Text),
                    (product_id, ProductID, Text))

ORVANE_MASTER_TABLE(QuickClipsContents, quick_clips_contents,
                    (quick_clips_contents_mid, QuickClipsContentsMid, Text),
                    (version, Version, Int),
                    (contents_id, ContentsID, Text),
                    (content_name, ContentName, Text),
                    (clip_image, ClipImage, Text),
                    (video_url, VideoURL, Text),
                    (stars, Stars, Int),
                    (content_type, ContentType, Text),
                    (difficulty, Difficulty, Text),
                    (status, Status, Text),
                    (mark, Mark, Text),
                    (reward, Reward, Int))

ORVANE_MASTER_TABLE(QuickClipsQuestion, quick_clips_question,
                    (quick_clips_question_mid, QuickClipsQuestionMid, Text),
                    (version, Version, Int),
                    (content_id, ContentID, Text),
                    (start_time, StartTime, Int),
                    (end_time, EndTime, Int),
                    (answers, Answers, Text),
                    (time_stamp, TimeStamp, Double),
                    (back_time, BackTime, Double),
                    (question_text, QuestionText, Text),
                    (questionbox_text, QuestionboxText, Text))

ORVANE_MASTER_TABLE(Weather, weather,
                    (weather_mid, WeatherMid, Int64),
                    (version, Version, Int),
                    (current_type, CurrentType, Int),
                    (current_operator, CurrentOperator, Int),
                    (current_value, CurrentValue, Int),
                    (change_type, ChangeType, Int),
                    (change_operator, ChangeOperator, Int),
                    (change_value, ChangeValue, Int),
                    (result_type, ResultType, Int),
                    (result_value, ResultValue, Int))

ORVANE_MASTER_TABLE(WeatherChange, weather_change,
                    (weather_change_mid, WeatherChangeMid, Int64),
                    (version, Version, Int),
                    (current_weather, CurrentWeather, Int),
                    (temperature_condition_operator, TemperatureConditionOperator, Int),
                    (temperature_condition_value, TemperatureConditionValue, Int),
                    (wind_condition_operator, WindConditionOperator, Int),
                    (wind_condition_value, WindConditionValue, Int),
                    (change_weather, ChangeWeather, Int))

ORVANE_MASTER_TABLE(WeatherInformation, weather_information,
                    (weather_information_mid, WeatherInformationMid, Int64),
                    (version, Version, Int),
                    (changed_weather, ChangedWeather, Int),
                    (weather_name, WeatherName, Text),
                    (weather_text, WeatherText, Text),
                    (narration_file, NarrationFile, Text),
                    (sprite_list_id, SpriteListID, Text))

ORVANE_MASTER_TABLE(TemperatureWindPerWth, temperature_wind_per_wth,
                    (temperature_wind_per_wth_mid, TemperatureWindPerWthMid, Int64),
                    (version, Version, Int),
                    (changed_weather, ChangedWeather, Int),
                    (temperature_condition_operator, TemperatureConditionOperator, Int),
                    (temperature_condition_value, TemperatureConditionValue, Int),
                    (change_temperature_value, ChangeTemperatureValue, Int),
                    (wind_condition_operator, WindConditionOperator, Int),
                    (wind_condition_value, WindConditionValue, Int),
                    (change_wind_value, ChangeWindValue, Int))
// clang-format on

}  // namespace Orvane
