#pragma once
// Tables that feed screens: UI texts in six languages, the articles of the terms documents, and
// countries with their telephone codes. The UI-text and country records are the engine helpers'
// own types: each publish of these two tables also refreshes the engine helpers' copies, which
// the UI-text look-up and the country-code picker read.
#include <string>
#include <string_view>

#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/localization/MasterTableUIText.h"
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE_OF(::MasterInfoUIText, UIText, ui_text,
                       (ui_text_mid, UITextMid, Text),
                       (version, Version, Int),
                       (ko_kr, KoKr, Text),
                       (en_us, EnUs, Text),
                       (vi_vi, ViVi, Text),
                       (es_es, EsEs, Text),
                       (zh_cn, ZhCn, Text),
                       (id_id, IDID, Text))

// `Language` uses the system-language numbers (English 10, Korean 23, ...).
ORVANE_MASTER_TABLE(UIAgreements, ui_agreements,
                    (ui_agreements_mid, UIAgreementsMid, Int),
                    (version, Version, Int),
                    (type, Type, Int),
                    (language, Language, Int),
                    (title_text, TitleText, Text),
                    (title_text_key, TitleTextKey, Text),
                    (article, Article, Text),
                    (essential, Essential, Int))

// A NULL country name reads as an empty name (the engine's record keeps plain text).
ORVANE_MASTER_TABLE_OF(::MasterInfoUICountrycode, UICountrycode, ui_countrycode,
                       (ui_countrycode_mid, UICountrycodeMid, Int),
                       (version, Version, Int),
                       (countryname, Countryname, Text),
                       (countrycode, Countrycode, Int))
// clang-format on

namespace table {

template <>
struct OnPublished<MasterTableUIText> {
  static void Run(const MasterTableUIText::Dictionary& dic);
};
template <>
struct OnPublished<MasterTableUICountrycode> {
  static void Run(const MasterTableUICountrycode::Dictionary& dic);
};

}  // namespace table

}  // namespace Orvane
