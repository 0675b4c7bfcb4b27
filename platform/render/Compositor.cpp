#include "platform/render/Compositor.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

struct Clip {
  int x0, y0, x1, y1;  // pixel bounds, exclusive at the top
};

Clip ClipRect(Rect r, int w, int h) {
  Clip c;
  c.x0 = std::max(0, static_cast<int>(std::floor(r.xMin() + 0.5f)));
  c.y0 = std::max(0, static_cast<int>(std::floor(r.yMin() + 0.5f)));
  c.x1 = std::min(w, static_cast<int>(std::floor(r.xMax() + 0.5f)));
  c.y1 = std::min(h, static_cast<int>(std::floor(r.yMax() + 0.5f)));
  return c;
}

// One texel of RGBA bottom-up pixels, clamped to the edges.
inline const uint8_t* Texel(const std::vector<uint8_t>& px, int w, int h, int x, int y) {
  x = std::clamp(x, 0, w - 1);
  y = std::clamp(y, 0, h - 1);
  return px.data() + (static_cast<size_t>(y) * w + x) * 4;
}

}  // namespace

Compositor::Compositor(int width, int height) : width_(width), height_(height) {
  if (width < 1 || width > 16384) throw ArgumentOutOfRangeException("width", std::to_string(width));
  if (height < 1 || height > 16384) throw ArgumentOutOfRangeException("height", std::to_string(height));
  pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
}

void Compositor::Clear(Color color) {
  Color32 c(color);
  const uint8_t pattern[4] = {c.r, c.g, c.b, c.a};
  for (size_t i = 0; i < 4 && i < pixels_.size(); ++i) pixels_[i] = pattern[i];
  // Doubling copies: a few large memcpy calls instead of one store per byte.
  for (size_t done = 4; done < pixels_.size(); done *= 2)
    std::copy_n(pixels_.begin(), std::min(done, pixels_.size() - done),
                pixels_.begin() + static_cast<std::ptrdiff_t>(done));
}

Color32 Compositor::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline void Compositor::Blend(uint8_t* d, float r, float g, float b, float a) {
  if (a <= 0) return;
  if (a >= 1) {
    d[0] = static_cast<uint8_t>(r * 255 + 0.5f);
    d[1] = static_cast<uint8_t>(g * 255 + 0.5f);
    d[2] = static_cast<uint8_t>(b * 255 + 0.5f);
    d[3] = 255;
    return;
  }
  float da = d[3] / 255.0f;
  float oa = a + da * (1 - a);
  auto mix = [&](uint8_t dst, float src) {
    float v = (src * a + dst / 255.0f * da * (1 - a)) / oa;
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  d[0] = mix(d[0], r);
  d[1] = mix(d[1], g);
  d[2] = mix(d[2], b);
  d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
}

void Compositor::DrawTexture(const Texture& texture, Rect dest, Rect uv, Color tint) {
  auto source = texture.DrawnPixels();
  if (!source || source->empty() || dest.width == 0 || dest.height == 0) return;
  const auto& px = *source;
  int tw = texture.width(), th = texture.height();
  Clip c = ClipRect(dest, width_, height_);
  bool point = texture.filterMode == FilterMode::Point;
  float du = uv.width / dest.width, dv = uv.height / dest.height;
  // One texel per pixel, unscaled and untinted: a straight copy with blending.
  bool copy = std::fabs(du * tw - 1) < 1e-4f && std::fabs(dv * th - 1) < 1e-4f && tint == Color::white();
  if (copy && du > 0 && dv > 0) {
    // Integer path: texel steps of one per pixel.
    for (int y = c.y0; y < c.y1; ++y) {
      int ty = std::clamp(static_cast<int>(std::floor((uv.y + (y + 0.5f - dest.y) * dv) * th)), 0, th - 1);
      int tx0 = static_cast<int>(std::floor((uv.x + (c.x0 + 0.5f - dest.x) * du) * tw));
      const uint8_t* trow = px.data() + static_cast<size_t>(ty) * tw * 4;
      uint8_t* d = pixels_.data() + (static_cast<size_t>(y) * width_ + c.x0) * 4;
      for (int x = c.x0; x < c.x1; ++x, d += 4) {
        const uint8_t* t = trow + std::clamp(tx0 + (x - c.x0), 0, tw - 1) * 4;
        unsigned a = t[3];
        if (a == 255) {
          std::copy(t, t + 4, d);
        } else if (a != 0) {
          if (d[3] == 255) {
            unsigned ia = 255 - a;
            d[0] = static_cast<uint8_t>((t[0] * a + d[0] * ia + 127) / 255);
            d[1] = static_cast<uint8_t>((t[1] * a + d[1] * ia + 127) / 255);
            d[2] = static_cast<uint8_t>((t[2] * a + d[2] * ia + 127) / 255);
          } else {
            Blend(d, t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, a / 255.0f);
          }
        }
      }
    }
    return;
  }
  for (int y = c.y0; y < c.y1; ++y) {
    float v = uv.y + (y + 0.5f - dest.y) * dv;
    uint8_t* row = pixels_.data() + static_cast<size_t>(y) * width_ * 4;
    for (int x = c.x0; x < c.x1; ++x) {
      float u = uv.x + (x + 0.5f - dest.x) * du;
      float r, g, b, a;
      if (copy || point) {
        const uint8_t* t =
            Texel(px, tw, th, static_cast<int>(std::floor(u * tw)), static_cast<int>(std::floor(v * th)));
        if (copy && t[3] == 255) {
          std::copy(t, t + 4, row + x * 4);
          continue;
        }
        r = t[0] / 255.0f, g = t[1] / 255.0f, b = t[2] / 255.0f, a = t[3] / 255.0f;
      } else {
        float fx = u * tw - 0.5f, fy = v * th - 0.5f;
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        float ax = fx - x0, ay = fy - y0;
        const uint8_t* t00 = Texel(px, tw, th, x0, y0);
        const uint8_t* t10 = Texel(px, tw, th, x0 + 1, y0);
        const uint8_t* t01 = Texel(px, tw, th, x0, y0 + 1);
        const uint8_t* t11 = Texel(px, tw, th, x0 + 1, y0 + 1);
        float ch[4];
        for (int k = 0; k < 4; ++k) {
          float bottom = t00[k] + (t10[k] - t00[k]) * ax;
          float top = t01[k] + (t11[k] - t01[k]) * ax;
          ch[k] = (bottom + (top - bottom) * ay) / 255.0f;
        }
        r = ch[0], g = ch[1], b = ch[2], a = ch[3];
      }
      Blend(row + x * 4, r * tint.r, g * tint.g, b * tint.b, a * tint.a);
    }
  }
}

void Compositor::DrawSprite(const Sprite& sprite, Rect dest, Color tint, bool flipX, bool flipY) {
  const auto& tex = sprite.texture();
  if (!tex) return;
  Rect r = sprite.textureRect();
  Rect uv(r.x / tex->width(), r.y / tex->height(), r.width / tex->width(), r.height / tex->height());
  if (flipX) uv = Rect(uv.x + uv.width, uv.y, -uv.width, uv.height);
  if (flipY) uv = Rect(uv.x, uv.y + uv.height, uv.width, -uv.height);
  DrawTexture(*tex, dest, uv, tint);
}

void Compositor::Stamp(const Texture& brush, Vector2 center, Vector2 size, Color tint) {
  DrawTexture(brush, Rect(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y), Rect(0, 0, 1, 1),
              tint);
}

void Compositor::FillRect(Rect rect, Color color) {
  Clip c = ClipRect(rect, width_, height_);
  for (int y = c.y0; y < c.y1; ++y)
    for (int x = c.x0; x < c.x1; ++x)
      Blend(pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4, color.r, color.g, color.b, color.a);
}

void Compositor::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::fabs(area) < 1e-6f) return;
  Rect box = Rect::MinMaxRect(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                              std::max({a.y, b.y, c.y}));
  Clip k = ClipRect(box, width_, height_);
  auto edge = [](Vector2 p, Vector2 q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  for (int y = k.y0; y < k.y1; ++y)
    for (int x = k.x0; x < k.x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float w0 = edge(b, c, px, py), w1 = edge(c, a, px, py), w2 = edge(a, b, px, py);
      bool inside = area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0);
      if (inside)
        Blend(pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4, color.r, color.g, color.b, color.a);
    }
}

namespace {

// Screen position of a world point for a canvas.
Vector2 ToScreen(const Canvas* canvas, const Camera* camera, Vector3 world) {
  if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) return {world.x, world.y};
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Rect ScreenRect(const RectTransform* rt, const Canvas* canvas, const Camera* camera) {
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& corner : corners) {
    Vector2 s = ToScreen(canvas, camera, corner);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

void DrawImage(Compositor& out, const Image& image, Rect dest, Color color) {
  auto sprite = image.overrideSprite();
  if (!sprite || !sprite->texture()) {
    out.FillRect(dest, color);
    return;
  }
  const auto& tex = sprite->texture();
  Rect r = sprite->textureRect();
  Rect uv(r.x / tex->width(), r.y / tex->height(), r.width / tex->width(), r.height / tex->height());
  if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
    float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
    bool fromEnd = image.fillOrigin == 1;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
      float w = dest.width * f, uw = uv.width * f;
      dest = fromEnd ? Rect(dest.xMax() - w, dest.y, w, dest.height) : Rect(dest.x, dest.y, w, dest.height);
      uv = fromEnd ? Rect(uv.x + uv.width - uw, uv.y, uw, uv.height) : Rect(uv.x, uv.y, uw, uv.height);
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
      float h = dest.height * f, vh = uv.height * f;
      dest = fromEnd ? Rect(dest.x, dest.yMax() - h, dest.width, h) : Rect(dest.x, dest.y, dest.width, h);
      uv = fromEnd ? Rect(uv.x, uv.y + uv.height - vh, uv.width, vh) : Rect(uv.x, uv.y, uv.width, vh);
    } else if (f <= 0) {
      return;
    }
  }
  out.DrawTexture(*tex, dest, uv, color);
}

void DrawGraphic(Compositor& out, Graphic& graphic, const Canvas* canvas, const Camera* camera) {
  RectTransform* rt = graphic.rectTransform();
  if (!rt) return;
  Color color = graphic.EffectiveColor();
  if (color.a <= 0) return;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    DrawImage(out, *image, ScreenRect(rt, canvas, camera), color);
  } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
    Rect dest = ScreenRect(rt, canvas, camera);
    if (raw->texture())
      out.DrawTexture(*raw->texture(), dest, raw->uvRect, color);
    else
      out.FillRect(dest, color);
  } else {
    // Texts and other meshes: their triangles in their vertex colours (glyphs as boxes).
    const auto& mesh = graphic.GetMesh();
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
      Vector2 p[3];
      for (int k = 0; k < 3; ++k) p[k] = ToScreen(canvas, camera, rt->TransformPoint(mesh[i + k].position));
      Color vc = Color(mesh[i].color) * graphic.rendererColor();
      out.FillTriangle(p[0], p[1], p[2], vc);
    }
  }
}

void DrawTree(Compositor& out, Transform* t, const Canvas* canvas, const Camera* camera) {
  if (!t->gameObject()->activeInHierarchy()) return;
  for (auto* g : t->gameObject()->GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) DrawGraphic(out, *g, canvas, camera);
  for (auto* child : t->children()) DrawTree(out, child, canvas, camera);
}

}  // namespace

void Compositor::RenderScene(const Camera* camera, const Transform* root) {
  if (!camera) camera = Camera::main();
  // World sprites first (behind the UI), lowest sorting order first.
  std::vector<SpriteRenderer*> sprites;
  for (auto* s : FindObjectsOfType<SpriteRenderer>())
    if (s->isActiveAndEnabled() && s->sprite && (!root || s->transform()->IsChildOf(root)))
      sprites.push_back(s);
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  if (camera) {
    for (auto* s : sprites) {
      const Sprite& sp = *s->sprite;
      Vector3 scale = s->transform()->lossyScale();
      Vector3 pos = s->transform()->position();
      Vector2 size = sp.boundsSize(), centre = sp.boundsCenter();
      Vector3 lo(pos.x + (centre.x - size.x / 2) * scale.x, pos.y + (centre.y - size.y / 2) * scale.y, pos.z);
      Vector3 hi(pos.x + (centre.x + size.x / 2) * scale.x, pos.y + (centre.y + size.y / 2) * scale.y, pos.z);
      Vector3 a = camera->WorldToScreenPoint(lo), b = camera->WorldToScreenPoint(hi);
      DrawSprite(
          sp,
          Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
          s->color, s->flipX, s->flipY);
    }
  }
  std::vector<Canvas*> canvases;
  for (auto* c : Canvas::allCanvases())
    if (c->isRootCanvas() && c->isActiveAndEnabled() && (!root || c->transform()->IsChildOf(root)))
      canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) {
    // Overlay canvases draw over camera canvases.
    bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay,
         bo = b->renderMode == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  for (auto* c : canvases) {
    const Camera* cam = c->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr
                        : c->worldCamera                                ? c->worldCamera.Get()
                                                                        : camera;
    if (c->renderMode != RenderMode::ScreenSpaceOverlay && camera && cam != camera) continue;
    DrawTree(*this, c->transform(), c, cam);
  }
}

std::shared_ptr<Texture2D> Compositor::ToTexture() const {
  auto tex = Texture2D::Create(width_, height_, TextureFormat::RGBA32, false);
  tex->LoadRawTextureData(pixels_);
  tex->Apply(false);
  return tex;
}

std::vector<uint8_t> Compositor::EncodeToPNG() const { return ToTexture()->EncodeToPNG(); }

void Compositor::CopyTo(RenderTexture& target) const {
  if (target.width() != width_ || target.height() != height_)
    throw ArgumentException("The render texture is not the compositor's size.", "target");
  std::copy(pixels_.begin(), pixels_.end(), target.pixels().begin());
  target.MarkDrawn();
}

void RenderCamera(const Camera& camera, const Transform* root) {
  int w = camera.targetTexture ? camera.targetTexture->width() : Screen::width();
  int h = camera.targetTexture ? camera.targetTexture->height() : Screen::height();
  Compositor out(w, h);
  if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
    out.Clear(camera.backgroundColor);
  out.RenderScene(&camera, root);
  if (camera.targetTexture) out.CopyTo(*camera.targetTexture);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  Compositor out(std::max(1, Screen::width()), std::max(1, Screen::height()));
  if (const Camera* main = Camera::main())
    out.Clear(main->backgroundColor);
  else
    out.Clear(Color::black());
  out.RenderScene(Camera::main());
  return out.ToTexture();
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
  auto write = [path] {
    try {
      auto png = CaptureScreenshotAsTexture()->EncodeToPNG();
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      if (!file) throw IOException("Cannot write " + path);
    } catch (const std::exception& e) {
      Log::Exception(e, "ScreenCapture", true);
    }
  };
  if (!Runtime::InFrame()) return write();
  // Once, at this frame's end.
  auto id = std::make_shared<int>(0);
  *id = Runtime::AddHook(FramePhase::EndOfFrame, [write, id] {
    write();
    Runtime::RemoveHook(*id);
  });
}

}  // namespace Engine
