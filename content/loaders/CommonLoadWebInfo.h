#pragma once
// Base of the scene components that fill a placeholder with a web picture or a bundle asset. A
// loader runs by itself when its object is created, when it starts or each time it is enabled
// (after `startDelayTime` seconds when that is above 0), or only when driven (`Direct`).
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace VeskMedia {

VESK_ENUM(RunType, int, OnCreate = 0, OnStart = 1, OnEnable = 2, Direct = 3)

class CommonLoadWebInfo : public Engine::MonoBehaviour {
 public:
  // A relative picture path (web loaders) or a resource path (bundle loaders).
  std::string url;
  bool useSignedURL = true;
  int retryCount = 10;
  RunType runType = RunType::OnCreate;
  float startDelayTime = 0;

  void Url(std::string value) { url = std::move(value); }
  void SetRunType(RunType type) { runType = type; }
  RunType GetRunType() const { return runType; }
  // The load now, for a loader of run type Direct only.
  void RunDirectly();

 protected:
  // The creation hook: starts the load for run type OnCreate. Overrides call it last.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  // The load itself.
  virtual void OnAction() {}
  Engine::Routine RunTask();
};

}  // namespace VeskMedia
