/*
 * Checks the form rules with tables of inputs and expected results. The name test fills an online
 * profile store with two children and sends each row through both the create and the edit check,
 * so the different order of their rules shows. The second test needs no store: it covers the
 * counter, the carousel index, the birth texts and the ProfileTexts helpers for dates and short
 * names.
 */
#include "profiles_ui/forms/ProfileFormRules.h"

#include <gtest/gtest.h>

#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileStoreTest.h"
#include "profiles_ui/forms/ProfileTexts.h"

namespace ProfilesUi {

namespace {

using namespace ProfileFormRules;

class ProfileFormRulesTest : public ProfileStoreTest {
 protected:
  // The store is initialised before the children are added. The pointer refers to the object Make
  // handed out by reference, so a test must not delete it.
  IProfileManager* StoreWith(const std::vector<std::string>& names) {
    auto& store = Make<PM_Common_Online>();
    store.OnInitialize(nullptr, nullptr);
    for (auto& name : names) store.OnCreateProfile(Child(name), nullptr, nullptr);
    return &store;
  }
};

TEST_F(ProfileFormRulesTest, NameRulesInTheCreateAndTheEditOrder) {
  // "Tom Lee" plays two parts: a name already taken for the create check, and the profile's own
  // name for the edit check.
  auto* store = StoreWith({"amy", "Tom Lee"});
  struct Case {
    std::string name, birth;
    bool picture;
    std::string create, edit;  // the edit form's stored name is "Tom Lee"
  };
  for (const auto& c : {
           // Trimmed to "Amy", which differs from the stored "amy" only in case, so both checks
           // pass.
           Case{"  Amy  ", "2019", true, "", ""},
           Case{"   ", "2019", true, "NAME_EMPTY", "NAME_EMPTY"},
           Case{"A|B", "2019", true, "", ""},
           Case{"Zoë", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           Case{"Mary-Ann", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           Case{"O'Neil", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           // Characters the profile's stored line cannot hold.
           Case{"Ann;Bo", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           Case{"Ann\nBo", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           Case{"Ann\tBo", "2019", true, "COMMON_POPUP_PROFILE_ENG_NUM_ONLY",
                "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
           // The duplicate test is case-sensitive, comes before birth and avatar when creating and
           // last (skipped for the profile's own name) when editing.
           Case{"Amy", "", true, "PLEASE_ENTER_YOUR_BORN", "PLEASE_ENTER_YOUR_BORN"},
           Case{"amy", "", false, "POPUP_DUPLICATED_NAME", "PLEASE_ENTER_YOUR_BORN"},
           Case{"amy", "2019", true, "POPUP_DUPLICATED_NAME", "POPUP_DUPLICATED_NAME"},
           Case{"Tom Lee", "2019", true, "POPUP_DUPLICATED_NAME", ""},
           Case{" Tom Lee ", "2019", false, "POPUP_DUPLICATED_NAME", "CHOOSE_AVATAR"},
           Case{"Ben", "2019", false, "CHOOSE_AVATAR", "CHOOSE_AVATAR"},
       }) {
    EXPECT_EQ(CreateInputFailure(c.name, c.birth, c.picture, store), c.create) << c.name;
    EXPECT_EQ(EditInputFailure(c.name, c.birth, c.picture, "Tom Lee", store), c.edit) << c.name;
  }
}

TEST_F(ProfileFormRulesTest, CountersAvatarIndexAndBirthTexts) {
  EXPECT_EQ(NameCounter("", false), "0/20");
  EXPECT_EQ(NameCounter("Amé", false), "3/20");
  EXPECT_EQ(NameCounter("Amé", true), "4/20");

  struct Avatar {
    int index, number;
  };
  // Wraps in both directions: 601 mod 6 is 1, which gives number 2, while -7 mod 6 is 5, which
  // gives 0.
  for (auto [index, number] : {Avatar{0, 1}, Avatar{4, 5}, Avatar{5, 0}, Avatar{-1, 0}, Avatar{-2, 5},
                               Avatar{6, 1}, Avatar{-7, 0}, Avatar{601, 2}})
    EXPECT_EQ(AvatarNumberOfIndex(index), number) << index;
  EXPECT_EQ(picturesNames()[AvatarNumberOfIndex(0)], "vaz_su_img_all_1");

  struct Birth {
    int64_t seconds;
    std::string plain, padded;
  };
  // The stamps are whole days at midnight: 1551916800 is 17962 times 86400. That lets a date text,
  // which holds no time of day, convert back to the same number.
  for (const auto& b :
       {Birth{0, "1970-1-1", "1970-01-01"}, Birth{86400, "1970-1-2", "1970-01-02"},
        Birth{1551916800, "2019-3-7", "2019-03-07"}, Birth{951782400, "2000-2-29", "2000-02-29"}}) {
    EXPECT_EQ(BirthTextOfStamp(b.seconds), b.plain);
    EXPECT_EQ(GetBirthTime(b.plain), b.seconds) << b.plain;
    EXPECT_EQ(GetBirthTime(b.padded), b.seconds) << b.padded;
    // Stamp 0 lies below the limit of 1, so the first row expects the birth-year text instead of
    // its padded date.
    EXPECT_EQ(BirthTextOfProfile(static_cast<int32_t>(b.seconds), "2018"), b.seconds < 1 ? "2018" : b.padded);
  }
  // Every later day adds 86400, leap days included.
  for (int day = 0; day < 800; ++day) {
    // Day 0 is 1 January 1970 and day 799 is 10 March 1972, so the run crosses 29 February 1972.
    auto date = ProfileTexts::DateOfStamp(int64_t{day} * 86400);
    EXPECT_EQ(ProfileTexts::BirthTimeStamp(date), day * 86400);
  }
  EXPECT_EQ(GetBirthTime("2019-2-29"), std::nullopt);
  // The largest signed 32-bit stamp, 2147483647, falls on 19 January 2038, so the next day no
  // longer fits.
  EXPECT_EQ(GetBirthTime("2038-1-20"), std::nullopt);
  // A year alone is no full date; CalendarStartText is what completes it.
  EXPECT_EQ(GetBirthTime("2019"), std::nullopt);
  EXPECT_EQ(CalendarStartText("2018"), "2018-1-1");
  EXPECT_EQ(CalendarStartText("2018-5-5"), "2018-5-5");

  struct Days {
    int year, month, days;
  };
  // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is. Month 13 has to
  // give 0 days.
  for (auto [year, month, days] : {Days{2024, 2, 29}, Days{2023, 2, 28}, Days{1900, 2, 28}, Days{2000, 2, 29},
                                   Days{2023, 4, 30}, Days{2023, 12, 31}, Days{2023, 13, 0}})
    EXPECT_EQ(ProfileTexts::DaysInMonth(year, month), days) << year << "-" << month;

  EXPECT_EQ(ProfileTexts::ShortName("Sophie", 7), "Sophie");
  // A name is kept only while it is shorter than the limit: seven characters at limit 7 are cut to
  // five plus dots.
  EXPECT_EQ(ProfileTexts::ShortName("Sophia1", 7), "Sophi...");
  EXPECT_EQ(ProfileTexts::ShortName("Sophie", 6), "Sophi...");
  // The cut counts characters, not bytes: "Zoëll" is five characters but six bytes.
  EXPECT_EQ(ProfileTexts::ShortName("Zoëlleé", 7), "Zoëll...");
}

}  // namespace

}  // namespace ProfilesUi
