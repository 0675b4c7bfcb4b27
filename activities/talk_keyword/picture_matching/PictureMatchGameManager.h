#pragma once
// The picture matching's data: the content row, its two rounds of two pages of three keywords
// (each keyword used once before any repeats, none twice on a page), the sounds and the review's
// entries. One per world; every play rebuilds it.
#include <memory>
#include <string>
#include <vector>

#include "activities/talk_keyword/picture_matching/PictureMatchReview.h"
#include "lessons/frame/SequenceManager.h"
#include "masterdata/talk/TalkContentTables.h"

namespace PictureMatch {

enum class ROUND_TYPE { ROUND_1 = 0, ROUND_2 = 1, ROUND_MAX = 2 };
enum class PAGE_TYPE { PAGE_1 = 0, PAGE_2 = 1, PAGE_MAX = 2 };
// The correct-match counts that complete a page.
// Kept as a named part of the module's surface; nothing in the app uses it yet.
enum PAGE_COMPLETE {
  PAGE_COMPLETE_1_1 = 3,
  PAGE_COMPLETE_1_2 = 6,
  PAGE_COMPLETE_2_1 = 9,
  PAGE_COMPLETE_2_2 = 12
};

struct keyword_object {
  std::string keyword;
  std::string keyword_easel;
  std::string keyword_text;
  std::string keyword_audioPath;
};
struct page {
  std::vector<keyword_object> keyword_objects;
};
struct round {
  std::vector<page> round_pages;
};

// The nine effect sounds, in the order of the row.
struct effectSound {
  std::string common_answer_correct, common_answer_wrong, Test_Summon_Shadow, Test_SceneMove,
      audio_eff_bat_select, Common_alarm, audio_eff_catch_cupcake_success, audio_eff_airplane_slide_up,
      audio_eff_airplane_slide_down;
};

class PictureMatchGameManager {
 public:
  using Row = Orvane::MasterInfoTalkPictureMatching;
  static PictureMatchGameManager& Instance();

  int pageKeywordCount = 3;
  std::shared_ptr<const Row> pictureMatchingData;
  std::vector<round> rounds;
  std::vector<int> indexList;
  std::vector<int> pageindexList;
  SequenceManager::CharacterIndex characterIndex = SequenceManager::CharacterIndex::rusk;
  effectSound effectSounds;
  std::string imagePathPattern = "t01_picture_matching";

  // The prefix for `exerciseID`: t01 up to 10012, t02 from 10013 to 20012, none above.
  static std::optional<std::string> ImagePrefixFor(int exerciseID);
  // Rebuilds everything from `row` (checked already) for `exerciseID`.
  void OnInitialize(int exerciseID, std::shared_ptr<const Row> row);
  const page* GetPageInfo(ROUND_TYPE r, PAGE_TYPE p) const;
  // "<prefix>_<id>/<name>".
  std::string PicturePath(const std::string& name) const;
  const std::vector<Exercise_PictureMatch_Review::keywordData>& reviewInfosList() const {
    return reviewInfos_list;
  }
  std::string BGM() const;
  std::string NarrPicturematch() const;
  std::string NarrRound1() const;
  std::string NarrRound2() const;

 private:
  int DrawIndex();
  int exerciseID_ = 0;
  std::vector<Exercise_PictureMatch_Review::keywordData> reviewInfos_list;
};

}  // namespace PictureMatch
