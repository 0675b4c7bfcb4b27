#pragma once
// The page-turn animator the book controller drives: drags of either page, automatic turns by
// the buttons, and the textures of the page shown and of the page a turn reveals.
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Books {

class BookAnimator : public Engine::MonoBehaviour {
 public:
  virtual bool IsAnimating() const = 0;
  virtual bool IsDragged() const = 0;
  virtual void SetTexturesDirty() = 0;
  // Back to rest; a running tween is not stopped.
  virtual void Iniinitialize() = 0;
  virtual bool DragLeftPage() = 0;
  virtual bool DragRightPage(bool hint) = 0;
  // A screen point as the new drag target.
  virtual void UpdateDragging(Engine::Vector2 point) = 0;
  // `cancel`: back to rest; otherwise finish or fall back by the drag's position.
  virtual void StopDragging(bool cancel) = 0;
  virtual void OnNextPageButton() = 0;
  virtual void OnBackPageButton() = 0;
  virtual void OnFirstPageButton() = 0;
};

}  // namespace VeskBook2::Books
