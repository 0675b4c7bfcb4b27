#pragma once
// How message records are declared. A record is a plain struct of public fields, written to JSON
// field by field in declaration order (enumerations as numbers, lists as arrays, nested records as
// objects). Every request begins with `msgType`, set to its number; every answer begins with
// `msgType` and `errCode`, set to 1 UNKNOWN, so an answer read from a text without "errCode" reads
// as UNKNOWN. The fields are listed once, as (type, name) pairs, and that list is both the
// declaration and the reflection:
//
//   MESSAGE_REQUEST(PingReq, ADDR_PING_REQ)
//   MESSAGE_ANSWER(VersionCheckGetRegionsAck, VERSION_CHECK_GET_REGION_URL_ACK,
//       (std::string, phase),
//       (std::vector<regionURL>, regionURLs))
//   MESSAGE_UNIT(regionURL, (std::string, regionName), (std::string, URI))
//
// Unit records have no `msgType`: they are what the message records nest. Each record type also
// names its number as `Name::kMsgType` (not a field: it is not written).
#include "platform/runtime/Macros.h"
#include "platform/runtime/Reflection.h"
#include "web/messages/ErrCode.h"
#include "web/messages/MsgType.h"

// A record's type description (Engine::TypeOf) is compiled once, in the .cpp of its family's
// header, which defines MESSAGE_RECORD_TYPES as 1 before including it; the other files that
// reflect the record only declare it. Compiled in every user, the descriptions of the records a
// file sends cost it more than the rest of its code.
#ifndef MESSAGE_RECORD_TYPES
#define MESSAGE_RECORD_TYPES 0
#endif
#define MESSAGE_PRIV_TYPE(Name) VESK_PRIV_FE_CAT(MESSAGE_PRIV_TYPE_, MESSAGE_RECORD_TYPES)(Name)
#define MESSAGE_PRIV_TYPE_0(Name) extern template const ::Engine::TypeInfo& ::Engine::TypeOf<Name>();
#define MESSAGE_PRIV_TYPE_1(Name) template const ::Engine::TypeInfo& ::Engine::TypeOf<Name>();

#define MESSAGE_PRIV_DECLARE(ctx, item) MESSAGE_PRIV_DECLARE_I item
#define MESSAGE_PRIV_DECLARE_I(type, name) type name{};
#define MESSAGE_PRIV_NAME(ctx, item) MESSAGE_PRIV_NAME_I item
#define MESSAGE_PRIV_NAME_I(type, name) , name

#define MESSAGE_REQUEST(Name, Number, ...)                                      \
  struct Name {                                                                 \
    static constexpr ::MsgType kMsgType = ::MsgType::Number;                    \
    ::MsgType msgType = kMsgType;                                               \
    VESK_FOR_EACH(MESSAGE_PRIV_DECLARE, ~, __VA_ARGS__)                         \
    VESK_RECORD(Name, msgType VESK_FOR_EACH(MESSAGE_PRIV_NAME, ~, __VA_ARGS__)) \
  };                                                                            \
  MESSAGE_PRIV_TYPE(Name)

#define MESSAGE_ANSWER(Name, Number, ...)                                                \
  struct Name {                                                                          \
    static constexpr ::MsgType kMsgType = ::MsgType::Number;                             \
    ::MsgType msgType = kMsgType;                                                        \
    ::ErrCode errCode = ::ErrCode::UNKNOWN;                                              \
    VESK_FOR_EACH(MESSAGE_PRIV_DECLARE, ~, __VA_ARGS__)                                  \
    VESK_RECORD(Name, msgType, errCode VESK_FOR_EACH(MESSAGE_PRIV_NAME, ~, __VA_ARGS__)) \
  };                                                                                     \
  MESSAGE_PRIV_TYPE(Name)

#define MESSAGE_UNIT(Name, first, ...)                                                                \
  struct Name {                                                                                       \
    MESSAGE_PRIV_DECLARE(~, first)                                                                    \
    VESK_FOR_EACH(MESSAGE_PRIV_DECLARE, ~, __VA_ARGS__)                                               \
    VESK_RECORD(Name, MESSAGE_PRIV_FIRST_NAME first VESK_FOR_EACH(MESSAGE_PRIV_NAME, ~, __VA_ARGS__)) \
  };                                                                                                  \
  MESSAGE_PRIV_TYPE(Name)
#define MESSAGE_PRIV_FIRST_NAME(type, name) name
