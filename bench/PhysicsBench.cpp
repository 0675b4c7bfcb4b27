// One frame (one fixed step) of a level of static tiles with moving bodies over them: 100, 400
// and 2,000 box colliders without a body, and 1 or 20 bodies. In 2D the bodies are kinematic
// circles gliding over the tiles; in 3D half of them are spheres resting on the tiles under
// gravity (pushed out of the floor every step) and half glide. Beside them, the bare frame step
// of as many objects without colliders: the floor a level of that size costs anyway.
// One collider's ray test, a capsule beside a sphere.
#include <benchmark/benchmark.h>

#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

namespace {

using namespace Engine;

constexpr int kRow = 50;  // tiles per row

Vector3 TilePlace(int i) { return {static_cast<float>(i % kRow), -static_cast<float>(i / kRow) * 2, 0}; }

// Above a tile of its own row, `height` above the tile's centre (tiles are 1 high).
Vector3 MoverPlace(int i, int statics, float height) {
  int rows = (statics + kRow - 1) / kRow;
  return {static_cast<float>((i * 7) % kRow), -static_cast<float>(i % rows) * 2 + height, 0};
}

void Report(benchmark::State& state, int objects) {
  state.counters["colliders"] = objects;
  // CPU time of a frame divided by the objects in it.
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Turns the gliding bodies round every 100 frames so that they stay over the tiles.
template <class Body>
void TurnRound(std::vector<Body*>& gliders, int frame) {
  if (frame % 100 == 0)
    for (Body* b : gliders) b->velocity = b->velocity * -1.0f;
}

void Run(benchmark::State& state, int objects, auto&& everyFrame) {
  float step = Time::fixedDeltaTime();
  Runtime::Step(step);
  int frame = 0;
  for (auto _ : state) {
    everyFrame(++frame);
    Runtime::Step(step);
  }
  Report(state, objects);
  Runtime::Reset();
}

void BM_Physics2DFrame(benchmark::State& state) {
  const int statics = static_cast<int>(state.range(0)), movers = static_cast<int>(state.range(1));
  Runtime::Reset();
  for (int i = 0; i < statics; ++i) {
    auto* go = GameObject::Create("tile");
    go->transform()->SetPosition(TilePlace(i));
    go->AddComponent<BoxCollider2D>();
  }
  std::vector<Rigidbody2D*> gliders;
  for (int i = 0; i < movers; ++i) {
    auto* go = GameObject::Create("piece");
    go->transform()->SetPosition(MoverPlace(i, statics, 0.7f));
    go->AddComponent<CircleCollider2D>()->radius = 0.3f;
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    body->velocity = {5, 0};
    gliders.push_back(body);
  }
  Run(state, statics + movers, [&](int frame) { TurnRound(gliders, frame); });
}

void BM_Physics3DFrame(benchmark::State& state) {
  const int statics = static_cast<int>(state.range(0)), movers = static_cast<int>(state.range(1));
  Runtime::Reset();
  for (int i = 0; i < statics; ++i) {
    auto* go = GameObject::Create("tile");
    go->transform()->SetPosition(TilePlace(i));
    go->AddComponent<BoxCollider>();
  }
  std::vector<Rigidbody*> gliders;
  for (int i = 0; i < movers; ++i) {
    auto* go = GameObject::Create("ball");
    go->transform()->SetPosition(MoverPlace(i, statics, 0.9f));
    go->AddComponent<SphereCollider>()->radius = 0.4f;
    auto* body = go->AddComponent<Rigidbody>();
    if (i % 2 == 1) {
      body->isKinematic = true;
      body->velocity = {5, 0, 0};
      gliders.push_back(body);
    }
  }
  Run(state, statics + movers, [&](int frame) { TurnRound(gliders, frame); });
}

void BM_BareFrame(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0) + state.range(1));
  Runtime::Reset();
  for (int i = 0; i < objects; ++i) GameObject::Create("object")->transform()->SetPosition(TilePlace(i));
  Run(state, objects, [](int) {});
}

void Levels(benchmark::internal::Benchmark* b) {
  b->ArgNames({"static", "moving"});
  for (int statics : {100, 400, 2000})
    for (int movers : {1, 20}) b->Args({statics, movers});
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Physics2DFrame)->Apply(Levels);
BENCHMARK(BM_Physics3DFrame)->Apply(Levels);
BENCHMARK(BM_BareFrame)->Apply(Levels);

namespace {

using namespace Engine;

// One collider's ray test, a capsule beside a sphere: rays from a ring of origins at the
// collider, a third of them missing it.
std::vector<Ray> RingOfRays() {
  std::vector<Ray> rays;
  for (int i = 0; i < 64; ++i) {
    float a = static_cast<float>(i) * 0.098f;
    Vector3 origin(std::cos(a) * 5, static_cast<float>(i % 9) - 4, std::sin(a) * 5);
    Vector3 aim(0, static_cast<float>(i % 3) * 1.5f, 0);
    rays.emplace_back(origin, aim - origin);
  }
  return rays;
}

template <class C>
void RunRays(benchmark::State& state, C* collider) {
  auto rays = RingOfRays();
  RaycastHit hit;
  int hits = 0;
  for (auto _ : state)
    for (const Ray& ray : rays) hits += collider->Raycast(ray, hit, 100);
  benchmark::DoNotOptimize(hits);
  state.counters["ns_per_ray"] =
      benchmark::Counter(static_cast<double>(rays.size() * state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}

void BM_CapsuleRaycast(benchmark::State& state) {
  Runtime::Reset();
  auto* capsule = GameObject::Create("pill")->AddComponent<CapsuleCollider>();
  capsule->radius = 1;
  capsule->height = 4;
  RunRays(state, capsule);
}
BENCHMARK(BM_CapsuleRaycast);

void BM_SphereRaycast(benchmark::State& state) {
  Runtime::Reset();
  auto* sphere = GameObject::Create("ball")->AddComponent<SphereCollider>();
  sphere->radius = 2;
  RunRays(state, sphere);
}
BENCHMARK(BM_SphereRaycast);

}  // namespace
