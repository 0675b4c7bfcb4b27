#pragma once
// Family 30xx: signed URLs of content storage. `signedURLs` come in the order of `paths`.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
MESSAGE_REQUEST(GABucketAssetSignedURLReq, BUCKET_GA_ASSET_GET_SIGNED_URL_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, designatedCDN),
    (std::string, appId),
    (int, countryCode),
    (std::vector<std::string>, paths))
MESSAGE_ANSWER(GABucketAssetSignedURLAck, BUCKET_GA_ASSET_GET_SIGNED_URL_ACK,
    (std::vector<std::string>, signedURLs))
MESSAGE_REQUEST(GABucketStreamingSignedURLReq, BUCKET_GA_STREAMING_GET_SIGNED_URL_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, designatedCDN),
    (std::string, appId),
    (int, countryCode),
    (std::string, path))
MESSAGE_ANSWER(GABucketStreamingSignedURLAck, BUCKET_GA_STREAMING_GET_SIGNED_URL_ACK,
    (std::string, signedURL))
// clang-format on
