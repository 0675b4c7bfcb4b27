#include "core/threading/EngineWorker.h"

#include <mutex>

#include "core/threading/AppEvents.h"
#include "core/threading/MainThreadScheduler.h"
#include "core/threading/TimedTasks.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"
#include "platform/scene/Runtime.h"

namespace Utils::Engine {
namespace {

struct WorkerState {
  bool isQuitting = false;
  ::Engine::Ref<EngineWorker> instance;
};

::Engine::PerWorld<WorkerState> state;

}  // namespace

EngineWorker* EngineWorker::Instance() { return state->instance.Get(); }
bool EngineWorker::IsQuitting() { return state->isQuitting; }

void EngineWorker::CreateOnLoad() {
  auto* object = ::Engine::GameObject::Create(ObjectName);
  auto* worker = object->AddComponent<EngineWorker>();
  object->SetHideFlags(::Engine::HideFlags::HideAndDontSave);
  ::Engine::DontDestroyOnLoad(object);
  state->instance = worker;
}

void EngineWorker::Update() {
  // The jobs and tasks that run count for themselves.
  MainThreadScheduler::DoWork();
  TimedTasks::DoWork();
  ::Engine::DrawActivity::Quiet();
}

void EngineWorker::OnApplicationFocus(bool hasFocus) { AppEvents::ApplicationFocus().Raise(hasFocus); }
void EngineWorker::OnApplicationPause(bool paused) { AppEvents::ApplicationPause().Raise(paused); }

void EngineWorker::OnApplicationQuit() {
  state->instance.Reset();
  if (state->isQuitting) return;
  state->isQuitting = true;
  AppEvents::ApplicationQuit().Raise();
}

void EngineWorker::OnDestroy() {
  state->instance.Reset();
  if (!state->isQuitting) AppEvents::ApplicationQuit().Raise();
}

namespace Internal {

void InstallEngineHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::BeforeFirstScene, &MainThreadScheduler::Initialize);
    ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::AfterFirstScene, &EngineWorker::CreateOnLoad);
  });
}

}  // namespace Internal

}  // namespace Utils::Engine
