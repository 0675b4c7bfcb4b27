/*
 * Drives DragBoard with simulated touches on a UI canvas. SetUp gives one board two slots and two
 * pieces, a judge that matches them by name and a record callback that turns drop records into
 * short strings. Each test then drags pieces about and compares those strings, the positions and
 * the board's answers.
 */
#include "activities/common/DragBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiTestScene.h"

namespace Activities {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;

// Two slots on the right of a 1000 × 500 overlay canvas; pieces on the left.
class DragBoardTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    left = MakeImage("slot_cat", {200, 0}, {150, 150})->gameObject();
    right = MakeImage("slot_hat", {400, 0}, {150, 150})->gameObject();
    board.AddSlot(left);
    board.AddSlot(right);
    cat = MakePiece("cat", {-300, 0});
    hat = MakePiece("hat", {-300, 150});
    // The piece "cat" belongs on "slot_cat", "hat" on "slot_hat".
    board.judge = [](DragPiece& piece, GameObject* slot) { return slot->name() == "slot_" + piece.name(); };
    board.onRecord = [this](const DragBoard::DropRecord& r) {
      records.push_back(std::to_string(r.line) + " " + r.piece + " " + r.slot +
                        (r.correct ? " right" : " wrong"));
    };
  }

  DragPiece* MakePiece(const char* name, Vector2 at) {
    auto* piece = MakeImage(name, at, {80, 80})->gameObject()->AddComponent<DragPiece>();
    piece->SetHome();
    board.AddPiece(piece);
    return piece;
  }

  void Drag(Vector2 from, Vector2 to) {
    Input::TouchDown(0, Screen(from));
    Step();
    // A stop halfway: from (-300, 0) to (210, 0) the pointer passes (-45, 0).
    Input::TouchMove(0, Screen((from + to) * 0.5f));
    Step();
    Input::TouchMove(0, Screen(to));
    Step();
    Input::TouchUp(0);
    Step();
  }

  DragBoard board;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  DragPiece* cat = nullptr;
  DragPiece* hat = nullptr;
  std::vector<std::string> records;
};

TEST_F(DragBoardTest, RightPieceTakesTheSlotWrongOneGoesHomeBesideIsNotJudged) {
  float hatHome = hat->transform()->position().x;
  Drag({-300, 150}, {200, 10});  // hat on the cat slot
  board.line = 2;
  // The slots cover x 125 to 275 and 325 to 475, y -75 to 75, so this point misses both.
  Drag({-300, 0}, {0, 200});  // beside every slot
  // Let go 10 off the slot's centre, so the equal positions checked below come from the snap.
  Drag({-300, 0}, {210, 0});  // cat on the cat slot
  EXPECT_EQ(records, (std::vector<std::string>{"1 hat slot_cat wrong", "2 cat slot_cat right"}));
  EXPECT_NEAR(hat->transform()->position().x, hatHome, 0.01f);
  EXPECT_NEAR(cat->transform()->position().x, left->transform()->position().x, 0.01f);
  EXPECT_EQ(board.SlotOf(cat), left);
  EXPECT_EQ(board.Occupancy(left), 1);
  EXPECT_FALSE(board.HasRoom(left));
  EXPECT_TRUE(board.HasRoom(right));
  EXPECT_FALSE(cat->ableTouch);

  // A full slot takes no drop: the hat goes home unjudged.
  Drag({-300, 150}, {200, 0});
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(board.SlotOf(hat), nullptr);

  board.ReturnAll();
  EXPECT_EQ(board.Occupancy(left), 0);
  EXPECT_TRUE(cat->ableTouch);
  EXPECT_EQ(board.SlotOf(cat), nullptr);
}

TEST_F(DragBoardTest, LockedBoardTakesNoPressUntilEveryLockIsUndone) {
  board.Lock();
  // Two locks now stand. Unlock takes the count from 2 to 1, which still refuses the second drag,
  // and done() takes it to 0.
  auto done = board.LockUntilDone();
  Drag({-300, 0}, {210, 0});
  board.Unlock();
  EXPECT_TRUE(board.IsLocked());
  Drag({-300, 0}, {210, 0});
  done();
  done();  // once only
  EXPECT_FALSE(board.IsLocked());
  EXPECT_TRUE(records.empty());
  Drag({-300, 0}, {210, 0});
  EXPECT_EQ(records, (std::vector<std::string>{"1 cat slot_cat right"}));
  // A release that outlives its board does nothing.
  std::function<void()> late;
  {
    DragBoard other;
    late = other.LockUntilDone();
  }
  // The board's state went with its scope, so the weak reference yields nothing.
  late();
}

TEST_F(DragBoardTest, OptionsLeaveAWrongPieceAndAnUnsnappedRightOneWhereTheyFell) {
  DragBoard::Options options;
  options.snap = false;
  options.lockRight = false;
  options.returnWrong = false;
  DragBoard loose(options);
  loose.AddSlot(right);
  // This replaces the settings, gate, drop test and drop callback that the fixture's board gave
  // the piece, so drops now go to `loose`.
  loose.AddPiece(cat);
  loose.judge = [](DragPiece&, GameObject*) { return false; };
  std::vector<bool> judged;
  loose.onJudged = [&](DragPiece&, GameObject* slot, bool correct) {
    EXPECT_EQ(slot, right);
    judged.push_back(correct);
  };
  Drag({-300, 0}, {420, 0});
  float fell = cat->transform()->position().x;
  // Without the snap it stays at 420, 20 right of the slot's centre at 400.
  EXPECT_NEAR(fell, right->transform()->position().x + 20, 0.01f);
  loose.judge = [](DragPiece&, GameObject*) { return true; };
  // The wrong piece did not take the slot, so its single place is still free for this drop.
  Drag({420, 0}, {380, 0});
  EXPECT_NEAR(cat->transform()->position().x, right->transform()->position().x - 20, 0.01f);
  EXPECT_TRUE(cat->ableTouch);
  EXPECT_EQ(judged, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Activities
