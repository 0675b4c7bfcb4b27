/*
 * Reads and writes the text of the two labels directly and keeps no copy, so a getter returns
 * whatever its label holds at that moment.
 */
#include "dashboard/home/InboxWidgetStatCountItem.h"

#include "dashboard/home/ReportPaging.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

std::string InboxWidgetStatCountItem::Count() const {
  // An unset label reads as an empty string, just as the setters ignore text for one.
  return countLabel ? countLabel->text() : std::string();
}

void InboxWidgetStatCountItem::SetCount(const std::string& text) {
  if (countLabel) countLabel->SetText(text);
}

std::string InboxWidgetStatCountItem::Category() const {
  return categoryLabel ? categoryLabel->text() : std::string();
}

void InboxWidgetStatCountItem::SetCategory(const std::string& text) {
  if (categoryLabel) categoryLabel->SetText(text);
}

}  // namespace VazDashboard
