#include "books/games/BookGameAlphabetPuzzle.h"

#include <nlohmann/json.hpp>

#include "books/games/BookGameBookTest.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Log.h"

namespace VeskBook2::Game {
namespace {

using Testing::Child;
using Testing::Clip;
using Testing::ScreenOf;
using Testing::StepUntil;

using Case = BookGameAlphabetPuzzle::Case;

constexpr Engine::Vector3 kBoard{0, 100, 0}, kSet{100, 0, 0};
const Engine::Vector3 kHomes[] = {{-600, -300, 0}, {-300, -300, 0}};
const Engine::Vector3 kSlots[] = {{-100, 50, 0}, {100, 50, 0}};

// A page with a lower-case board of five letter sets and an upper-case board of three, each set
// of two pieces, and the puzzle's template with its effects and hand.
class BookGameAlphabetPuzzleTest : public Testing::GameBookTest {
 protected:
  BookGame* BuildGame(Engine::GameObject* page) override {
    for (auto [name, sets] : {std::pair{"puzzleLower", 5}, std::pair{"puzzleUpper", 3}}) {
      if (broken == "board" && sets == 3) continue;
      auto* board = Child(name, page->transform(), kBoard, {1600, 800});
      board->AddComponent<Engine::Image>()->raycastTarget = false;
      auto* holder = Child(broken == "holder" && sets == 3 ? "Letters" : "LettersPos", board->transform());
      for (int s = 0; s < sets; ++s) {
        auto* set = Child("Set", holder->transform(), kSet);
        for (auto home : kHomes) {
          auto* piece = Child("Piece", set->transform(), home, {150, 150});
          piece->AddComponent<Engine::Image>();
        }
      }
      auto* slots = Child(broken == "slots" && sets == 3 ? "Slots" : "Puzzles", board->transform());
      for (auto at : kSlots) Child("Slot", slots->transform(), at)->AddComponent<Engine::Image>();
    }
    auto* layer = Child("AlphaLayer", page->transform(), {}, {2048, 1152});
    layer->SetActive(false);
    // Without its block the layer carries nothing of the puzzle's.
    auto* block = (broken == "block" ? Child("Elsewhere", page->transform()) : layer)
                      ->AddComponent<BookGameAlphabetPuzzleBlock>();
    auto fx = [&](const char* name, Engine::Transform* under) {
      auto* object = Child(name, under);
      object->AddComponent<Engine::ParticleSystem>()->main.playOnAwake = false;
      return object;
    };
    block->puzzleFX = fx("PuzzleFX", layer->transform());
    block->dragFX = fx("DragFX", layer->transform());
    block->correctFX = fx("CorrectFX", Child("FX", layer->transform())->transform());
    block->tutorialHand = Child("Hand", Child("Hands", layer->transform())->transform());
    block->tutorialHand->AddComponent<Engine::Animator>();
    block->tutorialHand->SetActive(false);
    block->appearSound = Clip("appear", 0.2f);
    block->disappearSound = Clip("disappear", 0.3f);
    block->puzzleSound = Clip("puzzle", 0.1f);
    block->wrongSound = Clip("wrong", 0.1f);
    block->correctSound = Clip("correct", 0.2f);
    block->upperNarr = Clip("upper", 0.5f);
    block->lowerNarr = Clip("lower", 0.5f);
    block->scaleAni = Engine::AnimationClip::Create("scale", 0.3f);
    block->affordanceAni = Engine::AnimationClip::Create("affordance", 1);
    auto* game = page->AddComponent<BookGameAlphabetPuzzle>();
    game->touchBlockObject = layer;
    game->alphabetAudio = Clip("a", 0.3f);
    return game;
  }
  static BookGameAlphabetPuzzle* Game() { return Engine::FindObjectOfType<BookGameAlphabetPuzzle>(true); }
  // The part of the page left out or misnamed: "board", "holder", "slots" or "block".
  std::string broken;
  void StartAlphabet(int seed, bool lessonTuto) {
    Open();
    B()->SetLessonTuto(lessonTuto);
    Engine::Random::InitState(seed);
    TurnToGamePage();
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->Pieces().size() == 2; }, 3));
  }
  static bool Draggable(Case board) {
    auto pieces = Game()->PiecesOf(board);
    return !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [](auto* p) { return p->AbleDrag(); });
  }
  // Drags the piece to a point in its set's space and waits until its glide has ended.
  void DropPiece(BookGameAlphabetPuzzlePiece* piece, Engine::Vector3 inSet) {
    ActivityTest::Drag(ScreenOf(piece->transform()->localPosition() + kSet + kBoard), ScreenOf(inSet + kSet + kBoard));
    ASSERT_TRUE(StepUntil([piece] { return !piece->Gliding(); }, 5));
  }
  static Engine::ParticleSystem* PuzzleFX() { return Game()->Block()->PuzzleFX()->GetComponent<Engine::ParticleSystem>(); }
};

// One set index on both boards (from 0..2 with three and five sets); the upper-case pieces are
// draggable only after the instruction; both boards in turn, the placement particles for the
// first, second and fourth drop, then the page is read.
TEST_F(BookGameAlphabetPuzzleTest, UpperThenLowerBoardThenThePageIsRead) {
  StartAlphabet(12, true);
  auto* game = Game();
  EXPECT_GE(game->RandomIndex(), 0);
  EXPECT_LT(game->RandomIndex(), 3);
  for (auto& board : game->Puzzles()) {
    auto* holder = board->transform()->GetChild(0);
    for (int s = 0; s < holder->childCount(); ++s)
      EXPECT_EQ(holder->GetChild(s)->gameObject()->activeSelf(), s == game->RandomIndex());
  }
  EXPECT_FALSE(game->Puzzles()[0]->activeSelf()) << "the lower-case board waits";
  EXPECT_FALSE(Draggable(Case::Upper)) << "not before the instruction has been played";
  EXPECT_FALSE(Sentence()->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return Draggable(Case::Upper); }, 2));
  EXPECT_TRUE(game->AbleAffordance());
  Engine::Ref<Engine::GameObject> layer = game->TouchBlock();
  std::vector<bool> particles;
  for (auto board : {Case::Upper, Case::Lower}) {
    if (board == Case::Lower) {
      ASSERT_TRUE(StepUntil([] { return Draggable(Case::Lower); }, 5));
      EXPECT_FALSE(game->Puzzles()[1]->activeSelf());
      EXPECT_TRUE(game->Puzzles()[0]->activeSelf());
    }
    auto pieces = game->PiecesOf(board);
    for (int i = 0; i < 2; ++i) {
      auto* piece = pieces[i];
      EXPECT_EQ(piece->CorrectPosition(), kSlots[piece->Index()] - kSet);
      PuzzleFX()->Stop();
      DropPiece(piece, piece->CorrectPosition());
      particles.push_back(PuzzleFX()->isPlaying());
      EXPECT_EQ(piece->transform()->localPosition(), piece->CorrectPosition());
      EXPECT_FALSE(piece->AbleDrag());
    }
  }
  EXPECT_EQ(particles, (std::vector<bool>{true, true, false, true}));
  ASSERT_TRUE(StepUntil([] { return !B()->isGame; }, 5));
  EXPECT_FALSE(layer);
  EXPECT_EQ(PagesOpened(2), 1);
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf());
  auto records = GameRecords("AlphabetPuzzle");
  ASSERT_EQ(records.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(records[i]["count"], i + 1);
    EXPECT_EQ(records[i]["isCorrect"], true);
  }
}

// 100 units from the slot is wrong: the piece glides home, can be dragged again and the idle
// timer runs; 99 units is right and the timer stays off until the next wrong drop.
TEST_F(BookGameAlphabetPuzzleTest, DropWithinNinetyNineUnitsIsRight) {
  StartAlphabet(1, true);
  ASSERT_TRUE(StepUntil([] { return Draggable(Case::Upper); }, 2));
  auto* game = Game();
  auto pieces = game->PiecesOf(Case::Upper);
  auto* piece = pieces[0];
  struct Drop {
    float offset;
    bool correct;
  };
  for (auto [offset, correct] : {Drop{100, false}, Drop{99, true}}) {
    DropPiece(piece, piece->CorrectPosition() + Engine::Vector3{0, offset, 0});
    EXPECT_EQ(piece->transform()->localPosition(), correct ? piece->CorrectPosition() : piece->OriginPos())
        << offset;
    EXPECT_EQ(piece->AbleDrag(), !correct);
    EXPECT_EQ(game->AbleAffordance(), !correct);
  }
  EXPECT_EQ(game->Count(), 1);
  auto records = GameRecords("AlphabetPuzzle");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["isCorrect"], false);
  EXPECT_EQ(records[0]["count"], 0);
  EXPECT_EQ(records[1]["isCorrect"], true);
  EXPECT_EQ(records[1]["count"], 1);
  // The placed piece cannot be dragged away.
  ActivityTest::Drag(ScreenOf(piece->transform()->localPosition() + kSet + kBoard), ScreenOf({0, -400, 0}));
  EXPECT_EQ(piece->transform()->localPosition(), piece->CorrectPosition());
}

// Without a drop the hints come every 7 s; the hint count runs on.
TEST_F(BookGameAlphabetPuzzleTest, IdleHintsEverySevenSeconds) {
  StartAlphabet(2, true);
  ASSERT_TRUE(StepUntil([] { return Draggable(Case::Upper); }, 2));
  auto* game = Game();
  for (int hint = 1; hint <= 4; ++hint) {
    StepSeconds(6.5f);
    EXPECT_EQ(game->AfforCount(), hint - 1);
    ASSERT_TRUE(StepUntil([&] { return game->AfforCount() == hint; }, 1)) << hint;
  }
}

// The tutorial hand goes from the first upper-case piece to its slot, then the instruction plays
// and the pieces become draggable.
TEST_F(BookGameAlphabetPuzzleTest, TutorialHandShowsTheFirstMove) {
  StartAlphabet(3, false);
  auto* game = Game();
  auto* hand = game->Block()->TutorialHand();
  ASSERT_TRUE(StepUntil([hand] { return hand->activeSelf(); }, 2));
  EXPECT_EQ(hand->transform()->parent(), game->TouchBlock()->transform()) << "moved up to its grandparent";
  auto* first = game->Pieces()[1]->transform()->GetChild(0);
  EXPECT_EQ(hand->transform()->localPosition(), first->localPosition() + kSet + kBoard);
  EXPECT_FALSE(Draggable(Case::Upper));
  StepSeconds(3.2f);
  EXPECT_EQ(hand->transform()->localPosition(), kSlots[0] + kSet + kBoard);
  ASSERT_TRUE(StepUntil([hand] { return !hand->activeSelf(); }, 3));
  EXPECT_FALSE(Draggable(Case::Upper));
  ASSERT_TRUE(StepUntil([] { return Draggable(Case::Upper); }, 2));
}

}  // namespace
}  // namespace VeskBook2::Game

namespace VeskBook2::Game {
namespace {

// Leaving the page puts the pieces back home in their first order and shows both boards.
TEST_F(BookGameAlphabetPuzzleTest, LeavingThePagePutsThePiecesBack) {
  StartAlphabet(7, true);
  ASSERT_TRUE(StepUntil([] { return Draggable(Case::Upper); }, 2));
  auto* game = Game();
  auto pieces = game->PiecesOf(Case::Upper);
  auto* moved = pieces[0];
  auto* set = moved->transform()->parent();
  auto order = [set] {
    std::vector<BookGameAlphabetPuzzlePiece*> out;
    for (int i = 0; i < set->childCount(); ++i)
      if (auto* piece = set->GetChild(i)->GetComponent<BookGameAlphabetPuzzlePiece>()) out.push_back(piece);
    return out;
  };
  DropPiece(moved, moved->CorrectPosition());
  EXPECT_EQ(order().back(), moved) << "drawn last";
  game->ResetGame();
  EXPECT_EQ(moved->transform()->localPosition(), moved->OriginPos());
  EXPECT_EQ(order().front(), moved);
  EXPECT_FALSE(moved->AbleDrag());
  for (auto& board : game->Puzzles()) {
    EXPECT_TRUE(board->activeSelf());
    auto* holder = board->transform()->GetChild(0);
    for (int s = 0; s < holder->childCount(); ++s) EXPECT_TRUE(holder->GetChild(s)->gameObject()->activeSelf());
  }
  EXPECT_EQ(game->Count(), 0);
  EXPECT_FALSE(game->AbleInit());
  EXPECT_FALSE(game->IsTutorial());
}

}  // namespace
}  // namespace VeskBook2::Game

namespace VeskBook2::Game {
namespace {

struct Broken {
  const char* part;
  const char* error;
};

class BookGameAlphabetPuzzleBrokenTest : public BookGameAlphabetPuzzleTest,
                                         public testing::WithParamInterface<Broken> {};

// A page without its parts logs why and stops the start; the page stays blocked.
TEST_P(BookGameAlphabetPuzzleBrokenTest, StartStopsWithItsError) {
  broken = GetParam().part;
  Engine::LogCapture log;
  Open();
  B()->SetLessonTuto(true);
  TurnToGamePage();
  StepSeconds(1);
  EXPECT_EQ(log.Count(Engine::LogType::Error, GetParam().error), 1) << GetParam().part;
  EXPECT_TRUE(Game()->Pieces().empty());
  EXPECT_TRUE(B()->isGame);
  EXPECT_EQ(PagesOpened(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, BookGameAlphabetPuzzleBrokenTest,
                         testing::Values(Broken{"board", "not found puzzle."}, Broken{"holder", "not found puzzle Pos."},
                                         Broken{"slots", "not found puzzle Correct Pos."},
                                         Broken{"block", "not set BookGameAlphabetPuzzleBlock"}),
                         [](const auto& info) { return std::string(info.param.part); });

}  // namespace
}  // namespace VeskBook2::Game
