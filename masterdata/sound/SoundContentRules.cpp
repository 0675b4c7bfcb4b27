/*
 * Turns rows and keys of the sound tables into star counts, keyword lists and resource paths. The
 * functions keep no state of their own; QuizTimeStageKeywords alone reads a loaded table.
 */
#include "masterdata/sound/SoundContentRules.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"

namespace Orvane {

int OutroStars(const MasterInfoSoundTapAnFennix& row, int roundsCompleted) {
  if (row.OutroScore.size() < 2)
    throw Engine::InvalidDataException("The tap row " + std::to_string(row.SoundTapAnFennixMid) +
                                       " does not hold two outro scores.");
  // Reaching a threshold counts: with scores {5, 10}, 4 rounds give one star, 5 give two and 10
  // give three.
  if (roundsCompleted < row.OutroScore[0]) return 1;
  if (roundsCompleted < row.OutroScore[1]) return 2;
  return 3;
}

std::vector<std::string> QuizTimeStageKeywords(int32_t stageId) {
  std::vector<std::string> keywords;
  // The shared pointer keeps the rows alive during the loop; it is null before the first load.
  auto dic = MasterTableSoundQuizTime::GetDic();
  if (!dic) return keywords;
  for (const auto& [key, row] : *dic)
    if (row.StageID == stageId && std::find(keywords.begin(), keywords.end(), row.Keyword) == keywords.end())
      keywords.push_back(row.Keyword);
  return keywords;
}

std::string BasketCatchPicturePath(int32_t key, std::string_view entry) {
  return Engine::Format("s_basket_catch_image_{0}/{1}", key, entry);
}

std::string CardMatchFolder(int32_t key) { return Engine::Format("CardMatch{0}", key); }

std::string SpeakingActivityFolder(int32_t key) { return Engine::Format("s_speaking_activity_{0}", key); }

std::string WritingPicturePath(int32_t key, std::string_view entry) {
  return Engine::Format("sound_writing_{0}/{1}", key, entry);
}

std::string KeyboardLetterPaths(std::string_view entry) {
  std::string joined;
  while (true) {
    auto comma = entry.find(',');
    joined += Engine::Format("s_wa_keyboard_res/{0},", entry.substr(0, comma));
    // The last name has no comma, so substr above already took the whole rest.
    if (comma == std::string_view::npos) break;
    entry.remove_prefix(comma + 1);
  }
  // At least one pass has run, even for an empty entry, so there is a trailing comma to drop.
  joined.pop_back();
  return joined;
}

}  // namespace Orvane
