/*
 * Keeps for each slot the pieces that took it, and turns a drop into a verdict. A drop first
 * passes the test that AddPiece hangs on the piece, then reaches Drop, which asks the judge,
 * records, fills the slot and reports. The hooks hold the board's state weakly, since a piece may
 * outlive its board. Locks are counted and close one gate that the added pieces share.
 */
#include "activities/common/DragBoard.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Transform.h"

namespace Activities {

using Engine::GameObject;

DragBoard::DragBoard() : state_(std::make_shared<State>()) {}

DragBoard::DragBoard(Options options) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
}

DragBoard::Slot* DragBoard::State::Find(const GameObject* object) {
  if (!object) return nullptr;
  for (auto& slot : slots)
    if (slot.object.Get() == object) return &slot;
  return nullptr;
}

void DragBoard::AddPiece(DragPiece* piece) {
  if (!piece) return;
  piece->settings = state_->options.piece;
  piece->gate = state_->gate;
  std::weak_ptr<State> weak = state_;
  piece->dropTest = [weak](GameObject* hit) {
    auto state = weak.lock();
    Slot* slot = state ? state->Find(hit) : nullptr;
    // A full slot fails, so the piece goes on to the next hit behind it: with capacity 1 and one
    // occupant, 1 < 1 is false.
    return slot && static_cast<int>(slot->occupants.size()) < slot->capacity;
  };
  piece->onDrop = [this, weak](DragPiece& dropped, GameObject* target, const auto&) {
    if (weak.lock()) Drop(dropped, target);
  };
  state_->pieces.emplace_back(piece);
}

void DragBoard::AddSlot(GameObject* slot, int capacity) {
  // A slot added twice keeps its first capacity and its occupants.
  if (!slot || state_->Find(slot)) return;
  state_->slots.push_back({slot, std::max(capacity, 1), {}});
}

int DragBoard::Occupancy(const GameObject* slot) const {
  const Slot* found = state_->Find(slot);
  return found ? static_cast<int>(found->occupants.size()) : 0;
}

bool DragBoard::HasRoom(const GameObject* slot) const {
  const Slot* found = state_->Find(slot);
  return found && static_cast<int>(found->occupants.size()) < found->capacity;
}

GameObject* DragBoard::SlotOf(const DragPiece* piece) const {
  for (auto& slot : state_->slots)
    for (auto& occupant : slot.occupants)
      if (occupant.Get() == piece) return slot.object.Get();
  return nullptr;
}

void DragBoard::Drop(DragPiece& piece, GameObject* target) {
  Slot* slot = state_->Find(target);
  // The target is null when no hit passed the drop test.
  if (!slot || !slot->object) {
    piece.ReturnHome();
    return;
  }
  Engine::Ref<DragPiece> keep = &piece;
  Engine::Ref<GameObject> slotObject = slot->object;
  // Without a judge a drop counts as wrong.
  bool correct = judge && judge(piece, target);
  if (onRecord) onRecord({line, piece.name(), target->name(), correct});
  // The callbacks may have destroyed the piece or the slot.
  if (!keep || !slotObject) return;
  const Options& options = state_->options;
  if (correct) {
    // Looked up again: the record may have added slots.
    if (Slot* taken = state_->Find(slotObject.Get())) taken->occupants.emplace_back(&piece);
    if (options.snap) piece.transform()->SetPosition(slotObject->transform()->position());
    if (options.lockRight) piece.ableTouch = false;
  } else if (options.returnWrong) {
    piece.ReturnHome();
  }
  if (onJudged) onJudged(piece, slotObject.Get(), correct);
}

void DragBoard::ReturnAll() {
  for (auto& slot : state_->slots) slot.occupants.clear();
  for (auto& piece : state_->pieces)
    if (piece) {
      piece->ReturnHome();
      piece->ableTouch = true;
    }
}

void DragBoard::Lock() {
  // The gate is asked at the press, so a piece already held goes on following.
  ++state_->locks;
  state_->gate->open = false;
}

void DragBoard::Unlock() {
  // An extra Unlock stops at zero, so the next Lock still closes the gate.
  if (state_->locks > 0) --state_->locks;
  state_->gate->open = state_->locks == 0;
}

bool DragBoard::IsLocked() const { return state_->locks > 0; }

std::function<void()> DragBoard::LockUntilDone() {
  Lock();
  std::weak_ptr<State> weak = state_;
  // Copies of the returned function share this flag, so together they undo one lock.
  auto done = std::make_shared<bool>(false);
  return [weak, done] {
    auto state = weak.lock();
    if (!state || *done) return;
    *done = true;
    if (state->locks > 0) --state->locks;
    state->gate->open = state->locks == 0;
  };
}

}  // namespace Activities
