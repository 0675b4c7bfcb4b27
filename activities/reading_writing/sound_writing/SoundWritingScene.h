#pragma once
// The sound-writing scene, built in code: "Main Camera"; a canvas with the island panel ("Depth01":
// the islands "Land0".."Land2", Kivo, the jump points and height markers), the keyboard panel
// ("Depth02": the word sign with its letter slots and the keys), the writing panel ("Depth03": the
// free writing board), "BackButton", "Gauge" and the hint hand "Cursor".
namespace SoundWriting {

// Registers the scene and the content table with the launcher.
void RegisterScene();

}  // namespace SoundWriting
