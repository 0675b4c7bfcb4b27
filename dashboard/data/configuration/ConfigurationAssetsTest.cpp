/*
 * Checks the configuration loaders twice: against the built-in resources, where program ids and
 * phonemes must agree with the first columns of the CSV content tables, and against a temporary
 * resource root holding broken or incomplete JSON. The second test writes its files first, then
 * points the resource root at the folder for the length of a scope, so the loaders' default paths
 * resolve to the written files.
 */
#include "dashboard/data/configuration/ConfigurationAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/assets/Resources.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard::Configuration {
namespace {

class ConfigurationAssetsTest : public Engine::TestWorld {
 protected:
  // The first column of a resource table, once each.
  static std::set<std::string> FirstColumn(const std::string& file) {
    // A file that can't be opened yields no lines and so an empty set, which makes the comparison
    // with the loaded ids fail.
    std::ifstream in(Engine::Resources::Root() / file);
    std::set<std::string> values;
    // find returns npos for a line without a comma, and substr then keeps the whole line.
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) values.insert(line.substr(0, line.find(',')));
    return values;
  }
};

TEST_F(ConfigurationAssetsTest, TheBuiltInAssetsMatchTheContentTables) {
  auto programs = ConfigurationAssets::LoadPrograms();
  std::set<std::string> ids;
  for (const auto& p : programs->Entries()) ids.insert(*p->ID());
  // Set equality works both ways: a program without table rows fails, and so does a table id
  // without a program.
  EXPECT_EQ(ids, FirstColumn("programWords.csv"));
  EXPECT_EQ(programs->Get("rhyme")->Subprograms().size(), 2u);
  // ASSERT stops the test here when the count is off, so index 0 below stays in range.
  ASSERT_EQ(programs->Get("rhyme")->Milestones().size(), 1u);
  EXPECT_EQ(programs->Get("rhyme")->Milestones()[0].Title, "DASHBOARD_MILESTONE_FIRST_WORDS");

  auto phonemes = ConfigurationAssets::LoadPhonemes();
  std::set<std::string> ipa;
  for (const auto& p : phonemes->GetAll()) ipa.insert(p->IPA());
  EXPECT_EQ(ipa, FirstColumn("phonemes.csv"));

  auto handwriting = ConfigurationAssets::LoadHandwriting();
  ASSERT_NE(handwriting->Get("20001"), nullptr);
  std::set<std::string> items;
  for (const auto& item : handwriting->Get("20001")->Items()) items.insert(item.ID());
  EXPECT_EQ(items, (std::set<std::string>{"20005", "20010"}));

  auto medals = ConfigurationAssets::LoadMedals();
  for (auto medal : {Model::Medal::Starter, Model::Medal::Bronze, Model::Medal::Silver, Model::Medal::Gold})
    EXPECT_NE(medals->Get(medal), nullptr) << Engine::EnumName(medal);

  // One navigation-bar entry per page that the bar opens: all but None, the achievements and the
  // gallery, which have no menu action and open from their tiles.
  std::set<Presentation::Enums::PageId> pages;
  for (const auto& entry : ConfigurationAssets::LoadNavigationBar()->Entries()) pages.insert(entry.ID);
  // Counted as a set, so two entries for the same page would count as one.
  EXPECT_EQ(pages.size(), 10u);
  for (auto id : {Presentation::Enums::PageId::None, Presentation::Enums::PageId::Achievement,
                  Presentation::Enums::PageId::HandwritingGallery})
    EXPECT_EQ(pages.count(id), 0u) << Engine::EnumName(id);
}

TEST_F(ConfigurationAssetsTest, MissingOrMalformedAssetsAreRefused) {
  Peers::TempFolder folder;
  const std::filesystem::path root = folder.Path();
  std::filesystem::create_directories(root / "Dashboard");
  // Each asset fails in its own way: Platinum is no medal name, the program id is a number instead
  // of text, and no Phonemes.json exists yet.
  std::ofstream(root / "Dashboard" / "Medals.json") << R"({"entries": [{"name": "x", "medal": "Platinum"}]})";
  std::ofstream(root / "Dashboard" / "Programs.json") << R"({"entries": [{"id": 5}]})";
  {
    Engine::ScopedResourceRoot scoped(root);
    EXPECT_THROW(ConfigurationAssets::LoadMedals(), Engine::InvalidDataException);
    EXPECT_THROW(ConfigurationAssets::LoadPrograms(), Engine::InvalidDataException);
    EXPECT_THROW(ConfigurationAssets::LoadPhonemes(), Engine::InvalidDataException);
  }
  // A phoneme whose sound is missing is kept, silent.
  std::ofstream(root / "Dashboard" / "Phonemes.json")
      << R"({"entries": [{"ipa": "b", "audioClip": "Dashboard/PhonemeClips/none"}, {"ipa": "k"}]})";
  // Declared after folder and so destroyed before it.
  Engine::ScopedResourceRoot scoped(root);
  auto phonemes = ConfigurationAssets::LoadPhonemes()->GetAll();
  ASSERT_EQ(phonemes.size(), 2u);
  EXPECT_EQ(phonemes[0]->AudioClip(), nullptr);
  // The second phoneme names no clip at all, so no load is tried for it.
  EXPECT_EQ(phonemes[1]->AudioClip(), nullptr);
}

}  // namespace
}  // namespace VazDashboard::Configuration
