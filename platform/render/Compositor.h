#pragma once
// A small software compositor: draws textures, sprites, filled shapes, glyph coverage and brush
// stamps into an RGBA buffer (bottom row first, like textures, or top row first for a window)
// with straight-alpha "over" blending, and renders a scene's canvases and sprite renderers, so
// that a scene can be saved as a PNG or shown in a window, and painting works on real pixels.
//
// A window's frames cost what they change: UpdateScreen records the frame's drawing calls with
// what each reads (a texture by its identity and the version of its pixels, glyphs by their
// coverage) and draws again only the rows where they differ from the last frame's.
//
// Everything is drawn as a parallelogram (rotated, scaled or mirrored) by fixed-point stepping
// through the source with integer blending: nearest texels at 1:1 or for point-filtered textures,
// bilinear ones otherwise. Scenes draw images (simple, 9-sliced and filled: horizontal, vertical,
// radial 90/180/360), raw images, texts (real glyphs from a glyph atlas per font and pixel size,
// with the font's fallbacks) and other meshes, with canvas-group alpha multiplied down the tree;
// `RectMask2D` clips its children to its rectangle and `Mask` to the pixels its graphic covers.
//
// Materials: an image, raw image, sprite renderer or mesh renderer (a unit quad) with a material
// draws the material's "_MainTex" when set (else its own picture), × "_Color" × its colour, its
// alpha × "_Alpha" when the material has that float, through the main texture's offset and scale
// (wrapping by the texture's wrap mode). With "_MaskTex" a pixel is drawn only where the mask's
// alpha at the same texture coordinate (through the mask's own offset and scale) is below 0.9:
// the mask's transparent part is where paint shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Geometry.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Camera;
namespace detail {
struct RasterTarget;
struct DrawCommand;
struct FrameRecord;
}  // namespace detail

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// A sprite drawn in the world, seen by cameras on its layer. Unless Simple it is drawn `size`
// world units wide and high around its pivot, 9-sliced by the sprite's border (Tiled as Sliced).
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};
  // The local rectangle drawn (world units, before the transform).
  Rect localRect() const;
  // The world box around it (through the transform); empty without a sprite.
  Bounds bounds() const;
};

// How the rows of a compositor's buffer lie in memory: from the bottom (like textures) or from the
// top (like windows). Drawing and GetPixel count rows from the bottom either way.
enum class RowOrder { BottomUp, TopDown };

class Compositor {
 public:
  // ArgumentOutOfRangeException for a size below 1 or over 16384.
  Compositor(int width, int height, RowOrder order = RowOrder::BottomUp);
  // Draws straight into `pixels` (width × height RGBA, bottom row first), which the caller keeps
  // alive; ArgumentException when it is not that size.
  Compositor(std::span<uint8_t> pixels, int width, int height);
  // Moved, never copied: a copy would draw into the original's pixels.
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;
  Compositor(Compositor&&) noexcept;
  Compositor& operator=(Compositor&&) noexcept;
  ~Compositor();
  int width() const { return width_; }
  int height() const { return height_; }
  RowOrder rowOrder() const { return order_; }
  // The buffer, rows in rowOrder().
  std::span<uint8_t> pixels() { return pixels_; }
  std::span<const uint8_t> pixels() const { return pixels_; }

  void Clear(Color color);
  Color32 GetPixel(int x, int y) const;
  // `dest` in pixels from the bottom-left; `uv` the part of the texture (0..1).
  void DrawTexture(const Texture& texture, Rect dest, Rect uv, Color tint);
  // The `uv` part of the texture (× tint) on the parallelogram `origin` + s·`right` + t·`up`
  // (s, t in 0..1, in pixels), only inside the convex polygon `within` (pixels) when one is
  // given. Texels outside `bounds` (uv units) are never read, so a sprite never shows its
  // neighbours on a sheet.
  void DrawTextureQuad(const Texture& texture, Vector2 origin, Vector2 right, Vector2 up, Rect uv, Color tint,
                       Rect bounds = Rect(0, 0, 1, 1), std::span<const Vector2> within = {});
  void DrawSprite(const Sprite& sprite, Rect dest, Color tint, bool flipX = false, bool flipY = false);
  // As DrawTextureQuad over the whole parallelogram, wrapping `uv` by the texture's wrap mode; with
  // a `mask`, only where its alpha at `maskUv` of the same point is below 0.9.
  void DrawTextureQuadMasked(const Texture& texture, Vector2 origin, Vector2 right, Vector2 up, Rect uv,
                             Color tint, const Texture* mask = nullptr, Rect maskUv = Rect(0, 0, 1, 1));
  // One triangle of a textured mesh: texture coordinates and colours interpolated from the
  // corners (affine), the colour × tint, the texture wrapped by its wrap mode.
  void DrawTexturedTriangle(const Texture& texture, const Vector2 points[3], const Vector2 uvs[3],
                            const Color32 colors[3], Color tint);
  // The brush's pixels (× tint) centred on `center`, `size` pixels wide and high.
  void Stamp(const Texture& brush, Vector2 center, Vector2 size, Color tint);
  void FillRect(Rect rect, Color color);
  void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
  void FillPolygon(std::span<const Vector2> convex, Color color);
  // 8-bit coverage in `color`: the `width` × `height` box at column `x`, row `y` of a page
  // `stride` bytes wide (rows top down), mapped onto the parallelogram as in DrawTextureQuad with
  // `origin` at the box's top-left corner, `right` its top edge and `down` its left edge.
  // `pageKey`, when not 0, stands for the page's bytes: a page whose bytes already drawn never
  // change (a glyph atlas) keeps one key, and its boxes are told apart by place, not read.
  void DrawCoverage(const uint8_t* page, int stride, int x, int y, int width, int height, Vector2 origin,
                    Vector2 right, Vector2 down, Color color, uint64_t pageKey = 0);

  // Clipping, innermost last; every Push and every BeginMask is undone by one PopClip.
  // Drawing lands only inside `rect` (pixels) from now on.
  void PushClipRect(Rect rect);
  // What is drawn between BeginMask and EndMask paints nothing: it marks where drawing may land
  // (pixels it covers with any alpha) until the matching PopClip.
  void BeginMask();
  void EndMask();
  void PopClip();

  // What `camera` (or the main camera) sees, in drawing order: the sprite and mesh renderers on
  // the layers of its culling mask, lowest sorting order (then render queue) first, then the
  // canvases. For the screen these are the overlay canvases and the camera canvases of this
  // camera; for a camera with a target texture only the canvases whose world camera it is. Only
  // objects below `root` when it is given. The buffer should have the screen's (or the target's)
  // size.
  void RenderScene(const Camera* camera = nullptr, const Transform* root = nullptr);
  // The screen as it looks now: cleared to the main camera's background (black without one),
  // then the scene seen by the main camera. The buffer should have the screen's size.
  void RenderScreen();

  // Pixel rows [first, last), counted from the bottom.
  struct RowSpan {
    int first = 0, last = 0;
  };
  // Brings the pixels to what RenderScreen draws now, drawing again only the rows in which what
  // is drawn differs from what the previous call drew: all of them the first time and after
  // anything else drew here. Returns those rows (bottom up, apart), none when nothing drawn
  // changed. The pixels are kept between calls: after writing to them directly, Invalidate.
  const std::vector<RowSpan>& UpdateScreen();
  // The next UpdateScreen draws every row.
  void Invalidate();

  std::shared_ptr<Texture2D> ToTexture() const;
  std::vector<uint8_t> EncodeToPNG() const;
  void CopyTo(RenderTexture& target) const;

  // A picture (its own, or the material's main texture) on a quad with the material's colour,
  // alpha, texture offset and scale and mask, as the header says; `bounds` limits the texels of
  // its own picture. Without a material: its own picture as DrawTextureQuad draws it.
  void DrawWithMaterial(const Texture* own, Vector2 origin, Vector2 right, Vector2 up, Rect uv, Rect bounds,
                        Color color, const Material* material);

 private:
  void DrawSlicedSprite(const Camera& camera, const SpriteRenderer& sprite, Rect local);
  friend void RenderCamera(const Camera& camera, const Transform* root);
  // Keeps what `draw` draws, drawing nothing, and returns its fingerprint: the same for a frame
  // that draws the same.
  uint64_t Record(const std::function<void()>& draw);
  // Draws the rows `spans` of the frame Record kept.
  void DrawRecorded(std::span<const RowSpan> spans);
  // Every drawing call ends here: drawn at once, or kept while a frame is recorded.
  void Submit(detail::DrawCommand& command);
  void Execute(const detail::DrawCommand& command);
  void DrawMaskedNow(const detail::DrawCommand& command);
  void ClearRows(Color32 color, int first, int last);
  detail::RasterTarget target();
  struct ClipLayer {
    int x0, y0, x1, y1;  // pixel bounds, exclusive at the top
    int plane;           // index of the mask plane in force, -1: none
  };

  int width_;
  int height_;
  RowOrder order_ = RowOrder::BottomUp;
  std::vector<uint8_t> owned_;
  std::span<uint8_t> pixels_;
  std::vector<ClipLayer> clips_;
  // Mask planes (0 or 255 a pixel), one per nested mask, kept between frames.
  std::vector<std::vector<uint8_t>> planes_;
  int planesInUse_ = 0;
  int writingMask_ = -1;
  // What UpdateScreen drew last and is recording now; made by its first call.
  std::unique_ptr<detail::FrameRecord> record_;
};

// Renders a camera's view (the objects below `root`, or all) into its target texture, at the
// texture's size: SolidColor and Skybox clear to the background colour first, Depth and Nothing
// draw over the texture's current pixels. Without a target nothing is kept.
void RenderCamera(const Camera& camera, const Transform* root = nullptr);
// Once a frame (before the screen): every enabled camera with a target texture, in depth order.
void RenderTargetCameras();

// Screenshots of the current scene.
class ScreenCapture {
 public:
  // The screen as drawn now (Screen::width x Screen::height).
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // Writes the PNG at the end of the current frame (at once outside a frame).
  static void CaptureScreenshot(const std::string& path);
};

}  // namespace Engine
