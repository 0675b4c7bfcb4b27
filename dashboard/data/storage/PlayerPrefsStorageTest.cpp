/*
 * Checks that a typed object survives being written as Base64 text and read back, and that
 * PlayerPrefsStorage keeps a whole map of such objects in one preference. Both tests rely on the
 * type name stored beside each value, which is checked against the type asked for on reading. The
 * second test hands data from one storage instance to the next through the shared preference name,
 * so its steps depend on their order.
 */
#include "dashboard/data/storage/PlayerPrefsStorage.h"

#include <gtest/gtest.h>

#include "tests/peers/TestInstall.h"

#include "dashboard/core/IOUtil.h"
#include "dashboard/core/TypedObject.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace VazDashboard {
namespace {

struct ScheduledPhonemes {
  std::string profile;
  std::vector<std::string> phonemes;
  int week = 0;
  VESK_RECORD(ScheduledPhonemes, profile, phonemes, week)
};
struct Other {
  int x = 0;
  VESK_RECORD(Other, x)
};

class PlayerPrefsStorageTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;  // the preferences in a folder of this test
};

TEST_F(PlayerPrefsStorageTest, ObjectsRoundTripInTheClosedFormat) {
  ScheduledPhonemes sample{"P1", {"æ", "ɔ"}, 3};
  auto text = IOUtil::ToBase64String(sample);
  auto back = IOUtil::FromBase64String<ScheduledPhonemes>(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->profile, "P1");
  EXPECT_EQ(back->phonemes, (std::vector<std::string>{"æ", "ɔ"}));
  EXPECT_EQ(back->week, 3);
  // The text is well formed but names another record, so a cast error is expected here, not the
  // invalid-data error of the cases below.
  EXPECT_THROW(IOUtil::FromBase64String<Other>(text), Ioc::InvalidCastException);

  // Unknown types and corrupt text are refused, never built.
  for (std::string bad :
       {std::string("not base64!"), Engine::Base64::Encode("{\"type\":\"Evil.Payload\",\"value\":{}}"),
        Engine::Base64::Encode("[1,2"), Engine::Base64::Encode("{\"value\":1}")})
    EXPECT_THROW(IOUtil::FromBase64String<ScheduledPhonemes>(bad), Engine::InvalidDataException) << bad;
}

TEST_F(PlayerPrefsStorageTest, LoadAndSaveThroughOnePreference) {
  using Services::PlayerPrefsStorage;
  std::map<std::string, TypedObject> given{
      {"kept", {std::make_shared<Other>(Other{5}), &Engine::TypeOf<Other>()}}};
  // Nothing is saved under this name yet, so Load returns false and the one given entry stays in
  // the map.
  PlayerPrefsStorage empty("Dashboard.Phonemes", given);
  EXPECT_FALSE(empty.Load());
  EXPECT_EQ(empty.Count(), 1);

  PlayerPrefsStorage storage("Dashboard.Phonemes");
  storage.SetData("P1", true, ScheduledPhonemes{"P1", {"k"}, 1});
  storage.SetData("P2", false, Other{7});
  EXPECT_TRUE(storage.Save());

  // A new instance starts without the two entries, so whatever it reads must have come through the
  // preference.
  PlayerPrefsStorage again("Dashboard.Phonemes");
  ASSERT_TRUE(again.Load());
  ScheduledPhonemes read;
  EXPECT_TRUE(again.TryGetData("P1", read));
  EXPECT_EQ(read.phonemes, (std::vector<std::string>{"k"}));
  Other other;
  EXPECT_TRUE(again.TryGetData("P2", other));
  EXPECT_EQ(other.x, 7);
  EXPECT_FALSE(again.TryGetData("P3", other));
  // A wrong type under an existing key throws, while the missing key P3 above only returns false.
  EXPECT_THROW(again.TryGetData("P2", read), Ioc::InvalidCastException);
  EXPECT_THROW(again.GetStringData("P1"), Engine::NotImplementedException);

  // A stored map naming a type this program does not know: refused, logged, map kept.
  Engine::Preferences::SetString("Dashboard.Phonemes",
                                 Engine::Base64::Encode(R"({"P9":{"type":"Evil.Payload","value":{}}})"));
  // The capture must exist before Load runs, or the message would be missed.
  Engine::LogCapture log;
  EXPECT_FALSE(again.Load());
  EXPECT_TRUE(log.Contains("unknown type"));
  // P1 and P2 from the earlier successful Load are still there, and P9 was not added.
  EXPECT_EQ(again.Count(), 2);
}

}  // namespace
}  // namespace VazDashboard
