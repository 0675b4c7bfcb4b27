// Painting on real pixels, as colouring and free writing do on every touch move, each beside the
// bare loop that does the same work (goals: within 3 times of it):
// - a tinted 64-pixel brush stamp into a 512 × 512 picture;
// - Texture2D.Apply after a stroke (a 64 × 64 block) against Apply after a whole new picture;
// - SetPixels and GetPixels of 512 × 512 colours against converting and copying them by hand;
// - SetPixels32 of a 64 × 64 block (a brush's worth) against copying its rows by hand (goal: within
//   2 times);
// - a colouring plane's brush-camera frame (a tinted 64-pixel brush into its 512 × 512 paint
//   target) against an integer-blend stamp of the same brush (goal: within 3 times);
// - a colouring plane's release (the snapshot and the painted share) against a 1 MiB copy and a
//   loop over the 1,024 low samples (goal: within 10 times), with the memory before and after
//   1,000 releases.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "activities/colour/colouring/ColoringManager.h"
#include "activities/colour/colouring/ColoringPlane.h"
#include "bench/BareFrame.h"
#include "platform/anim/Material.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

using namespace Engine;

constexpr int kSide = 512;
constexpr int kBrush = 64;

std::shared_ptr<Texture2D> Brush() {
  auto brush = Texture2D::Create(kBrush, kBrush, TextureFormat::RGBA32, false);
  std::vector<Color32> px(kBrush * kBrush);
  for (int y = 0; y < kBrush; ++y)
    for (int x = 0; x < kBrush; ++x) {
      int dx = x - kBrush / 2, dy = y - kBrush / 2;
      int d2 = dx * dx + dy * dy;
      px[static_cast<size_t>(y) * kBrush + x] =
          Color32(255, 255, 255, static_cast<uint8_t>(d2 >= 32 * 32 ? 0 : 255 - d2 * 255 / (32 * 32)));
    }
  brush->SetPixels32(px);
  brush->Apply();
  return brush;
}

void BM_BrushStamp(benchmark::State& state) {
  Compositor canvas(kSide, kSide);
  canvas.Clear(Color::white());
  auto brush = Brush();
  Color tint(0.9f, 0.2f, 0.3f, 0.8f);
  int i = 0;
  for (auto _ : state) {
    // Whole-pixel centres: the brush lands one texel a pixel, as a finger's stamps do.
    canvas.Stamp(*brush, {static_cast<float>(64 + (i * 37) % 384), static_cast<float>(64 + (i * 53) % 384)},
                 {kBrush, kBrush}, tint);
    ++i;
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
}
BENCHMARK(BM_BrushStamp);

// The same pixels blended by a plain loop: brush × tint over the picture, integer arithmetic.
void BM_BrushStampBareLoop(benchmark::State& state) {
  std::vector<uint8_t> canvas(static_cast<size_t>(kSide) * kSide * 4, 255);
  auto brush = Brush();
  auto texels = *brush->DrawnPixels();
  const unsigned tr = 230, tg = 51, tb = 77, ta = 205;
  int i = 0;
  for (auto _ : state) {
    int cx = 64 + (i * 37) % 384 - kBrush / 2, cy = 64 + (i * 53) % 384 - kBrush / 2;
    for (int y = 0; y < kBrush; ++y) {
      const uint8_t* s = texels.data() + static_cast<size_t>(y) * kBrush * 4;
      uint8_t* d = canvas.data() + (static_cast<size_t>(cy + y) * kSide + cx) * 4;
      for (int x = 0; x < kBrush; ++x, s += 4, d += 4) {
        unsigned a = s[3] * ta / 255;
        if (a == 0) continue;
        unsigned ia = 255 - a;
        d[0] = static_cast<uint8_t>((s[0] * tr / 255 * a + d[0] * ia + 127) / 255);
        d[1] = static_cast<uint8_t>((s[1] * tg / 255 * a + d[1] * ia + 127) / 255);
        d[2] = static_cast<uint8_t>((s[2] * tb / 255 * a + d[2] * ia + 127) / 255);
      }
    }
    ++i;
    benchmark::DoNotOptimize(canvas.data());
  }
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
}
BENCHMARK(BM_BrushStampBareLoop);

// Apply after a stroke touched a 64 × 64 block, and after the whole picture changed.
void BM_TextureApply(benchmark::State& state) {
  bool whole = state.range(0) != 0;
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color> block(kBrush * kBrush, Color(0.2f, 0.4f, 0.6f, 1));
  std::vector<Color32> all(static_cast<size_t>(kSide) * kSide, Color32(10, 20, 30, 255));
  tex->Apply();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (whole)
      tex->SetPixels32(all);
    else
      tex->SetPixels((i * 64) % (kSide - kBrush), (i * 32) % (kSide - kBrush), kBrush, kBrush, block);
    ++i;
    state.ResumeTiming();
    tex->Apply(false);
    benchmark::DoNotOptimize(tex->DrawnPixels().get());
  }
}
BENCHMARK(BM_TextureApply)->Arg(0)->Arg(1)->ArgName("whole");

void BM_SetPixels(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color> colors(static_cast<size_t>(kSide) * kSide, Color(0.25f, 0.5f, 0.75f, 1));
  for (auto _ : state) {
    tex->SetPixels(colors);
    benchmark::DoNotOptimize(tex->GetRawTextureData().data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixels)->Unit(benchmark::kMicrosecond);

void BM_SetPixelsBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
  std::vector<Color> colors(static_cast<size_t>(kSide) * kSide, Color(0.25f, 0.5f, 0.75f, 1));
  for (auto _ : state) {
    uint8_t* out = bytes.data();
    for (const Color& c : colors) {
      Color32 c32(c);
      std::memcpy(out, &c32, 4);
      out += 4;
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetPixelsBareLoop)->Unit(benchmark::kMicrosecond);

constexpr int kBlock = 64;

void BM_SetPixels32Block(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  std::vector<Color32> colors(static_cast<size_t>(kBlock) * kBlock, Color32(64, 128, 192, 255));
  int i = 0;
  for (auto _ : state) {
    int at = (i++ % 7) * 64;
    tex->SetPixels32(at, at, kBlock, kBlock, colors);
    benchmark::DoNotOptimize(tex->GetRawTextureData().data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock * kBlock);
}
BENCHMARK(BM_SetPixels32Block)->Unit(benchmark::kNanosecond);

void BM_SetPixels32BlockBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
  std::vector<Color32> colors(static_cast<size_t>(kBlock) * kBlock, Color32(64, 128, 192, 255));
  int i = 0;
  for (auto _ : state) {
    int at = (i++ % 7) * 64;
    for (int y = 0; y < kBlock; ++y)
      std::memcpy(bytes.data() + (static_cast<size_t>(at + y) * kSide + at) * 4, colors.data() + y * kBlock,
                  kBlock * 4);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock * kBlock);
}
BENCHMARK(BM_SetPixels32BlockBareLoop)->Unit(benchmark::kNanosecond);

void BM_GetPixels(benchmark::State& state) {
  auto tex = Texture2D::Create(kSide, kSide, TextureFormat::RGBA32, false);
  for (auto _ : state) {
    auto colors = tex->GetPixels();
    benchmark::DoNotOptimize(colors.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GetPixels)->Unit(benchmark::kMicrosecond);

// A new array of colours converted from the bytes, as any GetPixels must return.
void BM_GetPixelsBareLoop(benchmark::State& state) {
  std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4, 7);
  for (auto _ : state) {
    std::vector<Color> colors(static_cast<size_t>(kSide) * kSide);
    const uint8_t* in = bytes.data();
    for (Color& c : colors) {
      c = Color(Color32(in[0], in[1], in[2], in[3]));
      in += 4;
    }
    benchmark::DoNotOptimize(colors.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_GetPixelsBareLoop)->Unit(benchmark::kMicrosecond);

// ---- the colouring plane ----

// The plane's brush: a 64-texel disc, opaque inside, drawn 1.25 units wide by a camera that films
// 10 units onto 512 pixels, so one texel a pixel.
constexpr int kBrushLayer = 21;
constexpr float kPixelsPerUnit = kSide / 10.0f;
const Color kCrayon(0.9f, 0.2f, 0.2f, 1);

std::vector<Color32> DiscTexels() {
  std::vector<Color32> px(kBrush * kBrush);
  for (int y = 0; y < kBrush; ++y)
    for (int x = 0; x < kBrush; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - kBrush / 2.0f, dy = static_cast<float>(y) + 0.5f - kBrush / 2.0f;
      px[static_cast<size_t>(y) * kBrush + x] =
          Color32(255, 255, 255, dx * dx + dy * dy < (kBrush / 2.0f) * (kBrush / 2.0f) ? 255 : 0);
    }
  return px;
}

std::shared_ptr<Texture2D> TextureOf(int w, int h, const std::vector<Color32>& px) {
  auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32, false);
  tex->SetPixels32(px);
  tex->Apply();
  return tex;
}

// The brush centre of stroke step i, in whole pixels of the target.
Vector2Int BrushAt(int i) { return Vector2Int{64 + (i * 37) % 384, 64 + (i * 53) % 384}; }

SpriteRenderer* BrushLayerSprite(const char* name, std::shared_ptr<Sprite> sprite, Vector2 size, int order) {
  auto* go = GameObject::Create(name);
  go->SetLayer(kBrushLayer);
  go->transform()->SetPosition({100, 0, 0});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = size;
  r->sortingOrder = order;
  r->SetMaterial(Material::Create("Sprites/Default"));
  return r;
}

// The brush camera as the colouring scene makes it: orthographic, 5 units half-height, keeping
// its target, filming the brush layer alone.
Camera* BrushCamera(std::shared_ptr<RenderTexture> target) {
  auto* go = GameObject::Create("BrushCamera");
  go->transform()->SetPosition({100, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->clearFlags = CameraClearFlags::Nothing;
  camera->cullingMask = 1 << kBrushLayer;
  camera->depth = -1;
  camera->targetTexture = std::move(target);
  return camera;
}

// The same brush and crayon blended by a plain loop into a 512 × 512 RGBA8 buffer: integer
// arithmetic, transparent texels skipped.
struct BareStamp {
  std::vector<uint8_t> canvas = std::vector<uint8_t>(static_cast<size_t>(kSide) * kSide * 4, 255);
  std::vector<Color32> texels = DiscTexels();
  int i = 0;

  void Step() {
    const unsigned tr = 230, tg = 51, tb = 51, ta = 255;
    const Vector2Int at = BrushAt(i++);
    const int cx = at.x - kBrush / 2, cy = at.y - kBrush / 2;
    for (int y = 0; y < kBrush; ++y) {
      const Color32* s = texels.data() + static_cast<size_t>(y) * kBrush;
      uint8_t* d = canvas.data() + (static_cast<size_t>(cy + y) * kSide + cx) * 4;
      for (int x = 0; x < kBrush; ++x, ++s, d += 4) {
        const unsigned a = s->a * ta / 255;
        if (a == 0) continue;
        const unsigned ia = 255 - a;
        d[0] = static_cast<uint8_t>((s->r * tr / 255 * a + d[0] * ia + 127) / 255);
        d[1] = static_cast<uint8_t>((s->g * tg / 255 * a + d[1] * ia + 127) / 255);
        d[2] = static_cast<uint8_t>((s->b * tb / 255 * a + d[2] * ia + 127) / 255);
        d[3] = static_cast<uint8_t>(a + (d[3] * ia + 127) / 255);
      }
    }
    benchmark::DoNotOptimize(canvas.data());
  }
};

// CPU ns of one bare stamp (the mean of `stamps`).
double BareStampNs(int stamps = 20000) {
  BareStamp bare;
  const double start = BenchFrame::CpuNs();
  for (int k = 0; k < stamps; ++k) bare.Step();
  return (BenchFrame::CpuNs() - start) / stamps;
}

void BM_BrushCameraStampBareLoop(benchmark::State& state) {
  BareStamp bare;
  for (auto _ : state) bare.Step();
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
}
BENCHMARK(BM_BrushCameraStampBareLoop);

// One frame of the brush camera: the tinted brush moved to the next finger point and drawn into
// the 512 × 512 paint target. With `mask` the plane's brush mask (the mask picture stretched
// over the whole target, white outside the plane) is drawn over it too, as in the scene.
void BM_BrushCameraFrame(benchmark::State& state) {
  const bool withMask = state.range(0) != 0;
  Runtime::Reset();
  auto target = std::make_shared<RenderTexture>(kSide, kSide);
  target->Clear(Color::white());
  BrushCamera(target);
  auto* brush = BrushLayerSprite("Brush", Sprite::FromTexture(TextureOf(kBrush, kBrush, DiscTexels())),
                                 {kBrush / kPixelsPerUnit, kBrush / kPixelsPerUnit}, 0);
  brush->material()->SetColor("_Color", kCrayon);
  if (withMask) {
    std::vector<Color32> mask(static_cast<size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const int dx = x - kSide / 2, dy = y - kSide / 2;
        mask[static_cast<size_t>(y) * kSide + x] = Color32(255, 255, 255, dx * dx + dy * dy < 200 * 200 ? 0 : 255);
      }
    auto* overlay = BrushLayerSprite("BrushMask", Sprite::FromTexture(Texture2D::whiteTexture()), {10, 10}, 2);
    overlay->material()->SetMainTexture(TextureOf(kSide, kSide, mask));
  }
  Runtime::Step(BenchFrame::kStep);
  // The brush at the target's centre paints the crayon there.
  brush->transform()->SetPosition({100, 0, 0});
  Runtime::Step(BenchFrame::kStep);
  const uint8_t* centre = target->pixels().data() + (static_cast<size_t>(kSide / 2) * kSide + kSide / 2) * 4;
  if (centre[0] < 229 || centre[0] > 230 || centre[1] != 51 || centre[2] != 51) {
    state.SkipWithError("the brush camera drew no crayon at the brush");
    Runtime::Reset();
    return;
  }
  int i = 0;
  double ns = 0;
  for (auto _ : state) {
    const Vector2Int at = BrushAt(i++);
    const double start = BenchFrame::CpuNs();
    brush->transform()->SetPosition({100 + static_cast<float>(at.x - kSide / 2) / kPixelsPerUnit,
                                     static_cast<float>(at.y - kSide / 2) / kPixelsPerUnit, 0});
    Runtime::Step(BenchFrame::kStep);
    ns += BenchFrame::CpuNs() - start;
    benchmark::DoNotOptimize(target->pixels().data());
  }
  const double frameNs = state.iterations() ? ns / static_cast<double>(state.iterations()) : 0;
  state.counters["frame_ns"] = frameNs;
  BenchFrame::ReportRatio(state, frameNs, BareStampNs());
  state.SetItemsProcessed(state.iterations() * kBrush * kBrush);
  Runtime::Reset();
}
BENCHMARK(BM_BrushCameraFrame)->Arg(0)->Arg(1)->ArgName("mask");


// The process's resident set and the bytes the heap has handed out (mapped blocks too), in KiB.
double ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * 4096 / 1024;
}
double HeapKiB() {
  const auto info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
}

// A plane of the Zentri shapes colouring with its 512 × 512 paint target half painted and a
// 32 × 32 low mask (a disc of paintable samples), under a manager without a content row.
struct ReleaseWorld {
  Colouring::ColoringPlane* plane = nullptr;

  ReleaseWorld() {
    Runtime::Reset();
    GameObject::Create("Manager")->AddComponent<Colouring::ColoringManager>(Colouring::ColoringKind::Shapes());
    plane = GameObject::Create("Plane")->AddComponent<Colouring::ColoringPlane>();
    plane->renderTexture = std::make_shared<RenderTexture>(kSide, kSide);
    plane->renderTexture->Clear(Color::white());
    auto px = plane->renderTexture->pixels();
    for (size_t p = 0; p < px.size() / 2; p += 4) {
      px[p] = 230;
      px[p + 1] = 51;
      px[p + 2] = 51;
    }
    plane->renderTexture->MarkDrawn();
    const int low = 32;
    plane->maskLowColors.resize(static_cast<size_t>(low) * low);
    for (int y = 0; y < low; ++y)
      for (int x = 0; x < low; ++x) {
        const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
        plane->maskLowColors[static_cast<size_t>(y) * low + x] = Color(1, 1, 1, dx * dx + dy * dy < 14 * 14 ? 0 : 1);
      }
  }
  ~ReleaseWorld() { Runtime::Reset(); }
  std::optional<int> Release() {
    plane->Apply();
    return plane->CalculatePercent();
  }
};

// The bare release: the 1 MiB target copied and a loop over the 1,024 low samples counting the
// painted paintable ones.
struct BareRelease {
  std::vector<uint8_t> target = std::vector<uint8_t>(static_cast<size_t>(kSide) * kSide * 4, 255);
  std::vector<uint8_t> copy = std::vector<uint8_t>(target.size());
  std::vector<Color> low = std::vector<Color>(1024, Color(0.9f, 0.2f, 0.2f, 1));
  std::vector<Color> mask = std::vector<Color>(1024, Color(1, 1, 1, 0));

  void Step() {
    std::memcpy(copy.data(), target.data(), target.size());
    benchmark::DoNotOptimize(copy.data());
    int area = 1, count = 0;
    for (size_t k = 0; k < low.size(); ++k) {
      if (mask[k].a >= 0.9f) continue;
      ++area;
      count += !(low[k].r == 1 && low[k].g == 1 && low[k].b == 1);
    }
    benchmark::DoNotOptimize(area);
    benchmark::DoNotOptimize(count);
  }
};

// CPU ns of one bare release (the mean of `releases`).
double BareReleaseNs(int releases = 2000) {
  BareRelease bare;
  const double start = BenchFrame::CpuNs();
  for (int k = 0; k < releases; ++k) bare.Step();
  return (BenchFrame::CpuNs() - start) / releases;
}

void BM_PlaneReleaseBareLoop(benchmark::State& state) {
  BareRelease bare;
  for (auto _ : state) bare.Step();
}
BENCHMARK(BM_PlaneReleaseBareLoop)->Unit(benchmark::kMicrosecond);

// One release: the plane's snapshot of its paint target and the painted share of it. The memory
// is read before and after 1,000 more releases.
void BM_PlaneRelease(benchmark::State& state) {
  ReleaseWorld world;
  auto share = world.Release();
  if (!share || *share <= 0 || *share >= 100) {
    state.SkipWithError("the half-painted plane gave no share between 0 and 100");
    return;
  }
  double snapshotNs = 0, shareNs = 0;
  for (auto _ : state) {
    const double start = BenchFrame::CpuNs();
    world.plane->Apply();
    const double snapped = BenchFrame::CpuNs();
    benchmark::DoNotOptimize(world.plane->CalculatePercent());
    shareNs += BenchFrame::CpuNs() - snapped;
    snapshotNs += snapped - start;
  }
  const double n = state.iterations() ? static_cast<double>(state.iterations()) : 1;
  const double releaseNs = (snapshotNs + shareNs) / n;
  state.counters["release_ns"] = releaseNs;
  state.counters["snapshot_ns"] = snapshotNs / n;
  state.counters["share_ns"] = shareNs / n;
  BenchFrame::ReportRatio(state, releaseNs, BareReleaseNs());
  const double rss = ResidentKiB(), heap = HeapKiB();
  for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(world.Release());
  state.counters["rss_kib_before"] = rss;
  state.counters["rss_kib_after_1000"] = ResidentKiB();
  state.counters["heap_kib_before"] = heap;
  state.counters["heap_kib_after_1000"] = HeapKiB();
}
BENCHMARK(BM_PlaneRelease)->Unit(benchmark::kMicrosecond);


}  // namespace
