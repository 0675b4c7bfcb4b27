/*
 * Checks the rubbing of a cover through its press, drag and release methods, fed directly with
 * texel points, so the conversion from screen positions plays no part. The fixture builds a card
 * with its cover and a manager in the KeywordSelect stage; a test then sets a picture, opens the
 * cover with AbleTouch and counts transparent pixels or looks at the card's state. Recorded
 * activity events show whether a release finished the card.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"

#include <gtest/gtest.h>

#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/RectTransform.h"

namespace FlashCards {
namespace {

using Engine::Vector2;

// A card (two levels above its cover) with a manager in the rubbing stage.
class FlashCardRemoveImageTest : public Engine::TestWorld {
 protected:
  // The holder between card and cover is needed because the cover looks for its card two parents
  // up. The stage must be KeywordSelect, or each press would be refused, and the cover needs its
  // card to reach that manager and to report the reveal.
  FlashCardRemoveImageTest() {
    ActivityTest::RecordInto(events);
    auto* managerObject = Engine::GameObject::Create("GameManager");
    manager = managerObject->AddComponent<FlashCardsGameManager>();
    manager->SetStage(GameStage::KeywordSelect);
    auto* cardObject = Engine::GameObject::Create("card");
    cardObject->AddComponent<Engine::RectTransform>();
    card = cardObject->AddComponent<FlashCardsCard>();
    card->SetGamemanager(manager);
    auto* holder = Engine::GameObject::Create("CoverHolder", cardObject->transform());
    holder->AddComponent<Engine::RectTransform>();
    auto* coverObject = Engine::GameObject::Create("Cover", holder->transform());
    coverObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
    coverObject->AddComponent<Engine::RawImage>();
    cover = coverObject->AddComponent<FlashCardRemoveImage>();
    cover->card = card;
    card->remove = cover;
  }

  // An opaque picture, or one whose pixels `shown` alone have alpha.
  static std::shared_ptr<Engine::Texture2D> Picture(int width, int height, std::vector<int> shown = {}) {
    auto texture = Engine::Texture2D::Create(width, height);
    // Hidden pixels get colour 9 with alpha 0, so Cleared can tell them from rubbed ones, whose
    // channels are all 0.
    std::vector<Engine::Color32> pixels(
        static_cast<size_t>(width) * height,
        shown.empty() ? Engine::Color32(200, 200, 200, 255) : Engine::Color32(9, 9, 9, 0));
    for (int i : shown) pixels[static_cast<size_t>(i)] = {200, 200, 200, 255};
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
  }
  int Cleared() const {
    int n = 0;
    for (auto& p : cover->tex()->GetPixels32()) n += p.a == 0 && p.r == 0;
    return n;
  }
  // Looks at alpha alone, so it says something only for pixels that started opaque.
  bool IsCleared(int x, int y) const {
    return cover->tex()->GetPixels32()[static_cast<size_t>(y) * cover->tex()->width() + x].a == 0;
  }

  ActivityTest::Events events;
  FlashCardsGameManager* manager = nullptr;
  FlashCardsCard* card = nullptr;
  FlashCardRemoveImage* cover = nullptr;
};

TEST_F(FlashCardRemoveImageTest, APressClearsTheSquareAroundItsPointClippedToThePicture) {
  struct Case {
    Vector2 point;
    int x0, x1, y0, y1;  // the cleared columns and rows, inclusive
  };
  // With the default width of 10 a coordinate is truncated, then widened: 32.5 gives 22..41; 3
  // gives -7..12, cut to 0..12; 63.9 gives 53..72, cut to 53..63.
  for (auto c : {Case{{32.5f, 32.5f}, 22, 41, 22, 41}, Case{{3, 3}, 0, 12, 0, 12},
                 Case{{63.9f, 0.2f}, 53, 63, 0, 9}}) {
    cover->SetImage(Picture(64, 64));
    cover->AbleTouch(true);
    cover->MouseDown(c.point, {});
    EXPECT_EQ(Cleared(), (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1)) << c.point.x;
    EXPECT_TRUE(IsCleared(c.x0, c.y0) && IsCleared(c.x1, c.y1)) << c.point.x;
    // What drawing sees is the texture as applied by the press.
    auto drawn = cover->tex()->DrawnPixels();
    // Four bytes per pixel, the fourth being alpha.
    EXPECT_EQ((*drawn)[(static_cast<size_t>(c.y0) * 64 + c.x0) * 4 + 3], 0) << c.point.x;
    // About a tenth of the picture at most is gone, far below the threshold, so the same cover
    // serves the next case.
    cover->MouseUp();
  }
}

TEST_F(FlashCardRemoveImageTest, ADragClearsABandAlongTheLineAndAStillFingerNothingMore) {
  cover->SetImage(Picture(64, 64));
  cover->AbleTouch(true);
  cover->MouseDown({10, 32}, {});
  int afterPress = Cleared();
  // Columns 0..19 by rows 22..41.
  EXPECT_EQ(afterPress, 20 * 20);
  cover->MouseDrag({50, 32}, {});
  // Columns 0..59 of rows 22..41 (the band reaches row 42, the box ends at 41).
  EXPECT_EQ(Cleared(), 60 * 20);
  EXPECT_FALSE(IsCleared(60, 32));
  // The same point again has no line to follow, so the count must not move.
  cover->MouseDrag({50, 32}, {});
  EXPECT_EQ(Cleared(), 60 * 20);
  // A stroke down clears by distance to its line.
  cover->MouseDrag({50, 10}, {});
  EXPECT_TRUE(IsCleared(50, 12));
  // The box of this stroke starts at column 40, so column 30 is out of its reach, and row 10 lies
  // below the earlier band.
  EXPECT_FALSE(IsCleared(30, 10));
  EXPECT_FLOAT_EQ(FlashCardRemoveImage::GetDistanceLineBetweenPoint({0, 0}, {10, 0}, {4, 3}), 3);
}

TEST_F(FlashCardRemoveImageTest, ReleaseRevealsOnlyAboveEightyPercentOfTheCountedPixels) {
  // Ten counted pixels (every second one of a row of 20, the others transparent).
  cover->SetImage(Picture(20, 1, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  // At width 1 the press clears column 0 and the drag to 15 clears up to column 15, since the box
  // ends before 16. That takes the counted pixels 0 to 14, 8 of 10.
  cover->lineWidth = 1;
  cover->AbleTouch(true);
  cover->MouseDown({0, 0}, {});
  cover->MouseDrag({15, 0}, {});
  cover->MouseUp();
  ASSERT_EQ(cover->CalculatePercent2().value_or(-1), 80);
  EXPECT_TRUE(cover->ableTouch()) << "80 % exactly does not reveal";
  EXPECT_TRUE(events.records.empty());
  // The second stroke takes pixel 16 as well, 9 of 10; pixel 18 stays.
  cover->MouseDown({16, 0}, {});
  cover->MouseDrag({17, 0}, {});
  cover->MouseUp();
  EXPECT_EQ(cover->CalculatePercent2().value_or(-1), 90);
  EXPECT_FALSE(cover->ableTouch());
  EXPECT_EQ(card->State(), CardState::FrontNotAble);
  // SayWord waits a second before it reports, so this record comes from the release itself.
  ASSERT_EQ(events.records.size(), 1u);
  // The cover fades out and is gone.
  Engine::Ref<FlashCardRemoveImage> gone = cover;
  // Longer than the half-second fade, and short of the second after which the card speaks its
  // word.
  StepSeconds(0.7f);
  EXPECT_FALSE(gone);
}

TEST_F(FlashCardRemoveImageTest, ACoverWithNothingToCountRevealsAtTheFirstRelease) {
  for (bool withTexture : {false, true}) {
    SCOPED_TRACE(withTexture);
    // Pixels 1 and 3 are visible but have odd indices, which the count steps over.
    cover->SetImage(withTexture ? Picture(8, 8, {1, 3}) : nullptr);
    EXPECT_FALSE(cover->CalculatePercent2());
    cover->AbleTouch(true);
    // Far outside the picture: the press paints nothing, yet it starts the touch that the release
    // needs.
    cover->MouseDown({-100, -100}, {});
    cover->MouseUp();
    EXPECT_FALSE(cover->ableTouch());
    EXPECT_EQ(card->State(), CardState::FrontNotAble);
    if (!withTexture) {
      // A new cover for the second case.
      card->SetState(CardState::FrontAble);
      // The first cover is already revealed and fading, so it would ignore another release. The
      // new one goes under the same holder to keep the card two levels up.
      auto* coverObject = Engine::GameObject::Create("Cover", cover->transform()->parent());
      coverObject->AddComponent<Engine::RectTransform>();
      coverObject->AddComponent<Engine::RawImage>();
      cover = coverObject->AddComponent<FlashCardRemoveImage>();
      cover->card = card;
    }
  }
}

TEST_F(FlashCardRemoveImageTest, NoRubbingOutsideTheRubbingStageOrBeforeTheTurnEnds) {
  cover->SetImage(Picture(16, 16));
  // The stage is right here, but the cover has not been opened yet.
  cover->MouseDown({8, 8}, {});
  EXPECT_EQ(Cleared(), 0) << "not yet rubbable";
  cover->AbleTouch(true);
  // Now the reverse: the cover is open and the stage is wrong.
  manager->SetStage(GameStage::CardSelect);
  cover->MouseDown({8, 8}, {});
  cover->MouseDrag({2, 8}, {});
  EXPECT_EQ(Cleared(), 0);
  EXPECT_FALSE(cover->touching());
}

}  // namespace
}  // namespace FlashCards
