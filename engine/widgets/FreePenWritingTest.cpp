/*
 * Checks the writing board on a 64 by 32 texture, small enough to examine pixel by pixel. Some
 * tests go through touch input and frame steps, others call the painting methods directly, and the
 * results are read back from the texture rather than from the board's own state. The fixture
 * builds the board, its buttons and its keyword card and keeps the texture, so the pixels can
 * still be examined after the board is destroyed.
 */
#include "engine/widgets/FreePenWriting.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/ui/UiSceneTest.h"

namespace {

using namespace Common::FreePenWriting;
using Engine::Color;
using Engine::Vector2;

constexpr int kLayer = 8;

class FreePenWritingTest : public Engine::UiTest {
 protected:
  // A 64 × 32 board at the canvas centre, with remove and confirm buttons and a keyword card.
  FreePenWriting* MakeBoard(Color resetColor = {0, 0, 0, 0}) {
    texture = Engine::Texture2D::Create(64, 32);
    auto* root = Rect("FreeWriting", canvas->transform(), {0, 0}, {1000, 500});
    // Kept inactive while it is built, so that Awake runs only when the board, the buttons and the
    // reset colour are in place.
    root->gameObject()->SetActive(false);
    auto* board = MakeImage("Board", {0, 0}, {64, 32}, root);
    board->SetSprite(Engine::Sprite::FromTexture(texture));
    board->gameObject()->SetLayer(kLayer);
    // The collider is as large as the picture, so a touch counts as on the board exactly where
    // there are pixels.
    board->gameObject()->AddComponent<Engine::BoxCollider2D>()->size = {64, 32};
    auto* remove =
        MakeImage("Remove", {-300, 0}, {80, 80}, root)->gameObject()->AddComponent<Engine::Button>();
    auto* confirm =
        MakeImage("Confirm", {300, 0}, {80, 80}, root)->gameObject()->AddComponent<Engine::Button>();
    auto* card = MakeImage("Keyword", {0, 150}, {300, 80}, root);
    auto* cardText =
        Rect("Text", card->transform(), {0, 0}, {300, 80})->gameObject()->AddComponent<Engine::Text>();
    auto* view = card->gameObject()->AddComponent<KeywordView>();
    view->text = cardText;
    auto* pen = root->gameObject()->AddComponent<FreePenWriting>();
    pen->writingBoard = board;
    // The mask holds one bit per layer, hence the shift of the layer number.
    pen->drawing_layer = 1 << kLayer;
    pen->removeBtn = remove;
    pen->confirmHideBtn = confirm;
    pen->keywordView = view;
    pen->reset_color = resetColor;
    root->gameObject()->SetActive(true);  // set-up, then it waits for Show
    return pen;
  }
  // Screen point of a board pixel (the board's centre is the canvas centre).
  static Vector2 PixelPoint(int x, int y) { return Screen({x - 32.0f, y - 16.0f}); }
  // Counts pixels with alpha above one half, so cleared pixels and those of either eraser are left
  // out.
  int Painted() const {
    int n = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x) n += texture->GetPixel(x, y).a > 0.5f;
    return n;
  }
  bool PaintedAt(int x, int y) const { return texture->GetPixel(x, y).a > 0.5f; }
  std::shared_ptr<Engine::Texture2D> texture;
};

TEST_F(FreePenWritingTest, WaitsHiddenUntilShownWithItsKeyword) {
  auto* pen = MakeBoard();
  EXPECT_FALSE(pen->gameObject()->activeSelf());
  pen->Show({"apple", "sound/apple", "words"});
  EXPECT_TRUE(pen->gameObject()->activeSelf());
  EXPECT_EQ(pen->keywordView->text->text(), "apple");
  // Show clears the board, and clearing hides both buttons.
  EXPECT_FALSE(pen->removeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(pen->confirmHideBtn->gameObject()->activeSelf());
}

// The pointer jumps 20 pixels between two frames, so the band is whole only if the pixels between
// are filled in.
TEST_F(FreePenWritingTest, AQuickStrokePaintsOneContinuousBand) {
  auto* pen = MakeBoard();
  pen->Show({"apple", "", ""});
  std::vector<bool> drawing;
  pen->drawingAction = [&](bool on) { drawing.push_back(on); };
  Engine::Input::TouchDown(0, PixelPoint(10, 10));
  Step();
  Engine::Input::TouchMove(0, PixelPoint(30, 10));
  Step();
  Engine::Input::TouchUp(0);
  Step();
  // Thickness 3 adds three pixels on each side: columns 10 to 30 become 7 to 33, and row 10
  // becomes rows 7 to 13.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      EXPECT_EQ(PaintedAt(x, y), x >= 7 && x <= 33 && y >= 7 && y <= 13) << x << "," << y;
  // The second frame of the stroke adds no entry, because the state did not change.
  EXPECT_EQ(drawing, (std::vector<bool>{true, false}));
  EXPECT_TRUE(pen->IsDrawingExist());
  EXPECT_TRUE(pen->removeBtn->gameObject()->activeSelf());
  EXPECT_TRUE(pen->confirmHideBtn->gameObject()->activeSelf());
}

TEST_F(FreePenWritingTest, APressThatBeginsBesideTheBoardNeverDraws) {
  auto* pen = MakeBoard();
  pen->Show({"apple", "", ""});
  Engine::Input::TouchDown(0, Screen({-200, 0}));
  Step();
  // Now over the board, but the press began beside it and stays ignored until it is released.
  Engine::Input::TouchMove(0, PixelPoint(20, 16));
  Step();
  Engine::Input::TouchMove(0, PixelPoint(40, 16));
  Step();
  EXPECT_EQ(Painted(), 0);
  EXPECT_FALSE(pen->IsDrawing());
  Engine::Input::TouchUp(0);
  // The board has to see a frame without a press before it accepts a new one.
  Step();
  Engine::Input::TouchDown(0, PixelPoint(40, 16));
  Step();
  // One dot of thickness 3 is 7 by 7 pixels.
  EXPECT_EQ(Painted(), 49);
  Engine::Input::TouchUp(0);
  Step();
}

// Pen squares that reach past the picture's edges are cut there: nothing wraps to the other
// side or onto another row.
TEST_F(FreePenWritingTest, PixelsOutsideThePictureAreSkipped) {
  struct Case {
    int x, y, painted;
  };
  // In a corner 4 of the 7 columns and 4 of the 7 rows remain, which makes 16. At column 62 the
  // columns 59 to 63 remain, five of them, with all 7 rows.
  for (auto [x, y, painted] :
       {Case{0, 0, 16}, Case{63, 31, 16}, Case{63, 0, 16}, Case{0, 31, 16}, Case{62, 16, 5 * 7}}) {
    auto* pen = MakeBoard();
    pen->Show({"", "", ""});
    pen->MarkPixelsToColour({static_cast<float>(x), static_cast<float>(y)}, 3, Color::white());
    // Wholly outside: clipping leaves an empty box, so neither this square nor the next adds a
    // pixel.
    pen->MarkPixelsToColour({200, 200}, 3, Color::white());
    pen->MarkPixelsToColour({-50, 10}, 3, Color::white());
    pen->MarkPixelToChange(64, 0, Color::white());  // one past the last column: not row 1's first pixel
    pen->MarkPixelToChange(0, -1, Color::white());
    pen->ApplyMarkedPixelChanges();
    EXPECT_EQ(Painted(), painted) << x << "," << y;
    // Column 0 is within reach of this square, but its rows 37 to 43 all lie past the last row,
    // 31.
    pen->ColourPixels({-3, 40}, 3, Color::white());
    EXPECT_EQ(Painted(), painted) << x << "," << y;
    Engine::Destroy(pen->gameObject());
    Step();
  }
}

// Each move hands over only the pixels it marked: after every move, across the edges and back over
// earlier ink, with pens of two colours, the texture holds exactly the board's pixels.
TEST_F(FreePenWritingTest, AfterEachMoveTheTextureHoldsTheBoardsPixels) {
  auto* pen = MakeBoard();
  pen->Show({"", "", ""});
  // The inverse of the board's own conversion: a pixel's offset from the centre (32, 16) is added
  // to the board's world position.
  auto pixelWorld = [&](int x, int y) {
    return Vector2{pen->writingBoard->transform()->position().x + (x - 32.0f),
                   pen->writingBoard->transform()->position().y + (y - 16.0f)};
  };
  struct Move {
    int x, y;
    Color color;
  };
  // Paint replaces what is there instead of blending, so the eraser leaves white pixels with alpha
  // 0.
  const Color ink{0.1f, 0.2f, 0.9f, 1}, eraser{1, 1, 1, 0};
  int moves = 0;
  for (auto [x, y, color] : {Move{2, 2, ink}, Move{20, 9, ink}, Move{63, 31, ink}, Move{40, 0, ink},
                             Move{30, 16, eraser}, Move{0, 30, eraser}, Move{50, 20, ink}}) {
    pen->penColor = color;
    // Called without frame steps, so Update never resets the previous point and the moves form one
    // stroke.
    pen->PenBrush(pixelWorld(x, y));
    ++moves;
    // A box that was too small, or put in the wrong place, would leave some pixel of the texture
    // behind the working copy.
    ASSERT_EQ(texture->GetPixels32(), pen->cur_colors) << "after move " << moves;
  }
  // Two blank pictures would be equal as well, so this makes sure that something was painted.
  EXPECT_GT(Painted(), 0);
}

// The pen starts out white, the same as this board's clean colour, so the first touch changes no
// pixel.
TEST_F(FreePenWritingTest, PaintingOnlyPenColouredPixelsShowsNoButtons) {
  auto* pen = MakeBoard(Color::white());
  pen->Show({"", "", ""});
  Engine::Input::TouchDown(0, PixelPoint(20, 16));
  Step();
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_FALSE(pen->IsDrawingExist());
  EXPECT_FALSE(pen->removeBtn->gameObject()->activeSelf());
  // Thickness 1 paints 3 by 3 pixels: around (20, 16) these are columns 19 to 21 and rows 15 to
  // 17.
  pen->SetPenProperty({1, 0, 0, 1}, 1, 1);
  Engine::Input::TouchDown(0, PixelPoint(20, 16));
  Step();
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_TRUE(pen->IsDrawingExist());
  EXPECT_TRUE(pen->removeBtn->gameObject()->activeSelf());
  // (21, 17) is a corner of that square, and (22, 16) is the first column beyond it.
  EXPECT_EQ(texture->GetPixel(21, 17), (Color{1, 0, 0, 1}));
  EXPECT_EQ(texture->GetPixel(22, 16), Color::white());
}

TEST_F(FreePenWritingTest, RemoveClearsAfterItsActionAndConfirmCalls) {
  auto* pen = MakeBoard();
  pen->Show({"", "", ""});
  std::vector<std::string> calls;
  pen->removeAction = [&] { calls.push_back(pen->IsDrawingExist() ? "remove with drawing" : "remove"); };
  pen->confirmAction = [&] { calls.push_back("confirm"); };
  Engine::Input::TouchDown(0, PixelPoint(20, 16));
  Step();
  Engine::Input::TouchUp(0);
  Step();
  pen->confirmHideBtn->Press();
  pen->removeBtn->Press();
  // The remove action still finds the drawing: confirming did not clear it, and the clearing comes
  // after the action.
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "remove with drawing"}));
  EXPECT_EQ(Painted(), 0);
  EXPECT_FALSE(pen->removeBtn->gameObject()->activeSelf());
}

TEST_F(FreePenWritingTest, HideAndDestructionLeaveTheTextureClean) {
  auto* pen = MakeBoard();
  pen->Show({"", "", ""});
  // Painted without input; the marks reach the texture only with the hand-over in the next line.
  pen->MarkPixelsToColour({20, 16}, 3, Color::white());
  pen->ApplyMarkedPixelChanges();
  ASSERT_EQ(Painted(), 49);
  pen->Hide();
  EXPECT_EQ(Painted(), 0);
  EXPECT_FALSE(pen->gameObject()->activeSelf());
  pen->Show({"", "", ""});
  pen->MarkPixelsToColour({20, 16}, 3, Color::white());
  pen->ApplyMarkedPixelChanges();
  // Destroyed at once, with no Hide before it, so the clean texture below is the work of
  // OnDestroy.
  Engine::DestroyImmediate(pen->gameObject());
  EXPECT_EQ(Painted(), 0);
}

TEST_F(FreePenWritingTest, PenSettings) {
  auto* pen = MakeBoard();
  pen->SetTransparency(0.25f);
  EXPECT_FLOAT_EQ(pen->penColor.a, 0.25f);
  pen->SetEraser();
  EXPECT_EQ(pen->penColor, (Color{1, 1, 1, 0}));
  pen->PartialSetEraser();
  EXPECT_EQ(pen->penColor, (Color{1, 1, 1, 0.5f}));
  pen->SetMarkerWidth(5);
  pen->SetMarkerColour({0, 1, 0, 1});
  EXPECT_EQ(pen->penWidth, 5);
  EXPECT_EQ(pen->penColor, (Color{0, 1, 0, 1}));
  // Halves of a pixel go to the even neighbour.
  EXPECT_EQ(pen->WorldToPixelCoordinates({500.5f, 250.5f}), (Vector2{32, 16}));
  // The board's centre is at (500, 250), so x 501.5 is local 1.5, plus 32 makes 33.5, which goes
  // up to 34, while the 32.5 above goes down to 32.
  EXPECT_EQ(pen->WorldToPixelCoordinates({501.5f, 251.5f}), (Vector2{34, 18}));
}

TEST_F(FreePenWritingTest, TappingTheKeywordCardReportsAndPlaysIt) {
  auto* pen = MakeBoard();
  pen->Show({"apple", "sound/apple", "words"});
  std::vector<std::string> calls;
  *KeywordView::audioPlayed = [&](const std::string& keyword) { calls.push_back("reported " + keyword); };
  *KeywordView::playOneShotSound = [&](const KeywordData& data) {
    calls.push_back("played " + data.audioParentPath + "/" + data.audio);
  };
  Engine::Input::TouchDown(0, Screen({0, 150}));
  Engine::Input::TouchUp(0);
  StepFrames(2);
  // The report comes before the sound, and both handlers receive what Show put on the card.
  EXPECT_EQ(calls, (std::vector<std::string>{"reported apple", "played words/sound/apple"}));
}

TEST_F(FreePenWritingTest, TheTestManagerOpensTheBoardWithTheTestWord) {
  auto* pen = MakeBoard();
  auto* manager = Engine::GameObject::Create("Manager")->AddComponent<FreeWriteTestManager>();
  manager->freePenWriting = pen;
  // The manager's Start runs during this step and opens the board.
  Step();
  EXPECT_TRUE(pen->gameObject()->activeSelf());
  EXPECT_EQ(pen->keywordView->keywordData.keyword, "test");
}

}  // namespace

namespace {

// Only the report handler is replaced here. The sound is missing, yet the word is reported,
// because the report does not wait for the sound.
TEST_F(FreePenWritingTest, AWordWithoutASoundIsStillReported) {
  auto* pen = MakeBoard();
  pen->Show({"pear", "sound/missing", "nowhere"});
  std::vector<std::string> reported;
  *KeywordView::audioPlayed = [&](const std::string& keyword) { reported.push_back(keyword); };
  Engine::Input::TouchDown(0, Screen({0, 150}));
  Engine::Input::TouchUp(0);
  StepFrames(2);
  EXPECT_EQ(reported, std::vector<std::string>{"pear"});
}

}  // namespace
