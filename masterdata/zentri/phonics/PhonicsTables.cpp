// The loads of these tables are compiled here (see masterdata/table/MasterTable.h).
#define ORVANE_MASTER_TABLE_DEFINITIONS
#include "masterdata/zentri/phonics/PhonicsTables.h"
