#pragma once
// Tweens of scene objects: transforms, graphics, canvas groups and rectangles. Each tween's
// target is the component it changes and its owner that component's object, so
// Tweens::Kill(component) and Tweens::KillByOwner(gameObject) stop them, and they die with it.
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/runtime/Math.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

Tween TweenMove(Transform* t, Vector3 to, float duration);
Tween TweenMoveX(Transform* t, float to, float duration);
Tween TweenMoveY(Transform* t, float to, float duration);
Tween TweenLocalMove(Transform* t, Vector3 to, float duration);
Tween TweenLocalMoveX(Transform* t, float to, float duration);
Tween TweenLocalMoveY(Transform* t, float to, float duration);
// How a rotation tween reaches its Euler angles: the shorter way round each axis, or each
// component from the current angles to the given ones as written (720 about y: two full turns).
enum class RotateMode { Fast, FastBeyond360 };

// Euler angles in degrees.
Tween TweenRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenScale(Transform* t, Vector3 to, float duration);
Tween TweenScale(Transform* t, float to, float duration);
Tween TweenPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// `randomness`: see Tweens::Shake.
Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 0);
Tween TweenShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10);
Tween TweenShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10);
Tween TweenJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
Tween TweenLocalJump(Transform* t, Vector3 to, float jumpPower, int numJumps, float duration);
Tween TweenPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::Linear, int resolution = 10);
Tween TweenLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                     PathType type = PathType::Linear, int resolution = 10);

// Alpha of a graphic's colour (images, texts, raw images).
Tween TweenFade(Graphic* g, float alpha, float duration);
Tween TweenColor(Graphic* g, Color to, float duration);
Tween TweenFade(CanvasGroup* group, float alpha, float duration);
Tween TweenFillAmount(Image* image, float to, float duration);
Tween TweenAnchorPos(RectTransform* rect, Vector2 to, float duration);
Tween TweenAnchorPosX(RectTransform* rect, float to, float duration);
Tween TweenAnchorPosY(RectTransform* rect, float to, float duration);
Tween TweenSizeDelta(RectTransform* rect, Vector2 to, float duration);

}  // namespace Engine
