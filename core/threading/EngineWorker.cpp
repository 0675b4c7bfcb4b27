#include "core/threading/EngineWorker.h"

#include <mutex>

#include "core/threading/AppEvents.h"
#include "core/threading/MainThreadScheduler.h"
#include "core/threading/TimedTasks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Utils::Engine {
namespace {

bool isQuitting = false;
::Engine::Ref<EngineWorker> instance;

}  // namespace

EngineWorker* EngineWorker::Instance() { return instance.Get(); }
bool EngineWorker::IsQuitting() { return isQuitting; }

void EngineWorker::CreateOnLoad() {
  auto* object = ::Engine::GameObject::Create(ObjectName);
  auto* worker = object->AddComponent<EngineWorker>();
  ::Engine::DontDestroyOnLoad(object);
  instance = worker;
}

void EngineWorker::Update() {
  MainThreadScheduler::DoWork();
  TimedTasks::DoWork();
}

void EngineWorker::OnApplicationFocus(bool hasFocus) { AppEvents::ApplicationFocus().Raise(hasFocus); }
void EngineWorker::OnApplicationPause(bool paused) { AppEvents::ApplicationPause().Raise(paused); }

void EngineWorker::OnApplicationQuit() {
  instance.Reset();
  if (isQuitting) return;
  isQuitting = true;
  AppEvents::ApplicationQuit().Raise();
}

void EngineWorker::OnDestroy() {
  instance.Reset();
  if (!isQuitting) AppEvents::ApplicationQuit().Raise();
}

namespace Internal {

void InstallEngineHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::BeforeFirstScene, &MainThreadScheduler::Initialize);
    ::Engine::Runtime::AddLoadHook(::Engine::LoadPhase::AfterFirstScene, &EngineWorker::CreateOnLoad);
    // A new world starts without the old world's worker, jobs and tasks.
    ::Engine::Runtime::AddResetHook([] {
      isQuitting = false;
      instance.Reset();
      MainThreadScheduler::Clear();
      TimedTasks::Clear();
    });
  });
}

}  // namespace Internal

}  // namespace Utils::Engine
