#pragma once
// The root object's profile-store start and the intro's first-start flag, as the accounts ask
// for them; the app installs it at start-up (again after a world reset).
void InstallRootStartUp();
