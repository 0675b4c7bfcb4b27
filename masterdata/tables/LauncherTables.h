#pragma once
// The launcher family: the partner dashboard's app groups (`launcher_dashboard`, one group per
// row in table order) and three tables loaded but read by no code.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
// `Activation` holds one state per item of `AppID`: 0 none, 1 inactive, 2 active.
ORVANE_MASTER_TABLE(LauncherDashboard, launcher_dashboard,
                    (launcher_dashboard_mid, LauncherDashboardMid, Int),
                    (version, Version, Int),
                    (app_id, AppID, TextList),
                    (activation, Activation, IntList))

ORVANE_MASTER_TABLE(LauncherLevel, launcher_level,
                    (launcher_level_mid, LauncherLevelMid, Int),
                    (version, Version, Int),
                    (basic_app_title, BasicAppTitle, TextList),
                    (basic_app_identification, BasicAppIdentification, TextList),
                    (basic_use_app, BasicUseApp, IntList),
                    (content_type, ContentType, IntList))

ORVANE_MASTER_TABLE(LauncherContents, launcher_contents,
                    (launcher_contents_mid, LauncherContentsMid, Text),
                    (version, Version, Int),
                    (app_name, AppName, TextList),
                    (legacy, Legacy, Int),
                    (legacy_app_order, LegacyAppOrder, TextList),
                    (legacy_app_name, LegacyAppName, Text),
                    (legacy_description, LegacyDescription, Text))

ORVANE_MASTER_TABLE(KidsappDashboard, kidsapp_dashboard,
                    (kidsapp_dashboard_mid, KidsappDashboardMid, Text),
                    (version, Version, Int),
                    (time_spent_thisweek, TimeSpentThisweek, Int64),
                    (time_spent_lastweek, TimeSpentLastweek, Int64),
                    (favorite_book_id, FavoriteBookID, Int),
                    (book_thumbnail, BookThumbnail, Text),
                    (book_read_count, BookReadCount, Int),
                    (favorite_song_id, FavoriteSongID, Int),
                    (song_thumbnail, SongThumbnail, Text),
                    (song_watched_count, SongWatchedCount, Int))
// clang-format on

}  // namespace Orvane
