/*
 * Hides keywords in a letter grid by random trial and back-tracking. BoardSetting lists the
 * possible starts of each keyword with GetXY, then Set places the keywords one after another, each
 * in its own layer of blocksLayer, so that undoing one leaves letters shared with another
 * untouched. PaintGrid merges the layers into blocks after a successful search; until then the
 * cells of blocks are empty.
 */
#include "activities/talk_keyword/word_search/WordSearchBoardPlacement.h"

#include <algorithm>

#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Random.h"

namespace TalkWordSearch {

bool WordSearchBoardPlacement::BoardSetting(const std::vector<std::string>& words) {
  manager = Engine::FindObjectOfType<WordSearchManager>(true);
  if (!manager) Debug::LogError("WordSearchManager is null: the keywords take their own order as slots.");
  keywords = words;
  blocks = {};
  blocksLayer.assign(keywords.size(), Grid{});
  list.assign(keywords.size(), {});
  answerType.clear();
  indexCount = 0;
  nodes_ = 0;
  if (keywords.empty()) return false;
  for (size_t k = 0; k < keywords.size(); ++k) GetXY(static_cast<int>(k), keywords[k]);
  // nodes_ runs on across restarts, so maxNodes limits the whole call. The candidate lists are
  // built once, because Set draws from a copy.
  for (int restart = 0; restart < maxRestarts && nodes_ < maxNodes; ++restart) {
    for (size_t k = 0; k < keywords.size(); ++k) ResetStringToGrid(static_cast<int>(k));
    answerType.clear();
    // Direction 2 is the diagonal. Set does not record the last keyword's direction, so a lone
    // keyword leaves answerType empty and ends in false.
    if (Set(0, keywords[0]) && std::find(answerType.begin(), answerType.end(), 2) != answerType.end()) {
      PaintGrid();
      return true;
    }
  }
  answerType.clear();
  return false;
}

int WordSearchBoardPlacement::SlotOf(int position) const {
  if (!manager) return position;
  const auto& index = manager->Index();
  return position >= 0 && position < static_cast<int>(index.size()) ? index[static_cast<size_t>(position)]
                                                                    : -1;
}

void WordSearchBoardPlacement::GetXY(int id, const std::string& str) {
  // The number of starts that leave room along one axis: "cat" gives 7 - 3 = 4, hence 16 diagonal,
  // 24 rightward and 24 downward candidates. Seven letters give 0 and no candidates, so Set fails.
  int c = BoardSize + 1 - static_cast<int>(str.size());
  auto& candidates = list[id];
  for (int x = 0; x < c; ++x)
    for (int y = 0; y < c; ++y) candidates.push_back({2, x, y});
  for (int x = 0; x < BoardSize; ++x)
    for (int y = 0; y < c; ++y) candidates.push_back({0, x, y});
  for (int x = 0; x < c; ++x)
    for (int y = 0; y < BoardSize; ++y) candidates.push_back({1, x, y});
}

bool WordSearchBoardPlacement::Set(int id, const std::string& str) {
  auto candidates = list[id];
  while (!candidates.empty()) {
    // A row that cannot be placed would otherwise keep the search going for ages.
    if (++nodes_ > maxNodes) return false;
    int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    Candidate c = candidates[pick];
    candidates.erase(candidates.begin() + pick);
    if (!Check(id, c.dir, c.x, c.y, str)) continue;
    SetStringToGrid(id, str, c.dir, c.x, c.y);
    if (id == static_cast<int>(keywords.size()) - 1) return true;
    if (Set(id + 1, keywords[static_cast<size_t>(id) + 1])) {
      answerType.push_back(c.dir);
      return true;
    }
    // The later keywords found no place with this one here, so it is lifted and another candidate
    // is drawn.
    ResetStringToGrid(id);
  }
  return false;
}

bool WordSearchBoardPlacement::Check(int id, int dir, int x, int y, const std::string& str) const {
  for (int i = 0; i < id; ++i)
    for (size_t p = 0; p < str.size(); ++p) {
      const auto& cell = blocksLayer[i][x + p * direct[dir][0]][y + p * direct[dir][1]];
      if (!cell.letter.empty() && cell.letter[0] != str[p]) return false;
    }
  return true;
}

void WordSearchBoardPlacement::SetStringToGrid(int gridId, const std::string& str, int dir, int x, int y) {
  for (size_t p = 0; p < str.size(); ++p) {
    auto& cell = blocksLayer[gridId][x + p * direct[dir][0]][y + p * direct[dir][1]];
    cell.isFirst = p == 0;
    // Keywords are placed in order and each undo lowers indexCount, so here it equals this
    // keyword's position.
    cell.index.push_back(SlotOf(indexCount));
    cell.letter = std::string(1, str[p]);
    cell.fullkeyword = str;
  }
  ++indexCount;
}

void WordSearchBoardPlacement::ResetStringToGrid(int gridId) {
  for (auto& row : blocksLayer[gridId])
    for (auto& cell : row) cell = Block{};
  // BoardSetting also resets layers that hold nothing yet, so the count must stop at 0.
  if (indexCount > 0) --indexCount;
}

void WordSearchBoardPlacement::PaintGrid() {
  for (auto& row : blocks)
    for (auto& cell : row) {
      cell.letter = std::string(1, alphabet[Engine::Random::Range(0, 26)]);
      cell.index.clear();
    }
  for (const auto& layer : blocksLayer)
    for (int x = 0; x < BoardSize; ++x)
      for (int y = 0; y < BoardSize; ++y) {
        const auto& from = layer[x][y];
        if (from.letter.empty()) continue;
        auto& to = blocks[x][y];
        to.letter = from.letter;
        // A first letter keeps its mark when a later keyword crosses it.
        to.isFirst = to.isFirst || from.isFirst;
        to.fullkeyword = from.fullkeyword;
        to.index.insert(to.index.end(), from.index.begin(), from.index.end());
      }
}

}  // namespace TalkWordSearch
