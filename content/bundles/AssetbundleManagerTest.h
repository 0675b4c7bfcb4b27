#pragma once
// Test fixture of the content-bundle manager: the content-server fixture, and the text of the hash
// file the manager stores beside a bundle. Its construction and set-up are defined once, in
// AssetbundleManagerTest.cpp, rather than built again in each test file.
#include <string>

#include "content/bundles/ContentServerTest.h"
#include "platform/device/Files.h"

class AssetbundleManagerTest : public ContentServerTest {
 protected:
  AssetbundleManagerTest();
  ~AssetbundleManagerTest() override;
  void SetUp() override;

  static std::string HashFileText(const std::string& folder, const std::string& name) {
    auto bytes = Engine::Files::ReadAllBytes(folder + "/" + name + "_hash");
    return std::string(bytes.begin(), bytes.end());
  }
};
