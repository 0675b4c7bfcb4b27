#pragma once
// The label kind values.

namespace VazDashboard::ChartTemplates {

enum class LabelKind { Plain, Number, Time };

}  // namespace VazDashboard::ChartTemplates
