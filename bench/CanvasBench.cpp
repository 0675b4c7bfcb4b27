// A frame step of a still canvas of 2,000 images beside one of 2,000 bare objects (goal: within
// 2 times), and a frame of 2,000 glyphs in 20 texts drawn from a warm glyph atlas (goal: under
// 3 ms) beside FreeType rendering the same glyphs with no cache (the atlas should be 10 times
// faster or more).
#include <benchmark/benchmark.h>

#include "platform/assets/Compositor.h"
#include "platform/assets/GlyphAtlas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

using namespace Engine;

RectTransform* Child(Transform* parent, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create("e", parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

void BM_FrameStepStillCanvas(benchmark::State& state) {
  bool canvas = state.range(0) != 0;
  Runtime::Reset();
  Screen::SetResolution(1920, 1080);
  auto* root = GameObject::Create("Root");
  if (canvas) root->AddComponent<Canvas>();
  // 2,000 in 40 panels of 50, as a screen of cards would hold them.
  for (int p = 0; p < 40; ++p) {
    Transform* panel = canvas ? Child(root->transform(), {static_cast<float>(p * 10 - 200), 0}, {400, 400})
                              : GameObject::Create("panel", root->transform())->transform();
    for (int i = 0; i < 50; ++i) {
      if (canvas)
        Child(panel, {static_cast<float>((i % 10) * 30 - 150), static_cast<float>((i / 10) * 30 - 60)},
              {60, 60})
            ->gameObject()
            ->AddComponent<Image>();
      else
        GameObject::Create("e", panel);
    }
  }
  Runtime::Step(1.0f / 60);
  for (auto _ : state) Runtime::Step(1.0f / 60);
  state.counters["ns_per_element"] =
      benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_FrameStepStillCanvas)->Arg(0)->Arg(1)->ArgName("canvas")->Unit(benchmark::kMicrosecond);

// 20 texts of 100 characters at 20 pixels, on a 1280 × 720 screen.
std::vector<Text*> MakeTexts() {
  Screen::SetResolution(1280, 720);
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  std::vector<Text*> texts;
  const std::string line =
      "The quick brown fox jumps over the lazy dog while children read, sing and count to one hundred!!";
  for (int i = 0; i < 20; ++i) {
    auto* text =
        Child(canvas->transform(), {0, 340.0f - i * 34}, {1240, 30})->gameObject()->AddComponent<Text>();
    text->SetText(line.substr(0, 100));
    text->SetFontSize(20);
    texts.push_back(text);
  }
  Canvas::ForceUpdateCanvases();
  return texts;
}

void BM_TextFrameWarmAtlas(benchmark::State& state) {
  Runtime::Reset();
  auto texts = MakeTexts();
  Compositor out(1280, 720);
  out.RenderScreen();  // warms the atlas
  std::size_t glyphs = 0;
  for (auto* t : texts) glyphs += t->cachedTextGenerator().glyphs().size();
  for (auto _ : state) {
    out.RenderScreen();
    benchmark::DoNotOptimize(out.pixels().data());
  }
  state.counters["glyphs"] = static_cast<double>(glyphs);
  Runtime::Reset();
}
BENCHMARK(BM_TextFrameWarmAtlas)->Unit(benchmark::kMillisecond);

// The same glyphs rasterised by FreeType for every frame, drawn the same way.
void BM_TextFrameFreeTypeNoCache(benchmark::State& state) {
  Runtime::Reset();
  auto texts = MakeTexts();
  Compositor out(1280, 720);
  for (auto _ : state) {
    out.Clear(Color::black());
    for (auto* t : texts) {
      Vector3 origin = t->transform()->TransformPoint({0, 0, 0});
      for (const UIGlyphInfo& g : t->cachedTextGenerator().glyphs()) {
        GlyphBitmap bitmap;
        t->font()->RasterizeGlyph(g.character, static_cast<float>(g.size), bitmap, g.style);
        float x = std::round(origin.x + g.pen.x) + bitmap.left,
              top = std::round(origin.y + g.pen.y) + bitmap.top;
        out.DrawCoverage(bitmap.coverage.data(), bitmap.width, 0, 0, bitmap.width, bitmap.height, {x, top},
                         {static_cast<float>(bitmap.width), 0}, {0, -static_cast<float>(bitmap.height)},
                         Color::white());
      }
    }
    benchmark::DoNotOptimize(out.pixels().data());
  }
  Runtime::Reset();
}
BENCHMARK(BM_TextFrameFreeTypeNoCache)->Unit(benchmark::kMillisecond);

}  // namespace
