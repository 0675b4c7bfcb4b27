/*
 * Checks thumbnail sizes and files, the camera's permission path on iOS and elsewhere, sprite
 * loading and the cellular answer. A scripted plug-in stands in for the device's media library and
 * counts its calls, so the tests can tell a refusal before the camera opens from one after it.
 * Pictures are real JPEG files written to the test install's folder. Work that may need further
 * frames is driven with StepUntilDone before its result is read.
 */
#include "dashboard/data/media/EngineCellularNetworkDetector.h"
#include "dashboard/data/media/EngineThumbnailCreator.h"
#include "dashboard/data/media/MediaCaptureService.h"
#include "dashboard/data/media/WebRequestSpriteCreator.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"

namespace VazDashboard::Services {
namespace {

using VeskMedia::PermissionStatus;

// A media plug-in whose camera permission and answers the test sets.
class ScriptedPlugin : public VeskMedia::IMediaPlugin, public VeskMedia::IMediaPermissions {
 public:
  // What HavePermission answers now; a request replaces it with afterRequest, as a user's decision
  // would.
  PermissionStatus status = PermissionStatus::Authorized;
  PermissionStatus afterRequest = PermissionStatus::Authorized;
  // Calls of TakePhotoAsync, HavePermission and RequestPermissionAsync, in that order.
  int taken = 0, asked = 0, requested = 0;
  IMediaPermissions& Permissions() override { return *this; }
  VeskMedia::MediaTask PickPhotoAsync(const VeskMedia::PickMediaOptions*) override {
    return Engine::Task<>::FromResult(std::optional<VeskMedia::MediaFile>(VeskMedia::MediaFile("album.jpg")));
  }
  VeskMedia::MediaTask TakePhotoAsync(const VeskMedia::PickMediaOptions*) override {
    ++taken;
    return Engine::Task<>::FromResult(
        std::optional<VeskMedia::MediaFile>(VeskMedia::MediaFile("camera.jpg")));
  }
  void OpenAppSettings() override {}
  bool HavePermissions(const std::vector<VeskMedia::Permission>&) override { return true; }
  PermissionStatus HavePermission(VeskMedia::Permission) override {
    ++asked;
    return status;
  }
  void RequestPermission(VeskMedia::Permission) override {}
  void RequestPermissions(const std::vector<VeskMedia::Permission>&) override {}
  Engine::Task<void> RequestPermissionAsync(VeskMedia::Permission) override {
    ++requested;
    // Changed before the task completes, so the service's second permission check already sees the
    // decision.
    status = afterRequest;
    return Engine::Task<>::CompletedTask();
  }
  Engine::Task<void> RequestPermissionsAsync(const std::vector<VeskMedia::Permission>&) override {
    return Engine::Task<>::CompletedTask();
  }
};

class MediaServicesTest : public DashboardTest {
 protected:
  // Writes a plain red JPEG of the given size and returns its path; the single colour lets a test
  // recognise the picture after scaling.
  std::string Picture(int width, int height, const char* name) {
    auto texture = Engine::Texture2D::Create(width, height);
    std::vector<Engine::Color> pixels(static_cast<size_t>(width * height), Engine::Color(1, 0, 0, 1));
    texture->SetPixels(pixels);
    texture->Apply();
    const auto path = install.Folder() / name;
    Engine::Files::WriteAllBytes(path, texture->EncodeToJPG());
    return path;
  }
};

// The cases cover a landscape photo, enlargement, a square and a portrait photo. For 200x300 the
// height is the longer side, so the width becomes 341.33, cut to 341.
TEST_F(MediaServicesTest, ThumbnailsTakeTheLongerSideToTheMaximum) {
  struct Case {
    int w, h, wantW, wantH;
  } cases[] = {{4032, 3024, 512, 384}, {300, 200, 512, 341}, {100, 100, 512, 512}, {200, 300, 341, 512}};
  for (const auto& c : cases) {
    const auto size = EngineThumbnailCreator::CalculateTargetSize(c.w, c.h, 512);
    EXPECT_EQ(std::pair(size.x, size.y), std::pair(c.wantW, c.wantH)) << c.w << "x" << c.h;
  }
  const auto source = Picture(300, 200, "photo.jpg");
  const auto thumb = source + "_thumb";
  // Three bytes that are no picture lie at the thumbnail path beforehand, so decoding succeeds
  // below only if Create overwrote them.
  Engine::Files::WriteAllBytes(thumb, std::vector<uint8_t>{1, 2, 3});  // replaced
  EngineThumbnailCreator().Create(source, thumb, 512);
  auto read = Engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(read->LoadImage(Engine::Files::ReadAllBytes(thumb)));
  EXPECT_EQ(std::pair(read->width(), read->height()), std::pair(512, 341));
  // JPEG is lossy, so red is expected to be near 1 and not exactly 1.
  EXPECT_GT(read->GetPixelBilinear(0.5f, 0.5f).r, 0.8f);
  // A source that does not exist must throw and not leave the caller believing a thumbnail was
  // made.
  EXPECT_THROW(EngineThumbnailCreator().Create(install.Folder() / "missing.jpg", thumb, 512), std::exception);
}

// Takes one plug-in through three states: denied, undecided then granted, undecided then refused.
// The counters are not reset in between, so the later expectations are running totals.
TEST_F(MediaServicesTest, OnIosTheCameraWaitsForItsPermission) {
  Engine::ApplicationOptions ios;
  ios.platform = Engine::RuntimePlatform::IPhonePlayer;
  Peers::TestInstall phone(ios);
  auto plugin = std::make_shared<ScriptedPlugin>();
  MediaCaptureService service(plugin);

  plugin->status = PermissionStatus::Denied;
  auto denied = service.CapturePictureWithCamera();
  // The call itself returns normally; the exception is stored in the task and surfaces in Wait.
  try {
    denied.Wait();
    FAIL();
  } catch (const VeskMedia::VeskMediaException& e) {
    EXPECT_STREQ(e.what(), "Missing camera permission.");
    EXPECT_EQ(e.Error(), VeskMedia::VeskMediaError::CameraPermission);
  }
  // A known denial ends before the camera is opened.
  EXPECT_EQ(plugin->taken, 0);

  plugin->status = PermissionStatus::NotDetermined;
  plugin->afterRequest = PermissionStatus::Authorized;
  auto granted = service.CapturePictureWithCamera();
  ASSERT_TRUE(StepUntilDone([&] { return granted.IsCompleted(); }));
  EXPECT_EQ(granted.Result()->Path(), "camera.jpg");
  // One request in total also shows that the denied call before it did not ask the user again.
  EXPECT_EQ(plugin->requested, 1);

  plugin->status = PermissionStatus::NotDetermined;
  plugin->afterRequest = PermissionStatus::Denied;
  auto refused = service.CapturePictureWithCamera();
  ASSERT_TRUE(StepUntilDone([&] { return refused.IsCompleted(); }));
  EXPECT_TRUE(refused.IsFaulted());
  // Still the one photo from the granted call: the refusal stopped this one after the request but
  // before the camera.
  EXPECT_EQ(plugin->taken, 1);
}

// Off iOS the service leaves permission to the plug-in, so a Denied status neither blocks the
// photo nor is even read. With no plug-in, permission calls succeed at once while picture and
// settings calls fail.
TEST_F(MediaServicesTest, ElsewhereTheCameraIsAskedAtOnceAndWithoutAPluginTheEditorPictureIsMissing) {
  auto plugin = std::make_shared<ScriptedPlugin>();
  plugin->status = PermissionStatus::Denied;
  MediaCaptureService service(plugin);
  EXPECT_EQ(service.CapturePictureWithCamera().Result()->Path(), "camera.jpg");  // Android
  EXPECT_EQ(plugin->asked, 0);
  EXPECT_EQ(service.SelectPictureFromAlbum().Result()->Path(), "album.jpg");

  MediaCaptureService none(nullptr);
  EXPECT_EQ(none.CheckCameraPermission(), PermissionStatus::Authorized);
  EXPECT_TRUE(none.RequestCameraPermission().IsCompletedSuccessfully());
  // Here the exception comes out of Result, since the task is faulted; OpenSettings below throws
  // from the call itself.
  EXPECT_THROW(none.SelectPictureFromAlbum().Result(), Engine::NotImplementedException);
  EXPECT_THROW(none.OpenSettings(), Engine::NotImplementedException);
}

// Covers both ends of the sprite loader: a 40x30 file gives a sprite whose rectangle is 40 wide,
// and bytes that do not decode fault the task.
TEST_F(MediaServicesTest, SpritesFromPictureFilesAndNoneFromOtherBytes) {
  const auto path = Picture(40, 30, "p.jpg");
  auto sprite = WebRequestSpriteCreator().Create(path);
  ASSERT_TRUE(StepUntilDone([&] { return sprite.IsCompleted(); }));
  ASSERT_TRUE(sprite.Result());
  EXPECT_EQ(sprite.Result()->rect().width, 40.0f);

  const auto junk = install.Folder() / "junk.jpg";
  Engine::Files::WriteAllBytes(junk, std::vector<uint8_t>{'n', 'o', 't'});
  auto failed = WebRequestSpriteCreator().Create(junk);
  ASSERT_TRUE(StepUntilDone([&] { return failed.IsCompleted(); }));
  EXPECT_TRUE(failed.IsFaulted());  // no sprite of nothing
}

// Both a local network and no network must answer false, so being offline is not taken for
// cellular.
TEST_F(MediaServicesTest, CellularOnlyOnTheCarriersNetwork) {
  EngineCellularNetworkDetector detector;
  for (auto [state, cellular] : {std::pair(Engine::NetworkReachability::ReachableViaCarrierDataNetwork, true),
                                 std::pair(Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false),
                                 std::pair(Engine::NetworkReachability::NotReachable, false)}) {
    Engine::Reachability::Inject(state);
    // The injected state takes effect through Poll, so the detector is asked after it.
    Engine::Reachability::Poll();
    EXPECT_EQ(detector.IsOnCellularNetwork(), cellular);
  }
  // Reachability is shared by the whole process, so the host's state is restored for later tests.
  // The loop uses EXPECT, which does not return on failure, so this line is still reached.
  Engine::Reachability::UseHost();
}

}  // namespace
}  // namespace VazDashboard::Services
