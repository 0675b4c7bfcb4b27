// Compositing a 1280x720 frame of 200 sprites (goal: under 5 ms). "mixed" makes half of them
// scaled 0.5 to 3 times, tinted or flipped; ns_per_pixel, against the all-1:1 frame of the same
// run, should stay within 3 times. Beside them the floor: a plain loop that clears the same
// buffer and blends the same texels over it (bilinear when scaled).
//
// The screen of 200 sprite renderers kept up to date by UpdateScreen, unchanged and with one
// sprite moving, beside drawing it whole (BM_SceneToScreen).
//
// Paths beside the 1:1 ones they extend:
// - a 1280x720 screen of 200 sprite renderers, and four cameras filming the same scene into
//   512x512 targets (goal: each target within 1.5 times its share of the screen's pixels);
// - a spline strip of 2,000 triangles textured (wrapping) beside its flat fill (goal: 3 times);
// - a 512x512 picture drawn through a masking material beside the plain one (goal: 1.5 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace {

using namespace Engine;

struct Placed {
  Rect dest;
  Color tint;
  bool flipX, flipY;
};

void BM_Composite200Sprites(benchmark::State& state) {
  bool mixed = state.range(0) != 0;
  auto tex = Texture2D::Create(256, 256, TextureFormat::RGBA32, false);
  std::vector<Color32> px(256 * 256);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i / 256), 128, (i % 7) ? 255 : 128);
  tex->SetPixels32(px);
  tex->Apply();
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 4; ++i)
    sprites.push_back(Sprite::Create(
        tex, Rect(static_cast<float>(i % 2) * 128, static_cast<float>(i / 2) * 128, 64, 64), {0.5f, 0.5f}));
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> scale(0.5f, 3.0f);
  std::vector<Placed> places;
  double pixels = 1280.0 * 720;  // the clear
  for (int i = 0; i < 200; ++i) {
    Placed p{{static_cast<float>(rng() % 1240), static_cast<float>(rng() % 680), 64, 64},
             Color::white(),
             false,
             false};
    if (mixed && i % 2 == 1) {
      float s = scale(rng);
      p.dest.width = p.dest.height = std::round(64 * s);
      switch (i % 6) {
        case 1:
          p.tint = Color(1, 0.6f, 0.3f, 0.9f);
          break;
        case 3:
          p.flipX = true;
          break;
        default:
          p.flipY = true, p.tint = Color(0.5f, 1, 1, 1);
          break;
      }
    }
    float w = std::min(p.dest.xMax(), 1280.0f) - p.dest.x, h = std::min(p.dest.yMax(), 720.0f) - p.dest.y;
    pixels += static_cast<double>(w) * h;
    places.push_back(p);
  }
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.Clear(Color::white());
    for (int i = 0; i < 200; ++i)
      out.DrawSprite(*sprites[i % 4], places[i].dest, places[i].tint, places[i].flipX, places[i].flipY);
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.counters["ns_per_pixel"] =
      benchmark::Counter(pixels * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Composite200Sprites)->Arg(0)->Arg(1)->ArgName("mixed")->Unit(benchmark::kMillisecond);

void BM_PlainBlendLoop200Sprites(benchmark::State& state) {
  bool scaled = state.range(0) != 0;
  constexpr int kW = 1280, kH = 720, kTex = 256;
  std::vector<uint8_t> tex(kTex * kTex * 4);
  for (size_t i = 0; i < tex.size() / 4; ++i) {
    tex[i * 4] = static_cast<uint8_t>(i);
    tex[i * 4 + 1] = static_cast<uint8_t>(i / 256);
    tex[i * 4 + 2] = 128;
    tex[i * 4 + 3] = (i % 7) ? 255 : 128;
  }
  std::mt19937 rng(3);
  struct Place {
    int x, y, size;
  };
  std::vector<Place> places;
  for (int i = 0; i < 200; ++i) {
    int size = scaled ? 48 + static_cast<int>(rng() % 48) : 64;
    int x = static_cast<int>(rng() % 1240), y = static_cast<int>(rng() % 680);
    places.push_back({x, y, size});
  }
  auto texel = [&](int sx0, int sy0, int u, int v) {
    u = std::clamp(u, 0, 63), v = std::clamp(v, 0, 63);
    return tex.data() + (static_cast<size_t>(sy0 + v) * kTex + sx0 + u) * 4;
  };
  std::vector<uint8_t> frame(kW * kH * 4);
  for (auto _ : state) {
    std::fill(frame.begin(), frame.end(), uint8_t{255});
    for (int i = 0; i < 200; ++i) {
      const Place& p = places[i];
      int sx0 = (i % 4 % 2) * 128, sy0 = (i % 4 / 2) * 128;
      float step = 64.0f / static_cast<float>(p.size);
      for (int y = p.y; y < std::min(kH, p.y + p.size); ++y) {
        uint8_t* row = frame.data() + static_cast<size_t>(y) * kW * 4;
        float fy = (static_cast<float>(y - p.y) + 0.5f) * step - 0.5f;
        int v0 = static_cast<int>(std::floor(fy));
        float ay = fy - static_cast<float>(v0);
        for (int x = p.x; x < std::min(kW, p.x + p.size); ++x) {
          uint8_t* d = row + x * 4;
          float c[4];
          if (!scaled) {
            const uint8_t* t = tex.data() + (static_cast<size_t>(sy0 + y - p.y) * kTex + sx0 + x - p.x) * 4;
            unsigned a = t[3];
            if (a == 255) {
              std::memcpy(d, t, 4);
            } else {
              for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>((t[k] * a + d[k] * (255 - a) + 127) / 255);
              d[3] = static_cast<uint8_t>(a + (d[3] * (255 - a) + 127) / 255);
            }
            continue;
          } else {
            // Bilinear, as a scaled sprite is drawn.
            float fx = (static_cast<float>(x - p.x) + 0.5f) * step - 0.5f;
            int u0 = static_cast<int>(std::floor(fx));
            float ax = fx - static_cast<float>(u0);
            const uint8_t *t00 = texel(sx0, sy0, u0, v0), *t10 = texel(sx0, sy0, u0 + 1, v0),
                          *t01 = texel(sx0, sy0, u0, v0 + 1), *t11 = texel(sx0, sy0, u0 + 1, v0 + 1);
            for (int k = 0; k < 4; ++k) {
              float bottom = t00[k] + (t10[k] - t00[k]) * ax, top = t01[k] + (t11[k] - t01[k]) * ax;
              c[k] = (bottom + (top - bottom) * ay) / 255.0f;
            }
          }
          float a = c[3], keep = 1 - a;
          for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(c[k] * 255 * a + d[k] * keep + 0.5f);
          d[3] = static_cast<uint8_t>(a * 255 + d[3] * keep + 0.5f);
        }
      }
    }
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(BM_PlainBlendLoop200Sprites)->Arg(0)->Arg(1)->ArgName("scaled")->Unit(benchmark::kMillisecond);

// 200 sprite renderers over the main camera's view (10 world units high).
void BuildSpriteScene() {
  Runtime::Reset();
  Screen::SetResolution(1280, 720);
  auto tex = Texture2D::Create(64, 64, TextureFormat::RGBA32, false);
  std::vector<Color32> px(64 * 64);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Color32(static_cast<uint8_t>(i), 90, 200, (i % 7) ? 255 : 128);
  tex->SetPixels32(px);
  tex->Apply();
  auto sprite = Sprite::Create(tex, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 72);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.5f);
  for (int i = 0; i < 200; ++i) {
    auto* go = GameObject::Create("Sprite");
    go->transform()->SetPosition({x(rng), y(rng), 0});
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
  }
  auto* main = GameObject::Create("Main");
  main->SetTag("MainCamera");
  main->transform()->SetPosition({0, 0, -10});
  auto* camera = main->AddComponent<Camera>();
  camera->orthographic = true;
  camera->clearFlags = CameraClearFlags::SolidColor;
}

void BM_SceneToScreen(benchmark::State& state) {
  BuildSpriteScene();
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.RenderScreen();
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.counters["ns_per_pixel"] =
      benchmark::Counter(1280.0 * 720 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_SceneToScreen)->Unit(benchmark::kMillisecond);

// The same screen kept up to date by UpdateScreen: moving:0 changes nothing (the frame is
// recorded and compared, nothing drawn); moving:1 moves one sprite (only its rows drawn again).
void BM_SceneUpdate(benchmark::State& state) {
  BuildSpriteScene();
  Compositor out(1280, 720);
  out.UpdateScreen();
  auto* moved = FindObjectsOfType<SpriteRenderer>().front()->transform();
  int frame = 0, rows = 0;
  for (auto _ : state) {
    if (state.range(0)) moved->SetPosition({std::sin(static_cast<float>(++frame) * 0.1f) * 8, 0, 0});
    for (auto span : out.UpdateScreen()) rows += span.last - span.first;
  }
  state.counters["rows_drawn"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
  Runtime::Reset();
}
BENCHMARK(BM_SceneUpdate)->Arg(0)->Arg(1)->ArgName("moving")->Unit(benchmark::kMillisecond);

// resampled:0 films at the screen's density (72 pixels a unit: each target sees a part of the
// scene at one texel a pixel); resampled:1 films the screen's whole height (51 pixels a unit:
// every sprite is scaled, the bilinear path).
void BM_SceneToFourTargets(benchmark::State& state) {
  BuildSpriteScene();
  for (int i = 0; i < 4; ++i) {
    auto* go = GameObject::Create("Target camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = state.range(0) ? 5.0f : 512.0f / 144;
    camera->clearFlags = i % 2 ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
    camera->depth = static_cast<float>(i);
    camera->targetTexture = std::make_shared<RenderTexture>(512, 512);
  }
  for (auto _ : state) RenderTargetCameras();
  state.counters["ns_per_pixel"] =
      benchmark::Counter(4 * 512.0 * 512 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_SceneToFourTargets)->Arg(0)->Arg(1)->ArgName("resampled")->Unit(benchmark::kMillisecond);

// A wavy strip of 1,000 quads across the frame, 24 pixels thick, its u running 0..40.
struct Strip {
  std::vector<std::array<Vector2, 3>> points, uvs;
};
Strip MakeStrip() {
  Strip s;
  auto at = [](int i, float side) {
    float x = 20 + i * 1.24f;
    float y = 360 + 250 * std::sin(i * 0.012f) + side * 12;
    return Vector2(x, y);
  };
  for (int i = 0; i < 1000; ++i) {
    Vector2 a = at(i, -1), b = at(i, 1), c = at(i + 1, 1), d = at(i + 1, -1);
    float u0 = i * 0.04f, u1 = (i + 1) * 0.04f;
    s.points.push_back({a, b, c});
    s.uvs.push_back({Vector2(u0, 0), Vector2(u0, 1), Vector2(u1, 1)});
    s.points.push_back({c, d, a});
    s.uvs.push_back({Vector2(u1, 1), Vector2(u1, 0), Vector2(u0, 0)});
  }
  return s;
}

void BM_Spline2000Triangles(benchmark::State& state) {
  bool textured = state.range(0) != 0;
  Strip strip = MakeStrip();
  auto tex = Texture2D::Create(64, 16, TextureFormat::RGBA32, false);
  std::vector<Color32> px(64 * 16);
  for (size_t i = 0; i < px.size(); ++i) px[i] = Color32(static_cast<uint8_t>(i * 4), 160, 40, 255);
  tex->SetPixels32(px);
  tex->wrapMode = TextureWrapMode::Repeat;
  tex->Apply();
  const Color32 colors[3] = {Color32(255, 255, 255, 255), Color32(255, 200, 200, 255),
                             Color32(255, 255, 255, 230)};
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.Clear(Color::white());
    for (size_t i = 0; i < strip.points.size(); ++i) {
      const auto& p = strip.points[i];
      if (textured)
        out.DrawTexturedTriangle(*tex, p.data(), strip.uvs[i].data(), colors, Color::white());
      else
        out.FillTriangle(p[0], p[1], p[2], Color(1, 0.8f, 0.8f, 1));
    }
    benchmark::DoNotOptimize(out.pixels().data());
  }
}
BENCHMARK(BM_Spline2000Triangles)->Arg(0)->Arg(1)->ArgName("textured")->Unit(benchmark::kMillisecond);

void BM_MaterialImage512(benchmark::State& state) {
  bool masked = state.range(0) != 0;
  auto picture = Texture2D::Create(512, 512, TextureFormat::RGBA32, false);
  std::vector<Color32> px(512 * 512);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Color32(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 9), 90, 255);
  picture->SetPixels32(px);
  picture->Apply();
  auto mask = Texture2D::Create(512, 512, TextureFormat::RGBA32, false);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = Color32(0, 0, 0, ((i % 512) / 64 + i / 512 / 64) % 2 ? 255 : 0);
  mask->SetPixels32(px);
  mask->Apply();
  auto material = Material::Create("Paint");
  material->SetMainTexture(picture);
  if (masked) material->SetTexture("_MaskTex", mask);
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.DrawWithMaterial(nullptr, {100, 100}, {512, 0}, {0, 512}, Rect(0, 0, 1, 1), Rect(0, 0, 1, 1),
                         Color::white(), material.get());
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_MaterialImage512)->Arg(0)->Arg(1)->ArgName("masked")->Unit(benchmark::kMicrosecond);

}  // namespace
