// The tracing scenes' costs beside bare references: the word-tracing handle and the pre-writing
// free rule per drag event beside an empty drag handler, a 1024 x 1024 trace texture read beside a
// plain pass over its pixels, and a frame of thousands of ink pieces with a finger down beside a
// bare frame step of as many objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/reading_writing/trace_parts/TraceImageData.h"
#include "activities/reading_writing/trace_parts/TraceRules.h"
#include "activities/reading_writing/trace_parts/TraceSceneParts.h"
#include "activities/reading_writing/tracing_words/TracingWords.h"
#include "bench/BareFrame.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using BenchFrame::kStep;
using TraceParts::TraceImageData;

constexpr int kStrokePoints = 400;
constexpr int kEvents = 4000;

class EmptyDrag : public Engine::MonoBehaviour, public Engine::IDragHandler {
 public:
  void OnDrag(Engine::PointerEventData& e) override { benchmark::DoNotOptimize(e.position); }
};

// A long wavy stroke in world units, its points 0.3 apart.
std::vector<Vector3> LongStroke() {
  std::vector<Vector3> points;
  for (int i = 0; i < kStrokePoints; ++i) points.push_back({i * 0.3f - 60, std::sin(i * 0.2f) * 1.5f, 0});
  return points;
}

// Drag events along the stroke, ten per segment.
std::vector<Vector3> Events(const std::vector<Vector3>& stroke) {
  std::vector<Vector3> out;
  for (size_t i = 0; i + 1 < stroke.size() && out.size() < kEvents; ++i)
    for (int k = 0; k < 10; ++k) out.push_back(stroke[i] + (stroke[i + 1] - stroke[i]) * (k / 10.0f));
  return out;
}

// The handle's rule per drag event: the distance to the target, the answer, the step on.
void BM_WordHandleRulePerDragEvent(benchmark::State& state) {
  const auto stroke = LongStroke();
  const auto events = Events(stroke);
  const int last = static_cast<int>(stroke.size()) - 1;
  double ns = 0;
  long count = 0;
  for (auto _ : state) {
    double start = BenchFrame::CpuNs();
    int step = 0;
    for (const auto& p : events) {
      auto answer = TracingWords::Handle(step, last, Vector3::Distance(p, stroke[static_cast<size_t>(step)]));
      if (answer.act == TracingWords::HandleAct::Reached) ++step;
      benchmark::DoNotOptimize(answer);
    }
    ns += BenchFrame::CpuNs() - start;
    count += static_cast<long>(events.size());
  }
  // The empty handler called through its interface, per event.
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create("Drag");
  Engine::IDragHandler* handler = object->AddComponent<EmptyDrag>();
  Engine::PointerEventData e;
  double start = BenchFrame::CpuNs();
  for (int r = 0; r < 200; ++r)
    for (const auto& p : events) {
      e.position = {p.x, p.y};
      handler->OnDrag(e);
    }
  const double bare = (BenchFrame::CpuNs() - start) / (200.0 * static_cast<double>(events.size()));
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, count ? ns / count : 0, bare);
}
BENCHMARK(BM_WordHandleRulePerDragEvent);

// The pre-writing free rule per drag event, on the same stroke.
void BM_PrewritingFreeRulePerDragEvent(benchmark::State& state) {
  std::vector<Vector2> stroke;
  for (auto& p : LongStroke()) stroke.push_back(Vector2{p.x, p.y} * 100);
  std::vector<Vector2> events;
  for (auto& p : Events(LongStroke())) events.push_back(Vector2{p.x, p.y} * 100);
  double ns = 0;
  long count = 0;
  for (auto _ : state) {
    double start = BenchFrame::CpuNs();
    int step = 0;
    for (const auto& p : events) {
      auto result = TraceRules::Free(stroke, step, 1, p);
      if (result.action == TraceRules::FreeAction::ReachPoint) ++step;
      benchmark::DoNotOptimize(result);
    }
    ns += BenchFrame::CpuNs() - start;
    count += static_cast<long>(events.size());
  }
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create("Drag");
  Engine::IDragHandler* handler = object->AddComponent<EmptyDrag>();
  Engine::PointerEventData e;
  double start = BenchFrame::CpuNs();
  for (int r = 0; r < 200; ++r)
    for (const auto& p : events) {
      e.position = p;
      handler->OnDrag(e);
    }
  const double bare = (BenchFrame::CpuNs() - start) / (200.0 * static_cast<double>(events.size()));
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, count ? ns / count : 0, bare);
}
BENCHMARK(BM_PrewritingFreeRulePerDragEvent);

// A 1024 x 1024 trace texture: mostly blank, 5 strokes of 20 marked pixels.
std::shared_ptr<Engine::Texture2D> TraceTexture() {
  const int n = 1024;
  auto texture = Engine::Texture2D::Create(n, n);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(n * n), Engine::Color32{255, 255, 255, 255});
  for (int s = 0; s < 5; ++s)
    for (int o = 0; o < 20; ++o)
      pixels[static_cast<size_t>((100 + s * 150) * n + 100 + o * 40)] =
          Engine::Color32{0, static_cast<uint8_t>(s), static_cast<uint8_t>(o), 255};
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

void BM_TraceTextureRead1024(benchmark::State& state) {
  auto texture = TraceTexture();
  for (auto _ : state) {
    TraceImageData data;
    data.SetObjectData(texture);
    benchmark::DoNotOptimize(data.GetPixelData());
  }
  // A plain pass: every pixel read once, the marked ones counted.
  double start = BenchFrame::CpuNs();
  const int rounds = 20;
  for (int r = 0; r < rounds; ++r) {
    auto pixels = texture->GetPixels32();
    int marked = 0;
    for (auto& c : pixels) marked += c.g != 255;
    benchmark::DoNotOptimize(marked);
  }
  const double bare = (BenchFrame::CpuNs() - start) / rounds;
  // The rule's read timed again for the ratio (CPU clock, as the bare pass).
  start = BenchFrame::CpuNs();
  for (int r = 0; r < rounds; ++r) {
    TraceImageData data;
    data.SetObjectData(texture);
    benchmark::DoNotOptimize(data.GetPixelData());
  }
  BenchFrame::ReportRatio(state, (BenchFrame::CpuNs() - start) / rounds, bare);
}
BENCHMARK(BM_TraceTextureRead1024)->Unit(benchmark::kMillisecond);

// A frame with thousands of ink pieces under a letter's masks and a finger held on the handle.
void BM_WordInkFrameFingerDown(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  auto* letter = TracingWords::BuildLetter('o', canvas->transform())->transform();
  auto parts = TracingWords::ReadLetter(letter);
  auto* writingObject = Activities::SceneKit::Rect("Writing", canvas->transform());
  auto* writing = writingObject->gameObject()->AddComponent<TracingWords::TracingWordsWritingManager>();
  auto* point = TraceScenes::Plain("Point", writingObject, {}, {64, 64}, {0.5f, 0.3f, 0.2f, 1});
  point->gameObject()->SetActive(false);
  writing->loadPoint = point->gameObject();
  Engine::Ref<Engine::Transform> mask = parts.masks[0], shadow = parts.shadow;
  writing->currentDrawParent = [mask] { return mask.Get(); };
  writing->currentShadowParent = [shadow] { return shadow.Get(); };
  for (int i = 0; i < pieces / 2; ++i) {
    float a = i * 0.05f;
    writing->SetPoint({std::cos(a) * 1.2f, std::sin(a) * 1.2f, 0}, true);
  }
  auto* handleObject = Activities::SceneKit::Image("Arrow", canvas->transform(), {}, {100, 100});
  handleObject->SetColor({1, 1, 1, 0});
  handleObject->gameObject()->AddComponent<Engine::AudioSource>()->playOnAwake = false;
  auto* arrow = handleObject->gameObject()->AddComponent<TracingWords::TracingWordsArrow>();
  arrow->writingManager = writing;
  arrow->arrowCollider = handleObject;
  arrow->bag = TraceScenes::Plain("Bag", handleObject->transform(), {}, {56, 56});
  auto* view = Activities::SceneKit::Image("View", canvas->transform(), {}, {10, 10});
  arrow->scrollManager = view->gameObject()->AddComponent<TracingWords::TracingWordsScroll>();
  Engine::Runtime::Step(kStep);
  // The letter's first stroke armed, the finger pressed on its first point.
  std::vector<Engine::Transform*> stroke;
  for (int i = 0; i < parts.strokes[0]->childCount(); ++i) stroke.push_back(parts.strokes[0]->GetChild(i));
  arrow->SetStroke(stroke);
  arrow->SetReady(true);
  arrow->UpdateArrowPosition();
  const Vector3 at = TracingWords::WorldOf(stroke.front());
  handleObject->transform()->SetPosition(Vector3{TracingWords::WorldToScreen(at).x, TracingWords::WorldToScreen(at).y, 0});
  Engine::Input::TouchDown(0, TracingWords::WorldToScreen(at));
  Engine::Runtime::Step(kStep);
  if (!arrow->IsClick()) state.SkipWithError("the handle took no press");
  const int objects = BenchFrame::ObjectCount();
  double timed = 0;
  long frames = 0;
  float t = 0;
  for (auto _ : state) {
    double start = BenchFrame::CpuNs();
    // The finger circles a little on the stroke's start: the last ink piece stretches after it.
    t += kStep * 6;
    Engine::Input::TouchMove(0, TracingWords::WorldToScreen(at + Vector3{std::cos(t), std::sin(t), 0} * 0.1f));
    Engine::Runtime::Step(kStep);
    timed += BenchFrame::CpuNs() - start;
    ++frames;
  }
  Engine::Input::TouchUp(0);
  state.counters["objects"] = objects;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_WordInkFrameFingerDown)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
