/*
 * Compares the run type in each scene hook, so a single kind of hook starts the load, through a
 * routine that first waits out the delay; RunDirectly skips both routine and delay.
 */
#include "content/loaders/CommonLoadWebInfo.h"

namespace VeskMedia {

void CommonLoadWebInfo::RunDirectly() {
  if (runType == RunType::Direct) OnAction();
}

void CommonLoadWebInfo::Awake() {
  if (runType == RunType::OnCreate) StartRoutine(RunTask());
}

void CommonLoadWebInfo::Start() {
  if (runType == RunType::OnStart) StartRoutine(RunTask());
}

void CommonLoadWebInfo::OnEnable() {
  if (runType == RunType::OnEnable) StartRoutine(RunTask());
}

Engine::Routine CommonLoadWebInfo::RunTask() {
  if (startDelayTime > 0) co_await Engine::WaitForSeconds(startDelayTime);
  OnAction();
}

}  // namespace VeskMedia
