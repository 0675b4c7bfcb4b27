/*
 * These tests run the app's local services inside the test process and talk to them as the app
 * would, over HTTPS, plain HTTP and a web socket. The fixture lays out a small content set in a
 * temporary folder, starts the services on it with a logging callback, and sends JSON messages
 * through one helper. Passwords, access tokens, links and codes come from the services object, the
 * answers or the log, and what is kept is read back from the data folder. Restart tests destroy
 * one services object before they start the next on the same folder, because both use the same
 * ports and files. Free helpers unpack zip archives, build a TLS hello and exchange raw bytes for
 * the tests that go below HTTP.
 */
#include "services/local/LocalServices.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/runtime/Md5.h"
#include "services/local/SampleBundles.h"
#include "services/servers/ConnectionLimits.h"
#include "services/servers/MessageServerPeer.h"
#include "tests/peers/JsonText.h"
#include "tests/peers/RawConnection.h"
#include "tests/peers/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using SampleServices::LocalServices;

// A file that cannot be opened reads as an empty string, without an error. A check that some text
// is absent therefore needs a second check that some other text is present.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces a file that is already there and makes its parent folders first. The stream is a
// temporary, so it is closed and its bytes are written out by the end of the statement; a service
// started next sees the whole file.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The names of the entries of a zip archive, with the bytes of one of them.
std::vector<std::string> EntriesOf(const std::string& bytes, const std::string& wanted = {},
                                   std::string* wantedBytes = nullptr) {
  // The archive is read straight from the caller's memory: the 0 passed to the buffer source
  // leaves ownership with `bytes`, which has to live until the archive is closed. Bytes that are
  // no zip archive give an empty list, so a comparison with the expected names fails in the test
  // rather than here.
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  std::vector<std::string> names;
  if (!archive) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    names.push_back(name);
    if (name == wanted && wantedBytes) {
      // The size in the entry's stat is the unpacked one, so the buffer is made that long before
      // the read fills it. When no entry has the wanted name, `wantedBytes` keeps what it held.
      zip_stat_t stat;
      zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
      wantedBytes->resize(stat.size);
      zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      zip_fread(file, wantedBytes->data(), stat.size);
      zip_fclose(file);
    }
  }
  zip_close(archive);
  return names;
}

// A small content set: a made folder (one file also committed, one made only), a committed folder
// without a made twin, and master data whose pages ask for a bundle no folder fills.
class LocalServicesTest : public testing::Test {
 protected:
  // The four files cover the packing cases: hello.ogg is in both roots with different text,
  // bye.ogg only in the made one, and Table only in the committed one. The page row names two
  // bundles in one field, parted by a semicolon: Sounds_demo has a folder, demo_page has none.
  void SetUp() override {
    WriteText(folder / "made/Sounds_demo/hello.ogg", "made hello");
    WriteText(folder / "made/Sounds_demo/bye.ogg", "made bye");
    WriteText(folder / "committed/Sounds_demo/hello.ogg", "committed hello");
    WriteText(folder / "committed/Table/UI_LOCAL_MSG.txt", "not content");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "master.bytes").c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, bundle TEXT, bundle_common TEXT);"
                 "INSERT INTO vaz_lesson_page VALUES ('p1', 'demo_page; Sounds_demo', 'common_ui');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }

  // `grace`: how long a token a refresh replaced still opens the account.
  LocalServices::Options Options(std::chrono::seconds grace = std::chrono::seconds(1)) const {
    // Few password rounds keep each sign-in quick. The short default grace lets a test wait out a
    // replaced token with a sleep of just over a second.
    LocalServices::Options options;
    options.dataFolder = folder / "data";
    options.resourceRoots = {folder / "committed", folder / "made"};
    options.masterDataFile = folder / "master.bytes";
    options.passwordRounds = 1000;
    options.replacedTokenGrace = grace;
    return options;
  }

  // Destroy the services of an earlier start before calling this. They hold the ports the new
  // start wants, and they could still log while the list is cleared here without the lock.
  // Clearing means that a code or link found later in the log belongs to this start. The callback
  // takes the lock because the servers may log while the test's own thread reads.
  std::unique_ptr<LocalServices> Start(std::chrono::seconds grace = std::chrono::seconds(1)) {
    log.clear();
    return std::make_unique<LocalServices>(Options(grace), [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    });
  }

  // One message to the services' message server (the version service's address serves them all).
  Json Send(LocalServices& services, Json message) {
    // A new client for each message checks the server against the certificate file the app would
    // trust, so each call also tests that file. A failed connection comes back as an object with
    // only "transport" in it: its "errCode" is then null, which equals no expected code, and a
    // dump of the answer shows the reason.
    auto [base, path] = Split(services.VersionUri());
    httplib::Client client(base);
    client.set_ca_cert_path(services.CaFile());
    client.enable_server_certificate_verification(true);
    auto answer = client.Post(path, message.dump(), "application/json");
    if (!answer) return Json{{"transport", httplib::to_string(answer.error())}};
    return Json::parse(answer->body, nullptr, false);
  }

  static std::pair<std::string, std::string> Split(const std::string& url) {
    auto slash = url.find('/', url.find("://") + 3);
    return {url.substr(0, slash), url.substr(slash)};
  }

  Json SignIn(LocalServices& services, const std::string& password, const std::string& device = "device-1") {
    // The device name matters beyond the sign-in: the refresh messages in these tests send
    // "device-1" again together with the refresh token handed out here.
    return Send(services, {{"msgType", 3201},
                           {"email", LocalServices::kSampleEmail},
                           {"pw", password},
                           {"deviceId", device},
                           {"deviceName", "desk"},
                           {"deviceModel", "pc"},
                           {"appId", "app.skyloft.launcher"},
                           {"accountType", 1}});
  }

  // The presign of a five-byte recording of the child.
  static Json Presign(const std::string& child) {
    // The length has to match what a test then stores: the recordings are the text "audio", which
    // is five bytes.
    return {{"profileId", child},
            {"sentence", "I like cats."},
            {"program", "talk"},
            {"subprogram", "talk1"},
            {"activityType", "talk_speaking_activity"},
            {"lessonNumber", 1},
            {"length", 5}};
  }

  // Hands out a copy made under the lock, so a caller can walk through it while the servers go on
  // logging.
  std::vector<std::string> Logged() {
    std::lock_guard lock(logMutex);
    return log;
  }

  // The running services write below this folder and log through the fixture, so they have to end
  // first. Each test holds them in a local variable, which is destroyed before these members are.
  Peers::TempFolder folder;
  std::mutex logMutex;
  std::vector<std::string> log;
};

// Follows the secrets of one account over two starts: what the first hands out must not be
// readable in the state file or the log, yet the second must still accept the refresh token and
// know the child.
TEST_F(LocalServicesTest, TheSampleAccountSignsInWithThePrintedPasswordAndTheFolderHoldsNoSecretInClear) {
  auto services = Start();
  const std::string password = services->SamplePassword();
  // The app's password rule: eight or more, a digit, a capital and a small letter.
  EXPECT_TRUE(std::regex_search(password, std::regex("[0-9]")) &&
              std::regex_search(password, std::regex("[A-Z]")) &&
              std::regex_search(password, std::regex("[a-z]")) && password.size() >= 8)
      << password;
  // The wrong password is the right one with a letter added, so a check that compared only the
  // beginning would be caught. The right one still works straight afterwards.
  Json wrong = SignIn(*services, password + "x");
  EXPECT_EQ(wrong["errCode"], 2202);
  Json answer = SignIn(*services, password);
  ASSERT_EQ(answer["errCode"], 0) << answer.dump();
  std::string access = answer["accessToken"], refresh = answer["refreshToken"];
  // Tokens carry 128 random bits.
  EXPECT_GE(access.size(), 32u);
  // A second child is made so that the restart below has something to bring back that a fresh
  // start would not create by itself.
  Json profile = Send(*services, {{"msgType", 1319},
                                  {"accessToken", access},
                                  {"accountType", 1},
                                  {"profName", "Mina"},
                                  {"birthYear", 2019},
                                  {"birthTimestamp", 0},
                                  {"gender", 2},
                                  {"avatar", 3},
                                  {"englishLevel", 1},
                                  {"dailyScreenTimeLimit", 0},
                                  {"dailyLearningGoal", 0},
                                  {"reviewTimeFrequency", ""},
                                  {"reviewPreferences", Json::object()},
                                  {"interests", Json::array()}});
  ASSERT_EQ(profile["errCode"], 0) << profile.dump();

  // The file is read while the services still run, so this also shows that the state is written as
  // changes happen and not only when the services stop.
  std::string state = ReadText(folder / "data/state.json");
  for (const std::string& secret : std::vector<std::string>{password, access, refresh})
    EXPECT_EQ(state.find(secret), std::string::npos) << "a secret in clear in the state";
  // This proves that the file was there and holds password hashes. The searches above would also
  // find nothing in a missing file, which reads as empty.
  EXPECT_NE(state.find("pbkdf2-sha256$"), std::string::npos);
  for (const auto& line : Logged()) EXPECT_EQ(line.find(access), std::string::npos) << line;

  // A new start: a new password; the device's refresh token and the child's profile are still known.
  services.reset();
  // The sample account gets a new password here, so the old one has to fail with the same code as
  // a wrong one, while the refresh token from before the restart has to go on working.
  services = Start();
  EXPECT_NE(services->SamplePassword(), password);
  EXPECT_EQ(SignIn(*services, password)["errCode"], 2202);
  Json refreshed = Send(*services, {{"msgType", 3203},
                                    {"sessionId", answer["sessionId"]},
                                    {"accountId", answer["accountId"]},
                                    {"deviceId", "device-1"},
                                    {"refreshToken", refresh},
                                    {"appId", "app.skyloft.launcher"},
                                    {"accountType", 1}});
  ASSERT_EQ(refreshed["errCode"], 0) << refreshed.dump();
  // The refreshed token, issued after the restart, is used to list the children; the order
  // expected is the one they were made in.
  Json profiles =
      Send(*services, {{"msgType", 1321}, {"accessToken", refreshed["accessToken"]}, {"accountType", 1}});
  ASSERT_EQ(profiles["errCode"], 0) << profiles.dump();
  // The sample child the services start the account with, and the child made here.
  ASSERT_EQ(profiles["profiles"].size(), 2u) << profiles.dump();
  EXPECT_EQ(profiles["profiles"][0]["profName"], "Sam");
  EXPECT_EQ(profiles["profiles"][1]["profName"], "Mina");
  // The token the refresh replaced still opens the account for its grace (calls sent before the
  // refresh answered), and then no longer.
  EXPECT_EQ(Send(*services, {{"msgType", 1321}, {"accessToken", access}, {"accountType", 1}})["errCode"], 0);
  // The call above must reach the server within the one-second grace that began with the refresh.
  // Another 1100 ms is more than the whole grace, so the token has run out however quickly that
  // call came.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Send(*services, {{"msgType", 1321}, {"accessToken", access}, {"accountType", 1}})["errCode"],
            2101);
}

// The last line the log shows after `prefix`, without it.
std::string LastLogged(const std::vector<std::string>& lines, const std::string& prefix) {
  // A line counts only when the prefix stands at its very start, and each later match replaces the
  // one before. With no match the result is empty, which the tests also use to show that something
  // was not logged.
  std::string found;
  for (const auto& line : lines)
    if (line.rfind(prefix, 0) == 0) found = line.substr(prefix.size());
  return found;
}

// A completed page of a known lesson is in that lesson's list from then on, once however often it
// is completed, also after a restart of the services; a page of no lesson is only counted complete.
TEST_F(LocalServicesTest, ACompletedPageIsListedInItsLessonAlsoAfterARestart) {
  // The fixture's page table has no lesson column, so it is made again with one before the
  // services start on this file. Both pages belong to lesson_a, and the page "unknown" that is
  // completed later has no row.
  sqlite3* db = nullptr;
  sqlite3_open((folder / "master.bytes").c_str(), &db);
  sqlite3_exec(db,
               "DROP TABLE vaz_lesson_page; CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, bundle "
               "TEXT, bundle_common TEXT, vaz_lesson_mid TEXT);"
               "INSERT INTO vaz_lesson_page VALUES ('p1', 'demo_page; Sounds_demo', 'common_ui', 'lesson_a'),"
               " ('p2', 'Sounds_demo', '', 'lesson_a');",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  auto services = Start();
  Json signedIn = SignIn(*services, services->SamplePassword());
  ASSERT_EQ(signedIn["errCode"], 0) << signedIn.dump();
  std::string access = signedIn["accessToken"];
  // The token is captured by reference, so the same helper serves after the restart once `access`
  // has been given the new one.
  auto send = [&](int msgType, const std::string& page = {}) {
    Json request = {
        {"msgType", msgType}, {"accessToken", access}, {"accountType", 1}, {"profId", "p-sample-child"}};
    // Only a completion (3405) carries a page; the lesson list (3403) and the list of completed
    // pages (3407) send just the account and child fields.
    if (msgType == 3405) request.update({{"contentMId", page}, {"notupdateTryMe", 0}, {"dateTime", 0}});
    Json answer = Send(*services, request);
    EXPECT_EQ(answer["errCode"], 0) << answer.dump();
    return answer;
  };
  // Before any completion the list has to be an empty array, not null or absent.
  EXPECT_EQ(send(3403)["lessons"], Json::array());
  // Page p2 is completed twice, with p1 between. The lesson then lists p2 and p1 in the order of
  // their first completion, with p2 as the latest, while the plain list of completions (3407)
  // keeps all four entries, the repeated p2 and the unknown page among them.
  for (const char* page : {"p2", "p1", "p2", "unknown"}) send(3405, page);
  auto listed = [&] {
    Json lessons = send(3403)["lessons"];
    EXPECT_EQ(lessons.size(), 1u) << lessons.dump();
    return lessons.empty() ? Json() : lessons[0];
  };
  Json lesson = listed();
  EXPECT_EQ(lesson["lessonMId"], "lesson_a");
  EXPECT_EQ(lesson["contentMIds"], Json::array({"p2", "p1"}));
  EXPECT_EQ(lesson["latestContentMId"], "p2");
  // The completions were sent with a dateTime of 0, so a positive time here is not simply the
  // request's value handed back.
  EXPECT_GT(lesson["dateTm"].get<int64_t>(), 0);
  EXPECT_EQ(send(3407)["completedLessons"], Json::array({"p2", "p1", "p2", "unknown"}));
  services.reset();
  services = Start();
  // The password changes with each start, so the test signs in again; the lesson list belongs to
  // the child and has to be the same under the new token.
  signedIn = SignIn(*services, services->SamplePassword());
  ASSERT_EQ(signedIn["errCode"], 0);
  access = signedIn["accessToken"];
  EXPECT_EQ(listed()["contentMIds"], Json::array({"p2", "p1"}));
}

// A child's recommended lesson follows its English level: the first lesson (in the table's order)
// of the curriculum level the placement's result names, level 1 before any placement.
TEST_F(LocalServicesTest, AChildsFirstLessonIsTheFirstOfTheLevelItsEnglishLevelNames) {
  // The lesson table is added beside the fixture's page table before the start. Levels 1 and 3
  // have two lessons each, which makes the order of the rows matter: the first one is expected.
  sqlite3* db = nullptr;
  sqlite3_open((folder / "master.bytes").c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, lesson_level INTEGER);"
               "INSERT INTO vaz_lesson VALUES ('Rhyme_A', 1), ('rhyme_b', 1), ('zentri_a', 2), ('talk_a', 3),"
               " ('talk_b', 3), ('sound_a', 4);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  auto services = Start();
  Json signedIn = SignIn(*services, services->SamplePassword());
  ASSERT_EQ(signedIn["errCode"], 0) << signedIn.dump();
  const std::string access = signedIn["accessToken"];
  // Both the lesson list and a completion answer with a recommendation, so one helper reads it
  // from either. An answer without the field gives "(none)", which matches no lesson and shows
  // plainly in the failure.
  auto tryMe = [&](int msgType) {
    Json request = {
        {"msgType", msgType}, {"accessToken", access}, {"accountType", 1}, {"profId", "p-sample-child"}};
    if (msgType == 3405) request.update({{"contentMId", "c1"}, {"notupdateTryMe", 0}, {"dateTime", 1}});
    Json answer = Send(*services, request);
    EXPECT_EQ(answer["errCode"], 0) << answer.dump();
    return answer.value("trymeLessonMId", std::string("(none)"));
  };
  EXPECT_EQ(tryMe(3403), "Rhyme_A");  // not placed yet: the first level
  // English levels 10, 20, 30 and 40 lead to lesson levels 1, 2, 3 and 4, so 30 gives talk_a, the
  // first row of level 3. The value 90 fits no level in the table, which ends at 4, and falls back
  // to the first lesson of level 1.
  struct Case {
    int englishLevel;
    std::string lesson;
  } cases[] = {{10, "Rhyme_A"}, {20, "zentri_a"}, {30, "talk_a"}, {40, "sound_a"}, {90, "Rhyme_A"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.englishLevel);
    // The edit sends the child's whole profile each time, and only the English level differs
    // between the rounds, so a changed recommendation can come from nothing else.
    Json edit = Send(*services, {{"msgType", 1325},
                                 {"accessToken", access},
                                 {"accountType", 1},
                                 {"profId", "p-sample-child"},
                                 {"profName", "Sam"},
                                 {"avatar", 0},
                                 {"birthYear", 2019},
                                 {"birthTimestamp", 0},
                                 {"gender", 0},
                                 {"englishLevel", c.englishLevel},
                                 {"dailyScreenTimeLimit", 40},
                                 {"dailyLearningGoal", 10},
                                 {"reviewTimeFrequency", "sometimes"},
                                 {"reviewPreferences", Json::object()},
                                 {"interests", Json::array()}});
    ASSERT_EQ(edit["errCode"], 0) << edit.dump();
    EXPECT_EQ(tryMe(3403), c.lesson);
    EXPECT_EQ(tryMe(3405), c.lesson);  // a completion answers the same recommendation
  }
}

// The code is taken from the log, where a person would read it, and not from the sign-up's answer,
// which carries only the account and a verification token.
TEST_F(LocalServicesTest, APhoneSignUpIsVerifiedWithTheCodeTheLogShows) {
  auto services = Start();
  Json signUp = Send(
      *services,
      {{"msgType", 3131}, {"phoneNr", "+821012345678"}, {"email", ""}, {"pw", "Newpass123"}, {"lang", "en"}});
  ASSERT_EQ(signUp["errCode"], 0) << signUp.dump();
  std::string code = LastLogged(Logged(), "verification code for +821012345678: ");
  ASSERT_EQ(code.size(), 6u);
  // The wrong code is 000000 unless that happens to be the real one, in which case it is 111111,
  // so the first attempt is wrong for every code drawn.
  Json verify = {{"msgType", 3133},
                 {"accountId", signUp["accountId"]},
                 {"verificationToken", signUp["verificationToken"]},
                 {"verificationCode", code == "000000" ? "111111" : "000000"}};
  EXPECT_EQ(Send(*services, verify)["errCode"], 2401);
  // The same request with the right code succeeds after the failed try, so one wrong code does not
  // use up the verification.
  verify["verificationCode"] = code;
  EXPECT_EQ(Send(*services, verify)["errCode"], 0);
}

// An e-mail sign-up's mail carries a link: the log shows a plain-HTTP address on 127.0.0.1, and
// opening the latest one verifies the address (the link page's check then answers true), where an
// older link, a made-up one or none before opening leave it unverified.
TEST_F(LocalServicesTest, AnEmailSignUpIsVerifiedByOpeningTheLinkTheLogShows) {
  auto services = Start();
  Json signUpRequest = {
      {"msgType", 3131}, {"phoneNr", ""}, {"email", "new@example.com"}, {"pw", "Newpass123"}, {"lang", "en"}};
  ASSERT_EQ(Send(*services, signUpRequest)["errCode"], 0);
  const std::string prefix = "verification link for new@example.com: ";
  std::string first = LastLogged(Logged(), prefix);
  // An empty result means that no such line was logged: an e-mail address gets a link and never a
  // code.
  EXPECT_EQ(LastLogged(Logged(), "verification code for new@example.com: "), "");
  // The sign-up sent again (the page's resend): a new link replaces the first.
  ASSERT_EQ(Send(*services, signUpRequest)["errCode"], 0);
  std::string latest = LastLogged(Logged(), prefix);
  // The first group is the server's base address and the second the path with the link's token.
  // Both are needed apart, since the client is made for the base and then asked for paths.
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(latest, parts, std::regex(R"((http://127\.0\.0\.1:\d+)(/verify/.+))")))
      << latest;
  ASSERT_NE(first, latest);

  // Asks the same question as the page that waits for the parent. A failed call has no "result"
  // and so reads as not verified, which makes the last check, the one that expects true, the proof
  // that the question is answered at all.
  auto verified = [&] {
    return Send(*services, {{"msgType", 3135}, {"email", "new@example.com"}})["result"] == true;
  };
  httplib::Client browser(parts[1].str());
  EXPECT_FALSE(verified());
  for (const std::string& stale : {first.substr(parts[1].length()), std::string("/verify/vl-made-up")}) {
    auto page = browser.Get(stale);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 404) << stale;
  }
  // Opening the links that do not count must not have verified the address as a side effect.
  EXPECT_FALSE(verified());
  auto page = browser.Get(parts[2].str());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("Your email address is verified"), std::string::npos) << page->body;
  EXPECT_TRUE(verified());
  // Verified, the account signs in.
  Json signIn = Send(*services, {{"msgType", 3201},
                                 {"email", "new@example.com"},
                                 {"pw", "Newpass123"},
                                 {"deviceId", "device-1"},
                                 {"deviceName", "desk"},
                                 {"deviceModel", "pc"},
                                 {"appId", "app.skyloft.launcher"},
                                 {"accountType", 1}});
  EXPECT_EQ(signIn["errCode"], 0) << signIn.dump();
}

// Goes the way the app goes to its content: read the settings file, have the addresses signed,
// download, then check the downloads against each other and against the source files.
TEST_F(LocalServicesTest, ContentIsServedAsSignedBundlesWithItsManifestFileListAndMasterData) {
  auto services = Start();
  Json settings = Json::parse(ReadText(services->ContentSettingsFile()));
  std::string content = settings["settingsInfos"][0]["DownloadUri"];
  std::string manifestName = settings["settingsInfos"][0]["ManifestName"];
  std::string masterData = settings["masterDataDownloadUri"];
  std::string access = SignIn(*services, services->SamplePassword())["accessToken"];
  // The order of the paths matters, because the answers are used by index below: 0 is the
  // manifest, 1 the file list, 2 sounds_demo, 3 demo_page, 4 the hash list, 5 the master data and
  // 6 the master data packed as a bundle. A new path belongs at the end.
  Json signedUrls =
      Send(*services, {{"msgType", 3003},
                       {"accessToken", access},
                       {"accountType", 1},
                       {"designatedCDN", ""},
                       {"appId", ""},
                       {"countryCode", 0},
                       {"paths",
                        {content + "/" + manifestName, content + "/fileInfo", content + "/sounds_demo",
                         content + "/demo_page", masterData + "/master_data_hash.txt",
                         masterData + "/master_data_online.bytes", content + "/masterdata"}}});
  ASSERT_EQ(signedUrls["errCode"], 0) << signedUrls.dump();
  // The app asks for its master data before anyone signs in: a request without a token is
  // answered, one with a token the server never issued is refused.
  for (auto [token, code] : {std::pair{"", 0}, std::pair{"not-a-token", 2106}}) {
    Json answer = Send(*services, {{"msgType", 3003},
                                   {"accessToken", token},
                                   {"accountType", 1},
                                   {"designatedCDN", ""},
                                   {"appId", ""},
                                   {"countryCode", 0},
                                   {"paths", {masterData + "/master_data_hash.txt"}}});
    EXPECT_EQ(answer["errCode"], code) << "token '" << token << "': " << answer.dump();
  }
  auto get = [](const std::string& url) {
    auto [base, path] = Split(url);
    return httplib::Client(base).Get(path);
  };
  std::vector<std::string> bodies;
  // The signed addresses are expected in the order of the paths sent. One failed download ends the
  // test here, since the checks below index into `bodies` and need all seven.
  for (const auto& url : signedUrls["signedURLs"]) {
    auto answer = get(url.get<std::string>());
    ASSERT_TRUE(answer && answer->status == 200) << url;
    bodies.push_back(answer->body);
  }
  // An address without its signature is refused.
  auto unsigned_ = get(content + "/sounds_demo");
  ASSERT_TRUE(unsigned_);
  EXPECT_EQ(unsigned_->status, 403);
  // Every file served goes to the log with its size, once per answer; the refused one does not.
  auto logged = Logged();
  // The bundle sounds_demo was asked for twice, once signed and once not. A count of exactly one
  // shows that the refused request left no line.
  EXPECT_EQ(std::count(logged.begin(), logged.end(),
                       "served: bundles/sounds_demo (" + std::to_string(bodies[2].size()) + " bytes)"),
            1);
  EXPECT_EQ(std::count(logged.begin(), logged.end(),
                       "served: masterdata/master_data_online.bytes (" + std::to_string(bodies[5].size()) +
                           " bytes)"),
            1);

  std::string manifestText;
  // The manifest is itself a zip archive, and the JSON is one of its two entries.
  ASSERT_EQ(EntriesOf(bodies[0], "AssetBundleManifest.json", &manifestText).size(), 2u);
  Json manifest = Json::parse(manifestText);
  std::vector<std::string> names;
  for (auto& [name, entry] : manifest["bundles"].items()) names.push_back(name);
  // The made folder, the page's own bundle and the shared bundles; the committed-only folder is not content.
  for (const char* name : {"sounds_demo", "demo_page", "common_ui", "sounds_common", "clicker_scene"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // Bundle names are in small letters, so the committed folder Table would show up as "table".
  EXPECT_EQ(std::find(names.begin(), names.end(), "table"), names.end());

  Json fileList = Json::parse(bodies[1]);
  std::map<std::string, Json> infos;
  // Keyed by name so that the check does not depend on the order of the list.
  for (const auto& info : fileList["assetbundleFileInfos"]) infos[info["bundleName"]] = info;
  ASSERT_TRUE(infos.count("sounds_demo"));
  // Size and MD5 are those of the archive as it is downloaded, not of the files packed in it, so
  // the app can check a download before it unpacks it.
  EXPECT_EQ(infos["sounds_demo"]["fileSize"], bodies[2].size());
  EXPECT_EQ(infos["sounds_demo"]["hash"], Engine::Md5::Hex(bodies[2]));
  // The folder's files below its name; the committed file wins over the made one.
  std::string hello;
  auto entries = EntriesOf(bodies[2], "Sounds_demo/hello.ogg", &hello);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "Sounds_demo/bye.ogg"), entries.end());
  EXPECT_EQ(hello, "committed hello");
  // The page asks for demo_page but no folder fills it, so its bundle holds nothing but its own
  // description; it still has to exist, or the app's download for that page would fail.
  EXPECT_EQ(EntriesOf(bodies[3]), std::vector<std::string>{"bundle.json"});

  // The hash list has one line for the file: name, tab, MD5 in hex, line end. The hash is compared
  // with the bytes downloaded separately, so list and file have to belong together.
  EXPECT_EQ(bodies[4], "master_data_online.bytes\t" + Engine::Md5::Hex(bodies[5]) + "\n");
  EXPECT_EQ(bodies[5], ReadText(folder / "master.bytes"));
  // The same master data as the bundle the loader reads when bundles are in use.
  std::string packedMasterData;
  EntriesOf(bodies[6], "MasterData/master_data_online.bytes", &packedMasterData);
  EXPECT_EQ(packedMasterData, bodies[5]);
}

// A made video below "Streaming/" is answered at the address the master data streams it from, once
// signed, whole or by the byte ranges a player seeks with; it is no bundle.
TEST_F(LocalServicesTest, AVideoIsStreamedAtItsSignedAddressByRangesAndRefusedUnsigned) {
  // The bytes repeat only every 251 positions and neighbours always differ, so a range that starts
  // one byte off gives different content. For example position 50000 holds 350000 % 251 = 106, and
  // the next one 113.
  std::string video(100000, '\0');
  for (size_t i = 0; i < video.size(); ++i) video[i] = static_cast<char>(i * 7 % 251);
  WriteText(folder / "made/Streaming/songs/stream/tune.mp4", video);
  auto services = Start();
  std::string access = SignIn(*services, services->SamplePassword())["accessToken"];
  // Unlike the list of full addresses in the content test, this message signs a single path, given
  // relative to the streaming folder as the master data names it.
  Json answer = Send(*services, {{"msgType", 3005},
                                 {"accessToken", access},
                                 {"accountType", 1},
                                 {"designatedCDN", ""},
                                 {"appId", ""},
                                 {"countryCode", 0},
                                 {"path", "songs/stream/tune.mp4"}});
  ASSERT_EQ(answer["errCode"], 0) << answer.dump();
  std::string url = answer["signedURL"];
  auto [base, path] = Split(url);
  httplib::Client client(base);
  auto whole = client.Get(path);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->body, video);
  EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");
  // `from` and `length` cut the expected bytes from the original, and they are used only for a
  // 206. The open range from 99990 ends at the last byte, 99999, which makes ten; the one from
  // 200000 starts behind the end of the file and gets 416.
  struct Case {
    std::string range;
    int status;
    size_t from, length;
    std::string contentRange;
  };
  for (const auto& c : {Case{"bytes=0-99", 206, 0, 100, "bytes 0-99/100000"},
                        Case{"bytes=50000-50009", 206, 50000, 10, "bytes 50000-50009/100000"},
                        Case{"bytes=99990-", 206, 99990, 10, "bytes 99990-99999/100000"},
                        Case{"bytes=200000-", 416, 0, 0, ""}}) {
    SCOPED_TRACE(c.range);
    auto part = client.Get(path, {{"Range", c.range}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, c.status);
    if (c.status != 206) continue;
    EXPECT_EQ(part->body, video.substr(c.from, c.length));
    EXPECT_EQ(part->get_header_value("Content-Range"), c.contentRange);
  }
  // Unsigned, wrongly signed or signed for another file: refused.
  std::string badSignature = path.substr(0, path.size() - 1) + (path.back() == '0' ? "1" : "0");
  // This address carries the valid signature of tune.mp4 on another file's path, so it is refused
  // only if the signature covers the path.
  std::string otherFile = "/songs/stream/other.mp4" + path.substr(path.find('?'));
  for (const std::string& wrong : {path.substr(0, path.find('?')), badSignature, otherFile}) {
    // The refused requests ask for a range as a player does, so the signature has to be checked
    // for partial answers as well as for whole ones.
    auto refused = client.Get(wrong, {{"Range", "bytes=0-9"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403) << wrong;
  }
  // The streaming folder is no bundle.
  auto packed = Json::parse(ReadText(fs::path(Options().dataFolder) / "content/packed.json"));
  for (const auto& bundle : packed["bundles"]) EXPECT_NE(bundle["name"], "streaming");
}

// The sample's made videos: the read-speaking clips and the subtitles travel in the bundles of
// their folders, where the app looks for them; the streamed copies are served, not packed.
TEST(SampleVideoBundlesTest, TheClipsAndSubtitlesAreInTheirFoldersBundlesAndTheStreamedCopiesAreServed) {
  Peers::TempFolder folder;
  // Packs the real sample resources directly, with no server started. The folders and the master
  // data come from definitions of the build.
  auto packed =
      SampleServices::SampleBundles::Pack(LUMENO_RESOURCES_DIR, LUMENO_GENERATED_RESOURCES_DIR,
                                          LUMENO_SAMPLE_MASTER_DATA, fs::path(folder.Path()) / "packed");
  std::map<std::string, std::vector<std::string>> entries;
  for (const auto& bundle : packed.bundles) entries[bundle.name] = EntriesOf(ReadText(bundle.file));
  EXPECT_FALSE(entries.count("streaming"));
  // Looking up an unknown bundle here adds an empty list to the map and so answers false. The
  // check that "streaming" is no bundle uses count instead, which adds nothing.
  auto has = [&](const std::string& bundle, const std::string& entry) {
    const auto& names = entries[bundle];
    return std::find(names.begin(), names.end(), entry) != names.end();
  };
  for (const char* clip : {"cat_milk", "dog_run", "bird_sing"})
    EXPECT_TRUE(has("read_speaking", std::string("read_speaking/") + clip + ".mp4")) << clip;
  for (const char* srt : {"ombrans_s1e1_us", "ombrans_s1e2_us", "stories_s1e1_us"})
    EXPECT_TRUE(has("subtitles", std::string("Subtitles/") + srt + ".srt")) << srt;
  EXPECT_TRUE(has("old_macdonald", "old_macdonald/old_macdonald.mp4"));
  EXPECT_TRUE(has("old_macdonald", "old_macdonald/old_macdonald_us.srt"));
  // The keys are the addresses the master data streams from, without the name of the streaming
  // folder in front. The clip cat_milk is expected both here and in the read_speaking bundle.
  auto streamed = SampleServices::SampleBundles::StreamedFiles(LUMENO_GENERATED_RESOURCES_DIR);
  for (const char* address :
       {"songs/old_macdonald.mp4", "songs/stream/ten_little_fingers.mp4", "rewards/ombrans/s1e1.mp4",
        "rewards/stories/s1e1.mp4", "read_speaking/cat_milk.mp4"})
    EXPECT_TRUE(streamed.count(address)) << address;
}

// Sends one recording and one event, stops the services so that the files are final, and then
// checks the contents and permissions on disk before a second start has to list the recording
// again.
TEST_F(LocalServicesTest, RecordingsEventsAndPhotosAreKeptInTheFolderForTokensTheMessageServerIssued) {
  auto services = Start();
  std::string access = SignIn(*services, services->SamplePassword())["accessToken"];
  auto [base, path] = Split(services->ReportServiceUri());
  // The report service of the services running now (a new start has a new port).
  auto client = [&] {
    // Built at each call from the services as they are then, so the same helper works before and
    // after the restart below.
    auto c = std::make_unique<httplib::Client>(Split(services->ReportServiceUri()).first);
    c->set_ca_cert_path(services->CaFile());
    c->enable_server_certificate_verification(true);
    return c;
  };
  Json presign = Presign("p-sample-child");
  // The token is checked already when an upload address is asked for, so a caller with an unknown
  // one never gets an address to store to.
  auto refused = client()->Post(path + "/speech/upload", {{"Authorization", "Bearer nope"}}, presign.dump(),
                                "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  auto presigned = client()->Post(path + "/speech/upload", {{"Authorization", "Bearer " + access}},
                                  presign.dump(), "application/json");
  ASSERT_TRUE(presigned && presigned->status == 200);
  // The upload address comes back in full, but only its path is used, since the storage is
  // answered by the report service itself.
  auto [storeBase, storePath] = Split(Json::parse(presigned->body)["url"].get<std::string>());
  // No token goes with the upload: the signature inside the address stands for it.
  auto stored = client()->Put(storePath, "audio", "audio/mpeg");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->status, 200);

  auto [collectBase, collectPath] = Split(services->DataCollectionUri());
  httplib::Client collect(collectBase);
  collect.set_ca_cert_path(services->CaFile());
  auto event = collect.Post(collectPath, R"({"msgType":5503,"eventName":"unit_open"})", "application/json");
  ASSERT_TRUE(event);

  // The destructor stops the servers and saves, so after this line nothing else writes to the
  // folder while it is read.
  services.reset();
  EXPECT_NE(ReadText(folder / "data/collected/events.jsonl").find(R"("eventName":"unit_open")"),
            std::string::npos);
  // Everything the services keep is theirs alone.
  for (const auto& entry : fs::recursive_directory_iterator(folder / "data")) {
    // Only the nine permission bits are compared. Folders need the extra execute bit to be
    // entered, hence 0700 for them and 0600 for files.
    auto mode = static_cast<unsigned>(entry.status().permissions()) & 0777;
    EXPECT_EQ(mode, entry.is_directory() ? 0700u : 0600u) << entry.path();
  }
  Json recordings = Json::parse(ReadText(folder / "data/speech/recordings.json"));
  ASSERT_EQ(recordings.size(), 1u);
  EXPECT_EQ(recordings[0]["sentence"], "I like cats.");
  // The recording list names each file relative to the speech folder, so the folder can be moved
  // as a whole.
  EXPECT_EQ(ReadText(fs::path(folder / "data/speech") / recordings[0]["file"].get<std::string>()), "audio");

  // Listed again after a new start.
  services = Start();
  access = SignIn(*services, services->SamplePassword())["accessToken"];
  auto list = client()->Get(path + "/profile/p-sample-child/speechscore?limit=5",
                            {{"Authorization", "Bearer " + access}});
  ASSERT_TRUE(list && list->status == 200);
  Json scores = Json::parse(list->body)["speechScores"];
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0]["sentence"], "I like cats.");
}

// Sends each report request once as another parent and once as the owner, so a refusal can only
// come from whose token it is.
TEST_F(LocalServicesTest, AnotherParentsTokenNeitherReadsNorWritesTheChildsRecordingsAndPhotos) {
  auto services = Start();
  std::string owner = SignIn(*services, services->SamplePassword())["accessToken"];
  // Puts the account straight into the running server, which skips the sign-up and its
  // verification; the sign-in below goes the usual way.
  services->MessageServer().AddAccount(
      {.accountId = "acc-other", .email = "other@example.com", .pw = "Other-pass-1"});
  Json other = Send(*services, {{"msgType", 3201},
                                {"email", "other@example.com"},
                                {"pw", "Other-pass-1"},
                                {"deviceId", "device-2"},
                                {"deviceName", "desk"},
                                {"deviceModel", "pc"},
                                {"appId", "app.skyloft.launcher"},
                                {"accountType", 1}});
  ASSERT_EQ(other["errCode"], 0) << other.dump();
  std::string stranger = other["accessToken"];
  auto [base, path] = Split(services->ReportServiceUri());
  httplib::Client client(base);
  client.set_ca_cert_path(services->CaFile());
  client.enable_server_certificate_verification(true);
  auto bearer = [](const std::string& token) {
    return httplib::Headers{{"Authorization", "Bearer " + token}};
  };
  // The photo calls carry the token in a header of their own, where the speech calls use a bearer
  // token.
  auto writing = [](const std::string& token) { return httplib::Headers{{"X-Access-Token", token}}; };
  const std::string child = "p-sample-child";
  // A child the stranger makes under the owner's child's id gets an id of its own.
  Json made = Send(*services, {{"msgType", 1319},
                               {"accessToken", stranger},
                               {"accountType", 1},
                               {"profId", child},
                               {"profName", "Intruder"},
                               {"birthYear", 2019},
                               {"birthTimestamp", 0},
                               {"gender", 0},
                               {"avatar", 0},
                               {"englishLevel", 0},
                               {"dailyScreenTimeLimit", 0},
                               {"dailyLearningGoal", 0},
                               {"reviewTimeFrequency", ""},
                               {"reviewPreferences", Json::object()},
                               {"interests", Json::array()}});
  ASSERT_EQ(made["errCode"], 0) << made.dump();
  EXPECT_NE(made["profile"]["profId"], child);
  Json progress =
      Send(*services, {{"msgType", 3407}, {"accessToken", stranger}, {"accountType", 1}, {"profId", child}});
  EXPECT_EQ(progress["errCode"], 1309) << progress.dump();
  Json speech = Presign(child);
  Json photo{{"profileId", child},
             {"activityId", "a1"},
             {"itemId", "i1"},
             {"length", 4},
             {"metadata", {{"VeskHandwriting.ImageSize", 4}}}};

  // The owner stores one recording and one photo.
  auto speechUrl = client.Post(path + "/speech/upload", bearer(owner), speech.dump(), "application/json");
  ASSERT_TRUE(speechUrl && speechUrl->status == 200);
  std::string speechStore = Split(Json::parse(speechUrl->body)["url"].get<std::string>()).second;
  auto photoUrl = client.Post(path + "/writing/upload", writing(owner), photo.dump(), "application/json");
  ASSERT_TRUE(photoUrl && photoUrl->status == 200);
  std::string photoStore = Split(Json::parse(photoUrl->body)["url"].get<std::string>()).second;
  // Storage addresses work only as signed: not guessed, not with another upload's signature.
  auto query = [](const std::string& url) { return url.substr(url.find('?')); };
  // Cuts off the query, which holds the signature, and leaves the plain storage path.
  auto bare = [](const std::string& url) { return url.substr(0, url.find('?')); };
  // The four addresses are a recording without a signature, one with a made-up signature, a photo
  // without one, and a recording's path with the valid signature of the photo. The last shows that
  // a signature is good for one upload only.
  for (const std::string& forged : {bare(speechStore), bare(speechStore) + "?X-Signature=secret-up1",
                                    bare(photoStore), bare(speechStore) + query(photoStore)}) {
    auto refused = client.Put(forged, "audio", "audio/mpeg");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403) << forged;
  }
  // The refused attempts have not used up the real addresses, which still take their uploads. The
  // photo is the four bytes "snap", as its request announced.
  ASSERT_EQ(client.Put(speechStore, "audio", "audio/mpeg")->status, 200);
  ASSERT_EQ(client.Put(photoStore, "snap", "image/png")->status, 200);
  // A stored file's key is made from the kind, the child and the last part of its upload address.
  // An address ending in "/abc" gives "speech/p-sample-child/abc.mp3".
  std::string speechKey =
      "speech/" + child + "/" + bare(speechStore).substr(bare(speechStore).rfind('/') + 1) + ".mp3";
  std::string photoKey =
      "writing/" + child + "/" + bare(photoStore).substr(bare(photoStore).rfind('/') + 1) + ".png";
  // The key has slashes of its own, and escaping them keeps it a single part of the request path:
  // "speech/p-sample-child/abc.mp3" becomes "speech%2Fp-sample-child%2Fabc.mp3".
  auto escaped = [](std::string key) { return std::regex_replace(key, std::regex("/"), "%2F"); };

  struct Case {
    const char* what;
    std::function<httplib::Result(const std::string& token)> send;
  };
  const Case cases[] = {
      {"speech upload",
       [&](auto& t) {
         return client.Post(path + "/speech/upload", bearer(t), speech.dump(), "application/json");
       }},
      {"score list",
       [&](auto& t) { return client.Get(path + "/profile/" + child + "/speechscore?limit=5", bearer(t)); }},
      {"recording",
       [&](auto& t) { return client.Get(path + "/speech/" + escaped(speechKey) + "/download", bearer(t)); }},
      {"photo upload",
       [&](auto& t) {
         return client.Post(path + "/writing/upload", writing(t), photo.dump(), "application/json");
       }},
      {"photo list",
       [&](auto& t) {
         return client.Get(path + "/profile/" + child + "/activity/a1/item/i1/writingscore", writing(t));
       }},
      {"photo",
       [&](auto& t) { return client.Get(path + "/writing/" + escaped(photoKey) + "/download", writing(t)); }},
      {"thumbnail",
       [&](auto& t) {
         return client.Get(path + "/writing/" + escaped(photoKey) + "/thumbnail", writing(t));
       }},
  };
  // The stranger goes first and the owner repeats the same request. The owner's 200 shows that the
  // request is well formed, so the 403 before it is due to the token and not to a wrong address.
  for (const auto& c : cases) {
    auto refused = c.send(stranger);
    ASSERT_TRUE(refused) << c.what;
    EXPECT_EQ(refused->status, 403) << c.what;
    auto served = c.send(owner);
    ASSERT_TRUE(served) << c.what;
    EXPECT_EQ(served->status, 200) << c.what;
  }
  // The thumbnail is served at the address the owner was handed, and not without its signature.
  auto thumbnail = client.Get(path + "/writing/" + escaped(photoKey) + "/thumbnail", writing(owner));
  std::string thumbnailPath = Split(Json::parse(thumbnail->body)["result"].get<std::string>()).second;
  EXPECT_EQ(client.Get(thumbnailPath)->status, 200);
  EXPECT_EQ(client.Get(bare(thumbnailPath))->status, 403);
  EXPECT_EQ(client.Get("/thumbs/" + escaped(photoKey))->status, 403);
  services.reset();
  // Nothing the stranger sent was kept.
  EXPECT_EQ(Json::parse(ReadText(folder / "data/speech/recordings.json")).size(), 1u);
  EXPECT_EQ(Json::parse(ReadText(folder / "data/handwriting/photos.json")).size(), 1u);
}

// Checks the options file first, then starts twice more on the same folder: once with unchanged
// sources, where the packed bundle must not be written again, and once with a changed one.
TEST_F(LocalServicesTest, TheAppArgumentsNameEveryAddressAndThePackedContentIsReusedUntilItsSourcesChange) {
  auto services = Start();
  std::string arguments = ReadText(folder / "data/lumeno.args");
  for (const char* option : {"--version-uri https://127.0.0.1:", "--data-collection-uri https://127.0.0.1:",
                             "--cdn-list-uri https://127.0.0.1:", "--speech-uri https://127.0.0.1:",
                             "--speech-socket-uri ws://127.0.0.1:", "--report-service-uri https://127.0.0.1:",
                             "--ca-file ", "--content-settings "})
    EXPECT_NE(arguments.find(option), std::string::npos) << option;
  EXPECT_EQ(arguments, services->AppArguments() + "\n");
  services.reset();

  fs::path bundle = folder / "data/content/sounds_demo";
  // The file's write time serves as the sign of a new packing, since a bundle packed again from
  // the same sources could have the same bytes.
  auto packedAt = fs::last_write_time(bundle);
  services = Start();
  EXPECT_EQ(fs::last_write_time(bundle), packedAt);
  services.reset();
  // The new text differs from the old in length as well as in content.
  WriteText(folder / "made/Sounds_demo/bye.ogg", "made bye, longer");
  services = Start();
  std::string bye;
  EntriesOf(ReadText(bundle), "Sounds_demo/bye.ogg", &bye);
  EXPECT_EQ(bye, "made bye, longer");
}

// The first bytes a TLS client sends (its hello), for a client that sends them slowly.
std::string ClientHello() {
  // No connection is made: the TLS library writes into memory buffers instead of a socket. The
  // handshake call stores its hello in `out` and then stops for want of an answer, which is why
  // its result is not looked at. The connection object owns both buffers, so freeing it frees them
  // too.
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  SSL* ssl = SSL_new(context);
  BIO* in = BIO_new(BIO_s_mem());
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(ssl, in, out);
  SSL_set_connect_state(ssl);
  SSL_do_handshake(ssl);
  std::string hello(static_cast<std::size_t>(BIO_pending(out)), '\0');
  BIO_read(out, hello.data(), static_cast<int>(hello.size()));
  SSL_free(ssl);
  SSL_CTX_free(context);
  return hello;
}

int PortOf(const std::string& url) {
  // Gives 0 for an address without a loopback port, for instance an empty link when the log had
  // none. The tests stop on 0 before they connect.
  std::smatch port;
  return std::regex_search(url, port, std::regex(R"(127\.0\.0\.1:(\d+))")) ? std::stoi(port[1]) : 0;
}

// Each server in turn gets 5000 connections whose request heads trickle in without end. It has to
// answer an ordinary request meanwhile, and then close the slow ones when their time is up.
TEST_F(LocalServicesTest, EveryServerAnswersBesideThousandsOfSlowHeadsAndClosesEachAtItsDeadline) {
  // Each slow head holds a descriptor at both ends, in this process: the soft limit is raised to
  // the hard one (the servers do so as well).
  constexpr int kSlowHeads = 5000;
  Peers::ConnectionLimits::RaiseOpenFileLimit();
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Each slow connection takes two descriptors, 10000 together, and 2000 are left for the servers
  // and everything else. Below 12000 the test could fail for want of descriptors, so it is
  // skipped.
  if (files.rlim_cur < 2 * kSlowHeads + 2000) GTEST_SKIP() << "open-file limit " << files.rlim_cur;
  using std::chrono::milliseconds;
  // Long enough that a server answering only once its heads are cut off is told apart on a busy
  // machine, where thousands of trickled handshakes take seconds to serve.
  const milliseconds deadline(12000);
  // The limits are a process-wide default, so they are changed only around the start and put back
  // straight after it. The servers have to take them over as they start, and other tests in this
  // process keep the usual values.
  const Peers::ConnectionLimits saved = Peers::ConnectionLimits::Default();
  Peers::ConnectionLimits::SetDefault({.idle = deadline, .head = deadline, .body = deadline});
  auto services = Start();
  Peers::ConnectionLimits::SetDefault(saved);

  // The verification links' server shows itself in a sign-up's link.
  ASSERT_EQ(Send(*services, {{"msgType", 3131},
                             {"phoneNr", ""},
                             {"email", "new@example.com"},
                             {"pw", "Newpass123"},
                             {"lang", "en"}})["errCode"],
            0);
  const std::string link = LastLogged(Logged(), "verification link for new@example.com: ");
  const std::string content =
      Json::parse(ReadText(services->ContentSettingsFile()))["masterDataDownloadUri"].get<std::string>();
  const std::string report = services->ReportServiceUri();
  // Any answer counts, a 404 included, because only a reply is wanted. The read timeout of 10 s is
  // below the 12 s deadline, so a server that waits for its slow heads gives no answer in time.
  auto https = [&](const std::string& url) {
    httplib::Client client(Split(url).first);
    client.set_ca_cert_path(services->CaFile());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(std::chrono::seconds(10));
    return client.Get(Split(url).second + "/nothing-here");
  };
  auto http = [](const std::string& url) {
    httplib::Client client(Split(url).first);
    client.set_read_timeout(std::chrono::seconds(10));
    return client.Get(Split(url).second + "/nothing-here");
  };
  // Ends in the middle of a header's value, so whatever is sent after it only lengthens that value
  // and the head stays unfinished.
  const std::string slowHttp = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
  struct Server {
    const char* what;
    int port;
    std::string slow;
    std::function<bool()> answered;
  };
  const Server servers[] = {
      {"message server", PortOf(services->VersionUri()), ClientHello(),
       [&] {
         return Send(*services, {{"msgType", 1107}})["errCode"] == 0;
       }},
      {"content server", PortOf(content), slowHttp, [&] { return static_cast<bool>(http(content)); }},
      {"report service", PortOf(report), ClientHello(), [&] { return static_cast<bool>(https(report)); }},
      {"verification links", PortOf(link), slowHttp,
       [&] {
         // The link server is asked for "/verify" without a token. Its 404 is required here, not
         // just any reply.
         auto page = http(link.substr(0, link.find("/verify/")) + "/verify");
         return page && page->status == 404;
       }},
      {"speech socket", PortOf(services->SpeechSocketUri()),
       "GET /speech/stream HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nX-Slow: ",
       [&] {
         // A full upgrade is asked for, so the socket server has to get as far as speaking the web
         // socket protocol; the first twelve characters are the status line up to its code.
         Peers::RawConnection socket(PortOf(services->SpeechSocketUri()));
         return socket.UpgradeToWebSocket("/speech/stream").substr(0, 12) == "HTTP/1.1 101";
       }},
  };
  for (const auto& server : servers) {
    ASSERT_NE(server.port, 0) << server.what;
    // The clock starts before the first slow connection is opened, so the time allowed at the end
    // covers the last one too. The connections belong to this round and are gone before the next
    // server's begin.
    const auto start = std::chrono::steady_clock::now();
    Peers::Trickles heads(server.port, kSlowHeads, server.slow, milliseconds(200));
    ASSERT_EQ(heads.Opened(), kSlowHeads) << server.what;
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(server.answered()) << server.what;
    // Answered while the slow heads still hold their connections: a server that waited on them
    // would answer only once their deadline cut them off.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, deadline) << server.what;
    // Fewer than 500 of the 5000 may be gone by now. Otherwise the answer would have come from a
    // server that had already dropped its load.
    EXPECT_LT(heads.Closed(), heads.Opened() / 10) << server.what;
    // All must be closed within the deadline plus 12 s, counted from the start. If opening and
    // asking took 6 s of those 24, 18 s are left to wait.
    auto left = std::chrono::duration_cast<milliseconds>(start + deadline + std::chrono::seconds(12) -
                                                         std::chrono::steady_clock::now());
    EXPECT_TRUE(heads.WaitAllClosed(left))
        << server.what << ": " << heads.Closed() << " of " << heads.Opened();
  }
}

// Sends `request` to 127.0.0.1:`port` (over TLS when asked, the certificate unchecked) and returns
// what comes back until the server closes or 20 s pass; `closed` tells whether it closed.
std::string Exchange(int port, bool tls, const std::string& request, bool* closed) {
  *closed = false;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed connect returns an empty answer with `closed` false, so both of the caller's checks
  // fail.
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) ::close(fd);
    return {};
  }
  // Bounds each single read and write, so a server that neither answers nor closes cannot hold the
  // test for good.
  timeval wait{20, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  SSL_CTX* context = tls ? SSL_CTX_new(TLS_client_method()) : nullptr;
  SSL* ssl = tls ? SSL_new(context) : nullptr;
  if (ssl) {
    SSL_set_fd(ssl, fd);
    // After a failed handshake nothing can be sent, so the connection counts as closed and the
    // sending loop is skipped.
    if (SSL_connect(ssl) != 1) *closed = true;
  }
  // Sent a piece at a time; the server may answer and close before the end: sending stops once
  // its answer is there to read.
  for (std::size_t at = 0; !*closed && at < request.size(); at += 16384) {
    // Looks for up to 2 ms before each piece whether something has arrived. Going on to send after
    // the server has closed could bring a reset, and a reset can discard an answer not yet read.
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, 2) > 0) {
      if (!ssl) break;
      // Over TLS the bytes may be the server's session tickets only: an answer is application data.
      const int flags = ::fcntl(fd, F_GETFL);
      ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
      // Peeking leaves the byte for the reading loop below. The socket is non-blocking only for
      // this look, because with nothing but tickets there the call would otherwise wait for data;
      // the old flags are back before the next write.
      char first;
      const bool answered = SSL_peek(ssl, &first, 1) > 0;
      ::fcntl(fd, F_SETFL, flags);
      if (answered) break;
    }
    const int n = static_cast<int>(std::min<std::size_t>(16384, request.size() - at));
    // A plain send is told not to raise SIGPIPE when the peer has gone. The TLS write takes no
    // such flag, so the calling test ignores the signal for the whole process.
    const bool sent = ssl ? SSL_write(ssl, request.data() + at, n) == n
                          : ::send(fd, request.data() + at, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n;
    // A failed write does not end the exchange: the server may have answered before it closed, and
    // that answer is still read below.
    if (!sent) break;
  }
  std::string answer;
  char block[4096];
  for (;;) {
    const long n = ssl ? SSL_read(ssl, block, sizeof block) : ::recv(fd, block, sizeof block, 0);
    if (n <= 0) {
      *closed = n == 0 || ssl != nullptr || errno == ECONNRESET;
      break;
    }
    answer.append(block, static_cast<std::size_t>(n));
  }
  if (ssl) SSL_free(ssl);
  if (context) SSL_CTX_free(context);
  ::close(fd);
  return answer;
}

TEST_F(LocalServicesTest, ATrailerTooLargeForAFieldEndsItsRequestAndEveryServerGoesOnAnswering) {
  ::signal(SIGPIPE, SIG_IGN);
  auto services = Start();
  ASSERT_EQ(Send(*services, {{"msgType", 3131},
                             {"phoneNr", ""},
                             {"email", "new@example.com"},
                             {"pw", "Newpass123"},
                             {"lang", "en"}})["errCode"],
            0);
  const std::string link = LastLogged(Logged(), "verification link for new@example.com: ");
  const std::string content =
      Json::parse(ReadText(services->ContentSettingsFile()))["masterDataDownloadUri"].get<std::string>();
  const std::string report = services->ReportServiceUri();
  auto get = [&](const std::string& url, bool tls) {
    httplib::Client client(Split(url).first);
    if (tls) {
      client.set_ca_cert_path(services->CaFile());
      client.enable_server_certificate_verification(true);
    }
    client.set_read_timeout(std::chrono::seconds(10));
    return client.Get(Split(url).second + "/nothing-here");
  };
  struct Server {
    const char* what;
    int port;
    bool tls;
    std::string head;
    std::function<bool()> answered;
  };
  // Announces a chunked body, which is what allows header-like lines, the trailers, after the last
  // chunk.
  const std::string post = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Each entry has a complete request head, so the server goes on to the body and its trailers.
  // The message server gets the path it really serves, and the speech socket a valid upgrade
  // request that also announces a body.
  const Server servers[] = {
      {"message server", PortOf(services->VersionUri()), true,
       "POST " + Split(services->VersionUri()).second +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n",
       [&] {
         return Send(*services, {{"msgType", 1107}})["errCode"] == 0;
       }},
      {"content server", PortOf(content), false, post,
       [&] { return static_cast<bool>(get(content, false)); }},
      {"report service", PortOf(report), true, post, [&] { return static_cast<bool>(get(report, true)); }},
      {"verification links", PortOf(link), false, post,
       [&] {
         auto page = get(link.substr(0, link.find("/verify/")) + "/verify", false);
         return page && page->status == 404;
       }},
      {"speech socket", PortOf(services->SpeechSocketUri()), false,
       "GET /speech/stream HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
       "Transfer-Encoding: chunked\r\n\r\n",
       [&] {
         Peers::RawConnection socket(PortOf(services->SpeechSocketUri()));
         return socket.UpgradeToWebSocket("/speech/stream").substr(0, 12) == "HTTP/1.1 101";
       }},
  };
  // One field just under the line limit (past what a field can hold), and a megabyte of trailers.
  const std::string trailers[] = {"X-Trailer: " + std::string(65534, 't') + "\r\n\r\n",
                                  "X-Trailer: " + std::string(1 << 20, 't') + "\r\n\r\n"};
  for (const auto& server : servers) {
    ASSERT_NE(server.port, 0) << server.what;
    for (const auto& trailer : trailers) {
      bool closed = false;
      // The body is one chunk with the single byte "x", then the empty chunk that ends it, then
      // the oversized trailer. Everything before the trailer is well formed, so the refusal can
      // only be about the trailer.
      const std::string answer =
          Exchange(server.port, server.tls, server.head + "1\r\nx\r\n0\r\n" + trailer, &closed);
      // Any 4xx status will do, since the servers need not choose the same one. The connection
      // must also be closed, as the rest of the trailer could otherwise be read as the next
      // request.
      EXPECT_EQ(answer.substr(0, 10), "HTTP/1.1 4") << server.what << " " << trailer.size() << ": " << answer;
      EXPECT_TRUE(closed) << server.what;
      // Asked after each trailer and on a new connection, so a server that fell over is named
      // together with the size that did it.
      EXPECT_TRUE(server.answered()) << server.what << " after a trailer of " << trailer.size();
    }
  }
  // Every server still answers once all were sent.
  for (const auto& server : servers) EXPECT_TRUE(server.answered()) << server.what;
}

// Another program listening on a loopback port.
struct Listener {
  // The address may be reused because the services have just left this port, and connections still
  // winding down there could otherwise make the bind fail. Whether it worked is left in
  // `listening`, which the test checks first.
  explicit Listener(int port) : sock(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    listening =
        ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(sock, 4) == 0;
  }
  // Closing the socket frees the port at the end of the round, so only one kept port is taken at a
  // time.
  ~Listener() { ::close(sock); }
  int sock;
  bool listening = false;
};

// The dashboard's photo client refreshes the session before each of its calls, several at once, so
// a call may carry a token that a neighbour's refresh replaced meanwhile: the report service
// still takes it for its grace, for the speech scores as for the photos, and then no longer.
TEST_F(LocalServicesTest, ReportCallsWithATokenANeighboursRefreshReplacedSucceedWithinItsGrace) {
  // A grace long enough for six refreshes and fourteen calls on a loaded machine.
  auto services = Start(std::chrono::seconds(5));
  Json signedIn = SignIn(*services, services->SamplePassword());
  ASSERT_EQ(signedIn["errCode"], 0) << signedIn.dump();
  std::vector<std::string> tokens{signedIn["accessToken"]};
  // The same refresh token is sent all six times, so a refresh must not use it up. Afterwards the
  // list has seven tokens: the sign-in's and six new ones, of which only the last has not been
  // replaced.
  for (int call = 0; call < 6; ++call) {
    Json refreshed = Send(*services, {{"msgType", 3203},
                                      {"sessionId", signedIn["sessionId"]},
                                      {"accountId", signedIn["accountId"]},
                                      {"deviceId", "device-1"},
                                      {"refreshToken", signedIn["refreshToken"]},
                                      {"appId", "app.skyloft.launcher"},
                                      {"accountType", 1}});
    ASSERT_EQ(refreshed["errCode"], 0) << refreshed.dump();
    tokens.push_back(refreshed["accessToken"]);
  }
  auto [base, path] = Split(services->ReportServiceUri());
  httplib::Client client(base);
  client.set_ca_cert_path(services->CaFile());
  client.enable_server_certificate_verification(true);
  // Gives the status, or -1 when no answer came, so that a lost connection is not mistaken for a
  // refusal.
  auto photos = [&](const std::string& token) {
    auto answer = client.Get(path + "/profile/p-sample-child/activity/vaz_read_writing/item/cat/writingscore",
                             {{"X-Access-Token", token}});
    return answer ? answer->status : -1;
  };
  auto speech = [&](const std::string& token) {
    auto answer = client.Get(path + "/profile/p-sample-child/speechscore?limit=100",
                             {{"Authorization", "Bearer " + token}});
    return answer ? answer->status : -1;
  };
  // Seven tokens with two calls each make the fourteen calls. The first token was replaced by the
  // first refresh, so the whole loop has to finish within five seconds of that.
  for (const auto& token : tokens) {
    EXPECT_EQ(photos(token), 200);
    EXPECT_EQ(speech(token), 200);
  }
  // Longer than the whole grace, counted from after the last refresh, so all six replaced tokens
  // have run out. The newest one was never replaced and must still work.
  std::this_thread::sleep_for(std::chrono::milliseconds(5100));
  EXPECT_EQ(photos(tokens.back()), 200);
  // Stops before the last token, the valid one. The two kinds of call refuse differently: the
  // photos with 401 and the speech scores with 403.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    EXPECT_EQ(photos(tokens[i]), 401) << i;
    EXPECT_EQ(speech(tokens[i]), 403) << i;
  }
}

// An app that runs on across a restart of the services finds them where it left them: the new
// start takes the ports and the certificate of the one before, and what was signed in stays so.
TEST_F(LocalServicesTest, ANewStartTakesThePortsAndTheCertificateOfTheLastAndATakenPortStopsIt) {
  auto services = Start();
  // The app's options contain the servers' addresses with their ports, so comparing this one line
  // after the restart compares them together.
  const std::string arguments = services->AppArguments();
  const std::string certificate = ReadText(services->CaFile());
  Json answer = SignIn(*services, services->SamplePassword());
  ASSERT_EQ(answer["errCode"], 0) << answer.dump();
  Json ports = Json::parse(ReadText(folder / "data/ports.json"));
  // One port for each of the five servers: message, content, report, verification links and speech
  // socket.
  ASSERT_EQ(ports.size(), 5u) << ports.dump();
  services.reset();

  services = Start();
  EXPECT_EQ(services->AppArguments(), arguments);
  EXPECT_EQ(ReadText(services->CaFile()), certificate);
  EXPECT_EQ(Json::parse(ReadText(folder / "data/ports.json")), ports);
  // The app's client, with the certificate it read at its start, reaches the new start.
  Json profiles =
      Send(*services, {{"msgType", 1321}, {"accessToken", answer["accessToken"]}, {"accountType", 1}});
  EXPECT_EQ(profiles["errCode"], 0) << profiles.dump();
  services.reset();

  // Another program on each kept port in turn: the start stops and says which port and why.
  for (const auto& [server, port] : ports.items()) {
    SCOPED_TRACE(server);
    // Takes a port the services held a moment ago. Each failed start has to leave ports.json as it
    // was; otherwise a later round would find the services on other ports and starting without
    // complaint.
    Listener squatter(port.get<int>());
    ASSERT_TRUE(squatter.listening);
    try {
      // The result is not kept, so services that did start would be stopped again at once, before
      // the failure is recorded.
      Start();
      ADD_FAILURE() << "started beside another program on its port";
    } catch (const std::runtime_error& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("port " + std::to_string(port.get<int>())), std::string::npos) << what;
      EXPECT_NE(what.find("taken by another program"), std::string::npos) << what;
      EXPECT_NE(what.find(server), std::string::npos) << what;
      EXPECT_NE(what.find("ports.json"), std::string::npos) << what;
    }
  }
  // Kept ports that are not ports are left for new ones.
  WriteText(folder / "data/ports.json", R"({"message server": "x", "content server": 70000})");
  // One entry is not a number, one is above 65535, the highest port there is, and the other
  // servers have none, so new ports have to be found and the start must not fail.
  services = Start();
  EXPECT_NE(services->AppArguments(), arguments);
}

TEST_F(LocalServicesTest, AStateFileThatIsNotTheServicesOwnStopsTheStartWithItsPath) {
  // The text is valid JSON with a number where the accounts belong, so the start has to check the
  // shape of the state and not only whether it can be parsed.
  WriteText(folder / "data/state.json", "{\"accounts\": 3}");
  try {
    Start();
    FAIL() << "started on a broken state";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("state.json"), std::string::npos) << e.what();
  }
}

TEST(LocalServicesProgramTest, HelpSaysWhatItServes) {
  FILE* out = ::popen((std::string(LUMENO_SERVICES_BINARY) + " --help").c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  // The character is held as an int so that the end of the output differs from every byte value.
  // Reading to the end before closing also lets the program write all its text and exit by itself,
  // which the exit status below relies on.
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  int status = ::pclose(out);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const char* served :
       {"127.0.0.1", "message server", "parent@example.com", "data-collection", "content server",
        "speech-recognition socket", "--data", "--heard", "--hearing", "recognize (default"})
    EXPECT_NE(text.find(served), std::string::npos) << served;
}

}  // namespace
