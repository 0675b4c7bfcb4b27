#include "appbase/state/AppSettings.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace {

class AppSettingsTest : public Engine::TestWorld {};

TEST_F(AppSettingsTest, WifiOptionReadsFalseAndStoresItOnFirstRead) {
  EXPECT_FALSE(AppSettings::option_useWifi->has_value());
  EXPECT_FALSE(AppSettings::Option_useWifi());
  EXPECT_EQ(*AppSettings::option_useWifi, std::optional<bool>(false));
}

}  // namespace
