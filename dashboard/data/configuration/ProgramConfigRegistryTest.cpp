/*
 * Checks the dashboard's configuration registries and the configs they hold, using entries made in
 * code. The cases cover sorting and look-up of programs, lesson and subprogram names through a
 * localization database, medals, navigation bar items, milestones and endpoints. Tests that
 * compare localized text install their own database first, except where the text of a missing key
 * is itself the expectation.
 */
#include "dashboard/data/configuration/EndpointConfig.h"
#include "dashboard/data/configuration/EndpointConfigRegistry.h"
#include "dashboard/data/configuration/EndpointStage.h"
#include "dashboard/data/configuration/LessonConfig.h"
#include "dashboard/data/configuration/MedalConfigRegistry.h"
#include "dashboard/data/configuration/MilestoneConfig.h"
#include "dashboard/data/configuration/MilestoneConfigRegistry.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/configuration/SubprogramConfig.h"

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationDatabase.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"

namespace VazDashboard::Configuration {
namespace {

class ProgramConfigRegistryTest : public Engine::TestWorld {};

// The id doubles as the name, and no subprograms or milestones are set.
std::shared_ptr<ProgramConfig> Program(const char* id, int order, int lessons = 0) {
  ProgramConfig::Fields f;
  f.id = id;
  f.name = id;
  f.order = order;
  f.lessonCount = lessons;
  return ProgramConfig::Construct(std::move(f));
}

TEST_F(ProgramConfigRegistryTest, ProgramsByOrderWithTheAllEntryFirst) {
  // Two programs share order 1, with "rhyme" before "songs" in the array, so the expected list
  // also pins how ties are resolved.
  ProgramConfigRegistry registry(
      {Program("reading", 3), Program("rhyme", 1), Program("phonics", 2), Program("songs", 1)});
  std::vector<std::string> ids;
  for (const auto& p : registry.Entries()) ids.push_back(*p->ID());
  EXPECT_EQ(ids, (std::vector<std::string>{"rhyme", "songs", "phonics", "reading"}));  // stable
  const auto& all = registry.EntriesPlusAll();
  // The four programs and the entry without an id in front of them.
  ASSERT_EQ(all.size(), 5u);
  EXPECT_FALSE(all[0]->ID());
  // This test installs no localized texts, so the key is expected back in braces.
  EXPECT_EQ(all[0]->LevelName(), "{ALL}");
  EXPECT_EQ(&registry.EntriesPlusAll(), &all);  // made once
  EXPECT_EQ(all[0], registry.EntriesPlusAll()[0]);
  EXPECT_EQ(registry.Get("phonics")->Order(), 2);
  EXPECT_EQ(registry.Get("nothing"), nullptr);

  // The constructor does not look at ids; the duplicate is found when Get first builds its map,
  // even though the two orders differ.
  ProgramConfigRegistry twice({Program("rhyme", 1), Program("rhyme", 2)});
  EXPECT_THROW(twice.Get("rhyme"), Engine::DuplicateKeyException);
}

TEST_F(ProgramConfigRegistryTest, LessonsAndSubprograms) {
  // Each key here is one that the names below go through: the "ALL" entries, the numbered lessons
  // and the one subprogram.
  auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
  db->SetLocalized("ALL", "All");
  db->SetLocalized("LESSON_X", "Lesson {0}");
  db->SetLocalized("SUB_A", "Part A");
  Localization::Localization::SetDB(db);

  auto none = Program("rhyme", 1, 0);
  EXPECT_TRUE(none->Lessons().empty());
  // Even a program with no lessons has the "ALL" entry in this list.
  ASSERT_EQ(none->LessonsPlusAll().size(), 1u);
  EXPECT_EQ(none->LessonsPlusAll()[0]->Name(), "All");
  auto three = Program("phonics", 1, 3);
  ASSERT_EQ(three->LessonsPlusAll().size(), 4u);
  // With "ALL" at index 0, the index equals the lesson number: index 3 is lesson 3.
  EXPECT_EQ(three->LessonsPlusAll()[3]->LessonNumber, 3);
  // The number replaces {0} in the text of LESSON_X.
  EXPECT_EQ(LessonConfig(7).Name(), "Lesson 7");

  ProgramConfig::Fields f;
  f.id = "reading";
  f.subprograms = {std::make_shared<SubprogramConfig>("a", "SUB_A", 2)};
  auto reading = ProgramConfig::Construct(std::move(f));
  ASSERT_EQ(reading->SubprogramsPlusAll().size(), 2u);
  EXPECT_EQ(reading->SubprogramsPlusAll()[0]->Name(), "All");
  // The missing id is what sets the "ALL" entry apart from a real subprogram.
  EXPECT_FALSE(reading->SubprogramsPlusAll()[0]->ID());
  EXPECT_EQ(reading->SubprogramsPlusAll()[1]->Name(), "Part A");
  // The two lessons come from the subprogram's own count; the program's lesson count stays 0 here.
  EXPECT_EQ(reading->Subprograms()[0]->Lessons().size(), 2u);
}

TEST_F(ProgramConfigRegistryTest, ALessonNameFromAMalformedFormatIsEmpty) {
  // The first format asks for a second argument, though a lesson has only its number to give; the
  // second never closes its brace. Both must end in an empty name and not in an exception.
  for (const char* format : {"Lesson {1}", "Lesson {0"}) {
    SCOPED_TRACE(format);
    auto db = std::make_shared<Localization::Internal::LocalizationDatabase>();
    db->SetLocalized("LESSON_X", format);
    Localization::Localization::SetDB(db);
    EXPECT_EQ(LessonConfig(7).Name(), "");
  }
}

TEST_F(ProgramConfigRegistryTest, MedalsAndTheNavigationBar) {
  MedalConfigRegistry medals(
      {{"gold", Model::Medal::Gold, nullptr}, {"bronze", Model::Medal::Bronze, nullptr}});
  ASSERT_NE(medals.Get(Model::Medal::Gold), nullptr);
  EXPECT_EQ(medals.Get(Model::Medal::Gold)->name, "gold");
  // No entry was given for silver, so the look-up gives null.
  EXPECT_EQ(medals.Get(Model::Medal::Silver), nullptr);

  // Entries made in code; the registry looks them up by their medal.
  auto star = Engine::Sprite::FromTexture(std::make_shared<Engine::Texture2D>(4, 4));
  MedalConfigRegistry made({MedalConfig::Construct("star", Model::Medal::Starter, star.get())});
  ASSERT_NE(made.Get(Model::Medal::Starter), nullptr);
  EXPECT_EQ(made.Get(Model::Medal::Starter)->Medal(), Model::Medal::Starter);
  EXPECT_EQ(made.Get(Model::Medal::Starter)->Sprite(), star.get());

  using Presentation::Enums::PageId;
  // The middle item has Include set to false and must drop out, while the other two keep their
  // array order.
  NavigationBarItemConfigRegistry bar({{"NAV_HOME", PageId::Home, nullptr, true},
                                       {"NAV_SPEECH", PageId::SpeechAnalysis, nullptr, false},
                                       {"NAV_WORDS", PageId::VocabularySize, nullptr, true}});
  auto entries = bar.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].ID, PageId::Home);
  EXPECT_EQ(entries[1].ID, PageId::VocabularySize);
}

TEST_F(ProgramConfigRegistryTest, MilestonesFromCodeThenFromTheRegistry) {
  auto registry = std::make_shared<MilestoneConfigRegistry>(
      std::vector<MilestoneConfig>{MilestoneConfig::Construct("A"), MilestoneConfig::Construct("B")});
  ProgramConfig::Fields f;
  // Construct takes the fields by value, so f can be changed and used again without touching a
  // config already made.
  EXPECT_TRUE(ProgramConfig::Construct(f)->Milestones().empty());
  f.milestoneConfigRegistry = registry;
  auto fromRegistry = ProgramConfig::Construct(f)->Milestones();
  ASSERT_EQ(fromRegistry.size(), 2u);
  EXPECT_EQ(fromRegistry[1].Title, "B");
  f.milestones = std::vector<MilestoneConfig>{{"C"}};
  // The copy made by auto matters: the config is a temporary that dies at the end of this
  // statement, and a reference to its own milestone list would dangle.
  auto fromCode = ProgramConfig::Construct(f)->Milestones();
  // The registry with "A" and "B" is still set in f, so a single "C" shows that the lists are not
  // merged.
  ASSERT_EQ(fromCode.size(), 1u);
  EXPECT_EQ(fromCode[0].Title, "C");
}

TEST_F(ProgramConfigRegistryTest, EndpointsByStage) {
  EndpointConfigRegistry endpoints({{"beta", EndpointStage::Beta, "http://127.0.0.1:1/beta"},
                                    {"prod", EndpointStage::Production, "http://127.0.0.1:1/prod"}});
  ASSERT_NE(endpoints.Get(EndpointStage::Production), nullptr);
  EXPECT_EQ(endpoints.Get(EndpointStage::Production)->Name, "prod");
  EXPECT_EQ(endpoints.Get(EndpointStage::Test), nullptr);
  // A registry without entries gives null in the same way as one that lacks the stage.
  EXPECT_EQ(EndpointConfigRegistry().Get(EndpointStage::Beta), nullptr);

  // Equal by stage and address; the name does not count.
  EXPECT_EQ((EndpointConfig{"a", EndpointStage::Beta, "x"}), (EndpointConfig{"b", EndpointStage::Beta, "x"}));
  EXPECT_NE((EndpointConfig{"a", EndpointStage::Beta, "x"}), (EndpointConfig{"a", EndpointStage::Test, "x"}));

  // Name and address differ, but the stage is the key, so the second entry is a duplicate.
  EndpointConfigRegistry twice({{"a", EndpointStage::Beta, "x"}, {"b", EndpointStage::Beta, "y"}});
  EXPECT_THROW(twice.Get(EndpointStage::Beta), Engine::DuplicateKeyException);
}

}  // namespace
}  // namespace VazDashboard::Configuration
