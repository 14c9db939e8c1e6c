// SPDX-License-Identifier: GPL-3.0-or-later
// The document tab control as the main window's document set.
#pragma once

#include <memory>

#include "app/documenttabs.h"

class TFilePageControl;

std::unique_ptr<TDocumentTabs> CreatePageControlTabs(TFilePageControl* pageControl);
