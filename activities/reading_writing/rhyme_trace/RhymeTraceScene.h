#pragma once
// The rhyme picture-tracing scene, built in code. On "Canvas": "ImageBg", "ImageBase", "ImageLine",
// "BaseEffect"; "TraceSpace" (the touch space) with the line layer "Draw", the dots under "Points",
// the arrow "Arrow" (images "Sprite" and "Hand", later the character); the cover "BaseBG" (where
// the character comes in); the effects "EffectIn" and "EffectEnd"; "ScreenCapture"; "BackButton".
// When no resource gives the row's character template, a flat stand-in is registered for it.
namespace Rhyme {

// Registers the scene and the content table with the launcher.
void RegisterTraceScene();

}  // namespace Rhyme
