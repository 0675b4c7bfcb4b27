#include "platform/assets/Compositor.h"

#include <gtest/gtest.h>

#include "platform/assets/ImageCodec.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TestWorld.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

#include <fstream>

namespace Engine {
namespace {

std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
  auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
  std::vector<Color> px(static_cast<size_t>(w) * h, c);
  tex->SetPixels(px);
  tex->Apply();
  return tex;
}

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
  auto mixed = out.GetPixel(12, 3);
  EXPECT_NEAR(mixed.r, 127, 2);
  EXPECT_EQ(mixed.b, 255);
  EXPECT_EQ(mixed.a, 255);
  // Drawing off the edges is clipped.
  out.DrawSprite(*Sprite::FromTexture(red), Rect(-2, -2, 100, 100), Color::white());
  EXPECT_EQ(out.GetPixel(19, 9), Color32(255, 0, 0, 255));
}

TEST(CompositorTest, BrushStampsAndShapesPaintRealPixels) {
  Compositor out(16, 16);
  out.Clear(Color::clear());
  auto brush = Solid(3, 3, Color::white());
  out.Stamp(*brush, {8, 8}, {4, 4}, Color::green());
  EXPECT_EQ(out.GetPixel(8, 8), Color32(0, 255, 0, 255));
  EXPECT_EQ(out.GetPixel(6, 6), Color32(0, 255, 0, 255));
  EXPECT_EQ(out.GetPixel(5, 5), Color32(0, 0, 0, 0));
  out.FillTriangle({0, 0}, {4, 0}, {0, 4}, Color::blue());
  EXPECT_EQ(out.GetPixel(0, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(out.GetPixel(3, 3), Color32(0, 0, 0, 0));
  auto tex = out.ToTexture();
  EXPECT_EQ(tex->GetPixel(8, 8), Color::green());
  auto png = out.EncodeToPNG();
  EXPECT_EQ(ImageCodec::Probe(png).width, 16);
  auto target = std::make_shared<RenderTexture>(16, 16);
  out.CopyTo(*target);
  RenderTexture::active = target;
  Texture2D read(4, 4, TextureFormat::RGB24, false);
  read.ReadPixels(Rect(6, 6, 4, 4), 0, 0);
  EXPECT_EQ(read.GetPixel(2, 2), Color::green());
  EXPECT_THROW(read.ReadPixels(Rect(14, 14, 4, 4), 0, 0), ArgumentException);
  RenderTexture::active.reset();
  EXPECT_THROW(read.ReadPixels(Rect(0, 0, 1, 1), 0, 0), InvalidOperationException);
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
  void Open(int width, int height) {
    Screen::SetResolution(width, height);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  static RectTransform* Child(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  Image* MakeImage(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color,
                   std::shared_ptr<Sprite> sprite = nullptr) {
    auto* image = Child(name, parent ? parent : canvas->transform(), position, size)
                      ->gameObject()
                      ->AddComponent<Image>();
    image->SetColor(color);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
  }
  Compositor& Render() {
    Canvas::ForceUpdateCanvases();
    frame = std::make_unique<Compositor>(Screen::width(), Screen::height());
    frame->RenderScreen();
    return *frame;
  }
  // Pixels of the frame that satisfy `test`, and whether each lies in `allowed`.
  template <class Test, class Allowed>
  std::pair<int, int> CountInside(Test test, Allowed allowed) const {
    int total = 0, inside = 0;
    for (int y = 0; y < frame->height(); ++y)
      for (int x = 0; x < frame->width(); ++x)
        if (test(frame->GetPixel(x, y))) {
          ++total;
          inside += allowed(x, y) ? 1 : 0;
        }
    return {total, inside};
  }
  static bool Red(Color32 c) { return c.r > 200 && c.g < 50 && c.b < 50; }

  Canvas* canvas = nullptr;
  std::unique_ptr<Compositor> frame;
};

// Each glyph's pixels against FreeType's bitmap of it: coverage drawn white on black reads back
// as the coverage itself. Returns the summed difference over the summed coverage.
float GlyphMismatch(const Compositor& frame, Text& text, int* glyphsChecked) {
  const TextGenerator& layout = text.cachedTextGenerator();
  double difference = 0, coverage = 0;
  for (const UIGlyphInfo& g : layout.glyphs()) {
    const Font& face = text.font()->GlyphFace(g.character, g.style);
    GlyphBitmap bitmap;
    face.RasterizeOwnGlyph(g.character, static_cast<float>(g.size), bitmap);
    Vector3 pen = text.transform()->TransformPoint({g.pen.x, g.pen.y, 0});
    int left = static_cast<int>(std::round(pen.x)) + bitmap.left;
    int top = static_cast<int>(std::round(pen.y)) + bitmap.top;
    for (int j = 0; j < bitmap.height; ++j)
      for (int i = 0; i < bitmap.width; ++i) {
        int expected = bitmap.coverage[static_cast<size_t>(j) * bitmap.width + i];
        int drawn = frame.GetPixel(left + i, top - 1 - j).r;
        // Neighbours may overlap a glyph's box (joined letters, kerning): only less is wrong.
        difference += drawn < expected ? expected - drawn : 0;
        coverage += expected;
      }
    ++*glyphsChecked;
  }
  return coverage > 0 ? static_cast<float>(difference / coverage) : 1.0f;
}

TEST_F(SceneRenderTest, TextsInEnglishKoreanAndArabicShowTheirGlyphs) {
  Open(900, 360);
  struct Case {
    const char* name;
    std::string text;
    Vector2 position;
  };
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
    EXPECT_LT(GlyphMismatch(frame, *texts[k], &checked), 0.02f);
    EXPECT_GE(checked, 5);
  }
  // Hangul comes from the fallback font; Arabic letters take their joined forms and run from
  // right to left: the leftmost glyph is the text's last letter.
  const Font& font = *texts[1]->font();
  EXPECT_FALSE(font.HasCharacter(U'안'));
  EXPECT_NE(&font.GlyphFace(U'안'), &font);
  EXPECT_TRUE(font.GlyphFace(U'안').HasCharacter(U'안'));
  const auto& arabic = texts[2]->cachedTextGenerator().glyphs();
  ASSERT_FALSE(arabic.empty());
  auto leftmost =
      std::min_element(arabic.begin(), arabic.end(),
                       [](const UIGlyphInfo& a, const UIGlyphInfo& b) { return a.pen.x < b.pen.x; });
  EXPECT_EQ(leftmost->charIndex, 12);
  EXPECT_TRUE(std::all_of(arabic.begin(), arabic.end(), [](const UIGlyphInfo& g) {
    return g.character >= 0xFE70 && g.character <= 0xFEFF;
  }));
}

}  // namespace
}  // namespace Engine
