/*
 * Checks the software compositor by drawing small scenes and reading single pixels back against
 * values worked out by hand. The first tests call the drawing methods directly; the fixtures build
 * on TestWorld, create objects, cameras and canvases, and then draw the scene through a capture, a
 * fresh compositor or a camera's target texture. Pixel coordinates run from the bottom-left
 * corner, and a rectangle includes its low edges and excludes its high ones. Where no simple
 * number exists, two ways of drawing the same picture are compared: row by row against pixel by
 * pixel, or updated in place against drawn afresh. Canvas layout has to be brought up to date
 * before drawing, so the helpers force it first.
 */
#include "platform/render/Compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <type_traits>

#include "platform/assets/GlyphAtlas.h"
#include "platform/assets/ImageCodec.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {
namespace {

// With one colour in each texel, the result doesn't depend on which texel is sampled or how
// neighbours are filtered. The width is widened before the multiplication, so the count is formed
// in size_t.
std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
  auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
  std::vector<Color> px(static_cast<size_t>(w) * h, c);
  tex->SetPixels(px);
  tex->Apply();
  return tex;
}

// The 4 × 4 sprite at (2, 1) covers x 2..5 and y 1..4. Pixel (5, 4) is therefore the last one
// inside, while (6, 4) and (2, 5) are the first ones past the right and top edges.
TEST(CompositorTest, SpritesBlendOverTheBackgroundAtTheirPlace) {
  Compositor out(20, 10);
  out.Clear(Color::white());
  auto red = Solid(4, 4, Color::red());
  out.DrawSprite(*Sprite::FromTexture(red), Rect(2, 1, 4, 4), Color::white());
  EXPECT_EQ(out.GetPixel(2, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(out.GetPixel(5, 4), Color32(255, 0, 0, 255));
  EXPECT_EQ(out.GetPixel(6, 4), Color32(255, 255, 255, 255));
  EXPECT_EQ(out.GetPixel(2, 5), Color32(255, 255, 255, 255));
  // Half-transparent blue over white, scaled up.
  out.DrawTexture(*Solid(2, 2, Color(0, 0, 1, 0.5f)), Rect(10, 0, 8, 8), Rect(0, 0, 1, 1), Color::white());
  // Pixel (12, 3) lies in the 8 × 8 square starting at x 10. Half of white's red remains, 255 ×
  // 0.5 = 127.5, and the tolerance admits either rounding. Blue is full in both colours and the
  // background is opaque, so those two channels are exact.
  auto mixed = out.GetPixel(12, 3);
  EXPECT_NEAR(mixed.r, 127, 2);
  EXPECT_EQ(mixed.b, 255);
  EXPECT_EQ(mixed.a, 255);
  // Drawing off the edges is clipped.
  out.DrawSprite(*Sprite::FromTexture(red), Rect(-2, -2, 100, 100), Color::white());
  // The rectangle runs from -2 to 98 on both axes and so spans the 20 × 10 picture; (19, 9) is the
  // far corner, reached only if clipping keeps the part that is inside.
  EXPECT_EQ(out.GetPixel(19, 9), Color32(255, 0, 0, 255));
}

TEST(CompositorTest, BrushStampsAndShapesPaintRealPixels) {
  Compositor out(16, 16);
  out.Clear(Color::clear());
  auto brush = Solid(3, 3, Color::white());
  // A stamp is placed by its centre: size 4 about (8, 8) covers 6..9 on both axes. Hence (6, 6) is
  // painted and (5, 5) keeps the cleared, fully transparent value.
  out.Stamp(*brush, {8, 8}, {4, 4}, Color::green());
  EXPECT_EQ(out.GetPixel(8, 8), Color32(0, 255, 0, 255));
  EXPECT_EQ(out.GetPixel(6, 6), Color32(0, 255, 0, 255));
  EXPECT_EQ(out.GetPixel(5, 5), Color32(0, 0, 0, 0));
  // The slanted edge is x + y = 4. The centre of pixel (0, 0) sums to 1 and is inside; the centre
  // of (3, 3) sums to 7 and is outside.
  out.FillTriangle({0, 0}, {4, 0}, {0, 4}, Color::blue());
  EXPECT_EQ(out.GetPixel(0, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(out.GetPixel(3, 3), Color32(0, 0, 0, 0));
  auto tex = out.ToTexture();
  EXPECT_EQ(tex->GetPixel(8, 8), Color::green());
  auto png = out.EncodeToPNG();
  // The size is read back out of the encoded bytes, so this checks the PNG itself and not the
  // compositor's own idea of its width.
  EXPECT_EQ(ImageCodec::Probe(png).width, 16);
  auto target = std::make_shared<RenderTexture>(16, 16);
  out.CopyTo(*target);
  *RenderTexture::active = target;
  Texture2D read(4, 4, TextureFormat::RGB24, false);
  // ReadPixels takes its source from the active render texture, which therefore has to be set
  // first. Texel (2, 2) of the block read from (6, 6) is the target's pixel (8, 8), the middle of
  // the green stamp.
  read.ReadPixels(Rect(6, 6, 4, 4), 0, 0);
  EXPECT_EQ(read.GetPixel(2, 2), Color::green());
  // 14 + 4 = 18 reaches past the 16-pixel target. Reading is strict where drawing clips: a block
  // that sticks out throws instead of being cut down.
  EXPECT_THROW(read.ReadPixels(Rect(14, 14, 4, 4), 0, 0), ArgumentException);
  // The active render texture is shared state. Left set, later pixel reads would take this 16 × 16
  // target instead of the screen.
  RenderTexture::active->reset();
}

class SceneCaptureTest : public TestWorld {};

TEST_F(SceneCaptureTest, OverlayCanvasImagesAppearInTheScreenshot) {
  Screen::SetResolution(64, 32);
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>();
  auto* imageObject = GameObject::Create("Picture", canvasObject->transform());
  auto* rt = imageObject->AddComponent<RectTransform>();
  rt->SetSizeDelta({10, 10});
  auto* image = imageObject->AddComponent<Image>();
  image->SetSprite(Sprite::FromTexture(Solid(2, 2, Color::red())));
  Canvas::ForceUpdateCanvases();
  Step();
  // The image has no offset, so its 10 × 10 pixels sit round the screen's centre (32, 16) and
  // cover 27..36 × 11..20. That puts (2, 2) well outside.
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(shot->width(), 64);
  EXPECT_EQ(shot->GetPixel(32, 16), Color::red());
  EXPECT_NE(shot->GetPixel(2, 2), Color::red());
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A screen of `width` × `height` with one overlay canvas; pixels read back from RenderScreen.
class SceneRenderTest : public TestWorld {
 protected:
  // Has to run before the other helpers: canvas is null until then, and MakeImage without a parent
  // reads it.
  void Open(int width, int height) {
    Screen::SetResolution(width, height);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // With the anchors left as created, the position is the offset of the child's centre from its
  // parent's centre. Size {80, 60} at {100, 0} on a 400 × 200 screen thus covers 260..340 ×
  // 70..130.
  static RectTransform* Child(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  // A null parent stands for the canvas. Without a sprite the image draws as a plain rectangle of
  // its colour, which most of the tests here rely on for exact pixel counts.
  Image* MakeImage(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color,
                   std::shared_ptr<Sprite> sprite = nullptr) {
    auto* image = Child(name, parent ? parent : canvas->transform(), position, size)
                      ->gameObject()
                      ->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
  }
  // Layout is forced first, so that sizes and positions set just before are the ones drawn. Each
  // call replaces the compositor: nothing of an earlier picture remains, but a reference returned
  // by an earlier call no longer refers to a living object.
  Compositor& Render() {
    Canvas::ForceUpdateCanvases();
    frame = std::make_unique<Compositor>(Screen::width(), Screen::height());
    frame->RenderScreen();
    return *frame;
  }
  // Pixels of the frame that satisfy `test`, and whether each lies in `allowed`.
  template <class Test, class Allowed>
  std::pair<int, int> CountInside(Test test, Allowed allowed) const {
    // The pair is the total, then those inside the allowed area. When the two are equal, no
    // matching pixel lies elsewhere; comparing the total with an exact count also catches holes.
    // Render has to have run, because frame is null before that.
    int total = 0, inside = 0;
    for (int y = 0; y < frame->height(); ++y)
      for (int x = 0; x < frame->width(); ++x)
        if (test(frame->GetPixel(x, y))) {
          ++total;
          inside += allowed(x, y) ? 1 : 0;
        }
    return {total, inside};
  }
  // Half-transparent red over black comes to about 128 and doesn't count, so a blurred or partly
  // masked edge shows up as missing pixels.
  static bool Red(Color32 c) { return c.r > 200 && c.g < 50 && c.b < 50; }

  Canvas* canvas = nullptr;
  std::unique_ptr<Compositor> frame;
};

// Each glyph's pixels against FreeType's bitmap of it: coverage drawn white on black reads back
// as the coverage itself. Returns the summed difference over the summed coverage.
float GlyphMismatch(const Compositor& frame, Text& text, int* glyphsChecked) {
  // This is the layout cached by the last drawing, so the text has to be rendered before it is
  // measured here.
  const TextGenerator& layout = text.cachedTextGenerator();
  double difference = 0, coverage = 0;
  for (const UIGlyphInfo& g : layout.glyphs()) {
    // The face is looked up for each glyph, since one text can mix the text's own font with a
    // fallback font for characters it lacks.
    const Font& face = text.font()->GlyphFace(g.character, g.style);
    GlyphBitmap bitmap;
    face.RasterizeOwnGlyph(g.character, static_cast<float>(g.size), bitmap);
    // On an overlay canvas a world unit is a pixel, so the transformed pen is already a screen
    // position. It is rounded to whole pixels before the bitmap's own offsets are added, because
    // the coverage can be compared texel by texel only at whole-pixel places.
    Vector3 pen = text.transform()->TransformPoint({g.pen.x, g.pen.y, 0});
    int left = static_cast<int>(std::round(pen.x)) + bitmap.left;
    int top = static_cast<int>(std::round(pen.y)) + bitmap.top;
    for (int j = 0; j < bitmap.height; ++j)
      for (int i = 0; i < bitmap.width; ++i) {
        int expected = bitmap.coverage[static_cast<size_t>(j) * bitmap.width + i];
        // Bitmap rows run downwards and screen rows upwards, so row j is read at top - 1 - j. With
        // the pen at y 100 and a bitmap top of 30, top is 130: row 0 is read at y 129 and row 29
        // at y 100, just above the baseline.
        int drawn = frame.GetPixel(left + i, top - 1 - j).r;
        // Neighbours may overlap a glyph's box (joined letters, kerning): only less is wrong.
        difference += drawn < expected ? expected - drawn : 0;
        coverage += expected;
      }
    ++*glyphsChecked;
  }
  // Without any coverage the result is 1, a complete mismatch. A text that produced no glyphs thus
  // fails the callers' limit of 0.02 instead of passing as 0.
  return coverage > 0 ? static_cast<float>(difference / coverage) : 1.0f;
}

TEST_F(SceneRenderTest, TextsInEnglishKoreanAndArabicShowTheirGlyphs) {
  Open(900, 360);
  struct Case {
    const char* name;
    std::string text;
    Vector2 position;
  };
  // The screen's middle is y 180 and each box is 90 high, so the boxes cover y 245..335, 135..225
  // and 25..115. They don't overlap, and one text's pixels can't stand in for another's.
  const Case cases[] = {{"English", "Hello, world! Read with me.", {0, 110}},
                        {"Korean", "안녕하세요, 친구들", {0, 0}},
                        {"Arabic", "مرحبا بالعالم", {0, -110}}};
  std::vector<Text*> texts;
  for (const auto& c : cases) {
    auto* text =
        Child(c.name, canvas->transform(), c.position, {860, 90})->gameObject()->AddComponent<Text>();
    text->SetText(c.text);
    text->SetFontSize(48);
    text->alignment = TextAnchor::MiddleCenter;
    texts.push_back(text);
  }
  Compositor& frame = Render();
  auto png = frame.EncodeToPNG();
  std::ofstream(::testing::TempDir() + "lumeno_texts.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

  for (std::size_t k = 0; k < texts.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    int checked = 0;
    // The shortfall may be at most 2% of the total coverage. The glyph count below guards against
    // a text that matched well because most of it was never laid out.
    EXPECT_LT(GlyphMismatch(frame, *texts[k], &checked), 0.02f);
    EXPECT_GE(checked, 5);
  }
  // Hangul comes from the fallback font; Arabic letters take their joined forms and run from
  // right to left: the leftmost glyph is the text's last letter.
  const Font& font = *texts[1]->font();
  // Three facts pin the fallback down: the text's own font lacks the syllable, the face chosen for
  // it is a different object, and that face does have it.
  EXPECT_FALSE(font.HasCharacter(U'안'));
  EXPECT_NE(&font.GlyphFace(U'안'), &font);
  EXPECT_TRUE(font.GlyphFace(U'안').HasCharacter(U'안'));
  const auto& arabic = texts[2]->cachedTextGenerator().glyphs();
  ASSERT_FALSE(arabic.empty());
  auto leftmost =
      std::min_element(arabic.begin(), arabic.end(),
                       [](const UIGlyphInfo& a, const UIGlyphInfo& b) { return a.pen.x < b.pen.x; });
  // The text has 13 characters counting the space, so the last letter has index 12. The index
  // counts characters, not UTF-8 bytes, of which these letters take two each.
  EXPECT_EQ(leftmost->charIndex, 12);
  // U+FE70..U+FEFF is the block of joined Arabic letter forms, while the letters as typed lie in
  // U+0600..U+06FF. An unshaped letter would fail this, and so would a glyph entry for the space.
  EXPECT_TRUE(std::all_of(arabic.begin(), arabic.end(), [](const UIGlyphInfo& g) {
    return g.character >= 0xFE70 && g.character <= 0xFEFF;
  }));
}

// Clipping is checked by exact pixel counts. The red children reach far beyond their masks on all
// sides, so a mask that is off by a single row or column changes the total.
TEST_F(SceneRenderTest, MaskedChildrenLeaveNoPixelsOutsideTheirMask) {
  Open(400, 200);
  // A Mask whose sprite is opaque only in its right half, hidden itself; and a RectMask2D with
  // padding. Each holds a red child far larger than itself.
  auto half = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  std::vector<Color> px(64, Color::clear());
  for (int y = 0; y < 8; ++y)
    for (int x = 4; x < 8; ++x) px[static_cast<size_t>(y) * 8 + x] = Color::white();
  half->SetPixels(px);
  // Point filtering keeps the step between clear and opaque texels sharp. Blended texels along
  // that line would make the mask's left edge soft and the count below inexact.
  half->filterMode = FilterMode::Point;
  half->Apply();
  // The centre is at x 200 - 100 = 100, so the image spans x 60..140. Only texels 4..7 of 8 are
  // opaque, which leaves x 100..140 as the open part.
  auto* stencil = MakeImage("Mask", nullptr, {-100, 0}, {80, 80}, Color::white(), Sprite::FromTexture(half));
  // The mask's own white picture is not drawn, yet its alpha still shapes the children.
  stencil->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  MakeImage("Big", stencil->transform(), {0, 0}, {300, 300}, Color::red());
  auto* panel = Child("Panel", canvas->transform(), {100, 0}, {80, 60});
  // The padding's first value moves the left edge in and the last one the top edge: 260 + 10 = 270
  // and 130 - 10 = 120. The other two edges stay at 340 and 70.
  panel->gameObject()->AddComponent<RectMask2D>()->padding = Vector4(10, 0, 0, 10);
  MakeImage("Wide", panel, {0, 0}, {400, 400}, Color::red());
  MakeImage("Inside", panel, {0, 0}, {400, 400}, Color(1, 0, 0, 0.5f))->gameObject()->SetActive(false);
  Render();
  // The mask covers screen x 100..140 (its right half), y 60..140; the panel 270..340, 70..120.
  auto inMask = [](int x, int y) { return x >= 100 && x < 140 && y >= 60 && y < 140; };
  auto inPanel = [](int x, int y) { return x >= 270 && x < 340 && y >= 70 && y < 120; };
  auto [red, inside] = CountInside(Red, [&](int x, int y) { return inMask(x, y) || inPanel(x, y); });
  // 3200 pixels from the mask and 3500 from the panel. The two areas don't touch, so their sizes
  // simply add up.
  EXPECT_EQ(red, 40 * 80 + 70 * 50);
  EXPECT_EQ(inside, red);
  // Nested: an image in the masked child is clipped by both.
  auto* inner = Child("Inner", stencil->transform(), {0, 0}, {10, 10});
  inner->gameObject()->AddComponent<RectMask2D>();
  MakeImage("Deep", inner, {0, 0}, {300, 300}, Color::green());
  Render();
  // The allowed area is wider than the expected one, reaching to x 125. It is the exact count of
  // 50 below that shows the inner clip was applied as well.
  auto green = CountInside([](Color32 c) { return c.g > 200 && c.r < 50; },
                           [&](int x, int y) { return inMask(x, y) && x < 125 && y >= 95 && y < 105; });
  EXPECT_EQ(green.first, 5 * 10);
  EXPECT_EQ(green.second, green.first);
}

std::shared_ptr<Sprite> Quadrants(FilterMode filter = FilterMode::Point) {
  // Bottom-left red, bottom-right green, top-left blue, top-right white.
  auto tex = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
  // Texels are listed from the bottom row up, left to right within a row. The four different
  // colours make each turn or mirroring visible at a single pixel.
  tex->SetPixels(std::vector<Color>{Color::red(), Color::green(), Color::blue(), Color::white()});
  tex->filterMode = filter;
  tex->Apply();
  return Sprite::FromTexture(tex);
}

// The picture is 80 × 40 about the screen's centre (100, 100), and each case names one point by
// its offset from that centre.
TEST_F(SceneRenderTest, TurnedScaledAndMirroredRectanglesDrawTheirPicture) {
  Open(200, 200);
  auto* image = MakeImage("Picture", nullptr, {0, 0}, {80, 40}, Color::white(), Quadrants());
  auto* rt = image->rectTransform();
  struct Case {
    Vector3 euler, scale;
    Vector2 at;  // a point inside the picture, from the screen's centre
    Color32 expected;
  };
  // A quarter turn counter-clockwise takes (x, y) to (-y, x): the red point (-30, -15) lands on
  // (15, -30) and the white one (30, 15) on (-15, 30). With scale (2, -2), the offset (-70, 30)
  // comes from (-35, -15) in the picture, which is red again.
  const Case cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {-30, -15}, {255, 0, 0, 255}},
      {{0, 0, 0}, {1, 1, 1}, {30, 15}, {255, 255, 255, 255}},
      // Turned a quarter counter-clockwise: the bottom-left quadrant lands at the bottom right.
      {{0, 0, 90}, {1, 1, 1}, {15, -30}, {255, 0, 0, 255}},
      {{0, 0, 90}, {1, 1, 1}, {-15, 30}, {255, 255, 255, 255}},
      // Mirrored left to right, and scaled up.
      {{0, 0, 0}, {-1, 1, 1}, {30, -15}, {255, 0, 0, 255}},
      {{0, 0, 0}, {2, -2, 1}, {-70, 30}, {255, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    // Both the turn and the scale are set in each round, so no case inherits anything from the one
    // before.
    rt->SetLocalEulerAngles(c.euler);
    rt->SetLocalScale(c.scale);
    Compositor& frame = Render();
    EXPECT_EQ(frame.GetPixel(100 + static_cast<int>(c.at.x), 100 + static_cast<int>(c.at.y)), c.expected)
        << c.euler.z << " " << c.scale.x << "," << c.scale.y;
  }
  // Turned by 90 degrees the picture covers 40 × 80 pixels.
  rt->SetLocalEulerAngles({0, 0, 90});
  // The last case left a scale of (2, -2) behind, which would quadruple the area counted below.
  rt->SetLocalScale({1, 1, 1});
  Render();
  // The screen behind is opaque black, so alpha alone can't tell picture from background; a pixel
  // counts when it also has some colour. None of the four quadrants is black, hence the whole
  // picture counts.
  auto [drawn, inside] = CountInside([](Color32 c) { return c.a == 255 && (c.r | c.g | c.b) != 0; },
                                     [](int x, int y) { return x >= 80 && x < 120 && y >= 60 && y < 140; });
  EXPECT_EQ(drawn, 40 * 80);
  EXPECT_EQ(inside, drawn);
}

TEST_F(SceneRenderTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Open(100, 100);
  auto* outer = Child("Outer", canvas->transform(), {0, 0}, {100, 100});
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inner = Child("Inner", outer, {0, 0}, {100, 100});
  auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  MakeImage("White", inner, {0, 0}, {10, 10}, Color::white());
  MakeImage("Half", outer, {30, 30}, {10, 10}, Color::white());
  // Both groups apply: 0.5 × 0.5 × 255 = 63.75. The other image hangs under the outer group alone
  // and keeps 127.5; its centre is at 50 + 30 = 80 on both axes.
  EXPECT_NEAR(Render().GetPixel(50, 50).r, 64, 1);  // white at a quarter over black
  EXPECT_NEAR(frame->GetPixel(80, 80).r, 128, 1);
  // Ignoring the parents cuts the chain at this group, so its own 0.5 is all that remains and the
  // same pixel doubles from 64 to 128.
  innerGroup->ignoreParentGroups = true;
  EXPECT_NEAR(Render().GetPixel(50, 50).r, 128, 1);
  innerGroup->alpha = 0;
  EXPECT_EQ(Render().GetPixel(50, 50).r, 0);
}

TEST_F(SceneRenderTest, SlicedImagesKeepTheirBordersAndFilledImagesShowTheirAmount) {
  Open(200, 200);
  // A 6 × 6 sprite: a 2-pixel red border around a green centre, borders of 2 on every side.
  auto tex = Texture2D::Create(6, 6, TextureFormat::RGBA32, false);
  std::vector<Color> px(36, Color::red());
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) px[static_cast<size_t>(y) * 6 + x] = Color::green();
  tex->SetPixels(px);
  tex->filterMode = FilterMode::Point;
  tex->Apply();
  // The last argument holds the widths of the four borders in texels. They are equal here, so the
  // test doesn't depend on their order.
  auto sliced = Sprite::Create(tex, Rect(0, 0, 6, 6), {0.5f, 0.5f}, 100, Vector4(2, 2, 2, 2));
  auto* image = MakeImage("Panel", nullptr, {0, 0}, {100, 60}, Color::white(), sliced);
  // Stretched as a whole, the sprite would get a frame of about 17 pixels across and 10 down.
  // Sliced, the border keeps its 2 pixels and only the middle grows.
  image->type = Image::Type::Sliced;
  Render();
  // The panel spans 50..150 × 70..130: a 2-pixel red frame, green inside.
  EXPECT_EQ(frame->GetPixel(50, 100), Color32(255, 0, 0, 255));
  EXPECT_EQ(frame->GetPixel(51, 100), Color32(255, 0, 0, 255));
  EXPECT_EQ(frame->GetPixel(52, 100), Color32(0, 255, 0, 255));
  EXPECT_EQ(frame->GetPixel(100, 127), Color32(0, 255, 0, 255));
  EXPECT_EQ(frame->GetPixel(100, 128), Color32(255, 0, 0, 255));
  // Only the middle piece is left out. The pixel there shows the black background, while the frame
  // at x 149 is still drawn.
  image->fillCenter = false;
  Render();
  EXPECT_EQ(frame->GetPixel(100, 100), Color32(0, 0, 0, 255));
  EXPECT_EQ(frame->GetPixel(149, 100), Color32(255, 0, 0, 255));

  // Filled: which quarters of a 100 × 100 image show (bottom-left, bottom-right, top-left, top-right).
  image->SetSprite(nullptr);
  image->type = Image::Type::Filled;
  image->rectTransform()->SetSizeDelta({100, 100});
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::array<bool, 4> shown;
  };
  using M = Image::FillMethod;
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.5f, {true, false, true, false}},
      {M::Horizontal, 1, true, 0.5f, {false, true, false, true}},
      {M::Vertical, 1, true, 0.5f, {false, false, true, true}},
      {M::Radial360, 2, true, 0.25f, {false, false, false, true}},  // from the top, clockwise
      {M::Radial360, 2, false, 0.25f, {false, false, true, false}},
      {M::Radial360, 0, true, 0.5f, {true, false, true, false}},  // from the bottom round the left
      {M::Radial360, 0, true, 0.75f, {true, false, true, true}},
      {M::Radial180, 0, true, 0.5f, {true, false, true, false}},
      {M::Radial90, 0, false, 0.5f, {true, true, false, false}},  // below the corner's diagonal
      {M::Radial360, 1, true, 0, {false, false, false, false}},
      {M::Radial360, 1, true, 1, {true, true, true, true}},
  };
  // The radial cases follow the sweep. From the bottom and clockwise, a quarter turn covers the
  // bottom-left, half a turn adds the top-left and three quarters add the top-right. Amount 0
  // shows nothing and 1 shows everything, wherever the sweep starts.
  for (const auto& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    Render();
    // The image spans 50..150, and the points stand in the order of the shown flags, off its
    // diagonals. This matters for the 90-degree sweep at half: from the corner, (70, 65) is at
    // (20, 15), about 37 degrees and shown, while (130, 135) is at (80, 85), about 47 degrees and
    // hidden.
    const Vector2 quarters[4] = {{70, 65}, {130, 65}, {70, 135}, {130, 135}};
    for (int q = 0; q < 4; ++q)
      EXPECT_EQ(frame->GetPixel(static_cast<int>(quarters[q].x), static_cast<int>(quarters[q].y)).r == 255,
                c.shown[q])
          << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount
          << " quarter " << q;
  }
}

TEST_F(SceneRenderTest, ScaledTintedAndFlippedSpritesSampleTheRightTexels) {
  Compositor out(8, 8);
  struct Case {
    bool flipX, flipY;
    Color tint;
    Color32 bottomLeft, topRight;
  };
  const Case cases[] = {
      {false, false, Color::white(), {255, 0, 0, 255}, {255, 255, 255, 255}},
      {true, false, Color::white(), {0, 255, 0, 255}, {0, 0, 255, 255}},
      {false, true, Color::white(), {0, 0, 255, 255}, {0, 255, 0, 255}},
      {true, true, Color(1, 0.5f, 1, 1), {255, 255, 255, 255}, {255, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    out.Clear(Color::black());
    // Each of the 2 × 2 texels becomes a block of 4 × 4 pixels, so (1, 2) and (6, 5) lie inside
    // the bottom-left and top-right blocks. A flip swaps texels and leaves the destination where
    // it was.
    out.DrawSprite(*Quadrants(), Rect(0, 0, 8, 8), c.tint, c.flipX, c.flipY);
    Color32 bl = c.bottomLeft, tr = c.topRight;
    // Only the last case halves green. Its bottom-left is white, and 127.5 rounds up to 128, hence
    // the added 1; its top-right is red, whose green is 0 and stays 0.
    if (c.tint.g < 1) bl.g = static_cast<uint8_t>(bl.g / 2 + 1), tr.g = static_cast<uint8_t>(tr.g / 2);
    EXPECT_EQ(out.GetPixel(1, 2), bl) << c.flipX << c.flipY;
    EXPECT_EQ(out.GetPixel(6, 5), tr) << c.flipX << c.flipY;
  }
  // Bilinear between two texels, black and white, stretched over four pixels.
  auto ramp = Texture2D::Create(2, 1, TextureFormat::RGBA32, false);
  ramp->SetPixels(std::vector<Color>{Color::black(), Color::white()});
  ramp->Apply();
  out.Clear(Color::red());
  out.DrawTexture(*ramp, Rect(0, 0, 4, 1), Rect(0, 0, 1, 1), Color::white());
  // The pixel centres fall at 0.25, 0.75, 1.25 and 1.75 texels, and the texel centres at 0.5 and
  // 1.5. The outer two pixels lie beyond the texel centres and hold the edge colour; the inner two
  // mix a quarter and three quarters of white.
  const int expected[4] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(out.GetPixel(x, 0).r, expected[x], 1) << x;
  // A tinted, half-transparent stamp over a translucent pixel mixes by both alphas.
  out.Clear(Color(0, 0, 1, 0.5f));
  // The stamp covers pixels 0 and 1, and pixel 1 gets the white texel. Colours are stored without
  // their alpha multiplied in, so the mix is divided by the new alpha: red is 0.5 / 0.75 × 255 =
  // 170. Blue is full on both sides and stays at 255.
  out.Stamp(*ramp, {1, 0.5f}, {2, 1}, Color(1, 1, 1, 0.5f));
  Color32 mixed = out.GetPixel(1, 0);
  EXPECT_NEAR(mixed.a, 191, 1);  // 0.5 + 0.5 × 0.5
  EXPECT_NEAR(mixed.r, 170, 1);  // white weighed 0.5 against blue's 0.25
  EXPECT_EQ(mixed.b, 255);
}

// Enlarged pictures are drawn from rows mixed sideways once and reused; inside a mask each pixel
// is sampled on its own. Both give the same picture, for every flip and a tint.
TEST_F(SceneRenderTest, EnlargedPicturesMatchPixelByPixelSampling) {
  auto tex = Texture2D::Create(5, 4, TextureFormat::RGBA32, false);
  std::vector<Color32> texels;
  // Each channel follows its own pattern, so swapped channels or neighbouring texels taken for one
  // another give a visible difference. Every third texel is translucent, which brings the blending
  // of alpha in too.
  for (int i = 0; i < 20; ++i)
    texels.emplace_back(static_cast<uint8_t>(i * 13), static_cast<uint8_t>(255 - i * 11),
                        static_cast<uint8_t>((i % 5) * 60), static_cast<uint8_t>(i % 3 ? 255 : 140));
  tex->SetPixels32(texels);
  tex->Apply();
  auto sprite = Sprite::Create(tex, Rect(0, 0, 5, 4), {0.5f, 0.5f});
  Compositor wide(40, 30), masked(40, 30);
  // The counter is used as two bits: 1 flips sideways and 2 flips top to bottom. With both set,
  // the tint is added as well, so all four orientations are covered.
  for (int flips = 0; flips < 4; ++flips) {
    Color tint = flips == 3 ? Color(0.8f, 1, 0.5f, 0.9f) : Color::white();
    // The fractional origin and the uneven scale (6.2 pixels a texel across, 5.75 down) put the
    // picture's edges and texel borders between pixel centres.
    Rect dest(3.3f, 2.6f, 31, 23);  // about 6 pixels a texel
    wide.Clear(Color::white());
    wide.DrawSprite(*sprite, dest, tint, flips & 1, flips & 2);
    masked.Clear(Color::white());
    // The mask is filled over the whole 40 × 30 picture, so it hides nothing and changes only the
    // way the sprite is drawn. PopClip ends it; without that, the next round would begin with the
    // mask still in force.
    masked.BeginMask();
    masked.FillRect(Rect(0, 0, 40, 30), Color::white());
    masked.EndMask();
    masked.DrawSprite(*sprite, dest, tint, flips & 1, flips & 2);
    masked.PopClip();
    int worst = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        Color32 a = wide.GetPixel(x, y), b = masked.GetPixel(x, y);
        worst = std::max(
            {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      }
    // A difference of 2 in 255 leaves room for the two paths to round at different steps. The
    // worst channel of the worst pixel counts, not an average, so one bad row can't hide.
    EXPECT_LE(worst, 2) << "flips " << flips;
  }
}

TEST_F(SceneRenderTest, BestFitTextThatCannotFitStaysInsideItsBox) {
  Open(300, 200);
  auto* box = Child("Box", canvas->transform(), {0, 0}, {120, 40});
  auto* text = box->gameObject()->AddComponent<Text>();
  text->SetText("A long sentence that can never fit in so small a box, not even at the smallest size.");
  text->resizeTextForBestFit = true;
  // The sentence doesn't fit even at 14, so the search for a size ends at this minimum and the
  // text has to be cut instead of shrunk further.
  text->resizeTextMinSize = 14;
  text->resizeTextMaxSize = 40;
  // Vertical overflow is allowed here, and with one of the two wrap modes horizontal overflow too.
  // The pixel count below nevertheless demands that nothing is drawn outside the box.
  text->verticalOverflow = VerticalWrapMode::Overflow;
  for (auto wrap : {HorizontalWrapMode::Wrap, HorizontalWrapMode::Overflow}) {
    text->horizontalOverflow = wrap;
    Render();
    EXPECT_EQ(text->fontSizeUsed(), 14);
    // Wrapped, the lines below the box are cut off by the layout.
    if (wrap == HorizontalWrapMode::Wrap) {
      EXPECT_GT(text->truncatedFrom(), 0);
    }
    // The box spans 90..210 × 80..120.
    auto [lit, inside] = CountInside([](Color32 c) { return c.r > 0; },
                                     [](int x, int y) { return x >= 90 && x < 210 && y >= 80 && y < 120; });
    // An empty picture would trivially have no pixel outside the box, so some text has to be
    // visible too.
    EXPECT_GT(lit, 100);
    EXPECT_EQ(inside, lit) << static_cast<int>(wrap);
  }
}

TEST_F(SceneRenderTest, AMissingGlyphDrawsTheFontsReplacementGlyph) {
  Open(200, 100);
  // U+0378 is unassigned: no font has it.
  auto* text = Child("Text", canvas->transform(), {0, 0}, {200, 100})->gameObject()->AddComponent<Text>();
  text->SetText("\u0378");
  text->SetFontSize(40);
  Compositor& frame = Render();
  const auto& glyphs = text->cachedTextGenerator().glyphs();
  ASSERT_EQ(glyphs.size(), 1u);
  // When no font has the character, the lookup returns the text's own font. Its replacement glyph
  // is what gets drawn, and GlyphMismatch compares against that same glyph.
  EXPECT_EQ(&text->font()->GlyphFace(0x378), text->font().get());
  int checked = 0;
  EXPECT_LT(GlyphMismatch(frame, *text, &checked), 0.02f);
  auto [lit, inside] = CountInside([](Color32 c) { return c.r > 0; }, [](int, int) { return true; });
  // The allowed area is the whole screen, so only the total matters: the replacement glyph has to
  // be a visible shape and not a blank.
  EXPECT_GT(lit, 20);
}
}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Point filtering makes each texel a flat block, so a pixel well inside a block has exactly the
// listed colour. The wrap mode is set explicitly, because uvs outside 0..1 depend on it.
std::shared_ptr<Texture2D> Texels(int w, int h, std::vector<Color32> texels,
                                  TextureWrapMode wrap = TextureWrapMode::Clamp) {
  auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
  tex->SetPixels32(texels);
  tex->filterMode = FilterMode::Point;
  tex->wrapMode = wrap;
  tex->Apply();
  return tex;
}

// kNone is transparent black, the value of target pixels that nothing has been drawn on. It
// differs from the opaque black of a cleared screen.
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNone{0, 0, 0, 0};

// A camera filming layer 8 into a 20 × 20 texture: ±1 world unit, 10 pixels a unit; sprites of
// 10 × 10 texels at 10 pixels per unit cover 10 × 10 pixels.
class TargetCameraTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetResolution(40, 20);
    target = std::make_shared<RenderTexture>(20, 20);
    camera = MakeCamera("Brush", 1 << 8);
    camera->targetTexture = target;
    // Keeping the target's contents is the default for this fixture. Tests that need a clean
    // picture each frame switch to SolidColor themselves.
    camera->clearFlags = CameraClearFlags::Nothing;
  }
  // The camera stands 10 units in front of the sprites at z 0. The orthographic size is half the
  // height, so 2 units fill 20 rows at 10 pixels a unit, and world (0, 0) is at pixel (10, 10) of
  // the target.
  static Camera* MakeCamera(const char* name, int mask) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* c = go->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 1;
    c->cullingMask = mask;
    return c;
  }
  // The pivot is the sprite's middle, so at (0, 0) it covers pixels 5..14 of the target and at
  // (0.5, 0.5) pixels 10..19. Each sprite gets its own texture, and changing one can't affect
  // another.
  static SpriteRenderer* MakeSprite(const char* name, Vector3 at, int layer, Color32 color) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Create(Texels(10, 10, std::vector<Color32>(100, color)), Rect(0, 0, 10, 10),
                               {0.5f, 0.5f}, 10);
    return s;
  }
  Color32 At(int x, int y) const {
    // Reads the target's bytes directly: four per pixel, 20 pixels per row, bottom row first. The
    // row length is fixed to the target made in SetUp.
    const uint8_t* p = target->pixels().data() + (static_cast<size_t>(y) * 20 + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  std::shared_ptr<RenderTexture> target;
  Camera* camera = nullptr;
};

TEST_F(TargetCameraTest, RendersEachFrameWhatItsMaskLetsThroughAndKeepsOrClearsAsTold) {
  auto* brush = MakeSprite("Brush", {0, 0, 0}, 8, kRed);
  MakeSprite("Other layer", {0.5f, 0.5f, 0}, 9, kBlue);
  // An overlay canvas is the screen's, never a target's.
  auto* canvas = GameObject::Create("Overlay")->AddComponent<Canvas>();
  auto* cover = GameObject::Create("Cover", canvas->transform())->AddComponent<RectTransform>();
  cover->SetSizeDelta({400, 400});
  cover->gameObject()->AddComponent<Image>()->SetColor(Color::green());
  Step();
  EXPECT_EQ(At(10, 10), kRed);
  // The blue sprite on layer 9 covers 10..19 on both axes and the green overlay would cover
  // everything. An untouched pixel here rules out both at once.
  EXPECT_EQ(At(16, 16), kNone);  // neither the other layer nor the overlay
  EXPECT_EQ(At(2, 2), kNone);
  EXPECT_EQ(camera->pixelWidth(), 20);

  // Nothing: the marks of earlier frames stay.
  brush->transform()->SetPosition({-0.5f, 0, 0});
  Step();
  // The brush now covers x 0..9. Pixel 13 belongs to its earlier place, 5..14, and is still red
  // because the camera doesn't clear.
  EXPECT_EQ(At(2, 10), kRed);
  EXPECT_EQ(At(13, 10), kRed);
  // A disabled camera leaves its texture as it was.
  camera->SetEnabled(false);
  brush->transform()->SetPosition({0.5f, 0.5f, 0});
  Step();
  // The brush was moved to cover 10..19, so (18, 18) would be red had the disabled camera drawn.
  // The enabled camera paints that very pixel a few lines below.
  EXPECT_EQ(At(18, 18), kNone);
  // SolidColor starts each frame from the background.
  camera->SetEnabled(true);
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::blue();
  Step();
  EXPECT_EQ(At(18, 18), kRed);
  EXPECT_EQ(At(2, 10), kBlue);
}

TEST_F(TargetCameraTest, AClearingCameraDrawsItsTargetAgainOnlyWhenItsPictureWouldChange) {
  auto* brush = MakeSprite("Brush", {0, 0, 0}, 8, kRed);
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::blue();
  Step();
  EXPECT_EQ(At(10, 10), kRed);
  // The version rises with each drawing into the target, so an unchanged number shows that a frame
  // was skipped. Pixels alone couldn't show it, since drawing again would give the same ones.
  uint64_t version = target->drawVersion();
  StepFrames(2);
  EXPECT_EQ(target->drawVersion(), version) << "the same picture";
  brush->transform()->SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_GT(target->drawVersion(), version);
  EXPECT_EQ(At(13, 10), kRed);
  EXPECT_EQ(At(2, 10), kBlue);
  // Drawn over by someone else, the target is drawn again though the camera's picture is the same.
  target->Clear(Color::green());
  // The camera and its sprites are the same as in the last frame. Comparing only those would leave
  // the target green, so the change to the target itself has to count as well.
  Step();
  EXPECT_EQ(At(13, 10), kRed);
  EXPECT_EQ(At(2, 10), kBlue);
  // The background colour, the camera's place and its size are its picture too.
  camera->backgroundColor = Color::black();
  Step();
  EXPECT_EQ(At(2, 10), Color32(0, 0, 0, 255));
  // Moving the camera right by 0.5 brings the brush, already at x 0.5, back to the middle: it
  // covers 5..14, and pixel 16 shows the background.
  camera->transform()->SetPosition({0.5f, 0, -10});
  Step();
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(16, 10), Color32(0, 0, 0, 255));
  // Drawing over what it holds, a camera draws every frame.
  camera->clearFlags = CameraClearFlags::Nothing;
  version = target->drawVersion();
  StepFrames(2);
  // Exactly one drawing per frame. It can't be skipped even though nothing moved, because drawing
  // over the old contents may change them, as with a translucent sprite.
  EXPECT_EQ(target->drawVersion(), version + 2);
}

TEST_F(TargetCameraTest, CamerasOnOneTargetDrawInDepthOrder) {
  MakeSprite("Brush", {0, 0, 0}, 8, kRed);
  // With a mask of 0 this camera films no layer. All it does is fill the target with green, so the
  // result depends purely on whether it draws before or after the brush camera.
  auto* wipe = MakeCamera("Wipe", 0);
  wipe->targetTexture = target;
  wipe->clearFlags = CameraClearFlags::SolidColor;
  wipe->backgroundColor = Color::green();
  // At depth 1 the wipe comes after the brush camera, whose depth was left at its default, and
  // covers the sprite. At -1 it comes first and the sprite lands on the green. The corner (1, 1)
  // is green either way.
  for (auto [wipeDepth, expected] : {std::pair{1.0f, kGreen}, std::pair{-1.0f, kRed}}) {
    wipe->depth = wipeDepth;
    Step();
    EXPECT_EQ(At(10, 10), expected) << wipeDepth;
    EXPECT_EQ(At(1, 1), kGreen) << wipeDepth;
  }
}

TEST_F(TargetCameraTest, TheScreenShowsTheTargetAndHonoursTheMainCamerasMask) {
  MakeSprite("Brush", {0, 0, 0}, 8, kRed);
  // The mask has each bit set except the brush's layer, so the sprite can reach the screen through
  // the target texture but not directly.
  auto* main = MakeCamera("Main", ~(1 << 8));
  main->gameObject()->SetTag("MainCamera");
  main->clearFlags = CameraClearFlags::SolidColor;
  main->backgroundColor = Color::black();
  auto* canvas = GameObject::Create("Overlay")->AddComponent<Canvas>();
  auto* view = GameObject::Create("View", canvas->transform())->AddComponent<RectTransform>();
  view->SetSizeDelta({20, 20});
  view->SetAnchoredPosition({-10, 0});  // the screen's left half
  view->gameObject()->AddComponent<RawImage>()->SetTexture(target);
  Step();
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(Color32(shot->GetPixel(10, 10)), kRed);                   // the target, through the raw image
  EXPECT_EQ(Color32(shot->GetPixel(30, 10)), Color32(0, 0, 0, 255));  // the sprite is culled
  // -1 has all bits set, so every layer is filmed. The sprite then covers x 15..24 of the 40-pixel
  // screen, and the capture shows it without a further Step because the screen is drawn at that
  // moment.
  main->cullingMask = -1;
  EXPECT_EQ(Color32(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(20, 10)), kRed);
  // With no render texture active, pixel reads take the screen as drawn now, bottom row first.
  RenderTexture::active->reset();
  Texture2D read(4, 2, TextureFormat::RGB24, false);
  // Texel (1, 1) is screen pixel (9, 10). It lies in the raw image, which shows the target one to
  // one, and there in the sprite's 5..14.
  read.ReadPixels(Rect(8, 9, 4, 2), 0, 0);
  EXPECT_EQ(Color32(read.GetPixel(1, 1)), kRed);
  // 38 + 4 = 42 is past the 40-pixel screen; the bounds are checked for the screen just as for a
  // render texture.
  EXPECT_THROW(read.ReadPixels(Rect(38, 0, 4, 2), 0, 0), ArgumentException);
}

TEST_F(TargetCameraTest, ARenderersOwnMaterialChangesThatObjectOnly) {
  auto shared = Material::Create("Sprites/Default");
  auto* left = MakeSprite("Left", {-0.5f, 0, 0}, 8, Color32(255, 255, 255, 255));
  auto* right = MakeSprite("Right", {0.5f, 0, 0}, 8, Color32(255, 255, 255, 255));
  left->SetSharedMaterial(shared);
  right->SetSharedMaterial(shared);
  shared->SetColor(Color::green());
  // Asking for material() gives this renderer a material of its own, so the red stays with it. The
  // right sprite still uses the shared one and remains green; colouring sharedMaterial() here
  // would have changed both.
  left->material()->SetColor(Color::red());
  Step();
  EXPECT_EQ(At(5, 10), kRed);
  EXPECT_EQ(At(15, 10), kGreen);
  // A higher sorting order draws on top where they overlap.
  right->transform()->SetPosition({0, 0, 0});
  // The right sprite now covers 5..14 and the left one 0..9, so pixel 8 belongs to both. The right
  // sprite stays at order 0, and 1 or -1 puts the left one above or below it.
  left->sortingOrder = 1;
  Step();
  EXPECT_EQ(At(8, 10), kRed);
  left->sortingOrder = -1;
  Step();
  EXPECT_EQ(At(8, 10), kGreen);
}

TEST_F(TargetCameraTest, MeshRenderersAreQuadsOfTheirMaterialsTexture) {
  auto* go = GameObject::Create("Mask overlay");
  go->SetLayer(8);
  go->transform()->SetLocalScale({2, 2, 1});  // the whole view
  auto* quad = go->AddComponent<MeshRenderer>();
  quad->SetSharedMaterial(Material::Create("Unlit/Transparent"));
  Step();
  EXPECT_EQ(At(10, 10), kNone);  // no main texture: nothing to show
  // Stretched over 20 pixels, the red texel covers x 0..9 and the transparent one x 10..19. The
  // brush at 5..14 thus lies half under each.
  quad->sharedMaterial()->SetMainTexture(Texels(2, 1, {kRed, Color32(0, 0, 0, 0)}));
  // A higher render queue draws later at the same sorting order.
  auto* brush = MakeSprite("Brush", {0, 0, 0}, 8, kGreen);
  brush->SetSharedMaterial(Material::Create("Sprites/Default"));
  // The quad's queue is fixed at 2000, so 3000 draws the brush after it and 1000 before it. Pixel
  // 7 shows who came last; pixel 13 is green both times, because the transparent half covers
  // nothing.
  for (auto [brushQueue, expected] : {std::pair{3000, kGreen}, std::pair{1000, kRed}}) {
    brush->sharedMaterial()->renderQueue = brushQueue;
    quad->sharedMaterial()->renderQueue = 2000;
    Step();
    EXPECT_EQ(At(7, 10), expected) << brushQueue;
    EXPECT_EQ(At(13, 10), kGreen) << brushQueue;  // the overlay's transparent half
  }
}

TEST_F(TargetCameraTest, SlicedSpritesKeepTheirBordersAtTheirSize) {
  // 6 × 6 texels at 10 a unit: a 2-texel red frame round green, borders of 2.
  std::vector<Color32> px(36, kRed);
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) px[static_cast<size_t>(y) * 6 + x] = kGreen;
  auto* s = MakeSprite("Panel", {0, 0, 0}, 8, kRed);
  s->sprite = Sprite::Create(Texels(6, 6, px), Rect(0, 0, 6, 6), {0.5f, 0.5f}, 10, Vector4(2, 2, 2, 2));
  // Clearing matters here: the sprite is drawn at two sizes, and marks of the first would
  // otherwise remain under the second.
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::clear();
  Step();
  // Simple: 6 × 6 pixels, centred.
  EXPECT_EQ(At(7, 10), kRed);
  EXPECT_EQ(At(10, 10), kGreen);
  EXPECT_EQ(At(6, 10), kNone);
  s->drawMode = SpriteDrawMode::Sliced;
  // 16 × 10 pixels about (10, 10) cover x 2..17 and y 5..14. The borders keep 2 pixels: x 2 and 3
  // are red, 4..15 green, 16 and 17 red; y 14 is the top red row and 15 is outside.
  s->size = {1.6f, 1.0f};  // 16 × 10 pixels
  Step();
  EXPECT_EQ(s->localRect(), Rect(-0.8f, -0.5f, 1.6f, 1.0f));
  EXPECT_EQ(s->bounds().size(), Vector3(1.6f, 1.0f, 0));
  EXPECT_EQ(At(2, 10), kRed);
  EXPECT_EQ(At(3, 10), kRed);
  EXPECT_EQ(At(4, 10), kGreen);
  EXPECT_EQ(At(15, 10), kGreen);
  EXPECT_EQ(At(16, 10), kRed);
  EXPECT_EQ(At(10, 14), kRed);
  EXPECT_EQ(At(10, 15), kNone);
}

// Images, raw images and meshes on a 40 × 20 overlay canvas, over black.
class MaterialRenderTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetResolution(40, 20);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // The object keeps its place at the parent's centre, so a size of {40, 20} directly under the
  // canvas fills the whole picture.
  template <class G>
  G* Make(const char* name, Vector2 size, Transform* parent = nullptr) {
    auto* rt = GameObject::Create(name, parent ? parent : canvas->transform())->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt->gameObject()->template AddComponent<G>();
  }
  Compositor& Render() {
    Canvas::ForceUpdateCanvases();
    frame = std::make_unique<Compositor>(40, 20);
    // The opaque black is laid down by hand before the scene is drawn. The expected values depend
    // on it, since half-transparent paint is blended over it.
    frame->Clear(Color::black());
    frame->RenderScene();
    return *frame;
  }
  Canvas* canvas = nullptr;
  std::unique_ptr<Compositor> frame;
};

TEST_F(MaterialRenderTest, MaterialsTintReplaceMoveAndMaskThePicture) {
  auto* image = Make<Image>("Picture", {40, 20});
  image->SetSprite(Sprite::FromTexture(Texels(1, 1, {Color32(255, 255, 255, 255)})));
  auto material = Material::Create("UI/Default");
  image->material = material;
  material->SetColor(Color::red());
  // The material's alpha multiplies the colour's: white × red at half strength over black gives
  // 127.5, rounded to 128. It is set back to 1 afterwards because the same material serves the
  // whole test.
  material->SetFloat("_Alpha", 0.5f);
  EXPECT_EQ(Render().GetPixel(20, 10), Color32(128, 0, 0, 255));
  material->SetFloat("_Alpha", 1);

  // The material's main texture instead of the sprite: left column red, right green (× red).
  material->SetColor(Color::white());
  material->SetMainTexture(Texels(2, 1, {kRed, kGreen}));
  Render();
  EXPECT_EQ(frame->GetPixel(5, 10), kRed);
  EXPECT_EQ(frame->GetPixel(35, 10), kGreen);
  // Offset by half: wrapping repeats the texture, clamping holds its edge.
  struct Case {
    TextureWrapMode wrap;
    Color32 left, right;
  };
  for (auto [wrap, left, right] :
       {Case{TextureWrapMode::Repeat, kGreen, kRed}, Case{TextureWrapMode::Clamp, kGreen, kGreen}}) {
    material->mainTexture()->wrapMode = wrap;
    // At pixel 5, u is 5.5 / 40 + 0.5 = 0.64, the green texel. At pixel 35 it is 1.39: repeating
    // brings it back to 0.39, the red texel, while clamping holds the last one, green.
    material->SetMainTextureOffset({0.5f, 0});
    Render();
    EXPECT_EQ(frame->GetPixel(5, 10), left) << static_cast<int>(wrap);
    EXPECT_EQ(frame->GetPixel(35, 10), right) << static_cast<int>(wrap);
  }
  material->SetMainTextureOffset({0, 0});
  // A scale of 2 runs u from 0 to 2, so the two texels appear twice in blocks of 10 pixels. The
  // wrap mode goes back to Repeat first, because the loop above ended on Clamp.
  material->SetTextureScale("_MainTex", {2, 1});
  material->mainTexture()->wrapMode = TextureWrapMode::Repeat;
  Render();
  const Color32 tiled[4] = {kRed, kGreen, kRed, kGreen};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame->GetPixel(5 + 10 * i, 10), tiled[i]) << i;
  material->SetTextureScale("_MainTex", {1, 1});

  // The mask lets paint through where its alpha is below 0.9: 229 of 255 passes, 230 does not.
  material->SetTexture("_MaskTex", Texels(4, 1,
                                          {Color32(0, 0, 0, 0), Color32(0, 0, 0, 229), Color32(0, 0, 0, 230),
                                           Color32(255, 255, 255, 255)}));
  Render();
  // Without the mask the left half is red and the right half green. The mask's texels are 10
  // pixels wide each: the first two let the red through and the last two leave the black
  // background. Alpha alone decides, as the second and third texels differ in nothing else.
  const Color32 masked[4] = {kRed, kRed, Color32(0, 0, 0, 255), Color32(0, 0, 0, 255)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame->GetPixel(5 + 10 * i, 10), masked[i]) << i;
  // Moved by a whole repeat (read through the wrapping path), the same picture.
  material->SetMainTextureOffset({1, 0});
  Render();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame->GetPixel(5 + 10 * i, 10), masked[i]) << "wrapped " << i;
}

TEST_F(MaterialRenderTest, ARawImageWithAMaterialTakesItsColour) {
  auto* raw = Make<RawImage>("Raw", {40, 20});
  raw->SetTexture(Texels(1, 1, {Color32(255, 255, 255, 255)}));
  raw->material = Material::Create("UI/Default");
  raw->material->SetColor(Color::blue());
  EXPECT_EQ(Render().GetPixel(20, 10), kBlue);
  // Without a texture the raw image draws as plain white, so the material's colour shows
  // unchanged.
  raw->SetTexture(nullptr);
  EXPECT_EQ(Render().GetPixel(20, 10), kBlue);
}

// A quad whose uvs run from 0 to 2 across, white on the left and black on the right.
class StripGraphic : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  // The fallback to the default texture is what sends a strip without its own texture down the
  // flat path; the test switches paths just by setting the field.
  std::shared_ptr<Texture> mainTexture() const override { return texture ? texture : defaultTexture(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override {
    vh.Clear();
    Rect r = rectTransform()->rect();
    Color32 w(255, 255, 255, 255), b(0, 0, 0, 255);
    vh.AddVert({r.xMin(), r.yMin(), 0}, w, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, w, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, b, {2, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, b, {2, 0});
    // Both triangles share the diagonal from the bottom left to the top right. The order of the
    // indices matters on the flat path, which takes the first vertex's colour: vertex 0 makes the
    // upper-left triangle white and vertex 2 the lower-right one black.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
  }
};

TEST_F(MaterialRenderTest, TexturedMeshesTileFadeAndClip) {
  auto* strip = Make<StripGraphic>("Strip", {40, 20});
  // Without a texture of its own the flat path draws each triangle in its first vertex's colour.
  Render();
  EXPECT_EQ(frame->GetPixel(2, 17), Color32(255, 255, 255, 255));
  EXPECT_EQ(frame->GetPixel(38, 2), Color32(0, 0, 0, 255));
  strip->texture = Texels(2, 1, {kRed, kGreen}, TextureWrapMode::Repeat);
  // The texture is a plain field, and assigning it notifies nobody, so the graphic is marked as
  // changed by hand.
  strip->SetVerticesDirty();
  Render();
  // u runs 0..2 over 40 pixels: red, green, red, green; the vertex colour fades to black.
  for (int i = 0; i < 4; ++i) {
    Color32 c = frame->GetPixel(5 + 10 * i, 10);
    // The fade is taken at the pixel's centre: pixel 5 is 5.5 / 40 = 0.1375 of the way to black,
    // which leaves about 220. Even blocks carry it in red, odd ones in green, and the other
    // channel has to be 0.
    float expected = 255.0f * (1 - (5.5f + 10 * i) / 40);
    EXPECT_NEAR(i % 2 ? c.g : c.r, expected, 2) << i;
    EXPECT_EQ(i % 2 ? c.r : c.g, 0) << i;
  }
  // Clamped, the second tile holds the last texel.
  strip->texture->wrapMode = TextureWrapMode::Clamp;
  Render();
  // Pixel 25 has u = 1.275, which repeating would turn into red. Clamping keeps it on the green
  // texel.
  EXPECT_GT(frame->GetPixel(25, 10).g, 0);
  EXPECT_EQ(frame->GetPixel(25, 10).r, 0);
  // A tint and a canvas group scale it; a RectMask2D above clips it.
  strip->SetColor(Color(1, 1, 1, 1));
  strip->SetRendererColor(Color(1, 1, 1, 0.5f));
  auto* clip = GameObject::Create("Clip", canvas->transform())->AddComponent<RectTransform>();
  clip->SetSizeDelta({20, 20});
  clip->gameObject()->AddComponent<RectMask2D>();
  // With false, the strip keeps its local placement and is centred in the clip, which covers x
  // 10..29. Pixel 5 is therefore cut off and pixel 15 remains.
  strip->transform()->SetParent(clip->transform(), false);
  Render();
  EXPECT_EQ(frame->GetPixel(5, 10), Color32(0, 0, 0, 255));
  Color32 half = frame->GetPixel(15, 10);
  EXPECT_NEAR(half.g, 255.0f * (1 - 15.5f / 40) * 0.5f, 2);  // clamped: the green texel
}

TEST(TextureBlockTest, WritingABlockMarksOnlyThatBlock) {
  auto tex = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  std::vector<Color32> block(6, kRed);
  // The block starts at (2, 3) and is 3 wide and 2 high: x 2..4, y 3..4. Pixels (5, 4) and (2, 5)
  // are the nearest ones past its right and top edges.
  tex->SetPixels32(2, 3, 3, 2, block);
  tex->Apply(false);
  auto drawn = tex->DrawnPixels();
  auto at = [&](int x, int y) {
    const uint8_t* p = drawn->data() + (static_cast<size_t>(y) * 8 + x) * 4;
    return Color32(p[0], p[1], p[2], p[3]);
  };
  EXPECT_EQ(at(2, 3), kRed);
  EXPECT_EQ(at(4, 4), kRed);
  EXPECT_EQ(at(5, 4), kNone);
  EXPECT_EQ(at(2, 5), kNone);
  // RGB24 keeps three bytes a texel.
  Texture2D rgb(4, 4, TextureFormat::RGB24, false);
  rgb.SetPixels32(1, 1, 1, 1, std::vector<Color32>{Color32(1, 2, 3, 4)});
  // Index 5 is texel (1, 1) in a row of four. The alpha of 4 has no byte to go to in this format
  // and reads back as 255.
  EXPECT_EQ(rgb.GetPixels32()[5], Color32(1, 2, 3, 255));
  // The number of colours matches each block, so the position alone is at fault: 6 + 3 passes the
  // width of 8, y is -1, or the block is 9 wide.
  for (auto [x, y, w, h] : {std::array{6, 0, 3, 2}, std::array{0, -1, 1, 1}, std::array{0, 0, 9, 1}})
    EXPECT_THROW(tex->SetPixels32(x, y, w, h, std::vector<Color32>(static_cast<size_t>(std::max(0, w * h)))),
                 ArgumentException);
  EXPECT_THROW(tex->SetPixels32(0, 0, 2, 2, block), ArgumentException);  // 6 colours for 4 texels
}

// A screen of sprites, images, a text, clipping, a mask, a canvas group, a texture painted by
// hand and a camera filming into a texture that a raw image shows. Every frame UpdateScreen
// draws (rows from the bottom and from the top) is checked against the screen drawn afresh.
class ScreenUpdateTest : public TestWorld {
 protected:
  static constexpr int kW = 160, kH = 90;
  // Builds one scene that uses each way of getting onto the screen, and keeps pointers to the
  // parts that the tests change. The objects belong to the world, not to this fixture.
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetResolution(kW, kH);
    auto* eye = GameObject::Create("Main");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    main = eye->AddComponent<Camera>();
    main->orthographic = true;
    main->orthographicSize = 4.5f;  // 10 pixels a unit
    main->clearFlags = CameraClearFlags::SolidColor;
    main->backgroundColor = Color(0.1f, 0.1f, 0.2f, 1);
    main->cullingMask = ~(1 << 8);
    for (int i = 0; i < 3; ++i) {
      auto* go = GameObject::Create("Sprite");
      // The sprites stand at x -5, -1 and 3 and y 1, 0 and -1. The middle one is translucent, so
      // drawing it twice over old contents would give a wrong colour.
      go->transform()->SetPosition({-5.0f + 4 * i, 1.0f - i, 0});
      sprites.push_back(go->AddComponent<SpriteRenderer>());
      sprites.back()->sprite = Sprite::Create(
          Texels(10, 10,
                 std::vector<Color32>(100, i == 1 ? Color32(0, 200, 90, 140) : Color32(200, 80, 0, 255))),
          Rect(0, 0, 10, 10), {0.5f, 0.5f}, 10);
    }
    // Filmed on layer 8 into a 16 × 16 texture.
    auto* filming = GameObject::Create("Film camera");
    filming->transform()->SetPosition({0, 0, -10});
    auto* camera = filming->AddComponent<Camera>();
    camera->orthographic = true;
    // 1.6 units over 16 rows is again 10 pixels a unit, so the 5-texel sprite covers 5 pixels of
    // the film.
    camera->orthographicSize = 0.8f;
    camera->cullingMask = 1 << 8;
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::white();
    camera->targetTexture = std::make_shared<RenderTexture>(16, 16);
    filmed = GameObject::Create("Filmed");
    filmed->SetLayer(8);
    filmed->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(Texels(5, 5, std::vector<Color32>(25, kBlue)), Rect(0, 0, 5, 5), {0.5f, 0.5f}, 10);

    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    backdrop = Make<Image>("Backdrop", canvas->transform(), {0, 0}, {kW, kH});
    backdrop->SetColor(Color(0.3f, 0.3f, 0.3f, 0.6f));
    auto* panel = Make<RectTransform>("Panel", canvas->transform(), {-40, -20}, {50, 30});
    clip = panel->gameObject()->AddComponent<RectMask2D>();
    clipped = Make<Image>("Clipped", panel, {10, 0}, {80, 80});
    clipped->SetColor(Color(1, 0.8f, 0, 0.7f));
    stencil = Make<Image>("Stencil", canvas->transform(), {40, 20}, {30, 30});
    // The mask is open on one diagonal of its 2 × 2 blocks and closed on the other, so its edges
    // run through the middle of the masked child.
    stencil->SetSprite(Sprite::FromTexture(Texels(2, 2, {kRed, kNone, kNone, kRed})));
    stencil->gameObject()->AddComponent<Mask>();
    Make<Image>("Masked", stencil->transform(), {0, 0}, {60, 60})->SetColor(Color(0, 0, 1, 0.5f));
    group = Make<RectTransform>("Group", canvas->transform(), {0, 30}, {100, 30})
                ->gameObject()
                ->AddComponent<CanvasGroup>();
    label = Make<Text>("Label", group->transform(), {0, 0}, {100, 30});
    label->SetText("Hello");
    label->SetFontSize(20);
    label->SetColor(Color::white());
    film = Make<RawImage>("Film", canvas->transform(), {60, -30}, {32, 32});
    film->SetTexture(camera->targetTexture);
    painting = Texels(4, 4, std::vector<Color32>(16, kGreen));
    // With bilinear filtering a repainted texel also changes the pixels around it, so more has to
    // be drawn again than the texel's own square.
    painting->filterMode = FilterMode::Bilinear;
    paint = Make<RawImage>("Painting", canvas->transform(), {-60, 30}, {24, 24});
    paint->SetTexture(painting);
    fill = Make<Image>("Fill", canvas->transform(), {20, -30}, {20, 20});
    fill->type = Image::Type::Filled;
    fill->SetColor(Color::magenta());
    material = Material::Create("UI/Default");
    fill->material = material;
  }
  template <class T>
  T* Make(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    if constexpr (std::is_same_v<T, RectTransform>)
      return rt;
    else
      return rt->gameObject()->template AddComponent<T>();
  }

  // A frame: the rows UpdateScreen drew again (bottom up), both ways up checked against a fresh
  // drawing of the screen.
  int Update() {
    // The order matters: Step lets the film camera draw its target, then the layout is settled,
    // and only then are the two screens updated from the same state that the fresh drawing uses.
    Step();
    Canvas::ForceUpdateCanvases();
    int rows = 0;
    // A span excludes its last row, so the difference is its number of rows. The sum is 0 when
    // nothing was drawn and kH when everything was.
    for (const auto& span : screen.UpdateScreen()) rows += span.last - span.first;
    int shownRows = 0;
    for (const auto& span : shown.UpdateScreen()) shownRows += span.last - span.first;
    EXPECT_EQ(shownRows, rows);
    Compositor fresh(kW, kH);
    // A new compositor has no earlier frame to build on, so it serves as the reference. Stale rows
    // in the updated picture show up as a difference from it.
    fresh.RenderScreen();
    EXPECT_TRUE(std::equal(fresh.pixels().begin(), fresh.pixels().end(), screen.pixels().begin()))
        << FirstDifference(fresh, screen);
    // Row y from the bottom is stored at kH - 1 - y in the top-down picture: row 0 is compared
    // with stored row 89.
    for (int y = 0; y < kH; ++y)
      EXPECT_EQ(0, std::memcmp(fresh.pixels().data() + static_cast<size_t>(y) * kW * 4,
                               shown.pixels().data() + static_cast<size_t>(kH - 1 - y) * kW * 4, kW * 4))
          << "row " << y << " from the top";
    return rows;
  }
  // Used for the failure message alone. Reading by coordinates keeps it independent of how the
  // rows are stored.
  static std::string FirstDifference(const Compositor& a, const Compositor& b) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (a.GetPixel(x, y) != b.GetPixel(x, y))
          return "first at " + std::to_string(x) + ", " + std::to_string(y);
    return "";
  }

  Camera* main = nullptr;
  std::vector<SpriteRenderer*> sprites;
  GameObject* filmed = nullptr;
  Canvas* canvas = nullptr;
  Image *backdrop = nullptr, *clipped = nullptr, *stencil = nullptr, *fill = nullptr;
  RectMask2D* clip = nullptr;
  CanvasGroup* group = nullptr;
  Text* label = nullptr;
  RawImage *film = nullptr, *paint = nullptr;
  std::shared_ptr<Texture2D> painting;
  std::shared_ptr<Material> material;
  // Both compositors live as long as the test, because each update builds on the pixels that the
  // last one left behind.
  Compositor screen{kW, kH};
  Compositor shown{kW, kH, RowOrder::TopDown};
};

TEST_F(ScreenUpdateTest, EveryChangeToWhatIsDrawnIsDrawnAndNothingElseIs) {
  EXPECT_EQ(Update(), kH);  // the first frame: everything
  struct Case {
    const char* name;
    std::function<void()> change;
    bool draws;
  };
  // The cases run one after another on the same scene and build on each other. Setting the colour
  // "as it was" expects no drawing only because the case before set that same colour, so moving or
  // removing a case can change what others should expect.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a sprite moves",
       [&] {
         sprites[0]->transform()->SetPosition({-4.6f, 1.3f, 0});
       },
       true},
      {"a sprite turns",
       [&] {
         sprites[2]->transform()->SetEulerAngles({0, 0, 30});
       },
       true},
      {"a sprite's colour", [&] { sprites[1]->color = Color(1, 1, 1, 0.5f); }, true},
      {"a sprite's colour set as it was", [&] { sprites[1]->color = Color(1, 1, 1, 0.5f); }, false},
      {"a sprite flips", [&] { sprites[1]->flipX = true; }, true},
      {"a sprite shows another picture",
       [&] {
         sprites[2]->sprite =
             Sprite::Create(Texels(4, 4, std::vector<Color32>(16, kRed)), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 10);
       },
       true},
      {"a sprite's renderer is disabled", [&] { sprites[0]->SetEnabled(false); }, true},
      {"the text", [&] { label->SetText("Hellp"); }, true},
      {"the text's colour", [&] { label->SetColor(Color::yellow()); }, true},
      {"the text's size", [&] { label->SetFontSize(24); }, true},
      // Glyphs are told apart by their atlas and place: a new atlas is drawn again.
      {"the glyph atlases are dropped", [] { GlyphAtlas::Clear(); }, true},
      {"an object is switched off", [&] { stencil->gameObject()->SetActive(false); }, true},
      {"and on again", [&] { stencil->gameObject()->SetActive(true); }, true},
      {"an image is disabled", [&] { backdrop->SetEnabled(false); }, true},
      {"an image's colour", [&] { clipped->SetColor(Color(0, 1, 1, 0.4f)); }, true},
      {"the clipping rectangle",
       [&] {
         clip->GetComponent<RectTransform>()->SetSizeDelta({40, 34});
       },
       true},
      {"the clipping's padding", [&] { clip->padding = Vector4(3, 0, 0, 2); }, true},
      {"the mask's picture moves",
       [&] {
         stencil->rectTransform()->SetAnchoredPosition({36, 18});
       },
       true},
      {"the mask shows its picture", [&] { stencil->GetComponent<Mask>()->showMaskGraphic = false; }, true},
      {"the canvas group fades", [&] { group->alpha = 0.5f; }, true},
      {"drawing order", [&] { paint->transform()->SetAsFirstSibling(); }, true},
      {"the camera moves",
       [&] {
         main->transform()->SetPosition({0.5f, 0, -10});
       },
       true},
      {"the camera zooms", [&] { main->orthographicSize = 4; }, true},
      {"the background", [&] { main->backgroundColor = Color(0.2f, 0.1f, 0.1f, 1); }, true},
      {"the filmed sprite moves",
       [&] {
         // This change reaches the screen indirectly: the main camera doesn't film the sprite's
         // layer, but the film camera redraws its target and the raw image shows that target.
         filmed->transform()->SetPosition({0.3f, -0.2f, 0});
       },
       true},
      {"a painted texture's pixels",
       [&] {
         painting->SetPixels32(1, 1, 2, 2, std::vector<Color32>(4, kRed));
         painting->Apply();
       },
       true},
      {"a texture's filter", [&] { painting->filterMode = FilterMode::Point; }, true},
      {"a raw image's uv", [&] { paint->uvRect = Rect(0, 0, 0.5f, 0.5f); }, true},
      {"the fill amount", [&] { fill->SetFillAmount(0.4f); }, true},
      {"a material's colour", [&] { material->SetColor(Color(0.5f, 1, 1, 1)); }, true},
      {"the canvas's sorting", [&] { canvas->sortingOrder = 3; }, false},
      {"nothing again", [] {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    int rows = Update();
    // Drawing too little is caught inside Update by the comparison; this line catches drawing
    // without need. The second Update shows that the change was recorded and isn't drawn each
    // frame from then on.
    EXPECT_EQ(rows > 0, c.draws);
    // Drawn once; the next frame draws nothing again.
    EXPECT_EQ(Update(), 0);
  }
}

TEST_F(ScreenUpdateTest, OnlyTheRowsOfWhatChangedAreDrawnAgain) {
  Update();
  // A 10-pixel sprite moved 2 pixels up: its rows then and now, nearby rows drawn in one pass.
  sprites[2]->transform()->SetPosition({3, -0.8f, 0});
  int rows = Update();
  EXPECT_GT(rows, 0);
  // The sprite's centre goes from row 35 to 37, so it covered rows 30..39 and now covers 32..41:
  // 12 rows together. The other 16 are slack for joining nearby rows.
  EXPECT_LE(rows, 12 + 16);
  // The label and a sprite far apart: both places, not what lies between them.
  label->SetText("Help");
  sprites[0]->transform()->SetPosition({-5, -3, 0});
  rows = Update();
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, kH);
}

TEST_F(ScreenUpdateTest, RandomChangesAlwaysEndOnTheScreenDrawnAfresh) {
  Update();
  // The seed is fixed, so the generator yields the same numbers on each run and a failure can be
  // repeated.
  std::mt19937 rng(7);
  auto any = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // Each entry makes one random change through the fixture's pointers. The reordering entry picks
  // among 7 children, the number that SetUp puts directly under the canvas; an object added there
  // has to be counted in, or it is never picked.
  std::vector<std::function<void()>> changes = {
      [&] {
        sprites[rng() % 3]->transform()->SetPosition({any(-8, 8), any(-4.5f, 4.5f), 0});
      },
      [&] { sprites[rng() % 3]->color = Color(1, 1, 1, any(0, 1)); },
      [&] { sprites[rng() % 3]->sortingOrder = static_cast<int>(rng() % 3); },
      [&] { label->SetText(std::string(1 + rng() % 6, static_cast<char>('a' + rng() % 26))); },
      [&] { group->alpha = any(0, 1); },
      [&] {
        clipped->rectTransform()->SetAnchoredPosition({any(-40, 40), any(-30, 30)});
      },
      [&] {
        clip->GetComponent<RectTransform>()->SetAnchoredPosition({any(-60, 60), any(-30, 30)});
      },
      [&] {
        stencil->rectTransform()->SetAnchoredPosition({any(-60, 60), any(-30, 30)});
      },
      [&] { stencil->gameObject()->SetActive(rng() % 2 == 0); },
      [&] { canvas->transform()->GetChild(static_cast<int>(rng() % 7))->SetAsLastSibling(); },
      [&] {
        filmed->transform()->SetPosition({any(-1, 1), any(-1, 1), 0});
      },
      [&] {
        painting->SetPixels32(static_cast<int>(rng() % 4), 0, 1, 1,
                              std::vector<Color32>{Color32(static_cast<uint8_t>(rng()), 0, 0, 255)});
        painting->Apply();
      },
      [&] { fill->SetFillAmount(any(0, 1)); },
      [&] {
        main->transform()->SetPosition({any(-1, 1), any(-1, 1), -10});
      },
      [] {},
  };
  int partial = 0;
  // Stops at the first failure, since later frames build on the wrong picture and would just
  // repeat the report.
  for (int i = 0; i < 300 && !HasFailure(); ++i) {
    int n = 1 + static_cast<int>(rng() % 2);
    // One or two changes fall into the same frame, so combinations are tried too, including a
    // change that undoes or hides the other.
    for (int k = 0; k < n; ++k) changes[rng() % changes.size()]();
    int rows = Update();
    partial += rows > 0 && rows < kH;
  }
  // An update that drew the full screen each time would pass all the comparisons. Requiring more
  // than 30 partly drawn frames shows that rows really are being left out.
  EXPECT_GT(partial, 30);
}

TEST_F(ScreenUpdateTest, DrawingBesideTheUpdatesMakesTheNextOneDrawEverything) {
  Update();
  // Both compositors are drawn on, because Update demands the same number of rows from each.
  // Drawing by hand leaves pixels that the scene doesn't account for, so no old row can be kept.
  screen.FillRect(Rect(0, 0, 10, 10), Color::red());
  shown.FillRect(Rect(0, 0, 10, 10), Color::red());
  EXPECT_EQ(Update(), kH);
  shown.Invalidate();
  screen.Invalidate();
  EXPECT_EQ(Update(), kH);
  // An update may not start while a clip is open, as it would confine the drawing to part of the
  // screen. The clip is popped afterwards so that the compositor is left as it was.
  screen.PushClipRect(Rect(0, 0, 10, 10));
  EXPECT_THROW(screen.UpdateScreen(), InvalidOperationException);
  screen.PopClip();
}

TEST(CompositorRowsTest, ScaledTintedRowsMatchPixelByPixelSampling) {
  // Texels in every channel, wide enough for rows read four at a time; shrunk and enlarged,
  // tinted or not, against the same picture drawn pixel by pixel (through a mask).
  auto tex = Texture2D::Create(23, 9, TextureFormat::RGBA32, false);
  std::vector<Color32> texels;
  // The products wrap round at 256, which spreads the values over all channels. The width of 23 is
  // five groups of four and three texels over, so the remainder is exercised too.
  for (int i = 0; i < 23 * 9; ++i)
    texels.emplace_back(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i * 11),
                        static_cast<uint8_t>(i * 5), static_cast<uint8_t>(i % 4 ? 255 : 90));
  tex->SetPixels32(texels);
  tex->Apply();
  auto sprite = Sprite::Create(tex, Rect(0, 0, 23, 9), {0.5f, 0.5f});
  // The three sizes shrink the picture both ways, enlarge it about threefold, and keep its width
  // while shrinking its height. All start at fractional positions.
  for (Rect dest : {Rect(1.4f, 2.2f, 11, 5), Rect(2.3f, 1.6f, 70, 27), Rect(0.2f, 0.3f, 23, 6)})
    for (Color tint : {Color::white(), Color(0.3f, 0.9f, 0.6f, 0.8f)}) {
      Compositor rows(80, 32), pixels(80, 32);
      rows.Clear(Color::white());
      rows.DrawSprite(*sprite, dest, tint);
      pixels.Clear(Color::white());
      // A mask filled over the whole picture hides nothing but makes the sprite be sampled pixel
      // by pixel, which gives the reference.
      pixels.BeginMask();
      pixels.FillRect(Rect(0, 0, 80, 32), Color::white());
      pixels.EndMask();
      pixels.DrawSprite(*sprite, dest, tint);
      pixels.PopClip();
      int worst = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 80; ++x) {
          Color32 a = rows.GetPixel(x, y), b = pixels.GetPixel(x, y);
          worst = std::max(
              {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
      EXPECT_LE(worst, 2) << dest.width << " pixels wide, tint " << tint.g;
    }
}

TEST(CompositorRowsTest, TopDownRowsReadAndCopyAsBottomUpOnes) {
  for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
    Compositor out(3, 2, order);
    out.Clear(Color::black());
    out.FillRect(Rect(0, 0, 3, 1), Color::red());  // the bottom row
    EXPECT_EQ(out.GetPixel(1, 0), kRed);
    EXPECT_EQ(out.GetPixel(1, 1), Color32(0, 0, 0, 255));
    const uint8_t* first = out.pixels().data();
    // Coordinates mean the same in both orders, but memory doesn't: the first stored row is the
    // red bottom one when bottom-up and the black top one when top-down.
    EXPECT_EQ(first[0], order == RowOrder::BottomUp ? 255 : 0);
    EXPECT_EQ(Color32(out.ToTexture()->GetPixel(2, 0)), kRed);
    RenderTexture target(3, 2);
    out.CopyTo(target);
    // Copies come out bottom row first whatever the source's order, so the first byte is red both
    // times.
    EXPECT_EQ(target.pixels()[0], 255);
  }
}

TEST(CompositorFillTest, SolidRowsBlendAsPixelByPixel) {
  // Rows of every length round the four-pixel steps, over opaque, translucent and clear pixels,
  // against the one-pixel blend of a one-pixel-wide fill.
  const Color fills[] = {Color(1, 0.5f, 0.25f, 0.5f), Color(0.2f, 0.9f, 0.4f, 0.1f), Color(0, 0, 1, 1),
                         Color(1, 1, 1, 0)};
  for (Color fillColour : fills)
    for (int width = 1; width <= 13; ++width) {
      Compositor rows(16, 3), pixels(16, 3);
      for (Compositor* out : {&rows, &pixels}) {
        out->Clear(Color(0.3f, 0.6f, 0.9f, 1));
        // Translucent and clear pixels under rows 1 and 2.
        const uint8_t translucent[4] = {10, 20, 30, 128}, clear[4] = {0, 0, 0, 0}, most[4] = {90, 0, 9, 200};
        // The special pixels are written straight into memory at x 5 of row 1 and x 2 and 9 of row
        // 2. Depending on the width they lie inside the fill or beyond it, so pixels past its end
        // are checked for being left alone.
        std::copy_n(translucent, 4, out->pixels().data() + (16 + 5) * 4);
        std::copy_n(clear, 4, out->pixels().data() + (32 + 2) * 4);
        std::copy_n(most, 4, out->pixels().data() + (32 + 9) * 4);
      }
      rows.FillRect(Rect(1, 0, static_cast<float>(width), 3), fillColour);
      // Fills one pixel wide never hold a group of four, so they go through the single-pixel
      // blend.
      for (int x = 1; x < 1 + width; ++x) pixels.FillRect(Rect(static_cast<float>(x), 0, 1, 3), fillColour);
      // The bytes have to be identical, with no tolerance as in the sampling tests: a fill must
      // not show where its groups of four end.
      EXPECT_TRUE(std::equal(rows.pixels().begin(), rows.pixels().end(), pixels.pixels().begin()))
          << width << " pixels of alpha " << fillColour.a;
    }
}

}  // namespace
}  // namespace Engine
