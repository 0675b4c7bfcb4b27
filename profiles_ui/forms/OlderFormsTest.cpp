// The older create and edit forms with their year picker and carousel, on the device store and
// on the server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "content/bundles/ContentSettings.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/GenderSelect.h"

namespace {

using ActivityTest::At;

class OlderFormsTest : public ProfileStoreTest {
 protected:
  void SetUp() override {
    ProfileStoreTest::SetUp();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  }
  void TearDown() override {
    SetEdition(1);
    ProfileStoreTest::TearDown();
  }
  static void SetEdition(int type) {
    if (auto& settings = AssetBundleManager::ContentSettings::BuiltIn()) settings->accountType = type;
  }
  void OpenHost() {
    Engine::SceneManager::RegisterScene("OlderFormHost", [](Engine::Scene) {
      auto* canvas = Activities::SceneKit::Canvas("Canvas");
      auto* hub = Activities::SceneKit::Rect("KidsInformation", canvas->transform(), {}, {1000, 560});
      CreateKidsPopup::Make(hub);
      EditKidsPopup::Make(hub);
    });
    Engine::SceneManager::LoadScene("OlderFormHost");
    Step();
    create = Engine::FindObjectOfType<CreateKidsPopup>(true);
    edit = Engine::FindObjectOfType<EditKidsPopup>(true);
    years = Engine::FindObjectOfType<BirthYearPopup>(true);
    create->scrollRefresh = [this] { ++refreshes; };
    edit->scrollRefresh = [this] { ++refreshes; };
  }
  IProfileManager& DeviceStore(const std::vector<std::string>& names) {
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    store.OnInitialize(init.Success(), init.Failed());
    for (auto& name : names) store.OnCreateProfile(Child(name), nullptr, nullptr);
    return store;
  }
  ProfileRef ServerStore(Peers::MessageServerPeer::Json profile) {
    auto account = SignIn();
    peer.AddProfile(account.accountId, profile);
    auto& store = Make<PM_Common_Online>();
    Outcome init;
    store.OnInitialize(init.Success(), init.Failed());
    EXPECT_TRUE(Done(init));
    return store.GetProfileUUID(profile["profId"].get<std::string>());
  }
  static void Press(const Engine::Ref<Engine::Button>& button) { ActivityTest::Tap(At(button->gameObject())); }
  // The year picker opened from the form, its wheel moved one entry by a tap, and yes.
  std::string ChooseYear(ProfileForm* form) {
    Press(form->birthYButton);
    EXPECT_TRUE(years->gameObject()->activeSelf());
    Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
    auto* wheel = years->scrollingCalendar.Get();
    int centred = wheel->scroller->MinElementsNum();
    ActivityTest::Tap(At(wheel->entries[centred - 1].Get()));
    Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
    auto chosen = wheel->Current();
    Press(years->saveBtn);
    EXPECT_FALSE(years->gameObject()->activeSelf());
    return chosen;
  }
  void PressGender(ProfileForm* form, const char* name) {
    ActivityTest::Tap(At(form->genderSelect->transform()->Find(name)->gameObject()));
  }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }

  CreateKidsPopup* create = nullptr;
  EditKidsPopup* edit = nullptr;
  BirthYearPopup* years = nullptr;
  int refreshes = 0;
};

TEST_F(OlderFormsTest, TheOlderCreateFormStoresGenderAndBirthYear) {
  auto& store = DeviceStore({"Amy"});
  OpenHost();
  struct Case {
    std::string name;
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
    create->nameInputField->SetText(" " + c.name + " ");
    EXPECT_EQ(create->nameLimitCount->text(), std::to_string(c.name.size() + 2) + "/20");
    for (auto* gender : c.genders) PressGender(create, gender);
    auto year = ChooseYear(create);
    EXPECT_EQ(create->birthYText->text(), year);
    EXPECT_FALSE(create->birthYPlaceholder->activeSelf());
    // The carousel's index 4 centres avatar 5.
    Press(create->editBtn);
    create->charSelPopup->Open(4, create->charSelPopup->OnSelectFinish);
    Press(create->charSelPopup->selectBtn);
    EXPECT_EQ(create->imageFilename, "vaz_su_img_all_5");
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

TEST_F(OlderFormsTest, TheOlderCreateFormChecksInTheCreateOrderAndBackDiscards) {
  auto& store = DeviceStore({"Amy"});
  OpenHost();
  create->Open();
  Step();
  struct Case {
    std::string name, birth, message;
  };
  for (const auto& c : {Case{"  ", "", "NAME_EMPTY"}, Case{"Zoë", "2019", "COMMON_POPUP_PROFILE_ENG_NUM_ONLY"},
                        Case{"Amy", "", "POPUP_DUPLICATED_NAME"}, Case{"Mia", "", "PLEASE_ENTER_YOUR_BORN"}}) {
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

TEST_F(OlderFormsTest, TheOlderEditFormSendsOnlyChangesAndKeepsARefusedOneOnTheForm) {
  auto json = ServerProfile("p-1", "Mia", 100);
  auto record = ServerStore(json);
  ASSERT_TRUE(record);
  OpenHost();
  Engine::LogCapture log;
  int updates = 0;
  auto open = [&] {
    edit->Open("p-1", [&updates] { ++updates; });
    Step();
  };
  open();
  EXPECT_EQ(edit->nameInputField->text(), "Mia");
  EXPECT_EQ(edit->birthYText->text(), "2018");
  EXPECT_EQ(edit->genderSelect->Current(), ProfileInfo::Gender::GIRL);
  EXPECT_EQ(edit->imageFilename, "vaz_su_img_all_4");
  EXPECT_EQ(edit->avatarIndex, 3);
  // Unchanged: yes only closes.
  auto sent = peer.MessagesOf(1325).size();
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), Text("DO_YOU_WANT_TO_EDIT"));
  PressOk();
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
  EXPECT_EQ(peer.MessagesOf(1325).size(), sent);
  EXPECT_EQ(updates, 0);

  // A refused edit leaves the record and the form with the entries.
  open();
  PressGender(edit, "BOY");
  edit->nameInputField->SetText("Mira");
  peer.Inject({.kind = Peers::MessageServerPeer::FaultKind::Code, .value = 1309, .msgType = 1325});
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(record->name(), "Mia");
  EXPECT_EQ(record->gender(), ProfileInfo::Gender::GIRL);
  EXPECT_TRUE(edit->gameObject()->activeSelf());
  EXPECT_EQ(edit->nameInputField->text(), "Mira");
  EXPECT_EQ(updates, 0);
  peer.ClearFaults();

  // Accepted: the year from the picker, the gender and the name are stored.
  auto year = ChooseYear(edit);
  int before = refreshes;
  Press(edit->saveBtn);
  ASSERT_TRUE(WaitForBox());
  PressOk();
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !edit->gameObject()->activeSelf(); }));
  auto stored = ProfileManager::Instance()->GetProfileUUID("p-1");
  EXPECT_EQ(stored->name(), "Mira");
  EXPECT_EQ(stored->gender(), ProfileInfo::Gender::BOY);
  EXPECT_EQ(stored->birthYear(), year);
  EXPECT_EQ(peer.MessagesOf(1325).back()["gender"], 2);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(refreshes - before, 1);
  // No written line names the child or the birth year.
  for (auto& entry : log.Entries())
    for (const std::string& secret : {std::string("Mia"), std::string("Mira"), year})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

TEST_F(OlderFormsTest, TheOlderEditFormsAvatarIndexWrapsIntoTheSixPictures) {
  auto json = ServerProfile("p-1", "Mia", 100);
  json["avatar"] = 0;
  ASSERT_TRUE(ServerStore(json));
  OpenHost();
  edit->Open("p-1", nullptr);
  Step();
  // Avatar 0 opens the carousel at index -1; index 5 after a wrap shows picture 0 again.
  EXPECT_EQ(edit->avatarIndex, -1);
  struct Case {
    int index;
    int stored;
    std::string picture;
  };
  for (const auto& c : {Case{-1, 5, "vaz_su_img_all_0"}, Case{4, 4, "vaz_su_img_all_5"},
                        Case{11, 5, "vaz_su_img_all_0"}, Case{0, 0, "vaz_su_img_all_1"}}) {
    edit->OnEditProfileImgFinish(c.index);
    EXPECT_EQ(edit->avatarIndex, c.stored) << c.index;
    EXPECT_EQ(edit->imageFilename, c.picture) << c.index;
  }
}

TEST_F(OlderFormsTest, InTheKoreanEmbeddedEditionClosingReturnsToTheIntro) {
  DeviceStore({"Amy"});
  auto* rootObject = Engine::GameObject::Create("RootStandIn");
  Engine::DontDestroyOnLoad(rootObject);
  auto* nav = rootObject->AddComponent<FakeAppNavigator>();
  struct Case {
    int edition;
    std::vector<SceneLevel> entered;
  };
  for (const auto& c : {Case{1, {}}, Case{3, {SceneLevel::IntroScene}}}) {
    SetEdition(c.edition);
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
