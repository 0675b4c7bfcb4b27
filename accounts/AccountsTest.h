#pragma once
// Test fixture of the accounts: the web fixture (message server peer, message client, popups)
// over an install whose persistent folder lies three levels below the test root, so that the
// embedded editions' shared folder ("<persistent>/../../../<root>/Profile") stays inside it.
#include <filesystem>
#include <fstream>
#include <string>

#include "accounts/wiring/AccountsWiring.h"
#include "engine/storage/SessionSet.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "web/MessageServerTest.h"

class AccountsTest : public MessageServerTest {
 protected:
  void SetUp() override {
    auto options = install.Options();
    options.persistentDataPath = install.Folder().Path() + "/data/com.lumeno.app/files";
    Engine::Application::Configure(options);
    MessageServerTest::SetUp();
    AccountsWiring::InstallWebServices();
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
  }

  std::string SharedRoot() const { return install.Folder().Path() + "/"; }
  std::string SharedProfileFolder(const std::string& root, const std::string& sub) const {
    return SharedRoot() + root + "/Profile/" + sub;
  }

  // An embedded session on the peer: the account and its open session become the process-wide one.
  void OpenEmbeddedSession(const std::string& accountId = "acc-1") {
    Peers::MessageServerPeer::Account account;
    account.accountId = accountId;
    peer.AddAccount(account);
    *CommonGlobalStateData::sessionSet = SessionSet{peer.OpenSession(accountId), accountId};
  }

  static void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::string& path) {
    return Engine::Files::FileExists(path) ? Engine::Files::ReadAllText(path) : std::string("<missing>");
  }
};
