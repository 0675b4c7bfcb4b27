#pragma once
// Proficiency levels of a program's keywords: the level rule and its grouper, counts per level,
// the home page's fixed skill scores, and putting keywords on the re-teach schedule or taking them
// off.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dashboard/data/ProfileProgramID.h"
#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Repository::ProgramProgressDetail {
class IProgramProgressDetailRepository;
}

namespace VazDashboard::Repository::Profile {
class IProfileInformationRepository;
}

namespace VazDashboard::Model {

// All is the filter's every-level value; no keyword is classified as All.
VESK_ENUM(Proficiency, int, All = 0, Proficient = 1, Practiced = 2, Exposed = 3, New = 4)

class KeywordGroupModel {
 public:
  KeywordGroupModel(Model::Proficiency proficiency, std::string title, Engine::Color color,
                    std::vector<WordStatisticsModel> keywords)
      : Proficiency(proficiency), Title(std::move(title)), Color(color), Keywords(std::move(keywords)) {}
  // Level All, no title, a clear colour, no keywords; one shared instance.
  static const std::shared_ptr<const KeywordGroupModel>& Empty();

  Model::Proficiency Proficiency;
  std::string Title;
  Engine::Color Color;
  std::vector<WordStatisticsModel> Keywords;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Services {

class IKeywordProficiencyGrouper {
 public:
  virtual ~IKeywordProficiencyGrouper() = default;
  virtual std::vector<Model::KeywordGroupModel> Group(
      const std::vector<Model::WordStatisticsModel>& words) = 0;
};

// One group per level that occurs, Proficient first; keywords keep their order. Each call
// computes the groups again from its input.
class DefaultKeywordProficiencyGrouper final : public IKeywordProficiencyGrouper {
 public:
  static Model::Proficiency ProficiencySelector(const Model::WordStatisticsModel& word);
  static std::string ProficiencyToTitle(Model::Proficiency level);
  static Engine::Color ProficiencyToColor(Model::Proficiency level);
  std::vector<Model::KeywordGroupModel> Group(const std::vector<Model::WordStatisticsModel>& words) override;
};

class IKeywordsProficiencySummarizer {
 public:
  virtual ~IKeywordsProficiencySummarizer() = default;
  // Keywords at level Exposed.
  virtual Engine::Task<int> GetNewKeywordCount(const Model::ProfileProgramID& key) = 0;
  // Keywords at level Practiced.
  virtual Engine::Task<int> GetShortTermKeywordCount(const Model::ProfileProgramID& key) = 0;
  // Keywords at level Proficient.
  virtual Engine::Task<int> GetLongTermKeywordCountAsync(const Model::ProfileProgramID& key) = 0;
  // The same as the long-term count.
  virtual Engine::Task<int> GetTotalKeywordCount(const Model::ProfileProgramID& key) = 0;
};

class KeywordsProficiencySummarizer final : public IKeywordsProficiencySummarizer {
 public:
  explicit KeywordsProficiencySummarizer(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository)
      : repository(std::move(repository)) {}
  Engine::Task<int> GetNewKeywordCount(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetShortTermKeywordCount(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetLongTermKeywordCountAsync(const Model::ProfileProgramID& key) override;
  Engine::Task<int> GetTotalKeywordCount(const Model::ProfileProgramID& key) override;

 private:
  Engine::Task<int> Count(const Model::ProfileProgramID& key, Model::Proficiency level);
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository;
};

class ISkillsProgressSummarizer {
 public:
  virtual ~ISkillsProgressSummarizer() = default;
  virtual float GetListeningScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetReadingScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetSpeakingScore(const Model::ProfileProgramID& key) = 0;
  virtual float GetWritingScore(const Model::ProfileProgramID& key) = 0;
};

// Each skill as a share of the key's keywords, from its program progress details: listening the
// keywords heard, reading the keywords read, speaking the keywords practised or proficient,
// writing the quiz answers that were right. The first ask for a key loads its details and
// answers 0; `Updated` is called with the key once the scores are there.
// Computed rather than four fixed numbers: fixed ones would show every parent scores their
// child never earned.
class SkillsProgressSummarizer final : public ISkillsProgressSummarizer {
 public:
  struct Scores {
    float listening = 0, reading = 0, speaking = 0, writing = 0;
  };
  static Scores Compute(const Model::ProgramProgressDetailModel& detail);

  explicit SkillsProgressSummarizer(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository)
      : repository(std::move(repository)) {}
  float GetListeningScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).listening; }
  float GetReadingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).reading; }
  float GetSpeakingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).speaking; }
  float GetWritingScore(const Model::ProfileProgramID& key) override { return ScoresOf(key).writing; }

  std::function<void(const Model::ProfileProgramID&)> Updated;

 private:
  Scores ScoresOf(const Model::ProfileProgramID& key);
  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> repository;
  std::map<std::pair<std::string, std::string>, Scores> scores;
  std::set<std::pair<std::string, std::string>> loading;
  std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

class IKeywordScheduler {
 public:
  virtual ~IKeywordScheduler() = default;
  virtual void AddToSchedule(const std::vector<std::string>& keywords) = 0;
  virtual void RemoveFromSchedule(const std::vector<std::string>& keywords) = 0;
};

// For the selected profile, through the learning records.
class VeskDataKeywordScheduler final : public IKeywordScheduler {
 public:
  VeskDataKeywordScheduler(std::shared_ptr<VeskData::IVeskData> veskData,
                           std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles)
      : veskData(std::move(veskData)), profiles(std::move(profiles)) {}
  void AddToSchedule(const std::vector<std::string>& keywords) override;
  void RemoveFromSchedule(const std::vector<std::string>& keywords) override;

 private:
  std::shared_ptr<VeskData::IVeskData> veskData;
  std::shared_ptr<Repository::Profile::IProfileInformationRepository> profiles;
};

// Changes nothing; logs each keyword.
class MockKeywordScheduler final : public IKeywordScheduler {
 public:
  void AddToSchedule(const std::vector<std::string>& keywords) override;
  void RemoveFromSchedule(const std::vector<std::string>& keywords) override;
};

}  // namespace VazDashboard::Services
