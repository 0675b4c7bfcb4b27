// The profile popup scene: its hub's first-run opening and next rule, and the creation wizard
// on the device store and on the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "accounts/profiles/PeerJsonTest.h"
#include "activities/common/SceneKit.h"
#include "engine/popups/LoadingPopup.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZCreateProfilePopup.h"
#include "profiles_ui/forms/VAZInterestItem.h"
#include "profiles_ui/forms/VAZSelectLevelPopup.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"
#include "profiles_ui/profiles/VAZChooseInterestPopup.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupName.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupV2.h"
#include "profiles_ui/profiles/VAZProfilePopupManager.h"
#include "profiles_ui/profiles/VAZProfilePopupMgr.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

namespace {

using Peers::MessageServerPeer;

// The pointers below are filled by OpenScene and belong to the scene loaded last, so a test that
// loads the scene again must go through OpenScene before it touches them. ToInterests and Choose
// only work on a wizard that is already open.
class ProfileWizardTest : public ProfileScreensTest {
 protected:
  // A failed ASSERT in this helper leaves the helper and not the test, so the test body would go
  // on with null or old pointers; look at the first failure reported.
  void OpenScene() {
    // The list reloads the store on showing, online behind the loading popup, which loads a few
    // frames after it is asked for: online the scene is ready once the list (1321) has reached
    // the server and the popup has gone again.
    const bool online = PM_Common_Online::IsSignedIn();
    // Counted before the load, so that list requests sent for an earlier opening in the same test
    // do not end the wait below too soon.
    const size_t lists = SentOf(peer, 1321).size();
    Engine::SceneManager::LoadScene("CreateProfileVAZPopup");
    Step();
    Step();
    ASSERT_TRUE(StepUntil([&] {
      return (!online || SentOf(peer, 1321).size() > lists) &&
             !Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded();
    }));
    Settle();
    // The search takes in inactive objects, as the wizard is closed on most openings and would
    // otherwise not be found.
    wizard = Engine::FindObjectOfType<VAZCreateProfilePopupV2>(true);
    list = Engine::FindObjectOfType<VAZSelectProfilePopup>(true);
    ASSERT_TRUE(wizard && list);
    avatar = wizard->vazChooseProfileImgPopup.Get();
    name = wizard->vazCreateProfilePopupName.Get();
    calendar = wizard->vazCalendarPopup.Get();
    interests = wizard->vazChooseInterestPopup.Get();
  }
  static void Press(Engine::Button* button) { ActivityTest::Tap(ActivityTest::At(button->gameObject())); }
  static void Press(const Engine::Ref<Engine::Button>& button) { Press(button.Get()); }
  // Avatar, name and date chosen: the wizard on its interest step.
  void ToInterests(int avatarNumber, const std::string& childName) {
    // Each step asserts that its page is showing before it presses anything, so a break in the
    // chain avatar, name, date, interests is reported at the page where it happened.
    ASSERT_TRUE(avatar->gameObject()->activeSelf());
    Press(avatar->profileButtons[avatarNumber]);
    Press(avatar->confirmButton);
    ASSERT_TRUE(name->gameObject()->activeSelf());
    // Next is hidden while the name is empty and shows once a usable name is in the field.
    EXPECT_FALSE(name->enableNextButton->gameObject()->activeSelf());
    name->nameInputField->SetText(childName);
    ASSERT_TRUE(name->enableNextButton->gameObject()->activeSelf());
    Press(name->enableNextButton);
    ASSERT_TRUE(calendar->gameObject()->activeSelf());
    // The same date serves each child: 7 March 2019, which as midnight UTC is the 1551916800 that
    // the creation test expects.
    calendar->SetYear("2019");
    calendar->SetMonth("March");
    calendar->SetDay("7");
    calendar->OnClickContinue();
    ASSERT_TRUE(interests->gameObject()->activeSelf());
  }
  // Presses the item whose index is the given number. A press toggles, so choosing the same number
  // twice clears it again; a number that no item has presses nothing.
  void Choose(int number) {
    for (auto& item : interests->itemList)
      if (item->index == number)
        Press(Engine::Ref<Engine::Button>(item->gameObject()->GetComponent<Engine::Button>()));
  }
  // Gives the first profile in the store with exactly this name, or null, which the tests use to
  // show that no profile was made.
  ProfileRef Named(const std::string& n) {
    for (auto& p : ProfileManager::Instance()->GetList())
      if (p->name() == n) return p;
    return nullptr;
  }

  VAZCreateProfilePopupV2* wizard = nullptr;
  VAZSelectProfilePopup* list = nullptr;
  VAZChooseProfileImgPopup* avatar = nullptr;
  VAZCreateProfilePopupName* name = nullptr;
  VAZCalendarScrollPopup* calendar = nullptr;
  VAZChooseInterestPopup* interests = nullptr;
};

// The wizard opens by itself only when three things hold together: the profile is named KIVO, it
// is the only one, and its level is 0.
TEST_F(ProfileWizardTest, OnlyTheLoneGuestWithoutALevelOpensTheWizardAtOnce) {
  struct Case {
    const char* name;
    bool second;
    int level;
    bool opens;
  };
  // The first case meets all three conditions and each later one breaks a single condition: the
  // letter case of the name, a second profile, then a level of 10.
  for (const auto& c : {Case{"KIVO", false, 0, true}, Case{"Kivo", false, 0, false},
                        Case{"KIVO", true, 0, false}, Case{"KIVO", false, 10, false}}) {
    SCOPED_TRACE(std::string(c.name) + (c.second ? " +1" : "") + " level " + std::to_string(c.level));
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    store.OnInitialize(init.Success(), init.Failed());
    auto guest = store.CurrentProfile();
    ASSERT_TRUE(guest);
    guest->SetProfileName(c.name);
    guest->SetEnglishLevel(c.level);
    if (c.second) {
      Outcome made;
      store.OnCreateProfile(Child("Ben"), made.Success(), made.Failed());
      // Makes the guest current again after Ben's creation, so the second profile is what sets
      // this case apart from the first.
      store.SetCurrentProfile(guest, nullptr, nullptr);
    }
    OpenScene();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(wizard->gameObject()->activeSelf(), c.opens);
    EXPECT_EQ(avatar->gameObject()->activeSelf(), c.opens);
    // Proves that Ben was really stored; had the creation failed, the closed wizard would say
    // nothing about the second profile.
    if (c.second) {
      ASSERT_TRUE(Named("Ben"));
    }
    // Leave a clean device folder for the next case.
    std::filesystem::remove_all(OnlineFolder());
  }
}

TEST_F(ProfileWizardTest, TheWizardCreatesTheChildMakesItCurrentAndStartsThePlacementTest) {
  DeviceChild("Amy");
  OpenScene();
  Press(list->addButton);
  ASSERT_TRUE(wizard->gameObject()->activeSelf());
  // The first avatar is marked before anything is pressed, so the wizard starts with a valid
  // choice.
  EXPECT_TRUE(avatar->selectMarks[0]->activeSelf());
  ToInterests(3, "Maddie");
  // The title shortens the name: the six letters of Maddie become the first five and three dots,
  // Maddi...
  EXPECT_EQ(interests->Title->text(),
            CommonExtension::ToLocalizedText("COMMON_SELECT_INTEREST", "<color=#5a86ee>Maddi...</color>"));
  EXPECT_NE(interests->Title->text().find("Maddi..."), std::string::npos);
  EXPECT_FALSE(interests->continueButton->gameObject()->activeSelf());
  Choose(2);
  EXPECT_TRUE(interests->continueButton->gameObject()->activeSelf());
  // The second press takes the only interest away again, and Continue has to hide with it, since
  // the step needs at least one.
  Choose(2);
  EXPECT_FALSE(interests->continueButton->gameObject()->activeSelf());
  // With the two presses above, the order is 2, 2, 1, 2, which leaves interests 1 and 2 chosen, as
  // the stored list must show.
  Choose(1);
  Choose(2);
  Press(interests->continueButton);
  auto made = Named("Maddie");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->profileImage(), "vaz_su_img_all_3");
  EXPECT_EQ(made->gender(), ProfileInfo::Gender::NONE);
  EXPECT_EQ(made->BirthTimeStamp_packet(), 1551916800);
  // A new child has no level yet, which goes with the placement test being started below.
  EXPECT_EQ(made->englishLevel_packet(), 0);
  EXPECT_EQ(made->UpdateTime_packet(), 0);
  EXPECT_EQ(made->InterestList(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->profile_ID(), made->profile_ID());
  // Comparing the whole list also proves that the test was started once and that no other hook
  // ran.
  EXPECT_EQ(hooks, std::vector<std::string>{"placementTest"});
  // The wizard drops the name after a success; after a refused creation it keeps it.
  EXPECT_EQ(wizard->profileName, "");

  // A second run starts clean.
  wizard->Open();
  EXPECT_TRUE(avatar->selectMarks[0]->activeSelf());
  EXPECT_FALSE(avatar->selectMarks[3]->activeSelf());
  EXPECT_EQ(name->nameInputField->text(), "");
  EXPECT_TRUE(interests->selectInterestList.empty());
  for (auto& item : interests->itemList) EXPECT_FALSE(item->IsSelected());
}

// Walks the four pages backwards from the interests. Each Back must close its own page and show
// the one before, and at the first page it leads to a question instead.
TEST_F(ProfileWizardTest, BackReturnsToThePreviousStep) {
  DeviceChild("Amy");
  OpenScene();
  wizard->Open();
  ToInterests(2, "Ann");
  Press(interests->backButton);
  EXPECT_FALSE(interests->gameObject()->activeSelf());
  EXPECT_TRUE(calendar->gameObject()->activeSelf());
  calendar->OnClickBack();
  EXPECT_TRUE(name->gameObject()->activeSelf());
  Press(name->backButton);
  EXPECT_FALSE(name->gameObject()->activeSelf());
  EXPECT_TRUE(avatar->gameObject()->activeSelf());
  // The avatar step asks before it closes; no keeps it.
  Press(avatar->backButton);
  ASSERT_TRUE(WaitForBox());
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_TRUE(avatar->gameObject()->activeSelf());
}

TEST_F(ProfileWizardTest, ARefusedCreationKeepsTheWizardOnTheInterestStep) {
  DeviceChild("Amy");
  // Sets the limit to the number of profiles that exist already, so the very next creation is one
  // too many.
  ProfileManager::Instance()->MaxCreateLimit(ProfileManager::Instance()->ProfileCount());
  OpenScene();
  wizard->Open();
  ToInterests(1, "Zed");
  Choose(0);
  Press(interests->continueButton);
  Settle();
  EXPECT_FALSE(Named("Zed"));
  EXPECT_TRUE(interests->gameObject()->activeSelf());
  EXPECT_TRUE(hooks.empty());
  // The typed name is still held, so the child can try again without starting over.
  EXPECT_EQ(wizard->profileName, "Zed");
}

TEST_F(ProfileWizardTest, OnTheServerTheCreatedChildIsCurrentAndAnErrorCodeStartsNoTest) {
  Engine::LogCapture log;
  ServerChild("Amy");
  OpenScene();
  wizard->Open();
  ToInterests(5, "Leo");
  Choose(2);
  Press(interests->continueButton);
  ASSERT_TRUE(StepUntil([&] { return !hooks.empty(); }));
  EXPECT_EQ(hooks, std::vector<std::string>{"placementTest"});
  auto* store = ProfileManager::Instance();
  EXPECT_EQ(store->CurrentProfile()->name(), "Leo");
  // One press of Continue sends one creation request (1319).
  EXPECT_EQ(SentOf(peer, 1319).size(), 1u);

  // The server answers a code: the store reports success, but no profile was made.
  hooks.clear();
  // The fault is tied to message 1319, the creation request, and is injected after Leo was made,
  // so it meets Mo's request.
  peer.Inject(
      MessageServerPeer::Fault{.kind = MessageServerPeer::FaultKind::Code, .value = 1025, .msgType = 1319});
  OpenScene();
  wizard->Open();
  ToInterests(0, "Mo");
  Choose(1);
  Press(interests->continueButton);
  // Two requests are Leo's and Mo's. Waiting for the second shows that the creation reached the
  // server, so the empty hooks below are not just a request still to be sent.
  ASSERT_TRUE(StepUntil([&] { return SentOf(peer, 1319).size() == 2; }));
  // A message box may or may not come up here; if it does, it is closed so that the page beneath
  // can be checked.
  if (WaitForBox()) PressOk();
  Settle();
  EXPECT_TRUE(hooks.empty());
  EXPECT_FALSE(Named("Mo"));
  EXPECT_TRUE(interests->gameObject()->activeSelf());
  // The failed creation must leave the earlier child current.
  EXPECT_EQ(store->CurrentProfile()->name(), "Leo");
  // Neither the children's names nor the account's e-mail are written to the log.
  for (const char* secret : {"Leo", "Mo\"", "@example.com"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(ProfileWizardTest, NextGoesToThePlacementTestWithoutALevelAndToTheModeChoiceWithOne) {
  struct Case {
    int level;
    const char* hook;
  };
  for (auto [level, hook] : {Case{0, "placementTest"}, Case{10, "nextScene"}, Case{30, "nextScene"}}) {
    SCOPED_TRACE(level);
    // The hooks of the previous pass would otherwise end the wait below at once.
    hooks.clear();
    DeviceChild("Amy")->SetEnglishLevel(level);
    OpenScene();
    Press(list->nextButton);
    // With a level, the loading popup comes up first and the hook must not have run by then;
    // without one, the hook is awaited directly.
    if (level != 0) {
      ASSERT_TRUE(
          StepUntil([] { return Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded(); }));
      EXPECT_TRUE(hooks.empty());
    }
    ASSERT_TRUE(StepUntil([&] { return !hooks.empty(); }, 5));
    EXPECT_EQ(hooks, std::vector<std::string>{hook});
  }
}

TEST_F(ProfileWizardTest, TheCurrentHubClearsTheOnboardingFlagWhenItStarts) {
  DeviceChild("Amy");
  *ProfileManager::ShowOnboardingLevelPopup = true;
  OpenScene();
  EXPECT_FALSE(*ProfileManager::ShowOnboardingLevelPopup);
}

// The earlier hub over the one-page create form and the level choice.
class EarlierProfileHubTest : public ProfileWizardTest {
 protected:
  // Builds and loads a small scene with the earlier hub. It fills list, form and level but not the
  // wizard pointers, so ToInterests and Choose cannot be used after it.
  void OpenEarlierScene() {
    Engine::SceneManager::RegisterScene("EarlierProfilePopupHost", [](Engine::Scene) {
      auto* root = Activities::SceneKit::Canvas("Canvas")->transform();
      auto* list = ProfileHubScene::MakeProfileList(root);
      auto* form = VAZCreateProfilePopup::Make(root);
      auto* level = VAZSelectLevelPopup::Make(root);
      auto* hubObject = Engine::GameObject::Create("VAZProfilePopupManager");
      // The hub stays inactive until its three popups are assigned, so that its start-up code does
      // not run before it has them.
      hubObject->SetActive(false);
      auto* hub = hubObject->AddComponent<VAZProfilePopupManager>();
      hub->SelectProfilePopup = list;
      hub->CreateProfilePopup = form;
      hub->SelectLevelPopup = level;
      hubObject->SetActive(true);
    });
    Engine::SceneManager::LoadScene("EarlierProfilePopupHost");
    Step();
    Step();
    Settle();
    list = Engine::FindObjectOfType<VAZSelectProfilePopup>(true);
    form = Engine::FindObjectOfType<VAZCreateProfilePopup>(true);
    level = Engine::FindObjectOfType<VAZSelectLevelPopup>(true);
    ASSERT_TRUE(list && form && level);
  }
  VAZCreateProfilePopup* form = nullptr;
  VAZSelectLevelPopup* level = nullptr;
};

TEST_F(EarlierProfileHubTest, TheOnboardingFlagOpensTheLevelChoiceOnceAndIsCleared) {
  // Without the flag the level choice stays closed; with it the choice opens over the list. The
  // flag must be down afterwards in both passes.
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag);
    DeviceChild("Amy");
    *ProfileManager::ShowOnboardingLevelPopup = flag;
    OpenEarlierScene();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(level->gameObject()->activeSelf(), flag);
    if (flag) {
      EXPECT_EQ(level->mode, VAZSelectLevelPopup::MODE::MODE_MODIFY);
    }
    EXPECT_FALSE(*ProfileManager::ShowOnboardingLevelPopup);
    EXPECT_FALSE(form->gameObject()->activeSelf());
  }
}

TEST_F(EarlierProfileHubTest, NextAsksForALevelFirstAndGoesToTheModeChoiceWithOne) {
  DeviceChild("Amy");
  OpenEarlierScene();
  Press(list->nextButton);
  Settle();
  EXPECT_TRUE(level->gameObject()->activeSelf());
  EXPECT_EQ(level->mode, VAZSelectLevelPopup::MODE::MODE_MODIFY);
  EXPECT_TRUE(hooks.empty());

  // Second half: the same press with a level of 20. The hooks are still empty from the first half,
  // so they need no clearing.
  DeviceChild("Amy")->SetEnglishLevel(20);
  OpenEarlierScene();
  Press(list->nextButton);
  ASSERT_TRUE(
      StepUntil([] { return Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded(); }));
  EXPECT_TRUE(hooks.empty());
  ASSERT_TRUE(StepUntil([&] { return !hooks.empty(); }, 5));
  EXPECT_EQ(hooks, std::vector<std::string>{"nextScene"});
  EXPECT_FALSE(level->gameObject()->activeSelf());
}

TEST_F(EarlierProfileHubTest, AddOpensTheOnePageFormReset) {
  DeviceChild("Amy");
  OpenEarlierScene();
  // Text left in the closed form shows that Add resets it; an untouched field would be empty
  // anyway.
  form->nameInputField->SetText("Stale");
  Press(list->addButton);
  Settle();
  EXPECT_TRUE(form->gameObject()->activeSelf());
  EXPECT_EQ(form->nameInputField->text(), "");
  EXPECT_EQ(form->imageFilename, "vaz_su_img_all_0");
}

TEST_F(EarlierProfileHubTest, ACreationReloadsTheListAndThenClosesTheForm) {
  DeviceChild("Amy");
  OpenEarlierScene();
  Press(list->addButton);
  Settle();
  ASSERT_TRUE(form->gameObject()->activeSelf());
  form->nameInputField->SetText("Mia");
  Press(form->birthYButton.Get());
  auto* years = form->birthYearPopup.Get();
  ASSERT_TRUE(years && years->gameObject()->activeSelf());
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
  Press(years->saveBtn.Get());
  Press(form->saveBtn.Get());
  ASSERT_TRUE(WaitForBox());
  PressOk();
  // The form closes only after the list was reloaded, so once it is inactive the cells can be read
  // without a further wait.
  ASSERT_TRUE(StepUntil([&] { return !form->gameObject()->activeSelf(); }));
  ASSERT_TRUE(Named("Mia"));
  // Reads the names from the cells on screen and not from the store, as the store could hold Mia
  // while the list still showed the old profiles.
  std::vector<std::string> shown;
  for (auto* cell : Engine::FindObjectsOfType<VAZProfileItem>())
    if (cell->nameText) shown.push_back(cell->nameText->text());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Mia"), shown.end());
}

}  // namespace

}  // namespace ProfilesUi
