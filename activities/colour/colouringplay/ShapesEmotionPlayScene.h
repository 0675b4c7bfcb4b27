#pragma once
// The shapes play scene "Exercise_ShapesColoringPlay", built in code: the emotion view (the two
// shapes on a sliding stage, the arrows, the emotion stickers, done, the hand), the keyword view
// (a slot and a keyword picture per shape, done), the fader, the picture capture and the back
// button, with the manager on "ShapesColoringPlayManager".
namespace ShapesEmotionPlay {

void RegisterScene();

}  // namespace ShapesEmotionPlay
