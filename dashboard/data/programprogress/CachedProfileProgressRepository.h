/*
 * Fixes the general `CachedRepository` to profile progress models keyed by profile ID. It adds no
 * behaviour of its own and only passes the wrapped repository and the dictionary on.
 */
#pragma once
// Profile progress by profile id, kept once answered.
#include <map>
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/CachedRepository.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"

namespace VazDashboard::Repository::ProgramProgress {

class CachedProfileProgressRepository final
    : public CachedRepository<const Model::ProfileProgressModel, std::string> {
 public:
  using Base = BaseRepository<const Model::ProfileProgressModel, std::string>;
  using Dictionary = std::map<std::string, std::shared_ptr<const Model::ProfileProgressModel>>;
  // A caller may supply its own dictionary and keep a pointer to it; otherwise a null one is
  // passed to the base.
  explicit CachedProfileProgressRepository(std::shared_ptr<Base> repository,
                                           std::shared_ptr<Dictionary> cache = nullptr)
      : CachedRepository(std::move(repository), std::move(cache)) {}
};

}  // namespace VazDashboard::Repository::ProgramProgress
