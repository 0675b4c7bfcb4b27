#pragma once
// The charts' views built by code: each maker puts a view with its parts under `parent` and
// fills in its template fields before the view wakes. Artwork is drawn by code; text uses the
// theme's label style; pieces that only decorate take no taps.
#include <string>

#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBar.h"
#include "dashboard/widgets/GraphBarData.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/LabelKind.h"
#include "dashboard/widgets/PieChart.h"
#include "dashboard/widgets/ProgramFilter.h"
#include "dashboard/widgets/Spline.h"

namespace VazDashboard::ChartTemplates {

// The chart colours.
inline constexpr Engine::Color kGuideColor{0.85f, 0.87f, 0.9f, 1};

inline constexpr Engine::Color kTrackColor{0.93f, 0.94f, 0.96f, 1};
// The graphs' top of scale over their top label (the composition root builds them with it).
inline constexpr float kGraphHeadRoom = 1.2f;

inline constexpr Engine::Color kLimitColor{0.93f, 0.33f, 0.31f, 1};

inline constexpr Engine::Color kInkColor{0.3f, 0.33f, 0.4f, 1};
// The ink of a picker's rows: dark enough to stay readable where the rows fade.
inline constexpr Engine::Color kPickerInkColor{0.05f, 0.06f, 0.1f, 1};

LabelView* MakeLabel(Engine::Transform* parent, Engine::Vector2 size, int fontSize,
                     LabelKind kind = LabelKind::Plain);

// A thin line across the parent (horizontal) or up it (vertical), placed by its anchor.
GuideLineView* MakeGuideLine(Engine::Transform* parent, bool horizontal);

GraphDotView* MakeDot(Engine::Transform* parent, int size = 22);

GraphPointView* MakePoint(Engine::Transform* parent, LabelKind kind = LabelKind::Plain);

GraphLimitView* MakeLimit(Engine::Transform* parent);

GraphInformationView* MakeInformation(Engine::Transform* parent, std::string titleFormat,
                                      std::string textFormat);

// A bar `width` wide up the full height of its parent.
GraphBarView* MakeBar(Engine::Transform* parent, float width);

GraphBarDataView* MakeBarSeries(Engine::Transform* parent, Engine::Color color);

SplineView* MakeSpline(Engine::Transform* parent, Engine::Color color, float thickness = 4);

// A graph with its plot inset for the value labels on the left and the column labels below.
GraphView* MakeGraph(Engine::Transform* parent, Engine::Vector2 position, Engine::Vector2 size);

// A ring chart of `colors.size()` segments, `size` across.
PieChart* MakePie(Engine::Transform* parent, Engine::Vector2 position, int size, int thickness,
                  const std::vector<Engine::Color>& colors);

// A wheel picker panel with a 300-high list, a title, a close and a done button.
ItemPickerView* MakePicker(Engine::Transform* parent, Engine::Vector2 position);

// A picker row: a label on a fade group, 60 high.
LabelView* MakePickerRow(Engine::Transform* parent);

// A bar of the four program filter buttons.
ProgramFilterView* MakeProgramFilter(Engine::Transform* parent, Engine::Vector2 position);

}  // namespace VazDashboard::ChartTemplates
