#pragma once
// A framed snapshot of an area of the screen: read at the end of the frame with a white border
// and a watermark in its top-right corner, shown as a photo with a flash, and saved as a JPEG into
// the app's album of the device gallery. The completion runs while the photo is shown. Without
// enough free storage nothing is taken: a message box, then the completion and the app's gallery.
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Colouring {

class ScreenShotModule : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  // Where the picture comes from on the screen and how it is shown, for a capture area on a canvas.
  struct Geometry {
    float x0 = 0, y0 = 0;  // the area's bottom-left corner, in screen pixels
    int w = 0, h = 0;      // the picture, border included
    int readX = 0, readY = 0;
    float shownW = 0, shownH = 0, frameW = 0, frameH = 0;
  };
  // Canvas (size, local position) and capture area (size, local position) in canvas units, the
  // screen in pixels.
  static Geometry Measure(Engine::Vector2 canvasSize, Engine::Vector2 canvasAt, Engine::Vector2 areaSize,
                          Engine::Vector2 areaAt, int screenW, int screenH, int borderLine);
  // The w x h block of `screen` with its corner at (x, y), as 24-bit RGB; pixels off the screen white.
  static std::shared_ptr<Engine::Texture2D> ReadScreenRect(const Engine::Texture2D& screen, int x, int y,
                                                           int w, int h);
  static void PaintBorderLine(Engine::Texture2D& texture, int width, int height, int borderLine);
  static void PaintLogo(Engine::Texture2D& texture, const Engine::Texture2D& waterMark, int borderLine);
  // "{0}_{1}.jpg" of the image name and the local time "yyyyMMdd-HHmmss", cleaned as file names are.
  static std::string FileName(const std::string& imageName, const Engine::DateTime& localTime);
  // `fileName` in `folder`, or with "_1", "_2", ... before its extension when that file exists.
  static std::string FreeFileName(const std::string& folder, const std::string& fileName);

  static Engine::PerWorld<Engine::Ref<ScreenShotModule>> instance;
  static ScreenShotModule* Instance() { return instance->Get(); }

  int AvailableSpaceEmbedded = 500;
  int AvailableSpaceOnline = 10;
  std::string ImageName = "Coloring";
  // Set in the scene: the capture area `angle` is measured on the rectangle `canvas` (both placed
  // in the same parent, the canvas rectangle covering the screen).
  Engine::Ref<Engine::RectTransform> canvas, angle;
  Engine::Ref<Engine::Image> screenImage, black, white;
  Engine::Ref<Engine::Transform> frame;
  int borderLine = 10;
  std::shared_ptr<Engine::Texture2D> waterMark;
  std::shared_ptr<Engine::AudioClip> captureSound;
  Action act;
  // Free megabytes; none: the device's.
  std::function<float()> availableSpace;

  void Capture(Action completion);
  bool IsAvailableSpace() const;
  // The path of the last picture written; empty before.
  const std::string& lastSavedPath() const { return lastSavedPath_; }
  const std::shared_ptr<Engine::Texture2D>& lastPicture() const { return picture_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine CaptureRoutine();
  Engine::Routine FlashIn();
  void Save();
  Engine::Routine FlashOut();
  Engine::Routine FrameShrink();
  Engine::Routine AfterStorageMessage();

  std::shared_ptr<Engine::Texture2D> picture_;
  std::string lastSavedPath_;
};

}  // namespace Colouring
