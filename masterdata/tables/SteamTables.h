#pragma once
// The STEM series' content order and activity objectives. Never loaded at start-up.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(SteamContentOrder, steam_content_order,
                    (steam_content_order_mid, SteamContentOrderMid, Text),
                    (version, Version, Int),
                    (lesson_classification, LessonClassification, Text),
                    (lesson_name, LessonName, Text),
                    (content_name, ContentName, Text),
                    (content_index, ContentIndex, Int),
                    (year_info, YearInfo, Int),
                    (content_open, ContentOpen, Int),
                    (content_next, ContentNext, Text),
                    (streem_url, StreemURL, Text),
                    (file_name, FileName, Text))

ORVANE_MASTER_TABLE(SteamActivityObjectives, steam_activity_objectives,
                    (steam_activity_objectives_mid, SteamActivityObjectivesMid, Text),
                    (version, Version, Int),
                    (science_text, ScienceText, TextList),
                    (math_text, MathText, TextList),
                    (art_text, ArtText, TextList))
// clang-format on

}  // namespace Orvane
