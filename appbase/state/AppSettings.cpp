/*
 * Answers three settings options: reading an unset Wi-Fi option stores false, and an embedded
 * build answers false to the others.
 */
#include "appbase/state/AppSettings.h"

#include "web/EmbeddedChecker.h"
#include "web/WebServiceSettings.h"

bool AppSettings::Option_useWifi() {
  if (!option_useWifi->has_value()) *option_useWifi = false;
  return **option_useWifi;
}

bool AppSettings::Option_capacity() { return !Common::EmbeddedChecker::IsEmbeded() && *option_capacity; }
bool AppSettings::Option_download() { return !Common::EmbeddedChecker::IsEmbeded() && *option_download; }
