#pragma once
// The photo walk's scene "Nature_scene", built in code: the scrolling scenery "BackView" with its
// "Background", the mascot "Kivo" on the path, the speech bubble "Bubble", the snapshot "Photo",
// the photo card "Frame" ("picture", "keyword"), the album strip "Collector", the hand "TutoHand",
// the back button and the manager on "GameManager".
namespace NatureScene {

void RegisterScene();

}  // namespace NatureScene
