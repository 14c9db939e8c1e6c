// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: which copy this process is, the hand-off of a later copy, and the first copy's
// start-up with its receiving side.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/mailslot.h"

class QSocketNotifier;
class QWidget;

// The base name that every copy of the program opens its slot with.
extern const QString QorSlotBaseName;

// Opens a file in a tab, or activates the tab that already shows it, and reports its own errors.
// The layer that owns the tabs installs it; until then handed-over names are logged and skipped.
using TOpenDocumentHandler = std::function<void(const QString& fileName, bool readOnly)>;
void SetOpenDocumentHandler(TOpenDocumentHandler handler);
void CallOpenDocument(const QString& fileName, bool readOnly);

// What a command line asks for. Before the first "--", "--help" and "--version" ask for their
// text instead of a window (the first of them counts); that "--" only ends the options and names
// no file. Every other argument, also one that begins with a dash, names a file, in order.
//
// "--print" before the first "--" asks to print the files instead of opening them; with it,
// "--printer NAME", "--style NAME" and "--output FILE" (also as "--output=FILE") are its options
// and any other argument that begins with "--" is an error, as is a missing value, no FILE, or
// "--output" with more than one FILE. Error holds the message for a line that is not right.
struct TCommandLine {
  enum TAction { caRun, caHelp, caVersion, caPrint };
  TAction Action = caRun;
  QList<QByteArray> Files;
  QByteArray Printer, Style, Output;
  QString Error;
};
TCommandLine ParseCommandLine(int argc, char** argv);
// The texts that --help and --version print: the usage with the options, then FILE...; the
// program's name and version, then the Qt version it runs with.
QString UsageText();
QString VersionText();

// The name a later copy sends for one argument. The first copy runs in another working folder,
// so a relative name is made absolute against the sender's working folder; the bytes are kept.
QByteArray HandOffName(const QByteArray& argument, const QByteArray& workingFolder);
// A later copy's whole hand-off: begin, activate, one record per argument in order (a name too
// long for one record goes on in continuation records), end, wake. Write failures are not
// examined.
void HandOff(TMailSlot& slot, const QList<QByteArray>& arguments);
// A later copy's hand-off, confirmed: true once the running copy has answered that it has the
// records. A running copy that ends before it answers makes this process try to own the slot;
// false when it then does (it is the first copy now and opens the files itself), or when no
// answer came within the given time (the slot stays another's; the records may still arrive).
// The hand-off goes out again only to a new running copy, never twice to one.
bool ConfirmedHandOff(TMailSlot& slot, const QList<QByteArray>& arguments, int waitMs);

// The first copy's receiving side: the slot's sockets are watched on the GUI thread; a wake-up
// becomes a posted event, which AppMessage answers by draining the slot.
//
// Diagnostics: when the environment variable QOR_SLOT_TRACE names a file, every record taken
// from the slot is appended to it as one line "<process id> <identifier> <text>". It changes
// nothing else.
class TAppMessageHook : public QObject {
  Q_OBJECT
public:
  TAppMessageHook(TMailSlot& slot, QWidget& mainForm);
  ~TAppMessageHook() override;

  // True when the event was the slot's wake-up (then it is handled and goes no further).
  bool AppMessage(QEvent* event);

protected:
  bool event(QEvent* event) override;

private:
  void Trace(const QByteArray& line);
  // Whether the main form is in front, so that a hand-off may act.
  bool Active() const;
  // Does what a complete record asks.
  void Act(const TMsMsgJoiner::TJoined& record);
  // Times the next waiting name out, or stops timing when none waits.
  void WatchPending();
  // Gives up, with its report, every name that waited too long for its continuation.
  void ExpirePending();

  TMailSlot& FSlot;
  QPointer<QWidget> FMainForm;
  std::unique_ptr<QSocketNotifier> FRecordNotifier, FWakeNotifier;
  QByteArray FTraceFile;
  TMsMsgJoiner FJoiner;  // long names arrive in several records
  QTimer FExpiry;        // for a name whose continuation does not come
};

// The standard exception box: the message (a generic one when it is empty), captioned with the
// program's title, an error icon and OK.
void ShowException(const QString& message);

// The program's application object. An exception that escapes the handling of one event is
// shown in the standard exception box; the event counts as not handled and the program goes on
// with the next one, its documents as they were.
class TQorApplication : public QApplication {
public:
  TQorApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // One delivery under that rule; false when an exception escaped it.
  static bool Deliver(const std::function<bool()>& deliver);
};

// Brings the main form to the front: out of minimised (keeping maximised), shown when it was
// hidden, raised and activated.
void BringToFront(QWidget& form);

// The program entry; returns the exit code: 0 for the first copy, for a copy whose hand-off the
// running copy confirmed and for --help and --version; 1 for a copy whose hand-off was not
// confirmed in time. --print runs on the offscreen platform with neither a window nor the slot:
// 0 when every file printed, 1 when one could not be, 2 for a command line that is not right.
int QorMain(int argc, char** argv);
