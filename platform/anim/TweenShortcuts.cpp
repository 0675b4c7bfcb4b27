/*
 * Turns calls on a component into value tweens: the public functions choose how one property is
 * read and written, and pass that to the tween engine through Make, MakeRotate, MakePunch or
 * MakeShake, or straight to its jump and path builders. The callbacks hold a Ref to the component
 * and test it before each use, so after the component's destruction they read a zero value and
 * write nothing. Bind then ties the finished tween to the component and its game object, which is
 * how kills and scene lookups find it. A null component throws before any tween is made.
 */
#include "platform/anim/TweenShortcuts.h"

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

// Binds a tween to a component: target, owner, and death with it.
template <class C>
Tween& Bind(Tween& tween, C* component) {
  // The alive test keeps its own copy of the Ref, so it can be asked long after this call. Passing
  // typed pointers selects the overloads for scene objects, which also bind the tween to a game
  // object and so to its scene. The component is dereferenced here, so callers must run Require
  // first.
  Ref<C> ref(component);
  tween.SetTarget(component, [ref] { return static_cast<bool>(ref); }).SetOwner(component->gameObject());
  return tween;
}

// Rejects null at the call that caused it, under the given parameter name, rather than at the
// first dereference in Bind. Returns the pointer so that the check can be used inside an
// expression.
template <class C>
C* Require(C* component, const char* name) {
  if (!component) throw ArgumentNullException(name);
  return component;
}

// T is deduced from the end value and selects the Tweens::To overload: a float `to` gives a float
// tween even on a vector property, with `get` and `set` picking out the one coordinate. Both
// receive a reference, so they may only be called once the Ref has been tested.
template <class C, class T, class Get, class Set>
Tween Make(C* component, T to, float duration, Get get, Set set) {
  Require(component, "target");
  Ref<C> ref(component);
  Tween tween = Tweens::To(std::function<T()>([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; }),
                           std::function<void(T)>([ref, set](T v) {
                             if (ref) set(*ref.Get(), v);
                           }),
                           to, duration);
  return Bind(tween, component);
}

// Rotations go through Euler angles. The short way moves the end to within 180° of the start;
// beyond 360 keeps the end as given, so the turn can exceed a full circle.
Tween MakeRotate(Transform* t, Vector3 to, float duration, bool local, RotateMode mode) {
  Require(t, "target");
  Ref<Transform> ref(t);
  // Shared by the two lambdas below: the getter fills both vectors when the tween starts and the
  // setter reads them on each frame. Shared ownership keeps them alive for as long as either
  // callback exists.
  auto start = std::make_shared<Vector3>();
  auto end = std::make_shared<Vector3>();
  // The engine tweens a single progress number from 0 to 1, not the angles. The getter is called
  // for its side effect: it runs when the tween starts, after any delay, so the turn begins at the
  // angles the transform has then.
  Tween tween = Tweens::To(std::function<float()>([ref, start, end, to, local, mode]() -> float {
                             // From z = 0 to 350, the short way has DeltaAngle give -10, so the
                             // end is -10 and the transform turns 10° back; FastBeyond360 keeps
                             // 350 and turns nearly full circle forwards.
                             if (ref) {
                               *start = local ? ref->localEulerAngles() : ref->eulerAngles();
                               *end = mode == RotateMode::FastBeyond360
                                          ? to
                                          : Vector3(start->x + Mathf::DeltaAngle(start->x, to.x),
                                                    start->y + Mathf::DeltaAngle(start->y, to.y),
                                                    start->z + Mathf::DeltaAngle(start->z, to.z));
                             }
                             return 0.0f;
                           }),
                           std::function<void(float)>([ref, start, end, local](float e) {
                             if (!ref) return;
                             // Unclamped, so an ease that overshoots can carry the turn past its
                             // end: at e = 1.1 a turn from 0 to 90 stands at 99.
                             Vector3 v = Vector3::LerpUnclamped(*start, *end, e);
                             if (local)
                               ref->SetLocalEulerAngles(v);
                             else
                               ref->SetEulerAngles(v);
                           }),
                           1.0f, duration);
  return Bind(tween, t);
}

// The local scale (0), position (1) or Euler angles (2) of a transform, as a tween reads and
// writes them; a destroyed transform reads as zero and ignores writes.
struct LocalVector {
  Ref<Transform> ref;
  int what;
  // Called without arguments the object reads, called with a vector it writes, so one value can
  // serve the engine as both getter and setter.
  Vector3 operator()() const {
    if (!ref) return Vector3();
    // Numbers other than 0 and 1 fall through to the Euler angles. The writer below must test the
    // cases the same way, or a tween would read one property and write another.
    return what == 0 ? ref->localScale() : what == 1 ? ref->localPosition() : ref->localEulerAngles();
  }
  void operator()(Vector3 v) const {
    if (!ref) return;
    if (what == 0)
      ref->SetLocalScale(v);
    else if (what == 1)
      ref->SetLocalPosition(v);
    else
      ref->SetLocalEulerAngles(v);
  }
};

// `what` is LocalVector's selector. Each std::function stores its own copy of `access`, so the
// local may go out of scope while the tween runs.
Tween MakePunch(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, int what) {
  Require(t, "target");
  LocalVector access{Ref<Transform>(t), what};
  Tween tween = Tweens::Punch(access, access, punch, duration, vibrato, elasticity);
  return Bind(tween, t);
}

// Takes strength before duration, the reverse of the public shake functions, so their arguments
// swap places on the way in.
Tween MakeShake(Transform* t, Vector3 strength, float duration, int vibrato, int what, float randomness = 0) {
  Require(t, "target");
  LocalVector access{Ref<Transform>(t), what};
  Tween tween = Tweens::Shake(access, access, strength, duration, vibrato, randomness);
  return Bind(tween, t);
}

}  // namespace

Tween TweenMove(Transform* t, Vector3 to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
Tween TweenMoveX(Transform* t, float to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.position().x; },
      [](Transform& x, float v) {
        // y and z are read again on every write, so an x tween and a y tween can run on one
        // transform together. Values saved at the start would undo the other tween's movement.
        x.SetPosition({v, x.position().y, x.position().z});
      });
}
Tween TweenMoveY(Transform* t, float to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.position().y; },
      [](Transform& x, float v) {
        x.SetPosition({x.position().x, v, x.position().z});
      });
}
Tween TweenLocalMove(Transform* t, Vector3 to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}
// Relative to the parent, so a parent that moves meanwhile carries the object along, where
// TweenMoveX would hold it to a world x.
Tween TweenLocalMoveX(Transform* t, float to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.localPosition().x; },
      [](Transform& x, float v) {
        Vector3 p = x.localPosition();
        x.SetLocalPosition({v, p.y, p.z});
      });
}
Tween TweenLocalMoveY(Transform* t, float to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.localPosition().y; },
      [](Transform& x, float v) {
        Vector3 p = x.localPosition();
        x.SetLocalPosition({p.x, v, p.z});
      });
}
Tween TweenRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
  return MakeRotate(t, to, d, false, mode);
}
Tween TweenLocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
  return MakeRotate(t, to, d, true, mode);
}
Tween TweenScale(Transform* t, Vector3 to, float d) {
  return Make(
      t, to, d, [](Transform& x) { return x.localScale(); },
      [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
// The end is uniform but each axis leaves from its own start: a scale of (1, 2, 4) tweened to 2
// passes (1.5, 2, 3) halfway on a linear ease.
Tween TweenScale(Transform* t, float to, float d) { return TweenScale(t, Vector3(to, to, to), d); }
Tween TweenPunchScale(Transform* t, Vector3 p, float d, int v, float e) {
  return MakePunch(t, p, d, v, e, 0);
}
Tween TweenPunchPosition(Transform* t, Vector3 p, float d, int v, float e) {
  return MakePunch(t, p, d, v, e, 1);
}
Tween TweenPunchRotation(Transform* t, Vector3 p, float d, int v, float e) {
  return MakePunch(t, p, d, v, e, 2);
}
// Changes the local position, as TweenPunchPosition does, while TweenMove and TweenJump work in
// world space.
Tween TweenShakePosition(Transform* t, float d, Vector3 s, int v, float r) {
  return MakeShake(t, s, d, v, 1, r);
}
Tween TweenShakeScale(Transform* t, float d, Vector3 s, int v) { return MakeShake(t, s, d, v, 0); }
Tween TweenShakeRotation(Transform* t, float d, Vector3 s, int v) { return MakeShake(t, s, d, v, 2); }

Tween TweenJump(Transform* t, Vector3 to, float power, int jumps, float d) {
  Require(t, "target");
  Ref<Transform> ref(t);
  Tween tween = Tweens::Jump([ref] { return ref ? ref->position() : Vector3(); },
                             [ref](Vector3 v) {
                               if (ref) ref->SetPosition(v);
                             },
                             to, power, jumps, d);
  return Bind(tween, t);
}

// `to` is read in the parent's space here, not in the world's as in TweenJump.
Tween TweenLocalJump(Transform* t, Vector3 to, float power, int jumps, float d) {
  Require(t, "target");
  Ref<Transform> ref(t);
  Tween tween = Tweens::Jump([ref] { return ref ? ref->localPosition() : Vector3(); },
                             [ref](Vector3 v) {
                               if (ref) ref->SetLocalPosition(v);
                             },
                             to, power, jumps, d);
  return Bind(tween, t);
}

Tween TweenPath(Transform* t, std::vector<Vector3> points, float d, PathType type, int resolution) {
  Require(t, "target");
  Ref<Transform> ref(t);
  // The start point comes from the getter, so `points` need not contain the current position.
  Tween tween = Tweens::Path([ref] { return ref ? ref->position() : Vector3(); },
                             [ref](Vector3 v) {
                               if (ref) ref->SetPosition(v);
                             },
                             std::move(points), d, type, resolution);
  return Bind(tween, t);
}

Tween TweenLocalPath(Transform* t, std::vector<Vector3> points, float d, PathType type, int resolution) {
  Require(t, "target");
  Ref<Transform> ref(t);
  Tween tween = Tweens::Path([ref] { return ref ? ref->localPosition() : Vector3(); },
                             [ref](Vector3 v) {
                               if (ref) ref->SetLocalPosition(v);
                             },
                             std::move(points), d, type, resolution);
  return Bind(tween, t);
}

Tween TweenFade(Graphic* g, float alpha, float d) {
  return Make(
      g, alpha, d, [](Graphic& x) { return x.color().a; },
      [](Graphic& x, float a) {
        // Only alpha is replaced in a freshly read colour, so changes made to red, green and blue
        // during the fade survive. A TweenColor on the same graphic writes alpha too, and
        // whichever writes later in the frame wins.
        Color c = x.color();
        c.a = a;
        x.SetColor(c);
      });
}
// The alpha of `to` counts as well: a target of (1, 0, 0, 0) turns the graphic red and fades it
// out.
Tween TweenColor(Graphic* g, Color to, float d) {
  return Make(
      g, to, d, [](Graphic& x) { return x.color(); }, [](Graphic& x, Color c) { x.SetColor(c); });
}
Tween TweenFade(CanvasGroup* group, float alpha, float d) {
  return Make(
      group, alpha, d, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; });
}
// Values are not clamped here, so an end or an overshooting ease outside 0..1 reaches
// SetFillAmount as it is.
Tween TweenFillAmount(Image* image, float to, float d) {
  return Make(
      image, to, d, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); });
}
Tween TweenAnchorPos(RectTransform* r, Vector2 to, float d) {
  return Make(
      r, to, d, [](RectTransform& x) { return x.anchoredPosition(); },
      [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); });
}
Tween TweenAnchorPosX(RectTransform* r, float to, float d) {
  return Make(
      r, to, d, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, float v) {
        // Keeps the y of the moment, so this can run beside TweenAnchorPosY.
        x.SetAnchoredPosition({v, x.anchoredPosition().y});
      });
}
Tween TweenAnchorPosY(RectTransform* r, float to, float d) {
  return Make(
      r, to, d, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, float v) {
        x.SetAnchoredPosition({x.anchoredPosition().x, v});
      });
}
Tween TweenSizeDelta(RectTransform* r, Vector2 to, float d) {
  return Make(
      r, to, d, [](RectTransform& x) { return x.sizeDelta(); },
      [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); });
}

}  // namespace Engine
