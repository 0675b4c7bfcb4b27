#pragma once
// Installs what the accounts provide to the layers below them: the session set as the session
// store, the profile store's current profile, the access-token refresh and the signed-in
// session of the service clients. The app calls it at start-up and again after a world reset.
namespace AccountsWiring {

void InstallWebServices();
// The profile store's current child as the play state, the lessons and the games read it.
void InstallChildProfile();
// What learning records are stamped with: the play state, the signed-in account, the profile store.
void InstallRecordStamps();

}  // namespace AccountsWiring
