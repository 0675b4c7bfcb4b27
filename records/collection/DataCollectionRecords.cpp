// The type descriptions of these records, compiled here once (see web/messages/MessageRecord.h).
#include "web/messages/DataCollectionMessages.h"

#undef MESSAGE_RECORD_TYPES
#define MESSAGE_RECORD_TYPES 1
#include "records/collection/DataCollectionRecords.h"
