#pragma once
// The intro's first-run flag as the offline screens' intro; the app installs it at start-up
// (again after a world reset).
void InstallAppIntroFirstRun();
