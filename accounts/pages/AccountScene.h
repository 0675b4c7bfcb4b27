#pragma once
// The account scene ("Account"), built in code: the title bar "TitleText", the back button
// "BackButton", the page manager on "AccountPageManager" and every account page under it, each an
// object named after its type holding the elements the pages name ("emailInputField",
// "logInButton", ...). The manager opens the first page when it starts.
#include "platform/scene/Scene.h"

namespace Common {
class AccountPageManager;
}

namespace AccountScene {

inline constexpr const char* kSceneName = "Account";

void BuildScene(Engine::Scene scene);
// Registers the scene's builder under its name (replacing the placeholder), with the terms view
// scene "TermsView" and the sign-in popup scene "SignInPopup".
void RegisterScene();
// The manager of the loaded scene, or none.
Common::AccountPageManager* Manager();

}  // namespace AccountScene
