#pragma once
// The page curl: the current page's texture and the texture of the page a turn reveals laid on
// four images; while a corner is dragged (or an automatic turn sweeps it) the turning page folds
// along the perpendicular bisector of the corner and the lifted book corner, the flat part
// clipped by a rotated clipping rectangle, the turned part following the corner, a shadow along
// the fold. A released drag completes the turn or falls back by which bottom corner is nearer.
//
// The turn regions are invisible areas over each page that recognise a horizontal fling of a
// finger or the mouse and hand it to the book.
#include "books/reader/BookAnimator.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VeskBook2::Books {

class Book;

enum class FlipDirection { None = 0, Left = 1, Right = 2 };
enum class PageSide { Left = 0, Right = 1 };

class BookAnimatorCurl : public BookAnimator {
 public:
  Engine::Ref<Engine::RectTransform> pagesParent, clippingPlane, nextPageClip, shadowLeft, shadowRight;
  Engine::Ref<Engine::RawImage> leftPageImage, rightPageImage, nextLeftPageImage, nextRightPageImage;
  float smoothTime = 0.5f;
  float tweenTime = 0.15f;
  bool useShadowEffect = true;

  bool IsAnimating() const override { return isDragging_ || tweening_; }
  bool IsDragged() const override { return isDragging_; }
  void SetTexturesDirty() override;
  void Iniinitialize() override;
  bool DragLeftPage() override;
  bool DragRightPage(bool hint) override;
  void UpdateDragging(Engine::Vector2 point) override;
  void StopDragging(bool cancel) override;
  void OnNextPageButton() override { BeginAuto(FlipDirection::Left, false); }
  void OnBackPageButton() override { BeginAuto(FlipDirection::Right, false); }
  void OnFirstPageButton() override { BeginAuto(FlipDirection::Right, true); }
  // Restarts the automatic sweep without changing the direction.
  void AutoPageSet();

  FlipDirection Direction() const { return flipDirection_; }
  bool IsHint() const { return isHint_; }
  Engine::Vector3 Corner() const { return corner_; }
  Engine::Vector3 DestinationPosition() const { return destinationPosition_; }
  Engine::Vector3 SpineBottom() const { return spineBottom_; }
  Engine::Vector3 SpineTop() const { return spineTop_; }
  Engine::Vector3 EdgeBottomLeft() const { return edgeBottomLeft_; }
  Engine::Vector3 EdgeBottomRight() const { return edgeBottomRight_; }
  float PageWidthLocalSpace() const { return pageWidthLocalSpace_; }
  float DiagonalLength() const { return diagonalLength_; }
  // Places the corner for a target point in the book's local space.
  void UpdatePageCurl(Engine::Vector3 target);
  // The geometry from the book's rectangle (done at start).
  void SetUp();

 protected:
  void Start() override { SetUp(); }
  void Update() override;

 private:
  void BeginAuto(FlipDirection direction, bool goToFirst);
  void StartTween(Engine::Vector3 target, bool forward);
  Engine::Routine Tween(Engine::Vector3 from, Engine::Vector3 to, bool forward);
  void OnTweenFinished();
  void Show(Engine::Component* c, bool on);
  // The resting images back at anchored position and size delta zero, no rotation, scale one.
  void PutNextPagesHome();

  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Book> book_;
  FlipDirection flipDirection_ = FlipDirection::None;
  bool isDragging_ = false, isHint_ = false, tweening_ = false;
  Engine::Vector3 lastDragPosition_, destinationPosition_, dragSmoothVelocity_;
  Engine::Vector3 spineBottom_, spineTop_, edgeBottomLeft_, edgeBottomRight_, corner_;
  float pageWidthLocalSpace_ = 0, diagonalLength_ = 0;
  bool autoPageCurl_ = false, goToFirst_ = false;
  float autoPageCurlTime_ = 0;
  Engine::RoutineHandle tween_;
};

class BookPageTurnRegion : public Engine::MonoBehaviour {
 public:
  static constexpr float DragPageDirectionThreshold = 0.65f;
  PageSide page = PageSide::Right;
  float dragThreshold = 1;
  Engine::Ref<Engine::Camera> regionCamera;
  Engine::Ref<Engine::GameObject> inputBlocker;

  PageSide Page() const { return page; }
  Engine::Vector2 DragDireciton() const {
    return page == PageSide::Left ? Engine::Vector2(1, 0) : Engine::Vector2(-1, 0);
  }
  bool IsDragging() const { return isDragging_; }
  float ScreenDpi() const { return screenDpi_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool HandleTouches();
  void HandleMouse();
  bool InRegion(Engine::Vector2 point) const;
  bool Flung(Engine::Vector2 movement, float seconds, bool inclusive) const;
  void BeginDrag(int finger, Engine::Vector2 position);
  void EndDrag();

  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Book> book_;
  float screenDpi_ = 96;
  bool pressedInRegion_ = false, isDragging_ = false;
  Engine::Vector2 lastDragPoint_;
  int draggingFingerID_ = -1;
  Engine::Vector2 lastMousePosition_;
  float lastMouseUpdate_ = 0;
};

}  // namespace VeskBook2::Books
