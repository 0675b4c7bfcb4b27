#pragma once
// Family 31xx: accounts of the account service. The phone-number variants carry the number of
// the e-mail variant.
#include <cstdint>
#include <string>
#include <vector>

#include "web/messages/MessageRecord.h"

// clang-format off
MESSAGE_REQUEST(GlobalAccountPwForgottenReq, GLOBAL_ACCOUNT_PW_FORGOTTEN_REQ,
    (std::string, email),
    (std::string, lang))
MESSAGE_REQUEST(GlobalAccountPwForgottenByPhoneNumberReq, GLOBAL_ACCOUNT_PW_FORGOTTEN_REQ,
    (std::string, phoneNr),
    (std::string, lang))
MESSAGE_ANSWER(GlobalAccountPwForgottenAck, GLOBAL_ACCOUNT_PW_FORGOTTEN_ACK)
MESSAGE_REQUEST(GlobalAccountRestoreForgottenPwByAccountEmailReq, GLOBAL_ACCOUNT_RESTORE_FORGOTTEN_PW_REQ,
    (std::string, accountEmail),
    (std::string, verificationCode),
    (std::string, pw))
MESSAGE_REQUEST(GlobalAccountRestoreForgottenPwByPhoneNumberReq, GLOBAL_ACCOUNT_RESTORE_FORGOTTEN_PW_REQ,
    (std::string, accountPhoneNr),
    (std::string, verificationCode),
    (std::string, pw))
MESSAGE_ANSWER(GlobalAccountRestoreForgottenPwAck, GLOBAL_ACCOUNT_RESTORE_FORGOTTEN_PW_ACK)
MESSAGE_REQUEST(GlobalAccountResendVerificationCodeReq, GLOBAL_ACCOUNT_RESEND_VERIFICATION_CODE_REQ,
    (std::string, accountId))
MESSAGE_ANSWER(GlobalAccountResendVerificationCodeAck, GLOBAL_ACCOUNT_RESEND_VERIFICATION_CODE_ACK)
MESSAGE_REQUEST(GlobalAccountChangePwReq, GLOBAL_ACCOUNT_CHANGE_PW_REQ,
    (std::string, accessToken),
    (int, accountType),
    (std::string, currPass),
    (std::string, newPass))
MESSAGE_ANSWER(GlobalAccountChangePwAck, GLOBAL_ACCOUNT_CHANGE_PW_ACK)
MESSAGE_REQUEST(GlobalAccountResendVerificationCodeByPhoneNumberReq,
    GLOBAL_ACCOUNT_RESEND_VERIFICATION_CODE_BY_PHONENUMBER_REQ,
    (std::string, accountId))
MESSAGE_ANSWER(GlobalAccountResendVerificationCodeByPhoneNumberAck,
    GLOBAL_ACCOUNT_RESEND_VERIFICATION_CODE_BY_PHONENUMBER_ACK)
MESSAGE_REQUEST(GlobalAccountCheckEmailVerifyReq, GLOBAL_ACCOUNT_CHECK_EMAIL_VERIFY_REQ,
    (std::string, accountId))
MESSAGE_ANSWER(GlobalAccountCheckEmailVerifyAck, GLOBAL_ACCOUNT_CHECK_EMAIL_VERIFY_ACK,
    (bool, verified))
MESSAGE_REQUEST(GlobalAccountCheckPhoneNumberVerifyReq, GLOBAL_ACCOUNT_CHECK_PHONENUMBER_VERIFY_REQ,
    (std::string, accountId))
MESSAGE_ANSWER(GlobalAccountCheckPhoneNumberVerifyAck, GLOBAL_ACCOUNT_CHECK_PHONENUMBER_VERIFY_ACK,
    (bool, verified))
MESSAGE_REQUEST(GlobalAccountSignUpV2Req, GLOBAL_ACCOUNT_SIGN_UP_V2_REQ,
    (std::string, phoneNr),
    (std::string, email),
    (std::string, pw),
    (std::string, lang))
MESSAGE_ANSWER(GlobalAccountSignUpV2Ack, GLOBAL_ACCOUNT_SIGN_UP_V2_ACK,
    (std::string, accountId),
    (std::string, verificationToken))
MESSAGE_REQUEST(GlobalAccountVerifyV2Req, GLOBAL_ACCOUNT_VERIFY_V2_REQ,
    (std::string, accountId),
    (std::string, verificationToken),
    (std::string, verificationCode))
MESSAGE_ANSWER(GlobalAccountVerifyV2Ack, GLOBAL_ACCOUNT_VERIFY_V2_ACK,
    (std::string, email))
MESSAGE_REQUEST(GlobalAccountCheckEmailV2Req, GLOBAL_ACCOUNT_CHECK_EMAIL_V2_REQ,
    (std::string, email))
MESSAGE_ANSWER(GlobalAccountCheckEmailV2Ack, GLOBAL_ACCOUNT_CHECK_EMAIL_V2_ACK,
    (bool, result))
// clang-format on
