#pragma once
// The base of the composition root's modules: the context they build from.
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootSlots.h"

namespace VazDashboard::Ioc {

struct RootModule {
  explicit RootModule(RootContext& context) : ctx(context) {}
  using HomeStatistics = RootContext::HomeStatistics;
  using SpeechStatistics = RootContext::SpeechStatistics;
  RootContext& ctx;
};

}  // namespace VazDashboard::Ioc
