// The lumeno binary against lumeno_services on 127.0.0.1, driven by touch scripts that wait on
// what the screens show rather than on the clock: the sample account signs in from the product
// introduction with the password the services printed, and its child takes the placement test
// and reaches the lesson map.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/binary/BinaryRunTest.h"
#include "tests/peers/TempFolder.h"

namespace {

constexpr const char* kLogIn = "Account/AccountPageManager/AccountLogIn";
// Only a guard against a hang: every step of the scripts waits on its object.
constexpr const char* kFrameGuard = "2000000";

void WriteText(const std::string& file, const std::string& text) { std::ofstream(file) << text; }

bool Entered(const BinaryRun::Run& run, const std::string& scene) {
  auto scenes = run.Scenes();
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Sign-in with the sample account: the introduction's Sign in button, the e-mail and password
// typed, and the log-in button; then the choice of the account's child appears.
std::string SignInSteps(const std::string& password) {
  const std::string logIn = kLogIn;
  return "0 wait ProductIntroduction/SignInButton\n"
         "5 tap ProductIntroduction/SignInButton\n"
         "5 wait " +
         logIn +
         "/logInButton\n"
         "10 type " +
         logIn +
         "/emailInputObject/emailInputField parent@example.com\n"
         "20 type " +
         logIn + "/passwordInputField " + password +
         "\n"
         "30 tap " +
         logIn +
         "/logInButton\n"
         "30 wait VAZProfilePopupMgr\n";
}

// The sample child chosen, the placement test answered "No" five times (each answer after the
// last one's sound), its result continued, and the learn mode of the mode choice opened.
constexpr const char* kPlacementToMapSteps =
    "60 tap Canvas/VAZSelectProfilePopup/NextButton\n"
    "60 wait Canvas/BtnNo\n"
    "300 tap Canvas/BtnNo\n"
    "600 tap Canvas/BtnNo\n"
    "900 tap Canvas/BtnNo\n"
    "1200 tap Canvas/BtnNo\n"
    "1500 tap Canvas/BtnNo\n"
    "1500 wait Canvas/Result/BtnContinue\n"
    "1900 tap Canvas/Result/BtnContinue\n"
    "1900 wait ModeSelect/LearnModeButton\n"
    "1940 tap ModeSelect/LearnModeButton\n"
    "1940 wait MainCanvas\n";

class OnlineRunTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(services.WaitReady()) << services.Text(); }

  BinaryRun::Run RunApp(const std::string& script) {
    WriteText(folder / "run.touch", script);
    return BinaryRun::RunLumeno("--headless --frames " + std::string(kFrameGuard) + " --data " +
                                (folder / "app") + " " + services.AppArguments() + " --touch-script " +
                                (folder / "run.touch"));
  }

  Peers::TempFolder folder;
  BinaryRun::Services services{folder / "services"};
};

// The sample account signs in from the product introduction and reaches the choice of its child.
TEST_F(OnlineRunTest, TheSampleAccountSignsInWithThePrintedPassword) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  auto run = RunApp(SignInSteps(password) + "40 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("tap: " + std::string(kLogIn) + "/logInButton")) << run.Text();
  EXPECT_TRUE(run.Printed("wait: VAZProfilePopupMgr")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  EXPECT_TRUE(Entered(run, "ProductIntroductionScene")) << run.Text();
  EXPECT_TRUE(Entered(run, "Account")) << run.Text();
  EXPECT_TRUE(Entered(run, "CreateProfileVAZPopup")) << run.Text();
  // The intro is left once: a sign-in that restarted the app would enter it again.
  auto scenes = run.Scenes();
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "IntroScene"), 1) << run.Text();
  // The master data came from the content server, against its hash list.
  EXPECT_TRUE(run.Printed("saved: " + (folder / "app") + "/files/master_data_online.bytes")) << run.Text();
  // The password never reaches the app's output.
  EXPECT_EQ(run.Text().find(password), std::string::npos);
}

// The child the services start the account with has no English level: the placement test sets
// it, on the server too, and the lesson map opens.
TEST_F(OnlineRunTest, TheSampleChildTakesThePlacementTestAndReachesTheMap) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  auto run = RunApp(SignInSteps(password) + kPlacementToMapSteps + "2000 quit\n");
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("wait: MainCanvas")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto at = [&scenes](const std::string& scene) { return std::find(scenes.begin(), scenes.end(), scene); };
  ASSERT_NE(at("PlacementTest"), scenes.end()) << run.Text();
  ASSERT_NE(at("MainScene"), scenes.end()) << run.Text();
  EXPECT_LT(at("PlacementTest"), at("ModeSelectScene")) << run.Text();
  EXPECT_LT(at("ModeSelectScene"), at("MainScene")) << run.Text();
  // Five answers "No": the first level, as the server now keeps it for the child.
  std::ifstream stateFile(services.DataFolder() + "/state.json");
  auto state = nlohmann::json::parse(stateFile, nullptr, false);
  ASSERT_TRUE(state.is_object()) << services.Text();
  const auto& children = state["profiles"]["acc-parent"];
  ASSERT_EQ(children.size(), 1u) << children.dump();
  EXPECT_EQ(children[0]["profName"], "Sam");
  EXPECT_EQ(children[0]["englishLevel"], 10) << children.dump();
}

}  // namespace
