/*
 * Checks the phoneme and handwriting registries on small configs made in code. The phoneme cases
 * cover look-up, array order, the map that is kept, and the errors for unset and repeated keys.
 * The handwriting case covers the extra leading entry and look-up by id.
 */
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"

#include <gtest/gtest.h>

#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/ViewResolver.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {
namespace {

std::shared_ptr<PhonemeConfig> Phoneme(std::optional<std::string> ipa, int order) {
  PhonemeConfig::Fields f;
  f.ipa = std::move(ipa);
  f.order = order;
  return PhonemeConfig::Construct(std::move(f));
}

TEST(PhonemeConfigRegistryTest, LooksUpByIpaAndKeepsTheArrayOrder) {
  // The orders 3, 1, 2 differ from the array positions, so sorting by order would change the list
  // compared below.
  PhonemeConfigRegistry registry({Phoneme("ɛ", 3), Phoneme("æ", 1), Phoneme("ɔ", 2)});
  std::vector<std::string> all;
  for (const auto& p : registry.GetAll()) all.push_back(p->IPA());
  EXPECT_EQ(all, (std::vector<std::string>{"ɛ", "æ", "ɔ"}));
  EXPECT_EQ(registry.Get("æ")->Order(), 1);
  EXPECT_EQ(registry.Get("θ"), nullptr);
  // The map is kept: entries set later are not looked up.
  registry.SetEntries({Phoneme("θ", 4)});
  EXPECT_EQ(registry.Get("θ"), nullptr);

  // Construction accepts an entry without an IPA; the error comes only when GetAll builds the map
  // and reads each key.
  PhonemeConfigRegistry unnamed({Phoneme(std::nullopt, 1)});
  try {
    unnamed.GetAll();
    ADD_FAILURE();
  } catch (const NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "IPA can't be null.");
  }
  // The orders differ, but the IPA alone is the key, so the second entry collides.
  PhonemeConfigRegistry twice({Phoneme("æ", 1), Phoneme("æ", 2)});
  EXPECT_THROW(twice.Get("æ"), Engine::DuplicateKeyException);
}

TEST(HandwritingConfigRegistryTest, ActivitiesWithTheAllEntryFirst) {
  auto letters = HandwritingActivityConfig::Construct(
      {"20001", "HW_LETTERS", nullptr, 1, {HandwritingItemConfig::Construct("20005", "HW_A", nullptr, 1)}});
  auto words = HandwritingActivityConfig::Construct({"20010", "HW_WORDS", nullptr, 2, {}});
  // Passed with order 2 before order 1, so that index 0 tells stored order from sorted order.
  HandwritingConfigRegistry registry({words, letters});
  EXPECT_EQ(registry.Activities()[0], words);  // stored order
  const auto& all = registry.EntriesPlusAll();
  // The two activities and the leading "all" entry.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->ID(), "all");
  EXPECT_EQ(all[0]->Title(), "ALL");
  EXPECT_TRUE(all[0]->Items().empty());
  EXPECT_EQ(registry.Get("20001"), letters);
  EXPECT_EQ(registry.Get("20001")->Items()[0].ID(), "20005");
  EXPECT_EQ(registry.Get("20001")->Items()[0].Label(), "HW_A");
  EXPECT_EQ(registry.Get("20001")->Items()[0].Order(), 1);
  EXPECT_EQ(registry.Get("99999"), nullptr);

  HandwritingItemConfig noID;
  EXPECT_THROW(noID.ID(), NullReferenceException);
}

}  // namespace
}  // namespace VazDashboard::Configuration
