#pragma once
// One entry of the app's font choice by app language (lists on the app manager and the UI font
// switcher).
#include "engine/localization/LocalizedTextManager.h"

struct FontInfo {
  Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
  LocalizedTextManager::LocalizationFont fontType = LocalizedTextManager::LocalizationFont::Baloo2_Bold;
};
