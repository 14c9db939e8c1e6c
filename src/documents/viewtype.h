// How a document is shown: plain text, rich text or a file dump.
#pragma once

#include <QString>

#include <cstdint>

enum TViewType : uint8_t { vtPlainText = 0, vtRichText = 1, vtFileDump = 2 };

// "Plain Text", "Rich Text", or "File Dump" for every other value.
QString ViewTypeCaption(int viewType);
