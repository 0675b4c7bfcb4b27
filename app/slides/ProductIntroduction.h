#pragma once
// The product introduction (scene `ProductIntroductionScene`), where the intro sends the user when
// nobody is signed in: the app's name with a sign-up and a sign-in button, which open the account
// screens in the sign-up or the sign-in state, as the introduction slide show's buttons do.
#include "platform/scene/Scene.h"

namespace ProductIntroduction {

void BuildScene(Engine::Scene scene);

}  // namespace ProductIntroduction
