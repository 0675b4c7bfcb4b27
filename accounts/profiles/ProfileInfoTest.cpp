/*
 * Checks the profile record through its public interface: the line form in both directions, the
 * defaults on reading, what the setters refuse, and the filling from a server profile. Several
 * tests look at the attribute map with Has or Attr as well as at the getters, because a getter's
 * default hides whether a value was stored. Some edit the map directly to reach states the setters
 * do not produce. Each test builds its own records, so their order does not matter.
 */
#include "accounts/profiles/ProfileInfo.h"

#include <gtest/gtest.h>

#include "core/json/Json.h"
#include "platform/runtime/Text.h"

using Key = ProfileInfo::profileKey;

TEST(ProfileInfoTest, LineFormRoundTrip) {
  struct Case {
    ProfileInfo record;
    std::string line;
  };
  ProfileInfo noBirth("id-1", "vaz_su_img_all_3", ProfileInfo::Gender::GIRL, "Mina", "", 1000, 0);
  // The constructor stored the empty birth year, but the line reader skips empty fields. Without
  // this erase the Has() comparison below would differ.
  noBirth.dicProfileAttr.erase(Key::BIRTH);
  for (auto& [record, line] :
       {Case{ProfileInfo("id-1", "vaz_su_img_all_3", ProfileInfo::Gender::GIRL, "Mina", "2019", 1000, 2000),
             "id-1;vaz_su_img_all_3;GIRL;Mina;2019;1000;2000"},
        Case{noBirth, "id-1;vaz_su_img_all_3;GIRL;Mina;;1000;0"}}) {
    EXPECT_EQ(record.ToLine(), line);
    ProfileInfo back(line);
    // Writing the reread record again shows that an empty field in the middle keeps its place and
    // does not shift the times after it.
    EXPECT_EQ(back.ToLine(), line);
    EXPECT_EQ(back.profile_ID(), record.profile_ID());
    EXPECT_EQ(back.CreateTime_packet(), 1000);
    EXPECT_EQ(back.Has(Key::BIRTH), record.Has(Key::BIRTH)) << line;
  }
}

TEST(ProfileInfoTest, ReadLineHasDefaultsForWhatTheLineLacks) {
  // The blanks and the line break around the text must be trimmed before splitting; a break left
  // in the last field would make Put refuse the update time.
  ProfileInfo record("  p;img;BOY;Ann;2018;5;6  \n");
  EXPECT_EQ(record.name(), "Ann");
  EXPECT_EQ(record.gender(), ProfileInfo::Gender::BOY);
  EXPECT_EQ(record.englishLevel_packet(), 0);
  // The packet value stays 0 for an unset level, while this one turns 0 into 10.
  EXPECT_EQ(record.englishLevelValue(), 10);
  EXPECT_EQ(record.DailyScreenTimeLimit(), 40);
  EXPECT_EQ(record.DailyLearningGoal(), 10);
  EXPECT_EQ(record.ReviewTime_Frequency(), 1);
  EXPECT_EQ(record.ReviewTime_Frequency_packet(), "sometimes");
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{true, true, true, true}));
  // This holds only after the read above, which stores the default it returns.
  EXPECT_EQ(record.Attr(Key::REVIEW_TIME_PREFERENCES), "1|1|1|1");
  EXPECT_TRUE(record.InterestList().empty());
  // Fields beyond the known keys are ignored; an empty line is an empty record.
  ProfileInfo longer("a;b;NONE;n;1;2;3;High;30;5;often;0|1|0|1;99;extra;more");
  // "High" is field 7, "often" field 10 and 99 field 12, the last known key; "extra" and "more"
  // would be 13 and 14.
  EXPECT_EQ(longer.englishLevel_packet(), 30);
  EXPECT_EQ(longer.ReviewTime_Frequency(), 2);
  EXPECT_EQ(longer.BirthTimeStamp_packet(), 99);
  EXPECT_TRUE(ProfileInfo(std::string_view("")).dicProfileAttr.empty());
}

TEST(ProfileInfoTest, SeparatorIsRefusedOnInputAndParse) {
  ProfileInfo record("id", "img", ProfileInfo::Gender::BOY, "Old", "2019", 1, 0);
  // One case for each refused character: ';', the line feed and the carriage return.
  for (const char* bad : {"Ann;2019", "Ann\nBob", "x\r"}) {
    record.SetProfileName(bad);
    EXPECT_EQ(record.name(), "Old") << bad;
  }
  Profile server;
  server.profId = "srv;1";
  server.profName = "Kim;Lee";
  ProfileInfo parsed(server);
  // A new record has no earlier value to keep, so a refused id or name leaves its key unset.
  EXPECT_FALSE(parsed.Has(Key::PROFILE_KEY));
  EXPECT_FALSE(parsed.Has(Key::NAME));
  // Seven fields after the refused names show that no extra separator got into the line.
  EXPECT_EQ(Engine::Strings::Split(record.ToLine(), ';').size(), 7u);
}

TEST(ProfileInfoTest, SettersDropOutOfRangeValues) {
  ProfileInfo record;
  // 3 and -1 lie just outside the accepted range of 0 to 2.
  record.SetProfileGender(3);
  record.SetProfileGender(-1);
  EXPECT_FALSE(record.Has(Key::GENDER));
  record.SetProfileBirthYear(0);
  EXPECT_FALSE(record.Has(Key::BIRTH));
  record.SetEnglishLevel(15);
  // 15 has no name in EnglishLevel, so it is kept as digits and still reads back as 15; 20 has one
  // and is kept as "Medium".
  EXPECT_EQ(record.Attr(Key::ENGLISH_LEVEL), "15");
  EXPECT_EQ(record.englishLevel_packet(), 15);
  record.SetEnglishLevel(20);
  EXPECT_EQ(record.Attr(Key::ENGLISH_LEVEL), "Medium");
  record.SetReviewTimeFrequency(5);
  // 5 is neither 1 nor 2 and so becomes "never", not the "sometimes" of an unset frequency.
  EXPECT_EQ(record.ReviewTime_Frequency_packet(), "never");
  record.SetInterestList(std::vector<int32_t>{3, 1, 3});
  EXPECT_EQ(record.InterestList(), (std::vector<int32_t>{3, 1}));
  record.SetInterestList(std::vector<int32_t>{});
  // The empty list before this is ignored and does not clear the interests.
  EXPECT_EQ(record.InterestList(), (std::vector<int32_t>{3, 1}));
}

TEST(ProfileInfoTest, PacketValues) {
  struct Case {
    const char* image;
    int packet;
  };
  for (auto [image, packet] :
       {Case{nullptr, -1}, Case{"vaz_su_img_all_abc", -1}, Case{"vaz_su_img_all_12", 12}, Case{"", -1}}) {
    ProfileInfo record;
    // The default constructor stores image 0, so without the erase the unset case would give 0
    // instead of -1.
    record.dicProfileAttr.erase(Key::PROFILE_IMAGE);
    // Written straight into the map, because SetSelectProfileImage ignores empty text and could
    // not produce the "" case.
    if (image) record.dicProfileAttr[Key::PROFILE_IMAGE] = image;
    EXPECT_EQ(record.profileImage_packet(), packet) << (image ? image : "unset");
  }
  ProfileInfo record;
  // All off comes from the "0|0|0|0" of the default constructor; a record with the key unset would
  // read as all on.
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{false, false, false, false}));
  record.SetReviewTimePreferences(true, false, true, false);
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ProfileInfo::ReviewTimeFrequencyToInt("Often"), 1);
  EXPECT_EQ(ProfileInfo::ReviewTimeFrequencyToInt("often"), 2);
  EXPECT_EQ(ProfileInfo::ReviewTimeFrequencyToInt("never"), 0);
}

TEST(ProfileInfoTest, ParseFromServerRecord) {
  Profile server;
  server.profId = "srv-1";
  server.profName = "Kim";
  // Birth year 0 and gender 3 are both outside what the setters take, so the checks below expect
  // those keys to be unset.
  server.birthYear = 0;
  server.gender = 3;
  server.avatar = 7;
  server.englishLevel = 20;
  server.createTm = 11;
  server.updateTm = 12;
  server.reviewTimeFrequency = "often";
  server.reviewPreferences = ReviewPreferences{true, true, false, true};
  // The repeated 4 is kept once, in its first place, giving {4, 2}.
  server.interests = {4, 4, 2};
  ProfileInfo record(server);
  EXPECT_EQ(record.profile_ID(), "srv-1");
  EXPECT_FALSE(record.Has(Key::BIRTH));
  EXPECT_FALSE(record.Has(Key::GENDER));
  EXPECT_EQ(record.profileImage_packet(), 7);
  EXPECT_EQ(record.englishLevel_string(), "Medium");
  EXPECT_EQ(record.UpdateTime_packet(), 12);
  EXPECT_EQ(record.ReviewTime_Frequency(), 2);
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(record.InterestList(), (std::vector<int32_t>{4, 2}));
}

// A server profile without review preferences leaves them unset: they read as all on. One that
// carries them keeps them, all off too.
TEST(ProfileInfoTest, ServerPreferencesAreTakenOnlyWhenTheProfileCarriesThem) {
  Profile server;
  Utils::Json::TryDeserialize(R"({"profId":"srv-2","profName":"Lee","interests":[1]})", server);
  ProfileInfo record(server);
  EXPECT_EQ(record.profile_ID(), "srv-2");
  // This must come before the preferences are read, since that read stores "1|1|1|1" and would
  // make Has() true.
  EXPECT_FALSE(record.Has(Key::REVIEW_TIME_PREFERENCES));
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(record.Attr(Key::REVIEW_TIME_PREFERENCES), "1|1|1|1");
  ASSERT_TRUE(Utils::Json::TryDeserialize(
      R"({"profId":"srv-3","reviewPreferences":{"listening":false,"speaking":false,"reading":false,"writing":false}})",
      server));
  // Four false flags must stay distinct from absent preferences, which would read as all on.
  EXPECT_EQ(ProfileInfo(server).Attr(Key::REVIEW_TIME_PREFERENCES), "0|0|0|0");
}

// The learning-settings constructor and the bulk setters go through the set operations.
TEST(ProfileInfoTest, TheLearningSettingsConstructorAndTheBulkSetters) {
  ProfileInfo settings(25, 5, "often", {true, false, true});
  EXPECT_EQ(settings.DailyScreenTimeLimit(), 25);
  EXPECT_EQ(settings.DailyLearningGoal(), 5);
  EXPECT_EQ(settings.ReviewTime_Frequency(), 2);
  // Only three flags were passed, so the fourth, writing, is off.
  EXPECT_EQ(settings.ReviewTime_Preferences(), (std::vector<bool>{true, false, true, false}));
  // The image shows that this constructor starts from the default record.
  EXPECT_EQ(settings.profileImage(), "vaz_su_img_all_0");

  ProfileInfo record;
  record.SetProfileInfo("p-1", "vaz_su_img_all_4", ProfileInfo::Gender::BOY, "Mia", "2019", 100, 200);
  EXPECT_EQ(record.ToLine(), "p-1;vaz_su_img_all_4;BOY;Mia;2019;100;200");
  // Out-of-range values are dropped as by the single setters.
  record.SetProfileInfo("", "", ProfileInfo::Gender::MAX_COUNT, "", "0", 300, 400);
  // The empty id, image and name, gender 3 and year "0" all leave the old values, while the times
  // have no such rule and become 300 and 400.
  EXPECT_EQ(record.ToLine(), "p-1;vaz_su_img_all_4;BOY;Mia;2019;300;400");
  // The integer argument selects the overload with the birth time stamp; the value fits in int32_t
  // and is stored under its own key, apart from the birth year.
  record.SetProfileInfo("p-2", "vaz_su_img_all_5", ProfileInfo::Gender::GIRL, "Ann", 1546300800, 500, 600);
  EXPECT_EQ(record.birthTimeStamp(), "1546300800");
  EXPECT_EQ(record.gender(), ProfileInfo::Gender::GIRL);
  record.SetProfileInfo(60, 15, "never", ProfileInfo::ReviewPreferences{false, true, false, true});
  EXPECT_EQ(record.DailyScreenTimeLimit(), 60);
  EXPECT_EQ(record.ReviewTime_Frequency(), 0);
  EXPECT_EQ(record.ReviewTime_Preferences(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(ProfileInfo::ReviewPreferences{}.writing, true);
}
