/*
 * Checks the static steps of the snapshot on small textures and names, then the whole capture in a
 * stepped world. The painting is also compared with a slow reference that sets pixel by pixel. The
 * fixture builds a 1000 x 500 scene whose canvas units equal screen pixels and lets a test choose
 * the free storage. Its tests call Capture and step the world until the completion has run, then
 * look at the picture, the scene and the album folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "activities/colour/colouringplay/ScreenShotModule.h"
#include "activities/common/SceneKit.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/device/PhotoGallery.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Colouring {
namespace {

namespace Kit = Activities::SceneKit;

TEST(ScreenShotModuleGeometryTest, AreaOnTheCanvasGivesTheReadRectangleAndTheShownPhoto) {
  struct Case {
    Engine::Vector2 areaSize, areaAt;
    float x0, y0;
    int w, h, readX, readY;
    float shownW, shownH;
  };
  // A centred landscape area, the same one moved by (100, 50), and a portrait one. The move shifts
  // the corner from (480, 270) to (580, 320) and leaves the sizes alone; in the portrait case the
  // height of 980 becomes the 700 side, so the width is 560 * 700 / 980 = 400.
  for (auto& c : {Case{{960, 540}, {0, 0}, 480, 270, 980, 560, 470, 260, 700, 400},
                  Case{{960, 540}, {100, 50}, 580, 320, 980, 560, 570, 310, 700, 400},
                  Case{{540, 960}, {0, 0}, 690, 60, 560, 980, 680, 50, 400, 700}}) {
    auto g = ScreenShotModule::Measure({1920, 1080}, {0, 0}, c.areaSize, c.areaAt, 1920, 1080, 10);
    EXPECT_FLOAT_EQ(g.x0, c.x0) << c.areaAt.x;
    EXPECT_FLOAT_EQ(g.y0, c.y0) << c.areaAt.x;
    EXPECT_EQ(g.w, c.w);
    EXPECT_EQ(g.h, c.h);
    EXPECT_EQ(g.readX, c.readX);
    EXPECT_EQ(g.readY, c.readY);
    EXPECT_FLOAT_EQ(g.shownW, c.shownW);
    EXPECT_FLOAT_EQ(g.shownH, c.shownH);
    EXPECT_FLOAT_EQ(g.frameW, c.shownW + 50);
    EXPECT_FLOAT_EQ(g.frameH, c.shownH + 50);
  }
}

TEST(ScreenShotModulePaintTest, OffScreenPixelsAreWhiteAndBorderAndWatermarkArePainted) {
  auto screen = Engine::Texture2D::Create(4, 4);
  // Red follows x and green follows y, so each pixel has its own colour and a shifted read would
  // show.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) screen->SetPixel(x, y, {x / 4.0f, y / 4.0f, 0.5f, 1});
  // A rectangle hanging over the bottom-left corner.
  auto read = ScreenShotModule::ReadScreenRect(*screen, -1, -1, 3, 3);
  ASSERT_EQ(read->width(), 3);
  EXPECT_EQ(read->format(), Engine::TextureFormat::RGB24);
  // Picture pixel (i, j) is screen pixel (i - 1, j - 1), so (0, 0) and (2, 0) lie below the
  // screen, and (1, 1) is the screen's corner.
  EXPECT_EQ(read->GetPixel(0, 0), Engine::Color::white());
  EXPECT_EQ(read->GetPixel(2, 0), Engine::Color::white());
  EXPECT_EQ(read->GetPixel(1, 1), screen->GetPixel(0, 0));
  EXPECT_EQ(read->GetPixel(2, 2), screen->GetPixel(1, 1));
  // Wholly off the screen: all white.
  auto off = ScreenShotModule::ReadScreenRect(*screen, 10, 10, 2, 2);
  EXPECT_EQ(off->GetPixel(1, 1), Engine::Color::white());

  auto picture = Engine::Texture2D::Create(12, 10, Engine::TextureFormat::RGB24);
  std::vector<Engine::Color> black(120, Engine::Color{0, 0, 0, 1});
  picture->SetPixels(black);
  ScreenShotModule::PaintBorderLine(*picture, 12, 10, 2);
  struct Pixel {
    int x, y;
    bool white;
  };
  // With a border of 2 on 12 x 10, columns 0, 1, 10 and 11 and rows 0, 1, 8 and 9 are white. The
  // two black samples, (2, 2) and (9, 7), are opposite corners of the inside, where a border one
  // pixel too wide would show.
  for (auto p : {Pixel{0, 0, true}, Pixel{1, 5, true}, Pixel{10, 5, true}, Pixel{5, 8, true},
                 Pixel{2, 2, false}, Pixel{9, 7, false}})
    EXPECT_EQ(picture->GetPixel(p.x, p.y) == Engine::Color::white(), p.white) << p.x << "," << p.y;

  auto mark = Engine::Texture2D::Create(2, 2);
  // One pixel for each way of blending: opaque, half transparent, fully transparent and opaque
  // white.
  mark->SetPixel(0, 0, {1, 0, 0, 1});
  mark->SetPixel(1, 0, {0, 0, 1, 0.5f});
  mark->SetPixel(0, 1, {0, 1, 0, 0});
  mark->SetPixel(1, 1, {1, 1, 1, 1});
  ScreenShotModule::PaintLogo(*picture, *mark, 2);
  // Top-right, inset by the border: mark (i, j) on (12 - 2 - 2 + i, 10 - 2 - 2 + j).
  EXPECT_EQ(picture->GetPixel(8, 6), (Engine::Color{1, 0, 0, 1}));
  // Half of blue over black gives 0.5, which 8-bit channels can't hold exactly, hence the
  // tolerance.
  auto half = picture->GetPixel(9, 6);
  EXPECT_NEAR(half.b, 0.5f, 0.01f);
  EXPECT_NEAR(half.r, 0, 0.01f);
  // The transparent green pixel must leave the black below it untouched.
  EXPECT_EQ(picture->GetPixel(8, 7), (Engine::Color{0, 0, 0, 1}));
}

// The border and the watermark painted pixel by pixel, as the reference for the block writes.
void PaintPixelByPixel(Engine::Texture2D& texture, const Engine::Texture2D& mark, int width, int height, int border) {
  // Runs past the texture's edge when the painted size is larger, leaving the placing to SetPixel
  // as PaintBorderLine does in that case.
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (col < border || col >= width - border || row < border || row >= height - border)
        texture.SetPixel(col, row, Engine::Color::white());
  const int left = texture.width() - border - mark.width(), bottom = texture.height() - border - mark.height();
  for (int j = 0; j < mark.height(); ++j)
    for (int i = 0; i < mark.width(); ++i) {
      const int x = left + i, y = bottom + j;
      // Skips the mark's pixels off the texture one at a time, where PaintLogo clips the whole
      // block beforehand.
      if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) continue;
      auto m = mark.GetPixel(i, j);
      if (m.a <= 0) continue;
      auto p = texture.GetPixel(x, y);
      texture.SetPixel(x, y, {p.r + (m.r - p.r) * m.a, p.g + (m.g - p.g) * m.a, p.b + (m.b - p.b) * m.a, 1});
    }
}

TEST(ScreenShotModulePaintTest, BorderAndWatermarkMatchAPaintingPixelByPixel) {
  struct Case {
    int w, h, paintW, paintH, border, markW, markH;
    Engine::TextureFormat format;
  };
  // Sizes that reach the different branches. At 9 x 7 with a border of 4 the rows below 4 and from
  // 3 up overlap, so everything turns white. With a border of -2 no border is drawn, and the
  // mark's one pixel on the picture is its first, with alpha 0, so the page must stay unchanged.
  // The 40 wide mark starts at 6 - 1 - 40 = -35, so its columns 35 to 39 are the ones painted.
  for (auto& c : {Case{980, 560, 980, 560, 10, 200, 60, Engine::TextureFormat::RGB24},
                  Case{12, 10, 12, 10, 2, 3, 3, Engine::TextureFormat::RGBA32},
                  Case{9, 7, 9, 7, 4, 5, 5, Engine::TextureFormat::RGB24},     // borders meet
                  Case{8, 8, 8, 8, 0, 12, 12, Engine::TextureFormat::RGB24},   // mark larger than the picture
                  Case{8, 8, 8, 8, -2, 3, 3, Engine::TextureFormat::RGB24},
                  Case{10, 6, 6, 4, 1, 2, 2, Engine::TextureFormat::RGB24},    // a part of the picture
                  Case{6, 4, 9, 5, 1, 2, 2, Engine::TextureFormat::RGB24},     // past the edge
                  Case{6, 6, 6, 6, 1, 40, 2, Engine::TextureFormat::RGB24}}) { // mark off to the left
    std::vector<Engine::Color> page(static_cast<size_t>(c.w) * c.h);
    // The three periods differ, so a misplaced block would change the colours. The alpha of 0.5
    // tells untouched pixels from painted ones, which become 1, in the format that keeps alpha.
    for (size_t k = 0; k < page.size(); ++k)
      page[k] = {static_cast<float>(k % 7) / 7, static_cast<float>(k % 11) / 11, static_cast<float>(k % 3) / 3, 0.5f};
    std::vector<Engine::Color> logo(static_cast<size_t>(c.markW) * c.markH);
    // Alpha runs through 0, 1/3, 2/3 and 1, so skipped, blended and covering pixels all occur in
    // the larger marks.
    for (size_t k = 0; k < logo.size(); ++k) logo[k] = {1, 0.4f, 0.2f, static_cast<float>(k % 4) / 3};
    auto mark = Engine::Texture2D::Create(c.markW, c.markH);
    mark->SetPixels(logo);
    auto fast = Engine::Texture2D::Create(c.w, c.h, c.format), slow = Engine::Texture2D::Create(c.w, c.h, c.format);
    fast->SetPixels(page);
    slow->SetPixels(page);
    // Border first, then mark, as in the reference: where a wide mark reaches over the left
    // border, its blended pixels depend on the white below.
    ScreenShotModule::PaintBorderLine(*fast, c.paintW, c.paintH, c.border);
    ScreenShotModule::PaintLogo(*fast, *mark, c.border);
    PaintPixelByPixel(*slow, *mark, c.paintW, c.paintH, c.border);
    // Exact equality holds because both ways compute the same blend. The drawn pixels are compared
    // as well after Apply, so block writes have to reach that copy too.
    EXPECT_EQ(fast->GetPixels32(), slow->GetPixels32()) << c.w << "x" << c.h << " border " << c.border;
    fast->Apply();
    slow->Apply();
    EXPECT_EQ(*fast->DrawnPixels(), *slow->DrawnPixels()) << c.w << "x" << c.h << " border " << c.border;
  }
}

TEST(ScreenShotModuleNamingTest, NamesFromTheTimeAndNoFileIsOverwritten) {
  EXPECT_EQ(ScreenShotModule::FileName("Coloring", Engine::DateTime(2024, 1, 31, 15, 45, 2)),
            "Coloring_20240131-154502.jpg");
  // A slash in the image name would otherwise split the path into folders.
  EXPECT_EQ(ScreenShotModule::FileName("my/pic", Engine::DateTime(2024, 1, 31, 15, 45, 2)),
            "my_pic_20240131-154502.jpg");
  Peers::TestInstall install;
  auto folder = install.Folder().Path();
  EXPECT_EQ(ScreenShotModule::FreeFileName(folder, "a.jpg"), "a.jpg");
  // The temporary stream closes at the end of the statement, so the file exists before the next
  // call looks for it.
  std::ofstream(folder + "/a.jpg") << "x";
  EXPECT_EQ(ScreenShotModule::FreeFileName(folder, "a.jpg"), "a_1.jpg");
  std::ofstream(folder + "/a_1.jpg") << "x";
  EXPECT_EQ(ScreenShotModule::FreeFileName(folder, "a.jpg"), "a_2.jpg");
}

// Scene with a red 400 x 200 capture area centred on a full-screen board. No watermark or sound is
// set, so those steps are skipped.
class ScreenShotModuleTest : public Engine::TestWorld {
 protected:
  ScreenShotModuleTest() {
    Engine::Screen::SetResolution(1000, 500);
    // Sends saved pictures into the test's own folder, where Saved can count them.
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Pictures");
    auto* canvas = Kit::Canvas("Canvas");
    // The capture area is measured on a full-screen panel of the canvas.
    auto* board = Kit::Rect("Board", canvas->transform(), {0, 0}, {1000, 500});
    auto* root = board;
    auto* area = Kit::Image("Area", root, {0, 0}, {400, 200});
    area->SetColor({1, 0, 0, 1});
    auto* frame = Kit::Rect("Frame", root, {}, {450, 250});
    frame->gameObject()->SetActive(false);
    auto* shown = Kit::Image("Photo", frame, {}, {400, 200});
    auto* black = Kit::Image("Black", root, {}, {1000, 500});
    black->SetColor({0, 0, 0, 0.6f});
    black->gameObject()->SetActive(false);
    auto* white = Kit::Image("White", root, {}, {1000, 500});
    white->gameObject()->SetActive(false);
    auto* object = Engine::GameObject::Create("ScreenShot");
    module = object->AddComponent<ScreenShotModule>();
    module->canvas = board;
    module->angle = area->rectTransform();
    module->screenImage = shown;
    module->frame = frame;
    module->black = black;
    module->white = white;
    // Reads the member at the time of the call, so a test can change freeMegabytes between
    // captures.
    module->availableSpace = [this] { return freeMegabytes; };
    // Lets the module's Start run, which registers it as the instance.
    Step();
  }
  std::set<std::string> Saved() const {
    std::set<std::string> names;
    auto folder = Engine::PhotoGallery::Root() / VeskGalleryManager::FolderName;
    // Before the first save the album folder may not exist, which counts as no pictures.
    if (std::filesystem::exists(folder))
      for (auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
  }

  Peers::TestInstall install;
  ScreenShotModule* module = nullptr;
  float freeMegabytes = 100;
};

TEST_F(ScreenShotModuleTest, TheFramedAreaIsSavedAsJpegAndTheCompletionRunsUnderThePhoto) {
  EXPECT_EQ(ScreenShotModule::Instance(), module);
  int done = 0;
  module->Capture([&] { ++done; });
  // At most 1.5 seconds of steps: enough for 0.1 of flash, 1 of fade and the waits between them,
  // and it stops as soon as the completion has run.
  for (int i = 0; i < 30 && done == 0; ++i) Step(0.05f);
  ASSERT_EQ(done, 1);
  auto* picture = module->lastPicture().get();
  ASSERT_NE(picture, nullptr);
  // The area's 400 x 200 plus a border of 10 on each side.
  EXPECT_EQ(picture->width(), 420);
  EXPECT_EQ(picture->height(), 220);
  // The child's picture inside the white border.
  auto inside = picture->GetPixel(210, 110);
  EXPECT_NEAR(inside.r, 1, 0.02f);
  EXPECT_NEAR(inside.g, 0, 0.02f);
  EXPECT_EQ(picture->GetPixel(3, 3), Engine::Color::white());
  // FlashOut turns the white image off just before the completion, while the black one stays on
  // behind the photo. The frame's shrink takes 0.3 seconds and is over by then.
  EXPECT_TRUE(module->black->gameObject()->activeSelf());
  EXPECT_FALSE(module->white->gameObject()->activeSelf());
  EXPECT_EQ(module->frame->localScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_EQ(module->screenImage->rectTransform()->sizeDelta(), (Engine::Vector2{700, 700 * 220 / 420.0f}));

  ASSERT_TRUE(std::filesystem::exists(module->lastSavedPath()));
  std::ifstream in(module->lastSavedPath(), std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The starting size doesn't matter, as LoadImage takes the size of the decoded picture.
  auto decoded = Engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(decoded->LoadImage(bytes));
  EXPECT_EQ(decoded->width(), 420);
  EXPECT_EQ(decoded->height(), 220);

  // A second capture keeps the first file.
  auto first = module->lastSavedPath();
  // Within the same second the time stamp repeats and the name gets "_1"; in a later second the
  // stamp itself differs. Either way the path is new and both files remain.
  module->Capture([&] { ++done; });
  for (int i = 0; i < 30 && done == 1; ++i) Step(0.05f);
  EXPECT_NE(module->lastSavedPath(), first);
  EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(ScreenShotModuleTest, TooLittleStorageShowsTheMessageAndSavesNothing) {
  struct Case {
    float free;
    bool captures;
  };
  // One value on each side of the default AvailableSpaceOnline of 10; exactly 10 is enough.
  for (auto c : {Case{9, false}, Case{10, true}}) {
    freeMegabytes = c.free;
    *MessageBoxPopup::onClickYes = nullptr;
    int done = 0;
    // Counted anew for each case, so the check is on what this capture adds.
    size_t before = Saved().size();
    module->Capture([&] { ++done; });
    if (!c.captures) {
      // A handler set here shows that the message box was opened, as it was cleared before
      // Capture. Calling it stands for the press that starts AfterStorageMessage, and with it the
      // completion.
      ASSERT_TRUE(*MessageBoxPopup::onClickYes);
      (*MessageBoxPopup::onClickYes)();
    }
    for (int i = 0; i < 30 && done == 0; ++i) Step(0.05f);
    EXPECT_EQ(done, 1) << c.free;
    EXPECT_EQ(Saved().size(), before + (c.captures ? 1 : 0)) << c.free;
  }
}

}  // namespace
}  // namespace Colouring
