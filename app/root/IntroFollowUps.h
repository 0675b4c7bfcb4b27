#pragma once
// Where the intro's follow-ups of a later sign-in and sign-out are kept: the root object sets
// them when it is created, and the intro (`CommonIntroManager`, which names them) runs them.
#include <functional>

#include "platform/runtime/PerWorld.h"

struct IntroFollowUps {
  // After a sign-in: the profile popup scene.
  static Engine::PerWorld<std::function<void()>> onLogInCompleteOnboardingMove;
  // After a sign-out: the scene stack cleared, then the product introduction.
  static Engine::PerWorld<std::function<void()>> onLogOutCompleteProductIntroMove;
};
