// SPDX-License-Identifier: GPL-3.0-or-later
// A UTF-16 file as a user meets it: the real qor on a virtual X display opens it as text to
// edit, a key typed at its end and Ctrl+S write it back in UTF-16.
#include <gtest/gtest.h>

#include <QFile>

#include "qor_run.h"
#include "virtual_display.h"

namespace {

QByteArray BytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Utf16Le(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

}  // namespace

using EncodingAsAUser = OnVirtualDisplay;

TEST_F(EncodingAsAUser, Utf16FileTypedIntoSavesInUtf16) {
  const QString path = Run.Dir() + QStringLiteral("/greeting.txt");
  const QByteArray original = "\xFF\xFE" + Utf16Le(QStringLiteral("Grüße, 世界"));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
  }
  ASSERT_TRUE(Run.StartFirst({path}));
  const QString window = WaitForWindow(Display, QStringLiteral("Qor3 - greeting.txt"));
  ASSERT_FALSE(window.isEmpty());
  Display.Xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
  Display.Keys({QStringLiteral("ctrl+End")});
  Display.Type(QStringLiteral("X"));
  Display.Keys({QStringLiteral("ctrl+s")});
  const QByteArray expected = original + Utf16Le(QStringLiteral("X"));
  // A dump would be read-only: the key would change nothing and Ctrl+S would write nothing.
  EXPECT_TRUE(TQorRun::WaitUntil([&] { return BytesOf(path) == expected; }))
      << "saved: " << BytesOf(path).toHex(' ').toStdString();
  Run.StopFirst();
}
