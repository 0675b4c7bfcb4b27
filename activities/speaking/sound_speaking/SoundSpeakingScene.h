#pragma once
// The sound-speaking scene, built in code. On "Canvas": the bridge ("Bridge") with the blank row
// ("BlankRow": "block_blank_0".."block_blank_5", "SilenceBlock", "MagicBlock") and the keyword's
// "PlayButton"; the block row ("BlockRow": "Block0".."Block3", each with "Letter0".."Letter2");
// "Step2Panel" and "Step4Panel" (keyword button, record, play, stamp, next and done);
// "KeywordDisplay" (two and three slots); the gauge and "BackButton". The manager's object is
// "SoundSpeakingManager".
namespace SoundSpeaking {

// Registers the scene (once) and the content table with the launcher.
void RegisterScene();

}  // namespace SoundSpeaking
