#pragma once
// The capture of a finished picture: the screen is captured at the frame end, shown framed with a
// short animation, saved as a JPEG into the photo gallery and, when asked and signed in, uploaded
// to the handwriting-photo service. The Zentri capture serves the Zentri colouring, its play
// scenes and the tracing activities; the Rhyme capture (an older pair) always animates and saves,
// never uploads, keeps the screen size and names files without the lesson's ids.
//
//   capture->Apply([self] { self->Next(); }, /*save=*/true, /*upload=*/!offline, /*captureAni=*/false);
//
// Each Apply runs to its own end: a second Apply before the first finished waits its turn, and
// every callback runs once, for its own picture.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Zentri {

enum class CaptureFamily { Zentri, Rhyme };

// What a saved or uploaded picture is called and where it goes.
struct CaptureNaming {
  // Characters no file name may hold here: separators, control characters and the ones Windows
  // refuses, so that a name is valid wherever the picture is copied.
  static bool IsInvalidFileNameChar(char c);
  // Split at invalid characters, empty pieces dropped, joined with "_", trailing "." removed;
  // "." and ".." (and what cleans to nothing) become "_".
  static std::string CleanFileName(const std::string& name);
  // "{0}_{1}_{2}_{3}_{4}.jpg": app id, image name, exercise id, profile id, "yyyyMMdd-HHmmssfff".
  static std::string ZentriFileName(const std::string& appId, const std::string& imageName, int exerciseId,
                                    const std::string& profileId, const std::string& localTime);
  // "{0}_{1}.jpg": image name, "yyyyMMdd-HHmmss".
  static std::string RhymeFileName(const std::string& imageName, const std::string& localTime);
  // "{folder}/{account}" (Zentri) or the folder alone (Rhyme), each part cleaned.
  static std::string Album(CaptureFamily family, const std::string& folder, const std::string& accountId);
  // The handwriting service's item id and the activity id of an upload.
  static int UploadItemId(const std::string& appId, int exerciseId, const std::string& imageName);
  static std::string UploadActivityId(const std::string& imageName);
};

// The framed display's sizes for a screen ratio (width ÷ height).
struct CaptureDisplaySize {
  Engine::Vector2 image;
  Engine::Vector2 frame;
};
CaptureDisplaySize DisplaySizeFor(float ratio, float imageWidth = 800, float frameWidth = 840,
                                  float frameHeightAdd = 62);

// The screenshot taker: captures, scales (Zentri: to 1024 wide), saves and uploads.
class Screenshot : public Engine::MonoBehaviour {
 public:
  CaptureFamily family = CaptureFamily::Zentri;
  using TextureAction = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

  void TakeScreenshot(std::string imageName, bool save = true, bool upload = false,
                      TextureAction action = {});
  static std::shared_ptr<Engine::Texture2D> ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                         int targetHeight);
  // In the background; errors are logged, nothing is reported back.
  static void UploadTexture(const std::string& appId, const std::string& imageName,
                            std::vector<uint8_t> data);
  static std::shared_ptr<Engine::Texture2D> LoadPNG(const std::string& filePath);
  static void DeletePNG(const std::string& filePath);
  // Rhyme: captures and saves under that name, without display.
  void ShotDebug(const std::string& fileName);

  // The path of the last saved picture (empty when none was written).
  const std::string& lastSavedPath() const { return lastSavedPath_; }

 private:
  Engine::Routine Capture(std::string imageName, bool save, bool upload, TextureAction action);
  void Save(const Engine::Texture2D& texture, const std::string& appId, const std::string& imageName);
  std::string lastSavedPath_;
};

class ColoringScreenCapture : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  CaptureFamily family = CaptureFamily::Zentri;
  float ScreenCaptureHoldDuration = 2;
  int AvailableSpaceEmbedded = 500;
  int AvailableSpaceOnline = 10;
  float ImageWidth = 800;
  float FrameWidth = 840;
  float FrameHeightAdd = 62;
  std::string soundCapturePath = "coloring/coloring_screenshot_01";
  std::string soundBundleName = "Sounds_coloring";
  std::string ImageName = "Coloring";
  // Free storage in megabytes (the device's by default).
  std::function<float()> availableSpace;

  Engine::Ref<Screenshot> screenshot;
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Image> frame;
  Engine::Ref<Engine::Image> image;
  std::vector<Engine::Ref<Engine::GameObject>> screenDecors;
  std::vector<Engine::Ref<Engine::GameObject>> screenHides;
  Engine::Ref<Engine::Animator> animator;
  Action finishAction;

  // The Rhyme capture takes only the callback: always animated and saved, never uploaded.
  void Apply(Action action, bool save = true, bool upload = false, bool captureAni = true);
  void SetImageName(std::string str) { ImageName = std::move(str); }
  void AddImageName(const std::string& str) { ImageName = ImageName + "_" + str; }
  bool IsAvailableSpace() const;
  static bool IsAvailableSpace(float freeMegabytes, bool embedded, int embeddedNeed, int onlineNeed);
  // A capture runs (queued ones included).
  bool busy() const { return running_ || !queue_.empty(); }

 private:
  struct Request {
    Action action;
    bool save = true, upload = false, captureAni = true;
  };
  void RunNext();
  Engine::Routine Run(Request request);
  Engine::Routine AfterStoragePopup(Action action);
  std::deque<Request> queue_;
  bool running_ = false;
};

// The capture view the colouring scenes share, under `canvas`: a 1000 x 500 area holding the
// screenshot, the hidden frame (840 x 480) with its picture and "Play" animation, and the flash.
ColoringScreenCapture* BuildCaptureView(Engine::Transform* canvas);

// Where uploads go and how a token is refreshed; set at start-up (empty address: no upload).
struct CaptureUploadSettings {
  std::string handwritingEndpoint;
  // Refreshes the signed-in account's access token; none on failure. Unset: the current token.
  std::function<std::optional<std::string>()> refreshAccessToken;
  static CaptureUploadSettings& Current();
};

}  // namespace Zentri
