#pragma once
// Test fixture of the legacy account scheme: the Korean embedded edition with one account on the
// peer and the legacy scheme installed.
#include "accounts/AccountsTest.h"
#include "accounts/service/AccountInfo.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/LegacyAccount.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/EmbeddedChecker.h"
#include "engine/state/SettingsEditionTest.h"
#include "engine/storage/UtilFileReader.h"
#include "web/WebServiceSettings.h"

class LegacyAccountTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    *Common::EmbeddedChecker::isEmbeded = true;
    UseSettingsEdition(AccountType::KoreaEmbed);
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-7";
    account.email = "dad@example.com";
    account.pw = "Secret123";
    peer.AddAccount(account);
    // The embedded start installs the legacy scheme.
    Common::LegacyAccount::SetAccountInfo(Account{});
  }
};
