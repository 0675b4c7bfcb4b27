// The lumeno binary against lumeno_services on 127.0.0.1, driven by touch scripts that wait on
// what the screens show rather than on the clock: the sample account signs in from the product
// introduction, with the password the services printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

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
// typed, and the log-in button; `after` is the object whose arrival shows the sign-in took.
std::string SignInScript(const std::string& password, const std::string& after) {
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
         "30 wait " +
         after +
         "\n"
         "40 quit\n";
}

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

// Off until the online start gets past the intro against these services (it stays in IntroScene
// after the content manifest and file list are fetched).
TEST_F(OnlineRunTest, DISABLED_TheSampleAccountSignsInWithThePrintedPassword) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  auto run = RunApp(SignInScript(password, "ProfileSelect"));
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("tap: " + std::string(kLogIn) + "/logInButton")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  EXPECT_TRUE(Entered(run, "ProductIntroductionScene")) << run.Text();
  EXPECT_TRUE(Entered(run, "Account")) << run.Text();
  // The password never reaches the app's output.
  EXPECT_EQ(run.Text().find(password), std::string::npos);
}

}  // namespace
