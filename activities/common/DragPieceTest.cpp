/*
 * Runs DragPiece as a UI element through simulated touches. The fixture lays out a shelf with a
 * piece, a target slot and a board behind them; the piece's callbacks log their order in `events`,
 * and a drop copies the names under the pointer to `hits`. Each test changes a setting, a drop
 * test or the gate, then taps or drags and compares the logs and the piece's place.
 */
#include "activities/common/DragPiece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiSceneTest.h"

namespace Activities {
namespace {

using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// Pieces on an overlay canvas of 1000 × 500, where a canvas point is the screen point less the
// screen's centre.
class DragPieceTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    shelf = Rect("Shelf", canvas->transform(), {-300, 0}, {300, 300});
    board = Rect("Board", canvas->transform(), {0, 0}, {1000, 500});
    // First among its siblings, the board is drawn behind the rest and so comes last in the list
    // of hits.
    board->SetAsFirstSibling();
    // The UI raycast needs a graphic to find the board.
    board->gameObject()->AddComponent<Engine::Image>();
    target = MakeImage("menu_0_slot", {300, 0}, {200, 200});
    target->gameObject()->SetTag("touch");
    piece = MakePiece("Piece", {-300, 0});
  }

  DragPiece* MakePiece(const char* name, Vector2 at) {
    auto* image = MakeImage(name, at, {100, 100}, shelf);
    // The shelf's centre is at x -300, so a piece meant for canvas x -200 sits at 100 within the
    // shelf.
    image->rectTransform()->SetAnchoredPosition({at.x + 300, at.y});
    auto* p = image->gameObject()->AddComponent<DragPiece>();
    p->dropTest = DropOnNameContaining("menu_0");
    p->onPress = [this](DragPiece& d) { events.push_back("press " + d.name()); };
    p->onTap = [this](DragPiece& d) { events.push_back("tap " + d.name()); };
    p->onBeginDrag = [this](DragPiece& d) { events.push_back("begin " + d.name()); };
    p->onDrop = [this](DragPiece& d, GameObject* hit, const std::vector<Engine::RaycastResult>& all) {
      events.push_back("drop " + d.name() + " on " + (hit ? hit->name() : std::string("nothing")));
      // Keeps the names of the latest drop alone, while `events` grows until a test clears it.
      hits.clear();
      for (auto& h : all) hits.push_back(h.gameObject->name());
    };
    return p;
  }

  void Drag(Vector2 from, Vector2 to) {
    Input::TouchDown(0, Screen(from));
    Step();
    Input::TouchMove(0, Screen((from + to) * 0.5f));
    Step();
    Input::TouchMove(0, Screen(to));
    Step();
    Input::TouchUp(0);
    Step();
  }

  Engine::RectTransform* shelf = nullptr;
  Engine::RectTransform* board = nullptr;
  Engine::Image* target = nullptr;
  DragPiece* piece = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> hits;
};

TEST_F(DragPieceTest, TapWithoutMovingReturnsHomeAndDropsNothing) {
  // No drag event comes, so the piece does not start to follow and its release is a tap.
  Tap({-300, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "tap Piece"}));
  EXPECT_EQ(piece->transform()->parent(), shelf);
  EXPECT_FALSE(piece->isHeld());
}

TEST_F(DragPieceTest, DropListsEveryHitFrontToBackWithoutThePieceAndPicksTheFirstThatPasses) {
  Drag({-300, 0}, {300, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "begin Piece", "drop Piece on menu_0_slot"}));
  EXPECT_EQ(hits, (std::vector<std::string>{"menu_0_slot", "Board"}));
  // It followed the pointer to the drop point and stays there until its owner decides.
  EXPECT_NEAR(piece->transform()->position().x, 800, 0.01f);
  piece->ReturnHome();
  EXPECT_EQ(piece->transform()->parent(), shelf);
  // Screen x is canvas x + 500, so home at -300 reads 200 and the drop at 300 reads 800.
  EXPECT_NEAR(piece->transform()->position().x, 200, 0.01f);
}

TEST_F(DragPieceTest, OptionsForSiblingOrderOwnHitsAndTheDropMoment) {
  auto* second = MakePiece("Second", {-200, 0});
  piece->settings.raiseWhileDragging = false;
  piece->settings.leaveOwnHitsOut = false;
  // The pointer's release now leaves the piece held, and the end of the drag is what drops it.
  piece->settings.dropOn = DragPiece::Settings::DropMoment::EndDrag;
  Drag({-300, 0}, {300, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "begin Piece", "drop Piece on menu_0_slot"}));
  // Not raised, it stays drawn below the slot, which comes after its shelf.
  EXPECT_EQ(hits, (std::vector<std::string>{"menu_0_slot", "Piece", "Board"}));
  // Both lie on the shelf, and Piece was made first; a raise would have put it after Second.
  EXPECT_LT(piece->transform()->GetSiblingIndex(), second->transform()->GetSiblingIndex());
  EXPECT_FALSE(piece->isHeld());
  // A tap has no drag to end: the release still taps.
  piece->ReturnHome();
  events.clear();
  // Start and end are the same point, so no drag begins.
  Drag({-300, 0}, {-300, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "tap Piece"}));
}

TEST_F(DragPieceTest, DropTestsByNameTagOrComponent) {
  struct Case {
    const char* what;
    DropTest test;
    const char* expected;
  };
  // Two cases show the search order. The slot and the board both carry an Image, and the slot in
  // front wins; the test for the board itself passes over the slot. With no test the drop is still
  // reported, with an empty target.
  for (auto& c :
       std::vector<Case>{{"name", DropOnNameContaining("menu_0"), "drop Piece on menu_0_slot"},
                         {"other name", DropOnNameContaining("menu_1"), "drop Piece on nothing"},
                         {"tag", DropOnTag("touch"), "drop Piece on menu_0_slot"},
                         {"component", DropOnComponent<Engine::Image>(), "drop Piece on menu_0_slot"},
                         {"object", DropOnObject(board->gameObject()), "drop Piece on Board"},
                         {"no test", nullptr, "drop Piece on nothing"}}) {
    // A drop leaves the piece on the slot, so each case has to start from home again.
    piece->ReturnHome();
    piece->dropTest = c.test;
    events.clear();
    Drag({-300, 0}, {300, 0});
    // Stops here on a short log, since the next line reads the third entry.
    ASSERT_EQ(events.size(), 3u) << c.what;
    EXPECT_EQ(events[2], c.expected) << c.what;
  }
}

TEST_F(DragPieceTest, DropBesideTheTargetsFindsNone) {
  // The slot covers x 200 to 400 and y -100 to 100, so only the board lies under this point.
  Drag({-300, 0}, {0, 200});
  EXPECT_EQ(events.back(), "drop Piece on nothing");
  EXPECT_EQ(hits, (std::vector<std::string>{"Board"}));
}

TEST_F(DragPieceTest, BelowTheThresholdThePieceStaysAndTheReleaseIsATap) {
  piece->settings.dragThreshold = 60;
  // The pointer moves 50 in all, short of 60.
  Drag({-300, 0}, {-250, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "tap Piece"}));
  EXPECT_NEAR(piece->transform()->position().x, 200, 0.01f);
  events.clear();
  // The halfway stop is 35 from the press and still waits; the end at 70 starts the follow, so the
  // release is a drop.
  Drag({-300, 0}, {-230, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "begin Piece", "drop Piece on nothing"}));
}

TEST_F(DragPieceTest, DragParentTakesThePieceKeepingItsWorldPlace) {
  piece->settings.dragParent = board;
  piece->settings.followZ = 10;
  Vector3 start = piece->transform()->position();
  Vector3 seen;
  // This runs after the change of parent and the raise but before the first move, so the place
  // seen must still be the start.
  piece->onBeginDrag = [&](DragPiece& d) {
    seen = d.transform()->position();
    EXPECT_EQ(d.transform()->parent(), board);
    // The raise counts among the board's children, the piece's new siblings.
    EXPECT_EQ(d.transform()->GetSiblingIndex(), board->childCount() - 1);
  };
  Drag({-300, 0}, {300, 0});
  EXPECT_NEAR((seen - start).magnitude(), 0, 0.01f);
  EXPECT_NEAR(piece->transform()->position().z, 10, 0.01f);
  piece->ReturnHome();
  EXPECT_EQ(piece->transform()->parent(), shelf);
  // The z of 10 is gone too, as home restores the whole local position.
  EXPECT_NEAR((piece->transform()->position() - start).magnitude(), 0, 0.01f);
}

TEST_F(DragPieceTest, FollowOffsetHoldsThePieceAwayFromThePointer) {
  // The same drag is made twice, without and with the offset, so the difference is the offset
  // alone.
  Drag({-300, 0}, {300, 0});
  Vector3 plain = piece->transform()->position();
  piece->ReturnHome();
  piece->settings.followOffset = {0, 5, 0};
  Drag({-300, 0}, {300, 0});
  EXPECT_NEAR((piece->transform()->position() - plain - Vector3{0, 5, 0}).magnitude(), 0, 0.01f);
}

TEST_F(DragPieceTest, TouchGating) {
  auto* other = MakePiece("Other", {-300, 100});
  auto gate = std::make_shared<DragGate>();
  // One gate for both pieces, so a hold on either shuts out the other.
  piece->gate = other->gate = gate;

  piece->ableTouch = false;
  Tap({-300, 0});
  // A refused press leaves the piece unheld, so its release reports no tap either.
  EXPECT_TRUE(events.empty());
  piece->ableTouch = true;
  piece->mayPress = [](const DragPiece&) { return false; };
  Tap({-300, 0});
  EXPECT_TRUE(events.empty());
  piece->mayPress = [](const DragPiece&) { return true; };

  // While one piece of a gate is held, the others refuse a second finger.
  Input::TouchDown(0, Screen({-300, 0}));
  Step();
  EXPECT_EQ(gate->holder.Get(), piece);
  // The second finger lands on Other, which covers y 50 to 150 and does not overlap Piece.
  Input::TouchDown(1, Screen({-300, 100}));
  Step();
  Input::TouchUp(1);
  Input::TouchUp(0);
  StepFrames(2);
  // Other was not held, so lifting its finger adds nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"press Piece", "tap Piece"}));
  EXPECT_FALSE(gate->holder);

  gate->open = false;
  events.clear();
  // Nobody holds the gate now; being closed is enough to refuse the press.
  Tap({-300, 100});
  EXPECT_TRUE(events.empty());
}

TEST_F(DragPieceTest, SwitchedOffWhileHeldLetsGo) {
  auto gate = std::make_shared<DragGate>();
  piece->gate = gate;
  Input::TouchDown(0, Screen({-300, 0}));
  Step();
  piece->gameObject()->SetActive(false);
  // Checked without another step: switching the object off lets go at once. Otherwise the gate
  // would keep its holder and the other pieces would stay blocked.
  EXPECT_FALSE(piece->isHeld());
  EXPECT_FALSE(gate->holder);
}

}  // namespace
}  // namespace Activities
