#pragma once
// The picture puzzle: six of the page's nine cells become holes whose pieces lie scattered and
// turned; the child drags each piece into its hole, then the frame fades and the page is read.
#include <array>
#include <vector>

#include "books/games/BookGameManager.h"
#include "books/games/BookGamePuzzleBlock.h"
#include "books/games/BookGamePuzzlePiece.h"

namespace VeskBook2::Game {

class BookGamePuzzle : public BookGameManager {
 public:
  static constexpr int CellCount = 9, HoleCount = 6;
  // Idle seconds after which the open holes blink.
  static constexpr float AffordanceTime = 7;
  // The size the page picture is shown at inside each piece.
  static constexpr float PictureWidth = 2028, PictureHeight = 1141;

  BookGamePuzzle() { type = GameType::Puzzle; }

  void ResetGame() override {}
  void PlaySound(int index);
  float GetSoundLength(int index) const;
  void StartPuzzleGame();
  void CheckFinish(int cell);
  void DataCollection(bool correct);
  void SetEffect(int cell);
  void StartLineDataCollection();

  bool AbleTimeAdd() const { return ableTimeAdd; }
  void SetAbleTimeAdd(bool on) { ableTimeAdd = on; }
  int PuzzleCount() const { return puzzleCount; }
  void AddPuzzleCount() { ++puzzleCount; }
  const std::array<bool, CellCount>& PuzzleNum() const { return puzzleNum; }
  const std::vector<Engine::Ref<BookGamePuzzlePiece>>& PieceList() const { return pieceList; }
  BookGamePuzzleBlock* Block() const { return block.Get(); }

 protected:
  void InitGame() override;
  void Update() override;

 private:
  Engine::Routine StartInit();
  Engine::Routine Tutorial();
  Engine::Routine Affordance();
  Engine::Routine EndRoutine();

  std::array<bool, CellCount> puzzleNum{};
  std::vector<Engine::Ref<BookGamePuzzlePiece>> pieceList;
  Engine::Ref<BookGamePuzzleBlock> block;
  float time = 0;
  bool ableTimeAdd = false;
  int puzzleCount = 0;
};

}  // namespace VeskBook2::Game
