/*
 * Turns one content row into what a play reads: the drawn pages, the effect sounds, the narration
 * paths and the review's entries. OnInitialize has to run first, as it sets the row, the exercise
 * id and the path prefix that the getters and PicturePath build on. It fills the pages through
 * DrawIndex, whose two lists carry the draw's memory from one call to the next. Pages hold picture
 * names for the caller to load, while review entries hold loaded sprites.
 */
#include "activities/talk_keyword/picture_matching/PictureMatchGameManager.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"

namespace PictureMatch {

namespace {
Engine::PerWorld<PictureMatchGameManager> instance;

bool Holds(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

PictureMatchGameManager& PictureMatchGameManager::Instance() { return *instance; }

std::optional<std::string> PictureMatchGameManager::ImagePrefixFor(int exerciseID) {
  if (exerciseID <= 10012) return "t01_picture_matching";
  if (exerciseID <= 20012) return "t02_picture_matching";
  return std::nullopt;
}

std::string PictureMatchGameManager::PicturePath(const std::string& name) const {
  return imagePathPattern + "_" + std::to_string(exerciseID_) + "/" + name;
}

// Draws at random and retries until the index is in neither list. With seven keywords, draws 1 to
// 7 differ and indexList empties before draw 8; that draw is second on the third page, so
// pageindexList still bars the index of draw 7. A row of one or two keywords would never fill the
// page list, and the loop could not end.
int PictureMatchGameManager::DrawIndex() {
  int count = static_cast<int>(pictureMatchingData->KeywordDC.size());
  while (true) {
    int index = Engine::Random::Range(0, count);
    if (static_cast<int>(pageindexList.size()) >= pageKeywordCount) pageindexList.clear();
    if (static_cast<int>(indexList.size()) >= count) indexList.clear();
    if (Holds(pageindexList, index) || Holds(indexList, index)) continue;
    pageindexList.push_back(index);
    indexList.push_back(index);
    return index;
  }
}

void PictureMatchGameManager::OnInitialize(int exerciseID, std::shared_ptr<const Row> row) {
  exerciseID_ = exerciseID;
  // An id above 20012 keeps the prefix already set.
  imagePathPattern = ImagePrefixFor(exerciseID).value_or(imagePathPattern);
  pictureMatchingData = std::move(row);
  const Row& r = *pictureMatchingData;
  const auto& e = r.SoundEffect;
  effectSounds = {e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]};
  indexList.clear();
  pageindexList.clear();
  rounds.assign(2, round{std::vector<page>(2)});
  for (auto& rnd : rounds)
    for (auto& pg : rnd.round_pages)
      for (int slot = 0; slot < pageKeywordCount; ++slot) {
        int k = DrawIndex();
        // The easel's picture name comes first in the pair and the frame's second, so they swap
        // places to fit keyword_object.
        auto names = Engine::Strings::Split(r.KeywordPathDC[k], ",");
        pg.keyword_objects.push_back({names[1], names[0], r.KeywordDC[k], r.SoundKeyword[k]});
      }
  // Typed entries: a keyword with a comma in it stays whole.
  reviewInfos_list.clear();
  for (size_t k = 0; k < r.KeywordDC.size(); ++k) {
    auto names = Engine::Strings::Split(r.KeywordPathDC[k], ",");
    Exercise_PictureMatch_Review::keywordData data;
    data.keyword_text = r.KeywordDC[k];
    data.keyword_audioPath = r.SoundKeyword[k];
    data.keyword_easel = Resources::Load<Engine::Sprite>(PicturePath(names[0]));
    data.keyword = Resources::Load<Engine::Sprite>(PicturePath(names[1]));
    reviewInfos_list.push_back(std::move(data));
  }
}

const page* PictureMatchGameManager::GetPageInfo(ROUND_TYPE r, PAGE_TYPE p) const {
  size_t ri = static_cast<size_t>(r), pi = static_cast<size_t>(p);
  // ROUND_MAX and PAGE_MAX give null; a pointer handed out lasts until OnInitialize rebuilds
  // rounds.
  if (ri >= rounds.size() || pi >= rounds[ri].round_pages.size()) return nullptr;
  return &rounds[ri].round_pages[pi];
}

std::string PictureMatchGameManager::BGM() const { return pictureMatchingData->SoundBgm; }
std::string PictureMatchGameManager::NarrPicturematch() const {
  return "voice/" + pictureMatchingData->InstructionSentenceAudio;
}
std::string PictureMatchGameManager::NarrRound1() const { return pictureMatchingData->RoundOneAudio; }
std::string PictureMatchGameManager::NarrRound2() const { return pictureMatchingData->RoundTwoAudio; }

}  // namespace PictureMatch
