// The type descriptions of these records, compiled here once (see MessageRecord.h).
#define MESSAGE_RECORD_TYPES 1
#include "web/messages/BucketMessages.h"
