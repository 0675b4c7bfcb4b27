#pragma once
// The one-colour paint bucket scene, built by code, and its registration.

namespace ZentriExerciseOneColor {

void RegisterScene();

}  // namespace ZentriExerciseOneColor
