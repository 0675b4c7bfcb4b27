/*
 * Takes a picture of an area of the screen, saves it into the device album and plays a flash with
 * the framed photo. Capture checks the storage, then CaptureRoutine measures, reads and paints
 * into picture_ and starts FlashIn, which saves and afterwards starts FlashOut and FrameShrink
 * side by side. The completion kept in act runs at the end of FlashOut, or from
 * AfterStorageMessage when storage is short. Both act and picture_ are single slots shared by
 * these routines, so one capture should end before the next begins.
 */
#include "activities/colour/colouringplay/ScreenShotModule.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "activities/common/ColoringScreenCapture.h"
#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/EmbeddedChecker.h"
#include "platform/device/PhotoGallery.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "web/WebServiceSettings.h"

namespace Colouring {

Engine::PerWorld<Engine::Ref<ScreenShotModule>> ScreenShotModule::instance;

ScreenShotModule::Geometry ScreenShotModule::Measure(Engine::Vector2 canvasSize, Engine::Vector2 canvasAt,
                                                     Engine::Vector2 areaSize, Engine::Vector2 areaAt,
                                                     int screenW, int screenH, int border) {
  Geometry g;
  const float W = static_cast<float>(screenW), H = static_cast<float>(screenH);
  // Half the size difference is the corner of a centred area, and the offset between the two
  // positions shifts it; dividing by the canvas size turns units into a share of the screen. A 960
  // wide area at 100 on a 1920 canvas and screen gives (960 / 2 + 100) / 1920 * 1920 = 580.
  g.x0 = ((canvasSize.x - areaSize.x) / 2 - (canvasAt.x - areaAt.x)) / canvasSize.x * W;
  g.y0 = ((canvasSize.y - areaSize.y) / 2 - (canvasAt.y - areaAt.y)) / canvasSize.y * H;
  // The border is added in screen pixels after scaling, so it keeps its width at every resolution:
  // 960 becomes 980 with a border of 10. The read corner moves out by the same border to keep the
  // area centred in the picture.
  g.w = static_cast<int>(areaSize.x / canvasSize.x * W) + 2 * border;
  g.h = static_cast<int>(areaSize.y / canvasSize.y * H) + 2 * border;
  g.readX = static_cast<int>(g.x0) - border;
  g.readY = static_cast<int>(g.y0) - border;
  // Scales the longer side, border included, to 700 units and keeps the proportions: 980 x 560 is
  // shown as 700 x 400. The frame is 50 larger each way, which leaves 25 around a centred photo.
  const float k = 700.0f / static_cast<float>(std::max(g.w, g.h));
  g.shownW = k * static_cast<float>(g.w);
  g.shownH = k * static_cast<float>(g.h);
  g.frameW = g.shownW + 50;
  g.frameH = g.shownH + 50;
  return g;
}

std::shared_ptr<Engine::Texture2D> ScreenShotModule::ReadScreenRect(const Engine::Texture2D& screen, int x,
                                                                    int y, int w, int h) {
  auto texture =
      Engine::Texture2D::Create(std::max(1, w), std::max(1, h), Engine::TextureFormat::RGB24, true);
  std::vector<Engine::Color> pixels(
      static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()), Engine::Color::white());
  // Only the part on the screen is read; the rest stays white.
  const int left = std::max(0, x), bottom = std::max(0, y);
  const int right = std::min(screen.width(), x + w), top = std::min(screen.height(), y + h);
  // A rectangle wholly off the screen, or one with no width or height, fails this test. That also
  // guards the indexing below, which uses w as the row length although the texture is at least 1
  // wide.
  if (right > left && top > bottom) {
    auto block = screen.GetPixels(left, bottom, right - left, top - bottom);
    for (int row = bottom; row < top; ++row)
      for (int col = left; col < right; ++col) {
        // The block counts from the clipped corner, the picture from (x, y). With x = y = -1 and w
        // = 3, screen pixel (0, 0) is the block's first and lands at index 1 * 3 + 1 = 4, the
        // picture's (1, 1).
        auto c = block[static_cast<size_t>(row - bottom) * static_cast<size_t>(right - left) +
                       static_cast<size_t>(col - left)];
        c.a = 1;
        pixels[static_cast<size_t>(row - y) * static_cast<size_t>(w) + static_cast<size_t>(col - x)] = c;
      }
  }
  texture->SetPixels(pixels);
  return texture;
}

void ScreenShotModule::PaintBorderLine(Engine::Texture2D& texture, int width, int height, int border) {
  if (width > texture.width() || height > texture.height()) {
    // Past the texture's edge pixels wrap as SetPixel places them.
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        if (col < border || col >= width - border || row < border || row >= height - border)
          texture.SetPixel(col, row, Engine::Color::white());
    return;
  }
  // With a border of zero or less no pixel meets the border condition, and the casts to size_t
  // below need positive sizes.
  if (width <= 0 || height <= 0 || border <= 0) return;
  // Whole rows at the bottom and the top, the two sides' runs between them.
  const std::vector<Engine::Color32> white(static_cast<size_t>(width), Engine::Color32(255, 255, 255, 255));
  const int side = std::min(border, width);
  for (int row = 0; row < height; ++row) {
    if (row < border || row >= height - border) {
      texture.SetPixels32(0, row, width, 1, white);
      continue;
    }
    texture.SetPixels32(0, row, side, 1, std::span(white).first(static_cast<size_t>(side)));
    // Starting no earlier than the end of the left run keeps the two runs apart when the borders
    // meet. For width 5 and border 4 the left run covers 0 to 3 and the right one just column 4.
    const int right = std::max(side, width - border);
    if (right < width)
      texture.SetPixels32(right, row, width - right, 1,
                          std::span(white).first(static_cast<size_t>(width - right)));
  }
}

// Puts the mark in the top-right corner, inset by the border, since row 0 is the bottom one. A
// mark larger than the room left hangs over the left or bottom edge and is clipped there.
void ScreenShotModule::PaintLogo(Engine::Texture2D& texture, const Engine::Texture2D& mark, int border) {
  const int left = texture.width() - border - mark.width(),
            bottom = texture.height() - border - mark.height();
  // The part of the mark that lies on the texture, read and written as one block each.
  const int x0 = std::max(0, left), y0 = std::max(0, bottom);
  const int x1 = std::min(texture.width(), left + mark.width()),
            y1 = std::min(texture.height(), bottom + mark.height());
  if (x1 <= x0 || y1 <= y0) return;
  const int w = x1 - x0, h = y1 - y0;
  const auto marks = mark.GetPixels(x0 - left, y0 - bottom, w, h);
  auto pixels = texture.GetPixels(x0, y0, w, h);
  bool painted = false;
  for (size_t k = 0; k < pixels.size(); ++k) {
    const auto& m = marks[k];
    // A fully transparent mark pixel leaves the picture's pixel as it is, its alpha included.
    if (m.a <= 0) continue;
    auto& p = pixels[k];
    // Moves each channel towards the mark by the mark's alpha and makes the result opaque: half
    // transparent blue on black gives a blue of 0.5.
    p = {p.r + (m.r - p.r) * m.a, p.g + (m.g - p.g) * m.a, p.b + (m.b - p.b) * m.a, 1};
    painted = true;
  }
  if (painted) texture.SetPixels(x0, y0, w, h, pixels);
}

std::string ScreenShotModule::FileName(const std::string& imageName, const Engine::DateTime& localTime) {
  return Zentri::CaptureNaming::CleanFileName(
      Engine::Format("{0}_{1}.jpg", imageName, localTime.ToString("yyyyMMdd-HHmmss")));
}

std::string ScreenShotModule::FreeFileName(const std::string& folder, const std::string& fileName) {
  std::error_code error;
  // The overload with an error code returns false instead of throwing when the path can't be
  // examined, so such a name counts as free.
  if (!std::filesystem::exists(std::filesystem::path(folder) / fileName, error)) return fileName;
  // The number goes before the last dot, so "a.b.jpg" becomes "a.b_1.jpg"; a name without a dot
  // gets it at the end.
  const auto dot = fileName.rfind('.');
  const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
  for (int n = 1;; ++n) {
    auto candidate = stem + "_" + std::to_string(n) + extension;
    if (!std::filesystem::exists(std::filesystem::path(folder) / candidate, error)) return candidate;
  }
}

void ScreenShotModule::Start() { *instance = this; }

void ScreenShotModule::OnDestroy() {
  // Clears the slot just when it still holds this module, so one that started later stays
  // registered.
  if (instance->Get() == this) *instance = nullptr;
}

bool ScreenShotModule::IsAvailableSpace() const {
  // A function set in availableSpace takes the place of the device's own figure.
  const float space = availableSpace ? availableSpace() : CommonDeviceState::GetAvailableSpace();
  return Zentri::ColoringScreenCapture::IsAvailableSpace(space, Common::EmbeddedChecker::IsEmbeded(),
                                                         AvailableSpaceEmbedded, AvailableSpaceOnline);
}

void ScreenShotModule::Capture(Action completion) {
  // Stored before the storage check because both ways out of here run it later.
  act = std::move(completion);
  if (!IsAvailableSpace()) {
    // The box calls back at some later time, so the callback holds a Ref and tests it before
    // starting the routine.
    Engine::Ref<ScreenShotModule> self = this;
    MessageBoxPopup::ShowMessageBox(LocalizedTextManager::GetText("POPUP_INSUFFICIENT_STORAGE"), [self] {
      if (self) self->StartRoutine(self->AfterStorageMessage());
    });
    return;
  }
  StartRoutine(CaptureRoutine());
}

Engine::Routine ScreenShotModule::AfterStorageMessage() {
  co_await Engine::EndOfFrame();
  if (act) act();
  co_await Engine::EndOfFrame();
  try {
    VeskGalleryManager::OpenGallery();
  } catch (const std::exception& e) {
    Debug::LogError(Engine::Format("gallery not opened: {0}", e.what()));
  }
}

Engine::Routine ScreenShotModule::CaptureRoutine() {
  auto cw = canvas ? canvas->rect() : Engine::Rect{};
  auto aw = angle ? angle->rect() : Engine::Rect{};
  auto ca = canvas ? canvas->localPosition() : Engine::Vector3{};
  auto aa = angle ? angle->localPosition() : Engine::Vector3{};
  auto g = Measure({cw.width, cw.height}, {ca.x, ca.y}, {aw.width, aw.height}, {aa.x, aa.y},
                   Engine::Screen::width(), Engine::Screen::height(), borderLine);
  // The screen is read once the frame has been drawn.
  co_await Engine::EndOfFrame();
  auto screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  picture_ = screen ? ReadScreenRect(*screen, g.readX, g.readY, g.w, g.h)
                    : Engine::Texture2D::Create(g.w, g.h, Engine::TextureFormat::RGB24, true);
  PaintBorderLine(*picture_, g.w, g.h, borderLine);
  if (waterMark) PaintLogo(*picture_, *waterMark, borderLine);
  picture_->Apply();
  // Started after the screen was read, so the white flash is not in the picture.
  StartRoutine(FlashIn());
  if (screenImage) {
    screenImage->SetSprite(Engine::Sprite::Create(
        picture_, {0, 0, static_cast<float>(g.w), static_cast<float>(g.h)}, {0.5f, 0.5f}));
    screenImage->rectTransform()->SetSizeDelta({g.shownW, g.shownH});
    // The photo's parent is its paper frame and is resized with it when it has a RectTransform.
    if (auto* parent = dynamic_cast<Engine::RectTransform*>(screenImage->transform()->parent()))
      parent->SetSizeDelta({g.frameW, g.frameH});
  }
  co_await Engine::NextFrame();
}

Engine::Routine ScreenShotModule::FlashIn() {
  if (captureSound) SoundManager::PlayOneShot(captureSound, 1, 0);
  if (white) white->gameObject()->SetActive(true);
  float elapsed = 0;
  while (elapsed <= 0.1f) {
    if (white) white->SetColor({1, 1, 1, std::min(1.0f, elapsed / 0.1f)});
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  co_await Engine::EndOfFrame();
  // Saving comes before FlashOut, so lastSavedPath_ is already up to date when the completion
  // runs.
  Save();
  co_await Engine::EndOfFrame();
  StartRoutine(FlashOut());
  StartRoutine(FrameShrink());
}

void ScreenShotModule::Save() {
  const auto album = std::string(VeskGalleryManager::FolderName);
  try {
    const auto folder = Engine::PhotoGallery::AlbumFolder(album);
    // A picture already there (two captures in one second) keeps its file.
    const auto name = FreeFileName(folder.string(), FileName(ImageName, Engine::DateTime::Now()));
    // Assigned on success; after an exception the earlier path stays, the flash goes on and the
    // completion still runs.
    lastSavedPath_ = Engine::PhotoGallery::SaveImage(picture_->EncodeToJPG(75), album, name).string();
  } catch (const std::exception& e) {
    Debug::LogError(Engine::Format("picture not saved: {0}", e.what()));
  }
}

Engine::Routine ScreenShotModule::FlashOut() {
  if (black) black->gameObject()->SetActive(true);
  if (frame) {
    // Tilts the photo by a random whole number of degrees. The frame and the black image stay
    // active after this routine, as the photo remains on view.
    frame->SetLocalEulerAngles({0, 0, static_cast<float>(Engine::Random::Range(-10, 10))});
    frame->gameObject()->SetActive(true);
  }
  float elapsed = 0;
  while (elapsed <= 1) {
    if (white) white->SetColor({1, 1, 1, std::max(0.0f, 1 - elapsed)});
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  if (white) white->gameObject()->SetActive(false);
  if (act) act();
}

Engine::Routine ScreenShotModule::FrameShrink() {
  float elapsed = 0;
  while (elapsed <= 0.3f) {
    float s = 1.5f - 0.5f * std::min(1.0f, elapsed / 0.3f);
    if (frame) frame->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  // The loop ends on a frame's time, not exactly at 0.3 seconds, so its last scale may be above 1;
  // at 0.2 seconds it is still about 1.17.
  if (frame) frame->SetLocalScale({1, 1, 1});
}

}  // namespace Colouring
