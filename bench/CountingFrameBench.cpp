// The counting frame: the evenly spaced points of a route of 20 long cubic segments at the
// default spacing beside as many bare cubic evaluations as the sampling makes; and the frames
// with a finger held on one of 50 drag handlers over a field of 200 colliders, beside a bare frame
// step of as many objects, the same colliders, and one raycast a frame (the "ratio" counter).
// CPU time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/Path.h"
#include "bench/BareFrame.h"
#include "platform/anim/Material.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"

namespace {

using BenchFrame::kStep;
using Engine::Vector3;

// ---- Route points

constexpr float kSpacing = 0.1f;
constexpr float kResolution = 1;

// 20 segments, each about 12 units long, winding up and down.
VeskCurveEditor::Path LongRoute() {
  VeskCurveEditor::Path path;
  for (int i = 0; i < 20; ++i) {
    float x = 10.0f * i, up = i % 2 ? -4.0f : 4.0f;
    if (i == 0) path.points.push_back({x, 0, 0});
    path.points.push_back({x + 3, up, 1});
    path.points.push_back({x + 7, -up, -1});
    path.points.push_back({x + 10, 0, 0});
  }
  return path;
}

void BM_RoutePointsOf20LongSegments(benchmark::State& state) {
  auto path = LongRoute();
  size_t count = 0;
  for (auto _ : state) {
    auto points = path.CalculateEvenlySpacedPoints(kSpacing, kResolution);
    count = points.size();
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["points"] = static_cast<double>(count);
}
BENCHMARK(BM_RoutePointsOf20LongSegments)->Unit(benchmark::kMicrosecond);

// The parameters at which the sampling above evaluates each segment.
std::vector<std::vector<float>> SamplingSteps(const VeskCurveEditor::Path& path) {
  std::vector<std::vector<float>> steps;
  for (int i = 0; i < path.NumSegments(); ++i) {
    auto p = path.GetPointsInSegment(i);
    float controlNet =
        Vector3::Distance(p[0], p[1]) + Vector3::Distance(p[1], p[2]) + Vector3::Distance(p[2], p[3]);
    float estimated = Vector3::Distance(p[0], p[3]) + controlNet / 2;
    int divisions = std::max(1, static_cast<int>(std::ceil(estimated * kResolution * 10)));
    std::vector<float> ts;
    for (float t = 0; t <= 1;) {
      t += 1.0f / divisions;
      ts.push_back(t);
    }
    steps.push_back(std::move(ts));
  }
  return steps;
}

// The cubic polynomial at every one of those parameters, nothing else.
void BM_BareCubicEvaluationsOfTheSameRoute(benchmark::State& state) {
  auto path = LongRoute();
  auto steps = SamplingSteps(path);
  size_t evaluations = 0;
  for (auto& ts : steps) evaluations += ts.size();
  for (auto _ : state) {
    Vector3 sum;
    for (int i = 0; i < path.NumSegments(); ++i) {
      const Vector3 a = path.points[3 * i], b = path.points[3 * i + 1], c = path.points[3 * i + 2],
                    d = path.points[3 * i + 3];
      for (float t : steps[i]) {
        float u = 1 - t;
        sum = sum + a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_BareCubicEvaluationsOfTheSameRoute)->Unit(benchmark::kMicrosecond);

// ---- Drag handlers

using ZentriExerciseNumbers::DragHandler;

Engine::GameObject* MainCamera() {
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::Camera>();
  return cameraObject;
}

// 200 boxes in a 20 x 10 field behind the handlers, on the default layer.
void ColliderField() {
  for (int i = 0; i < 200; ++i) {
    auto* box = Engine::GameObject::Create("Field");
    box->transform()->SetPosition({-9.5f + (i % 20), -4.5f + static_cast<float>(i / 20), 2});
    box->AddComponent<Engine::BoxCollider>();
  }
}

Engine::Vector2 ScreenOf(Vector3 world) {
  auto p = Engine::Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// 50 handlers as the counting games make them (a box on "Touch", a shadow plane, the reference
// finder), over the field; a finger pressed on the first one and moved to and fro a little each
// frame, so that it follows.
void BM_FingerHeldOnOneOf50DragHandlers(benchmark::State& state) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  DragHandler::EnsureLayers();
  MainCamera();
  ColliderField();
  int touch = Engine::LayerMask::NameToLayer("Touch");
  std::vector<DragHandler*> handlers;
  for (int i = 0; i < 50; ++i) {
    auto* go = Engine::GameObject::Create("Handler" + std::to_string(i));
    go->transform()->SetPosition({-9 + 2.0f * (i % 10), -4 + 2.0f * static_cast<float>(i / 10), 0});
    go->AddComponent<Engine::BoxCollider>();
    go->SetLayer(touch);
    auto* shadow = Engine::GameObject::Create("ShadowPlane");
    shadow->transform()->SetParent(go->transform(), false);
    shadow->AddComponent<Engine::MeshRenderer>();
    go->AddComponent<ZentriExerciseNumbers::CharacterReferenceFinder>();
    auto* h = go->AddComponent<DragHandler>();
    h->SetDraggable(true);
    handlers.push_back(h);
  }
  auto releases =
      DragHandler::OnRelease.Add([](DragHandler* h, Engine::Transform*) { h->GoBackToOriginPosition(); });
  Engine::Runtime::Step(kStep);
  Vector3 at = handlers[0]->transform()->position();
  Engine::Vector2 from = ScreenOf(at);
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(kStep);
  if (!handlers[0]->isDragging) {
    state.SkipWithError("the handler was not pressed");
    DragHandler::OnRelease.Remove(releases);
    return;
  }
  Engine::Vector2 toward = ScreenOf(at + Vector3{0.5f, 0.5f, 0}) - from;
  int objects = BenchFrame::ObjectCount();
  int frame = 0;
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    Engine::Input::TouchMove(0, from + toward * (++frame % 2 == 0 ? 1.0f : 0.5f));
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(kStep);
  DragHandler::OnRelease.Remove(releases);
  state.counters["objects"] = objects;

  // The bare frame: as many objects, the same 250 boxes (the others with spinners), one raycast
  // of the finger's ray each frame.
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  auto* camera = MainCamera()->GetComponent<Engine::Camera>();
  ColliderField();
  for (int i = 0; i < 50; ++i) {
    auto* go = Engine::GameObject::Create("Box");
    go->transform()->SetPosition({-9 + 2.0f * (i % 10), -4 + 2.0f * static_cast<float>(i / 10), 0});
    go->AddComponent<Engine::BoxCollider>();
  }
  for (int i = BenchFrame::ObjectCount(); i < objects; ++i)
    Engine::GameObject::Create("Object")->AddComponent<BenchFrame::Spinner>();
  Engine::Runtime::Step(kStep);
  constexpr int kBareFrames = 3000;
  auto ray = camera->ScreenPointToRay({from.x, from.y, 0});
  double bareStart = BenchFrame::CpuNs();
  for (int i = 0; i < kBareFrames; ++i) {
    Engine::Runtime::Step(kStep);
    Engine::RaycastHit hit;
    benchmark::DoNotOptimize(Engine::Physics::Raycast(ray, hit, Engine::Physics::Infinity));
  }
  double bare = (BenchFrame::CpuNs() - bareStart) / kBareFrames;
  // The bare step alone, to show the raycast's share.
  double stepStart = BenchFrame::CpuNs();
  for (int i = 0; i < kBareFrames; ++i) Engine::Runtime::Step(kStep);
  state.counters["bare_step_ns"] = (BenchFrame::CpuNs() - stepStart) / kBareFrames;
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, bare);
}
BENCHMARK(BM_FingerHeldOnOneOf50DragHandlers);

}  // namespace
