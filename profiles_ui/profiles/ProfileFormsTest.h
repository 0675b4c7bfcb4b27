#pragma once
// Test fixture of the renewal create and edit forms: a host scene holding both forms and the
// calendar, the steps of a choice and of a save, and the child on the server. The steps on the
// server are in ProfileFormsServerTest.cpp.
#include <gtest/gtest.h>

#include <string>

#include "accounts/profiles/PeerJsonTest.h"
#include "activities/common/SceneKit.h"
#include "engine/popups/MessageBoxPopup.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/profiles/ProfileScreensTest.h"

namespace ProfilesUi {

class ProfileFormsTest : public ProfileScreensTest {
 protected:
  void OpenHost() {
    Engine::SceneManager::RegisterScene("FormHost", [](Engine::Scene) {
      auto* canvas = Activities::SceneKit::Canvas("Canvas");
      auto* hub =
          Activities::SceneKit::Rect("VAZKidsInformation_renewal", canvas->transform(), {}, {1000, 500});
      ProfileFormScene::MakeCreateForm(hub);
      ProfileFormScene::MakeEditForm(hub);
    });
    Engine::SceneManager::LoadScene("FormHost");
    Step();
    create = Engine::FindObjectOfType<VAZCreateKidsPopup_new>(true);
    edit = Engine::FindObjectOfType<VAZEditKidsPopup_new>(true);
    calendar = Engine::FindObjectOfType<VAZCalendarScrollPopup>(true);
  }
  static void Press(const Engine::Ref<Engine::Button>& button) {
    ActivityTest::Tap(ActivityTest::At(button->gameObject()));
  }
  // The calendar's choice, continued at once (the wheels report their centre every frame).
  void ChooseDate(const std::string& year, const std::string& month, const std::string& day) {
    ASSERT_TRUE(calendar->gameObject()->activeSelf());
    calendar->SetYear(year);
    calendar->SetMonth(month);
    calendar->SetDay(day);
    calendar->OnClickContinue();
  }
  void SaveAndAnswer(bool yes) {
    ASSERT_TRUE(WaitForBox());
    if (yes)
      PressOk();
    else {
      MessageBoxPopup::ClickNoButton();
      Settle();
    }
  }
  // The server's child "Mia" of that gender, with the fields of `extra` over it.
  JsonText ServerChildJson(int gender, const JsonText& extra = {});
  // The online store, signed in, over the peer holding `profile`; its current profile.
  ProfileRef ServerStore(const JsonText& profile);
  size_t Edits() const;

  VAZCreateKidsPopup_new* create = nullptr;
  VAZEditKidsPopup_new* edit = nullptr;
  VAZCalendarScrollPopup* calendar = nullptr;
};

}  // namespace ProfilesUi
