#pragma once
// How the sound activities read their rows: the stars of tap-the-character's outro scores, the
// question count of a listening-quiz stage and the resource paths their keys name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/sound/SoundContentTables.h"

namespace Orvane {

// One star for fewer completed rounds than the first of `OutroScore`, two for fewer than the
// second, otherwise three. InvalidDataException when the row holds fewer than two thresholds.
int OutroStars(const MasterInfoSoundTapAnFennix& row, int roundsCompleted);

// The keywords a listening-quiz stage asks, one question each: the distinct `Keyword` texts of
// the stage's rows, in table order.
std::vector<std::string> QuizTimeStageKeywords(int32_t stageId);

// "s_basket_catch_image_{0}/{1}": the launched row's key and the entry.
std::string BasketCatchPicturePath(int32_t key, std::string_view entry);
// "CardMatch{0}"
std::string CardMatchFolder(int32_t key);
// "s_speaking_activity_{0}"
std::string SpeakingActivityFolder(int32_t key);
// "sound_writing_{0}/{1}"
std::string WritingPicturePath(int32_t key, std::string_view entry);
// The letter pictures of one `KeywordPhonicsImage` entry (names joined by ","): each name as
// "s_wa_keyboard_res/{0},", the joined text without its last ",".
std::string KeyboardLetterPaths(std::string_view entry);

}  // namespace Orvane
