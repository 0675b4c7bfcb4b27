#pragma once
// Companion of a horizontal list of fixed-size cells: press-and-hold arrows that glide the list
// to its start or end at 69 × `scrollSensitive` units a second, a 0.3-second run-on after the
// finger lifts, and automatic scrolling that brings a cell into view.
#include <functional>

#include "platform/anim/Tween.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class ScrollRectEnsureVisible : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::ScrollRect> mScrollRect;
  Engine::Ref<Engine::RectTransform> _MaskTransform;
  Engine::Ref<Engine::RectTransform> mContent;
  Engine::RoutineHandle currentCoroutine;
  float _AnimTime = 0;
  float maxContentPos = 0;
  float scrollSensitive = 1;
  float cell_x = 0;
  float spacing_x = 0;

  void SetScrollView(Engine::ScrollRect* rect);
  // Called with true on press and false on release.
  void PressLeftButton(bool onPress);
  void PressRightButton(bool onPress);
  void MoveTween(float end, float time, std::function<void()> moveEnd);
  void AutoScroll(std::function<void()> finish, Engine::RectTransform* target);
  void CenterOnItem(std::function<void()> finish, Engine::RectTransform* target);

 private:
  void ChangeCoroutine(Engine::Routine task);
  Engine::Routine SlideDelay();
  float ContentX() const { return mContent ? mContent->localPosition().x : 0; }
};
