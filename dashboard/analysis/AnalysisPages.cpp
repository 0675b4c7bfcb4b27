// The skill pages live in their area folders.
#include "dashboard/analysis/AnalysisPages.h"
