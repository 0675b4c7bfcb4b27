#pragma once
// The rhyme picture-tracing scene, built in code. On "Canvas": "ImageBg", "ImageBase", "ImageLine",
// "BaseEffect"; "TraceSpace" (the touch space) with the line layer "Draw", the dots under "Points",
// the arrow "Arrow" (images "Sprite" and "Hand", later the character "Character"); the cover
// "BaseBG"; the effects "EffectIn" and "EffectEnd"; "BackButton".
namespace Rhyme {

// Registers the scene and the content table with the launcher.
void RegisterTraceScene();

}  // namespace Rhyme
