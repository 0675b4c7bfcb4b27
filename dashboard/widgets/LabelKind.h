#pragma once
// The kinds of label the chart templates make: plain text, a counting number or a time.

namespace VazDashboard::ChartTemplates {

enum class LabelKind { Plain, Number, Time };

}  // namespace VazDashboard::ChartTemplates
