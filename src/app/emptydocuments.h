// A document set with no documents, for a window built without a document tab control.
#pragma once

#include <memory>

#include "app/documenttabs.h"

std::unique_ptr<TDocumentTabs> CreateEmptyDocumentTabs();
