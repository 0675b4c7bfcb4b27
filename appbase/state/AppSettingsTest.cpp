/*
 * Checks that reading an unset Wi-Fi option stores false.
 */
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include "platform/scene/WorldTest.h"

namespace {

class AppSettingsTest : public Engine::TestWorld {};

TEST_F(AppSettingsTest, WifiOptionReadsFalseAndStoresItOnFirstRead) {
  // Has to come before the getter, whose first call fills the option.
  EXPECT_FALSE(CommonGlobalStateData::option_useWifi->has_value());
  EXPECT_FALSE(CommonGlobalStateData::Option_useWifi());
  EXPECT_EQ(*CommonGlobalStateData::option_useWifi, std::optional<bool>(false));
}

}  // namespace
