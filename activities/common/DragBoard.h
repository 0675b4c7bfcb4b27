#pragma once
// Drag pieces and the drop slots they go onto. A piece dropped on a slot that has room is judged;
// a right piece takes the slot (snapped onto it and locked, as the options say), a wrong one goes
// home; either way one drop record is written with the board's line. A drop beside every slot with
// room sends the piece home unjudged.
//
//   DragBoard board;
//   board.judge = [](DragPiece& piece, Engine::GameObject* slot) { return ...; };
//   board.onRecord = [](const DragBoard::DropRecord& r) { ... };
//   board.AddSlot(basket);
//   for (auto* card : cards) board.AddPiece(card);
//   board.line = RoundIdx.LineUp();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"

namespace Activities {

class DragBoard {
 public:
  struct Options {
    // Settings every added piece gets.
    DragPiece::Settings piece;
    // A right piece is moved onto its slot's position.
    bool snap = true;
    // A right piece can no longer be pressed.
    bool lockRight = true;
    // A wrong piece goes straight home (otherwise its owner sends it).
    bool returnWrong = true;
  };
  struct DropRecord {
    int line = 0;
    std::string piece;
    std::string slot;
    bool correct = false;
  };
  // Whether `piece` belongs on `slot`.
  using Judge = std::function<bool(DragPiece& piece, Engine::GameObject* slot)>;

  DragBoard();
  explicit DragBoard(Options options);
  DragBoard(const DragBoard&) = delete;
  DragBoard& operator=(const DragBoard&) = delete;

  Judge judge;
  std::function<void(const DropRecord&)> onRecord;
  // After the judge, the slot taken or the piece sent home.
  std::function<void(DragPiece&, Engine::GameObject* slot, bool correct)> onJudged;
  // The line the next drop records are written with.
  int line = 1;

  // Takes `piece` onto the board: its settings, the board's gate, its drop test and drop.
  void AddPiece(DragPiece* piece);
  // A slot holding up to `capacity` pieces.
  void AddSlot(Engine::GameObject* slot, int capacity = 1);

  int Occupancy(const Engine::GameObject* slot) const;
  bool HasRoom(const Engine::GameObject* slot) const;
  // The slot `piece` took, if any.
  Engine::GameObject* SlotOf(const DragPiece* piece) const;

  // Every piece off its slot, home and pressable again; the slots empty.
  void ReturnAll();

  // No piece can be pressed while the board is locked; each Lock needs its Unlock.
  void Lock();
  void Unlock();
  bool IsLocked() const;
  // Locks the board until the returned call runs (once), as for a word that is playing.
  std::function<void()> LockUntilDone();

 private:
  struct Slot {
    Engine::Ref<Engine::GameObject> object;
    int capacity = 1;
    std::vector<Engine::Ref<DragPiece>> occupants;
  };
  struct State {
    Options options;
    std::shared_ptr<DragGate> gate = std::make_shared<DragGate>();
    int locks = 0;
    std::vector<Engine::Ref<DragPiece>> pieces;
    std::vector<Slot> slots;
    Slot* Find(const Engine::GameObject* object);
  };
  void Drop(DragPiece& piece, Engine::GameObject* target);

  std::shared_ptr<State> state_;
};

}  // namespace Activities
