#include "app/slides/ProductIntroduction.h"

#include <gtest/gtest.h>

#include "accounts/service/AccountManager.h"
#include "app/root/AppTest.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class ProductIntroductionTest : public AppTest {};

// Nobody is signed in: the intro leads here, and each button opens the account screens in its state.
TEST_F(ProductIntroductionTest, SignUpAndSignInOpenTheAccountScreensInTheirState) {
  struct Case {
    const char* button;
    bool signUp;
  };
  StartApp();
  for (auto [button, signUp] :
       {Case{"ProductIntroduction/SignUpButton", true}, Case{"ProductIntroduction/SignInButton", false}}) {
    ASSERT_TRUE(WaitForScene("ProductIntroductionScene")) << button;
    *CommonGlobalStateData::showSignUp = !signUp;
    auto* found = Engine::GameObject::Find(button);
    ASSERT_NE(found, nullptr) << button;
    found->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(WaitForScene("Account")) << button;
    EXPECT_EQ(*CommonGlobalStateData::showSignUp, signUp) << button;
    // Back to the introduction for the next case.
    App()->NextSceneChange(SceneLevel::ProductIntroductionScene);
  }
}

// After a finished password reset the screen says so once, and the next sign-in page starts with
// the address; a phone reset keeps no address.
TEST_F(ProductIntroductionTest, AFinishedPasswordResetIsSaidOnceAndKeepsTheAddress) {
  StartApp();
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  EXPECT_EQ(Engine::GameObject::Find("ProductIntroduction/Card/Notice"), nullptr);
  Common::AccountManager::NoteFinishedReset("parent@example.com", true);
  App()->NextSceneChange(SceneLevel::ProductIntroductionScene);
  ASSERT_TRUE(
      StepUntil([] { return Engine::GameObject::Find("ProductIntroduction/Card/Notice") != nullptr; }));
  auto* notice = Engine::GameObject::Find("ProductIntroduction/Card/Notice")->GetComponent<Engine::Text>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), CommonExtension::ToLocalizedText("COMMON_SUCCESS_RESET_PASSWORD"));
  EXPECT_EQ(Common::AccountManager::TakeKeptUser(), "parent@example.com");
  EXPECT_EQ(Common::AccountManager::TakeKeptUser(), "");
  EXPECT_EQ(Common::AccountManager::TakeNotice(), "");
  Common::AccountManager::NoteFinishedReset("+821012345678", false);
  EXPECT_EQ(Common::AccountManager::TakeKeptUser(), "");
  EXPECT_EQ(Common::AccountManager::TakeNotice(), "COMMON_SUCCESS_RESET_PASSWORD");
}

}  // namespace
