#pragma once
// Every message record that something in the app builds, sends or reads, family by family, with
// the message numbers and result codes they carry.
#include "web/messages/AccountMessages.h"
#include "web/messages/BucketMessages.h"
#include "web/messages/BulkListMessages.h"
#include "web/messages/DashBoardMessages.h"
#include "web/messages/DataCollectionMessages.h"
#include "web/messages/ErrCode.h"
#include "web/messages/GlobalAccountMessages.h"
#include "web/messages/GlobalAuthMessages.h"
#include "web/messages/LauncherMessages.h"
#include "web/messages/MsgType.h"
#include "web/messages/ProfileMessages.h"
#include "web/messages/TermsMessages.h"
#include "web/messages/VersionMessages.h"
