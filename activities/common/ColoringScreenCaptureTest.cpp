/*
 * Checks the naming rules and limits as pure functions, then runs whole captures in a test world,
 * stepping frames by hand. The fixture builds a capture with a screenshot, one decoration and one
 * hidden object, redirects the gallery into the test's own folder and supplies the free storage
 * from a field. Since the routines advance only with the steps, the tests can count frames exactly
 * and look at the state between them; results are read back as files through Saved.
 */
#include "activities/common/ColoringScreenCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivitySceneTest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/device/PhotoGallery.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Zentri {
namespace {

TEST(CaptureNamingTest, UploadItemIdsAndActivityIds) {
  struct Case {
    std::string appId;
    int exercise;
    std::string imageName;
    int item;
    std::string activity;
  };
  // The rows cover how the rules meet: "xRhymex" matches inside a longer id, the same exercise
  // 20018 stays as it is for another app, and "Coloring_Shapes" fails to match because of its
  // capital. "_shapes" has an empty first piece, hence the empty activity id.
  for (const auto& c : std::vector<Case>{
           {"vaz_zentri", 31, "Coloring", 31, "Coloring"},
           {"Kivo_RHYME_1", 20010, "Coloring", 20011, "Coloring"},
           {"kivo_rhyme", 20013, "Coloring", 20012, "Coloring"},
           {"xRhymex", 20018, "trace", 20080, "trace"},
           {"vaz_zentri", 20018, "trace", 20018, "trace"},
           {"vaz_zentri", 7, "Coloring_shapes", 20010, "Coloring"},
           {"vaz_zentri", 7, "Coloring_numbers_2", 20005, "Coloring"},
           {"rhyme", 20010, "Coloring_colors", 20001, "Coloring"},
           {"vaz_zentri", 7, "Coloring_Shapes", 7, "Coloring"},
           {"vaz_zentri", 7, "_shapes", 20010, ""},
       }) {
    EXPECT_EQ(CaptureNaming::UploadItemId(c.appId, c.exercise, c.imageName), c.item)
        << c.appId << " " << c.imageName;
    EXPECT_EQ(CaptureNaming::UploadActivityId(c.imageName), c.activity) << c.imageName;
  }
}

TEST(CaptureNamingTest, FileNamesAndAlbumsAreCleaned) {
  EXPECT_EQ(CaptureNaming::ZentriFileName("app", "Coloring", 10001, "kid/7", "20240102-030405006"),
            "app_Coloring_10001_kid_7_20240102-030405006.jpg");
  EXPECT_EQ(CaptureNaming::RhymeFileName("Coloring", "20240102-030405"), "Coloring_20240102-030405.jpg");
  struct Case {
    std::string name, cleaned;
  };
  // Dots are dropped only at the end, so "../x" keeps its leading ones; without the slash they no
  // longer lead out of the folder.
  for (const auto& c : std::vector<Case>{{"a//b", "a_b"},
                                         {"name.", "name"},
                                         {"name...", "name"},
                                         {"../x", ".._x"},
                                         {".", "_"},
                                         {"..", "_"},
                                         {"/", "_"},
                                         {"", "_"},
                                         {"a:b*c?d\"e<f>g|h\\i", "a_b_c_d_e_f_g_h_i"},
                                         {"tab\tname", "tab_name"}})
    EXPECT_EQ(CaptureNaming::CleanFileName(c.name), c.cleaned) << c.name;
  EXPECT_EQ(CaptureNaming::Album(CaptureFamily::Zentri, "Lumeno", "acc/1"), "Lumeno/acc_1");
  EXPECT_EQ(CaptureNaming::Album(CaptureFamily::Zentri, "Lumeno", ".."), "Lumeno/_");
  EXPECT_EQ(CaptureNaming::Album(CaptureFamily::Rhyme, "Lumeno", "acc"), "Lumeno");
}

TEST(CaptureNamingTest, StorageLimitsAndDisplaySizes) {
  struct Case {
    float free;
    bool embedded, ok;
  };
  // Pairs on either side of each limit. 499 fails only because the embedded need of 500 applies;
  // online it would be plenty.
  for (auto c : {Case{9, false, false}, Case{9.99f, false, false}, Case{10, false, true},
                 Case{499, true, false}, Case{500, true, true}})
    EXPECT_EQ(ColoringScreenCapture::IsAvailableSpace(c.free, c.embedded, 500, 10), c.ok)
        << c.free << c.embedded;
  auto wide = DisplaySizeFor(16.0f / 9.0f);
  EXPECT_FLOAT_EQ(wide.image.x, 800);
  EXPECT_FLOAT_EQ(wide.image.y, 450);
  EXPECT_FLOAT_EQ(wide.frame.x, 840);
  // (840 + 62) x 9 / 16 = 507.375.
  EXPECT_FLOAT_EQ(wide.frame.y, 507.375f);
}

class ColoringScreenCaptureTest : public Engine::TestWorld {
 protected:
  ColoringScreenCaptureTest() {
    Engine::Screen::SetResolution(640, 360);
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Pictures");
    GlobalStateData::exerciseInfo->exerciseID = 10001;
    auto* object = Engine::GameObject::Create("Capture");
    capture = object->AddComponent<ColoringScreenCapture>();
    capture->screenshot = object->AddComponent<Screenshot>();
    // Reads the field at each check, so a test changes the storage by assigning free, even between
    // two captures.
    capture->availableSpace = [this] { return free; };
    // The framed root and the decoration start switched off and the hidden object on, so each
    // switch made by a capture can be seen. Picture, frame and animator stay unset, which the
    // capture has to tolerate.
    auto* root = Engine::GameObject::Create("Framed", object->transform());
    root->SetActive(false);
    capture->root = root;
    auto* decor = Engine::GameObject::Create("Decor", object->transform());
    decor->SetActive(false);
    capture->screenDecors.emplace_back(decor);
    auto* hidden = Engine::GameObject::Create("Hidden", object->transform());
    capture->screenHides.emplace_back(hidden);
  }
  std::vector<std::filesystem::path> Saved() const {
    std::vector<std::filesystem::path> all;
    auto base = Engine::PhotoGallery::Root();
    // The folder may not exist before the first save, and the directory iterator would throw on a
    // missing path.
    if (!std::filesystem::exists(base)) return all;
    for (auto& e : std::filesystem::recursive_directory_iterator(base))
      if (e.is_regular_file()) all.push_back(e.path());
    return all;
  }

  Peers::TestInstall install;
  ColoringScreenCapture* capture = nullptr;
  // Enough for the online need of 10, though not for the embedded 500.
  float free = 100;
};

TEST_F(ColoringScreenCaptureTest, WithoutAnimationTheCallbackComesFourFramesOnWithoutDecoration) {
  int called = 0, frames = 0;
  capture->Apply([&] { ++called; }, false, false, false);
  // The cap of 20 makes a callback that never comes fail the test instead of hanging it.
  while (!called && frames < 20) {
    Step();
    ++frames;
    EXPECT_FALSE(capture->screenDecors[0]->activeSelf());
    EXPECT_TRUE(capture->screenHides[0]->activeSelf());
  }
  EXPECT_EQ(called, 1);
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(capture->root->activeSelf());
  EXPECT_TRUE(Saved().empty());
}

TEST_F(ColoringScreenCaptureTest, AnAnimatedCaptureDecoratesFramesAndSavesUnderThePicturesFolder) {
  int called = 0;
  capture->Apply([&] { ++called; }, true, false, true);
  // Checked without a step, as the decorating happens inside Apply itself.
  EXPECT_TRUE(capture->screenDecors[0]->activeSelf());
  EXPECT_FALSE(capture->screenHides[0]->activeSelf());
  // Four frame waits and one more bring the frame up; the callback still waits for the hold of 2
  // seconds, which the 2.2 seconds below get past.
  StepFrames(6);
  EXPECT_TRUE(capture->root->activeSelf());
  EXPECT_FALSE(capture->screenDecors[0]->activeSelf());
  EXPECT_EQ(called, 0);
  StepSeconds(2.2f);
  EXPECT_EQ(called, 1);
  auto saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  auto relative = std::filesystem::relative(saved[0], Engine::PhotoGallery::Root());
  EXPECT_EQ(relative.begin()->string(), "Lumeno");
  EXPECT_EQ(saved[0].extension(), ".jpg");
  // Scaled to 1024 wide.
  auto picture = Screenshot::LoadPNG(saved[0].string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1024);
  // The 640 x 360 screen scaled to 1024 wide: 1024 x 360 / 640 = 576.
  EXPECT_EQ(picture->height(), 576);
}

TEST_F(ColoringScreenCaptureTest, ASecondApplyWaitsAndEachCallbackRunsOnceForItsOwnPicture) {
  std::vector<std::string> calls;
  capture->Apply([&] { calls.push_back("first:" + std::to_string(Saved().size())); }, true, false, false);
  // One step leaves the first capture in the middle of its waits, so the second Apply has to
  // queue. The file counts in the callbacks show that each picture was written before its own
  // callback ran.
  StepFrames(1);
  capture->Apply([&] { calls.push_back("second:" + std::to_string(Saved().size())); }, true, false, false);
  StepFrames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:2"}));
  EXPECT_FALSE(capture->busy());
}

TEST_F(ColoringScreenCaptureTest, TooLittleStorageShowsTheBoxAndItsButtonContinues) {
  free = 9;
  int called = 0;
  capture->Apply([&] { ++called; }, true, false, true);
  StepFrames(6);
  EXPECT_FALSE(capture->screenDecors[0]->activeSelf());
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(called, 0);
  // Calling the stored handler stands in for a press of the box's button. Until then the callback
  // must not have run.
  ASSERT_TRUE(*MessageBoxPopup::onClickYes);
  (*MessageBoxPopup::onClickYes)();
  // Covers the two frame waits of the routine that follows the box.
  StepFrames(3);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(Saved().empty());
  // Exactly the needed amount, so this capture goes through. It also shows that the refused
  // request released the queue.
  free = 10;
  capture->Apply([&] { ++called; }, true, false, false);
  StepFrames(6);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
}  // namespace Zentri
