// The older create form with its year picker, on the device store, and its close in the Korean
// embedded edition.
#include <gtest/gtest.h>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/OlderFormsTest.h"

namespace ProfilesUi {

namespace {

using ActivityTest::At;

// Each round takes one child from Open to the hidden form on the same popup, so the checks right
// after Open also prove that the previous child's name, birth and gender were cleared.
TEST_F(OlderFormsTest, TheOlderCreateFormStoresGenderAndBirthYear) {
  auto& store = DeviceStore({"Amy"});
  OpenHost();
  struct Case {
    std::string name;
    // Ben's GIRL then BOY ends as BOY, so a press replaces the earlier choice. Kai's BOY pressed
    // twice ends as NONE, so a second press takes the choice back.
    std::vector<const char*> genders;  // pressed in order
    ProfileInfo::Gender stored;
  };
  for (const auto& c : {Case{"Mia", {"GIRL"}, ProfileInfo::Gender::GIRL},
                        Case{"Ben", {"GIRL", "BOY"}, ProfileInfo::Gender::BOY},
                        Case{"Kai", {"BOY", "BOY"}, ProfileInfo::Gender::NONE}}) {
    SCOPED_TRACE(c.name);
    create->Open();
    Step();
    EXPECT_EQ(create->nameInputField->text(), "");
    EXPECT_EQ(create->birthYText->text(), "");
    EXPECT_EQ(create->genderSelect->Current(), ProfileInfo::Gender::NONE);
    // The padding counts toward the limit (" Mia " shows 5/20), yet the record is looked up below
    // as "Mia", so the save has to trim it.
    create->nameInputField->SetText(" " + c.name + " ");
    EXPECT_EQ(create->nameLimitCount->text(), std::to_string(c.name.size() + 2) + "/20");
    for (auto* gender : c.genders) PressGender(create, gender);
    auto year = ChooseYear(create);
    EXPECT_EQ(create->birthYText->text(), year);
    EXPECT_FALSE(create->birthYPlaceholder->activeSelf());
    // The carousel's index 4 centres avatar 5.
    Press(create->editBtn);
    // The popup's own callback is handed back to it, so the choice made after this second opening
    // still reaches the form.
    create->charSelPopup->Open(4, create->charSelPopup->OnSelectFinish);
    Press(create->charSelPopup->selectBtn);
    EXPECT_EQ(create->imageFilename, "vaz_su_img_all_5");
    // The fixture never resets `refreshes` between rounds, so the check compares the difference
    // instead of the total.
    int before = refreshes;
    Press(create->saveBtn);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text("POPUP_SUCCESSED_CREATE_PROFILE"));
    PressOk();
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return !create->gameObject()->activeSelf(); }));
    ProfileRef made;
    for (auto& p : store.GetList())
      if (p->name() == c.name) made = p;
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gender(), c.stored);
    EXPECT_EQ(made->birthYear(), year);
    EXPECT_EQ(made->BirthTimeStamp_packet(), 0);
    EXPECT_EQ(made->profileImage(), "vaz_su_img_all_5");
    EXPECT_EQ(made->englishLevel_packet(), 0);
    // The list refreshed after the creation and again after the close's reload.
    EXPECT_EQ(refreshes - before, 2);
    EXPECT_EQ(create->avatarIndex, -1);
  }
}

// The cases are arranged so that the message reveals the order of the checks: "Amy" also lacks a
// birth but is reported as a duplicate, so the name is judged before the birth.
TEST_F(OlderFormsTest, TheOlderCreateFormChecksInTheCreateOrderAndBackDiscards) {
  auto& store = DeviceStore({"Amy"});
  OpenHost();
  create->Open();
  Step();
  struct Case {
    std::string name, birth, message;
  };
  for (const auto& c :
       {Case{"  ", "", "NAME_EMPTY"}, Case{"Zoë", "2019", "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
        Case{"Amy", "", "POPUP_DUPLICATED_NAME"}, Case{"Mia", "", "PLEASE_ENTER_YOUR_BORN"}}) {
    // Both fields are written in every round because a refused save leaves its input in place.
    create->nameInputField->SetText(c.name);
    create->birthYText->SetText(c.birth);
    Press(create->saveBtn);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text(c.message.c_str())) << c.name;
    PressOk();
    EXPECT_TRUE(create->gameObject()->activeSelf());
    EXPECT_EQ(create->nameInputField->text(), c.name);
  }
  // The counter counts characters, not bytes.
  create->nameInputField->SetText("Zoë");
  EXPECT_EQ(create->nameLimitCount->text(), "3/20");
  size_t count = store.GetList().size();
  Press(create->backBtn);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !create->gameObject()->activeSelf(); }));
  EXPECT_EQ(store.GetList().size(), count);
  create->Open();
  EXPECT_EQ(create->nameInputField->text(), "");
}

TEST_F(OlderFormsTest, InTheKoreanEmbeddedEditionClosingReturnsToTheIntro) {
  DeviceStore({"Amy"});
  auto* rootObject = Engine::GameObject::Create("RootStandIn");
  // Each round loads the host scene again, and the navigator has to outlive those loads to record
  // what was entered.
  Engine::DontDestroyOnLoad(rootObject);
  auto* nav = rootObject->AddComponent<FakeAppNavigator>();
  struct Case {
    int edition;
    std::vector<SceneLevel> entered;
  };
  for (const auto& c : {Case{1, {}}, Case{3, {SceneLevel::IntroScene}}}) {
    SetEdition(c.edition);
    // Entries of the earlier edition are dropped, so each round compares only its own scene
    // changes.
    nav->entered.clear();
    OpenHost();
    create->Open();
    Step();
    Press(create->backBtn);
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return !create->gameObject()->activeSelf(); }));
    EXPECT_EQ(nav->entered, c.entered) << c.edition;
  }
}

}  // namespace

}  // namespace ProfilesUi
