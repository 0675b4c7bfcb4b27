#pragma once
// The phonics sticker-quiz scene, built in code: the manager on "StickerQuizManager" (with the
// frame's state and the drag-path sampler), the canvas's "GamePanel" (the stage) with the quests
// "Quest_0".."Quest_3" (each "Keyword", "Blank_image"/"Outline", "FrontText",
// "Blank_letter"/"Outline", "Text"), the letter box "LetterBg" and the bar "BottomBar" of four
// slots "Answer_0".."Answer_3" (each "image", "outline", "shadow"), the effect and the back button.
// The 52 letter pictures of the bar and their outlines are drawn by code.
#include "platform/scene/Scene.h"

namespace StickerQuizPhonicsScene {

void BuildScene(Engine::Scene scene);
// The letter pictures "quiz_phonics_btn_{lower|upper}_{letter}" and their "_outline" companions.
void RegisterLetterPictures();
// Registers the scene under its name and its content table with the launcher.
void RegisterScene();

}  // namespace StickerQuizPhonicsScene
