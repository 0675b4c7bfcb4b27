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
  *RenderTexture::active = target;
  Texture2D read(4, 4, TextureFormat::RGB24, false);
  read.ReadPixels(Rect(6, 6, 4, 4), 0, 0);
  EXPECT_EQ(read.GetPixel(2, 2), Color::green());
  EXPECT_THROW(read.ReadPixels(Rect(14, 14, 4, 4), 0, 0), ArgumentException);
  RenderTexture::active->reset();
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
