/*
 * RootModule keeps a reference to a RootContext, which must outlive it, and gives two of its
 * statistics types short names.
 */
#pragma once
#include "dashboard/core/root/CompositionRoot.h"
#include "dashboard/core/root/RootContext.h"
#include "dashboard/core/root/RootSlots.h"

namespace VazDashboard::Ioc {

struct RootModule {
  explicit RootModule(RootContext& context) : ctx(context) {}
  using HomeStatistics = RootContext::HomeStatistics;
  using SpeechStatistics = RootContext::SpeechStatistics;
  RootContext& ctx;
};

}  // namespace VazDashboard::Ioc
