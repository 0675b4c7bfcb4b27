/*
 * Turns finger strokes into cleared pixels on a cover picture and decides at each release whether
 * enough is gone. A pointer position goes from screen to canvas units in CanvasPoint, then to
 * texels in BrushPoint, and PaintTexture clears the stroke in pixels_ and copies the touched box
 * to tex_. A release snapshots pixels_ and compares it with startPixels_; past the threshold the
 * cover fades, destroys its object and calls the card's FinishPaint. SetImage has to supply the
 * picture and AbleTouch(true) has to open the cover before a stroke counts.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"

#include <algorithm>
#include <cmath>

#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "engine/debug/Debug.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"

namespace FlashCards {

namespace {
constexpr float kSame = 1e-10f;

bool Same(Engine::Vector2 a, Engine::Vector2 b) { return (a - b).sqrMagnitude() < kSame; }

int ClampInt(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// The card sits two levels up (cover, holder, card); the result is null when either level is
// missing.
Engine::Transform* CardOf(Engine::Transform* cover) {
  auto* up = cover ? cover->parent() : nullptr;
  return up ? up->parent() : nullptr;
}
}  // namespace

void FlashCardRemoveImage::Awake() { image_ = GetComponent<Engine::RawImage>(); }

void FlashCardRemoveImage::SetImage(const std::shared_ptr<Engine::Texture2D>& texture) {
  // Fetched here too, so a picture set ahead of Awake still reaches the image.
  if (!image_) image_ = GetComponent<Engine::RawImage>();
  tex_ = nullptr;
  pixels_.clear();
  startPixels_.clear();
  releasedPixels_.clear();
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  Engine::Vector2 size = rect ? rect->rect().size() : Engine::Vector2{};
  auto* cardTransform = CardOf(transform());
  Engine::Vector3 scale = cardTransform ? cardTransform->localScale() : Engine::Vector3{1, 1, 1};
  // The drawn size is the rect times the card's scale at this moment, kept until the next
  // SetImage: a rect 100 wide on a card scaled 1.2 gives 120.
  transformSize_ = {size.x * scale.x, size.y * scale.y};
  // Leaving here keeps tex_ null and the pixel lists empty, which PaintTexture and
  // CalculatePercent2 both accept.
  if (!texture || !texture->isReadable()) {
    if (texture) Debug::LogError("the cover's picture is not readable : " + texture->name());
    textureSize_ = {};
    return;
  }
  textureSize_ = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // The strokes go into a separate texture, so the picture passed in keeps its pixels for its
  // other users.
  tex_ = Engine::Texture2D::Create(texture->width(), texture->height(), Engine::TextureFormat::RGBA32, true);
  pixels_ = texture->GetPixels32();
  tex_->SetPixels32(pixels_);
  tex_->Apply();
  startPixels_ = pixels_;
  if (image_) image_->SetTexture(tex_);
}

// Cross product over the line's length: for (0,0), (10,0) and the point (4,3) it is 30 / 10 = 3.
// The two line points must differ, or the division is by zero.
float FlashCardRemoveImage::GetDistanceLineBetweenPoint(Engine::Vector2 p1, Engine::Vector2 p2,
                                                        Engine::Vector2 p) {
  float dx = p2.x - p1.x, dy = p2.y - p1.y;
  return std::fabs(dy * p.x - dx * p.y + p1.y * dx - p1.x * dy) / std::sqrt(dx * dx + dy * dy);
}

void FlashCardRemoveImage::PaintTexture(Engine::Vector2 a, Engine::Vector2 b, bool first) {
  if (!tex_) return;
  int width = tex_->width(), height = tex_->height(), w = lineWidth;
  // The box is half-open and clamped to the picture. A press at 32.5 with width 10 gives 22 to 42,
  // that is columns 22..41; a point far outside gives an empty box, caught below.
  int x0 = ClampInt(static_cast<int>(std::min(a.x, b.x)) - w, 0, width);
  int x1 = ClampInt(static_cast<int>(std::max(a.x, b.x)) + w, 0, width);
  int y0 = ClampInt(static_cast<int>(std::min(a.y, b.y)) - w, 0, height);
  int y1 = ClampInt(static_cast<int>(std::max(a.y, b.y)) + w, 0, height);
  if (x1 <= x0 || y1 <= y0) return;
  bool same = Same(a, b);
  // A drag whose finger has not moved has no line to measure against: nothing is cleared.
  if (same && !first) return;
  bool changed = false;
  // The distance formula of GetDistanceLineBetweenPoint, with its root taken once for the box.
  float dx = b.x - a.x, dy = b.y - a.y;
  // Both sides of the test stay multiplied by the line's length, which spares a division per
  // pixel. From (10,32) to (50,32) offset is 1280 and reach 400, so row 22 gives |1280 - 880| =
  // 400 and is just cleared.
  float offset = a.y * dx - a.x * dy, reach = static_cast<float>(w) * std::sqrt(dx * dx + dy * dy);
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) {
      bool clear =
          same || std::fabs(dy * static_cast<float>(i) - dx * static_cast<float>(j) + offset) <= reach;
      if (!clear) continue;
      auto& px = pixels_[static_cast<size_t>(j) * width + i];
      // Rubbing over pixels that are already zero leaves changed false and skips the copy to the
      // texture.
      if (px.r || px.g || px.b || px.a) {
        px = {0, 0, 0, 0};
        changed = true;
      }
    }
  if (!changed) return;
  // The box is packed row by row without gaps, since its rows lie a full picture width apart in
  // pixels_.
  std::vector<Engine::Color32> block;
  block.reserve(static_cast<size_t>(x1 - x0) * (y1 - y0));
  for (int j = y0; j < y1; ++j)
    block.insert(block.end(), pixels_.begin() + static_cast<ptrdiff_t>(j) * width + x0,
                 pixels_.begin() + static_cast<ptrdiff_t>(j) * width + x1);
  tex_->SetPixels32(x0, y0, x1 - x0, y1 - y0, block);
}

// Works on the snapshot of the last release, so it is empty before the first one and ignores
// strokes since. The index runs over the whole picture: an even width samples the same columns in
// every row, an odd width alternates them.
std::optional<float> FlashCardRemoveImage::CalculatePercent2() const {
  int changed = 0, unchanged = 0;
  for (size_t i = 0; i < startPixels_.size() && i < releasedPixels_.size(); i += 2) {
    const auto& s = startPixels_[i];
    if (s.a == 0) continue;
    const auto& r = releasedPixels_[i];
    if (s.r == r.r && s.g == r.g && s.b == r.b && s.a == r.a)
      ++unchanged;
    else
      ++changed;
  }
  if (changed + unchanged == 0) return std::nullopt;
  return static_cast<float>(changed) / static_cast<float>(changed + unchanged) * 100.0f;
}

// A true result also proves that card and its manager exist; MouseDown and MouseDrag use them
// unchecked on that ground.
bool FlashCardRemoveImage::Rubbable() const {
  auto* m = card ? card->Gamemanager() : nullptr;
  return ableTouch_ && m && m->Stage() == GameStage::KeywordSelect;
}

// Scales the screen position to the canvas and moves the origin to its centre: x = 250 on a 1000
// wide screen with an 800 wide canvas becomes 200 - 400 = -200. Without a canvas the screen's own
// size serves.
Engine::Vector2 FlashCardRemoveImage::CanvasPoint(Engine::Vector2 screen) const {
  auto* m = card ? card->Gamemanager() : nullptr;
  Engine::Vector2 size{static_cast<float>(Engine::Screen::width()),
                       static_cast<float>(Engine::Screen::height())};
  if (m && m->Canvas()) size = m->Canvas()->rectTransform()->rect().size();
  float vx = screen.x / static_cast<float>(Engine::Screen::width());
  float vy = screen.y / static_cast<float>(Engine::Screen::height());
  return {vx * size.x - size.x / 2, vy * size.y - size.y / 2};
}

// Moves the origin to the cover's lower left corner, then scales to texels: with cover and card at
// 0, x = 30 on a drawn width of 120 is 90, which is texel 180 of a 240 wide picture.
Engine::Vector2 FlashCardRemoveImage::BrushPoint(Engine::Vector2 c) const {
  Engine::Vector3 own = transform()->localPosition();
  auto* cardTransform = CardOf(transform());
  Engine::Vector3 cardPos = cardTransform ? cardTransform->localPosition() : Engine::Vector3{};
  Engine::Vector2 p{c.x - own.x - cardPos.x + transformSize_.x / 2,
                    c.y - own.y - cardPos.y + transformSize_.y / 2};
  if (transformSize_.x == 0 || transformSize_.y == 0) return {};
  return {p.x * textureSize_.x / transformSize_.x, p.y * textureSize_.y / transformSize_.y};
}

void FlashCardRemoveImage::MouseDown(Engine::Vector2 p, Engine::Vector2 c) {
  if (!Rubbable()) return;
  auto* m = card->Gamemanager();
  // Set by a press alone, so a drag that began without an accepted press paints nothing.
  touch_ = true;
  m->StartPencilEffect();
  m->SetPencil(true, c.x, c.y, 0);
  PaintTexture(p, p, true);
  // The next drag draws its segment from here, which keeps the stroke unbroken between events.
  tempPos_ = p;
  if (tex_) tex_->Apply();
}

void FlashCardRemoveImage::MouseDrag(Engine::Vector2 p, Engine::Vector2 c) {
  if (!Rubbable() || !touch_) return;
  card->Gamemanager()->SetPencil(true, c.x, c.y, 0);
  PaintTexture(tempPos_, p, false);
  if (!Same(p, tempPos_)) tempPos_ = p;
  if (tex_) tex_->Apply();
}

void FlashCardRemoveImage::MouseUp() {
  auto* m = card ? card->Gamemanager() : nullptr;
  // The pencil is put away before the checks below, so it also goes when the release decides
  // nothing.
  if (m) {
    m->SetPencil(false);
    m->StopPencilEffect();
  }
  if (!ableTouch_ || !touch_ || revealed_) return;
  releasedPixels_ = pixels_;
  // A cover with nothing to count (no picture, or no pixel that shows) cannot reach a share: it
  // is revealed at once rather than never.
  auto share = CalculatePercent2();
  // Strictly greater: a share of exactly 80 leaves the cover in place for another stroke.
  if (!share || *share > revealPercent) {
    ableTouch_ = false;
    // Stays set through the fade, so FinishPaint cannot run twice even if AbleTouch(true) is
    // called again meanwhile.
    revealed_ = true;
    StartRoutine(Fade());
    if (card) card->FinishPaint();
  }
  touch_ = false;
}

void FlashCardRemoveImage::OnPointerDown(Engine::PointerEventData& e) {
  auto c = CanvasPoint(e.position);
  MouseDown(BrushPoint(c), c);
}

void FlashCardRemoveImage::OnDrag(Engine::PointerEventData& e) {
  auto c = CanvasPoint(e.position);
  MouseDrag(BrushPoint(c), c);
}

void FlashCardRemoveImage::OnPointerUp(Engine::PointerEventData&) { MouseUp(); }

Engine::Routine FlashCardRemoveImage::Fade() {
  for (float elapsed = 0;;) {
    elapsed += Engine::Time::deltaTime();
    // Alpha falls linearly over half a second, 0.5 at 0.25 s; the max keeps a last frame that
    // overshoots from going below 0.
    if (image_) image_->SetColor({1, 1, 1, std::max(0.0f, 1 - elapsed / 0.5f)});
    if (elapsed >= 0.5f) break;
    co_await Engine::NextFrame();
  }
  Engine::Destroy(gameObject());
}

}  // namespace FlashCards
