/*
 * Captures the screen and keeps the copy in one shared slot until it is collected.
 * DelayTakeScreenshot fills that slot, Set overwrites it directly, and the getter empties it, so a
 * second read in a row gives null. onFinish runs after success and failure alike, so the caller's
 * next step can hang on it.
 */
#include "lessons/balloon/ScreenShotData.h"

#include "engine/debug/Debug.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<Engine::Texture2D>> screenShotTex;
}

void ScreenShotData::Set(std::shared_ptr<Engine::Texture2D> texture) { *screenShotTex = std::move(texture); }

std::shared_ptr<Engine::Texture2D> ScreenShotData::ScreenShotTextrue() {
  return std::exchange(*screenShotTex, nullptr);
}

Engine::Routine ScreenShotData::DelayTakeScreenshot(std::function<void()> onStart,
                                                    std::function<void()> onFinish) {
  if (onStart) onStart();
  co_await Engine::EndOfFrame();
  // kCaptureAttempts counts this capture too: at 5 the loop adds at most four more, with attempt
  // running from 1 to 4.
  std::shared_ptr<Engine::Texture2D> shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  // A capture that stays empty must not hold the lesson's end forever.
  for (int attempt = 1; (!shot || shot->width() == 0) && attempt < kCaptureAttempts; ++attempt) {
    Debug::Log("screenshot is null");
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  }
  if (shot && shot->width() > 0) {
    auto copy = Engine::Texture2D::Create(shot->width(), shot->height(), Engine::TextureFormat::RGB24, false);
    auto pixels = shot->GetPixels();
    copy->SetPixels(pixels);
    copy->Apply();
    *screenShotTex = copy;
  } else {
    Debug::LogError("screenshot is null");
  }
  if (onFinish) onFinish();
}

}  // namespace Lessons
