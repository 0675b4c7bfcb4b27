// The writing activities' pixel work, each beside the plain work it stands for:
// - one frame of the letter painting's brush camera (1 and 4 brushes into its 512 × 512 target)
//   against stamping the same brushes with the compositor (goal: within 1.5 times);
// - the painted-share measure of a letter (the 512 × 512 body reduced to 32 × 32 and counted
//   against the low mask) against a plain copy of the 512 × 512 colours (goal: within 3 times);
// - a drag move on the free writing board at pen widths 3 and 20 against writing the same pixels
//   and handing the picture over in a loop (goal: within 2 times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "activities/reading_writing/stem_nature_writing/LetterPainting.h"
#include "bench/BareFrame.h"
#include "engine/widgets/FreePenWriting.h"
#include "platform/anim/Material.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Engine;

constexpr int kSide = 512;
constexpr int kBrush = 64;
constexpr int kBrushLayer = 22;
constexpr float kPixelsPerUnit = kSide / 10.0f;
const Color kPaint(0.2f, 0.4f, 0.9f, 1);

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

std::shared_ptr<Texture2D> Disc() {
  auto tex = Texture2D::Create(kBrush, kBrush, TextureFormat::RGBA32, false);
  tex->SetPixels32(DiscTexels());
  tex->Apply();
  return tex;
}

// The centre of brush b at step i, in whole pixels of the target.
Vector2Int BrushAt(int i, int b) { return Vector2Int{64 + (i * 37 + b * 97) % 384, 64 + (i * 53 + b * 61) % 384}; }

// ---- the brush camera ----

void BM_LetterBrushStamp(benchmark::State& state) {
  const int brushes = static_cast<int>(state.range(0));
  Compositor canvas(kSide, kSide);
  canvas.Clear(Color::white());
  auto brush = Disc();
  int i = 0;
  for (auto _ : state) {
    for (int b = 0; b < brushes; ++b) {
      const Vector2Int at = BrushAt(i, b);
      canvas.Stamp(*brush, {static_cast<float>(at.x), static_cast<float>(at.y)}, {kBrush, kBrush}, kPaint);
    }
    ++i;
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * brushes * kBrush * kBrush);
}
BENCHMARK(BM_LetterBrushStamp)->Arg(1)->Arg(4)->ArgName("brushes");

// CPU ns of one compositor step of `brushes` stamps (the mean of `steps`).
double StampNs(int brushes, int steps = 5000) {
  Compositor canvas(kSide, kSide);
  canvas.Clear(Color::white());
  auto brush = Disc();
  const double start = BenchFrame::CpuNs();
  for (int i = 0; i < steps; ++i)
    for (int b = 0; b < brushes; ++b) {
      const Vector2Int at = BrushAt(i, b);
      canvas.Stamp(*brush, {static_cast<float>(at.x), static_cast<float>(at.y)}, {kBrush, kBrush}, kPaint);
    }
  benchmark::DoNotOptimize(canvas.pixels().data());
  return (BenchFrame::CpuNs() - start) / steps;
}

// One frame of the brush camera: orthographic, 5 units half-height, keeping its target, filming the
// brush layer alone, with `brushes` brush sprites moved to their next points.
void BM_LetterBrushFrame(benchmark::State& state) {
  const int brushes = static_cast<int>(state.range(0));
  Runtime::Reset();
  auto target = std::make_shared<RenderTexture>(kSide, kSide);
  target->Clear(Color::white());
  auto* cameraObject = GameObject::Create("BrushCamera");
  cameraObject->transform()->SetPosition({100, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->clearFlags = CameraClearFlags::Nothing;
  camera->cullingMask = 1 << kBrushLayer;
  camera->depth = -1;
  camera->targetTexture = target;
  auto sprite = Sprite::FromTexture(Disc());
  std::vector<SpriteRenderer*> sprites;
  for (int b = 0; b < brushes; ++b) {
    auto* go = GameObject::Create("Brush");
    go->SetLayer(kBrushLayer);
    go->transform()->SetPosition({100, 0, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {kBrush / kPixelsPerUnit, kBrush / kPixelsPerUnit};
    r->SetMaterial(Material::Create("Sprites/Default"));
    r->material()->SetColor("_Color", kPaint);
    sprites.push_back(r);
  }
  Runtime::Step(BenchFrame::kStep);
  Runtime::Step(BenchFrame::kStep);
  const uint8_t* centre = target->pixels().data() + (static_cast<size_t>(kSide / 2) * kSide + kSide / 2) * 4;
  if (centre[2] < 200 || centre[0] > 60) {
    state.SkipWithError("the brush camera drew no paint at the brush");
    Runtime::Reset();
    return;
  }
  int i = 0;
  double ns = 0;
  for (auto _ : state) {
    const double start = BenchFrame::CpuNs();
    for (int b = 0; b < brushes; ++b) {
      const Vector2Int at = BrushAt(i, b);
      sprites[static_cast<size_t>(b)]->transform()->SetPosition(
          {100 + static_cast<float>(at.x - kSide / 2) / kPixelsPerUnit,
           static_cast<float>(at.y - kSide / 2) / kPixelsPerUnit, 0});
    }
    ++i;
    Runtime::Step(BenchFrame::kStep);
    ns += BenchFrame::CpuNs() - start;
    benchmark::DoNotOptimize(target->pixels().data());
  }
  const double frameNs = state.iterations() ? ns / static_cast<double>(state.iterations()) : 0;
  state.counters["frame_ns"] = frameNs;
  BenchFrame::ReportRatio(state, frameNs, StampNs(brushes));
  state.SetItemsProcessed(state.iterations() * brushes * kBrush * kBrush);
  Runtime::Reset();
}
BENCHMARK(BM_LetterBrushFrame)->Arg(1)->Arg(4)->ArgName("brushes");

// ---- the painted share ----

// A letter of the default font painted over its left half.
struct PaintedLetter {
  std::vector<Color> body, maskLow;

  PaintedLetter() {
    Runtime::Reset();
    auto masks = StemNatureWriting::MakeLetterMasks('a');
    maskLow = masks.low->GetPixels();
    body.assign(static_cast<size_t>(kSide) * kSide, Color{1, 1, 1, 0});
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide / 2; ++x) body[static_cast<size_t>(y) * kSide + x] = kPaint;
  }
};

void BM_LetterCoverage(benchmark::State& state) {
  PaintedLetter letter;
  int percent = 0;
  for (auto _ : state) {
    auto reduced = StemNatureWriting::ResizePixels(letter.body, kSide, kSide, 32, 32);
    percent = StemNatureWriting::MeasureCoverage(reduced, letter.maskLow).percent;
    benchmark::DoNotOptimize(percent);
  }
  state.counters["percent"] = percent;
  // Beside a plain copy of the same 512 × 512 colours.
  std::vector<Color> copy(letter.body.size());
  const int copies = 200;
  const double start = BenchFrame::CpuNs();
  for (int k = 0; k < copies; ++k) {
    std::memcpy(copy.data(), letter.body.data(), copy.size() * sizeof(Color));
    benchmark::DoNotOptimize(copy.data());
  }
  const double copyNs = (BenchFrame::CpuNs() - start) / copies;
  const double measureStart = BenchFrame::CpuNs();
  for (int k = 0; k < copies; ++k) {
    auto reduced = StemNatureWriting::ResizePixels(letter.body, kSide, kSide, 32, 32);
    benchmark::DoNotOptimize(StemNatureWriting::MeasureCoverage(reduced, letter.maskLow).percent);
  }
  BenchFrame::ReportRatio(state, (BenchFrame::CpuNs() - measureStart) / copies, copyNs);
  Runtime::Reset();
}
BENCHMARK(BM_LetterCoverage)->Unit(benchmark::kMicrosecond);

void BM_LetterCoverageCopy(benchmark::State& state) {
  std::vector<Color> body(static_cast<size_t>(kSide) * kSide, kPaint), copy(body.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), body.data(), copy.size() * sizeof(Color));
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_LetterCoverageCopy)->Unit(benchmark::kMicrosecond);

// ---- the free writing board ----

constexpr int kBoardW = 600, kBoardH = 280;

// The board's drag point of step i: a zig-zag across the board, 12 pixels a move.
Vector2 DragAt(int i) {
  const int x = 40 + (i * 12) % (kBoardW - 80);
  const int y = 40 + ((i / ((kBoardW - 80) / 12)) * 17) % (kBoardH - 80);
  return {static_cast<float>(x - kBoardW / 2), static_cast<float>(y - kBoardH / 2)};
}

// The same squares along the move written into a colour buffer, then the whole buffer handed over.
struct BareDrag {
  std::vector<Color32> colours = std::vector<Color32>(static_cast<size_t>(kBoardW) * kBoardH);
  std::vector<Color32> picture = colours;
  Color32 pen{Color{0.1f, 0.1f, 0.12f, 1}};

  void Square(int cx, int cy, int width) {
    for (int x = std::max(0, cx - width); x <= std::min(kBoardW - 1, cx + width); ++x)
      for (int y = std::max(0, cy - width); y <= std::min(kBoardH - 1, cy + width); ++y)
        colours[static_cast<size_t>(y) * kBoardW + x] = pen;
  }
  void Move(Vector2 from, Vector2 to, int width) {
    const float distance = Vector2::Distance(from, to);
    const int steps = static_cast<int>(distance);
    int lastX = -1, lastY = -1;
    for (int s = 0; s <= steps; ++s) {
      const Vector2 at = Vector2::Lerp(from, to, std::min(1.0f, static_cast<float>(s) / distance));
      const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
      if (x == lastX && y == lastY) continue;
      Square(x, y, width);
      lastX = x;
      lastY = y;
    }
    std::memcpy(picture.data(), colours.data(), colours.size() * sizeof(Color32));
    benchmark::DoNotOptimize(picture.data());
  }
};

Vector2 Pixel(Vector2 at) { return {at.x + kBoardW / 2.0f, at.y + kBoardH / 2.0f}; }

double BareDragNs(int width, int moves = 5000) {
  BareDrag bare;
  const double start = BenchFrame::CpuNs();
  for (int i = 1; i <= moves; ++i) bare.Move(Pixel(DragAt(i - 1)), Pixel(DragAt(i)), width);
  return (BenchFrame::CpuNs() - start) / moves;
}

void BM_FreePenDragBareLoop(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  BareDrag bare;
  int i = 1;
  for (auto _ : state) {
    bare.Move(Pixel(DragAt(i - 1)), Pixel(DragAt(i)), width);
    ++i;
  }
}
BENCHMARK(BM_FreePenDragBareLoop)->Arg(3)->Arg(20)->ArgName("width");

// One drag move on the board: the pen's squares along the move, then the picture updated.
void BM_FreePenDrag(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  Runtime::Reset();
  auto* root = GameObject::Create("Board");
  root->SetActive(false);
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto* boardObject = GameObject::Create("WritingBoard", canvas->transform());
  boardObject->AddComponent<RectTransform>()->SetSizeDelta({kBoardW, kBoardH});
  auto* board = boardObject->AddComponent<Image>();
  board->SetSprite(Sprite::FromTexture(Texture2D::Create(kBoardW, kBoardH)));
  auto* pen = root->AddComponent<Common::FreePenWriting::FreePenWriting>();
  pen->writingBoard = board;
  pen->penWidth = width;
  pen->penColor = Color{0.1f, 0.1f, 0.12f, 1};
  root->SetActive(true);
  pen->Show({"cat", "", ""});
  Runtime::Step(BenchFrame::kStep);
  const Vector2 origin = Vector2{boardObject->transform()->position().x, boardObject->transform()->position().y};
  pen->PenBrush(origin + DragAt(0));
  int i = 1;
  double ns = 0;
  for (auto _ : state) {
    const double start = BenchFrame::CpuNs();
    pen->PenBrush(origin + DragAt(i));
    ns += BenchFrame::CpuNs() - start;
    ++i;
  }
  if (!pen->IsDrawingExist()) state.SkipWithError("the board drew nothing");
  const double moveNs = state.iterations() ? ns / static_cast<double>(state.iterations()) : 0;
  state.counters["move_ns"] = moveNs;
  BenchFrame::ReportRatio(state, moveNs, BareDragNs(width));
  Runtime::Reset();
}
BENCHMARK(BM_FreePenDrag)->Arg(3)->Arg(20)->ArgName("width");

}  // namespace
