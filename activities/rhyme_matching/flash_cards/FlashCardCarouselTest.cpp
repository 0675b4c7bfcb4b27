/*
 * Tests how the manager places and moves cards along the path, by calling it directly on a small
 * hand-built world. A slot value is ten times a point's index, so slot 60, the front, is point 6
 * at x 0 and slot 75 lies halfway between points 7 and 8. Moves of the whole row run over several
 * frames, so those tests start one, step the time and then read slots, states, positions and
 * tints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"

namespace FlashCards {
namespace {

// A manager over a straight path: point k at x = 100 (k - 6), scale 1 + k / 10, facing ahead.
class FlashCardCarouselTest : public Engine::TestWorld {
 protected:
  FlashCardCarouselTest() {
    auto* managerObject = Engine::GameObject::Create("GameManager");
    manager = managerObject->AddComponent<FlashCardsGameManager>();
    auto* dummy = Engine::GameObject::Create("CardDummy");
    // The points become children in path order, so child k of the dummy is point k. Position and
    // scale both change with k, so either one shows where on the path a card was put.
    for (int k = 0; k < FlashCardsGameManager::pathPoints; ++k) {
      auto* point = Engine::GameObject::Create("Point", dummy->transform())->transform();
      point->SetLocalPosition({100.0f * (k - 6), 0, 0});
      float s = 1 + k / 10.0f;
      point->SetLocalScale({s, s, 1});
    }
    manager->cardDummy = dummy->transform();
    parent = Engine::GameObject::Create("CardParent")->transform();
    manager->cardParent = parent;
  }
  // The card joins the manager's list, through which moves of the whole row reach it. `at` sets
  // only its position; a test that needs a slot sets it separately.
  FlashCardsCard* Card(Engine::Vector3 at = {}) {
    auto* object = Engine::GameObject::Create("card", parent);
    object->AddComponent<Engine::RectTransform>();
    auto* card = object->AddComponent<FlashCardsCard>();
    card->SetGamemanager(manager);
    object->transform()->SetLocalPosition(at);
    manager->cardList.emplace_back(card);
    return card;
  }

  FlashCardsGameManager* manager = nullptr;
  Engine::Transform* parent = nullptr;
};

TEST_F(FlashCardCarouselTest, ASlotValuePlacesTheCardOnItsSegmentOrFadesIt) {
  struct Case {
    float from, to, ratio;
    float x;      // the card's x afterwards (it starts at -1)
    float scale;  // its x scale afterwards (it starts at 1)
    float alpha;  // its tint's alpha afterwards (it starts at 0.3)
  };
  // No placed card is expected at x -1, so that value shows a card that was not moved.
  const float kept = -1, start = 0.3f;
  // The value used lies between `from` and `to` by `ratio`: 60 to 40 at 0.5 gives 50, which is
  // point 5 with x -100 and scale 1.5. A ratio of 2 counts as 1, so 60 to 70 ends at 70. Near the
  // ends the tint fades: 115 and 5 both give alpha 0.5, while 140 and -20 give 0 and leave the
  // position alone.
  for (auto c :
       {Case{60, 40, 0.5f, -100, 1.5f, 1}, Case{75, 75, 1, 150, 1.75f, 1}, Case{60, 70, 2, 100, 1.7f, 1},
        Case{110, 120, 0.5f, 550, 2.15f, 0.5f}, Case{100, 140, 1, kept, 1, 0},
        Case{5, 5, 1, -550, 1.05f, 0.5f}, Case{-5, 5, 0.75f, kept, 1, start}, Case{-5, -5, 1, kept, 1, start},
        Case{0, -20, 1, kept, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " at " << c.ratio);
    // Each case takes a new card, so no position, scale or tint is carried over from the case
    // before.
    auto* card = Card({kept, 0, 0});
    card->SetTint({1, 1, 1, start});
    manager->MoveCardTransform(c.from, c.to, c.ratio, card);
    EXPECT_NEAR(card->transform()->localPosition().x, c.x, 1e-3);
    EXPECT_NEAR(card->transform()->localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(card->Tint().a, c.alpha, 1e-4);
  }
}

TEST_F(FlashCardCarouselTest, TheTurnBetweenTwoPointsTakesTheShortWayRound) {
  auto* dummy = manager->cardDummy.Get();
  dummy->GetChild(3)->SetLocalRotation(Engine::Quaternion::Euler(0, 350, 0));
  dummy->GetChild(4)->SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0));
  auto* card = Card();
  // From 350 to 30 degrees the short way is 40 degrees, and a quarter of it ends at 360, which is
  // 0. Blending the plain numbers would give 270.
  manager->SetCardTransform(3, 0.25f, card);
  float yaw = card->transform()->localEulerAngles().y;
  // Angles above 180 are folded below zero, so a result just under 360 also counts as close to 0.
  EXPECT_NEAR(yaw > 180 ? yaw - 360 : yaw, 0, 1e-3);
}

TEST_F(FlashCardCarouselTest, TappingTheCardOnSlotEightyTurnsEveryWaitingCardDownTwentySlots) {
  std::vector<FlashCardsCard*> cards;
  for (int slot : {40, 60, 80, 100}) {
    cards.push_back(Card());
    cards.back()->SetPosIndex(slot);
    // Equal ends and ratio 1 put the card straight on its slot, with no move over time.
    manager->MoveCardTransform(static_cast<float>(slot), static_cast<float>(slot), 1, cards.back());
  }
  // A card being turned face up stays where it is.
  auto* flipping = Card({3, 0, 0});
  // It shares slot 60 with a waiting card but stands at x 3, off that slot's place, so being moved
  // or snapped to the path would show.
  flipping->SetPosIndex(60);
  flipping->SetState(CardState::Flipping);
  // The front card's neighbour at slot 80 is tapped.
  manager->SetStage(GameStage::CardSelect);
  cards[2]->OnClick();
  EXPECT_EQ(manager->Stage(), GameStage::CardSelect);
  Step();
  EXPECT_EQ(cards[2]->State(), CardState::CardMove);
  // If this tap counted, the row could be turned again and the slots below would not be 20, 40, 60
  // and 80.
  cards[2]->OnClick();  // a card being turned takes no tap
  StepSeconds(0.3f);
  std::vector<int> slots;
  for (auto* card : cards) slots.push_back(card->PosIndex());
  EXPECT_EQ(slots, (std::vector<int>{20, 40, 60, 80}));
  for (auto* card : cards) EXPECT_EQ(card->State(), CardState::Back);
  // The tapped card went from slot 80 to the front slot 60, whose point is at x 0.
  EXPECT_NEAR(cards[2]->transform()->localPosition().x, 0, 1e-3);
  EXPECT_EQ(parent->GetChild(parent->childCount() - 1), cards[2]->transform())
      << "the front card is drawn on top";
  EXPECT_EQ(flipping->PosIndex(), 60);
  EXPECT_NEAR(flipping->transform()->localPosition().x, 3, 1e-3);
  EXPECT_EQ(manager->Stage(), GameStage::CardSelect);
}

TEST_F(FlashCardCarouselTest, ACardPushedToSlotOneTwentyDisappearsAndComesBackOnTheWayDown) {
  auto* card = Card();
  card->SetPosIndex(110);
  manager->MoveCardTransform(110, 110, 1, card);
  // The argument is the slot that is to come to the front, so the shift is 60 minus it: 40 moves
  // the card from 110 to 130, and 80 brings it back to 110.
  manager->StartMoveAllCard(40);  // every card up by 20 slots
  StepSeconds(0.4f);
  EXPECT_EQ(card->PosIndex(), 130);
  EXPECT_EQ(card->Tint().a, 0);
  float x = card->transform()->localPosition().x;
  manager->StartMoveAllCard(80);  // down by 20
  StepSeconds(0.4f);
  EXPECT_EQ(card->PosIndex(), 110);
  EXPECT_EQ(card->Tint().a, 1);
  // A changed x shows that the card was placed on the path again, not only made visible.
  EXPECT_NE(card->transform()->localPosition().x, x);
}

TEST_F(FlashCardCarouselTest, AfterTheFrontCardLeavesTheHigherSideClosesTheGapElseTheLowerSide) {
  struct Case {
    std::vector<float> xs;
    std::vector<int> slots, slotsAfter;
  };
  // The gap is at slot 60. With cards on both sides, 70 and 80 drop to 60 and 70 while 40 and 50
  // stay; with none above, 40 and 50 rise to 50 and 60.
  for (auto c : {Case{{-200, -100, 100, 200}, {40, 50, 70, 80}, {40, 50, 60, 70}},
                 Case{{-200, -100}, {40, 50}, {50, 60}}}) {
    // Cards of the case before stay in the scene, but off the list they take no part in this one.
    manager->cardList.clear();
    std::vector<FlashCardsCard*> cards;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      cards.push_back(Card({c.xs[i], 0, 0}));
      cards.back()->SetPosIndex(c.slots[i]);
    }
    // The leaving card itself is no longer waiting.
    Card({0, 0, 0})->SetState(CardState::MoveToHat);
    manager->SortCard(0);
    StepSeconds(0.7f);
    std::vector<int> slots;
    for (auto* card : cards) slots.push_back(card->PosIndex());
    EXPECT_EQ(slots, c.slotsAfter);
    EXPECT_EQ(manager->Stage(), GameStage::CardSelect);
  }
}

}  // namespace
}  // namespace FlashCards
