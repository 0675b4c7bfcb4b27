#pragma once
// Test fixture of the older create and edit forms: a host scene holding both forms and the year
// picker, the device and server stores, and the steps of a choice. The server store is in
// OlderFormsServerTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/profiles/PeerJsonTest.h"
#include "accounts/profiles/ProfileStoreTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/state/CommonGlobalStateData.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/CreateKidsPopup.h"
#include "profiles_ui/forms/EditKidsPopup.h"
#include "profiles_ui/forms/GenderSelect.h"

namespace ProfilesUi {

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
    if (auto settings = CommonGlobalStateData::assetbundleSettings()) settings->accountType = type;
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
  // The online store, signed in, over the peer holding `profile`; that profile's record.
  ProfileRef ServerStore(const JsonText& profile);
  static void Press(const Engine::Ref<Engine::Button>& button) {
    ActivityTest::Tap(ActivityTest::At(button->gameObject()));
  }
  // The year picker opened from the form, its wheel moved one entry by a tap, and yes.
  std::string ChooseYear(ProfileForm* form) {
    Press(form->birthYButton);
    EXPECT_TRUE(years->gameObject()->activeSelf());
    Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
    auto* wheel = years->scrollingCalendar.Get();
    int centred = wheel->scroller->MinElementsNum();
    ActivityTest::Tap(ActivityTest::At(wheel->entries[centred - 1].Get()));
    Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
    auto chosen = wheel->Current();
    Press(years->saveBtn);
    EXPECT_FALSE(years->gameObject()->activeSelf());
    return chosen;
  }
  void PressGender(ProfileForm* form, const char* name) {
    ActivityTest::Tap(ActivityTest::At(form->genderSelect->transform()->Find(name)->gameObject()));
  }
  static std::string Text(const char* key) { return CommonExtension::ToLocalizedText(key); }

  CreateKidsPopup* create = nullptr;
  EditKidsPopup* edit = nullptr;
  BirthYearPopup* years = nullptr;
  int refreshes = 0;
};

}  // namespace ProfilesUi
