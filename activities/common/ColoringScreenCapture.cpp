/*
 * Turns a request to capture the screen into a gallery file, an optional upload and a framed
 * display. Apply queues the request, RunNext starts it or shows the storage box, and both Run and
 * AfterStoragePopup end by calling RunNext for whatever waits. Run starts the Screenshot routine
 * beside itself and then waits a fixed number of frames, so the two are tied by their frame waits,
 * not by a signal. File names and upload ids come from CaptureNaming, fed from the shared
 * exercise, profile and account state as it stands when the picture is stored.
 */
#include "activities/common/ColoringScreenCapture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "activities/common/SceneKit.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/Theme.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/PhotoGallery.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Screen.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "web/WebServiceSettings.h"

namespace Zentri {

namespace {

Engine::PerWorld<CaptureUploadSettings> uploadSettings;

// Starts with one empty piece and keeps empty ones, so the result always has a first element: ""
// gives one piece, "_shapes" gives "" and "shapes". Callers may read pieces[0] unchecked.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes of non-ASCII text can be where char is signed.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A missing page or one without an app id gives an empty string, and the capture goes on: the file
// name then simply begins with "_".
std::string AppIdOfCurrentPage() {
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(GlobalStateData::exerciseInfo->strContentID);
  if (!page) {
    Debug::LogErrorFormat("lesson page is null : {0}", GlobalStateData::exerciseInfo->strContentID);
    return {};
  }
  return page->AppIdentificationMid.value_or("");
}

std::string CurrentProfileId() {
  if (*CommonGlobalStateData::IsOfflineMode)
    return ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID);
  auto profile = IChildProfile::Get();
  return profile ? profile->profile_ID : std::string();
}

}  // namespace

CaptureUploadSettings& CaptureUploadSettings::Current() { return *uploadSettings; }

// ---- names ----

bool CaptureNaming::IsInvalidFileNameChar(char c) {
  return static_cast<unsigned char>(c) < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
         c == '"' || c == '<' || c == '>' || c == '|';
}

std::string CaptureNaming::CleanFileName(const std::string& name) {
  std::string out, piece;
  // Skipping empty pieces turns a run of invalid characters into one underscore and adds none at
  // the ends: "/a//b" becomes "a_b".
  auto flush = [&] {
    if (piece.empty()) return;
    if (!out.empty()) out += '_';
    out += piece;
    piece.clear();
  };
  for (char c : name) {
    if (IsInvalidFileNameChar(c))
      flush();
    else
      piece += c;
  }
  flush();
  while (!out.empty() && out.back() == '.') out.pop_back();
  // "." and ".." would name the folder itself or leave it.
  if (out.empty() || out == "." || out == "..") return "_";
  return out;
}

std::string CaptureNaming::ZentriFileName(const std::string& appId, const std::string& imageName,
                                          int exerciseId, const std::string& profileId,
                                          const std::string& localTime) {
  // The whole formatted name is cleaned, not each part, so a slash inside any id cannot turn into
  // a folder.
  return CleanFileName(
      Engine::Format("{0}_{1}_{2}_{3}_{4}.jpg", appId, imageName, exerciseId, profileId, localTime));
}

std::string CaptureNaming::RhymeFileName(const std::string& imageName, const std::string& localTime) {
  return CleanFileName(Engine::Format("{0}_{1}.jpg", imageName, localTime));
}

std::string CaptureNaming::Album(CaptureFamily family, const std::string& folder,
                                 const std::string& accountId) {
  if (family == CaptureFamily::Rhyme) return CleanFileName(folder);
  // Cleaned part by part, so the slash added here is the only one and the account cannot reach
  // outside the folder.
  return CleanFileName(folder) + "/" + CleanFileName(accountId);
}

// Two rules in a fixed order: the app id may remap the exercise, then the second piece of the
// image name overrides whatever came out. For "rhyme", 20010 and "Coloring_colors" the item goes
// 20010, 20011, 20001. The app id is matched in any letter case, the image piece only in lower
// case.
int CaptureNaming::UploadItemId(const std::string& appId, int exerciseId, const std::string& imageName) {
  int item = exerciseId;
  if (Lower(appId).find("rhyme") != std::string::npos) {
    if (exerciseId == 20010) item = 20011;
    if (exerciseId == 20013) item = 20012;
    if (exerciseId == 20018) item = 20080;
  }
  auto pieces = SplitAt(imageName, '_');
  if (pieces.size() >= 2) {
    if (pieces[1] == "colors") item = 20001;
    if (pieces[1] == "numbers") item = 20005;
    if (pieces[1] == "shapes") item = 20010;
  }
  return item;
}

std::string CaptureNaming::UploadActivityId(const std::string& imageName) {
  auto pieces = SplitAt(imageName, '_');
  return pieces.size() >= 2 ? pieces[0] : imageName;
}

// Heights follow from the widths, and the extra frame height is scaled by the ratio as well. At
// ratio 2 the defaults give an image of 800 x 400 and a frame of 840 x 451 (420 + 31). The ratio
// must not be 0.
CaptureDisplaySize DisplaySizeFor(float ratio, float imageWidth, float frameWidth, float frameHeightAdd) {
  return {{imageWidth, imageWidth / ratio}, {frameWidth, frameWidth / ratio + frameHeightAdd / ratio}};
}

// ---- screenshot ----

void Screenshot::TakeScreenshot(std::string imageName, bool save, bool upload, TextureAction action) {
  StartRoutine(Capture(std::move(imageName), save, upload, std::move(action)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
Engine::Routine Screenshot::Capture(std::string imageName, bool save, bool upload, TextureAction action) {
  co_await Engine::WaitForEndOfFrame();
  auto texture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  if (family == CaptureFamily::Zentri && texture && texture->width() > 0) {
    const int width = 1024;
    // Keeps the proportions: 640 x 360 becomes 1024 x 576. The fraction is cut off, so a very flat
    // texture could reach 0, which the max below raises to 1.
    const int height = static_cast<int>(1024.0 * texture->height() / texture->width());
    texture = ScaleTexture(*texture, width, std::max(1, height));
  }
  co_await Engine::WaitForEndOfFrame();
  // One more try on a later frame if the first gave nothing. If this fails too, saving and
  // uploading are skipped, but the action still runs, with a null texture that it has to check
  // for.
  if (!texture) {
    texture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    co_await Engine::WaitForEndOfFrame();
  }
  const std::string appId = family == CaptureFamily::Zentri ? AppIdOfCurrentPage() : std::string();
  if (save && texture) Save(*texture, appId, imageName);
  if (upload && texture && family == CaptureFamily::Zentri && !CommonGlobalStateData::accessToken().empty())
    UploadTexture(appId, imageName, texture->EncodeToJPG(75));
  co_await Engine::WaitForEndOfFrame();
  if (action) action(texture);
}

void Screenshot::Save(const Engine::Texture2D& texture, const std::string& appId,
                      const std::string& imageName) {
  const bool zentri = family == CaptureFamily::Zentri;
  auto now = Engine::DateTime::Now();
  const auto album =
      CaptureNaming::Album(family, VeskGalleryManager::FolderName, CommonDataCollectionManager::AccID());
  // The milliseconds keep apart two Zentri pictures of the same exercise and profile taken within
  // one second.
  const auto fileName =
      zentri ? CaptureNaming::ZentriFileName(appId, imageName, GlobalStateData::exerciseInfo->exerciseID,
                                             CurrentProfileId(), now.ToString("yyyyMMdd-HHmmssfff"))
             : CaptureNaming::RhymeFileName(imageName, now.ToString("yyyyMMdd-HHmmss"));
  // A failed save is logged and goes no further, since an exception leaving here would end Capture
  // before its action ran. lastSavedPath_ then keeps the path of the earlier picture.
  try {
    lastSavedPath_ = Engine::PhotoGallery::SaveImage(texture.EncodeToJPG(75), album, fileName).string();
    Engine::Log::Info("saved picture " + lastSavedPath_);
  } catch (const std::exception& e) {
    Debug::LogError(Engine::Format("picture not saved ({0}): {1}", fileName, e.what()));
  }
}

std::shared_ptr<Engine::Texture2D> Screenshot::ScaleTexture(const Engine::Texture2D& source, int targetWidth,
                                                            int targetHeight) {
  auto result = Engine::Texture2D::Create(targetWidth, targetHeight, source.format(), false);
  std::vector<Engine::Color> pixels(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight));
  // Walks the target row by row: the remainder is the column, the quotient the row. With a width
  // of 1024, i = 1500 is column 476 of row 1, so u is 476/1024. Both coordinates stay below 1.
  for (size_t i = 0; i < pixels.size(); ++i) {
    const float u =
        static_cast<float>(i % static_cast<size_t>(targetWidth)) / static_cast<float>(targetWidth);
    const float v =
        static_cast<float>(i / static_cast<size_t>(targetWidth)) / static_cast<float>(targetHeight);
    pixels[i] = source.GetPixelBilinear(u, v);
  }
  result->SetPixels(pixels);
  result->Apply();
  return result;
}

void Screenshot::UploadTexture(const std::string& appId, const std::string& imageName,
                               std::vector<uint8_t> data) {
  const auto settings = CaptureUploadSettings::Current();
  const std::string profileId = CurrentProfileId();
  const int item = CaptureNaming::UploadItemId(appId, GlobalStateData::exerciseInfo->exerciseID, imageName);
  const std::string activityId = CaptureNaming::UploadActivityId(imageName);
  Debug::LogFormat("UploadTexture   {0}  |  {1}  |  {2}", profileId, activityId, item);
  try {
    const std::string token = CommonGlobalStateData::accessToken();
    // The lambdas below hold their own copies of the token and the refresh function, so they don't
    // depend on this call or on later changes to the settings. With no refresh function the same
    // token is offered again.
    auto refresh = settings.refreshAccessToken;
    auto client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
        settings.handwritingEndpoint, [token] { return std::optional<std::string>(token); },
        [refresh, token]() -> Engine::Task<std::optional<std::string>> {
          return Engine::Task<>::FromResult(refresh ? refresh() : std::optional<std::string>(token));
        });
    // The upload gets only a raw pointer to the bytes. The continuation holds both the bytes and
    // the client, which keeps them alive until the task is done; dropping either capture would
    // leave the running upload without its owner.
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::move(data));
    auto task = client->UploadImageAsync(profileId, activityId, std::to_string(item), bytes.get(), nullptr);
    task.ContinueWith([client, bytes](Engine::Task<void> done) {
      if (!done.IsFaulted()) return;
      try {
        std::rethrow_exception(done.Exception());
      } catch (const std::exception& e) {
        Debug::LogError(Engine::Format("UploadTexture failed: {0}", e.what()));
      }
    });
  } catch (const std::exception& e) {
    // Catches what is thrown while the upload is being started; failures of the running task
    // arrive in the continuation instead.
    Debug::LogError(Engine::Format("UploadTexture failed: {0}", e.what()));
  }
}

std::shared_ptr<Engine::Texture2D> Screenshot::LoadPNG(const std::string& filePath) {
  if (!std::filesystem::exists(filePath)) return nullptr;
  std::ifstream in(filePath, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The 2 x 2 size is only a start, as LoadImage replaces it with the size of the picture. Despite
  // the method's name, the JPEGs written by Save load here too.
  auto texture = Engine::Texture2D::Create(2, 2);
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

// The error_code overloads don't throw, so a missing file or a failed removal passes silently.
void Screenshot::DeletePNG(const std::string& filePath) {
  std::error_code error;
  if (std::filesystem::exists(filePath, error)) std::filesystem::remove(filePath, error);
}

void Screenshot::ShotDebug(const std::string& fileName) { TakeScreenshot(fileName, true, false, {}); }

// ---- capture ----

bool ColoringScreenCapture::IsAvailableSpace(float freeMegabytes, bool embedded, int embeddedNeed,
                                             int onlineNeed) {
  // Having exactly the needed amount is enough: with a need of 10, 10 passes and 9.99 does not.
  return !(freeMegabytes < static_cast<float>(embedded ? embeddedNeed : onlineNeed));
}

bool ColoringScreenCapture::IsAvailableSpace() const {
  const float space = availableSpace ? availableSpace() : CommonDeviceState::GetAvailableSpace();
  return IsAvailableSpace(space, Common::EmbeddedChecker::IsEmbeded(), AvailableSpaceEmbedded,
                          AvailableSpaceOnline);
}

void ColoringScreenCapture::Apply(Action action, bool save, bool upload, bool captureAni) {
  if (family == CaptureFamily::Rhyme) {
    save = true;
    upload = false;
    captureAni = true;
  }
  queue_.push_back({std::move(action), save, upload, captureAni});
  // When nothing runs, the request starts within this call, up to its first wait, so decorations
  // may already have changed when Apply returns.
  if (!running_) RunNext();
}

void ColoringScreenCapture::RunNext() {
  if (queue_.empty()) return;
  auto request = std::move(queue_.front());
  queue_.pop_front();
  // Set before the storage check, so that an Apply made while the box is open queues up instead of
  // opening a second one. On that path it stays set until AfterStoragePopup clears it.
  running_ = true;
  finishAction = request.action;
  if (!IsAvailableSpace()) {
    // The box may be answered after this component is gone, so the handler holds a Ref and tests
    // it rather than using a bare this.
    Engine::Ref<ColoringScreenCapture> self = this;
    auto action = request.action;
    MessageBoxPopup::ShowMessageBox(LocalizedTextManager::GetText("POPUP_INSUFFICIENT_STORAGE"),
                                    [self, action] {
                                      if (self) self->StartRoutine(self->AfterStoragePopup(action));
                                    });
    return;
  }
  StartRoutine(Run(std::move(request)));
}

Engine::Routine ColoringScreenCapture::AfterStoragePopup(Action action) {
  co_await Engine::WaitForEndOfFrame();
  // The callback runs although no picture was taken, so the activity can go on. running_ is still
  // set here, so an Apply made inside the callback waits for the RunNext at the end.
  if (action) action();
  co_await Engine::WaitForEndOfFrame();
  running_ = false;
  try {
    VeskGalleryManager::OpenGallery();
  } catch (const std::exception& e) {
    // A gallery that fails to open is only logged, because the queue still has to move on below.
    Debug::LogError(Engine::Format("gallery not opened: {0}", e.what()));
  }
  RunNext();
}

Engine::Routine ColoringScreenCapture::Run(Request request) {
  if (request.captureAni) {
    // Done before the screenshot starts, so the picture shows the decorations and lacks the hidden
    // objects. The same lists are switched back after the frame waits.
    for (auto& o : screenDecors)
      if (o) o->SetActive(true);
    if (family == CaptureFamily::Zentri)
      for (auto& o : screenHides)
        if (o) o->SetActive(false);
  }
  if (screenshot) {
    // Copied at each run, so setting the family on this component is enough to steer naming,
    // scaling and upload.
    screenshot->family = family;
    Engine::Ref<ColoringScreenCapture> self = this;
    screenshot->TakeScreenshot(ImageName, request.save, request.upload,
                               [self](std::shared_ptr<Engine::Texture2D> t) {
                                 if (self && t && self->image)
                                   self->image->SetSprite(Engine::Sprite::FromTexture(t));
                               });
  }
  const float ratio =
      static_cast<float>(Engine::Screen::width()) / static_cast<float>(std::max(1, Engine::Screen::height()));
  Debug::LogFormat("ratio : {0}", ratio);
  const auto size = DisplaySizeFor(ratio, ImageWidth, FrameWidth, FrameHeightAdd);
  if (image) image->rectTransform()->SetSizeDelta(size.image);
  if (frame) frame->rectTransform()->SetSizeDelta(size.frame);
  if (request.captureAni) EngineExtension::PlayOneShotSound(soundCapturePath, soundBundleName);
  // Gives Capture time to finish: it grabs the screen after its first wait and saves after its
  // second, or its third when it had to try again. With fewer waits here the callback could run
  // before the file is written.
  for (int i = 0; i < 4; ++i) co_await Engine::WaitForEndOfFrame();
  if (request.captureAni) {
    for (auto& o : screenDecors)
      if (o) o->SetActive(false);
    if (family == CaptureFamily::Zentri)
      for (auto& o : screenHides)
        if (o) o->SetActive(true);
    co_await Engine::WaitForEndOfFrame();
    if (root) root->SetActive(true);
    if (animator) animator->SetTrigger("Play");
    co_await Engine::WaitForSeconds(ScreenCaptureHoldDuration);
  }
  running_ = false;
  if (request.action) request.action();
  RunNext();
}

ColoringScreenCapture* BuildCaptureView(Engine::Transform* canvas) {
  namespace Kit = Activities::SceneKit;
  auto* object = Kit::Rect("ScreenCapture", canvas, {}, {1000, 500});
  auto* capture = object->gameObject()->AddComponent<ColoringScreenCapture>();
  capture->screenshot = object->gameObject()->AddComponent<Screenshot>();
  auto* root = Kit::Rect("CaptureFrame", object, {}, {840, 480});
  capture->frame = Kit::Image("Frame", root, {}, {840, 480});
  capture->frame->SetColor(EngineCore::UI::Theme::kLightPanel);
  capture->frame->raycastTarget = false;
  // Sits inside the frame with a margin of 20 at the sides and 15 above and below, until Run sets
  // both sizes from the screen's ratio.
  capture->image = Kit::Image("Picture", root, {}, {800, 450});
  capture->image->raycastTarget = false;
  capture->animator = Kit::TriggerAnimator(root->gameObject(), "CaptureFrame", {{"Play", 0.5f}});
  root->gameObject()->SetActive(false);
  capture->root = root->gameObject();
  auto* flash = Kit::Image("CaptureFlash", object, {}, {1000, 500});
  flash->SetColor({1, 1, 1, 0.3f});
  flash->raycastTarget = false;
  flash->gameObject()->SetActive(false);
  // Listing the flash as a decoration is what makes it appear: Run switches it on and off with the
  // others. No screenHides are filled in, so a scene that wants objects hidden adds them itself.
  capture->screenDecors.emplace_back(flash->gameObject());
  return capture;
}

}  // namespace Zentri
