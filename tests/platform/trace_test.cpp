// SPDX-License-Identifier: GPL-3.0-or-later
// Trace scopes and the monitor socket: what a listening monitor sees, and that nothing is sent
// (and nothing differs) without one.
#include <gtest/gtest.h>

#include <QFile>

#include <stdexcept>

#include "platform/trace.h"
#include "support/trace_collector.h"

namespace {

void Inner(int value, bool fail) {
  TraceClass trace(tlWrite, "TTest::Inner", "value = %i", value);
  trace.Trace("halfway %s", "there");
  if (fail) throw std::runtime_error("Inner failed");
}

int Outer(int value, bool fail) {
  TraceClass trace(tlOperation, "TTest::Outer");
  Inner(value, fail);
  return value * 2;
}

TEST(TraceTest, NestedScopesShowGrowingPrefixes) {
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start()) << monitor.Error().toStdString();
  EXPECT_EQ(Outer(21, false), 42);
  EXPECT_EQ(monitor.Take(), QByteArrayList({"[TTest::Outer] Enter", "+[TTest::Inner] Enter: value = 21 ",
                                            "+[TTest::Inner] halfway there", "+[TTest::Inner] Exit",
                                            "[TTest::Outer] Exit"}));
  EXPECT_EQ(TraceClass::Depth(), 0);
}

TEST(TraceTest, ScopesEndedByAnErrorStillExit) {
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  EXPECT_THROW(Outer(1, true), std::runtime_error);
  EXPECT_EQ(monitor.Take(), QByteArrayList({"[TTest::Outer] Enter", "+[TTest::Inner] Enter: value = 1 ",
                                            "+[TTest::Inner] halfway there", "+[TTest::Inner] Exit",
                                            "[TTest::Outer] Exit"}));
  EXPECT_EQ(TraceClass::Depth(), 0);
}

TEST(TraceTest, LevelTravelsWithEachMessage) {
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  { TraceClass read(tlRead, "TTest::GetValue"); }
  { TraceClass handler(tlMessage, "TTest::WMPaint"); }
  std::vector<int> levels;
  for (const TTraceMessage& m : monitor.TakeMessages()) levels.push_back(m.Level);
  EXPECT_EQ(levels, std::vector<int>({7, 7, 9, 9}));
}

// Details are cut to the text limit, never written past it; so is the whole message.
TEST(TraceTest, LongDetailsAreCut) {
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  const QByteArray longText(10000, 'x');
  { TraceClass t(tlOperation, "TTest::Long", "filepath = %s", longText.constData()); }
  { TraceClass t(tlOperation, "TTest::Lazy", [&longText] { return QString::fromLatin1(longText); }); }
  const QByteArrayList texts = monitor.Take();
  ASSERT_EQ(texts.size(), 4);
  EXPECT_TRUE(texts[0].startsWith("[TTest::Long] Enter: filepath = xxx"));
  EXPECT_TRUE(texts[2].startsWith("[TTest::Lazy] Enter: xxx"));
  EXPECT_EQ(texts[0].size(), TraceTextLimit);
  EXPECT_EQ(texts[2].size(), TraceTextLimit);
  EXPECT_EQ(texts[1], "[TTest::Long] Exit");
}

// Details made by a function are made only while a monitor listens.
TEST(TraceTest, WithoutAMonitorNothingIsSentOrFormatted) {
  TTraceCollector idle;  // a private runtime folder with no monitor in it
  int made = 0;
  EXPECT_FALSE(TraceActive());
  {
    TraceClass t(tlOperation, "TTest::Quiet", [&made] { ++made; return QByteArray("details"); });
    EXPECT_EQ(TraceClass::Depth(), 1);
  }
  EXPECT_EQ(made, 0);
  EXPECT_EQ(Outer(5, false), 10);
  EXPECT_THROW(Outer(5, true), std::runtime_error);
  EXPECT_EQ(TraceClass::Depth(), 0);
  // A monitor that starts later sees none of it.
  ASSERT_TRUE(idle.Start());
  EXPECT_EQ(idle.Take(), QByteArrayList());
  {
    TraceClass t(tlOperation, "TTest::Heard", [&made] { ++made; return QByteArray("now"); });
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(idle.Take(), QByteArrayList({"[TTest::Heard] Enter: now ", "[TTest::Heard] Exit"}));
}

// A monitor that stops is noticed at the next message; one that starts again is found.
TEST(TraceTest, MonitorMayComeAndGo) {
  TTraceCollector monitor;
  ASSERT_TRUE(monitor.Start());
  Outer(1, false);
  EXPECT_EQ(monitor.Take().size(), 5);
  monitor.Stop();
  EXPECT_EQ(Outer(2, false), 4);
  ASSERT_TRUE(monitor.Start());
  Outer(3, false);
  EXPECT_EQ(monitor.Take().size(), 5);
}

TEST(TraceTest, OneMonitorAtATimeAndStaleSocketsReplaced) {
  TTraceCollector first;
  ASSERT_TRUE(first.Start());
  TTraceMonitor second;
  EXPECT_FALSE(second.Open());
  EXPECT_TRUE(second.LastError().contains(QStringLiteral("Another trace monitor"))) << second.LastError().toStdString();
  first.Stop();
  // A file left at the socket's place by a monitor that died does not stop the next one.
  QFile stale(TTraceMonitor::SocketPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  EXPECT_TRUE(second.Open()) << second.LastError().toStdString();
}

TEST(TraceTest, DecodingRefusesWhatIsNotAMessage) {
  TTraceMessage m;
  ASSERT_TRUE(DecodeTraceMessage(EncodeTraceMessage(9, "[A::B] Enter"), m));
  EXPECT_EQ(m.Level, 9);
  EXPECT_EQ(m.Text, "[A::B] Enter");
  const struct {
    const char* Name;
    QByteArray Datagram;
  } bad[] = {
    {"empty", QByteArray()},
    {"level only", QByteArray(4, '\0')},
    {"no terminating zero", QByteArray("\x03\0\0\0text", 8)},
    {"zero inside", QByteArray("\x03\0\0\0te\0xt\0", 10)},
    {"too long", QByteArray(4, '\0') + QByteArray(TraceTextLimit + 1, 'x') + '\0'},
  };
  for (const auto& b : bad) EXPECT_FALSE(DecodeTraceMessage(b.Datagram, m)) << b.Name;
  // What is encoded is always decodable: cut to the limit, zero bytes replaced.
  ASSERT_TRUE(DecodeTraceMessage(EncodeTraceMessage(3, QByteArray("a\0b", 3) + QByteArray(5000, 'y')), m));
  EXPECT_EQ(m.Text.size(), TraceTextLimit);
  EXPECT_TRUE(m.Text.startsWith("a b"));
}

}  // namespace
