#pragma once
// The listening quiz time's scene, built in code: the manager on "QuizTimeManager", the canvas's
// "Panels" (triggers "show" and "hide") with "ImagePanel" (the frame "Blank_frame", its
// "Outline", the "AnswerImage") and "LetterPanel" (the word's "Row", the copied templates and,
// while the row is empty, the speaker "Listen" that says the keyword again), the counter
// "GameCount" on its gold plate, the bar "BottomBar" of three slots "Answer_0".."Answer_2" (each
// "image" and "txt"), the effect and the back button. Letter pictures of the word are drawn by code
// when no resource holds them.
#include "platform/scene/Scene.h"

namespace QuizTimeScene {

void BuildScene(Engine::Scene scene);
void RegisterScene();
// The letter pictures "SoundQuizTimeRes/s_qt_d01_img_<letter>" (and "_upper"), where missing.
void RegisterLetterPictures();

}  // namespace QuizTimeScene
