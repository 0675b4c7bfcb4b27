#pragma once
// The primary pointer seen through the main camera: the nearest collider under it on a layer mask
// (one ray per frame, mask and pointer, shared by every caller of the world), and its world point
// at a given screen depth. The 3D drag handlers press, follow and drop with these.
#include "platform/runtime/Math.h"

namespace Engine {
class Collider;
}

namespace ZentriExerciseNumbers::PointerRay {

Engine::Collider* NearestUnderPointer(int mask);
// The pointer's screen x and y at screen depth `zCoord`, as a world point.
Engine::Vector3 PointerWorldPoint(float zCoord);
// The screen depth of a world point seen from the main camera; 0 without one.
float ScreenDepth(Engine::Vector3 world);
// A press began this frame and the main camera's first hit under the pointer is `collider`'s
// object (an enabled collider only).
bool PressedOn(const Engine::Collider* collider);

}  // namespace ZentriExerciseNumbers::PointerRay
