/*
 * Lets the offline screens mark the intro as not yet run, by passing their call on to the intro's
 * static flag.
 */
#include "app/intro/AppIntroFirstRun.h"

#include <memory>

#include "app/intro/IntroManager.h"
#include "content/offline/IntroFirstRun.h"

namespace {

class AppIntroFirstRun : public IIntroFirstRun {
 public:
  void SetInitialExecution() override { CommonIntroManager::SetInitialExecution(true); }
};

}  // namespace

void InstallAppIntroFirstRun() { IIntroFirstRun::Install(std::make_shared<AppIntroFirstRun>()); }
