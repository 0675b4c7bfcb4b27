#pragma once
// The hidden-word grid of the word search: every keyword in a straight line of a 6 x 6 grid (left
// to right, top to bottom or diagonally down to the right), crossing others only on equal letters,
// found by a random search with full back-tracking that is repeated until a keyword other than the
// last runs diagonally; free cells get random letters.
//
//   auto* placement = boardObject->AddComponent<WordSearchBoardPlacement>();
//   if (placement->BoardSetting({"cat", "dog"})) use(placement->Blocks());
//
// The component sits beside the board view, which calls BoardSetting once with the row's hidden
// words; keyword k's cells carry the slot the scene's manager gives it (its `Index` [k]). Draws come
// from the platform's shared random generator. A row that cannot be placed so is given up after
// `maxRestarts` searches or `maxNodes` candidates tried in all, and BoardSetting is false.
#include <array>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace TalkWordSearch {

class WordSearchManager;

class WordSearchBoardPlacement : public Engine::MonoBehaviour {
 public:
  static constexpr int BoardSize = 6;
  static constexpr int maxRestarts = 1000;
  static constexpr long maxNodes = 1000000;
  // The filler's letters, "n" before "m".
  static constexpr const char* alphabet = "abcdefghijklnmopqrstuvwxyz";

  // One grid cell; the empty letter marks a free cell.
  struct Block {
    std::string letter;
    bool isFirst = false;
    // The slots of the keywords through the cell, in keyword order.
    std::vector<int> index;
    std::string fullkeyword;
  };
  using Grid = std::array<std::array<Block, BoardSize>, BoardSize>;

  // Places `words`. False when the search gave up.
  bool BoardSetting(const std::vector<std::string>& words);
  const Grid& Blocks() const { return blocks; }
  // The direction codes of the keywords n-2 down to 0 of the last search.
  const std::vector<int>& AnswerType() const { return answerType; }

 private:
  struct Candidate {
    int dir, x, y;
  };
  void GetXY(int id, const std::string& str);
  bool Set(int id, const std::string& str);
  bool Check(int id, int dir, int x, int y, const std::string& str) const;
  void SetStringToGrid(int gridId, const std::string& str, int dir, int x, int y);
  void ResetStringToGrid(int gridId);
  void PaintGrid();
  int SlotOf(int position) const;

  Grid blocks;
  std::vector<Grid> blocksLayer;
  static constexpr int direct[3][2] = {{0, 1}, {1, 0}, {1, 1}};
  std::vector<std::vector<Candidate>> list;
  std::vector<int> answerType;
  std::vector<std::string> keywords;
  int indexCount = 0;
  Engine::Ref<WordSearchManager> manager;
  long nodes_ = 0;
};

}  // namespace TalkWordSearch
