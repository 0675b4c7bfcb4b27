// The profile popup scene's stand-alone create form with its one-page avatar picker, and the older
// two-page collecting panel.
#include <gtest/gtest.h>

#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/CreateProfileUI.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZCreateProfilePopup.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"

namespace ProfilesUi {

namespace {

using ActivityTest::At;

// Gives a test an initialised store holding the child Amy and a scene with both forms, the create
// form hidden by its maker and the panel hidden in SetUp. A test shows the one it works on.
class StandAloneFormsTest : public ProfileStoreTest {
 protected:
  void SetUp() override {
    ProfileStoreTest::SetUp();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    // The store is initialised before Amy is added. Hers is the taken name in the duplicate check.
    store.OnInitialize(init.Success(), init.Failed());
    store.OnCreateProfile(Child("Amy"), nullptr, nullptr);
    // The forms are built when the scene loads, so the lookups come after LoadScene and a step.
    Engine::SceneManager::RegisterScene("StandAloneHost", [](Engine::Scene) {
      auto* popup = Activities::SceneKit::Canvas("VAZProfilePopup");
      VAZCreateProfilePopup::Make(popup->transform());
      CreateProfileUI::Make(popup->transform());
    });
    Engine::SceneManager::LoadScene("StandAloneHost");
    Step();
    // The argument true includes inactive objects, which is needed because the create form starts
    // hidden.
    form = Engine::FindObjectOfType<VAZCreateProfilePopup>(true);
    panel = Engine::FindObjectOfType<CreateProfileUI>(true);
    // One of them at a time on the screen.
    panel->gameObject()->SetActive(false);
  }
  // Taps at the button's position and does not call its listeners, so a panel lying over the
  // button matters.
  static void Press(Engine::Button* button) { ActivityTest::Tap(At(button->gameObject())); }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }
  // Gives null when no child has the name, so the result is asserted before it is used.
  ProfileRef Named(const std::string& name) {
    for (auto& p : ProfileManager::Instance()->GetList())
      if (p->name() == name) return p;
    return nullptr;
  }
  // The year picker's centred year, taken with its yes button.
  static std::string TakeYear(BirthYearPopup* picker) {
    // The wheel gets two frames to run before it is read. The years follow the current date, so
    // the test takes the centred one and compares with that instead of a fixed year.
    Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
    auto year = picker->scrollingCalendar->Current();
    Press(picker->saveBtn.Get());
    return year;
  }

  VAZCreateProfilePopup* form = nullptr;
  CreateProfileUI* panel = nullptr;
};

// Walks the form from opening to the stored profile. The screen time and learning goal checked
// first are left untouched and turn up again in the profile.
TEST_F(StandAloneFormsTest, TheStandAloneFormCreatesWithTheOnePagePickerAndHandsBackItsClose) {
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(form->gameObject()->activeSelf());
  form->Open();
  Step();
  EXPECT_EQ(form->currScreenTimeValue(), 40);
  EXPECT_EQ(form->currLearningGoalValue(), 10);
  EXPECT_TRUE(form->birthStateNone->activeSelf());
  EXPECT_FALSE(form->birthStateEdit->activeSelf());
  EXPECT_FALSE(form->selectName->activeSelf());
  // The highlight follows the name field's focus.
  form->nameInputField->ActivateInputField();
  Step();
  EXPECT_TRUE(form->textInputSelected->activeSelf());
  EXPECT_TRUE(form->nameLimitCount->gameObject()->activeSelf());
  form->nameInputField->DeactivateInputField();
  Step();
  EXPECT_FALSE(form->textInputSelected->activeSelf());
  form->nameInputField->SetText("Mia ");
  // The trailing space counts towards the limit but is gone after saving, when the profile is
  // found as "Mia".
  EXPECT_EQ(form->nameLimitCount->text(), "4/20");

  // The one-page picker: the pressed avatar is the only one marked; confirm answers the form and
  // leaves the picker open.
  Press(form->editBtn.Get());
  auto* picker = form->ChoooseProfilePopup.Get();
  ASSERT_TRUE(picker->gameObject()->activeSelf());
  Press(picker->profileButtons[3].Get());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(picker->selectMarks[i]->activeSelf(), i == 3) << i;
  Press(picker->confirmButton.Get());
  EXPECT_EQ(form->imageFilename, "vaz_su_img_all_3");
  EXPECT_EQ(form->characterImg->sprite()->name(), "vaz_su_img_all_3");
  // This picker answers with the picture's name, and the index stays at −1.
  EXPECT_EQ(form->avatarIndex, -1);
  EXPECT_TRUE(picker->gameObject()->activeSelf());
  // Confirm left the picker open, so it is closed before the form's own buttons are tapped.
  picker->Close();

  Press(form->birthYButton.Get());
  auto* years = form->birthYearPopup.Get();
  ASSERT_TRUE(years->gameObject()->activeSelf());
  auto year = TakeYear(years);
  EXPECT_EQ(form->birthYText->text(), year);
  EXPECT_FALSE(form->birthStateNone->activeSelf());
  EXPECT_TRUE(form->birthStateEdit->activeSelf());
  // Choice 2 is the one stored as "often", checked below.
  form->reviewFrquencyToggle->OnClickButton(2);

  std::function<void()> handedClose;
  // Keeps the continuation without running it, so the checks below can tell a finished save from a
  // closed form.
  form->OnCreateFinish = [&handedClose](std::function<void()> close) { handedClose = std::move(close); };
  Press(form->saveBtn.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_SUCCESSED_CREATE_PROFILE"));
  PressOk();
  auto made = Named("Mia");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->birthYear(), year);
  // The form takes a year alone, which is stored as text while the time stamp stays 0. Gender and
  // interests were not chosen and are stored as NONE and an empty list.
  EXPECT_EQ(made->BirthTimeStamp_packet(), 0);
  EXPECT_EQ(made->gender(), ProfileInfo::Gender::NONE);
  EXPECT_EQ(made->profileImage(), "vaz_su_img_all_3");
  EXPECT_EQ(made->DailyScreenTimeLimit(), 40);
  EXPECT_EQ(made->DailyLearningGoal(), 10);
  EXPECT_EQ(made->ReviewTime_Frequency_packet(), "often");
  EXPECT_TRUE(made->InterestList().empty());
  // The owner closes the form through the continuation it was handed.
  ASSERT_TRUE(handedClose);
  EXPECT_TRUE(form->gameObject()->activeSelf());
  handedClose();
  EXPECT_FALSE(form->gameObject()->activeSelf());
}

// Leaves the form by both closeBtn and backButton. Answering no keeps the form with its text, and
// confirming closes it with the number of profiles unchanged.
TEST_F(StandAloneFormsTest, BackAsksAndClosesWithoutTheStoreAndTheNextOpeningIsEmpty) {
  form->Open();
  Step();
  form->nameInputField->SetText("Mia");
  form->birthYText->SetText("2019");
  size_t count = ProfileManager::Instance()->GetList().size();
  Press(form->closeBtn.Get());
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("COMMON_POPUP_CANCEL_PROFILE"));
  MessageBoxPopup::ClickNoButton();
  Step();
  EXPECT_TRUE(form->gameObject()->activeSelf());
  EXPECT_EQ(form->nameInputField->text(), "Mia");
  Press(form->backButton.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_FALSE(form->gameObject()->activeSelf());
  EXPECT_EQ(ProfileManager::Instance()->GetList().size(), count);
  form->Open();
  EXPECT_EQ(form->nameInputField->text(), "");
  EXPECT_EQ(form->birthYText->text(), "");
  // The check runs at once, in the create order.
  form->nameInputField->SetText("Amy");
  Press(form->saveBtn.Get());
  ASSERT_TRUE(WaitForBox());
  // Amy is in the store from SetUp. Her name is reported although no year is picked, so the name
  // check has to come ahead of any complaint about the year.
  EXPECT_EQ(BoxText(), Text("POPUP_DUPLICATED_NAME"));
  PressOk();
}

// Leads the panel through both pages and checks at which point the next buttons become usable.
TEST_F(StandAloneFormsTest, TheTwoPagePanelNeedsANameAMonthAndAYear) {
  ASSERT_NE(panel, nullptr);
  panel->gameObject()->SetActive(true);
  auto* next = panel->nameAndDateOfBirthPageNextButton.Get();
  EXPECT_TRUE(panel->nameAndDateOfBirthPage->activeSelf());
  EXPECT_FALSE(panel->chooseProfilePicturePage->activeSelf());
  EXPECT_FALSE(next->interactable());
  EXPECT_EQ(panel->pictureToggles.size(), 6u);
  // A name that breaks the rule shows its message and leaves the button as it was.
  panel->nameInput->SetText("O'Neil");
  // The apostrophe breaks the letters and digits rule. The end of the edit is raised by hand,
  // since setting the text does not stand for leaving the field.
  panel->nameInput->onEndEdit.Invoke("O'Neil");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("COMMON_POPUP_PROFILE_ENG_NUM_ONLY"));
  PressOk();
  // The surrounding spaces pass the check and are dropped, so the profile below gets "Amy2".
  panel->nameInput->SetText(" Amy2 ");
  panel->nameInput->onEndEdit.Invoke(" Amy2 ");
  Step();
  // The name is valid now, but the month and year are still to be picked.
  EXPECT_FALSE(next->interactable());
  Press(panel->yearButton.Get());
  auto year = TakeYear(panel->birthYearPopup.Get());
  EXPECT_EQ(panel->yearText->text(), year);
  // "Month" is no month.
  EXPECT_EQ(panel->monthText->text(), "Month");
  EXPECT_FALSE(next->interactable());
  Press(panel->monthButton.Get());
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
  // The month is read before the press, since saving hides the popup.
  auto month = panel->birthMonthPopup->scrollingCalendar->Current();
  Press(panel->birthMonthPopup->saveBtn.Get());
  EXPECT_FALSE(panel->birthMonthPopup->gameObject()->activeSelf());
  EXPECT_EQ(panel->monthText->text(), month);
  EXPECT_TRUE(next->interactable());
  Press(next);
  EXPECT_EQ(panel->profile.name, "Amy2");
  EXPECT_EQ(panel->profile.month, month);
  EXPECT_EQ(panel->profile.year, year);
  EXPECT_TRUE(panel->chooseProfilePicturePage->activeSelf());
  // The second page has a condition of its own: its next button waits for a picture.
  EXPECT_FALSE(panel->chooseProfilePicturePageNextButton->interactable());
  ActivityTest::Tap(At(panel->pictureToggles[5]->gameObject()));
  // The toggle's index becomes the number at the end of the picture's name.
  EXPECT_EQ(panel->profile.pictureName, "vaz_su_img_all_5");
  EXPECT_TRUE(panel->chooseProfilePicturePageNextButton->interactable());
  // A name that matches no picture gives the number −1 and does not keep the earlier choice of 5.
  panel->SetProfilePicture("Nobody");
  EXPECT_EQ(panel->profile.pictureName, "vaz_su_img_all_-1");
  Press(panel->chooseProfilePicturePageBackButton.Get());
  EXPECT_TRUE(panel->nameAndDateOfBirthPage->activeSelf());
}

}  // namespace

}  // namespace ProfilesUi
