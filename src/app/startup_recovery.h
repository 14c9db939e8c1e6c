// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up step that gives back the unsaved work of a copy that ended without closing its
// documents.
#pragma once

#include <QString>

class TDocumentJournals;
class TDocumentTabs;

// Asks once about every document a gone copy left (Yes opens them, No gives them up, Later keeps
// them for the next start); reports those that cannot be made again and journals that cannot be
// read, which stay in the recovery folder. Nothing is asked when nothing was left.
void OfferRecovery(TDocumentTabs& tabs, TDocumentJournals& journals, const QString& appTitle);
