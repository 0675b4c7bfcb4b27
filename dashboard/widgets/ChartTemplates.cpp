/*
 * Builds the chart, picker and filter views in code, where each maker returns a view with its
 * child objects and fields set. Most makers go through MakeView, which keeps the new object
 * inactive while a callback adds the parts, then activates it. Small helpers cover the repeated
 * steps of stretching a rectangle, adding a picture that ignores taps and adding an invisible tap
 * area. Siblings draw in the order they are made, so the order of calls inside a maker decides
 * what lies on top. The makers keep no state, and positions and sizes are in the parent's units.
 */
#include "dashboard/widgets/ChartTemplates.h"

#include "dashboard/widgets/Artwork.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/LabelKind.h"
#include "dashboard/widgets/NumberLabelView.h"
#include "dashboard/widgets/TimeLabelView.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedUIText.h"
#include "engine/widgets/SceneBuilders.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VazDashboard::ChartTemplates {

namespace SB = EngineCore::UI::SceneBuilders;

using Engine::Vector2;

}  // namespace VazDashboard::ChartTemplates

namespace VazDashboard::ChartTemplates {
namespace {

// Stretches a rectangle over its parent, inset by the given margins.
Engine::RectTransform* Stretch(Engine::RectTransform* rt, float left = 0, float bottom = 0, float right = 0,
                               float top = 0) {
  // With the anchors on the parent's corners, the offsets are distances from those corners, so
  // right and top are negated to point inwards. Margins of 70, 50, 20 and 20 in a 700 by 400
  // parent leave 610 by 330.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({left, bottom});
  rt->SetOffsetMax({-right, -top});
  return rt;
}

// The margins stay fixed when the parent is resized, and the rectangle takes up the whole
// difference.
Engine::RectTransform* Stretched(const std::string& name, Engine::Transform* parent, float left = 0,
                                 float bottom = 0, float right = 0, float top = 0) {
  return Stretch(SB::Rect(name, parent), left, bottom, right, top);
}

// A view component on a new object that wakes only after `fill` has set its fields.
template <class V, class Fill>
V* MakeView(const std::string& name, Engine::Transform* parent, Vector2 size, Fill fill) {
  auto* rt = SB::Rect(name, parent, {0, 0}, size);
  // Adding a component to an active object wakes it at once, before its fields are set, so the
  // object is switched off first.
  rt->gameObject()->SetActive(false);
  auto* view = rt->gameObject()->template AddComponent<V>();
  // The callback runs before this function returns, so callers can safely capture their locals and
  // parameters by reference. It may also replace the size given above, as the stretched views do.
  fill(view, rt);
  rt->gameObject()->SetActive(true);
  return view;
}

// Taps are off unless asked for, so a decoration drawn over a button does not swallow its taps.
Engine::Image* Picture(const std::string& name, Engine::Transform* parent,
                       std::shared_ptr<Engine::Sprite> sprite, Engine::Color color, bool taps = false) {
  auto* image = SB::Image(name, parent);
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->raycastTarget = taps;
  return image;
}

// An invisible image that takes the taps of its rectangle.
Engine::Image* HitArea(Engine::Transform* on) {
  // An alpha of 0 hides the image but leaves it a target for taps. A button on the same object
  // depends on this, as an object without a graphic is not hit.
  auto* image = on->gameObject()->AddComponent<Engine::Image>();
  image->SetColor({1, 1, 1, 0});
  return image;
}

}  // namespace
}  // namespace VazDashboard::ChartTemplates

namespace VazDashboard::ChartTemplates {

LabelView* MakeLabel(Engine::Transform* parent, Vector2 size, int fontSize, LabelKind kind) {
  // One callback serves all three kinds, so the number and time views have to derive from
  // LabelView.
  auto fill = [&](LabelView* view, Engine::RectTransform* rt) {
    view->label = SB::Text("Text", rt, {0, 0}, size);
    // Stretching replaces the fixed size, so the text follows the label when a caller such as
    // MakePoint resizes it.
    Stretch(view->label->rectTransform());
    view->label->SetFontSize(fontSize);
    view->label->alignment = Engine::TextAnchor::MiddleCenter;
    view->label->SetColor(kInkColor);
    view->labelSelectedColor = {0.2f, 0.4f, 0.95f, 1};
    // This matches the starting text colour, so a label looks the same before its first selection
    // and after being deselected.
    view->labelDeselectedColor = kInkColor;
  };
  // Plain leaves the switch for the last return, which also ends the function for a value outside
  // the enumeration.
  switch (kind) {
    case LabelKind::Number:
      return MakeView<NumberLabelView>("NumberLabel", parent, size, fill);
    case LabelKind::Time:
      return MakeView<TimeLabelView>("TimeLabel", parent, size, fill);
    case LabelKind::Plain:
      break;
  }
  return MakeView<LabelView>("Label", parent, size, fill);
}

// The 2 by 2 size is only a start, as each branch sets its own anchors and size.
GuideLineView* MakeGuideLine(Engine::Transform* parent, bool horizontal) {
  return MakeView<GuideLineView>(horizontal ? "HorizontalGuideLine" : "VerticalGuideLine", parent, {2, 2},
                                 [&](GuideLineView*, Engine::RectTransform* rt) {
                                   if (horizontal) {
                                     // Anchors from 0 to 1 across with a width delta of 0 give the
                                     // parent's full width, 2 units thick. Both y anchors are
                                     // equal, so moving them together shifts the line without
                                     // changing its thickness.
                                     rt->SetAnchorMin({0, 0});
                                     rt->SetAnchorMax({1, 0});
                                     rt->SetSizeDelta({0, 2});
                                   } else {
                                     rt->SetAnchorMin({0, 0});
                                     rt->SetAnchorMax({0, 1});
                                     rt->SetSizeDelta({2, 0});
                                   }
                                   auto* line = rt->gameObject()->AddComponent<Engine::Image>();
                                   line->SetSprite(Artwork::White());
                                   line->SetColor(kGuideColor);
                                   line->raycastTarget = false;
                                 });
}

GraphDotView* MakeDot(Engine::Transform* parent, int size) {
  return MakeView<GraphDotView>("Dot", parent, {static_cast<float>(size), static_cast<float>(size)},
                                [&](GraphDotView* view, Engine::RectTransform* rt) {
                                  // The disc is both the picture and the tap target, so the dot
                                  // needs no separate hit area.
                                  auto* disc = rt->gameObject()->AddComponent<Engine::Image>();
                                  disc->SetSprite(Artwork::Disc(size));
                                  view->dotGraphic = disc;
                                  view->dotButton = rt->gameObject()->AddComponent<Engine::Button>();
                                  // Without a transition the button never tints the disc on press,
                                  // which leaves the colour to whoever sets dotGraphic.
                                  view->dotButton->transition = Engine::Selectable::Transition::None;
                                });
}

GraphPointView* MakePoint(Engine::Transform* parent, LabelKind kind) {
  return MakeView<GraphPointView>(
      "Point", parent, {110, 44}, [&](GraphPointView* view, Engine::RectTransform* rt) {
        // A pivot below 0 lies under the rectangle: 0.3 of 44 puts the lower edge 13.2 units above
        // the position the marker is given.
        rt->SetPivot({0.5f, -0.3f});  // above its point
        // Made before the label, so the text draws over the panel.
        auto* panel = Picture("Panel", rt, Artwork::RoundBar(44, 44), {0.2f, 0.22f, 0.3f, 0.9f});
        Stretch(panel->rectTransform());
        view->label = MakeLabel(rt, {110, 44}, 22, kind);
        Stretch(static_cast<Engine::RectTransform*>(view->label->transform()));
        // MakeLabel has set dark ink, so both the text and its deselected colour turn white.
        // Changing the text alone would bring the ink back once the label is deselected.
        view->label->label->SetColor(Engine::Color::white());
        view->label->labelDeselectedColor = Engine::Color::white();
      });
}

// The tap band is 28 high while the line in its middle is only 3, so a tap up to 14 units from the
// line's centre still counts.
GraphLimitView* MakeLimit(Engine::Transform* parent) {
  return MakeView<GraphLimitView>("Limit", parent, {0, 28},
                                  [&](GraphLimitView* view, Engine::RectTransform* rt) {
                                    rt->SetAnchorMin({0, 0});
                                    rt->SetAnchorMax({1, 0});
                                    rt->SetSizeDelta({0, 28});
                                    HitArea(rt);
                                    auto* line = Picture("Line", rt, Artwork::White(), kLimitColor);
                                    auto* lrt = line->rectTransform();
                                    lrt->SetAnchorMin({0, 0.5f});
                                    lrt->SetAnchorMax({1, 0.5f});
                                    lrt->SetSizeDelta({0, 3});
                                    view->limitButton = rt->gameObject()->AddComponent<Engine::Button>();
                                    view->limitButton->transition = Engine::Selectable::Transition::None;
                                  });
}

GraphInformationView* MakeInformation(Engine::Transform* parent, std::string titleFormat,
                                      std::string textFormat) {
  return MakeView<GraphInformationView>(
      "GraphInformation", parent, {700, 400}, [&](GraphInformationView* view, Engine::RectTransform* rt) {
        // The hit area is made opaque white here, so it is the panel's background as well as the
        // target that keeps taps from what lies behind.
        HitArea(rt)->SetColor({1, 1, 1, 1});
        // Moving out of the captured parameters is fine because MakeView calls the callback once.
        view->titleFormat = std::move(titleFormat);
        view->textFormat = std::move(textFormat);
        view->titleText = SB::Text("Title", rt, {0, 120}, {640, 70});
        view->titleText->SetFontSize(36);
        view->descriptionText = SB::Text("Description", rt, {0, -10}, {640, 160});
        view->descriptionText->SetFontSize(26);
        view->closeButton1 = SB::Button("CloseButton", rt, {300, 160}, {60, 60});
        view->closeButton2 = SB::Button("OkButton", rt, {0, -150}, {220, 70});
      });
}

GraphBarView* MakeBar(Engine::Transform* parent, float width) {
  return MakeView<GraphBarView>(
      "Bar", parent, {width, 0}, [&](GraphBarView* view, Engine::RectTransform* rt) {
        // The anchors span the parent's height and meet at its middle, so the height delta of 0
        // means full height and the width delta is the bar's width.
        rt->SetAnchorMin({0.5f, 0});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetSizeDelta({width, 0});
        rt->SetPivot({0.5f, 0});
        HitArea(rt);
        // The artwork takes whole numbers, so a fraction of the width is dropped: 28 gives a 28 by
        // 112 picture.
        int w = static_cast<int>(width);
        auto* track = Picture("Track", rt, Artwork::RoundBar(w, 4 * w), kTrackColor);
        // The stretch leaves zero offsets, so the anchor set next alone places the top edge, at 1
        // / 1.2 or about 0.83 of the height. On a graph with a maximum of 72 that is the height of
        // 60.
        Stretch(track->rectTransform());
        // The track ends at the top guide line: the graphs keep a fifth of head room above it.
        track->rectTransform()->SetAnchorMax({1, 1 / kGraphHeadRoom});
        track->type = Engine::Image::Type::Sliced;
        view->backgroundGraphic = track;
        auto* fill = Picture("Fill", rt, Artwork::RoundBar(w, 4 * w), Engine::Color::white());
        Stretch(fill->rectTransform());
        fill->rectTransform()->SetPivot({0.5f, 0});
        // The fill spans the full height with its pivot at the bottom, so its y scale is the share
        // of the plot it covers, growing upwards. It starts empty at 0; a value of 47 on a maximum
        // of 72 needs about 0.65.
        fill->rectTransform()->SetLocalScale({1, 0, 1});
        view->foregroundGraphic = fill;
        // Colour and height act on the same object, the graphic through one field and its
        // transform through the other.
        view->barTransform = fill->rectTransform();
        view->graphButton = rt->gameObject()->AddComponent<Engine::Button>();
        view->graphButton->transition = Engine::Selectable::Transition::None;
      });
}

// The dots' container comes after the bars' one, so dots draw over bars. The colour is only stored
// on the view, and nothing is tinted here.
GraphBarDataView* MakeBarSeries(Engine::Transform* parent, Engine::Color color) {
  return MakeView<GraphBarDataView>("BarSeries", parent, {0, 0},
                                    [&](GraphBarDataView* view, Engine::RectTransform* rt) {
                                      Stretch(rt);
                                      view->content = Stretched("Bars", rt);
                                      view->dotsContent = Stretched("Dots", rt);
                                      view->color = color;
                                    });
}

SplineView* MakeSpline(Engine::Transform* parent, Engine::Color color, float thickness) {
  return MakeView<SplineView>("Spline", parent, {0, 0}, [&](SplineView* view, Engine::RectTransform* rt) {
    Stretch(rt);
    auto* lineRect = Stretched("Line", rt);
    view->line = lineRect->gameObject()->AddComponent<LineSegment>();
    view->line->SetColor(color);
    view->line->SetThickness(thickness);
    // The line's rectangle covers the whole plot, so as a tap target it would block the graph's
    // background button beneath it.
    view->line->raycastTarget = false;
  });
}

GraphView* MakeGraph(Engine::Transform* parent, Vector2 position, Vector2 size) {
  // The left and bottom margins also size the label strips below, so the plot and its labels move
  // together when they change.
  constexpr float left = 70, bottom = 50, right = 20, top = 20;
  return MakeView<GraphView>("Graph", parent, size, [&](GraphView* view, Engine::RectTransform* rt) {
    rt->SetAnchoredPosition(position);
    auto* plot = Stretched("Plot", rt, left, bottom, right, top);
    // Made first so that it lies behind the other layers and gets only the taps they let through.
    // Guide lines, series, limit and point marker then stack in the order they are created.
    auto* background = Stretched("Background", plot);
    HitArea(background);
    view->backgroundButton = background->gameObject()->AddComponent<Engine::Button>();
    view->backgroundButton->transition = Engine::Selectable::Transition::None;
    view->guideLineContent = Stretched("GuideLines", plot);
    view->guideLineVerticalContent = Stretched("VerticalGuideLine", plot);
    view->content = Stretched("Series", plot);
    view->limitContent = Stretched("Limit", plot);
    view->pointContent = Stretched("Point", plot);
    // The right inset leaves a strip 64 wide, 6 short of the plot: for a width of 700 it is 636.
    // Bottom and top match the plot's, so a label and a guide line at the same share of the height
    // line up.
    auto* guideLabels = Stretched("ValueLabels", rt, 0, bottom, size.x - left + 6, top);
    view->guideLabelContent = guideLabels;
    // The top inset leaves a strip as high as the bottom margin, and the side insets match the
    // plot's so that columns stand under their data. Both strips are worked out from the size at
    // building, so a graph resized later would stretch them.
    auto* columnLabels = Stretched("ColumnLabels", rt, left, 0, right, size.y - bottom);
    auto* layout = columnLabels->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // The layout sets the labels' widths and hands them the spare room, so they fill the strip
    // whatever their number.
    layout->childForceExpandWidth = true;
    layout->childControlWidth = true;
    view->labelContent = columnLabels;
  });
}

PieChart* MakePie(Engine::Transform* parent, Vector2 position, int size, int thickness,
                  const std::vector<Engine::Color>& colors) {
  auto* rt = SB::Rect("Pie", parent, position, {static_cast<float>(size), static_cast<float>(size)});
  auto* chart = rt->gameObject()->AddComponent<PieChart>();
  // The segments share one ring sprite, and each draws its own arc of it in its own colour.
  auto ring = Artwork::Ring(size, thickness);
  for (auto color : colors) {
    PieChartSegment segment;
    auto* fillImage = Picture("Segment", rt, ring, color);
    Stretch(fillImage->rectTransform());
    // A filled image draws only the part given by its fill amount, which lets full-size rings lie
    // on top of each other and still show separate arcs.
    fillImage->type = Engine::Image::Type::Filled;
    fillImage->fillMethod = Engine::Image::FillMethod::Radial360;
    fillImage->fillOrigin = 2;  // from the top
    fillImage->fillClockwise = true;
    segment.fillImage = fillImage;
    // The two end pieces are empty rectangles of no size, so they draw nothing and the segments
    // have plain cut ends.
    segment.rightSemicircle = SB::Rect("End", rt, {0, 0}, {0, 0});
    segment.leftSemicircle = SB::Rect("Start", rt, {0, 0}, {0, 0});
    // The segment is copied into the list, so its fields must be set before this. The list keeps
    // the order of the colours, which ties the first value to the first colour.
    chart->segments.push_back(segment);
  }
  auto* noData = SB::Text("NoData", rt, {0, 0}, {static_cast<float>(size), 40});
  noData->SetText("-");
  noData->alignment = Engine::TextAnchor::MiddleCenter;
  chart->noDataObject = noData->gameObject();
  // Hidden from the start, so the dash does not show over the ring until the object is switched
  // on.
  noData->gameObject()->SetActive(false);
  return chart;
}

ItemPickerView* MakePicker(Engine::Transform* parent, Vector2 position) {
  return MakeView<ItemPickerView>(
      "ItemPicker", parent, {420, 420}, [&](ItemPickerView* view, Engine::RectTransform* rt) {
        rt->SetAnchoredPosition(position);
        // This panel does take taps, so those that miss the controls do not reach the page behind.
        auto* panel = Picture("Panel", rt, Artwork::White(), {0.96f, 0.97f, 1, 1}, true);
        Stretch(panel->rectTransform());
        // The band shares the list's centre at -30 and is made before it, so the 60-high row in
        // the middle draws over the 64-high band.
        auto* band = Picture("Selection", rt, Artwork::White(), {0.86f, 0.9f, 1, 1});
        band->rectTransform()->SetSizeDelta({400, 64});
        band->rectTransform()->SetAnchoredPosition({0, -30});
        auto* scrollRect = SB::Rect("List", rt, {0, -30}, {400, 300});
        // Gives the list a target of its own, so a drag that starts between or beside the rows
        // still scrolls.
        HitArea(scrollRect);
        // Rows scrolled past the list are cut off at its edge, not drawn over the page.
        scrollRect->gameObject()->AddComponent<Engine::RectMask2D>();
        auto* scroll = scrollRect->gameObject()->AddComponent<ScrollRectWithEvents>();
        auto* content = SB::Rect("Content", scrollRect, {0, 0}, {400, 0});
        // With the pivot on the top edge, the content grows downwards from its first row as its
        // height increases.
        content->SetPivot({0.5f, 1});
        scroll->content = Engine::Ref<Engine::RectTransform>(content);
        scroll->horizontal = false;
        // The content may move past the list's edges. The first row reaches the middle of the
        // 300-high list only when its top is 120 below the list's top, which a clamped scroll
        // would pull back.
        scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
        view->contentScroll = scroll;
        view->titleText = MakeLabel(rt, {250, 50}, 28);
        view->titleText->label->gameObject()->AddComponent<Localization::Behaviours::LocalizedUIText>();
        // Moved left to make room for the close button: the title ends at x = 55 and the button
        // starts at 75.
        static_cast<Engine::RectTransform*>(view->titleText->transform())->SetAnchoredPosition({-70, 175});
        view->closeButton = SB::LabelledButton("Close", rt, {140, 175}, {130, 48},
                                               Localization::Localization::LT("DASHBOARD_CLOSE"), 24);
        // Made after the list, because its top at -161 reaches over the list's lower edge at -180
        // and has to stay tappable there.
        view->doneButton = SB::LabelledButton("Done", rt, {0, -185}, {180, 48},
                                              Localization::Localization::LT("DASHBOARD_DONE"), 24);
      });
}

// Fills the label fields itself because MakeLabel cannot make a PickerRowView. The darker ink is
// set both as the current and as the deselected colour.
LabelView* MakePickerRow(Engine::Transform* parent) {
  auto* row =
      MakeView<PickerRowView>("Label", parent, {380, 60}, [&](LabelView* view, Engine::RectTransform* rt) {
        view->label = SB::Text("Text", rt, {0, 0}, {380, 60});
        Stretch(view->label->rectTransform());
        view->label->SetFontSize(28);
        view->label->alignment = Engine::TextAnchor::MiddleCenter;
        view->label->SetColor(kPickerInkColor);
        view->labelSelectedColor = {0.1f, 0.25f, 0.8f, 1};
        view->labelDeselectedColor = kPickerInkColor;
      });
  // The group's alpha fades the whole row without touching the text colour, which is left to show
  // the selection.
  row->gameObject()->AddComponent<Engine::CanvasGroup>();
  return row;
}

ProgramFilterView* MakeProgramFilter(Engine::Transform* parent, Vector2 position) {
  return MakeView<ProgramFilterView>(
      "ProgramFilter", parent, {840, 64}, [&](ProgramFilterView* view, Engine::RectTransform* rt) {
        rt->SetAnchoredPosition(position);
        // Steps of 210 put the centres at -315, -105, 105 and 315. Buttons 200 wide then leave
        // gaps of 10, and the outer edges at 415 either way fit the bar's half width of 420.
        float x = -315;
        // The pairs hold the addresses of the view's fields, so the loop writes each new button
        // and text straight into the view. The order here is the order from left to right.
        for (auto [text, button] : {std::pair{&view->periodText, &view->periodButton},
                                    std::pair{&view->programText, &view->programButton},
                                    std::pair{&view->subprogramText, &view->subprogramButton},
                                    std::pair{&view->lessonText, &view->lessonButton}}) {
          *button = SB::Button("FilterButton", rt, {x, 0}, {200, 60});
          *text = SB::Text("Text", (*button)->transform(), {0, 0}, {190, 56});
          (*text)->SetFontSize(22);
          (*text)->alignment = Engine::TextAnchor::MiddleCenter;
          x += 210;
        }
        view->localizedTextsForItemPickerTitle = {"DATE", "LEVEL", "PROGRAM", "LESSON"};
      });
}

}  // namespace VazDashboard::ChartTemplates
