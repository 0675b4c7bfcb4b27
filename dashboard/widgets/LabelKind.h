#pragma once

namespace VazDashboard::ChartTemplates {

enum class LabelKind { Plain, Number, Time };

}  // namespace VazDashboard::ChartTemplates
