#include "app/slides/ProductIntroduction.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "appbase/state/AppEdition.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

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
    *AppEdition::showSignUp = !signUp;
    auto* found = Engine::GameObject::Find(button);
    ASSERT_NE(found, nullptr) << button;
    found->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(WaitForScene("Account")) << button;
    EXPECT_EQ(*AppEdition::showSignUp, signUp) << button;
    // Back to the introduction for the next case.
    App()->NextSceneChange(SceneLevel::ProductIntroductionScene);
  }
}

}  // namespace
