#pragma once
// Family 32xx: sign-in to the account service. The phone-number sign-in carries the number of
// the e-mail sign-in and shares its answer; in the single sign-on requests `accessToken` is the
// identity token of the sign-in provider.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
// The answer of every sign-in (e-mail, phone number, Google, Apple): the session and both tokens.
#define GLOBAL_AUTH_SIGNED_IN \
    (std::string, sessionId), \
    (std::string, accountId), \
    (std::string, email), \
    (std::string, phoneNr), \
    (std::string, refreshToken), \
    (int64_t, refreshTokenExpire), \
    (std::string, accessToken), \
    (int64_t, accessTokenExpire), \
    (int64_t, loginCount)
// A single sign-on request: the provider's identity token and the device.
#define GLOBAL_AUTH_SSO \
    (std::string, accessToken), \
    (std::string, deviceId), \
    (std::string, deviceName), \
    (std::string, deviceModel), \
    (std::string, appId), \
    (int, accountType)
MESSAGE_REQUEST(GlobalAuthLoginReq, GLOBAL_AUTH_LOGIN_REQ,
    (std::string, email),
    (std::string, pw),
    (std::string, deviceId),
    (std::string, deviceName),
    (std::string, deviceModel),
    (std::string, appId),
    (int, accountType))
MESSAGE_REQUEST(GlobalAuthLoginByPhoneNumberReq, GLOBAL_AUTH_LOGIN_REQ,
    (std::string, phoneNr),
    (std::string, pw),
    (std::string, deviceId),
    (std::string, deviceName),
    (std::string, deviceModel),
    (std::string, appId),
    (int, accountType))
MESSAGE_ANSWER(GlobalAuthLoginAck, GLOBAL_AUTH_LOGIN_ACK, GLOBAL_AUTH_SIGNED_IN)
MESSAGE_REQUEST(GlobalAuthRefreshTokenReq, GLOBAL_AUTH_REFRESH_TOKEN_REQ,
    (std::string, sessionId),
    (std::string, accountId),
    (std::string, deviceId),
    (std::string, refreshToken),
    (std::string, appId),
    (int, accountType))
MESSAGE_ANSWER(GlobalAuthRefreshTokenAck, GLOBAL_AUTH_REFRESH_TOKEN_ACK,
    (std::string, accessToken),
    (int64_t, accessTokenExpire))
MESSAGE_REQUEST(GlobalAuthLogoutReq, GLOBAL_AUTH_LOGOUT_REQ,
    (std::string, accessToken),
    (std::string, deviceId),
    (std::string, appId))
MESSAGE_ANSWER(GlobalAuthLogoutAck, GLOBAL_AUTH_LOGOUT_ACK)
MESSAGE_REQUEST(GlobalAuthGoogleSsoReq, GLOBAL_AUTH_GOOGLE_SSO_REQ, GLOBAL_AUTH_SSO)
MESSAGE_ANSWER(GlobalAuthGoogleSsoAck, GLOBAL_AUTH_GOOGLE_SSO_ACK, GLOBAL_AUTH_SIGNED_IN)
MESSAGE_REQUEST(GlobalAuthAppleSsoReq, GLOBAL_AUTH_APPLE_SSO_REQ, GLOBAL_AUTH_SSO)
MESSAGE_ANSWER(GlobalAuthAppleSsoAck, GLOBAL_AUTH_APPLE_SSO_ACK, GLOBAL_AUTH_SIGNED_IN)
// clang-format on
