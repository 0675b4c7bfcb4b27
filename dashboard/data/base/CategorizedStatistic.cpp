/*
 * Only the text ID is stored; the caption is looked up on each call.
 */
#include "dashboard/data/base/CategorizedStatistic.h"

#include "engine/localization/Localization.h"

namespace VazDashboard::Model {

std::string CategorizedStatistic::Category() const { return Localization::Localization::LT(categoryTextID); }

}  // namespace VazDashboard::Model
