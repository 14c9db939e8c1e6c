// SPDX-License-Identifier: GPL-3.0-or-later
// The window placement record: its byte layout and its exchange with a real window.
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/windowplacement.h"

// Pins the placement record as stored bytes, checks that damaged records are refused, and then
// carries a maximised window's placement through those bytes to a second window.
TEST(WindowPlacement, EncodesElevenLittleEndianFields) {
  TWindowPlacement p;
  p.Flags = WPF_RESTORETOMAXIMIZED;
  p.ShowCmd = SW_SHOWMINIMIZED;
  p.SetNormalRect(QRect(10, 20, 300, 200));
  const QByteArray bytes = EncodeWindowPlacement(p);
  // Eleven fields of four bytes make 44, or 2c, which the first field holds. The rectangle is
  // stored as edges, with right and bottom exclusive: 10 + 300 = 310 is 0136 and 20 + 200 = 220 is
  // dc.
  EXPECT_EQ(bytes.toHex(),
            QByteArray("2c000000" "02000000" "02000000" "ffffffff" "ffffffff" "ffffffff" "ffffffff"
                       "0a000000" "14000000" "36010000" "dc000000"));
  EXPECT_EQ(DecodeWindowPlacement(bytes), p);
}

TEST(WindowPlacement, RefusesRecordsOfAnotherShape) {
  const QByteArray good = EncodeWindowPlacement(TWindowPlacement{});
  QByteArray wrongLength = good;
  // The buffer still has 44 bytes; only the length it states is wrong.
  wrongLength[0] = 40;
  QByteArray inverted = good;
  inverted[28] = 10;  // left 10, right 0
  for (const QByteArray& bad : {good.left(43), good + 'x', wrongLength, inverted, QByteArray()})
    EXPECT_FALSE(DecodeWindowPlacement(bad)) << bad.toHex().toStdString();
}

TEST(WindowPlacement, KeepsTheNormalBoundsOfAMaximisedWindow) {
  QWidget w;
  w.setGeometry(40, 50, 320, 240);
  w.show();
  const QRect normal = w.geometry();
  TWindowPlacement p = GetWindowPlacement(w);
  EXPECT_EQ(p.ShowCmd, SW_SHOWNORMAL);
  EXPECT_EQ(p.NormalRect(), normal);
  EXPECT_EQ(WindowStateCode(w), 0);

  w.showMaximized();
  p = GetWindowPlacement(w);
  EXPECT_EQ(p.ShowCmd, SW_SHOWMAXIMIZED);
  EXPECT_EQ(WindowStateCode(w), 2);
  EXPECT_EQ(p.NormalRect(), normal);

  QWidget other;
  // Dereferencing the result relies on the decoder accepting what the encoder wrote.
  SetWindowPlacement(other, *DecodeWindowPlacement(EncodeWindowPlacement(p)));
  EXPECT_EQ(other.geometry(), normal);
}
