#pragma once
// One program as the dashboard shows it: name, level, skill category, icon, colour, order, its
// lessons, subprograms and milestones.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/LessonList.h"
#include "dashboard/data/configuration/MilestoneConfig.h"
#include "dashboard/data/configuration/MilestoneConfigRegistry.h"
#include "dashboard/data/configuration/SubprogramConfig.h"
#include "platform/runtime/Math.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

class ProgramConfig : public LessonList {
 public:
  struct Fields {
    std::optional<std::string> id;
    std::string name, levelName, skillCategory;
    Engine::Sprite* sprite = nullptr;
    Engine::Color color{0, 0, 0, 0};
    int order = 0;
    int lessonCount = 0;
    std::shared_ptr<MilestoneConfigRegistry> milestoneConfigRegistry;
    // Set only on an entry made in code; wins over the registry.
    std::optional<std::vector<MilestoneConfig>> milestones;
    std::vector<std::shared_ptr<SubprogramConfig>> subprograms;
  };
  static std::shared_ptr<ProgramConfig> Construct(Fields fields) {
    return std::shared_ptr<ProgramConfig>(new ProgramConfig(std::move(fields)));
  }

  const std::optional<std::string>& ID() const { return f.id; }
  const std::string& Name() const { return f.name; }
  std::string LevelName() const;
  const std::string& SkillCategory() const { return f.skillCategory; }
  Engine::Sprite* Sprite() const { return f.sprite; }
  Engine::Color Color() const { return f.color; }
  int Order() const { return f.order; }
  // The list set in code, else the registry's entries, else empty.
  const std::vector<MilestoneConfig>& Milestones() const;
  const std::vector<std::shared_ptr<SubprogramConfig>>& Subprograms() const { return f.subprograms; }
  const std::vector<std::shared_ptr<SubprogramConfig>>& SubprogramsPlusAll() const;

 private:
  explicit ProgramConfig(Fields fields) : LessonList(fields.lessonCount), f(std::move(fields)) {}
  Fields f;
  mutable std::optional<std::vector<std::shared_ptr<SubprogramConfig>>> subprogramsPlusAll;
};

}  // namespace VazDashboard::Configuration
