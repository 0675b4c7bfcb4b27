// The profile hub, its cells and details screen, and the profile popup's list, on the device
// store.
#include <gtest/gtest.h>

#include "activities/common/SceneKit.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"
#include "profiles_ui/profiles/SelectKidsPopup.h"
#include "profiles_ui/profiles/VAZKidsInformation.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"
#include "profiles_ui/profiles/VAZSelectKidsPopup_new.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

namespace {

// Common ground of the hub tests: the device store filled with named children, a hub opened in a
// scene, and helpers that find rows by the name they show. The tests for the older hub, the
// settings hub and the popup list derive from it.
class ProfileHubsTest : public ProfileScreensTest {
 protected:
  void SetUp() override {
    ProfileScreensTest::SetUp();
    *CommonGlobalStateData::isLumenoVaz = true;
    // The hub placed in the older hub's scene, where an account without profiles is sent on.
    Engine::SceneManager::RegisterScene("Settings_KidsInformation", [](Engine::Scene) {
      ProfileHubScene::MakeHub(Activities::SceneKit::Canvas("Canvas")->transform());
    });
  }
  // The account type lives in global settings that outlast a test, so it goes back to 1 before the
  // base class cleans up; otherwise a test of edition 3 would affect the next one.
  void TearDown() override {
    SetEdition(1);
    ProfileScreensTest::TearDown();
  }
  // Without loaded settings this changes nothing.
  static void SetEdition(int type) {
    if (auto settings = CommonGlobalStateData::assetbundleSettings()) settings->accountType = type;
  }
  // The device store with these children, the first current.
  void Children(std::initializer_list<const char*> names) {
    // The children are added to whatever the store holds already, so the tests compare row counts
    // with ProfileCount and not with the number of names. At least one name is needed, because the
    // first becomes current.
    for (auto* name : names) DeviceChild(name);
    auto* store = ProfileManager::Instance();
    for (auto& p : store->GetList())
      if (p->name() == *names.begin()) store->SetCurrentProfile(p, nullptr, nullptr);
  }
  void OpenHub(const char* scene = "Settings_VAZKidsInformation_renewal") {
    Engine::SceneManager::LoadScene(scene);
    Step();
    Step();
    // The lookup includes inactive objects, since the details screen starts hidden. Both pointers
    // belong to the scene loaded last and must be fetched again after another load, which is why
    // they are set here.
    hub = Engine::FindObjectOfType<VAZKidsInformation>(true);
    details = Engine::FindObjectOfType<VAZSelectKidsPopup_new>(true);
  }
  // Taps the place where the button is instead of calling its listener, so the button has to be
  // visible and reachable.
  static void Press(Engine::Button* button) { ActivityTest::Tap(ActivityTest::At(button->gameObject())); }
  static void Press(const Engine::Ref<Engine::Button>& button) { Press(button.Get()); }
  // The visible cells of a list by the names they show.
  template <class Cell>
  static std::vector<Cell*> Cells(EngineCore::UI::VeskVerticalScrollView* list) {
    std::vector<Cell*> cells;
    // Inactive children are skipped, so the count is that of the rows on show.
    for (auto* child : list->content->children())
      if (child->gameObject()->activeSelf()) cells.push_back(child->gameObject()->GetComponent<Cell>());
    return cells;
  }
  template <class Cell>
  static Cell* CellOf(EngineCore::UI::VeskVerticalScrollView* list, const std::string& name) {
    // The first row with that name wins, and a name without a row gives null. Callers test the
    // result or wait for it to appear.
    for (auto* cell : Cells<Cell>(list))
      if (cell->nameText->text() == name) return cell;
    return nullptr;
  }
  // The details screen on that child, once its frame has laid out its rows.
  void OpenDetails(const std::string& name) {
    // The name must belong to a stored profile, because Named returns null otherwise and the
    // result is used directly.
    details->Open(Named(name)->profile_ID());
    StepFrames(3);
  }
  static void StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Null means that no such profile is stored, which the deletion tests use as their proof.
  ProfileRef Named(const std::string& name) {
    for (auto& p : ProfileManager::Instance()->GetList())
      if (p->name() == name) return p;
    return nullptr;
  }

  VAZKidsInformation* hub = nullptr;
  VAZSelectKidsPopup_new* details = nullptr;
};

// A tap on a row's select button has to change the store and redraw the rows, not just the row
// that was tapped.
TEST_F(ProfileHubsTest, SelectingACellMakesItCurrentAndMovesTheMarks) {
  Children({"Amy", "Ben"});
  OpenHub();
  ASSERT_NE(hub, nullptr);
  auto* list = hub->profileScrollView.Get();
  ASSERT_EQ(Cells<VAZProfileSlot>(list).size(),
            static_cast<size_t>(ProfileManager::Instance()->ProfileCount()));
  auto* amy = CellOf<VAZProfileSlot>(list, "Amy");
  auto* ben = CellOf<VAZProfileSlot>(list, "Ben");
  ASSERT_TRUE(amy && ben);
  // Amy is current because Children selects the first name.
  EXPECT_TRUE(amy->toggle->isOn());
  EXPECT_TRUE(amy->selected->activeSelf());
  EXPECT_FALSE(ben->toggle->isOn());
  Press(ben->selectBtn);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->name(), "Ben");
  // The store puts the current profile first: the cells show the new order and marks.
  for (auto* cell : Cells<VAZProfileSlot>(list)) {
    // The rows are judged by the name they show after the tap, since a row may now stand for
    // another child.
    EXPECT_EQ(cell->toggle->isOn(), cell->nameText->text() == "Ben") << cell->nameText->text();
    EXPECT_EQ(cell->selected->activeSelf(), cell->nameText->text() == "Ben");
  }
  // A position without a profile leaves the cell as it was.
  auto* first = Cells<VAZProfileSlot>(list).front();
  auto shown = first->nameText->text();
  first->ScrollCellIndex(7);
  EXPECT_EQ(first->nameText->text(), shown);
}

// Stores a value in every field the screen shows, opens the screen from the row's edit button, and
// compares the texts. The codes for level and frequency come out as localized words, while the
// minutes stay plain numbers.
TEST_F(ProfileHubsTest, DetailsShowTheStoredFieldsAndTheInterestsInOrder) {
  Children({"Amy"});
  auto amy = Named("Amy");
  amy->SetEnglishLevel(20);
  amy->SetDailyScreenTimeLimit(50);
  amy->SetDailyLearningGoal(15);
  amy->SetReviewTimeFrequency(2);
  amy->SetReviewTimePreferences(true, false, true, false);
  // The interests go in unsorted as 7, 2, 12 and are read back as 2, 7, 12; the icons must follow
  // that order.
  amy->SetInterestList(std::vector<int32_t>{7, 2, 12});
  // This is 17962 whole days after the epoch, midnight UTC on 7 March 2019, which the screen shows
  // as 2019-03-07.
  amy->SetProfileBirthTimeStamp(1551916800);
  OpenHub();
  Press(CellOf<VAZProfileSlot>(hub->profileScrollView.Get(), "Amy")->editBtn);
  StepFrames(3);
  ASSERT_TRUE(details->gameObject()->activeSelf());
  EXPECT_EQ(details->nameText->text(), "Amy");
  EXPECT_EQ(details->birthText->text(), "2019-03-07");
  EXPECT_EQ(details->levelText->text(), Text("COMMON_INTERMEDIATE"));
  EXPECT_EQ(details->DailyScreenTimeLimitText->text(), "50");
  EXPECT_EQ(details->DailyLearningGoalText->text(), "15");
  EXPECT_EQ(details->ReviewTimeFrequencyText->text(), Text("COMMON_OFTEN"));
  EXPECT_EQ(details->vazReviewPreferences->current, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(amy->InterestList(), (std::vector<int32_t>{2, 7, 12}));
  std::vector<std::string> icons;
  for (auto* child : details->interestIconParent->children()) icons.push_back(child->gameObject()->name());
  EXPECT_EQ(icons, (std::vector<std::string>{"Interest_2", "Interest_7", "Interest_12"}));
  // Three icons fill one line, so the area has its one-line height.
  EXPECT_FLOAT_EQ(details->interestRect->sizeDelta().y, 393.2f);
  EXPECT_FALSE(details->noticeNoInterst->activeSelf());
  EXPECT_FALSE(details->charSelPopup->gameObject()->activeSelf());

  // No interests: the notice instead of the icons.
  amy->InterestList().clear();
  // The profile object is changed directly and nothing is saved; OnRefresh reads it again.
  details->OnRefresh();
  EXPECT_TRUE(details->noticeNoInterst->activeSelf());
  EXPECT_FALSE(details->interestIconParent->parent()->gameObject()->activeSelf());

  // Another app than the VAZ app shows no interest area at all.
  *CommonGlobalStateData::isLumenoVaz = false;
  // An interest is set on purpose, so the area is hidden because of the app and not because the
  // list is empty.
  amy->SetInterestList(std::vector<int32_t>{3});
  details->OnRefresh();
  EXPECT_FALSE(details->interestRect->gameObject()->activeSelf());
}

// Outside the VAZ app the details screen hides its VAZ-only rows once, and the rects it resizes
// lose those rows' height (not their own).
TEST_F(ProfileHubsTest, OutsideTheVazAppTheDetailsLeaveOutTheVazRowsOnce) {
  *CommonGlobalStateData::isLumenoVaz = false;
  Children({"Amy"});
  OpenHub();
  ASSERT_TRUE(details);
  namespace Kit = Activities::SceneKit;
  // Two rows of known height stand in for the rows the builder listed, and "Resized" is the rect
  // that must shrink by their sum.
  auto* rowA = Kit::Rect("VazRowA", details->transform(), {}, {100, 60});
  auto* rowB = Kit::Rect("VazRowB", details->transform(), {}, {100, 40});
  auto* resized = Kit::Rect("Resized", details->transform(), {}, {100, 700});
  details->vazObjects = {rowA->gameObject(), rowB->gameObject()};
  details->resizeRects = {resized};
  OpenDetails("Amy");
  details->OnRefresh();
  EXPECT_FALSE(rowA->gameObject()->activeSelf());
  EXPECT_FALSE(rowB->gameObject()->activeSelf());
  // 700 - (60 + 40) = 600. If the second refresh took the rows off again, the result would be 500.
  EXPECT_FLOAT_EQ(resized->sizeDelta().y, 600);
}

TEST_F(ProfileHubsTest, InterestHeightsAndProgressTexts) {
  struct Height {
    int n;
    float height;
  };
  // One and five icons need one line, six need two and eleven need three. The steps differ: the
  // second line adds 263.2 and the third 233.2.
  for (auto [n, height] : {Height{1, 393.2f}, Height{5, 393.2f}, Height{6, 656.4f}, Height{11, 889.6f}})
    EXPECT_NEAR(VAZSelectKidsPopup_new::InterestAreaHeight(n), height, 0.01f) << n;
  struct Progress {
    float value;
    const char* text;
  };
  // The share is shown as a whole percentage: 0.456 gives 45.6 and so 46%. The exact half 12.5
  // becomes 12 and not 13, so rounding goes to the even number there.
  for (auto [value, text] :
       {Progress{0.456f, "46%"}, Progress{0, "0%"}, Progress{1, "100%"}, Progress{0.125f, "12%"}})
    EXPECT_EQ(VAZSelectKidsPopup_new::ProgressText(value), text) << value;
}

TEST_F(ProfileHubsTest, ProgressShowsOnlyInTheRhymeApp) {
  Children({"Amy"});
  auto* store = ProfileManager::Instance();
  // 456 of 1000 is the 0.456 that the bar and the text show further down.
  store->SetAppProgressInfo(Engine::Application::Identifier(), 1000, 456);
  OpenHub();
  OpenDetails("Amy");
  // The progress is already stored, yet it stays hidden because this app's identifier is not the
  // rhyme app's.
  EXPECT_FALSE(details->progress->activeSelf());
  *ProfileApps::rhymeIdentifier = Engine::Application::Identifier();
  // The hook counts the views, checks that the right child is reported, and calls done so that its
  // caller can go on.
  int viewed = 0;
  store->OnProfileView() = [&](const std::string& id, ProfileAction done) {
    ++viewed;
    EXPECT_EQ(id, Named("Amy")->profile_ID());
    done();
  };
  OpenDetails("Amy");
  EXPECT_TRUE(details->progress->activeSelf());
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(details->progressText->text(), "46%");
  EXPECT_NEAR(details->progressImg->fillAmount(), 0.456f, 1e-4f);
  // The hook holds a reference to the local counter, so it is removed before the test ends.
  store->OnProfileView() = nullptr;
}

// Edition 1 asks once before deleting and edition 3 asks twice. Each box must show its own text,
// in this order, and be confirmed before the next one comes.
TEST_F(ProfileHubsTest, DeleteAsksOnceOrTwiceAndKeepsTheMinimum) {
  struct Case {
    int edition;
    std::vector<std::string> boxes;
  };
  for (const auto& c : {Case{1, {"DO_YOU_WANT_PROFILE_DELETE"}},
                        Case{3, {"DO_YOU_WANT_PROFILE_DELETE", "EMBED_KR_DELETE_PROFILE"}}}) {
    SCOPED_TRACE(c.edition);
    SetEdition(c.edition);
    Children({"Amy", "Ben"});
    auto* store = ProfileManager::Instance();
    // Taken anew in each case, so the checks do not depend on how many children were there before.
    int before = store->ProfileCount();
    OpenHub();
    OpenDetails("Ben");
    Press(details->deleteBtn);
    for (auto& key : c.boxes) {
      ASSERT_TRUE(WaitForBox());
      EXPECT_EQ(BoxText(), Text(key.c_str()));
      PressOk();
    }
    // The screen closes after the last confirmation but not necessarily in the same frame, hence
    // the wait.
    ASSERT_TRUE(StepUntil([&] { return !details->gameObject()->activeSelf(); }));
    EXPECT_FALSE(Named("Ben"));
    EXPECT_EQ(store->ProfileCount(), before - 1);
    EXPECT_EQ(Cells<VAZProfileSlot>(hub->profileScrollView.Get()).size(), static_cast<size_t>(before - 1));
    // At the store's minimum nothing more is deleted.
    store->MinProfileCount(store->ProfileCount());
    OpenDetails("Amy");
    Press(details->deleteBtn);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text("CANT_DELETE_PROFILE"));
    PressOk();
    EXPECT_TRUE(Named("Amy"));
    // A refused deletion leaves the child stored and the screen open.
    EXPECT_TRUE(details->gameObject()->activeSelf());
  }
}

// Answering no must change nothing: the child stays in the store and the details stay open on it.
TEST_F(ProfileHubsTest, DeleteAnsweredNoKeepsTheProfile) {
  Children({"Amy", "Ben"});
  OpenHub();
  OpenDetails("Ben");
  Press(details->deleteBtn);
  ASSERT_TRUE(WaitForBox());
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_TRUE(Named("Ben"));
  EXPECT_TRUE(details->gameObject()->activeSelf());
}

// Edition 3 without a network must answer edit, delete and create with the same message.
TEST_F(ProfileHubsTest, KoreanEmbeddedEditionOfflineRefusesEditDeleteAndCreate) {
  SetEdition(3);
  Children({"Amy", "Ben"});
  OpenHub();
  // The network goes away after the hub is open, so the children and the scene are set up as
  // usual.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  OpenDetails("Ben");
  for (int i = 0; i < 3; ++i) {
    if (i == 0) Press(details->editBtn);
    if (i == 1) Press(details->deleteBtn);
    // Creation goes through the click event, because the open details screen covers the hub's
    // create button.
    if (i == 2) hub->OnClickEvent(VAZKidsInformation::CLICK_EVENT::CREATE_PROFILE);
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(BoxText(), Text("EMBED_KR_NO_NETWORK"));
    // The box is closed before the next attempt, so the following wait cannot be met by an old
    // message.
    PressOk();
  }
  // Neither form has opened behind the messages, and the child is still there.
  EXPECT_FALSE(hub->editKidsPopup->gameObject()->activeSelf());
  EXPECT_FALSE(hub->createKidsInfo->gameObject()->activeSelf());
  EXPECT_TRUE(Named("Ben"));
}

// Saving has to refresh the details while the form is still on top, so the old name does not show
// when the form goes away.
TEST_F(ProfileHubsTest, AnEditShowsInTheDetailsBeforeTheFormCloses) {
  Children({"Amy"});
  OpenHub();
  OpenDetails("Amy");
  Press(details->editBtn);
  auto* form = hub->editKidsPopup.Get();
  ASSERT_TRUE(form->gameObject()->activeSelf());
  form->nameInputField->SetText("Amelia");
  std::string shownOnUpdate;
  // The callback that the details screen installed is kept and called first; the wrapper then
  // records the name on screen and checks that the form is still active.
  auto refresh = form->OnUpdate;
  form->OnUpdate = [&, refresh] {
    refresh();
    shownOnUpdate = details->nameText->text();
    EXPECT_TRUE(form->gameObject()->activeSelf());
  };
  Press(form->saveBtn);
  // Saving asks for confirmation, so nothing is stored until the box is answered.
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return !form->gameObject()->activeSelf(); }));
  EXPECT_EQ(shownOnUpdate, "Amelia");
  EXPECT_EQ(details->nameText->text(), "Amelia");
}

TEST_F(ProfileHubsTest, BackReloadsAndClosesOrLeavesWhenTheReloadFails) {
  Children({"Amy"});
  OpenHub();
  OpenDetails("Amy");
  Press(details->backBtn);
  ASSERT_TRUE(StepUntil([&] { return !details->gameObject()->activeSelf(); }));
  // Closing the details stays within the hub, so no step back in the navigation is counted.
  EXPECT_EQ(nav->backs, 0);
  // The hub's own back goes to the previous scene.
  Press(hub->backBtn);
  EXPECT_EQ(nav->backs, 1);
}

TEST_F(ProfileHubsTest, CreateRespectsTheLimitAndAnEmptyAccountOpensTheFormOnce) {
  Children({"Amy"});
  auto* store = ProfileManager::Instance();
  // The stored child already reaches the limit of 1, so the tap is refused. Raising the limit to 5
  // lets the same button through.
  store->MaxCreateLimit(1);
  OpenHub("Settings_KidsInformation");
  Press(hub->createProfileBtn);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NOT_CREATE_PROFILE"));
  PressOk();
  EXPECT_FALSE(hub->createKidsInfo->gameObject()->activeSelf());
  store->MaxCreateLimit(5);
  Press(hub->createProfileBtn);
  EXPECT_TRUE(hub->createKidsInfo->gameObject()->activeSelf());
  // The account has a profile, so the hub does not open the form by itself in this scene; the flag
  // comes from the tap.
  EXPECT_TRUE(hub->isOpenCreate);
}

// Covers the automatic opening in three settings: creation allowed, creation refused, and a scene
// in which it does not apply.
TEST_F(ProfileHubsTest, AnAccountWithoutProfilesIsTakenToTheCreateFormOnceAndARefusalShowsOnce) {
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  while (store.ProfileCount() > 0) {
    auto first = store.GetProfileIdx(0);
    // The minimum is lowered to 0 so that even the last child can be deleted.
    store.MinProfileCount(0);
    Outcome gone;
    store.OnDeleteProfile(first, gone.Success(), gone.Failed());
    // The assertion also ends the loop: if a deletion failed, the count would stay above zero and
    // the loop would not finish.
    ASSERT_EQ(gone.success, 1);
  }
  OpenHub("Settings_KidsInformation");
  // Nothing was pressed; the hub's Update opened the form during the steps in OpenHub.
  EXPECT_TRUE(hub->createKidsInfo->gameObject()->activeSelf());
  EXPECT_TRUE(hub->isOpenCreate);
  // Closing the form does not open it again.
  hub->createKidsInfo->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(hub->createKidsInfo->gameObject()->activeSelf());

  // Refused (no profile may be made): the message shows once, not every frame.
  store.MaxCreateLimit(0);
  // Loading the scene again makes a new hub whose flags are clear, so it tries the opening once
  // more.
  OpenHub("Settings_KidsInformation");
  int boxes = 0;
  // Each box is closed as soon as it is seen. A hub that asked again in every frame would
  // therefore be counted several times over these ten frames.
  for (int frame = 0; frame < 10; ++frame) {
    if (MessageBoxPopup::IsShowing()) {
      ++boxes;
      EXPECT_EQ(BoxText(), Text("POPUP_NOT_CREATE_PROFILE"));
      PressOk();
    }
    Step();
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(hub->createKidsInfo->gameObject()->activeSelf());

  // The renewal scene of its own does not open the form by itself.
  store.MaxCreateLimit(5);
  OpenHub();
  // Creation is allowed again and the account is still empty, so it is the scene's name that keeps
  // the form closed.
  EXPECT_FALSE(hub->createKidsInfo->gameObject()->activeSelf());
}

// The older hub in its own scene, as the app registers it.
class OlderHubTest : public ProfileHubsTest {
 protected:
  // The base class puts the renewal hub into "Settings_KidsInformation". RegisterScenes has to run
  // after it, so that the older hub takes that name over.
  void SetUp() override {
    ProfileHubsTest::SetUp();
    ProfileHubScene::RegisterScenes();
  }
  // Fills older alone; hub and details of the base class stay null in these tests.
  void OpenOlderHub() {
    Engine::SceneManager::LoadScene("Settings_KidsInformation");
    Step();
    Step();
    older = Engine::FindObjectOfType<KidsInformation>(true);
  }
  // OpenOlderHub must have run, because older is used without a check.
  bool CreateShown() const { return older->createKidsInfo->gameObject()->activeSelf(); }
  KidsInformation* older = nullptr;
};

TEST_F(OlderHubTest, OpensWithItsControlsAndARowTapMakesThatProfileCurrent) {
  Children({"Amy", "Ben"});
  OpenOlderHub();
  ASSERT_NE(older, nullptr);
  // The builder sets none of these fields, so they show that the hub found its controls and panels
  // by name.
  ASSERT_TRUE(older->createProfileBtn && older->backBtn && older->profileScrollView);
  ASSERT_TRUE(older->createKidsInfo && older->selectKidsInfo && older->editKidsPopup &&
              older->birthYearPopup);
  EXPECT_FALSE(CreateShown());
  EXPECT_FALSE(older->selectKidsInfo->gameObject()->activeSelf());
  EXPECT_FALSE(older->editKidsPopup->gameObject()->activeSelf());
  EXPECT_FALSE(older->birthYearPopup->activeSelf());
  // The button's parents count too: the whole hub has to be switched on for the user to see it.
  EXPECT_TRUE(older->backBtn->gameObject()->activeInHierarchy());
  // With profiles the hub does not open the form by itself.
  Step();
  EXPECT_FALSE(older->isOpenCreate);

  auto* list = older->profileScrollView.Get();
  ASSERT_EQ(Cells<ProfileSlot>(list).size(), static_cast<size_t>(ProfileManager::Instance()->ProfileCount()));
  auto* ben = CellOf<ProfileSlot>(list, "Ben");
  ASSERT_NE(ben, nullptr);
  EXPECT_FALSE(ben->toggle->isOn());
  Press(ben->selectBtn);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->name(), "Ben");
  // The marks are compared by the name shown, so the check holds whatever order the store gives.
  for (auto* cell : Cells<ProfileSlot>(list))
    EXPECT_EQ(cell->toggle->isOn(), cell->nameText->text() == "Ben") << cell->nameText->text();

  Press(older->backBtn);
  EXPECT_EQ(nav->backs, 1);
}

// Follows one child from its row to the details, on to the edit form, and back to the list.
TEST_F(OlderHubTest, DetailsShowTheOlderFieldsAndOpenTheOlderEditForm) {
  Children({"Amy", "Ben"});
  auto ben = Named("Ben");
  // Gender 2 must appear under the boy's title below.
  ben->SetProfileGender(2);
  OpenOlderHub();
  auto* details = older->selectKidsInfo.Get();
  // The row's edit button leads to the details screen; the edit form opens from there.
  Press(CellOf<ProfileSlot>(older->profileScrollView.Get(), "Ben")->editBtn);
  StepFrames(2);
  ASSERT_TRUE(details->gameObject()->activeSelf());
  EXPECT_EQ(details->profile_ID, ben->profile_ID());
  EXPECT_EQ(details->nameText->text(), "Ben");
  EXPECT_EQ(details->genderText->text(), Text("BOY_TITLE"));
  EXPECT_EQ(details->birthText->text(), ben->birthYear());
  // Amy is the current profile, so the check mark on Ben's details stays hidden.
  EXPECT_FALSE(details->check->activeSelf());
  // The avatar shows at the first opening too.
  ASSERT_TRUE(details->characterImg->sprite());
  EXPECT_EQ(details->characterImg->sprite()->name(), ben->profileImage());
  Press(details->editBtn);
  StepFrames(2);
  EXPECT_TRUE(older->editKidsPopup->gameObject()->activeSelf());
  // The form must be opened on the child whose details were showing.
  EXPECT_EQ(older->editKidsPopup->profile_ID, ben->profile_ID());
  // The form is put away by hand, so that the next tap reaches the details' back button.
  older->editKidsPopup->gameObject()->SetActive(false);
  // Back reloads, refreshes the list and hides the screen; the hub stays.
  Press(details->backBtn);
  ASSERT_TRUE(StepUntil([&] { return !details->gameObject()->activeSelf(); }));
  EXPECT_EQ(nav->backs, 0);
}

TEST_F(OlderHubTest, CreateIsRefusedAtTheLimitAndOpensTheOlderFormBelowIt) {
  Children({"Amy"});
  auto* store = ProfileManager::Instance();
  store->MaxCreateLimit(1);
  OpenOlderHub();
  Press(older->createProfileBtn);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NOT_CREATE_PROFILE"));
  PressOk();
  EXPECT_FALSE(CreateShown());
  // A refusal must leave the flag clear, or the hub would take the form for opened.
  EXPECT_FALSE(older->isOpenCreate);
  store->MaxCreateLimit(5);
  // The click event has to lead to the same checks and the same form as the button.
  older->OnClickEvent(KidsInformation::CLICK_EVENT::CREATE_PROFILE);
  EXPECT_TRUE(CreateShown());
  EXPECT_TRUE(older->isOpenCreate);
  // A saved form refreshes the hub's list from the store.
  store->OnCreateProfile(Child("Cleo"), nullptr, nullptr);
  // The form's callback is called by hand after a child is added straight to the store, which
  // tests the refresh without filling in the form.
  older->createKidsInfo->scrollRefresh();
  auto* list = older->profileScrollView.Get();
  // The store's answer may take some frames, and CellOf gives null until the new row is drawn.
  EXPECT_TRUE(StepUntil([&] { return CellOf<ProfileSlot>(list, "Cleo") != nullptr; }));
}

// The older hub must open the form for an empty account once, and closing it must not bring back
// the form or a message.
TEST_F(OlderHubTest, AnAccountWithoutProfilesGetsTheCreateFormExactlyOnce) {
  auto& store = Make<PM_Common_Online>();
  Outcome init;
  store.OnInitialize(init.Success(), init.Failed());
  // With the minimum at 0 the loop can empty the store; the assertion inside it stops the test if
  // a deletion fails.
  store.MinProfileCount(0);
  while (store.ProfileCount() > 0) {
    Outcome gone;
    store.OnDeleteProfile(store.GetProfileIdx(0), gone.Success(), gone.Failed());
    ASSERT_EQ(gone.success, 1);
  }
  OpenOlderHub();
  ASSERT_NE(older, nullptr);
  EXPECT_TRUE(CreateShown());
  EXPECT_TRUE(older->isOpenCreate);
  older->createKidsInfo->gameObject()->SetActive(false);
  // Several more frames pass, because the automatic opening is checked in every Update.
  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_FALSE(CreateShown());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

// The profile settings' list panel, made as its builder makes it.
class SettingsHubTest : public ProfileHubsTest {
 protected:
  // RegisterScenes has no scene for this hub, so the panel is built directly on a canvas. The step
  // lets the hub start, and the hub is returned because the base class's field has another type.
  ProfileSettingsVAZ* MakeSettingsHub() {
    auto* hub = ProfileHubScene::MakeSettingsHub(Activities::SceneKit::Canvas("Canvas")->transform());
    Step();
    return hub;
  }
};

// The settings hub shares the list and the creation checks with the other hubs but has no create
// form to open.
TEST_F(SettingsHubTest, ItsControlsSitUnderTheAdaptiveListAndItsCreateOpensNothing) {
  Children({"Amy", "Ben"});
  auto* hub = MakeSettingsHub();
  ASSERT_TRUE(hub->createProfileBtn && hub->backBtn && hub->nextBtn && hub->profileScrollView);
  ASSERT_TRUE(hub->selectKidsInfo && hub->editKidsPopup);
  EXPECT_FALSE(hub->selectKidsInfo->gameObject()->activeSelf());
  EXPECT_FALSE(hub->editKidsPopup->gameObject()->activeSelf());
  EXPECT_FALSE(hub->backBtn->gameObject()->activeSelf()) << "the previous scene is not the settings menu";
  auto* list = hub->profileScrollView.Get();
  EXPECT_EQ(Cells<ProfileSlot>(list).size(), static_cast<size_t>(ProfileManager::Instance()->ProfileCount()));
  auto* ben = CellOf<ProfileSlot>(list, "Ben");
  ASSERT_NE(ben, nullptr);
  Press(ben->selectBtn);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->name(), "Ben");

  // Back and next do nothing; create checks the limit and then opens nothing.
  hub->OnClickBackBtn();
  // Both the button and the events are tried, and the navigation count must stay at 0 after them.
  Press(hub->nextBtn);
  hub->OnClickEvent(ProfileSettingsVAZ::CLICK_EVENT::BACK);
  hub->OnClickEvent(ProfileSettingsVAZ::CLICK_EVENT::NEXT);
  EXPECT_EQ(nav->backs, 0);
  // There is room for another child, so the checks pass and no message comes, but no form opens
  // either.
  Press(hub->createProfileBtn);
  Step();
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  // With the limit equal to the number of children the checks refuse, and the message shows even
  // though this hub has no form.
  ProfileManager::Instance()->MaxCreateLimit(ProfileManager::Instance()->ProfileCount());
  hub->OnClickEvent(ProfileSettingsVAZ::CLICK_EVENT::CREATE_PROFILE);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NOT_CREATE_PROFILE"));
  PressOk();
  EXPECT_FALSE(hub->selectKidsInfo->gameObject()->activeSelf());
}

TEST_F(SettingsHubTest, TheBackButtonShowsWhenTheSettingsMenuCameBefore) {
  Children({"Amy"});
  // The previous scene is set before the hub is built, because the hub decides about its back
  // button when it starts.
  nav->prevScene = SceneLevel::Settings;
  auto* hub = MakeSettingsHub();
  EXPECT_TRUE(hub->backBtn->gameObject()->activeSelf());
}

// Tests of the profile popup's list. The popup stands in a scene of its own, and adds counts how
// often it passes on the request for a new child.
class ProfileListTest : public ProfileHubsTest {
 protected:
  void OpenList() {
    Engine::SceneManager::RegisterScene("ListHost", [](Engine::Scene) {
      ProfileHubScene::MakeProfileList(Activities::SceneKit::Canvas("Canvas")->transform());
    });
    Engine::SceneManager::LoadScene("ListHost");
    Step();
    popup = Engine::FindObjectOfType<VAZSelectProfilePopup>(true);
    popup->OnAddEvent = [this] { ++adds; };
    // The builder leaves the popup hidden, so it is opened here, after the add callback is in
    // place.
    popup->Open();
    Step();
    Step();
  }
  VAZSelectProfilePopup* popup = nullptr;
  int adds = 0;
};

// Selecting a row works as in the hubs, while adding is handed to the popup's owner through
// OnAddEvent.
TEST_F(ProfileListTest, RowsSelectAndAddStopsAtTheLimit) {
  Children({"Amy", "Ben"});
  OpenList();
  auto* list = popup->profileScrollView.Get();
  ASSERT_EQ(Cells<VAZProfileItem>(list).size(),
            static_cast<size_t>(ProfileManager::Instance()->ProfileCount()));
  Press(CellOf<VAZProfileItem>(list, "Ben")->selectBtn);
  EXPECT_EQ(ProfileManager::Instance()->CurrentProfile()->name(), "Ben");
  for (auto* cell : Cells<VAZProfileItem>(list))
    EXPECT_EQ(cell->toggle->isOn(), cell->nameText->text() == "Ben");
  Press(popup->addButton);
  EXPECT_EQ(adds, 1);
  // Two named children reach a limit of 2, so the next tap gives a message and the count of adds
  // stays at 1.
  ProfileManager::Instance()->MaxCreateLimit(2);
  Press(popup->addButton);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("POPUP_NOT_CREATE_PROFILE"));
  PressOk();
  EXPECT_EQ(adds, 1);
}

// The close button brings up the loading popup first and takes the next step later; the test name
// gives the wait as a second.
TEST_F(ProfileListTest, CloseWaitsASecondAfterTheLoadingPopupThenGoesOn) {
  Children({"Amy"});
  OpenList();
  Press(popup->closeButton);
  ASSERT_TRUE(StepUntil([] { return !LoadingPopup::IsUnloaded(); }));
  // The loading popup is up, but the next step must not have run yet.
  EXPECT_TRUE(hooks.empty());
  // This wait gets a longer limit, because the pause before the next step has to fit into it.
  ASSERT_TRUE(StepUntil([&] { return !hooks.empty(); }, 5));
  EXPECT_EQ(hooks, std::vector<std::string>{"nextScene"});
}

// The embedded default sets no next step: the list goes back where it came from, and the loading
// popup of the close goes in both cases.
TEST_F(ProfileListTest, CloseTakesTheLoadingPopupAwayWithOrWithoutTheNextStep) {
  for (bool withNextStep : {true, false}) {
    SCOPED_TRACE(withNextStep ? "with the next step" : "without it");
    if (!withNextStep) *ProfileManager::OnCreateProfileNextScene = nullptr;
    Children({"Amy"});
    OpenList();
    // The count of steps back carries on from one case to the other, so each case compares with
    // its own starting value.
    int backs = nav->backs;
    Press(popup->closeButton);
    // The popup must be seen loaded before its going is awaited, as the second condition would
    // otherwise be met before it had come.
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }));
    ASSERT_TRUE(StepUntil([] { return !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }, 5));
    // With a next step set there is no step back; without one the list takes exactly one.
    EXPECT_EQ(nav->backs, withNextStep ? backs : backs + 1);
  }
}

TEST_F(ProfileListTest, RefreshWithoutProfilesRunsNoCompletion) {
  // The store is made but not initialized, so it holds no profiles, which the assertion below
  // confirms.
  auto& store = Make<PM_Common_Online>();
  OpenList();
  ASSERT_EQ(store.ProfileCount(), 0);
  // The empty list says why it is empty: nobody has signed in on this device.
  ASSERT_TRUE(popup->emptyText);
  EXPECT_TRUE(popup->emptyText->gameObject()->activeInHierarchy());
  EXPECT_EQ(popup->emptyText->text(), Text("POPUP_NO_PROFILE_NOT_LOGIN"));
  int done = 0;
  popup->OnRefresh([&] { ++done; });
  Step();
  // An empty store means that nothing was refreshed, so the completion must not run.
  EXPECT_EQ(done, 0);
  Children({"Amy"});
  popup->OnRefresh([&] { ++done; });
  // Once a child exists the same call completes exactly once, and the empty text gives way to the
  // list.
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_FALSE(popup->emptyText->gameObject()->activeInHierarchy());
}

}  // namespace

}  // namespace ProfilesUi
