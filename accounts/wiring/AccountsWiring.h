#pragma once
// Installs what the accounts provide to the message client's hooks (the session of the session
// records, the access-token refresh, the current profile, the latest created profile). The app calls it at
// start-up and again after a world reset.
namespace AccountsWiring {

void InstallWebHooks();

}  // namespace AccountsWiring
