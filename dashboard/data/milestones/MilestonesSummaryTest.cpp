/*
 * Checks the sample source through the repository, then the local source and the empty milestone
 * directly. Summaries are compared as shared pointers, so equality means the very same object and
 * not merely equal contents.
 */
#include "dashboard/data/milestones/LocalMilestonesSummaryDataSource.h"
#include "dashboard/data/milestones/MilestoneModel.h"
#include "dashboard/data/milestones/MilestonesSummaryModel.h"
#include "dashboard/data/milestones/MilestonesSummaryRepository.h"
#include "dashboard/data/milestones/MockMilestonesSummaryDataSource.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace VazDashboard::Repository::MilestonesSummary {
namespace {

class MilestonesSummaryTest : public Engine::TestWorld {};

TEST_F(MilestonesSummaryTest, TheSampleSourceListsTheConfiguredMilestonesNoneAchieved) {
  // The program "rhyme" is the only one configured; its three titles must come back in this order.
  Configuration::ProgramConfig::Fields f;
  f.id = "rhyme";
  f.milestones = std::vector<Configuration::MilestoneConfig>{{"FIRST"}, {"SECOND"}, {"THIRD"}};
  auto programs = std::make_shared<Configuration::ProgramConfigRegistry>(
      std::vector<std::shared_ptr<Configuration::ProgramConfig>>{Configuration::ProgramConfig::Construct(f)});
  MilestonesSummaryRepository repository(std::make_shared<MockMilestonesSummaryDataSource>(
      programs, std::make_shared<Configuration::MedalConfigRegistry>()));

  // Result can be read without stepping frames, because the sample source returns tasks that are
  // already complete.
  auto summary = repository.GetAsync(ProfileProgramID("p1", "rhyme")).Result();
  EXPECT_EQ(summary->ID(), ProfileProgramID("p1", "rhyme"));
  ASSERT_EQ(summary->Milestones().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(summary->Milestones()[i]->Title, (std::vector<std::string>{"FIRST", "SECOND", "THIRD"})[i]);
    EXPECT_FALSE(summary->Milestones()[i]->Achieved());
  }
  // Even a forced refresh returns the same object, because the source keeps its first answer for
  // each key.
  EXPECT_EQ(repository.GetAsync(ProfileProgramID("p1", "rhyme"), true).Result(), summary);

  // No program, or one the configuration lacks: the shared empty summary, kept too.
  auto none = repository.GetAsync(ProfileProgramID("p1", std::nullopt)).Result();
  EXPECT_EQ(none, MilestonesSummaryModel::Empty());
  EXPECT_EQ(repository.GetAsync(ProfileProgramID("p1", std::nullopt)).Result(), none);
  EXPECT_EQ(repository.GetAsync(ProfileProgramID("p1", "unknown")).Result(), MilestonesSummaryModel::Empty());

  // The local source gives the empty summary even for the program that the sample source knows.
  EXPECT_EQ(LocalMilestonesSummaryDataSource().GetAsync(ProfileProgramID("p1", "rhyme")).Result(),
            MilestonesSummaryModel::Empty());
  EXPECT_FALSE(Model::MilestoneModel::Empty()->Achieved());
  EXPECT_EQ(Model::MilestoneModel::Empty()->Title, "");
}

}  // namespace
}  // namespace VazDashboard::Repository::MilestonesSummary
