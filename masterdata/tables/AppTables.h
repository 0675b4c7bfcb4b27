#pragma once
// The tables that configure the app rather than its lessons: the maker's family of apps, the
// identifiers of each build at the partner service, asset keys, and named constants.
#include <optional>
#include <string>

#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(AppIdentification, app_identification,
                    (app_identification_mid, AppIdentificationMid, Text),
                    (version, Version, Int),
                    (identification_google, IdentificationGoogle, Text),
                    (identification_apple, IdentificationApple, Text),
                    (google_play_uri, GooglePlayURI, Text),
                    (app_store_uri, AppStoreURI, Text),
                    (Categorization, Categorization, TextList),
                    (app_content_id, AppContentID, Text),
                    (use_app, UseApp, Int),
                    (beta_versions, BetaVersions, TextList),
                    (prod_versions, ProdVersions, TextList),
                    (beta_versions_google, BetaVersionsGoogle, TextList),
                    (prod_versions_google, ProdVersionsGoogle, TextList),
                    (beta_versions_apple, BetaVersionsApple, TextList),
                    (prod_versions_apple, ProdVersionsApple, TextList))

// Key "{0}_{1}_{2}": the build's app identification name, "android", "ios" or empty, and the
// market region of the content-bundle settings.
ORVANE_MASTER_TABLE(AppID, app_id,
                    (app_id_mid, AppIDMid, Text),
                    (version, Version, Int),
                    (app_id, AppID, Text),
                    (app_identification, AppIdentification, Text),
                    (platform, Platform, Text),
                    (market, Market, Text))

ORVANE_MASTER_TABLE(AppAsset, app_asset,
                    (app_asset_mid, AppAssetMid, Text),
                    (version, Version, Int))

// Named settings: storage and profile limits, batch sizes, the lesson-end game's texts.
ORVANE_MASTER_TABLE(ConstantValue, constant_value,
                    (constant_value_mid, ConstantValueMid, Text),
                    (version, Version, Int),
                    (constant_text, ConstantText, Text),
                    (constant_number, ConstantNumber, Int))
// clang-format on

// The app id of the `app_id` row with the key (its text, empty when the row has none); none
// while the table is not loaded or has no such row.
std::optional<std::string> AppIdOfRow(const std::string& key);

}  // namespace Orvane
