#pragma once
// Family 11xx: the version check, the region list and the region ping. `VersionCheckGetRegionsReq`
// is the online version check, `VersionCheckReq` and `embed_VersionCheckReq` those of the Korean
// embedded edition.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/OsType.h"
#include "web/messages/MessageRecord.h"

// clang-format off
// One service region of the version answer.
MESSAGE_UNIT(regionURL,
    (std::string, regionName),
    (std::string, URI),
    (std::string, DataCollectionURI))
MESSAGE_REQUEST(VersionCheckReq, VERSION_CHECK_REQ,
    (std::string, appIdentificationMid),
    (std::string, identification),
    (std::string, version),
    (OsType, osType),
    (std::string, deviceId),
    (std::string, phase))
MESSAGE_ANSWER(VersionCheckAck, VERSION_CHECK_ACK,
    (std::string, phase),
    (std::string, URI),
    (std::string, DataCollectionURI))
MESSAGE_REQUEST(embed_VersionCheckReq, VERSION_CHECK_EMBED_REQ,
    (std::string, appIdentificationMid),
    (std::string, version))
MESSAGE_ANSWER(embed_VersionCheckAck, VERSION_CHECK_EMBED_ACK)
MESSAGE_REQUEST(VersionCheckGetRegionsReq, VERSION_CHECK_GET_REGION_URL_REQ,
    (std::string, appIdentificationMid),
    (std::string, identification),
    (std::string, version),
    (OsType, osType),
    (std::string, deviceId),
    (std::string, phase),
    (std::string, variant))
MESSAGE_ANSWER(VersionCheckGetRegionsAck, VERSION_CHECK_GET_REGION_URL_ACK,
    (std::string, phase),
    (std::vector<regionURL>, regionURLs))
MESSAGE_REQUEST(PingReq, ADDR_PING_REQ)
MESSAGE_ANSWER(PingAck, ADDR_PING_ACK)
// clang-format on
