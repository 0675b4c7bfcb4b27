#include "books/games/BookGameMagicPencil.h"

#include <nlohmann/json.hpp>

#include "activities/common/SceneKit.h"
#include "books/games/BookGameBookTest.h"
#include "platform/anim/Animator.h"

namespace VeskBook2::Game {
namespace {

using Testing::Child;
using Testing::Clip;
using Testing::ScreenOf;
using Testing::StepUntil;

// Pictures 400 x 300 book units shown from 80 x 60 textures (5 units a texel): the rubbing
// half-width of 50 units is 10 texels.
constexpr int kW = 80, kH = 60;
const Engine::Vector3 kPictures[] = {{-500, 100, 0}, {500, 100, 0}, {0, -200, 0}};

// A texture visible only in [x0, x1) x [y0, y1).
std::shared_ptr<Engine::Texture2D> Picture(int x0, int x1, int y0, int y1) {
  auto texture = Engine::Texture2D::Create(kW, kH);
  std::vector<Engine::Color32> pixels(kW * kH, Engine::Color32{0, 0, 0, 0});
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) pixels[y * kW + x] = {200, 40, 40, 255};
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// The book point over texel (x, y) of picture `i`.
Engine::Vector3 OverTexel(int i, int x, int y) {
  return {kPictures[i].x - 200 + x * 5.f, kPictures[i].y - 150 + y * 5.f, 0};
}

// Texels of the copy whose alpha is 0 inside and outside [x0, x1) x [y0, y1).
std::pair<int, int> ClearedTexels(const RemoveImage* copy, int x0, int x1, int y0, int y1) {
  int inside = 0, outside = 0;
  auto pixels = copy->Tex()->GetPixels32();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (pixels[y * kW + x].a == 0) (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
  return {inside, outside};
}

// A page of three pictures: the first visible in a 20 x 25 patch, the second in a 20 x 20 patch,
// the third not at all; keywords for the first two only.
class BookGameMagicPencilTest : public Testing::GameBookTest {
 protected:
  BookGame* BuildGame(Engine::GameObject* page) override {
    auto* game = page->AddComponent<BookGameMagicPencil>();
    std::shared_ptr<Engine::Texture2D> textures[] = {Picture(38, 58, 26, 51), Picture(38, 58, 26, 46),
                                                     Picture(0, 0, 0, 0)};
    for (int i = 0; i < 3; ++i) {
      auto* picture = Child("Picture", page->transform(), kPictures[i], {400, 300});
      picture->AddComponent<Engine::RawImage>()->SetTexture(textures[i]);
      game->images.emplace_back(picture);
    }
    auto* gray = Child("Gray", page->transform(), {}, {400, 300});
    gray->AddComponent<Engine::RawImage>();
    gray->AddComponent<RemoveImage>();
    gray->SetActive(false);
    auto* pen = Child("Pen", page->transform());
    // The pen's moves last 3 s; with the end event each one tells the game of its end.
    std::string end = penEndEvent ? "OnFinishAni" : "";
    Activities::SceneKit::TriggerAnimator(pen, "Pen", {{"tutorial", 3.0f, end}, {"affordance", 3.0f, end}});
    pen->AddComponent<BookGameMagicPencilAnimator>();
    pen->SetActive(false);
    auto* layer = Child("PencilLayer", page->transform(), {}, {2048, 1152});
    Child("Copies", layer->transform());
    Child("Cursor", Child("CursorHolder", layer->transform())->transform())->SetActive(false);
    Child("PenHolder", layer->transform());
    layer->SetActive(false);
    game->touchBlockObject = layer;
    game->grayObject = gray;
    game->penObject = pen;
    game->imagesShaderLevel = {BookGameMagicPencil::shaderLavel::LEVEL1,
                               BookGameMagicPencil::shaderLavel::LEVEL2,
                               BookGameMagicPencil::shaderLavel::LEVEL3};
    game->objectAudios = {Clip("apple", 0.3f), Clip("ball", 0.3f)};
    game->objectsKeyword = {"apple", "ball"};
    game->narr_magic_pencil = Clip("narr_magic_pencil", 0.5f);
    game->effect_pencil = Clip("pencil", 0.2f);
    game->effect_correct = Clip("correct", 0.2f);
    return game;
  }
  bool penEndEvent = true;
  static BookGameMagicPencil* Game() { return Engine::FindObjectOfType<BookGameMagicPencil>(true); }
  void StartPencil(int seed, bool lessonTuto, bool withCanvas = false) {
    Open();
    if (withCanvas) {
      // The copies read the pointer through the book's canvas rectangles: the screen's, the
      // book's and the page's (set by the game).
      auto* bookRect = B()->GetComponent<Engine::RectTransform>();
      auto* whole = B()->transform()->parent()->parent();
      B()->canvas = {whole ? whole->GetComponent<Engine::RectTransform>() : bookRect, bookRect, nullptr};
    }
    B()->SetLessonTuto(lessonTuto);
    Engine::Random::InitState(seed);
    TurnToGamePage();
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->RemoveImages().size() == 3; }, 5));
  }
  static RemoveImage* Copy(int i) { return Game()->RemoveImages()[i].Get(); }
  static bool Released() {
    for (auto& copy : Game()->RemoveImages())
      if (copy && !copy->AbleTouch()) return false;
    return true;
  }
  void TapTexel(int picture, int x, int y) { ActivityTest::Tap(ScreenOf(OverTexel(picture, x, y))); }
};

// A tap clears the whole square of half-width 10 texels around it (corners included); a lift at
// exactly 80 % of the visible texels leaves the picture, the next lift above it finishes it.
// Meanwhile the other pictures refuse touches.
TEST_F(BookGameMagicPencilTest, RubbingFinishesAbove80PercentOnePictureAtATime) {
  StartPencil(3, true, true);
  ASSERT_TRUE(Copy(0)->Canvas() && Copy(0)->Canvas()->size() == 3);
  EXPECT_TRUE((*Copy(0)->Canvas())[2]) << "the page's rectangle";
  ASSERT_TRUE(StepUntil([] { return Game()->IsPlaying(); }, 5)) << "released after the instruction";
  auto* game = Game();
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf()) << "the texts stay during the game";
  EXPECT_EQ(Copy(0)->TextureRatio().y, 0.2f);
  TapTexel(0, 48, 36);
  EXPECT_EQ(ClearedTexels(Copy(0), 38, 58, 26, 46), std::make_pair(20 * 20, kW * kH - 20 * 25));
  EXPECT_EQ(Copy(0)->CalculatePercent2(), 80);
  EXPECT_TRUE(Copy(0)->AbleTouch()) << "exactly 80 % is not enough";
  EXPECT_EQ(game->NowPaintId(), 0);
  // The second picture refuses the touch and the idle timer starts again.
  StepSeconds(1);
  TapTexel(1, 48, 36);
  EXPECT_EQ(ClearedTexels(Copy(1), 0, 0, 0, 0).second, kW * kH - 20 * 20);
  EXPECT_LT(game->IdleTime(), 0.5f);
  TapTexel(0, 48, 50);
  EXPECT_FALSE(Copy(0)->AbleTouch());
  ASSERT_TRUE(StepUntil([] { return Game()->Count() == 1 && Released(); }, 5));
  EXPECT_FALSE(game->RemoveImages()[0]) << "the finished copy faded away";
  EXPECT_EQ(game->NowPaintId(), -1);
  EXPECT_EQ(game->ObjectsIndexList().size(), 2u);
  auto words = RecordsWith("interactedWord");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0]["interactedWord"], "apple");
  EXPECT_EQ(words[0]["subActivityType"], "magicpen");
  EXPECT_EQ(words[0]["pageOpened"], 2);
}

// A picture without visible texels finishes at its first lift (no empty share); a picture past
// the keywords finishes without a record; the last one starts the page's narration.
TEST_F(BookGameMagicPencilTest, EveryPictureColouredStartsTheNarration) {
  StartPencil(4, true);
  ASSERT_TRUE(StepUntil([] { return Game()->IsPlaying(); }, 5));
  auto* game = Game();
  Engine::Ref<Engine::GameObject> layer = game->TouchBlock();
  struct Step {
    int picture, x, y;
  };
  for (auto [picture, x, y] : {Step{2, 40, 30}, Step{1, 48, 36}, Step{0, 48, 36}, Step{0, 48, 50}}) {
    TapTexel(picture, x, y);
    ASSERT_TRUE(StepUntil([] { return Game()->NowPaintId() == -1 || Released(); }, 5)) << picture;
    StepUntil([] { return Released(); }, 3);
  }
  ASSERT_TRUE(StepUntil([] { return !B()->isGame; }, 5));
  EXPECT_EQ(game->Count(), 3);
  EXPECT_FALSE(layer);
  EXPECT_EQ(PagesOpened(2), 1);
  auto words = RecordsWith("interactedWord");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0]["interactedWord"], "ball");
  EXPECT_EQ(words[1]["interactedWord"], "apple");
}

// With the tutorial due the pen shows the first move and releases the pictures when its clip's
// end event calls the game; a clip without that event never releases them.
class BookGameMagicPencilTutorialTest : public BookGameMagicPencilTest,
                                        public testing::WithParamInterface<bool> {};

TEST_P(BookGameMagicPencilTutorialTest, PenReleasesThePictures) {
  penEndEvent = GetParam();
  StartPencil(6, false);
  auto* game = Game();
  EXPECT_EQ(game->CurrentAniTrigger(), "tutorial");
  bool onACopy = false;
  for (auto& copy : game->RemoveImages())
    onACopy |= Engine::Vector3::Distance(copy->transform()->position(),
                                         game->PenHolder()->transform()->position()) < 1e-3f;
  EXPECT_TRUE(onACopy);
  StepSeconds(2);
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_FALSE(Copy(0)->AbleTouch());
  if (penEndEvent) {
    ASSERT_TRUE(StepUntil([] { return Game()->IsPlaying(); }, 2));
    EXPECT_TRUE(Released());
  } else {
    StepSeconds(20);
    EXPECT_FALSE(game->IsPlaying());
    EXPECT_FALSE(Copy(0)->AbleTouch());
  }
}

INSTANTIATE_TEST_SUITE_P(EndEventOrNone, BookGameMagicPencilTutorialTest, testing::Bool());

// Idle hints move the pen to an unfinished picture; only the first three speak.
TEST_F(BookGameMagicPencilTest, IdleHintsSpeakThreeTimes) {
  StartPencil(5, true);
  ASSERT_TRUE(StepUntil([] { return Game()->IsPlaying(); }, 5));
  auto* game = Game();
  for (int hint = 1; hint <= 4; ++hint) {
    // Just before the hint, then the hint (the pen's move ending later also zeroes the idle time).
    ASSERT_TRUE(StepUntil([&] { return game->IdleTime() > 6.5f; }, 15));
    ASSERT_TRUE(
        StepUntil([&] { return game->CurrentAniTrigger() == "affordance" && game->IdleTime() == 0; }, 1));
    EXPECT_EQ(game->AffordanceNarrCount(), std::min(hint, 3));
    Step();
  }
}

}  // namespace
}  // namespace VeskBook2::Game

namespace VeskBook2::Game {
namespace {

// A stroke clears the texels within the half-width of the line through its ends, inside the
// stroke's box; a drag that does not move clears nothing.
class RemoveImageStrokeTest : public Engine::TestWorld {};

TEST_F(RemoveImageStrokeTest, StrokeClearsTheBandAroundItsLine) {
  auto* object = Child("Gray", nullptr, {}, {400, 300});
  object->AddComponent<Engine::RawImage>();
  auto* copy = object->AddComponent<RemoveImage>();
  copy->SetImageFromTexture2D(*Picture(0, kW, 0, kH));
  ASSERT_EQ(copy->TextureRatio(), (Engine::Vector2{0.2f, 0.2f}));
  copy->PaintTexture({30, 30}, {30, 30}, false);
  EXPECT_EQ(ClearedTexels(copy, 0, 0, 0, 0).second, 0);
  struct Stroke {
    Engine::Vector2 from, to;
    std::function<bool(int, int)> cleared;
  };
  Stroke strokes[] = {
      // Along a row: rows 20..39 (the box's upper bounds are exclusive) across the whole width.
      {{10, 30}, {70, 30}, [](int x, int y) { return y >= 20 && y < 40 && x >= 0 && x < 80; }},
      // A diagonal: within 10 texels of y = x, inside the box [5, 45) x [5, 45).
      {{15, 15},
       {35, 35},
       [](int x, int y) {
         return x >= 5 && x < 45 && y >= 5 && y < 45 && std::abs(y - x) / std::sqrt(2.f) <= 10;
       }},
      // Up a column: columns 30..49 (the box ends at 50) over rows 0..59.
      {{40, 10}, {40, 50}, [](int x, int y) { return x >= 30 && x < 50 && y >= 0 && y < 60; }},
      // A shallow slope crossing the whole width: every row's run has its own ends.
      {{5, 10},
       {75, 31},
       [](int x, int y) {
         return y < 41 && std::abs(21.f * x - 70.f * y + 595) / std::sqrt(70.f * 70 + 21 * 21) <= 10;
       }},
  };
  for (auto& stroke : strokes) {
    copy->SetImageFromTexture2D(*Picture(0, kW, 0, kH));
    copy->PaintTexture(stroke.from, stroke.to, false);
    auto pixels = copy->Tex()->GetPixels32();
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) wrong += (pixels[y * kW + x].a == 0) != stroke.cleared(x, y);
    EXPECT_EQ(wrong, 0) << stroke.from.x << "," << stroke.from.y;
  }
}

}  // namespace
}  // namespace VeskBook2::Game
