#pragma once
// The talk-writing scene, built in code: a canvas with the sky and the water, the moving world
// ("Standard") holding the bridges ("Stages"), the character ("Character") and the keyboard
// ("Keyboard", above the bridges), then "BackButton", "Gauge" and the tutorial hand ("Hand").
namespace TalkWriting {

// Registers the scene and the content table with the launcher.
void RegisterScene();

}  // namespace TalkWriting
