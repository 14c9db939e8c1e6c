// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry, the hand-off of a later copy, and the first copy's start-up and receiving side.
#include "app/startup.h"

#include <QAccessible>
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <exception>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "app/appstyle.h"
#include "app/configcommands.h"
#include "app/firstpaint.h"
#include "app/fontprefetch.h"
#include "app/mailslot.h"
#include "app/mainform.h"
#include "app/printfiles.h"
#include "app/startup_recovery.h"
#include "app/startwindow.h"
#include "config/configuration.h"
#include "documents/docjournal.h"
#include "documents/openerror.h"
#include "platform/dialogs.h"
#include "platform/fontconfigload.h"
#include "platform/instanceslot.h"
#include "platform/printers.h"
#include "platform/shellpaths.h"
#include "platform/translations.h"

const QString QorSlotBaseName = QStringLiteral("RUX\\Qor3\\MailSlot");

namespace {

// How long a later copy waits for the running copy to confirm its hand-off.
constexpr int kHandOffWaitMs = 10000;
// How often it looks meanwhile whether the running copy has ended.
constexpr int kHandOffPollMs = 100;

TOpenDocumentHandler& OpenDocumentHandler() {
  static TOpenDocumentHandler handler;
  return handler;
}

QByteArray WorkingFolder() {
  QByteArray buffer(4096, '\0');
  for (;;) {
    if (getcwd(buffer.data(), std::size_t(buffer.size()))) return QByteArray(buffer.constData());
    if (errno != ERANGE || buffer.size() > (1 << 20)) return QByteArray();
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

void SetOpenDocumentHandler(TOpenDocumentHandler handler) {
  OpenDocumentHandler() = std::move(handler);
}

void CallOpenDocument(const QString& fileName, bool readOnly) {
  if (OpenDocumentHandler())
    OpenDocumentHandler()(fileName, readOnly);
  else
    qInfo().noquote() << "Qor3: no document layer to open" << fileName;
}

QByteArray HandOffName(const QByteArray& argument, const QByteArray& workingFolder) {
  if (argument.isEmpty() || argument.startsWith('/') || workingFolder.isEmpty()) return argument;
  QByteArray name = workingFolder;
  if (!name.endsWith('/')) name += '/';
  return name + argument;
}

namespace {

// A text of the command line's: its help and its messages come before the application exists.
QString CommandLineText(const char* text) { return TranslateEarly("TCommandLine", text); }

// The options of --print, each followed by its value.
bool IsPrintOption(const QByteArray& argument) {
  return argument == "--printer" || argument == "--style" || argument == "--output";
}

// Reads --print and its options; the rest are the files.
void ParsePrintLine(TCommandLine& line, const QList<QByteArray>& arguments) {
  bool endOfOptions = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    QByteArray argument = arguments[i];
    if (endOfOptions || !argument.startsWith("--")) {
      line.Files << argument;
      continue;
    }
    if (argument == "--") {
      endOfOptions = true;
      continue;
    }
    if (argument == "--print") continue;
    QByteArray value;
    bool hasValue = false;
    if (const qsizetype eq = argument.indexOf('='); eq > 0) {
      value = argument.mid(eq + 1);
      argument.truncate(eq);
      hasValue = true;
    }
    if (!IsPrintOption(argument)) {
      line.Error = CommandLineText(QT_TRANSLATE_NOOP("TCommandLine", "unknown option %1"))
                       .arg(QString::fromLocal8Bit(arguments[i]));
      return;
    }
    if (!hasValue) {
      if (i + 1 >= arguments.size()) {
        line.Error = CommandLineText(QT_TRANSLATE_NOOP("TCommandLine", "%1 needs a value"))
                         .arg(QString::fromLocal8Bit(argument));
        return;
      }
      value = arguments[++i];
    }
    (argument == "--printer" ? line.Printer : argument == "--style" ? line.Style : line.Output) = value;
  }
  if (line.Files.isEmpty())
    line.Error = CommandLineText(QT_TRANSLATE_NOOP("TCommandLine", "--print needs a FILE"));
  else if (!line.Output.isEmpty() && line.Files.size() > 1)
    line.Error = CommandLineText(QT_TRANSLATE_NOOP("TCommandLine", "--output takes one FILE"));
}

}  // namespace

TCommandLine ParseCommandLine(int argc, char** argv) {
  TCommandLine line;
  bool endOfOptions = false;
  QList<QByteArray> arguments;
  for (int i = 1; i < argc; ++i) arguments << QByteArray(argv[i]);
  for (const QByteArray& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "--version") break;
    if (argument == "--print") {
      line.Action = TCommandLine::caPrint;
      ParsePrintLine(line, arguments);
      return line;
    }
  }
  for (const QByteArray& argument : arguments) {
    if (!endOfOptions) {
      if (argument == "--") {
        endOfOptions = true;
        continue;
      }
      if (argument == "--help" || argument == "--version") {
        if (line.Action == TCommandLine::caRun)
          line.Action = argument == "--help" ? TCommandLine::caHelp : TCommandLine::caVersion;
        continue;
      }
    }
    line.Files << argument;
  }
  return line;
}

QString UsageText() {
  //: The whole text of --help. The option names, NAME, FILE and FILE.pdf are what the user types
  //: and stay; keep the line breaks and the column of the explanations.
  return CommandLineText(
      QT_TRANSLATE_NOOP("TCommandLine",
                        "Usage: qor [--help | --version] [--] [FILE...]\n"
                        "       qor --print [--printer NAME] [--style NAME] [--output FILE.pdf] [--] FILE...\n"
                        "Opens each FILE in a tab of its own: plain text and rich text (RTF) for editing, any\n"
                        "other file read-only as a dump of its bytes. While the editor runs, a new start hands\n"
                        "its files to the running window.\n"
                        "\n"
                        "  --help     print this text and exit\n"
                        "  --version  print the version of qor and of Qt and exit\n"
                        "  --         end the options: every later argument is a FILE\n"
                        "\n"
                        "  --print    print each FILE as the Print command does, without a window, and exit\n"
                        "  --printer NAME     on that printer (default: the configured one)\n"
                        "  --style NAME       with that page style (default: the configured current style)\n"
                        "  --output FILE.pdf  into that PDF file with the \"Print to PDF\" printer (one FILE)\n"));
}

QString VersionText() {
  return QStringLiteral("qor " QOR_VERSION "\nQt ") + QString::fromLatin1(qVersion()) + QLatin1Char('\n');
}

void HandOff(TMailSlot& slot, const QList<QByteArray>& arguments) {
  const QByteArray folder = WorkingFolder();
  slot.WriteMsg(msBegin, QByteArray());
  slot.WriteMsg(msActivate, QByteArray());
  for (const QByteArray& argument : arguments)
    slot.WriteWholeMsg(msOpenFile, HandOffName(argument, folder));
  slot.WriteMsg(msEnd, QByteArray());
  slot.TouchServer();
}

bool ConfirmedHandOff(TMailSlot& slot, const QList<QByteArray>& arguments, int waitMs) {
  QElapsedTimer clock;
  clock.start();
  HandOff(slot, arguments);
  for (;;) {
    if (slot.WaitForServer(kHandOffPollMs)) return true;
    // A running copy that is closing holds the slot until its settings are written and then
    // frees it without reading what came meanwhile: this start takes over and opens the files.
    if (slot.TryOwn() || slot.GetUnavailable()) return false;
    if (clock.elapsed() >= waitMs) return false;
    // The one woken has ended and another start has become the running copy since.
    if (slot.ServerChanged()) HandOff(slot, arguments);
  }
}

TAppMessageHook::TAppMessageHook(TMailSlot& slot, QWidget& mainForm)
    : FSlot(slot), FMainForm(&mainForm), FTraceFile(qgetenv("QOR_SLOT_TRACE")) {
  FExpiry.setSingleShot(true);
  connect(&FExpiry, &QTimer::timeout, this, &TAppMessageHook::ExpirePending);
  TInstanceSlot* platform = slot.Slot();
  if (!platform || !slot.GetServer()) return;
  // Records are moved out of the kernel as soon as they arrive, so that writers never wait on
  // a full socket queue; they are acted on only when the writer's wake-up comes.
  FRecordNotifier = std::make_unique<QSocketNotifier>(platform->RecordDescriptor(),
                                                      QSocketNotifier::Read);
  connect(FRecordNotifier.get(), &QSocketNotifier::activated, this, [this, platform] {
    platform->Pump();
    // A writer that never wakes us could fill the queue; then stop watching until it is read.
    if (platform->Full()) FRecordNotifier->setEnabled(false);
  });
  FWakeNotifier = std::make_unique<QSocketNotifier>(platform->WakeDescriptor(),
                                                    QSocketNotifier::Read);
  connect(FWakeNotifier.get(), &QSocketNotifier::activated, this, [this, platform] {
    if (platform->TakeWakes())
      QCoreApplication::postEvent(this, new QEvent(QEvent::Type(FSlot.WakeMessage())));
  });
}

TAppMessageHook::~TAppMessageHook() = default;

bool TAppMessageHook::event(QEvent* event) {
  if (AppMessage(event)) return true;
  return QObject::event(event);
}

void TAppMessageHook::Trace(const QByteArray& line) {
  if (FTraceFile.isEmpty()) return;
  const int fd = open(FTraceFile.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const ssize_t written = write(fd, line.constData(), std::size_t(line.size()));
  (void)written;
  close(fd);
}

bool TAppMessageHook::Active() const {
  QWidget* activeWindow = QApplication::activeWindow();
  return FMainForm && !QApplication::activeModalWidget() && (!activeWindow || activeWindow == FMainForm->window());
}

void TAppMessageHook::Act(const TMsMsgJoiner::TJoined& record) {
  switch (record.ID) {
    case msActivate: BringToFront(*FMainForm); break;
    case msOpenFile:
      // A cut name may name another file: it is refused, never opened.
      if (record.Cut)
        ShowOpenError(QFile::decodeName(record.Text),
                      tr("The file name was cut off on its way from another copy of the program."));
      else
        CallOpenDocument(LongPathName(QFile::decodeName(record.Text)), false);
      break;
    default: break;
  }
}

void TAppMessageHook::WatchPending() {
  const auto next = FJoiner.NextExpiry();
  if (!next) {
    FExpiry.stop();
    return;
  }
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - TMsMsgJoiner::TClock::now());
  FExpiry.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void TAppMessageHook::ExpirePending() {
  std::vector<TMsMsgJoiner::TJoined> cut;
  FJoiner.Expire(cut);
  const bool active = Active();
  for (const TMsMsgJoiner::TJoined& record : cut)
    if (active && FMainForm) Act(record);
  WatchPending();
}

bool TAppMessageHook::AppMessage(QEvent* event) {
  if (int(event->type()) != FSlot.WakeMessage()) return false;
  if (!FSlot.GetServer() || !FMainForm) return true;
  // Another form of the program in front (a modal dialog, a tool window): the hand-off is
  // consumed and dropped, with a beep.
  const bool active = Active();
  if (!active) Dialogs().Beep(MB_BEEP_DEFAULT);
  int count = 0, nextSize = 0;
  if (FSlot.GetInfo(count, nextSize) && count != 0) {
    std::vector<TMsMsgJoiner::TJoined> complete;
    for (int i = 0; i < count; ++i) {
      tagTMsMsg msg;
      if (!FSlot.ReadMsg(msg)) break;
      Trace(QByteArray::number(msg.ProcessId) + ' ' + QByteArray::number(msg.ID) + ' ' +
            MsMsgText(msg) + '\n');
      complete.clear();
      FJoiner.Add(msg, complete);
      for (const TMsMsgJoiner::TJoined& record : complete)
        if (active && FMainForm) Act(record);
    }
  }
  // A name whose continuation has not come is given up after a while, and reported.
  WatchPending();
  // Room again for records that a full queue left in the kernel.
  if (FRecordNotifier) FRecordNotifier->setEnabled(true);
  return true;
}

void BringToFront(QWidget& form) {
  if (form.isMinimized()) form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
  if (!form.isVisible()) form.show();
  form.raise();
  form.activateWindow();
}

void ShowException(const QString& message) {
  Dialogs().MessageBox(
      message.isEmpty() ? QCoreApplication::translate("TQorApplication", "Unknown exception.") : message,
      QStringLiteral("Qor3"), MB_OK | MB_ICONERROR);
}

TQorApplication::TQorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TQorApplication::notify(QObject* receiver, QEvent* event) {
  return Deliver([&] { return QApplication::notify(receiver, event); });
}

bool TQorApplication::Deliver(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    ShowException(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowException(QString());
  }
  return false;
}

namespace {

int closeSignalPipe[2] = {-1, -1};

void CloseSignalHandler(int) {
  const int saved = errno;
  const char byte = 1;
  const ssize_t n = write(closeSignalPipe[1], &byte, 1);
  (void)n;
  errno = saved;
}

// A session end or an interrupt closes the main form as the user would, so that the close
// request runs (unsaved documents are asked about) and the window state and the configuration
// are saved; a refused close keeps the program running.
class TCloseOnSignal : public QObject {
public:
  explicit TCloseOnSignal(QWidget& form) : FForm(&form) {
    if (closeSignalPipe[0] < 0 && pipe2(closeSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    FNotifier = std::make_unique<QSocketNotifier>(closeSignalPipe[0], QSocketNotifier::Read);
    connect(FNotifier.get(), &QSocketNotifier::activated, this, [this] {
      char buffer[16];
      while (read(closeSignalPipe[0], buffer, sizeof buffer) > 0) {
      }
      if (FForm) FForm->close();
    });
    struct sigaction action {};
    action.sa_handler = CloseSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
  }
  ~TCloseOnSignal() override {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
  }

private:
  QPointer<QWidget> FForm;
  std::unique_ptr<QSocketNotifier> FNotifier;
};

// Opens the remembered files and then the command-line files when the main form is shown the
// first time.
class TFirstShow : public QObject {
public:
  TFirstShow(TQorMainForm& form, QStringList files, TDocumentJournals& journals)
      : FForm(&form), FFiles(std::move(files)), FJournals(journals) {
    form.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FForm && event->type() == QEvent::Show && !FDone) {
      FDone = true;
      // After the show has finished, so that a message box from an open comes over the window.
      QTimer::singleShot(0, this, [this] {
        if (Configuration().RememberOpenFiles) {
          const QStringList remembered = Configuration().OpenFiles;
          for (const QString& file : remembered) CallOpenDocument(file, false);
        }
        for (const QString& file : FFiles) CallOpenDocument(LongPathName(file), false);
        // The question about a gone copy's unsaved work comes once the window shows its files.
        QTimer::singleShot(0, this, [this] {
          if (FForm) OfferRecovery(FForm->Documents(), FJournals, Configuration().AppTitle);
        });
      });
    }
    return false;
  }

private:
  QPointer<TQorMainForm> FForm;
  QStringList FFiles;
  TDocumentJournals& FJournals;
  bool FDone = false;
};

// What Qt sees of the command line: the program's name and no other argument, since every other
// one names a file, also one that Qt would take as an option of its own. It lives as long as the
// application does.
struct TQtArguments {
  int Count = 1;
  char* Values[2] = {nullptr, nullptr};
};

TQtArguments& QtArguments(char* programName) {
  static char fallbackName[] = "qor";
  static TQtArguments arguments;
  arguments.Values[0] = programName ? programName : fallbackName;
  return arguments;
}

// --print: neither the slot nor a window; the offscreen platform, so that it runs without a
// display. The configuration is read, never written back.
int PrintMain(const TCommandLine& line, char* programName) {
  if (!line.Error.isEmpty()) {
    std::fprintf(stderr, "qor: %s\n%s\n", line.Error.toLocal8Bit().constData(),
                 CommandLineText(QT_TRANSLATE_NOOP("TCommandLine", "Try 'qor --help'.")).toLocal8Bit().constData());
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TQtArguments& qt = QtArguments(programName);
  TQorApplication app(qt.Count, qt.Values);
  QApplication::setApplicationName(QStringLiteral("Qor3"));
  InstallTranslations();
  DEFAULTS config;
  SetConfiguration(&config);
  config.ReadConfiguration();
  config.AppTitle = QStringLiteral("Qor3");
  // No one is there to read a warning box: a missing printer is reported on standard error.
  SetNoPrinterHandler([] {});
  TPrintRequest request;
  request.Printer = QString::fromLocal8Bit(line.Printer);
  request.Style = QString::fromLocal8Bit(line.Style);
  request.Output = QFile::decodeName(line.Output);
  for (const QByteArray& file : line.Files) request.Files << QFile::decodeName(file);
  int status = 1;
  try {
    status = PrintFiles(request);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qor: %s\n", e.what());
  }
  SetConfiguration(nullptr);
  return status;
}

int FirstCopy(TMailSlot& slot, const QList<QByteArray>& arguments, char* programName) {
  // The font configuration is read while the application object is made.
  TFontConfigurationLoad fontConfiguration;
  TQtArguments& qt = QtArguments(programName);
  TQorApplication app(qt.Count, qt.Values);
  // The accessibility bridge next: it connects to the session bus, which may start a helper
  // process, and a process must not be started while another thread may hold a lock.
  fontConfiguration.Wait();
  (void)QAccessible::isActive();
  const TFontDatabasePrefetch fonts;
  InstallAppStyle();
  QApplication::setApplicationName(QStringLiteral("Qor3"));
  InstallTranslations();  // before the first window, also the first start's warning
  // The desktop finds the menu entry, and with it the icon, of the window by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(QOR_APP_ID));
  {
    // Loaded before any window exists (a first start shows the reading warning once) and written
    // back when the entry ends.
    TConfigurationScope configuration;
    try {
      QStringList files;
      for (const QByteArray& argument : arguments) files << QFile::decodeName(argument);
      // The journals outlive the window's tabs, which write them.
      TDocumentJournals journals;
      TQorMainForm form;
      form.Documents().KeepJournals(journals);
      TAppMessageHook hook(slot, form);
      // The starter gives no show command on this platform: the default one.
      const quint32 show = RestoreMainForm(form, SW_SHOWDEFAULT, configuration.Config().OpenState);
      TFirstShow firstShow(form, files, journals);
      TCloseOnSignal closeOnSignal(form);
      WatchFirstPaint(form);  // start-up timing only; nothing without its variable
      ApplyStartShowCommand(form, show);
      app.exec();
      // The loop ends when the main window has closed; its last placement is kept for the next
      // start.
      configuration.Config().SaveWindowState(form);
    } catch (const std::exception& e) {
      ShowException(QString::fromUtf8(e.what()));
    }
  }
  // The configuration is written while this copy still owns the slot: a start that follows at
  // once becomes the next first copy only after the settings are on disk.
  slot.Destroy();
  return 0;
}

}  // namespace

int QorMain(int argc, char** argv) {
  const TCommandLine line = ParseCommandLine(argc, argv);
  if (line.Action == TCommandLine::caPrint) return PrintMain(line, argc > 0 ? argv[0] : nullptr);
  // The texts of --help and --version need neither a window nor the slot.
  if (line.Action != TCommandLine::caRun) {
    const QByteArray text = (line.Action == TCommandLine::caHelp ? UsageText() : VersionText()).toLocal8Bit();
    const bool written = std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) == std::size_t(text.size());
    return std::fflush(stdout) == 0 && written ? 0 : 1;
  }
  const QList<QByteArray>& arguments = line.Files;
  TMailSlot slot(QorSlotBaseName);
  // A later copy uses nothing of the configuration, so it neither loads nor writes it: writing
  // back what it read could only undo a change that the running copy saved meanwhile.
  if (!slot.GetServer() && !slot.GetUnavailable()) {
    if (ConfirmedHandOff(slot, arguments, kHandOffWaitMs)) return 0;
    if (!slot.GetServer() && !slot.GetUnavailable()) {
      const QString text =
          CommandLineText(QT_TRANSLATE_NOOP("TCommandLine",
                                            "the running copy did not confirm within %1 seconds that it has the files; "
                                            "they open there if it takes them later."));
      std::fprintf(stderr, "Qor3: %s\n", text.arg(kHandOffWaitMs / 1000).toLocal8Bit().constData());
      return 1;
    }
  }
  if (slot.GetUnavailable())
    std::fprintf(stderr, "Qor3: %s\n",
                 CommandLineText(QT_TRANSLATE_NOOP("TCommandLine",
                                                   "cannot tell whether the editor is already "
                                                   "running (%1); this copy runs on its own."))
                     .arg(slot.GetLastError())
                     .toLocal8Bit()
                     .constData());
  return FirstCopy(slot, arguments, argc > 0 ? argv[0] : nullptr);
}
