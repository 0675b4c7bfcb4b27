#pragma once
// The read-writing scene, built in code: "Main Camera"; the world ("World") with the two panels
// ("Panel0", "Panel1", three signs "Sign0".."Sign2" each) on their slots, the character ("Player",
// its button "Button") and the complete zone ("CompleteZone"); the free writing board ("Board",
// on its own canvas that follows the camera); "BackButton", "Gauge" and the hint hand "Cursor".
namespace ReadWriting {

// Registers the scene and the content table with the launcher.
void RegisterScene();

}  // namespace ReadWriting
