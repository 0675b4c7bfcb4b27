#pragma once
// What the master-data loader reads from the layers above it: the bundle manager for the bundle
// route; the settings' master-data address, the offline flag and the message server's signed URLs
// for the web route; the root object's restart for its failure boxes. The app installs them at
// start-up (again after a world reset).
void InstallMasterDataSources();
