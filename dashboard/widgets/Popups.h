#pragma once
// The dashboard's popups: the information popups of the graphs and pages, the phoneme
// information and the keyword schedulers. Each keeps what it is given and what it is set to; its
// view shows the presenter's name.
#include <memory>
#include <optional>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/PlaceholderPage.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard {

}  // namespace VazDashboard
