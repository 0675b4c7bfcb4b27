#pragma once
// Family 28xx: consent to terms. `uId` is the platform's unique device identifier.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
MESSAGE_REQUEST(AcceptTermsInfoReq, ACCEPT_TERMS_INFO_REQ,
    (std::string, uId),
    (std::string, appIdentificationMid))
MESSAGE_ANSWER(AcceptTermsInfoAck, ACCEPT_TERMS_INFO_ACK,
    (bool, IsExistHistory),
    (bool, privacyPolicy),
    (bool, termsOfService),
    (bool, dataPrivacy),
    (int64_t, acceptTm))
MESSAGE_REQUEST(AcceptTermsSaveReq, ACCEPT_TERMS_SAVE_REQ,
    (std::string, uId),
    (std::string, appIdentificationMid),
    (bool, privacyPolicy),
    (bool, termsOfService),
    (bool, dataPrivacy))
MESSAGE_ANSWER(AcceptTermsSaveAck, ACCEPT_TERMS_SAVE_ACK)
// clang-format on
