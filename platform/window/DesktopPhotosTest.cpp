/*
 * Tests the photo source from request to delivered file. Shell scripts play the file chooser by
 * printing a path or ending with a given status, and an empty folder or a given function plays the
 * camera. The fixture's Ask starts a request and waits on an Answer, which the callback fills from
 * the worker thread. Each test has its own temporary folder, and Delivered counts what has reached
 * the output folder in it. The window test pushes SDL drop events through a Window while a
 * sleeping script keeps the chooser open.
 */
#include "platform/window/DesktopPhotos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/assets/ImageCodec.h"
#include "platform/scene/WorldTest.h"
#include "platform/window/V4l2Camera.h"
#include "platform/window/Window.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A fresh folder for one test.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "desktop-photos-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
    // writable buffer.
    path_ = ::mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Png(int width, int height, uint8_t red) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = red;
  return ImageCodec::EncodePng(rgb, width, height, 3);
}

// A PNG whose header claims `width` x `height` pixels (and holds none).
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Png(2, 2, 0);
  for (int i = 0; i < 4; ++i) {
    // A PNG's width starts at byte 16, after the 8-byte signature and the header chunk's 4-byte
    // length and 4-byte type, and the height follows at 20. Both are big-endian: 100000 is written
    // as 0, 1, 134, 160.
    png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

// A chooser: a shell script that runs `body`.
fs::path Script(const Folder& folder, const std::string& name, const std::string& body) {
  fs::path path = folder / name;
  // The temporary stream is closed at the end of this statement, so the script is complete before
  // it is run. A script of the same name is overwritten, which the tests with several cases rely
  // on.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

// The answer of one request, waited for.
class Answer {
 public:
  std::function<void(GalleryPick)> Callback() {
    // The callback keeps a pointer to this Answer and may run on the photo source's thread, so the
    // Answer must outlive the request.
    return [this](GalleryPick pick) {
      std::lock_guard lock(mutex_);
      pick_ = std::move(pick);
      changed_.notify_all();
    };
  }
  std::optional<GalleryPick> Wait(std::chrono::seconds limit = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    // The predicate is checked before sleeping, so an answer that came first is not missed; after
    // the limit the result is empty. The pick is copied out, so Wait can be called again.
    changed_.wait_for(lock, limit, [this] { return pick_.has_value(); });
    return pick_;
  }
  bool Answered() {
    std::lock_guard lock(mutex_);
    return pick_.has_value();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<GalleryPick> pick_;
};

class DesktopPhotosTest : public TestWorld {
 protected:
  DesktopPhotoOptions Options(std::vector<std::string> chooser) {
    DesktopPhotoOptions options;
    options.chooser = std::move(chooser);
    // An empty camera folder means a take finds no camera even on a machine that has one. The
    // output folder is not created here, which leaves that to the delivery.
    options.cameraFolder = folder / "dev";
    fs::create_directories(options.cameraFolder);
    options.outputFolder = folder / "out";
    return options;
  }
  GalleryPick Ask(DesktopPhotos& photos, PhotoRequest request) {
    Answer answer;
    photos.Start(request, answer.Callback());
    auto pick = answer.Wait();
    EXPECT_TRUE(pick.has_value());
    // On a timeout the test is already marked failed, and the default pick spares callers a check
    // for an empty answer.
    return pick.value_or(GalleryPick{});
  }
  int Delivered() {
    std::error_code error;
    int n = 0;
    // A folder that was never created sets error and counts as 0. Every entry counts, so a
    // leftover .tmp file would show too.
    for (auto it = fs::directory_iterator(folder / "out", error); !error && it != fs::directory_iterator();
         ++it)
      ++n;
    return n;
  }

  Folder folder;
  PhotoRequest pick{PhotoRequest::Kind::Pick, 100, 90};
  PhotoRequest take{PhotoRequest::Kind::Take, 100, 90};
};

TEST_F(DesktopPhotosTest, AChosenPictureIsDeliveredAsASmallerJpegAndTheUsersFileStays) {
  Write(folder / "page.png", Png(300, 200, 200));
  auto chooser = Script(folder, "chooser", "echo '" + (folder / "page.png").string() + "'");
  DesktopPhotos photos(Options({chooser.string()}));
  for (auto request : {pick, take}) {  // no camera: the chooser stands in for it
    GalleryPick answer = Ask(photos, request);
    ASSERT_EQ(answer.outcome, GalleryPick::Outcome::Picked) << answer.message;
    EXPECT_EQ(fs::path(answer.path).parent_path(), folder / "out");
    std::ifstream in(answer.path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedImage image = ImageCodec::Decode(bytes);
    EXPECT_EQ(image.info.format, ImageFormat::Jpeg);
    // The scale is 100 / 300, and 200 / 3 = 66.67 is cut to 66.
    EXPECT_EQ(std::pair(image.info.width, image.info.height), std::pair(100, 66));
    EXPECT_NEAR(image.rgba[0], 200, 8);
    EXPECT_TRUE(fs::exists(folder / "page.png"));
  }
  // A picture within the size keeps its size.
  GalleryPick answer = Ask(photos, {PhotoRequest::Kind::Pick, 1024, 90});
  ASSERT_EQ(answer.outcome, GalleryPick::Outcome::Picked);
  std::ifstream in(answer.path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(ImageCodec::Probe(bytes).width, 300);
}

TEST_F(DesktopPhotosTest, PicturesThatCannotBeUsedFailInWordsAndNothingIsKept) {
  Write(folder / "empty.png", {});
  Write(folder / "huge.png", PngClaiming(100000, 100000));  // 10,000 megapixels
  Write(folder / "notes.png", {'h', 'e', 'l', 'l', 'o'});
  Write(folder / "cut.png", [] {
    auto png = Png(64, 64, 9);
    png.resize(png.size() / 2);
    return png;
  }());
  // Twice the limit of 1024 set below, so the size is refused before the content is looked at.
  Write(folder / "big.png", std::vector<uint8_t>(2048, 1));
  fs::create_directories(folder / "album.png");
  struct Case {
    const char* file;
    const char* says;
  } cases[] = {
      {"empty.png", "The picture \"empty.png\" is empty."},
      {"huge.png", "\"huge.png\" is not a picture that can be used: The image is 100000 x 100000 pixels"},
      {"notes.png", "\"notes.png\" is not a picture that can be used: The data is not a PNG or JPEG image."},
      {"cut.png", "\"cut.png\" is not a picture that can be used"},
      {"big.png", "The picture \"big.png\" is too large: 2 KB, more than 1 KB."},
      {"album.png", "\"album.png\" is not a picture file."},
      {"gone.png", "The picture \"gone.png\" cannot be read: No such file or directory."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto chooser = Script(folder, "chooser", "echo '" + (folder / c.file).string() + "'");
    auto options = Options({chooser.string()});
    options.maxFileBytes = 1024;
    DesktopPhotos photos(options);
    GalleryPick answer = Ask(photos, pick);
    EXPECT_EQ(answer.outcome, GalleryPick::Outcome::Failed);
    EXPECT_THAT(answer.message, HasSubstr(c.says));
  }
  // Each case fails before DeliverBytes creates the output folder.
  EXPECT_EQ(Delivered(), 0);
  EXPECT_TRUE(fs::exists(folder / "notes.png"));
}

TEST_F(DesktopPhotosTest, TheChoosersEndsAreACancelOrAFailureInWords) {
  // Status 1 or no output is a cancel, and a signal is reported as 128 plus its number, so kill -9
  // gives 137. In the printf case one newline is cut from the end and the one between the names
  // remains, so the two files are refused.
  struct Case {
    const char* body;
    GalleryPick::Outcome outcome;
    const char* says;
  } cases[] = {
      {"exit 1", GalleryPick::Outcome::Canceled, ""},
      {"exit 0", GalleryPick::Outcome::Canceled, ""},
      {"exit 5", GalleryPick::Outcome::Failed, "The file chooser ended with an error (status 5)."},
      {"kill -9 $$", GalleryPick::Outcome::Failed, "The file chooser ended with an error (status 137)."},
      {"echo relative/page.png", GalleryPick::Outcome::Failed,
       "The file chooser named no single picture file."},
      {"printf '/a.png\\n/b.png\\n'", GalleryPick::Outcome::Failed, "named no single picture file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    DesktopPhotos photos(Options({Script(folder, "chooser", c.body).string()}));
    GalleryPick answer = Ask(photos, pick);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_THAT(answer.message, HasSubstr(c.says));
  }
  DesktopPhotos missing(Options({(folder / "no-such-chooser").string()}));
  GalleryPick answer = Ask(missing, pick);
  EXPECT_EQ(answer.outcome, GalleryPick::Outcome::Failed);
  EXPECT_THAT(answer.message, HasSubstr("The file chooser \"no-such-chooser\" could not be started"));
}

TEST_F(DesktopPhotosTest, WithoutAChooserOrACameraTheRequestsSayWhy) {
  // PATH holds neither zenity nor kdialog.
  const char* saved = std::getenv("PATH");
  // Copied, because the pointer from getenv may no longer be valid after setenv.
  std::string path = saved ? saved : "";
  setenv("PATH", (folder / "dev").c_str(), 1);
  DesktopPhotos photos(Options({}));
  EXPECT_TRUE(DesktopPhotos::InstalledChooser().empty());
  // PATH is searched when a request runs, not when the source is made, so both answers are awaited
  // before PATH is put back.
  GalleryPick picked = Ask(photos, pick), taken = Ask(photos, take);
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(picked.outcome, GalleryPick::Outcome::Failed);
  EXPECT_EQ(picked.message, "No file chooser (zenity or kdialog) is installed to choose a picture with.");
  EXPECT_EQ(taken.outcome, GalleryPick::Outcome::Failed);
  EXPECT_EQ(taken.message,
            "No camera was found, and no file chooser (zenity or kdialog) is installed to choose a picture "
            "instead.");
}

TEST_F(DesktopPhotosTest, TheCamerasPictureOrItsMissingFrameAnswersATake) {
  Write(folder / "page.png", Png(40, 40, 50));
  // A working chooser is at hand, so a failed take shows that a camera's failure does not lead on
  // to the file chooser.
  auto chooser = Script(folder, "chooser", "echo '" + (folder / "page.png").string() + "'");
  struct Case {
    CameraShot shot;
    GalleryPick::Outcome outcome;
    const char* says;
  } cases[] = {
      {{CameraShot::Result::Picture,
        ImageCodec::EncodeJpg(std::vector<uint8_t>(640 * 480 * 3, 128), 640, 480, 3),
        {}},
       GalleryPick::Outcome::Picked,
       ""},
      {{CameraShot::Result::Failed,
        {},
        "The camera \"Cam\" gave no picture: no frame came within 3 seconds."},
       GalleryPick::Outcome::Failed,
       "no frame came within 3 seconds"},
      {{CameraShot::Result::Picture, {1, 2, 3}, {}},
       GalleryPick::Outcome::Failed,
       "is not a picture that can be used"},
  };
  for (const auto& c : cases) {
    auto options = Options({chooser.string()});
    options.camera = [&] { return c.shot; };
    DesktopPhotos photos(options);
    GalleryPick answer = Ask(photos, take);
    EXPECT_EQ(answer.outcome, c.outcome) << answer.message;
    EXPECT_THAT(answer.message, HasSubstr(c.says));
    // The album is never the camera.
    if (c.outcome == GalleryPick::Outcome::Failed) {
      // This also shows that a failed request leaves the source ready for the next one.
      EXPECT_EQ(Ask(photos, pick).outcome, GalleryPick::Outcome::Picked);
    }
  }
}

TEST_F(DesktopPhotosTest, V4l2FindsNoCameraAmongFilesThatAreNoDevicesAndConvertsYuyv) {
  fs::create_directories(folder / "dev");
  EXPECT_EQ(V4l2Camera::Capture(folder / "dev").result, CameraShot::Result::NoCamera);
  // Neither a plain file nor a pipe counts as a camera, whatever its name. Opening a pipe without
  // a writer for reading blocks by default, so this also checks that the search does not hang.
  Write(folder / "dev" / "video0", {0, 0, 0, 0});
  ASSERT_EQ(::mkfifo((folder / "dev" / "video1").c_str(), 0600), 0);
  EXPECT_EQ(V4l2Camera::Capture(folder / "dev", 1).result, CameraShot::Result::NoCamera);
  // This machine's own: no camera, or one that answers.
  std::error_code error;
  bool any = false;
  for (const auto& e : fs::directory_iterator("/dev", error))
    any |= e.path().filename().string().rfind("video", 0) == 0;
  // With a video device present the result depends on the machine, so nothing is checked then.
  if (!any) {
    EXPECT_EQ(V4l2Camera::Capture("/dev", 1).result, CameraShot::Result::NoCamera);
  }

  // White, black and red, two pixels each, over a row of 8 bytes and padding.
  std::vector<uint8_t> yuyv = {235, 128, 235, 128, 16, 128, 16, 128, 0, 0,
                               81,  90,  81,  240, 81, 90,  81, 240, 0, 0};
  // Four bytes Y, U, Y, V make two pixels, so 4 pixels take 8 bytes of each 10-byte row. With U
  // and V at 128, Y 235 is white and 16 is black. Taking the 2 padding bytes for pixels would
  // shift the second row, whose first pixel is rgb[12] to rgb[14].
  auto rgb = V4l2Camera::YuyvToRgb(yuyv, 4, 2, 10);
  std::vector<uint8_t> want = {255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 12), want);
  EXPECT_NEAR(rgb[12], 255, 2);
  EXPECT_NEAR(rgb[13], 0, 2);
  EXPECT_NEAR(rgb[14], 0, 2);
}

// SDL's offscreen video driver: no display needed.
class DesktopPhotosWindowTest : public DesktopPhotosTest {
 protected:
  void SetUp() override {
    // Set before a test makes its Window, since SDL reads the driver's name when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    DesktopPhotosTest::SetUp();
  }
  static void PushDrop(const fs::path& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    // The receiver of a drop event frees the file name with SDL_free, so it must be a copy made by
    // SDL.
    e.drop.file = SDL_strdup(path.c_str());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(DesktopPhotosWindowTest, APictureDroppedWhileTheChooserIsOpenAnswersAndClosesIt) {
  Write(folder / "dropped.png", Png(120, 80, 240));
  Write(folder / "later.png", Png(20, 20, 10));
  // A chooser that would wait half a minute.
  auto chooser = Script(folder, "chooser", "exec sleep 30");
  // The script's exec puts sleep in the shell's place, so SIGTERM reaches sleep itself. The drop
  // handler shares ownership of the source, which keeps it alive as long as the window holds the
  // handler.
  auto photos = std::make_shared<DesktopPhotos>(Options({chooser.string()}));
  Window window({"Photos", 320, 200, "software"});
  window.SetDropHandler([photos](const std::string& path) { photos->Drop(path); });

  // No picture asked for: a drop is ignored.
  PushDrop(folder / "later.png");
  window.PumpEvents();
  EXPECT_EQ(Delivered(), 0);

  for (auto request : {pick, take}) {
    Answer answer;
    const auto started = std::chrono::steady_clock::now();
    photos->Start(request, answer.Callback());
    // A drop counts only once the chooser's process is known, and the worker starts it in its own
    // time, so this waits up to 500 x 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !photos->Choosing(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(photos->Choosing());
    EXPECT_FALSE(answer.Answered());
    PushDrop(folder / "dropped.png");
    window.PumpEvents();
    auto got = answer.Wait();
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->outcome, GalleryPick::Outcome::Picked) << got->message;
    // Well under the script's 30 seconds, so it was the drop that ended the chooser.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_FALSE(photos->Choosing());
    std::ifstream in(got->path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ImageCodec::Probe(bytes).width, 100);
  }
  // A dropped file that is no picture fails the pick in words.
  Write(folder / "notes.txt", {'x'});
  Answer answer;
  photos->Start(pick, answer.Callback());
  for (int i = 0; i < 500 && !photos->Choosing(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  PushDrop(folder / "notes.txt");
  window.PumpEvents();
  auto got = answer.Wait();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->outcome, GalleryPick::Outcome::Failed);
  EXPECT_THAT(got->message, HasSubstr("\"notes.txt\" is not a picture that can be used"));
  // One for the pick and one for the take; the ignored drop and the text file added none.
  EXPECT_EQ(Delivered(), 2);
}

TEST_F(DesktopPhotosTest, AnOpenChooserIsClosedWhenTheSourceGoes) {
  auto chooser = Script(folder, "chooser", "exec sleep 30");
  Answer answer;
  const auto started = std::chrono::steady_clock::now();
  {
    // The inner scope ends the source while its chooser is open. The answer is declared outside it
    // because the callback runs during the destructor.
    DesktopPhotos photos(Options({chooser.string()}));
    photos.Start(pick, answer.Callback());
    for (int i = 0; i < 500 && !photos.Choosing(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A second request while one runs is refused.
    Answer second;
    photos.Start(pick, second.Callback());
    // The refusal is given inside Start itself, and the first request goes on undisturbed.
    ASSERT_TRUE(second.Wait().has_value());
    EXPECT_EQ(second.Wait()->outcome, GalleryPick::Outcome::Failed);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  // The destructor has joined the worker, so the answer must be there without waiting.
  ASSERT_TRUE(answer.Answered());
  // Choose looks at stopping_ before the exit status, so the SIGTERM counts as a cancel and not as
  // an error.
  EXPECT_EQ(answer.Wait()->outcome, GalleryPick::Outcome::Canceled);
}

}  // namespace
}  // namespace Engine
