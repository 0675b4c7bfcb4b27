// The lumeno binary against lumeno_services on 127.0.0.1, driven by touch scripts that wait on
// what the screens show rather than on the clock: the sample account signs in from the product
// introduction with the password the services printed, its child takes the placement test and
// reaches the lesson map, a second child is made through the profile form, a lesson page is
// played from the bundles the content server sends and shows in the parents' dashboard, and a
// sentence heard from the microphone file is scored by the speech socket.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/binary/BinaryRunTest.h"
#include "tests/peers/TempFolder.h"

namespace {

constexpr const char* kLogIn = "Account/AccountPageManager/AccountLogIn";
// Only a guard against a hang: every step of the scripts waits on its object. Headless frames
// run as fast as they can between requests: downloading everything takes many of them.
constexpr const char* kFrameGuard = "50000000";
// And in seconds: a run that never ends (its services gone, say) fails with its lines well before
// the test's own time limit; the longest run takes about a minute on a loaded machine.
constexpr const char* kRunGuard = "600";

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

// A touch script built step by step, each step some frames after the one before (a wait holds
// the steps after it until its object is there, so only the order matters to what they meet).
class Script {
 public:
  Script(std::string steps, int frame) : text_(std::move(steps)), frame_(frame) {}
  Script& Wait(const std::string& object, int after = 0) { return Add(after, "wait " + object); }
  Script& Tap(const std::string& object, int after = 10) { return Add(after, "tap " + object); }
  Script& Type(const std::string& object, const std::string& text, int after = 10) {
    return Add(after, "type " + object + " " + text);
  }
  // A tap every `every` frames, `times` times: for a button that a page's intro covers for a
  // while (a covered tap is skipped); the first tap that reaches it leaves the screen.
  Script& TapUntilLeft(const std::string& object, int every, int times) {
    for (int i = 0; i < times; ++i) Tap(object, i == 0 ? 10 : every);
    return *this;
  }
  Script& Quit(int after = 10) { return Add(after, "quit"); }
  const std::string& Text() const { return text_; }
  // Any step, `after` frames after the one before.
  Script& Add(int after, const std::string& step) {
    frame_ += after;
    text_ += std::to_string(frame_) + " " + step + "\n";
    return *this;
  }

 private:
  std::string text_;
  int frame_;
};

// The sign-in, then the sample child's placement test to the lesson map.
Script ToTheMap(const std::string& password) {
  return Script(SignInSteps(password) + kPlacementToMapSteps, 1940);
}

// From the choice of the account's children: its add button, the form's character, name, birth
// date (as it opens) and first interest, and the form's last button, which saves the child; the
// new child's placement test then opens.
void AddChild(Script& script, const std::string& name) {
  const std::string form = "Canvas/VAZCreateProfilePopupV2/";
  script.Tap("Canvas/VAZSelectProfilePopup/AddButton", 30)
      .Wait(form + "VAZChooseProfileImgPopup/Profile_1")
      .Tap(form + "VAZChooseProfileImgPopup/Profile_1")
      .Tap(form + "VAZChooseProfileImgPopup/Confirm_btn")
      .Wait(form + "VAZCreateProfilePopupName/NameInputField")
      .Type(form + "VAZCreateProfilePopupName/NameInputField", name)
      .Wait(form + "VAZCreateProfilePopupName/NextButton")
      .Tap(form + "VAZCreateProfilePopupName/NextButton")
      .Wait(form + "BirthYear_Popup_new/ContinueButton")
      .Tap(form + "BirthYear_Popup_new/ContinueButton")
      .Wait(form + "VAZChooseInterestPopup/ScrollView/Content/InterestItem_0")
      .Tap(form + "VAZChooseInterestPopup/ScrollView/Content/InterestItem_0")
      .Wait(form + "VAZChooseInterestPopup/ContinueButton")
      .Tap(form + "VAZChooseInterestPopup/ContinueButton")
      .Wait("Canvas/BtnNo");
}

// The first lesson's page of counting syllables: its bundles hold its sounds.
constexpr const char* kPlayedPage = "vaz_activities_p114";
constexpr const char* kPlayedType = "rhyme_count_syllables";
constexpr const char* kPlayedScene = "rhyme2_countupthethreesyllables_scene";

// On the map: the day's reward closed, a lesson's pages opened and one of them tapped.
// The popup comes up over the map while the map settles: its button, and the buttons under it,
// are tapped until they lead on.
void OpenPage(Script& script, const std::string& lesson, const std::string& page) {
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait(lesson + "/playButton")
      .TapUntilLeft(lesson + "/playButton", 20, 30)
      .Wait(page)
      .TapUntilLeft(page, 20, 30);
}

// The syllable page open at its first round, then left by its back button, back to the map.
void PlayAndLeaveTheSyllablePage(Script& script) {
  OpenPage(script, "vaz_rhyme_sampler_lesson_01", "vaz_rhyme_sampler_lesson_01_rhyme_count_syllables_10001");
  script.Wait("Canvas/Game/BottomPanel/Choice0")
      .TapUntilLeft("Canvas/BackButton", 20, 150)
      .Wait("MainCanvas");
}

// The rows of a query on an SQLite file, each row's columns as texts (NULL as "NULL").
std::vector<std::vector<std::string>> Rows(const std::string& file, const std::string& sql) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << file;
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
    sqlite3_close(db);
    return rows;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "NULL");
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::string ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The learning events the services collected, one JSON object each.
std::vector<nlohmann::json> CollectedEvents(const std::string& servicesFolder) {
  std::vector<nlohmann::json> events;
  std::ifstream in(servicesFolder + "/collected/events.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object()) events.push_back(std::move(event));
  }
  return events;
}

int CountLines(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

int CountEvents(const std::vector<nlohmann::json>& events, const std::string& activity,
                const std::string& name) {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const nlohmann::json& e) {
    return e.value("activityId", "") == activity && e.value("eventName", "") == name;
  }));
}

// A mono 16-bit WAV of a voice-like tone (a low note with its overtones, rising and falling).
void WriteToneWav(const std::string& file, int rate = 16000, double seconds = 3) {
  std::vector<int16_t> samples(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double envelope = 0.5 * (1 - std::cos(2 * M_PI * t / seconds));
    double v = 0;
    for (int overtone = 1; overtone <= 4; ++overtone) v += std::sin(2 * M_PI * 180 * overtone * t) / overtone;
    samples[i] = static_cast<int16_t>(std::lround(8000 * envelope * v));
  }
  auto put32 = [](std::string& out, uint32_t v) {
    for (int b = 0; b < 4; ++b) out += static_cast<char>((v >> (8 * b)) & 0xff);
  };
  auto put16 = [](std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string wav = "RIFF";
  put32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  put32(wav, 16);
  put16(wav, 1);
  put16(wav, 1);
  put32(wav, static_cast<uint32_t>(rate));
  put32(wav, static_cast<uint32_t>(rate * 2));
  put16(wav, 2);
  put16(wav, 16);
  wav += "data";
  put32(wav, dataBytes);
  for (int16_t sample : samples) put16(wav, static_cast<uint16_t>(sample));
  std::ofstream(file, std::ios::binary) << wav;
}

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class OnlineRunTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(services.WaitReady()) << services.Text(); }

  // `environment`: variables set for the app's run only ("NAME=value ...").
  // `device`: the app's data folder below the test's (another device of the same services).
  BinaryRun::Run RunApp(const std::string& script, const std::string& extra = {},
                        const std::string& environment = {}, const std::string& device = "app") {
    auto run = BinaryRun::RunCommand(AppCommand(script, extra, environment, device));
    if (run.exitCode != 0) AddServicesLines(run);
    return run;
  }
  // A failed run's message also shows what the services printed (whether they were still there),
  // without the sample account's password.
  void AddServicesLines(BinaryRun::Run& run) {
    run.lines.push_back("--- the services printed ---");
    for (const auto& line : services.Lines())
      if (line.rfind("sample account: ", 0) != 0) run.lines.push_back(line);
  }
  std::string AppCommand(const std::string& script, const std::string& extra, const std::string& environment,
                         const std::string& device) {
    WriteText(folder / (device + ".touch"), script);
    // The sanitizers' exit-time leak check can deadlock on its thread registry while the app's
    // network threads wind down, holding the run past its end; the app's own tests check leaks.
    const std::string sanitizer = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";
    return sanitizer + (environment.empty() ? "" : environment + " ") + "timeout -s KILL " + kRunGuard + " " +
           LUMENO_BINARY + " --headless --frames " + std::string(kFrameGuard) + " --data " +
           (folder / device) + " " + services.AppArguments() + " --touch-script " +
           (folder / (device + ".touch")) + (extra.empty() ? "" : " " + extra);
  }
  // The app's run in the background, every line it prints written to `log` as it comes, so that
  // the test can act on what the app has reached while it runs.
  std::future<BinaryRun::Run> StartApp(const std::string& script, const std::string& log,
                                       const std::string& extra = {}) {
    std::string command =
        "{ " + AppCommand(script, extra, {}, "app") + " 2>&1; echo \"exit: $?\"; } > " + log;
    return std::async(std::launch::async, [this, command, log] {
      BinaryRun::RunCommand(command);
      BinaryRun::Run run;
      std::ifstream in(log);
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("exit: ", 0) == 0)
          run.exitCode = std::stoi(line.substr(6));
        else
          run.lines.push_back(line);
      }
      if (run.exitCode != 0) AddServicesLines(run);
      return run;
    });
  }
  // Whether the log gets the line (the deadline only guards against a hang).
  static bool WaitForLine(const std::string& log, const std::string& wanted) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (std::chrono::steady_clock::now() < giveUp) {
      std::ifstream in(log);
      for (std::string line; std::getline(in, line);) {
        if (line == wanted) return true;
        if (line.rfind("exit: ", 0) == 0) return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }
  nlohmann::json State() const {
    std::ifstream stateFile(services.DataFolder() + "/state.json");
    return nlohmann::json::parse(stateFile, nullptr, false);
  }
  std::string RecordsFile() const { return BinaryRun::FindFile(folder / "app", "lumeno_vaz.sqlite"); }

  Peers::TempFolder folder;
  // The app's microphone files are tones: the socket hears the sentence asked for.
  BinaryRun::Services services{folder / "services", {"--hearing", "target"}};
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

// A parent at the window (SDL's offscreen driver): the mouse clicks the sign-in button and the
// e-mail field, the keyboard types the address, Tab moves to the password, which shows only dots,
// and a wrong password gets the box with its message in words. After OK, a click on the password
// and Backspace take the wrong character away, and the sign-in goes through.
TEST_F(OnlineRunTest, AParentTypesTheSignInAtTheWindowAndAWrongPasswordShowsItsMessage) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string logIn = kLogIn;
  std::string dots;
  for (std::size_t i = 0; i <= password.size(); ++i) dots += "\u2022";
  auto script = Script("0 wait ProductIntroduction/SignInButton\n", 0)
                    .Add(5, "click ProductIntroduction/SignInButton")
                    .Wait(logIn + "/logInButton")
                    .Add(10, "click " + logIn + "/emailInputObject/emailInputField")
                    .Add(5, "text parent@example.com")
                    .Add(5, "key Tab")
                    .Add(5, "text " + password + "x")
                    .Add(5, "see " + dots)
                    .Add(5, "click " + logIn + "/logInButton")
                    .Add(5, "see The password is not correct.")
                    .Add(10, "click MessagePopupScene/Panel/OneButtonGroup/YesButton")
                    .Add(10, "click " + logIn + "/passwordInputField")
                    .Add(5, "key Backspace")
                    .Add(5, "click " + logIn + "/logInButton")
                    .Wait("VAZProfilePopupMgr")
                    .Quit();
  auto run = RunApp(script.Text(), "--window",
                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                    "SDL_FRAMEBUFFER_ACCELERATION=0");
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: " + dots)) << run.Text();
  EXPECT_TRUE(run.Printed("see: The password is not correct.")) << run.Text();
  EXPECT_TRUE(run.Printed("wait: VAZProfilePopupMgr")) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "not found UiText key")) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "is covered")) << run.Text();
  EXPECT_EQ(run.Text().find(password), std::string::npos);
}

// A new parent signs up by e-mail: the services print a link, which opened (as the parent's browser
// would) verifies the address, and the link page's OK completes the sign-up. On another device the
// sample account's parent has forgotten the password: the reset page sends a code, the services
// print it, and the code with a new password typed on the code page leaves the account scene at
// once, where the parent signs in with the new one.
TEST_F(OnlineRunTest, ANewParentSignsUpThroughThePrintedLinkAndResetsThePasswordWithThePrintedCode) {
  const std::string pages = "Account/AccountPageManager/";
  const std::string signUp = pages + "AccountSignUp/", link = pages + "AccountSignUpWithLink/";
  const std::string reset = pages + "AccountResetPassword/";
  const std::string resetCode = pages + "AccountResetPasswordWithVerificationCode/";
  const std::string logIn = std::string(kLogIn) + "/";
  const std::string ok = "MessagePopupScene/Panel/OneButtonGroup/YesButton";
  const std::string opened = folder / "link-opened", codeFile = folder / "reset-code";
  // From the introduction's Sign in button to a button of the sign-in page, pressed.
  auto fromSignIn = [&logIn](const std::string& button) {
    return Script("0 wait ProductIntroduction/SignInButton\n", 0)
        .Tap("ProductIntroduction/SignInButton", 5)
        .Wait(logIn + button)
        .Tap(logIn + button);
  };

  auto signUpScript = fromSignIn("createAccountButton")
                          .Wait(signUp + "createAccountButton")
                          .Type(signUp + "emailInputObject/emailInputField", "new@example.com")
                          .Type(signUp + "passwordInputField", "Newpass123")
                          .Type(signUp + "retypePasswordInputField", "Newpass123")
                          .Tap(signUp + "createAccountButton")
                          .Wait(link + "okButton")
                          .Wait("@" + opened)
                          .Tap(link + "okButton")
                          .Add(10, "see Sign-up is complete.")
                          .Tap(ok)
                          .Wait("VAZProfilePopupMgr")
                          .Quit();
  // The parent's browser: the link the services printed, opened once it is there.
  auto browser = std::async(std::launch::async, [&] {
    std::string line = services.WaitFor("verification link for new@example.com: ", std::chrono::minutes(5));
    std::smatch parts;
    std::string seen = line;
    if (std::regex_match(line, parts, std::regex(R"(.*: (http://127\.0\.0\.1:\d+)(/verify/\S+))")))
      if (auto page = httplib::Client(parts[1].str()).Get(parts[2].str()))
        seen = std::to_string(page->status) + " " + page->body;
    // The run goes on either way; a link that did not verify fails it at its OK.
    WriteText(opened, "");
    return seen;
  });
  auto run = RunApp(signUpScript.Text());
  std::string page = browser.get();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_NE(page.find("200 "), std::string::npos) << page;
  EXPECT_TRUE(run.Printed("see: Sign-up is complete.")) << run.Text();
  // Signed in, the new account's first child is chosen on the profile screen: no restart.
  EXPECT_TRUE(run.Printed("wait: VAZProfilePopupMgr")) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "not found UiText key")) << run.Text();

  auto resetScript = fromSignIn("forgotPasswordButton")
                         .Wait(reset + "sendVerificationCodeButton")
                         .Type(reset + "emailInputObject/emailInputField", "parent@example.com")
                         .Tap(reset + "sendVerificationCodeButton")
                         .Wait(resetCode + "okButton")
                         .Tap(resetCode + "verificationCodeInputField")
                         .Add(5, "text @" + codeFile)
                         .Type(resetCode + "passwordInputField", "Fresh4pass")
                         .Type(resetCode + "passwordRetypeInputField", "Fresh4pass")
                         .Add(10, "see We send a code to the email you signed up with.")
                         .Tap(resetCode + "okButton")
                         .Wait("ProductIntroduction/SignInButton")
                         // The start screen says the reset is done; the sign-in keeps the address.
                         .Add(10, "see Your password is changed. Sign in with the new one.")
                         .Tap("ProductIntroduction/SignInButton", 20)
                         .Wait(logIn + "logInButton")
                         .Add(10, "see parent@example.com")
                         .Type(logIn + "passwordInputField", "Fresh4pass")
                         .Tap(logIn + "logInButton")
                         .Wait("VAZProfilePopupMgr")
                         .Quit();
  auto mail = std::async(std::launch::async, [&] {
    std::string line =
        services.WaitFor("verification code for parent@example.com: ", std::chrono::minutes(5));
    std::string code = line.substr(line.rfind(' ') + 1);
    WriteText(codeFile, code);
    return code;
  });
  auto second = RunApp(resetScript.Text(), {}, {}, "second-device");
  std::string code = mail.get();
  ASSERT_EQ(second.exitCode, 0) << second.Text();
  EXPECT_EQ(code.size(), 6u) << code;
  EXPECT_TRUE(second.Printed("wait: VAZProfilePopupMgr")) << second.Text();
  EXPECT_FALSE(AnyLineHas(second.lines, "not found UiText key")) << second.Text();
  EXPECT_EQ(second.Text().find("Fresh4pass"), std::string::npos);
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
  auto state = State();
  ASSERT_TRUE(state.is_object()) << services.Text();
  const auto& children = state["profiles"]["acc-parent"];
  ASSERT_EQ(children.size(), 1u) << children.dump();
  EXPECT_EQ(children[0]["profName"], "Sam");
  EXPECT_EQ(children[0]["englishLevel"], 10) << children.dump();
  // The partner-facing id of this edition is in the master data, for the events' stamp.
  EXPECT_FALSE(AnyLineHas(run.lines, "not found MasterInfoAppID")) << run.Text();
}

// A second child made through the profile form is kept by the services beside the first, with
// what the form asked, and its own placement test starts.
TEST_F(OnlineRunTest, ASecondChildMadeThroughTheProfileFormIsKeptByTheServices) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  Script script(SignInSteps(password), 30);
  AddChild(script, "Mia");
  auto run = RunApp(script.Quit(30).Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("wait: Canvas/BtnNo")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto at = [&scenes](const std::string& scene) { return std::find(scenes.begin(), scenes.end(), scene); };
  ASSERT_NE(at("CreateProfileVAZPopup"), scenes.end()) << run.Text();
  EXPECT_LT(at("CreateProfileVAZPopup"), at("PlacementTest")) << run.Text();

  auto state = State();
  ASSERT_TRUE(state.is_object()) << services.Text();
  const auto& children = state["profiles"]["acc-parent"];
  ASSERT_EQ(children.size(), 2u) << children.dump();
  EXPECT_EQ(children[0]["profName"], "Sam");
  const auto& made = children[1];
  EXPECT_EQ(made["profName"], "Mia") << made.dump();
  EXPECT_EQ(made["avatar"], 1) << made.dump();
  EXPECT_EQ(made["interests"], nlohmann::json::array({0})) << made.dump();
  EXPECT_GT(made.value("birthTimestamp", int64_t{0}), 0) << made.dump();
  EXPECT_NE(made["profId"], children[0]["profId"]) << made.dump();
  // No English level yet: the placement test that opened sets it.
  EXPECT_EQ(made["englishLevel"], 0) << made.dump();
}

// The child plays a page of the map and leaves it; the parents' dashboard then opens from the
// map's menu with its daily report, over the learning records that hold the page by its activity
// type and the time spent in it.
TEST_F(OnlineRunTest, APlayedPageShowsInTheDashboardsReportByItsActivityType) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  Script script = ToTheMap(password);
  PlayAndLeaveTheSyllablePage(script);
  script.Wait("NavigationBar/MenuButton")
      .Tap("NavigationBar/MenuButton")
      .Wait("Menu/LearningSummaryButton")
      .Tap("Menu/LearningSummaryButton")
      .Wait("VazDashboardCanvas/PageContainer/HomePresenter(Clone)")
      .Wait("DailyReportButton")
      .Tap("DailyReportButton", 30)
      .Wait("DailyReport")
      .Quit(30);
  auto run = RunApp(script.Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("wait: VazDashboardCanvas/PageContainer/HomePresenter(Clone)")) << run.Text();
  EXPECT_TRUE(run.Printed("wait: DailyReport")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto played = std::find(scenes.begin(), scenes.end(), kPlayedScene);
  ASSERT_NE(played, scenes.end()) << run.Text();
  EXPECT_NE(std::find(played, scenes.end(), "MainScene"), scenes.end()) << run.Text();

  // What the report counts: the page's visit, by its activity type, opened and closed.
  std::string records = RecordsFile();
  ASSERT_FALSE(records.empty());
  auto visits = Rows(records,
                     "SELECT activityType, closeButton, closeTimestamp - openTimestamp FROM timeSpent "
                     "WHERE activityId = '" +
                         std::string(kPlayedPage) + "'");
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0][0], kPlayedType);
  EXPECT_EQ(visits[0][1], "back");
  EXPECT_GE(std::stoll(visits[0][2]), 0);
  // The daily report's activities: every activity type played since yesterday, the page's among them.
  auto types = Rows(records,
                    "SELECT activityType, COUNT(DISTINCT activityId) FROM timeSpent WHERE profileId = "
                    "'p-sample-child' GROUP BY activityType");
  EXPECT_NE(std::find(types.begin(), types.end(), std::vector<std::string>{kPlayedType, "1"}), types.end());
  // The services collected the same visit.
  auto events = CollectedEvents(services.DataFolder());
  EXPECT_EQ(CountEvents(events, kPlayedPage, "unit_open"), 1);
  EXPECT_EQ(CountEvents(events, kPlayedPage, "unit_close"), 1);
  EXPECT_FALSE(AnyLineHas(run.lines, "not found MasterInfoAppID")) << run.Text();
}

// The child stays a while on a page of the Rhyme curriculum; the overall progress page's time
// tab then shows the minutes on the Rhyme program's bar (its value, shown when the bar is
// tapped) and the scale in words, and the records give the page its program.
TEST_F(OnlineRunTest, ThePlayedMinutesStandOnTheirProgramsBarOfTheTimeGraph) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string pages = "VazDashboardCanvas/PageContainer/";
  const std::string stayed = folder / "stayed", log = folder / "app.log";
  Script script = ToTheMap(password);
  OpenPage(script, "vaz_rhyme_sampler_lesson_01", "vaz_rhyme_sampler_lesson_01_rhyme_count_syllables_10001");
  // The visit lasts until the test has let most of a minute pass on the clock.
  script.Wait("Canvas/Game/BottomPanel/Choice0")
      .Add(10, "wait @" + stayed)
      .TapUntilLeft("Canvas/BackButton", 20, 150)
      .Wait("MainCanvas")
      .Wait("NavigationBar/MenuButton")
      .Tap("NavigationBar/MenuButton")
      .Wait("Menu/LearningSummaryButton")
      .Tap("Menu/LearningSummaryButton")
      .Wait(pages + "HomePresenter(Clone)")
      .Tap("speakingButton", 30)
      .Wait(pages + "SpeechAnalysisPresenter(Clone)")
      .Tap("OverallProgressNavBarButton", 30)
      .Wait(pages + "OverallProgressView(Clone)")
      .Tap("TimeButton", 30)
      .Add(30, "see 10m")
      .Tap("Bar(Clone)", 30)
      .Add(10, "see 1m")
      .Quit(30);
  auto app = StartApp(script.Text(), log);
  ASSERT_TRUE(WaitForLine(log, "wait: Canvas/Game/BottomPanel/Choice0")) << ReadBytes(log);
  std::this_thread::sleep_for(std::chrono::seconds(45));
  WriteText(stayed, "");
  auto run = app.get();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: 10m")) << run.Text();
  EXPECT_TRUE(run.Printed("tap: Bar(Clone)")) << run.Text();
  EXPECT_TRUE(run.Printed("see: 1m")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  // The page counts for its program.
  std::string records = RecordsFile();
  ASSERT_FALSE(records.empty());
  auto program =
      Rows(records, "SELECT program FROM activities WHERE activityId = '" + std::string(kPlayedPage) + "'");
  ASSERT_EQ(program.size(), 1u);
  EXPECT_EQ(program[0][0], "rhyme");
}

// The parents' dashboard online, page by page from its menu: every entry opens its page (the
// photo capture its popup), the portfolio's tile its gallery and the home page's program tile its
// achievements, and no page fails with an error box (each failure shows one, and logs it).
TEST_F(OnlineRunTest, EveryDashboardPageOpensFromItsMenuEntryWithNoErrorBox) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string pages = "VazDashboardCanvas/PageContainer/";
  Script script = ToTheMap(password);
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("NavigationBar/MenuButton")
      .Tap("NavigationBar/MenuButton")
      .Wait("Menu/LearningSummaryButton")
      .Tap("Menu/LearningSummaryButton")
      .Wait(pages + "HomePresenter(Clone)")
      .Add(30, "see is learning level 1.")
      // The home page shows no menu: its speaking tile leads to the first page that does.
      .Tap("speakingButton", 30)
      .Wait(pages + "SpeechAnalysisPresenter(Clone)");
  struct Entry {
    const char* button;
    std::string page;
    const char* words;  // what the page reads, data or its empty state
  };
  const Entry entries[] = {
      {"OverallProgressNavBarButton", pages + "OverallProgressView(Clone)", nullptr},
      {"ReadingAnalysisNavBarButton", pages + "ReadingAnalysisView(Clone)", nullptr},
      {"ScheduleNavBarButton", pages + "KeywordListView(Clone)", nullptr},
      {"VocabularySizeNavBarButton", pages + "VocabularySizeView(Clone)", nullptr},
      {"PhonemeAnalysisNavBarButton", pages + "PhonemeAnalysisView(Clone)", nullptr},
      {"HandwritingAnalysisNavBarButton", pages + "WritingAnalysisView(Clone)", nullptr},
      {"WritingPortfolioNavBarButton", pages + "HandwritingPortfolioView(Clone)", "Upper case"},
      {"HandwritingPortfolioItemView(Clone)", pages + "HandwritingGalleryView(Clone)", nullptr},
      {"SpeechAnalysisNavBarButton", pages + "SpeechAnalysisPresenter(Clone)", "sentences"},
      {"PhotoCaptureNavBarButton", "VazDashboardCanvas/ModalContainer/PhotoCaptureView(Clone)", "Camera"},
      {"HomeNavBarButton", pages + "HomePresenter(Clone)", nullptr},
      {"Program0", pages + "AchievementsView(Clone)", "Rhyme"},
  };
  for (const auto& entry : entries) {
    script.Tap(entry.button, 30).Wait(entry.page);
    if (entry.words) script.Add(30, std::string("see ") + entry.words);
  }
  auto run = RunApp(script.Quit(60).Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  for (const auto& entry : entries) {
    EXPECT_TRUE(run.Printed(std::string("tap: ") + entry.button)) << entry.button << "\n" << run.Text();
    EXPECT_TRUE(run.Printed("wait: " + entry.page)) << entry.page;
    if (entry.words) {
      EXPECT_TRUE(run.Printed(std::string("see: ") + entry.words)) << entry.words;
    }
  }
  // No page's work failed: a failure shows the error box and logs its exception.
  for (const auto& line : run.lines) {
    EXPECT_EQ(line.find("[exception]"), std::string::npos) << line;
    EXPECT_EQ(line.find("is covered"), std::string::npos) << line;
  }
  EXPECT_FALSE(AnyLineHas(run.lines, "not found UiText key")) << run.Text();
}

// The page's bundles come from the content server the first time it is opened (its sounds among
// them), are stored as the server sent them with their hashes, and the page plays.
TEST_F(OnlineRunTest, APageIsPlayedFromTheBundlesTheContentServerSends) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  Script script = ToTheMap(password);
  PlayAndLeaveTheSyllablePage(script);
  auto run = RunApp(script.Quit(30).Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto played = std::find(scenes.begin(), scenes.end(), kPlayedScene);
  ASSERT_NE(played, scenes.end()) << run.Text();
  // The loading scene fetched them before the page.
  ASSERT_NE(played, scenes.begin());
  EXPECT_EQ(*(played - 1), "LoadingScene") << run.Text();

  for (const std::string bundle : {"rhyme_count_syllables", "sounds_rhyme_count_syllables", "common_ui"}) {
    SCOPED_TRACE(bundle);
    auto lines = services.Lines();
    EXPECT_TRUE(AnyLineHas(lines, "served: bundles/" + bundle + " (")) << services.Text();
    std::string stored = (folder / "app") + "/files/AssetData/" + bundle + "/" + bundle;
    std::string sent = ReadBytes(services.DataFolder() + "/content/" + bundle);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(ReadBytes(stored), sent);
    EXPECT_TRUE(std::filesystem::is_regular_file(stored + "_hash"));
  }
  // The page's sounds played: the syllable page says its words.
  auto events = CollectedEvents(services.DataFolder());
  EXPECT_EQ(CountEvents(events, kPlayedPage, "unit_open"), 1);
  EXPECT_GT(CountEvents(events, kPlayedPage, "audio_played"), 0);
}

// The syllable page played to its end (each round's three answers tapped in turn until it is
// over): back on the map its lesson's gauge counts it, the services list it in the lesson's pages,
// and another device of the family shows it cleared too.
TEST_F(OnlineRunTest, APagePlayedToItsEndMovesItsLessonsGaugeOnEveryDevice) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  Script script = ToTheMap(password);
  OpenPage(script, "vaz_rhyme_sampler_lesson_01", "vaz_rhyme_sampler_lesson_01_rhyme_count_syllables_10001");
  script.Wait("Canvas/Game/BottomPanel/Choice0");
  const char* choices[] = {"Canvas/Game/BottomPanel/Choice0", "Canvas/Game/BottomPanel/Choice1",
                           "Canvas/Game/BottomPanel/Choice2"};
  for (int i = 0; i < 1400; ++i) script.Tap(choices[i % 3], 10);
  script.Wait("MainCanvas").Add(10, "see 1/14").Quit(30);
  auto run = RunApp(script.Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: 1/14")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  EXPECT_TRUE(Entered(run, kPlayedScene)) << run.Text();
  auto lessons = State()["launcherLessons"]["p-sample-child"];
  ASSERT_TRUE(lessons.is_array()) << State().dump();
  auto lesson = std::find_if(lessons.begin(), lessons.end(), [](const nlohmann::json& l) {
    return l.value("lessonMId", "") == "vaz_rhyme_sampler_lesson_01";
  });
  ASSERT_NE(lesson, lessons.end()) << lessons.dump();
  EXPECT_EQ((*lesson)["contentMIds"], nlohmann::json::array({kPlayedPage}));
  EXPECT_EQ(State()["completedLessons"]["p-sample-child"], nlohmann::json::array({kPlayedPage}));

  // Another device of the family: signed in, the child chosen, the lesson's page shows 1 of its 14
  // from the services' lesson list.
  Script again(SignInSteps(password), 30);
  again.Tap("Canvas/VAZSelectProfilePopup/NextButton", 30).Wait("ModeSelect/LearnModeButton");
  again.Tap("ModeSelect/LearnModeButton").Wait("MainCanvas");
  again.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("vaz_rhyme_sampler_lesson_01/playButton")
      .TapUntilLeft("vaz_rhyme_sampler_lesson_01/playButton", 20, 30)
      .Add(10, "see 1/14")
      .Quit(30);
  auto second = RunApp(again.Text(), {}, {}, "second-device");
  ASSERT_EQ(second.exitCode, 0) << second.Text();
  EXPECT_TRUE(second.Printed("see: 1/14")) << second.Text();
  EXPECT_TRUE(second.Printed("quit")) << second.Text();
}

// A sentence of the voice-recording page (the Talk curriculum's first lesson) recorded from the
// microphone file streams to the speech socket, which hears the page's target and scores it; the
// page stamps the result, Next uploads the recording to the speech-score service and the page is
// left for the map.
TEST_F(OnlineRunTest, ASentenceRecordedFromTheMicrophoneIsScoredAndStamped) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  WriteToneWav(folder / "voice.wav");
  Script script = ToTheMap(password);
  // The first lesson's pages show the curriculum tabs; the Talk tab brings its lessons.
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("vaz_rhyme_sampler_lesson_01/playButton")
      .TapUntilLeft("vaz_rhyme_sampler_lesson_01/playButton", 20, 30)
      .Wait("NaviTab/Tab2")
      .TapUntilLeft("NaviTab/Tab2", 20, 3)
      .Wait("vaz_talk1_sampler_lesson_01/playButton")
      .TapUntilLeft("vaz_talk1_sampler_lesson_01/playButton", 20, 30)
      .Wait("vaz_talk1_sampler_lesson_01_talk_voice_recording_10001")
      .TapUntilLeft("vaz_talk1_sampler_lesson_01_talk_voice_recording_10001", 20, 30)
      .Wait("Canvas/RecordButton")
      // The first visit shows how: the hand, then the spoken turns, and last the keyword's own
      // sound under its playing mark, while the record button takes no tap. The button takes taps
      // a second after that short sound (its lock), well within the frames the tap waits.
      .Wait("Canvas/Hand")
      .Wait("Canvas/KeywordButton/Playing")
      .Tap("Canvas/RecordButton", 180)
      .Wait("Canvas/Result")
      .Wait("Canvas/NextButton")
      .TapUntilLeft("Canvas/NextButton", 20, 20)
      // Back on the map before the quit: the upload Next started has long ended by then.
      .TapUntilLeft("Canvas/BackButton", 20, 150)
      .Wait("MainCanvas")
      .Quit(300);
  auto run = RunApp(script.Text(), "--microphone " + (folder / "voice.wav"));
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  auto scenes = run.Scenes();
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "Exercise_Talk1_VoiceRecording"), scenes.end())
      << run.Text();
  EXPECT_TRUE(run.Printed("wait: Canvas/Result")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  // The socket heard the page's sentence as said and gave its score.
  std::string heard = services.WaitFor("speech: ");
  ASSERT_FALSE(heard.empty()) << services.Text();
  auto quoted = heard.substr(8, heard.find('"', 9) - 7);
  ASSERT_GT(quoted.size(), 2u) << heard;
  EXPECT_EQ(heard, "speech: " + quoted + " heard " + quoted + ", score 0.875");
  // Next uploaded the recording of that sentence for the child.
  std::string stored = services.WaitFor("recording: ");
  EXPECT_EQ(stored, "recording: " + quoted + " of p-sample-child") << services.Text();
  std::ifstream listFile(services.DataFolder() + "/speech/recordings.json");
  auto recordings = nlohmann::json::parse(listFile, nullptr, false);
  ASSERT_TRUE(recordings.is_array() && !recordings.empty()) << services.Text();
  EXPECT_EQ("\"" + recordings[0].value("sentence", "") + "\"", quoted);
  EXPECT_EQ(recordings[0].value("profileId", ""), "p-sample-child");
}

// A megabyte pasted into every text field of the sign-in, sign-up and reset pages (both tabs of
// each, and the reset's code page) is held to the field's length, and each page's button then
// answers in words: no entry crashes the app, whatever its length.
TEST_F(OnlineRunTest, AMegabytePastedIntoEveryFieldOfTheSignInSignUpAndResetPagesIsAnsweredInWords) {
  const std::string pages = "Account/AccountPageManager/";
  const std::string logIn = std::string(kLogIn) + "/", signUp = pages + "AccountSignUp/";
  const std::string reset = pages + "AccountResetPassword/";
  const std::string resetCode = pages + "AccountResetPasswordWithVerificationCode/";
  const std::string ok = "MessagePopupScene/Panel/OneButtonGroup/YesButton";
  const std::string mega = folder / "mega.txt";
  {
    std::string text;
    while (text.size() < (1u << 20)) text += "a1.Z@";
    WriteText(mega, text);
  }
  Script script("0 wait ProductIntroduction/SignInButton\n", 0);
  auto paste = [&](const std::string& field) { script.Tap(field).Add(5, "text @" + mega); };
  auto answered = [&](const std::string& button, const std::string& words) {
    script.Tap(button).Add(10, "see " + words).Tap(ok, 20).Add(20, "wait " + button);
  };
  const std::string badEmail = "The email address is not valid.",
                    badMobile = "The mobile number is not valid.";
  script.Tap("ProductIntroduction/SignInButton", 5).Wait(logIn + "logInButton");
  paste(logIn + "emailInputObject/emailInputField");
  paste(logIn + "passwordInputField");
  answered(logIn + "logInButton", badEmail);
  script.Tap(logIn + "emailToggle");
  paste(logIn + "mobileInputObject/mobileInputField");
  paste(logIn + "passwordInputField");
  answered(logIn + "logInButton", badMobile);

  script.Tap(logIn + "createAccountButton").Wait(signUp + "createAccountButton");
  paste(signUp + "emailInputObject/emailInputField");
  paste(signUp + "passwordInputField");
  paste(signUp + "retypePasswordInputField");
  answered(signUp + "createAccountButton", badEmail);
  script.Tap(signUp + "emailToggle");
  paste(signUp + "mobileInputObject/mobileInputField");
  paste(signUp + "passwordInputField");
  paste(signUp + "retypePasswordInputField");
  answered(signUp + "createAccountButton", badMobile);

  auto toReset = [&] {
    script.Tap("Account/BackButton", 20)
        .Wait(logIn + "forgotPasswordButton")
        .Tap(logIn + "forgotPasswordButton");
    script.Wait(reset + "sendVerificationCodeButton");
  };
  toReset();
  paste(reset + "emailInputObject/emailInputField");
  answered(reset + "sendVerificationCodeButton", badEmail);
  script.Tap(reset + "emailToggle");
  paste(reset + "mobileInputObject/mobileInputField");
  answered(reset + "sendVerificationCodeButton", badMobile);
  // The code page, reached with the account's address: a megabyte in each of its fields.
  toReset();
  script.Type(reset + "emailInputObject/emailInputField", "parent@example.com")
      .Tap(reset + "sendVerificationCodeButton")
      .Wait(resetCode + "okButton");
  paste(resetCode + "verificationCodeInputField");
  paste(resetCode + "passwordInputField");
  paste(resetCode + "passwordRetypeInputField");
  answered(resetCode + "okButton", "The verification code is not correct.");
  auto run = RunApp(script.Quit().Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "see: " + badEmail), 3) << run.Text();
  EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "see: " + badMobile), 3) << run.Text();
  EXPECT_TRUE(run.Printed("see: The verification code is not correct.")) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "AddressSanitizer")) << run.Text();
}

// The services stop and start again while the app runs on the lesson map: they take the ports of
// their last start, so the app finds them where it left them, and the child goes on to play a
// page whose bundles the restarted content server sends, recorded by the restarted services.
TEST_F(OnlineRunTest, TheServicesRestartUnderARunningAppAndThePlayGoesOn) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string restarted = folder / "restarted", log = folder / "app.log";
  const std::string lesson = "vaz_rhyme_sampler_lesson_01";
  Script script = ToTheMap(password);
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait(lesson + "/playButton")
      .Add(10, "wait @" + restarted)
      .TapUntilLeft(lesson + "/playButton", 20, 30)
      .Wait(lesson + "_rhyme_count_syllables_10001")
      .TapUntilLeft(lesson + "_rhyme_count_syllables_10001", 20, 30)
      .Wait("Canvas/Game/BottomPanel/Choice0")
      .TapUntilLeft("Canvas/BackButton", 20, 150)
      .Wait("MainCanvas")
      .Quit(300);
  auto app = StartApp(script.Text(), log);
  ASSERT_TRUE(WaitForLine(log, "wait: " + lesson + "/playButton")) << ReadBytes(log);
  const std::string arguments = services.AppArguments();
  services.Restart();
  ASSERT_TRUE(services.WaitReady()) << services.Text();
  EXPECT_EQ(services.AppArguments(), arguments);
  WriteText(restarted, "");
  auto run = app.get();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), kPlayedScene), scenes.end()) << run.Text();
  // The app did not start over: the intro ran once, and no box said the network was gone.
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "IntroScene"), 1) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "Cannot connect to the network")) << run.Text();
  // The page's bundles came from the restarted content server.
  auto lines = services.Lines();
  auto since = std::find(lines.begin(), lines.end(), "--- restart ---");
  ASSERT_NE(since, lines.end());
  EXPECT_TRUE(AnyLineHas({since, lines.end()}, "served: bundles/rhyme_count_syllables (")) << services.Text();
  auto events = CollectedEvents(services.DataFolder());
  EXPECT_EQ(CountEvents(events, kPlayedPage, "unit_open"), 1);
  EXPECT_EQ(CountEvents(events, kPlayedPage, "unit_close"), 1);
}

// A fresh install started with the services' addresses while they are down: the first box, and
// the same box after its OK restarts the app, read in words from the built-in texts (nothing of
// the services' tables has come yet), and no text key is missing.
TEST_F(OnlineRunTest, AFreshStartWithTheServicesDownShowsItsBoxesInWords) {
  services.Stop();
  const std::string ok = "MessagePopupScene/Panel/OneButtonGroup/YesButton";
  Script script("", 0);
  script.Add(0, "see Cannot connect to the network.")
      .Wait(ok)
      .Tap(ok, 30)
      // Well after the restart the tap made: the box of the new start.
      .Add(300, "see Please try again.")
      .Wait(ok)
      .Quit(30);
  auto run = RunApp(script.Text());
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: Cannot connect to the network.")) << run.Text();
  EXPECT_TRUE(run.Printed("see: Please try again.")) << run.Text();
  EXPECT_TRUE(run.Printed("tap: " + ok)) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  // The OK restarted the app: the intro ran again.
  auto scenes = run.Scenes();
  EXPECT_GE(std::count(scenes.begin(), scenes.end(), "IntroScene"), 2) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, "not found UiText key")) << run.Text();
}

// On the embedded default (no services at all) a parent signs in from the settings: the
// parents' gate passed, the address and a password typed and the log-in tapped. The box that
// says the network cannot be reached takes the tap on its OK (the sign-in's overlay is gone from
// over it), which starts the app again.
TEST(OfflineSignInTest, TheNoNetworkBoxOfASignInClosesByATapOnItsOk) {
  Peers::TempFolder folder;
  const std::string logIn = kLogIn;
  const std::string ok = "MessagePopupScene/Panel/OneButtonGroup/YesButton";
  Script script("", 0);
  script.Wait("ModeSelect/LearnModeButton")
      .Tap("ModeSelect/LearnModeButton", 30)
      .Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("SettingsButton")
      .Tap("SettingsButton", 30)
      .Wait("NumberButton0");
  // The gate's numbers are drawn anew after a wrong press: pressed in turn, some run of three
  // goes from the smallest to the largest and opens it (later presses find no gate).
  for (int i = 0; i < 120; ++i) script.Tap("NumberButton" + std::to_string(i % 3), 8);
  script.Wait("MyAccount_btn")
      .Tap("MyAccount_btn", 30)
      .Wait(logIn + "/logInButton")
      .Type(logIn + "/emailInputObject/emailInputField", "parent@example.com", 10)
      .Type(logIn + "/passwordInputField", "Secret-1a", 10)
      .Tap(logIn + "/logInButton", 10)
      .Add(10, "see Cannot connect to the network.")
      .Wait(ok)
      .Tap(ok, 30)
      // The app starts again, at its mode choice.
      .Add(60, "wait ModeSelect/LearnModeButton")
      .Quit(30);
  WriteText(folder / "offline.touch", script.Text());
  auto run =
      BinaryRun::RunCommand("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                            std::string(LUMENO_BINARY) + " --headless --frames " + kFrameGuard + " --data " +
                            (folder / "app") + " --touch-script " + (folder / "offline.touch"));
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("tap: " + logIn + "/logInButton")) << run.Text();
  EXPECT_TRUE(run.Printed("see: Cannot connect to the network.")) << run.Text();
  EXPECT_TRUE(run.Printed("tap: " + ok)) << run.Text();
  EXPECT_FALSE(AnyLineHas(run.lines, ok + " is covered")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "IntroScene"), 2) << run.Text();
}

// The offline mode end to end: the parent opens the settings behind the parents' gate, asks for
// the offline mode, downloads everything from its page and the app restarts on the offline home.
// There, with the services stopped, the child opens a lesson from its tab and plays an activity,
// which comes back to its page; going online without the services says so, and with them started
// again the app goes online and the events played offline reach them with the session's ids.
// Download everything, the services stopped once the size is asked: the download breaks, its box
// over the loading screen says so in words and takes the tap on its OK, which restarts the app
// (the tap reaches no Cancel beneath it).
TEST_F(OnlineRunTest, ABrokenDownloadsBoxOverTheLoadingScreenClosesByATapOnItsOk) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string stopped = folder / "stopped", log = folder / "app.log";
  const std::string gate = "KidsLockPopupScene/Panel/ButtonGrid/NumberButton";
  const std::string ok = "MessagePopupScene/Panel/OneButtonGroup/YesButton";
  Script script = ToTheMap(password);
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("NavigationBar/SettingsButton")
      .Tap("NavigationBar/SettingsButton")
      .Wait(gate + "0");
  for (int i = 0; i < 240; ++i) script.Tap(gate + std::to_string(i % 3), 3);
  script.Wait("Canvas/SettingManager/Option_btn")
      .Tap("Canvas/SettingManager/Option_btn")
      .Wait("Canvas/Setting_Options/OptionHolder/OptionParent/option_offlineMode/Button")
      .Tap("Canvas/Setting_Options/OptionHolder/OptionParent/option_offlineMode/Button")
      .Wait("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button")
      .Add(10, "see MB")
      .TapUntilLeft("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button", 20, 30)
      .Wait("MessagePopupScene/Panel/TwoButtonGroup/YesButton")
      .Add(10, "see of content?")
      .Add(10, "wait @" + stopped)
      .Tap("MessagePopupScene/Panel/TwoButtonGroup/YesButton")
      .Wait("DownloadWholeAssetBundleCanvas/CancelButton")
      .Add(10, "see Cannot connect to the network.")
      .Wait(ok)
      .Tap(ok, 30)
      // The restart the tap made: the new start's box, with the services still down.
      .Add(300, "see Please try again.")
      .Quit(30);
  auto app = StartApp(script.Text(), log);
  ASSERT_TRUE(WaitForLine(log, "see: of content?")) << ReadBytes(log);
  services.Stop();
  WriteText(stopped, "");
  auto run = app.get();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: Please try again.")) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto loading = std::find(scenes.begin(), scenes.end(), "DownloadWholeAssetBundleLoadingScene");
  ASSERT_NE(loading, scenes.end()) << run.Text();
  EXPECT_NE(std::find(loading, scenes.end(), "IntroScene"), scenes.end()) << "the OK restarted the app\n"
                                                                          << run.Text();
  // The transfer's own text went to the log.
  EXPECT_TRUE(AnyLineHas(run.lines, "the download stopped : ")) << run.Text();
}

// Download everything, the services stop answering during it and the parent stops the download:
// the download's screen closes, and the box that says the network cannot be reached has nothing
// beneath it over the page: the loading overlay and its Cancel (shown after 5 s) are gone.
TEST_F(OnlineRunTest, AStoppedDownloadLeavesNothingOverTheOfflineModePage) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string paused = folder / "paused", log = folder / "app.log", shot = folder / "stopped.png";
  const std::string gate = "KidsLockPopupScene/Panel/ButtonGrid/NumberButton";
  const std::string yes = "MessagePopupScene/Panel/TwoButtonGroup/YesButton";
  const std::string offlineRow = "Canvas/Setting_Options/OptionHolder/OptionParent/option_offlineMode/Button";
  Script script = ToTheMap(password);
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("NavigationBar/SettingsButton")
      .Tap("NavigationBar/SettingsButton")
      .Wait(gate + "0");
  for (int i = 0; i < 240; ++i) script.Tap(gate + std::to_string(i % 3), 3);
  script.Wait("Canvas/SettingManager/Option_btn")
      .Tap("Canvas/SettingManager/Option_btn")
      .Wait(offlineRow)
      .Tap(offlineRow)
      .Wait("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button")
      .Add(10, "see MB")
      .TapUntilLeft("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button", 20, 30)
      .Wait(yes)
      .Add(10, "see of content?")
      .Add(10, "wait @" + paused)
      .Tap(yes)
      .Wait("DownloadWholeAssetBundleCanvas/CancelButton")
      .Tap("DownloadWholeAssetBundleCanvas/CancelButton", 30)
      .Wait(yes)
      .Add(10, "see Stop the download?")
      .Tap(yes, 10)
      // The refresh's sizes cannot be had: the box says so.
      .Add(10, "see Cannot connect to the network.")
      .Tap("LoadingPopupScene/CancelButton", 420)
      .Tap("DownloadWholeAssetBundleCanvas/CancelButton", 10)
      .Quit(30);
  auto app = StartApp(script.Text(), log, "--screenshot " + shot);
  ASSERT_TRUE(WaitForLine(log, "see: of content?")) << ReadBytes(log);
  services.Pause();
  WriteText(paused, "");
  auto run = app.get();
  services.Resume();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("see: Cannot connect to the network.")) << run.Text();
  EXPECT_TRUE(AnyLineHas(run.lines, "touch script: no object LoadingPopupScene/CancelButton"))
      << "the overlay is gone\n"
      << run.Text();
  EXPECT_TRUE(AnyLineHas(run.lines, "touch script: no object DownloadWholeAssetBundleCanvas/CancelButton"))
      << "the download's screen is gone\n"
      << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  EXPECT_TRUE(std::filesystem::exists(shot)) << run.Text();
}

TEST_F(OnlineRunTest, EverythingDownloadedPlaysOfflineWithTheServicesStoppedAndGoesOnlineAgain) {
  std::string password = services.Password();
  ASSERT_FALSE(password.empty()) << services.Text();
  const std::string stopped = folder / "stopped", started = folder / "started",
                    uploaded = folder / "uploaded", log = folder / "app.log";
  const std::string lesson = "vaz_rhyme_sampler_lesson_01";
  const std::string icon = lesson + "_rhyme_count_syllables_10001";
  const std::string gate = "KidsLockPopupScene/Panel/ButtonGrid/NumberButton";
  const std::string offline = "OfflineMainCanvas/";
  const std::string words = folder / "words";
  Script script = ToTheMap(password);
  script.Wait("RewardPopupScene/Popup/CloseButton")
      .TapUntilLeft("RewardPopupScene/Popup/CloseButton", 20, 30)
      .Wait("NavigationBar/SettingsButton")
      .Tap("NavigationBar/SettingsButton")
      .Wait(gate + "0");
  // The gate's three numbers are drawn at random: its buttons are pressed in turn, a wrong one
  // starting it over, until the order is right (the presses left over miss the closed gate).
  for (int i = 0; i < 240; ++i) script.Tap(gate + std::to_string(i % 3), 3);
  script.Wait("Canvas/SettingManager/Option_btn")
      .Tap("Canvas/SettingManager/Option_btn")
      .Wait("Canvas/Setting_Options/OptionHolder/OptionParent/option_offlineMode/Button")
      .Tap("Canvas/Setting_Options/OptionHolder/OptionParent/option_offlineMode/Button")
      .Wait("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button")
      .Add(10, "see MB")
      .TapUntilLeft("Canvas/OfflineMode/ScrollView/Content/Items/Item_0/Button", 20, 30)
      .Wait("MessagePopupScene/Panel/TwoButtonGroup/YesButton")
      .Tap("MessagePopupScene/Panel/TwoButtonGroup/YesButton")
      .Wait(offline + "NaviTabHolder/NaviTab/Tab0")
      .Add(10, "wait @" + stopped)
      .Tap(offline + "NaviTabHolder/NaviTab/Tab0", 30)
      .Wait(lesson + "/playButton")
      .TapUntilLeft(lesson + "/playButton", 20, 30)
      .Wait(icon)
      .TapUntilLeft(icon, 20, 30)
      .Wait("Canvas/Game/BottomPanel/Choice0")
      .TapUntilLeft("Canvas/BackButton", 20, 150)
      .Wait(offline + "LessonPage/Content/Header/LessonPageTitle")
      .Wait(icon)
      // The lesson page's keyword box shows each of its words (where they lie is the scene
      // walk's to check, at every screen shape).
      .Tap(offline + "LessonPage/Content/Header/KeywordButton", 30)
      .Wait("KeywordPopup/Frame/CloseButton");
  for (const char* word : {"cat", "sun"}) script.Add(5, std::string("see ") + word);
  script.Add(5, "wait @" + words)
      .TapUntilLeft("KeywordPopup/Frame/CloseButton", 20, 30)
      // Going online with the services stopped: asked once, they do not answer; the app says so
      // and stays in the offline home.
      .Tap(offline + "TopBar/GoOnlineButton", 30)
      .Add(10, "see The app cannot reach its servers right now")
      .TapUntilLeft("MessagePopupScene/Panel/OneButtonGroup/YesButton", 20, 30)
      .Wait(offline + "TopBar/GoOnlineButton")
      .Add(10, "wait @" + started)
      .Tap(offline + "TopBar/GoOnlineButton", 30)
      .Wait("ModeSelect/LearnModeButton")
      .Add(10, "wait @" + uploaded)
      .Quit();
  auto app = StartApp(script.Text(), log);
  ASSERT_TRUE(WaitForLine(log, "wait: " + offline + "NaviTabHolder/NaviTab/Tab0")) << ReadBytes(log);
  auto before = CollectedEvents(services.DataFolder());
  services.Stop();
  WriteText(stopped, "");
  for (const char* word : {"cat", "sun"})
    ASSERT_TRUE(WaitForLine(log, std::string("see: ") + word)) << ReadBytes(log);
  // The keyword box on the screen, as a person sees it.
  WriteText(words, "");
  ASSERT_TRUE(WaitForLine(log, "see: The app cannot reach its servers right now")) << ReadBytes(log);
  // Offline play with the services stopped: the failed uploads wait longer each time, so the log
  // holds a handful of their lines, not dozens a second.
  int uploadLines = CountLines(ReadBytes(log), "SendPostDataCollection request.error");
  EXPECT_LE(uploadLines, 12) << ReadBytes(log);
  services.Restart();
  ASSERT_TRUE(services.WaitReady()) << services.Text();
  WriteText(started, "");
  // Online again: the events played offline are sent from the queue.
  ASSERT_TRUE(WaitForLine(log, "wait: ModeSelect/LearnModeButton")) << ReadBytes(log);
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (CountEvents(CollectedEvents(services.DataFolder()), kPlayedPage, "unit_open") == 0 &&
         std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  WriteText(uploaded, "");
  auto run = app.get();
  ASSERT_EQ(run.exitCode, 0) << run.Text();
  EXPECT_TRUE(run.Printed("quit")) << run.Text();
  auto scenes = run.Scenes();
  auto home = std::find(scenes.begin(), scenes.end(), "OfflineMainScene");
  ASSERT_NE(home, scenes.end()) << run.Text();
  // The loading screen downloaded everything before the restart into the offline home.
  auto loading = std::find(scenes.begin(), scenes.end(), "DownloadWholeAssetBundleLoadingScene");
  ASSERT_NE(loading, scenes.end()) << run.Text();
  EXPECT_LT(loading, home);
  // The activity played in the offline home and led back to it.
  auto played = std::find(home, scenes.end(), kPlayedScene);
  ASSERT_NE(played, scenes.end()) << run.Text();
  EXPECT_NE(std::find(played, scenes.end(), "OfflineMainScene"), scenes.end()) << run.Text();
  // Online again: the offline start's events reached the services with the ids of the session
  // that switched, the same as the events sent before it.
  ASSERT_FALSE(before.empty());
  const std::string accId = before.back().value("accId", ""),
                    sessionId = before.back().value("sessionId", "");
  EXPECT_EQ(sessionId.rfind("V2_", 0), 0u) << sessionId;
  auto events = CollectedEvents(services.DataFolder());
  int offlineOpens = 0;
  for (const auto& e : events)
    if (e.value("activityId", "") == kPlayedPage && e.value("eventName", "") == "unit_open") {
      ++offlineOpens;
      EXPECT_EQ(e.value("accId", ""), accId);
      EXPECT_EQ(e.value("sessionId", ""), sessionId);
    }
  EXPECT_EQ(offlineOpens, 1) << services.Text();
}

}  // namespace
