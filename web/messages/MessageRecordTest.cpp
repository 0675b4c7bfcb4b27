/*
 * Pins the JSON text and the numbers of the message records, so that a change to the enumerations,
 * the record macros or a field list shows up as a failed comparison. Wire turns a record into text
 * and Read turns text into a record, both by way of the reflection that the record macros
 * generate. The first two tests look at the enumerations alone; the others send sample records of
 * several families through one or both helpers. No state is shared between the tests.
 */
#include "web/messages/MessageRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/json/Json.h"
#include "web/messages/MessageCatalogue.h"

namespace {

using Utils::Json;

// Gives compact text without spaces or line breaks, which the exact comparisons below depend on.
template <class T>
std::string Wire(const T& record) {
  return Json::Serialize(record, nullptr, true);
}

// Reads an answer as the message client does: onto a record made by its constructor.
template <class T>
T Read(std::string_view text) {
  // The constructor has already set `msgType` and an `errCode` of UNKNOWN; Populate then
  // overwrites just the members found in the text, so this order gives missing members their
  // defaults.
  T record;
  Json::Populate(text, Engine::TypeOf<T>(), &record, nullptr, true);
  return record;
}

TEST(MessageRecordTest, NumbersComeInRequestAndAnswerPairs) {
  std::map<std::string, int> byName;
  for (auto value : Engine::EnumValues<MsgType>()) byName[Engine::EnumName(value)] = static_cast<int>(value);
  // With the names as keys, each message can look up its partner by swapping the suffix.
  for (const auto& [name, number] : byName) {
    if (name == "END") continue;
    bool request = name.ends_with("_REQ");
    ASSERT_TRUE(request || name.ends_with("_ACK")) << name;
    // Both suffixes are four characters long, so one cut serves requests and answers.
    std::string stem = name.substr(0, name.size() - 4);
    auto twin = byName.find(stem + (request ? "_ACK" : "_REQ"));
    ASSERT_NE(twin, byName.end()) << name;
    // Requests are odd and their answers the next even number: ADDR_PING_REQ is 1107 and its
    // answer 1108.
    EXPECT_EQ(number % 2, request ? 1 : 0) << name;
    EXPECT_EQ(twin->second, request ? number + 1 : number - 1) << name;
  }
  // END and 203 pairs make 407 names, so adding a pair means raising this count by two.
  EXPECT_EQ(byName.size(), 407u);
  EXPECT_EQ(Engine::EnumValues<MsgType>().back(), MsgType::END);
  EXPECT_EQ(static_cast<int>(MsgType::END), 9999);
}

TEST(MessageRecordTest, NumbersAndCodesHaveTheirExplicitValues) {
  struct Case {
    MsgType type;
    int number;
  };
  // The pairing test would still pass if a whole family moved by an even amount; these fixed
  // samples would not.
  for (auto [type, number] :
       {Case{MsgType::VERSION_CHECK_REQ, 1101}, Case{MsgType::VERSION_CHECK_GET_REGION_URL_ACK, 1106},
        Case{MsgType::ADDR_PING_REQ, 1107}, Case{MsgType::ACCOUNT_LOGIN_FOR_REFRESHTOKEN_REQ, 1245},
        Case{MsgType::PROFILE_GA_LIST_V2_ACK, 1328}, Case{MsgType::OMBRANS_LOG_PLAYING_REQ, 2117},
        Case{MsgType::BUCKET_GA_ASSET_GET_SIGNED_URL_REQ, 3003},
        Case{MsgType::GLOBAL_AUTH_KAKAO_SSO_ACK, 3216}, Case{MsgType::LAUNCHER_GA_LIST_REQ, 3403},
        Case{MsgType::DASHBOARD_GA_APPPROGRESS_REQ, 4023},
        Case{MsgType::DATACOLLECTION_COMMON_EXERCISE_ACTIVITY_REQ, 5503},
        Case{MsgType::CHEAT_EXEC_SCRIPT_ACK, 9030}})
    EXPECT_EQ(static_cast<int>(type), number) << Engine::EnumName(type);

  struct Code {
    const char* name;
    int value;
  };
  for (auto [name, value] :
       {Code{"NONE", 0}, Code{"UNKNOWN", 1}, Code{"SYS_VERSION_UPGRADE_REQUIRED", 1002},
        Code{"SYS_TOKEN_EXPIRED", 1024}, Code{"ACCOUNT_DEVICE_DELETE_ITEM_FAILED", 1229},
        Code{"PROFILE_GA_CREATE_INVALID_PARAM", 1317}, Code{"TVPS_EXPIRED_ACCESS_TOKEN", 2101},
        Code{"TVPS_EMAIL_NOT_VERIFIED", 2203}, Code{"TVPS_DEVICE_NOT_FOUND", 2205},
        Code{"TVPS_EXPIRED_REFRESH_TOKEN", 2206}, Code{"TVPS_PHONE_NUMBER_NOT_VERIFIED", 2207},
        Code{"TVPS_INPUT_INVALID_FORMAT", 2503}, Code{"END", 9999}}) {
    // Codes are looked up by name and then named again from the value, so both directions of the
    // reflection are covered. The assertion on `parsed` must come before it is dereferenced.
    auto parsed = Engine::EnumParse<ErrCode>(name);
    ASSERT_TRUE(parsed) << name;
    EXPECT_EQ(static_cast<int>(*parsed), value) << name;
    EXPECT_EQ(Engine::EnumName(*parsed), name);
  }
}

TEST(MessageRecordTest, AFreshRecordCarriesItsNumberAndEveryFieldInOrder) {
  struct Case {
    std::string wire, expected;
  };
  // The whole text is compared, so a reordered, renamed or added field fails here. PingReq and
  // PingAck cover an empty field list, and GAProfileCreateAck a nested record, where an unset
  // `reviewPreferences` is written as null but an empty `interests` as [].
  for (
      const auto& [wire, expected] : {
          Case{Wire(PingReq{}), R"({"msgType":1107})"},
          Case{Wire(PingAck{}), R"({"msgType":1108,"errCode":1})"},
          Case{
              Wire(GALauncherCompleteExerciseReq{}),
              R"({"msgType":3405,"accessToken":"","accountType":0,"profId":"","contentMId":"","notupdateTryMe":0,)"
              R"("dateTime":0})"},
          Case{
              Wire(GAProfileCreateAck{}),
              R"({"msgType":1320,"errCode":1,"profile":{"profId":"","profName":"","birthYear":0,"birthTimestamp":0,)"
              R"("gender":0,"avatar":0,"englishLevel":0,"createTm":0,"updateTm":0,"dailyScreenTimeLimit":0,)"
              R"("dailyLearningGoal":0,"reviewTimeFrequency":"","reviewPreferences":null,"interests":[]}})"},
          Case{Wire(GADashBoardAppprogressReq{}),
               R"({"msgType":4023,"accessToken":"","accountType":0,"profId":"","appId":""})"},
      })
    EXPECT_EQ(wire, expected);
}

// Two record types may carry one number and differ in their fields: both sign-ins send 3201, one
// with `email` and the other with `phoneNr` as the next member.
TEST(MessageRecordTest, TwinRecordsShareTheirNumber) {
  GlobalAuthLoginReq byEmail;
  byEmail.email = "a@example.com";
  GlobalAuthLoginByPhoneNumberReq byPhone;
  byPhone.phoneNr = "+821012345678";
  EXPECT_EQ(
      Wire(byEmail),
      R"({"msgType":3201,"email":"a@example.com","pw":"","deviceId":"","deviceName":"","deviceModel":"",)"
      R"("appId":"","accountType":0})");
  EXPECT_EQ(
      Wire(byPhone),
      R"({"msgType":3201,"phoneNr":"+821012345678","pw":"","deviceId":"","deviceName":"","deviceModel":"",)"
      R"("appId":"","accountType":0})");
  EXPECT_EQ(ProfileCreateReq::kMsgType, embed_ProfileCreateReq::kMsgType);
  EXPECT_EQ(GlobalAccountPwForgottenReq::kMsgType, GlobalAccountPwForgottenByPhoneNumberReq::kMsgType);
}

TEST(MessageRecordTest, AnswersReadTheirFieldsAndKeepDefaultsForWhatIsMissing) {
  // The time 1700000000123 does not fit in 32 bits, so this also checks that `dateTm` is read at
  // full width inside a nested list.
  auto lessons = Read<GALauncherListAck>(
      R"({"msgType":3404,"errCode":0,"lessons":[{"lessonMId":"vaz_rhyme_l1","contentMIds":["a","b"],)"
      R"("latestContentMId":"b","dateTm":1700000000123}],"trymeLessonMId":"VAZ_Rhyme_L2"})");
  EXPECT_EQ(lessons.errCode, ErrCode::NONE);
  ASSERT_EQ(lessons.lessons.size(), 1u);
  EXPECT_EQ(lessons.lessons[0].contentMIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lessons.lessons[0].dateTm, 1700000000123);
  EXPECT_EQ(lessons.trymeLessonMId, "VAZ_Rhyme_L2");

  // Without "errCode" the answer must not pass for a success: NONE is 0, but the constructor's
  // UNKNOWN stays.
  auto bare = Read<GALauncherRewardListAck>(R"({"msgType":3408})");
  EXPECT_EQ(bare.errCode, ErrCode::UNKNOWN);
  EXPECT_TRUE(bare.rewards.empty());
  EXPECT_TRUE(bare.completedLessons.empty());

  // This text lacks "msgType", which therefore keeps the constructor's number, and has a member
  // the record does not know, which is skipped without disturbing the rest. The id 9000000000 is
  // beyond 32 bits.
  auto progress = Read<GADashBoardAppprogressAck>(
      R"({"errCode":0,"appProgress":0.25,"completedContents":[3,4],"favoriteContents":[{"productId":"x",)"
      R"("completedTrials":2,"masterDataContentId":9000000000}],"unknownMember":true})");
  EXPECT_EQ(progress.msgType, MsgType::DASHBOARD_GA_APPPROGRESS_ACK);
  EXPECT_DOUBLE_EQ(progress.appProgress, 0.25);
  ASSERT_EQ(progress.favoriteContents.size(), 1u);
  EXPECT_EQ(progress.favoriteContents[0].masterDataContentId, 9000000000);
}

// A field's name in the struct is also its name in the JSON, so correcting the spelling in a
// record would change the text sent or leave an answer's member unread.
TEST(MessageRecordTest, MisspelledMembersAreKeptAsTheServerKnowsThem) {
  DataCollectionBooksLogPlayingReq book;
  book.narrationDuratioin = 1500;
  book.completedPagePercent = 0.5;
  std::string wire = Wire(book);
  EXPECT_NE(wire.find(R"("narrationDuratioin":1500)"), std::string::npos) << wire;
  EXPECT_NE(wire.find(R"("completedPagePercent":0.5)"), std::string::npos) << wire;

  AcceptTermsInfoAck terms = Read<AcceptTermsInfoAck>(R"({"errCode":0,"IsExistHistory":true,"acceptTm":5})");
  EXPECT_TRUE(terms.IsExistHistory);
  EXPECT_EQ(terms.acceptTm, 5);

  // The capitals count too: this record writes "appID", where the sign-in requests write "appId".
  DataCollectionCommonActivityReq activity;
  EXPECT_NE(Wire(activity).find(R"("appID":"")"), std::string::npos);
}

TEST(MessageRecordTest, TextsAreEscapedAndLargeNumbersKept) {
  VersionCheckAck ack;
  // A quote, a backslash and a line break cannot stand unescaped in a JSON string.
  ack.phase = "p\"h\\ase\n";
  ack.URI = "https://msg.example/\u00e9";
  std::string wire = Wire(ack);
  // Comparing after a round trip, not against fixed text, leaves open which form of escape the
  // writer picks for these characters.
  auto back = Read<VersionCheckAck>(wire);
  EXPECT_EQ(back.phase, ack.phase);
  EXPECT_EQ(back.URI, ack.URI);
  EXPECT_EQ(back.errCode, ErrCode::UNKNOWN);

  // The largest int64_t shows that whole numbers are not read by way of a double, which is exact
  // only up to 2^53 and would round this one to 2^63.
  GlobalAuthLoginAck login =
      Read<GlobalAuthLoginAck>(R"({"errCode":0,"refreshTokenExpire":9223372036854775807})");
  EXPECT_EQ(login.refreshTokenExpire, INT64_MAX);
}

}  // namespace
