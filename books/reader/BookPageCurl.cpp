/*
 * Draws a page curl that follows a finger and detects the drags that begin it. BookPageTurnRegion
 * reads touches or the mouse and tells the Book when a drag begins, moves and ends;
 * BookAnimatorCurl has the matching steps in DragRightPage or DragLeftPage, UpdateDragging and
 * StopDragging. SetUp has to come first, because it measures the points that the curl is computed
 * from. StopDragging starts a tween that finishes the turn or takes it back, and OnTweenFinished
 * restores the resting layout. While flipDirection_ is None, UpdatePageCurl does nothing.
 */
#include "books/reader/BookPageCurl.h"

#include <cmath>
#include <utility>

#include "books/reader/Book.h"
#include "platform/input/Input.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace VeskBook2::Books {

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kAutoTurnSeconds = 0.8f;

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, v.y, 0}; }

void ParentTo(Engine::Component* child, Engine::Component* parent) {
  // Already there: a move that keeps the world placement would change nothing but cost the math.
  if (child && parent && child->transform()->parent() != parent->transform())
    child->transform()->SetParent(parent->transform(), true);
}

void WorldRotationZ(Engine::Component* c, float degrees) {
  if (c) c->transform()->SetRotation(Engine::Quaternion::Euler({0, 0, degrees}));
}

void Pivot(Engine::RectTransform* rect, Engine::Vector2 pivot) {
  if (rect) rect->SetPivot(pivot);
}

}  // namespace

void BookAnimatorCurl::Show(Engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void BookAnimatorCurl::PutNextPagesHome() {
  for (auto* image : {nextLeftPageImage.Get(), nextRightPageImage.Get()}) {
    auto* rect = image ? image->rectTransform() : nullptr;
    if (!rect) continue;
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    image->transform()->SetRotation(Engine::Quaternion::identity());
    image->transform()->SetLocalScale({1, 1, 1});
  }
}

void BookAnimatorCurl::SetUp() {
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  auto* canvas = GetComponentInParent<Engine::Canvas>();
  canvas_ = canvas ? canvas->rootCanvas() : nullptr;
  book_ = GetComponent<Book>();
  float scale = canvas_ ? canvas_->scaleFactor() : 1;
  auto size = rectTransform_ ? rectTransform_->rect().size() : Engine::Vector2();
  // Half the width less half a unit, and the full height, both scaled by the canvas. With scale 2
  // and a size of 1000 by 600, w is 999.5 and h is 1200; dividing by the scale later gives w2 =
  // 499.75 and h2 = 600.
  float w = (scale * size.x - 1) / 2, h = scale * size.y;
  auto p = transform()->position();
  auto local = [&](float x, float y) { return Flat(transform()->InverseTransformPoint({x, y, p.z})); };
  // The points are laid out around the transform's position, so this takes that position as the
  // middle of the open book, with the spine running through it.
  spineBottom_ = local(p.x, p.y - h / 2);
  spineTop_ = local(p.x, p.y + h / 2);
  edgeBottomLeft_ = local(p.x - w, p.y - h / 2);
  edgeBottomRight_ = local(p.x + w, p.y - h / 2);
  pageWidthLocalSpace_ = (spineBottom_ - edgeBottomRight_).magnitude();
  float w2 = w / scale, h2 = h / scale;
  // The distance from the top of the spine to a page's outer bottom corner, which is the farthest
  // the corner can get from there: 500 for a page of 300 by 400.
  diagonalLength_ = std::sqrt(w2 * w2 + h2 * h2);
  // Larger than the page because the plane tilts with the fold and still has to cover it: a page
  // of 300 by 400 gets a plane of 660 by 1000.
  if (clippingPlane) clippingPlane->SetSizeDelta({2.2f * w2, h2 + 2 * w2});
  for (auto* rect : {nextPageClip.Get(), shadowLeft.Get(), shadowRight.Get()})
    if (rect) rect->SetSizeDelta({w2, h2 + 0.6f * w2});
  Show(leftPageImage.Get(), false);
  Show(rightPageImage.Get(), false);
  SetTexturesDirty();
}

// While a page turns, the turning image and the one it uncovers show the transition texture and
// the other two show the current one; direction only swaps the sides. At rest both lower images
// show the current texture. It reads flipDirection_, so that has to be set before the call.
void BookAnimatorCurl::SetTexturesDirty() {
  std::shared_ptr<Engine::Texture> current, transition;
  if (book_) {
    current = book_->GetCurrentTexture();
    transition = book_->GetTransitionTexture();
  }
  auto set = [](Engine::RawImage* image, std::shared_ptr<Engine::Texture> texture) {
    if (image) image->SetTexture(std::move(texture));
  };
  switch (flipDirection_) {
    case FlipDirection::None:
      set(rightPageImage.Get(), nullptr);
      set(leftPageImage.Get(), nullptr);
      set(nextLeftPageImage.Get(), current);
      set(nextRightPageImage.Get(), current);
      break;
    case FlipDirection::Left:
      set(rightPageImage.Get(), transition);
      set(leftPageImage.Get(), current);
      set(nextLeftPageImage.Get(), current);
      set(nextRightPageImage.Get(), transition);
      break;
    case FlipDirection::Right:
      set(rightPageImage.Get(), current);
      set(leftPageImage.Get(), transition);
      set(nextLeftPageImage.Get(), transition);
      set(nextRightPageImage.Get(), current);
      break;
  }
}

// Lays out the layers for a page corner dragged to d, in local space. It limits the corner, finds
// the fold line halfway between the corner and its home e, places both clips on that line, and
// then hangs the images under the clips with their world placement kept.
void BookAnimatorCurl::UpdatePageCurl(Engine::Vector3 d) {
  if (flipDirection_ == FlipDirection::None) return;
  bool forward = flipDirection_ == FlipDirection::Left;
  Engine::RawImage* turning = forward ? rightPageImage.Get() : leftPageImage.Get();
  Engine::RawImage* flat = forward ? leftPageImage.Get() : rightPageImage.Get();
  Engine::RawImage* revealed = forward ? nextRightPageImage.Get() : nextLeftPageImage.Get();
  Engine::RectTransform* shadow = forward ? shadowLeft.Get() : shadowRight.Get();
  Engine::Vector3 e = forward ? edgeBottomRight_ : edgeBottomLeft_;
  float base = forward ? 90.0f : -90.0f;

  // The shadow starts at the plane's origin so that it moves to the fold along with the plane.
  // Only at the end does it go over to the turning image, keeping the placement it gained.
  if (shadow && clippingPlane) {
    ParentTo(shadow, clippingPlane.Get());
    shadow->SetLocalPosition({});
    shadow->SetLocalRotation(Engine::Quaternion::identity());
  }
  ParentTo(turning, clippingPlane.Get());
  // These two leave the clips before the clips move; still attached from the last pass, they would
  // be carried along and slide off the page.
  ParentTo(flat, pagesParent.Get());
  ParentTo(revealed, pagesParent.Get());

  // The corner stays within the page's reach of the spine.
  Engine::Vector3 c = d;
  if ((Flat(d) - spineBottom_).magnitude() >= pageWidthLocalSpace_) {
    auto direction = (Flat(d) - spineBottom_).normalized();
    c = spineBottom_ + direction * pageWidthLocalSpace_;
  }
  // The second limit is measured from the top of the spine, on the corner the first may have
  // moved. For a page of 300 by 400 with spine ends at (0, -200) and (0, 200), d = (-200, -500)
  // becomes about (-166, -450) and then (-124, -284).
  if ((Flat(c) - spineTop_).magnitude() > diagonalLength_) {
    auto direction = (Flat(c) - spineTop_).normalized();
    c = Flat(spineTop_ + direction * diagonalLength_);
  }
  corner_ = c;

  Engine::Vector3 m = (c + e) * 0.5f;
  // Where the fold line, which crosses the segment from c to e at its middle at a right angle,
  // meets the bottom edge. With e = (300, -200) and c = (100, -100), m is (200, -150) and t0x is
  // 200 - 2500 / 100 = 175.
  float t0x = m.x - (e.y - m.y) * std::tan(std::atan2(e.y - m.y, e.x - m.x));
  // If that point falls beyond the spine, the spine's x replaces it, as the paper is held there:
  // with the spine at 0, a t0x of -20 becomes 0, while 175 stays.
  bool between = (spineBottom_.x > std::min(e.x, t0x) && spineBottom_.x < std::max(e.x, t0x));
  float t1x = between ? spineBottom_.x : t0x;
  Engine::Vector3 t1(t1x, spineBottom_.y, 0);
  // The direction from m to the foot of the fold. For m = (200, -150) and a foot at (175, -200) it
  // is about -116.6 degrees; adding the forward base of 90 tilts the clips by about -26.6.
  float fold = std::atan2(spineBottom_.y - m.y, t1x - m.x) * kDegrees;
  if (!forward && fold <= 0) fold += 180;
  if (forward && fold >= -90) fold -= 180;
  auto t1w = transform()->TransformPoint(t1);
  if (forward) Pivot(clippingPlane.Get(), {1, 0.35f});
  float clip = base + fold;
  // Forward with the corner still at home, both differences are 0, so fold goes from 0 to -180 and
  // clip to -90; this step makes it 0 and the plane starts upright.
  if (clip <= -90) clip += 90;
  if (clippingPlane) {
    WorldRotationZ(clippingPlane.Get(), clip);
    clippingPlane->SetPosition(t1w);
  }
  // The turning page's bottom edge runs from the corner to the foot of the fold. From (100, -100)
  // to (175, -200) that is about -53 degrees; a backward turn subtracts 180 because its page
  // extends to the other side of its corner.
  float turn = std::atan2(t1.y - c.y, t1.x - c.x) * kDegrees - (forward ? 0 : 180);
  if (turning) {
    turning->transform()->SetPosition(transform()->TransformPoint(c));
    WorldRotationZ(turning, turn);
  }
  if (nextPageClip) {
    WorldRotationZ(nextPageClip.Get(), clip);
    nextPageClip->SetPosition(t1w);
  }
  ParentTo(revealed, nextPageClip.Get());
  if (flat && clippingPlane) {
    ParentTo(flat, clippingPlane.Get());
    // The first sibling is drawn first, so the flat page lies behind the turning one.
    flat->transform()->SetAsFirstSibling();
  }
  if (shadow) ParentTo(shadow, turning);
}

bool BookAnimatorCurl::DragRightPage(bool hint) {
  // On the last page nothing is touched and false tells the caller that no drag began.
  if (!book_ || book_->currentPageIndex >= Book::PageCount() - 1) return false;
  // A tween still running is cut off and the layout restored before a new turn starts. Its page
  // change sits at the end of Tween, so it is not carried out.
  if (tweening_) {
    StopRoutine(tween_);
    tweening_ = false;
    OnTweenFinished();
  }
  if (hint) isHint_ = true;
  isDragging_ = true;
  dragSmoothVelocity_ = {};
  flipDirection_ = FlipDirection::Left;
  destinationPosition_ = edgeBottomRight_;
  // Both clips are placed on the same point at the same angle. With one pivot on its left edge and
  // the other on its right, they meet at the fold and cover opposite sides of it; DragLeftPage
  // swaps the two.
  Pivot(nextPageClip.Get(), {0, 0.12f});
  Pivot(clippingPlane.Get(), {1, 0.35f});
  if (auto* left = leftPageImage.Get()) {
    Show(left, true);
    Pivot(left->rectTransform(), {0, 0});
    if (nextRightPageImage) left->transform()->SetPosition(nextRightPageImage->transform()->position());
    left->transform()->SetRotation(Engine::Quaternion::identity());
    left->transform()->SetAsFirstSibling();
  }
  if (auto* right = rightPageImage.Get()) {
    Show(right, true);
    if (nextRightPageImage) right->transform()->SetPosition(nextRightPageImage->transform()->position());
    right->transform()->SetRotation(Engine::Quaternion::identity());
  }
  if (nextLeftPageImage) nextLeftPageImage->transform()->SetAsFirstSibling();
  if (shadowLeft) Show(shadowLeft.Get(), useShadowEffect);
  // The first pass uses the corner's home, so the curl starts from a flat page and not from
  // wherever the finger is.
  UpdatePageCurl(destinationPosition_);
  SetTexturesDirty();
  return true;
}

// The mirror image of DragRightPage, refused on the first page.
bool BookAnimatorCurl::DragLeftPage() {
  if (!book_ || book_->currentPageIndex < 1) return false;
  if (tweening_) {
    StopRoutine(tween_);
    tweening_ = false;
    OnTweenFinished();
  }
  isDragging_ = true;
  dragSmoothVelocity_ = {};
  flipDirection_ = FlipDirection::Right;
  destinationPosition_ = edgeBottomLeft_;
  Pivot(nextPageClip.Get(), {1, 0.12f});
  Pivot(clippingPlane.Get(), {0, 0.35f});
  if (auto* right = rightPageImage.Get()) {
    Show(right, true);
    if (nextLeftPageImage) right->transform()->SetPosition(nextLeftPageImage->transform()->position());
    right->transform()->SetRotation(Engine::Quaternion::identity());
    right->transform()->SetAsFirstSibling();
  }
  if (auto* left = leftPageImage.Get()) {
    Show(left, true);
    Pivot(left->rectTransform(), {1, 0});
    if (nextLeftPageImage) left->transform()->SetPosition(nextLeftPageImage->transform()->position());
    left->transform()->SetRotation(Engine::Quaternion::identity());
  }
  if (nextRightPageImage) nextRightPageImage->transform()->SetAsFirstSibling();
  if (shadowRight) Show(shadowRight.Get(), useShadowEffect);
  UpdatePageCurl(destinationPosition_);
  SetTexturesDirty();
  return true;
}

void BookAnimatorCurl::UpdateDragging(Engine::Vector2 point) {
  const Engine::Camera* camera = nullptr;
  // Only this render mode passes a camera to the conversion. When the conversion fails,
  // lastDragPosition_ keeps its last value.
  if (canvas_ && canvas_->renderMode == Engine::RenderMode::ScreenSpaceCamera)
    camera = canvas_->worldCamera.Get();
  Engine::Vector2 local;
  if (rectTransform_ && Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                            rectTransform_.Get(), point, camera, local))
    lastDragPosition_ = {local.x, local.y, 0};
}

void BookAnimatorCurl::Update() {
  float dt = Engine::Time::deltaTime();
  // An automatic turn takes precedence over a drag. Once its time is over, a tween carries the
  // corner from where it stands to the far edge.
  if (autoPageCurl_) {
    autoPageCurlTime_ += dt;
    float r = autoPageCurlTime_ / kAutoTurnSeconds;
    if (r > 1) {
      autoPageCurl_ = false;
      StartTween(flipDirection_ == FlipDirection::Left ? edgeBottomLeft_ : edgeBottomRight_, true);
      UpdatePageCurl(destinationPosition_);
      return;
    }
    r = std::clamp(r, 0.0f, 1.0f);
    // Follows a fixed straight path in local units: forward, r = 0 gives (427, -240), r = 0.5
    // gives (152.5, -145) and r = 1 gives (-122, -50). A backward turn mirrors x.
    float x = 427 - 549 * r;
    destinationPosition_ = {flipDirection_ == FlipDirection::Left ? x : -x, -240 + 190 * r, 0};
    UpdatePageCurl(destinationPosition_);
    return;
  }
  if (!isDragging_) return;
  // A hinted drag eases towards the finger, while an ordinary one sits right on it.
  if (isHint_)
    destinationPosition_ = Engine::Vector3::SmoothDamp(destinationPosition_, lastDragPosition_,
                                                       dragSmoothVelocity_, smoothTime, dt);
  else
    destinationPosition_ = lastDragPosition_;
  UpdatePageCurl(destinationPosition_);
}

void BookAnimatorCurl::BeginAuto(FlipDirection direction, bool goToFirst) {
  autoPageCurlTime_ = 0;
  autoPageCurl_ = true;
  flipDirection_ = direction;
  // goToFirst_ matters only backwards, where Tween chooses between FirstPage and PreviousPage.
  if (direction == FlipDirection::Right) goToFirst_ = goToFirst;
}

void BookAnimatorCurl::AutoPageSet() {
  autoPageCurlTime_ = 0;
  autoPageCurl_ = true;
}

void BookAnimatorCurl::StopDragging(bool cancel) {
  // isDragging_ stays set until OnTweenFinished, so a second call during the closing tween gets
  // past this test and ends the tween.
  if (!isDragging_) return;
  if (tweening_) {
    // The tween that ended the drag is cut short: the turn is over, nothing more to decide.
    StopRoutine(tween_);
    tweening_ = false;
    OnTweenFinished();
    return;
  }
  dragSmoothVelocity_ = {};
  // Squared distances are enough to compare. With edges at (-300, -200) and (300, -200) and the
  // corner at (100, -100), dL is 170000 and dR is 50000, so a forward turn goes back. On a tie the
  // turn completes.
  float dL = (Flat(corner_) - edgeBottomLeft_).sqrMagnitude();
  float dR = (Flat(corner_) - edgeBottomRight_).sqrMagnitude();
  bool forward = flipDirection_ == FlipDirection::Left;
  bool back = cancel || (forward && dR < dL) || (!forward && dR > dL);
  if (back) {
    StartTween(forward ? edgeBottomRight_ : edgeBottomLeft_, false);
    return;
  }
  if (auto* book = Book::Instance()) book->SetTouchSystem(false);
  StartTween(forward ? edgeBottomLeft_ : edgeBottomRight_, true);
}

void BookAnimatorCurl::StartTween(Engine::Vector3 target, bool forward) {
  // Set before the routine starts, because Tween clears it at its end; with a tweenTime of 0 it
  // has no wait, and setting the flag afterwards could leave it on.
  tweening_ = true;
  tween_ = StartRoutine(Tween(destinationPosition_, target, forward));
}

Engine::Routine BookAnimatorCurl::Tween(Engine::Vector3 from, Engine::Vector3 to, bool forward) {
  float duration = tweenTime;
  // With a duration of 1 and frames of 0.25, the fractions are 0, 0.25, 0.5 and 0.75; the exact
  // end point is set after the loop. A duration of 0 skips the loop and with it the division.
  for (float u = 0; u < duration; u += Engine::Time::deltaTime()) {
    destinationPosition_ = from + (to - from) * std::clamp(u / duration, 0.0f, 1.0f);
    UpdatePageCurl(destinationPosition_);
    co_await Engine::NextFrame();
  }
  destinationPosition_ = to;
  UpdatePageCurl(destinationPosition_);
  tweening_ = false;
  // The page changes before OnTweenFinished, which clears flipDirection_ and goToFirst_ that are
  // read here and then fetches the textures anew from the book.
  if (forward && book_) {
    if (flipDirection_ == FlipDirection::Left)
      book_->NextPage(true);
    else if (goToFirst_)
      book_->FirstPage(true);
    else
      book_->PreviousPage(true);
  }
  OnTweenFinished();
}

void BookAnimatorCurl::Iniinitialize() {
  isDragging_ = false;
  isHint_ = false;
  OnTweenFinished();
}

// Brings every layer back to rest, both after a tween and when one is cut off. The images return
// to pagesParent first, because PutNextPagesHome sets positions relative to the parent, and the
// clips can then be straightened without turning them. flipDirection_ is cleared before
// SetTexturesDirty so that it picks the resting textures.
void BookAnimatorCurl::OnTweenFinished() {
  for (auto* image :
       {leftPageImage.Get(), rightPageImage.Get(), nextLeftPageImage.Get(), nextRightPageImage.Get()})
    ParentTo(image, pagesParent.Get());
  PutNextPagesHome();
  WorldRotationZ(clippingPlane.Get(), 0);
  WorldRotationZ(nextPageClip.Get(), 0);
  Show(leftPageImage.Get(), false);
  Show(rightPageImage.Get(), false);
  Show(shadowLeft.Get(), false);
  Show(shadowRight.Get(), false);
  isDragging_ = false;
  isHint_ = false;
  flipDirection_ = FlipDirection::None;
  tweening_ = false;
  goToFirst_ = false;
  autoPageCurl_ = false;
  SetTexturesDirty();
}

// ---- turn regions -----------------------------------------------------------------------------

void BookPageTurnRegion::Awake() {
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  book_ = GetComponentInParent<Book>(true);
  float dpi = Engine::Screen::dpi();
  // A dpi of 0 means the screen does not report one; 96 keeps the division in Flung valid.
  screenDpi_ = dpi > 0 ? dpi : 96;
}

bool BookPageTurnRegion::InRegion(Engine::Vector2 point) const {
  return rectTransform_ && Engine::RectTransformUtility::RectangleContainsScreenPoint(
                               rectTransform_.Get(), point, regionCamera.Get());
}

bool BookPageTurnRegion::Flung(Engine::Vector2 movement, float seconds, bool inclusive) const {
  if (seconds <= 0) return false;
  // Speed in inches per second, so the threshold does not depend on pixel density: 48 pixels in
  // 0.1 seconds at 96 dpi is 5. The comparison is between squares, 25 against the squared
  // threshold, and the movement must also point closely enough in the drag direction.
  Engine::Vector2 v = movement * (1.0f / seconds / screenDpi_);
  float speed = v.sqrMagnitude(), threshold = dragThreshold * dragThreshold;
  if (inclusive ? speed < threshold : speed <= threshold) return false;
  return Engine::Vector2::Dot(v.normalized(), DragDireciton()) >= DragPageDirectionThreshold;
}

void BookPageTurnRegion::BeginDrag(int finger, Engine::Vector2 position) {
  isDragging_ = true;
  draggingFingerID_ = finger;
  if (inputBlocker) inputBlocker->SetActive(true);
  if (book_) {
    if (page == PageSide::Right)
      book_->OnBeginRightPageDrag(position, false);
    else
      book_->OnBeginLeftPageDrag(position);
  }
  lastDragPoint_ = position;
}

void BookPageTurnRegion::EndDrag() {
  isDragging_ = false;
  draggingFingerID_ = -1;
  if (inputBlocker) inputBlocker->SetActive(false);
  if (book_) book_->OnEndPageDrag();
  lastDragPoint_ = {};
}

// Returns true if there were touches in this frame, even when none began a drag, and Update then
// leaves the mouse out.
bool BookPageTurnRegion::HandleTouches() {
  const auto& touches = Engine::Input::touches();
  bool fingerSeen = false;
  for (const auto& touch : touches) {
    if (isDragging_) {
      // Once a drag is on, other fingers are ignored and cannot move or end it.
      if (touch.fingerId != draggingFingerID_) continue;
      fingerSeen = true;
      if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        EndDrag();
      } else if (touch.position != lastDragPoint_) {
        if (book_) book_->OnPageDrag(touch.position);
        lastDragPoint_ = touch.position;
      }
      return true;
    }
    // The press has to begin inside the region; sliding in from outside does not start a drag.
    if (touch.phase == Engine::TouchPhase::Began) pressedInRegion_ = InRegion(touch.position);
    if (!pressedInRegion_) continue;
    // A touch can report no elapsed time, which Flung would refuse, so the frame time stands in.
    float seconds = touch.deltaTime > 0 ? touch.deltaTime : Engine::Time::unscaledDeltaTime();
    if (Flung(touch.deltaPosition, seconds, false)) {
      BeginDrag(touch.fingerId, touch.position);
      return true;
    }
  }
  // The finger may vanish from the list without an end phase, and the drag is then ended here.
  // Mouse drags carry the id -1 and are left to HandleMouse.
  if (isDragging_ && draggingFingerID_ >= 0 && !fingerSeen) EndDrag();
  return !touches.empty();
}

void BookPageTurnRegion::HandleMouse() {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  Engine::Vector2 position(mouse.x, mouse.y);
  Engine::Vector2 movement = position - lastMousePosition_;
  float now = Engine::Time::realtimeSinceStartup();
  float seconds = now - lastMouseUpdate_;
  // Stored before the early return below, so movement and seconds span the same interval, the one
  // since the last call.
  lastMousePosition_ = position;
  lastMouseUpdate_ = now;
  if (isDragging_) {
    if (!Engine::Input::GetMouseButton(0)) {
      EndDrag();
    } else if (movement.sqrMagnitude() > 0) {
      if (book_) book_->OnPageDrag(position);
      lastDragPoint_ = position;
    }
    return;
  }
  if (Engine::Input::GetMouseButtonDown(0)) pressedInRegion_ = InRegion(position);
  if (Engine::Input::GetMouseButton(0) && pressedInRegion_ && Flung(movement, seconds, true))
    BeginDrag(-1, position);
}

void BookPageTurnRegion::Update() {
  bool touched = HandleTouches();
  if (!touched && Engine::Input::mousePresent() && !(book_ && book_->isAutoPageCurl)) HandleMouse();
}

}  // namespace VeskBook2::Books
