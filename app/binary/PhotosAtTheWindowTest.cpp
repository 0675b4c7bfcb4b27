// The dashboard's handwriting gallery and photo capture page with the binary's picture sources: a
// window on SDL's offscreen driver, the desktop's file chooser (a script the test writes) and
// files dropped on the window through SDL's own drop events; photos go to the handwriting service
// (a loopback peer).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "dashboard/analysis/handwriting/HandwritingGallery.h"
#include "dashboard/analysis/handwriting/HandwritingGalleryItem.h"
#include "dashboard/analysis/handwriting/PhotoCapture.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/ErrorInformation.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "engine/device/MediaPlugin.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/AndroidStandIn.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Reachability.h"
#include "platform/input/Input.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/DesktopPhotos.h"
#include "platform/window/Window.h"
#include "records/database/OfflineDataCollection.h"
#include "services/servers/HandwritingServicePeer.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

namespace fs = std::filesystem;

// Runs picture requests end to end: a test installs a picture source with UseChooser, opens a
// page, taps a button, and steps frames until the result shows in a view or in the peer's stored
// photos. A picture reaches the source in two ways, as the path the chooser script prints or as an
// SDL drop event that the window's handler passes on. SetUp leaves the source unset, so UseChooser
// has to come before the first tap and before WaitForChooser, which reads the same source object.
// Waiting is done by stepping, because the frames and the real chooser process have to advance
// together.
class Names : public Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string&) override { return {}; }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string&) override { return nullptr; }
};

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Three bytes per pixel, and only the first of each three is set, so the picture is plain red. The
// cast comes before the multiplication so that the size is worked out in size_t, not int.
std::vector<uint8_t> Png(int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 0);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 220;
  return Engine::ImageCodec::EncodePng(rgb, width, height, 3);
}

class PhotosAtTheWindowTest : public DashboardTest {
 protected:
  void SetUp() override {
    // SDL reads these variables when its video and renderer start, so they are set before the base
    // set-up and well before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    DashboardTest::SetUp();
    Engine::AndroidStandIn::Install();
    VeskMedia::Android::MediaPlugin::RegisterThisImplementation();
    Engine::Reachability::InjectSource(
        [] { return Engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    Engine::HttpTransfer::SetExtraCaFile(peer.CaFile());
    // The token callback captures the fixture and asks the peer when the client calls it, so the
    // peer has to outlive the client. The second callback returns a task that is already finished,
    // so it adds no waiting.
    client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
        peer.BaseUrl(), [this] { return std::optional<std::string>(peer.Token()); },
        [] { return Engine::Task<>::FromResult(std::optional<std::string>("t")); });
    OpenHostScene();
    VazDashboardInstance::RegisterTemplate();
    VazDashboardInstance::Show(std::make_shared<Names>(),
                               std::make_shared<::VeskData::OfflineDataCollection>(), nullptr, client, false);
    Step();
    dashboard = VazDashboardInstance::Instance();
    ASSERT_NE(dashboard, nullptr);
    root = dashboard->Root().get();
    dashboard->SetProfileID("kid");
    StepFrames(2);
    window = std::make_unique<Engine::Window>(Engine::WindowOptions{"Lumeno", 480, 270, "software"});
    // This folder stays empty and serves as the camera folder in UseChooser, which is how the
    // tests run without a camera.
    fs::create_directories(folder / "dev");
    Write(folder / "page.png", Png(1600, 1200));
  }
  // Lets running work finish first: frames are stepped until the activity indicator is gone or
  // hidden, while the dashboard and peer still exist. Then the source is unset before its owner
  // goes. The window's drop handler holds its own share of the source, so resetting `photos` alone
  // does not release it. The certificate file and reachability are process-wide settings and are
  // put back for the next test.
  void TearDown() override {
    StepUntilDone([] {
      auto indicator = UITask::ActivityIndicator();
      return !indicator || !indicator->IsVisible();
    });
    StepFrames(3);
    Engine::PhotoGallery::SetSource(nullptr);
    photos.reset();
    window.reset();
    VazDashboardInstance::Destroy();
    Engine::HttpTransfer::SetExtraCaFile("");
    Engine::Reachability::UseHost();
    DashboardTest::TearDown();
  }

  // The binary's sources, with the chooser running `body` and no camera.
  void UseChooser(const std::string& body) {
    const fs::path script = folder / "chooser";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before it is made executable and run.
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
    Engine::DesktopPhotoOptions options;
    options.chooser = {script.string()};
    options.cameraFolder = folder / "dev";
    options.outputFolder = folder / "Photos";
    photos = std::make_shared<Engine::DesktopPhotos>(options);
    Engine::PhotoGallery::SetSource(photos);
    // The handler captures a copy of the pointer, not the fixture, so it stays tied to this
    // source. A second UseChooser in one test rewrites the script and replaces both the source and
    // the handler.
    window->SetDropHandler([photos = photos](const std::string& path) { photos->Drop(path); });
  }
  static void PushDrop(const fs::path& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    // Whoever receives an SDL_DROPFILE event frees the path with SDL_free, so it has to come from
    // SDL's own allocator. SDL_PushEvent returns 1 only when the event was queued; 0 means a
    // filter dropped it.
    e.drop.file = SDL_strdup(path.c_str());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  static void Tap(Engine::Component* target) {
    ASSERT_NE(target, nullptr);
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 80) give (200, 60).
    Engine::Input::TouchDown(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    // A frame passes between press and release so that the two are seen as separate steps of a
    // tap.
    Step();
    Engine::Input::TouchUp(0);
    StepFrames(2);
  }
  // Bounded by 60 seconds of real time instead of a frame count, since the chooser process and the
  // upload take real time. The short sleep gives them room to run, and the last call to `done`
  // catches a result that came with the final step.
  template <class P>
  static bool StepUntil(P done) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         std::chrono::steady_clock::now() < until;) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::shared_ptr<HandwritingGalleryPresenter> OpenGallery() {
    auto config = std::make_shared<Configuration::HandwritingItemConfig>();
    config->id = "20005";
    config->label = "LABEL_20005";
    root->Handwriting().NavigateToHandwritingGalleryPage("keywords", config);
    StepFrames(2);
    auto gallery = root->Handwriting().HandwritingGalleryPage();
    // EXPECT is used because ASSERT cannot return from a function that has a result; on a timeout
    // the gallery is still returned.
    EXPECT_TRUE(StepUntil([&] { return !UITask::ActivityIndicator()->IsVisible(); }));
    return gallery;
  }
  Engine::Component* TakePhotoTile(const HandwritingGalleryPresenter& gallery) {
    return dynamic_cast<HandwritingGalleryItemView*>(gallery.TakePhotoItem()->View())->itemButton;
  }
  // The gallery's tiles that show a picture.
  static int Shown(const HandwritingGalleryPresenter& gallery) {
    int n = 0;
    for (const auto& tile : gallery.ItemPresenters()) {
      auto* view = dynamic_cast<HandwritingGalleryItemView*>(tile->View());
      // The condition covers both tests, so a hidden tile, or a visible one without a sprite, adds
      // 0.
      n += tile->IsVisible() && view->image->sprite() ? 1 : 0;
    }
    return n;
  }
  // The error popup while it shows.
  ErrorInformationView* ShownError() {
    // The cast gives null both when no modal is open and when the open one is of another kind, so
    // either counts as no error.
    auto modal = std::dynamic_pointer_cast<ErrorInformationPresenter>(dashboard->Navigation()->ActiveModal());
    auto* view = modal ? dynamic_cast<ErrorInformationView*>(modal->View()) : nullptr;
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
  }
  // The photos the service stored, as the app sent them.
  std::vector<Peers::HandwritingServicePeer::Photo> Stored() { return peer.Photos(); }
  // A drop made before the request is open is ignored, so tests wait here first. The limit is 1000
  // rounds of at least 5 ms, about five seconds or more.
  bool WaitForChooser() {
    for (int i = 0; i < 1000 && !photos->Choosing(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return photos->Choosing();
  }

  // Order matters here: `folder` is initialised from `temp`, and members are destroyed in reverse,
  // so the client goes before the peer it talks to.
  Peers::TempFolder temp;
  fs::path folder = temp.Path();
  Peers::HandwritingServicePeer peer;
  std::shared_ptr<VeskHandwritingModule::VeskHandwriting> client;
  Dashboard* dashboard = nullptr;
  Ioc::CompositionRoot* root = nullptr;
  std::unique_ptr<Engine::Window> window;
  std::shared_ptr<Engine::DesktopPhotos> photos;
};

TEST_F(PhotosAtTheWindowTest, AChosenFileIsUploadedAndShownInTheGallery) {
  // The single quotes keep a path with spaces in one piece in the shell.
  UseChooser("echo '" + (folder / "page.png").string() + "'");
  auto gallery = OpenGallery();
  Tap(TakePhotoTile(*gallery));
  ASSERT_TRUE(StepUntil([&] { return Shown(*gallery) == 1; }));
  ASSERT_EQ(Stored().size(), 1u);
  // The delivered JPEG at the plug-in's size (1024 on its longer side), the user's file in place.
  const std::string sent = Stored()[0].bytes;
  auto info = Engine::ImageCodec::Probe(std::vector<uint8_t>(sent.begin(), sent.end()));
  EXPECT_EQ(info.format, Engine::ImageFormat::Jpeg);
  // The 1600 x 1200 page is scaled by 1024 / 1600 = 0.64, and 1200 * 0.64 = 768.
  EXPECT_EQ(std::pair(info.width, info.height), std::pair(1024, 768));
  EXPECT_EQ(Stored()[0].itemId, "20005");
  EXPECT_TRUE(fs::exists(folder / "page.png"));
  // Checks for a modal of any kind, which is wider than ShownError.
  EXPECT_EQ(dashboard->Navigation()->ActiveModal(), nullptr);
}

TEST_F(PhotosAtTheWindowTest, AFileDroppedOnTheWindowWhileTheChooserIsOpenIsUploaded) {
  // With `exec` the sleep takes over the shell's process, so ending the chooser leaves no child
  // behind. It prints nothing, so only the drop can supply a picture.
  UseChooser("exec sleep 30");
  auto gallery = OpenGallery();
  // Dropped while no picture is asked for: ignored.
  PushDrop(folder / "page.png");
  StepFrames(5);
  EXPECT_TRUE(gallery->WritingScores().empty());

  Tap(TakePhotoTile(*gallery));
  ASSERT_TRUE(WaitForChooser());
  PushDrop(folder / "page.png");
  ASSERT_TRUE(StepUntil([&] { return Shown(*gallery) == 1; }));
  // The drop settles the request, so the chooser no longer counts as open although its sleep has
  // time left.
  EXPECT_FALSE(photos->Choosing());
  EXPECT_EQ(Stored().size(), 1u);
  EXPECT_EQ(gallery->WritingScores().size(), 1u);
}

TEST_F(PhotosAtTheWindowTest, BadPicturesShowTheErrorAndACancelDoesNothing) {
  Write(folder / "empty.png", {});
  std::vector<uint8_t> huge = Png(2, 2);  // its header claims 100000 x 100000 pixels
  // A PNG header holds the width at bytes 16 to 19 and the height at 20 to 23, highest byte first.
  // The shifts run 24, 16, 8, 0, so 100000 becomes 00 01 86 A0 in both places, while the file
  // itself stays tiny.
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<uint8_t>(100000u >> (24 - 8 * i));
  Write(folder / "huge.png", huge);
  Write(folder / "notes.png", {'h', 'i'});
  UseChooser("exec sleep 30");
  auto gallery = OpenGallery();
  struct Case {
    const char* file;
    const char* says;
  } cases[] = {{"empty.png", "The picture \"empty.png\" is empty."},
               {"huge.png", "The image is 100000 x 100000 pixels, over the limit"},
               {"notes.png", "\"notes.png\" is not a picture that can be used"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Tap(TakePhotoTile(*gallery));
    ASSERT_TRUE(WaitForChooser());
    PushDrop(folder / c.file);
    ASSERT_TRUE(StepUntil([&] { return ShownError() != nullptr; }));
    auto* error = ShownError();
    // This debug build shows the reason under the message.
    EXPECT_THAT(error->message->text(), ::testing::HasSubstr(c.says));
    // Once the popup has come in.
    StepFrames(60);
    Tap(error->closeButton);
    // The popup has to be gone before the next case, or ShownError would find the old one and the
    // wait would end at once.
    ASSERT_TRUE(StepUntil([&] { return ShownError() == nullptr; }));
  }
  EXPECT_TRUE(gallery->WritingScores().empty());
  EXPECT_TRUE(Stored().empty());

  // A cancelled chooser: nothing happens and no dialog shows.
  UseChooser("exit 1");
  Tap(TakePhotoTile(*gallery));
  // A cancel gives no signal to wait for, so a fixed number of frames leaves time for a wrong
  // dialog to appear.
  StepFrames(30);
  EXPECT_EQ(ShownError(), nullptr);
  EXPECT_TRUE(gallery->WritingScores().empty());
}

TEST_F(PhotosAtTheWindowTest, TheCapturePageShowsTheChosenPicture) {
  UseChooser("echo '" + (folder / "page.png").string() + "'");
  root->Handwriting().NavigateToPhotoCapture();
  StepFrames(2);
  auto* view = dynamic_cast<PhotoCaptureView*>(root->Handwriting().PhotoCapturePage()->View());
  ASSERT_NE(view, nullptr);
  // Both buttons are expected to end at the chooser, as the camera folder is empty. The casts give
  // the list one element type.
  for (Engine::Component* button : {static_cast<Engine::Component*>(view->albumCaptureButton),
                                    static_cast<Engine::Component*>(view->cameraCaptureButton)}) {
    // Clears the first button's picture, which would otherwise satisfy the second wait
    // immediately.
    view->SetPreview(nullptr);
    Tap(button);
    ASSERT_TRUE(StepUntil([&] { return view->photoPreviewImage->sprite() != nullptr; }));
    EXPECT_EQ(view->photoPreviewImage->sprite()->texture()->width(), 1024);
  }
  // Choosing a picture on this page only previews it; nothing reaches the service.
  EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace VazDashboard
