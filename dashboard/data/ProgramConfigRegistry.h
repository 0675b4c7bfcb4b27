#pragma once
// What the dashboard shows about programs, medals and the navigation bar: entries configured as
// data, with look-ups by key (an absent key logs a warning and gives null) and "all"
// pseudo-entries first in the plus-all lists that the filter pickers show. Lists and maps are
// built on first read and kept.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/PageId.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Configuration {

// One lesson of a program or subprogram; number 0 is the "all" choice.
class LessonConfig {
 public:
  explicit LessonConfig(int lessonNumber) : LessonNumber(lessonNumber) {}
  // The localized "ALL" for 0, else "LESSON_X" formatted with the number.
  std::string Name() const;
  int LessonNumber;
};

// Lessons 1 to count, and the same after the pseudo-lesson 0; made once.
class LessonList {
 public:
  explicit LessonList(int lessonCount) : lessonCount(lessonCount) {}
  const std::vector<std::shared_ptr<LessonConfig>>& Lessons() const;
  const std::vector<std::shared_ptr<LessonConfig>>& LessonsPlusAll() const;

 private:
  int lessonCount;
  mutable std::optional<std::vector<std::shared_ptr<LessonConfig>>> lessons, lessonsPlusAll;
};

class SubprogramConfig : public LessonList {
 public:
  SubprogramConfig(std::optional<std::string> id, std::optional<std::string> nameID, int lessonCount)
      : LessonList(lessonCount), id(std::move(id)), nameID(std::move(nameID)) {}
  const std::optional<std::string>& ID() const { return id; }
  // The localized name key; "ALL" for a subprogram made without one.
  std::string Name() const;

 private:
  std::optional<std::string> id, nameID;
};

struct MilestoneConfig {
  std::string Title;
};

class IMilestoneConfigRegistry {
 public:
  virtual ~IMilestoneConfigRegistry() = default;
  virtual const std::vector<MilestoneConfig>& Entries() const = 0;
};

class MilestoneConfigRegistry : public IMilestoneConfigRegistry {
 public:
  explicit MilestoneConfigRegistry(std::vector<MilestoneConfig> entries = {}) : entries(std::move(entries)) {}
  const std::vector<MilestoneConfig>& Entries() const override { return entries; }

 private:
  std::vector<MilestoneConfig> entries;
};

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

class IProgramConfigRegistry {
 public:
  virtual ~IProgramConfigRegistry() = default;
  virtual const std::vector<std::shared_ptr<ProgramConfig>>& Entries() const = 0;
  virtual const std::vector<std::shared_ptr<ProgramConfig>>& EntriesPlusAll() const = 0;
  virtual std::shared_ptr<ProgramConfig> Get(const std::string& programID) const = 0;
};

class ProgramConfigRegistry : public IProgramConfigRegistry {
 public:
  explicit ProgramConfigRegistry(std::vector<std::shared_ptr<ProgramConfig>> entries = {})
      : entries(std::move(entries)) {}
  // By order, equal orders in array order.
  const std::vector<std::shared_ptr<ProgramConfig>>& Entries() const override;
  // The pseudo-program ("ALL", no id) first.
  const std::vector<std::shared_ptr<ProgramConfig>>& EntriesPlusAll() const override;
  // Null (and a warning) for an id that no entry has; a duplicate id is a duplicate-key error.
  std::shared_ptr<ProgramConfig> Get(const std::string& programID) const override;

 private:
  std::vector<std::shared_ptr<ProgramConfig>> entries;
  mutable std::optional<std::vector<std::shared_ptr<ProgramConfig>>> sorted, plusAll;
  mutable std::optional<std::map<std::string, std::shared_ptr<ProgramConfig>>> byID;
};

struct MedalConfig {
  std::string name;
  Model::Medal medal = Model::Medal::None;
  Engine::Sprite* sprite = nullptr;
};

class IMedalConfigRegistry {
 public:
  virtual ~IMedalConfigRegistry() = default;
  virtual const MedalConfig* Get(Model::Medal medal) const = 0;
};

class MedalConfigRegistry : public IMedalConfigRegistry {
 public:
  explicit MedalConfigRegistry(std::vector<MedalConfig> entries = {}) : entries(std::move(entries)) {}
  // Null (and a warning) for a medal without an entry.
  const MedalConfig* Get(Model::Medal medal) const override;

 private:
  std::vector<MedalConfig> entries;
  mutable std::optional<std::map<Model::Medal, const MedalConfig*>> byMedal;
};

struct NavigationBarItemConfig {
  std::string Name;  // the text key of the button's title
  Presentation::Enums::PageId ID = Presentation::Enums::PageId::None;
  Engine::Sprite* Sprite = nullptr;
  bool Include = true;
};

class INavigationBarItemConfigRegistry {
 public:
  virtual ~INavigationBarItemConfigRegistry() = default;
  virtual std::vector<NavigationBarItemConfig> Entries() const = 0;
};

class NavigationBarItemConfigRegistry : public INavigationBarItemConfigRegistry {
 public:
  explicit NavigationBarItemConfigRegistry(std::vector<NavigationBarItemConfig> entries = {})
      : entries(std::move(entries)) {}
  // The included entries, in array order.
  std::vector<NavigationBarItemConfig> Entries() const override;

 private:
  std::vector<NavigationBarItemConfig> entries;
};

VESK_ENUM(EndpointStage, int, None = 0, Beta = 1, Test = 2, Production = 3)

struct EndpointConfig {
  std::string Name;
  EndpointStage Stage = EndpointStage::None;
  std::string DataReports;  // the data-reports service's base address for the stage
  bool operator==(const EndpointConfig& other) const {
    return Stage == other.Stage && DataReports == other.DataReports;
  }
};

class IEndpointConfigRegistry {
 public:
  virtual ~IEndpointConfigRegistry() = default;
  virtual const EndpointConfig* Get(EndpointStage stage) const = 0;
};

class EndpointConfigRegistry : public IEndpointConfigRegistry {
 public:
  explicit EndpointConfigRegistry(std::vector<EndpointConfig> entries = {}) : entries(std::move(entries)) {}
  // Null (and a warning) for a stage without an entry; a duplicate stage is a duplicate-key error.
  const EndpointConfig* Get(EndpointStage stage) const override;

 private:
  std::vector<EndpointConfig> entries;
  mutable std::optional<std::map<EndpointStage, const EndpointConfig*>> byStage;
};

}  // namespace VazDashboard::Configuration
