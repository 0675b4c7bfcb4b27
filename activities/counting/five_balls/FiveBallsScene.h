#pragma once
// The five balls scene, built in code: the court ("Court", "Floor"), the goal ("Goal", bool "goal"),
// the character's holder "Rusk" with its shadow "RuskShadow" and the dribble shadow "DribbleShadow",
// the draggable "Ball" on "Touch" with its points "StartPoint" and "BallPoint", the flying
// "ShootBall", the row of "FinalBall0".."FinalBall4", the burst "FxExplosion", and on "Canvas" the
// hands "TapHand" and "DragHand" and "BackButton".
inline constexpr const char* kFiveBallsSceneName = "Zentri_Exercise_Numbers_FiveBalls";

// Registers the scene (once) and the content table with the launcher.
void RegisterFiveBallsScene();
