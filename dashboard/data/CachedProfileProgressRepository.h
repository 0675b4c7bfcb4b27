#pragma once
// Profile progress by profile id, kept once answered.
#include <string>

#include "dashboard/data/CachedRepository.h"
#include "dashboard/data/ProfileProgressModel.h"

namespace VazDashboard::Repository::ProgramProgress {

using CachedProfileProgressRepository = CachedRepository<const Model::ProfileProgressModel, std::string>;

}  // namespace VazDashboard::Repository::ProgramProgress
