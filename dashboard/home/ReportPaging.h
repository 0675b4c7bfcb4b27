#pragma once
// The page buttons of a report's message pager: they page the snap scroller and show only where
// there is a page to go to.
#include "platform/ui/Button.h"

class SnapScroller;

namespace VazDashboard::ReportPaging {

// Wires the buttons and sets them for page 0; either may be null.
void Bind(SnapScroller* scroller, Engine::Button* previous, Engine::Button* next);
void ShowButtonsFor(int index, const SnapScroller* scroller, Engine::Button* previous, Engine::Button* next);

}  // namespace VazDashboard::ReportPaging
