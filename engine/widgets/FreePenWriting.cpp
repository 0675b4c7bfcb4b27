/*
 * Turns a held pointer into painted pixels on a board's texture. While the pointer is over the
 * drawing layer, each frame converts its position to a pixel, paints squares into a working copy
 * in memory and then hands the texture just the box that was touched. The working copy, the marked
 * box and the flag that something was drawn are shared by the painting methods, and clearing the
 * board resets all three. A keyword card beside the board reports its word and plays its sound
 * through replaceable handlers.
 */
#include "engine/widgets/FreePenWriting.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"

namespace Common::FreePenWriting {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;

// ---- keyword card ----

Engine::PerWorld<std::function<void(const std::string&)>> KeywordView::audioPlayed;
// The player used until another is assigned. The sound channel is looked up at each tap, not once
// at start-up.
Engine::PerWorld<std::function<void(const KeywordData&)>> KeywordView::playOneShotSound{
    [](const KeywordData& data) {
      EngineExtension::PlayOneShotSound(data.audio, data.audioParentPath, SoundManager::FindIndex());
    }};

void KeywordView::Set(const KeywordData& data) {
  keywordData = data;
  if (!text) text = GetComponent<Engine::Text>();
  if (text) text->SetText(keywordData.keyword);
}

// The report goes first and does not depend on the sound; an empty handler is skipped.
void KeywordView::OnPointerClick(Engine::PointerEventData&) {
  if (*audioPlayed) (*audioPlayed)(keywordData.keyword);
  if (*playOneShotSound) (*playOneShotSound)(keywordData);
}

// ---- board ----

void FreePenWriting::Awake() {
  useDrawing = true;
  if (bgObj) bgObj->SetSprite(bgImage);
  drawable_sprite = writingBoard ? writingBoard->sprite() : nullptr;
  drawable_texture = drawable_sprite ? drawable_sprite->texture() : nullptr;
  SetIsDrawing(false);
  isDrawingExist = false;
  // The working pixels cover the whole texture, which is what a write replaces.
  width_ = drawable_texture ? drawable_texture->width() : 0;
  height_ = drawable_texture ? drawable_texture->height() : 0;
  // The clean picture is built here from reset_color, so that colour has to be set before the
  // board awakes.
  clean_colours_arr.assign(static_cast<size_t>(width_) * height_, reset_color);
  cur_colors.assign(clean_colours_arr.size(), Color32(reset_color));
  if (removeBtn)
    removeBtn->onClick.AddListener([this] {
      // The action runs before the clearing, so it can still see the drawing it is about to lose.
      if (removeAction) removeAction();
      ResetCanvas();
    });
  if (confirmHideBtn)
    confirmHideBtn->onClick.AddListener([this] {
      if (confirmAction) confirmAction();
    });
  ResetCanvas();
  // The board switches itself off once set up and waits for Show.
  gameObject()->SetActive(false);
}

// The texture is shared and can outlive the board, so the drawing is wiped from it.
void FreePenWriting::OnDestroy() { ResetCanvas(); }

void FreePenWriting::Show(const KeywordData& keywordData) {
  if (keywordView) keywordView->Set(keywordData);
  if (reset_canvas_on_play) ResetCanvas();
  gameObject()->SetActive(true);
}

void FreePenWriting::Hide() {
  ResetCanvas();
  gameObject()->SetActive(false);
}

void FreePenWriting::ResetCanvas() {
  isDrawingExist = false;
  // Empties the marked box: the whole texture is replaced below, so no partial hand-over is left
  // to do.
  markX1_ = markX0_;
  std::fill(cur_colors.begin(), cur_colors.end(), Color32(reset_color));
  if (drawable_texture && !clean_colours_arr.empty()) {
    drawable_texture->SetPixels(clean_colours_arr);
    drawable_texture->Apply();
  }
  RemoveConfirmCanBtnActive(false);
}

void FreePenWriting::RemoveConfirmCanBtnActive(bool isActive) {
  if (removeBtn) removeBtn->gameObject()->SetActive(isActive);
  if (confirmHideBtn) confirmHideBtn->gameObject()->SetActive(isActive);
}

// Reports changes only: a stroke over many frames calls drawingAction once with true and once with
// false when it ends.
void FreePenWriting::SetIsDrawing(bool value) {
  if (isDrawing == value) return;
  isDrawing = value;
  if (drawingAction) drawingAction(value);
}

void FreePenWriting::SetTransparency(float amount) {
  Transparency = amount;
  penColor.a = amount;
}

// The alpha of `color` is ignored; `transparency` takes its place.
void FreePenWriting::SetPenProperty(Color color, int width, float transparency) {
  penColor = {color.r, color.g, color.b, transparency};
  penWidth = width;
  Transparency = transparency;
}

// A press that begins off the board is ignored until it is released, even if it slides onto the
// board. A stroke that begins on the board may leave and come back: forgetting the previous point
// makes it start again with a dot, not a line across the gap. With drawing switched off, none of
// the press state is updated.
void FreePenWriting::Update() {
  if (!useDrawing) return;
  bool held = Engine::Input::GetMouseButton(0);
  if (!held) {
    previous_drag_position = {0, 0};
    no_drawing_on_current_drag = false;
    SetIsDrawing(false);
  } else if (!no_drawing_on_current_drag) {
    auto screen = Engine::Input::mousePosition();
    Engine::Vector3 world = screen;
    if (auto* camera = Engine::Camera::main()) world = camera->ScreenToWorldPoint(screen);
    Vector2 point{world.x, world.y};
    if (Engine::Physics2D::OverlapPoint(point, drawing_layer)) {
      PenBrush(point);
    } else {
      SetIsDrawing(false);
      previous_drag_position = {0, 0};
      if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
    }
  }
  // Stored last, because the check above needs the state of the frame before to recognise the
  // first frame of a press.
  mouse_was_previously_held_down = held;
}

// The board's local origin is its centre, so half the size is added: on a 64 pixel wide board,
// local x -32 is column 0 and local x 0 is column 32.
Vector2 FreePenWriting::WorldToPixelCoordinates(Vector2 world_position) const {
  Engine::Vector3 local =
      writingBoard ? writingBoard->transform()->InverseTransformPoint({world_position.x, world_position.y, 0})
                   : Engine::Vector3{world_position.x, world_position.y, 0};
  // Halves go to the even neighbour (the default rounding mode).
  return {std::nearbyint(local.x + static_cast<float>(width_) / 2),
          std::nearbyint(local.y + static_cast<float>(height_) / 2)};
}

// A previous point of {0, 0} means that the stroke has none yet: the first frame paints one
// square, later frames join the last pixel to the new one.
void FreePenWriting::PenBrush(Vector2 world_point) {
  SetIsDrawing(true);
  Vector2 pixel = WorldToPixelCoordinates(world_point);
  if (previous_drag_position == Vector2{0, 0})
    MarkPixelsToColour(pixel, penWidth, penColor);
  else
    ColourBetween(previous_drag_position, pixel, penWidth, penColor);
  ApplyMarkedBox();
  previous_drag_position = pixel;
}

void FreePenWriting::BrushTemplate(Vector2 world_position) {
  // The working pixels are read back from the texture first, so paint put straight on it, as
  // ColourPixels does, is not overwritten by an older copy. A texture that is unreadable or of
  // another size leaves them as they are.
  if (drawable_texture && drawable_texture->isReadable()) {
    auto pixels = drawable_texture->GetPixels32();
    if (pixels.size() == cur_colors.size()) cur_colors = std::move(pixels);
  }
  Vector2 pixel = WorldToPixelCoordinates(world_position);
  if (previous_drag_position == Vector2{0, 0})
    MarkPixelsToColour(pixel, penWidth, penColor);
  else
    ColourBetween(previous_drag_position, pixel, penWidth, penColor);
  ApplyMarkedBox();
  previous_drag_position = pixel;
}

void FreePenWriting::ColourBetween(Vector2 start_point, Vector2 end_point, int width, Color color) {
  float distance = Vector2::Distance(start_point, end_point);
  // Written as a negation so that NaN is refused too; a pointer that has not moved has nothing to
  // join.
  if (!(distance > 0) || !std::isfinite(distance)) return;
  Vector2 last{std::trunc(start_point.x), std::trunc(start_point.y)};
  // One pixel of distance per step: from (10, 10) to (30, 10) the distance is 20, so t grows by
  // 0.05. The squares overlap and leave no gaps however fast the pointer moved. The start pixel
  // itself is skipped as already painted.
  float step = 1 / distance;
  // Counted steps, so that the last point is reached however the steps add up.
  auto steps = static_cast<int>(std::floor(distance));
  for (int i = 0; i <= steps; ++i) {
    float t = std::min(1.0f, static_cast<float>(i) * step);
    Vector2 at = Vector2::Lerp(start_point, end_point, t);
    Vector2 pixel{std::trunc(at.x), std::trunc(at.y)};
    if (pixel == last) continue;
    MarkPixelsToColour(pixel, width, color);
    last = pixel;
  }
}

// Paints a square of side 2 * pen_thickness + 1, so thickness 3 covers 7 by 7 pixels. Only the
// working copy changes; the texture follows at the next hand-over.
void FreePenWriting::MarkPixelsToColour(Vector2 center_pixel, int pen_thickness, Color color_of_pen) {
  auto cx = static_cast<int>(center_pixel.x);
  auto cy = static_cast<int>(center_pixel.y);
  // The square clipped to the picture: a pixel outside it changes nothing.
  MarkBox(std::max(cx - pen_thickness, 0), std::max(cy - pen_thickness, 0),
          std::min(cx + pen_thickness + 1, width_), std::min(cy + pen_thickness + 1, height_), Color32(color_of_pen));
}

void FreePenWriting::MarkBox(int x0, int y0, int x1, int y1, Color32 pen) {
  if (x1 <= x0 || y1 <= y0 || cur_colors.size() < static_cast<size_t>(width_) * height_) return;
  for (int y = y0; y < y1; ++y) {
    Color32* row = cur_colors.data() + static_cast<size_t>(y) * width_;
    for (int x = x0; x < x1; ++x) {
      Color32& pixel = row[x];
      // Only a pixel that really changes counts as drawing, so painting the board in its own
      // colour shows no buttons. Once the flag is set, the comparison is skipped for the rest of
      // the drawing.
      if (!isDrawingExist && (pixel.r != pen.r || pixel.g != pen.g || pixel.b != pen.b || pixel.a != pen.a)) {
        isDrawingExist = true;
        RemoveConfirmCanBtnActive(true);
      }
      pixel = pen;
    }
  }
  // A waiting box grows to enclose the new one: [7, 14) and [10, 17) become [7, 17). Untouched
  // pixels inside it are sent with the values they already have.
  if (markX1_ <= markX0_) {
    markX0_ = x0, markY0_ = y0, markX1_ = x1, markY1_ = y1;
  } else {
    markX0_ = std::min(markX0_, x0), markY0_ = std::min(markY0_, y0);
    markX1_ = std::max(markX1_, x1), markY1_ = std::max(markY1_, y1);
  }
}

void FreePenWriting::MarkPixelToChange(int x, int y, Color color) {
  // Both coordinates are checked: a row outside the picture must not land on another row.
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  MarkBox(x, y, x + 1, y + 1, Color32(color));
}

void FreePenWriting::ApplyMarkedBox() {
  const int w = markX1_ - markX0_, h = markY1_ - markY0_;
  if (!drawable_texture || w <= 0 || h <= 0) return;
  // A box measured for one size does not fit a texture of another, so the whole picture is handed
  // over instead.
  if (drawable_texture->width() != width_ || drawable_texture->height() != height_) {
    ApplyMarkedPixelChanges();
    return;
  }
  // The box's rows are packed one after another, w pixels each. A single dot of thickness 3 sends
  // 49 pixels, where a 64 by 32 board has 2048.
  block_.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::copy_n(cur_colors.begin() + static_cast<ptrdiff_t>(markY0_ + y) * width_ + markX0_, w,
                block_.begin() + static_cast<ptrdiff_t>(y) * w);
  drawable_texture->SetPixels32(markX0_, markY0_, w, h, block_);
  drawable_texture->Apply();
  markX1_ = markX0_;
}

void FreePenWriting::ApplyMarkedPixelChanges() {
  markX1_ = markX0_;
  if (!drawable_texture || cur_colors.empty()) return;
  drawable_texture->SetPixels32(cur_colors);
  drawable_texture->Apply();
}

// Paints straight on the texture: the working pixels, the drawn flag and the buttons do not learn
// of it.
void FreePenWriting::ColourPixels(Vector2 center_pixel, int pen_thickness, Color color_of_pen) {
  if (!drawable_texture) return;
  auto cx = static_cast<int>(center_pixel.x);
  auto cy = static_cast<int>(center_pixel.y);
  for (int x = cx - pen_thickness; x <= cx + pen_thickness; ++x) {
    if (x < 0 || x >= width_) continue;
    for (int y = cy - pen_thickness; y <= cy + pen_thickness; ++y)
      if (y >= 0 && y < height_) drawable_texture->SetPixel(x, y, color_of_pen);
  }
  drawable_texture->Apply();
}

// The board's Awake ends by switching its object off, so Show must come after it for the board to
// stay visible.
void FreeWriteTestManager::Start() {
  if (freePenWriting) freePenWriting->Show({"test", "", ""});
}

}  // namespace Common::FreePenWriting
