#pragma once
// One visit of a page is one open and one close in the learning records. The exits that report no
// close of their own (the end screen's home, the outro's own return, a scene change, a quit) close
// the visit through CloseOpenVisit, which reports the close only while the current page's visit is
// still open; a second open of the visit already open (the loading scene's and the page's own) is
// not reported again. Main thread.
#include "records/collection/CommonDataCollectionManager.h"

namespace PageVisit {

// Reports the close with `button` when this account's and profile's visit of the current page is
// open; a visit of another page (its exercise replaced already) is forgotten unclosed.
void CloseOpenVisit(CommonDataCollectionManager::ButtonType button);
bool IsOpen();

}  // namespace PageVisit
