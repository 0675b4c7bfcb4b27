#pragma once
// The sentence-completion scene, built in code. On "Canvas": "World" (moved to scroll) with the
// stages "Stage0" and "Stage1" (each: "PipeParent" with the segments "Pipe<i>" and gaps "Gap<i>",
// the side pipes "L_sp"/"R_sp", "Water", "PipeRotate", and the bar "Examples" with rows "Row0",
// "Row1" holding the choices "Example<i>"), the sceneries "IntroScene" and "OutroScene" and the mark
// "IntroPos"; the counter "Counter", the hint bubble "HintBubble", the hand "Hand" and "BackButton".
namespace ReadSentence {

// Registers the scene and the content table with the launcher.
void RegisterScene();

}  // namespace ReadSentence
