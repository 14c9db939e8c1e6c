// SPDX-License-Identifier: GPL-3.0-or-later
// Trace scopes for the editor control, its companions and the printing classes: each public
// operation opens a scope, and while a trace monitor listens the scope's entry and exit reach it
// with their nesting. Without a monitor a scope costs one check and sends and formats nothing;
// tracing never changes what an operation does.
#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>

// The monitor's title: its datagram socket in the user's private runtime folder is named after
// it (see TTraceMonitor).
inline constexpr const char* TraceMonitorTitle = "RUX Trace Monitor";
// Texts longer than this many bytes are cut.
inline constexpr int TraceTextLimit = 4095;

// Scope levels.
enum : int {
  tlCreate = 0,    // construction and destruction of the editor control; the printer functions
  tlOperation = 3, // operations and commands
  tlWrite = 5,     // property writes
  tlRead = 7,      // property reads
  tlMessage = 9,   // window message and notification handlers
};

// Whether a monitor listens. A cached answer, looked at again at most once a second while no
// monitor listens (and at once after TraceRecheck()); a monitor that goes away is noticed at the
// next message.
bool TraceActive();
// Drops the connection to the monitor, if any, and makes the next TraceActive() look again.
void TraceRecheck();

// One scope, living on the stack for the duration of an operation. The name is the class, two
// colons and the operation ("TRuxRichEdit::SetInsertMode"); it must outlive the scope (a string
// literal). Prefixes carry one "+" per scope that was open on this thread when this one started.
class TraceClass {
public:
  // Sends "[name] Enter".
  TraceClass(int level, const char* name);
  // Sends "[name] Enter: details " with the details formatted by printf rules.
  TraceClass(int level, const char* name, const char* format, ...) __attribute__((format(printf, 4, 5)));
  // As above with details that are costly to make (say, from a QString): details() is called
  // only while a monitor listens, and gives a QString or a QByteArray (UTF-8).
  template <class F>
    requires std::invocable<F&>
  TraceClass(int level, const char* name, F&& details) : TraceClass(level, name, Deferred{}) {
    if (FSent) SendEnter(ToBytes(details()));
  }
  // Sends "[name] Exit" when the entry was sent, also when the operation ends by an exception.
  ~TraceClass();
  TraceClass(const TraceClass&) = delete;
  TraceClass& operator=(const TraceClass&) = delete;

  // Sends "[name] text" while a monitor listens.
  void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Scopes open on this thread.
  static int Depth();

private:
  struct Deferred {};
  TraceClass(int level, const char* name, Deferred);
  void SendEnter(const QByteArray& details);
  static QByteArray ToBytes(const QString& s) { return s.toUtf8(); }
  static QByteArray ToBytes(const QByteArray& s) { return s; }

  const char* FName;
  int FLevel;
  int FDepth;  // scopes open when this one started
  bool FSent = false;
};

// One message as the monitor receives it.
struct TTraceMessage {
  int Level = 0;
  QByteArray Text;
};
// The datagram of a message: the level as four little-endian bytes, then the text (cut to
// TraceTextLimit bytes) and a terminating zero byte. Decoding refuses anything else.
QByteArray EncodeTraceMessage(int level, const QByteArray& text);
bool DecodeTraceMessage(const QByteArray& datagram, TTraceMessage& message);

// The receiving end: the monitor's socket. Only one monitor listens at a time.
class TTraceMonitor {
public:
  TTraceMonitor() = default;
  ~TTraceMonitor();
  TTraceMonitor(const TTraceMonitor&) = delete;
  TTraceMonitor& operator=(const TTraceMonitor&) = delete;

  // Binds the socket (replacing one left by a monitor that died); false with LastError() when
  // the runtime folder is unusable or another monitor listens.
  bool Open();
  // Removes the socket; senders stop at their next message.
  void Close();
  QString LastError() const { return FError; }
  // The socket path for the monitor's title.
  static QString SocketPath(QString* error = nullptr);

  // Takes the next message, waiting up to timeoutMs (-1: without bound); false when none came.
  // Datagrams that are not messages are dropped.
  bool Receive(TTraceMessage& message, int timeoutMs = 0);

private:
  int FFd = -1;
  QByteArray FPath;
  QString FError;
};
