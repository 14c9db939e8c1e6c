// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog service: message boxes, file and font dialogs and beeps. The program asks through
// here so that tests can script every answer; the Qt implementation shows real dialogs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// Message box flags and answers, with the values of the classic message box API, so that a call
// reads as "buttons | icon".
enum : unsigned {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
  MB_BUTTONMASK = 0xF, MB_ICONMASK = 0xF0,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7, IDLATER = 100 };
// Yes, No and Later (IDLATER): a question the user may put off to another time.
constexpr unsigned MB_YESNOLATER = 0x8;

// Beep kinds: the default system sound and the kinds a message box would sound.
enum : unsigned { MB_BEEP_DEFAULT = 0xFFFFFFFF };

// One request for an open or save dialog. Filter uses the "Description|pattern;pattern|..." form;
// FilterIndex is 1-based, as the document types count it.
struct TFileDialogRequest {
  QString Title;
  QString Filter;
  int FilterIndex = 1;
  QString InitialDir;
  QString FileName;
  QString DefaultExt;
  bool AllowMultiSelect = false;
  bool ShowReadOnly = false;     // offer the "Open as read-only" box
  bool ReadOnlyChecked = false;
  bool OverwritePrompt = false;  // a save asks before replacing a file; a save always needs
                                 // an existing folder
};

struct TFileDialogResult {
  bool Accepted = false;
  QStringList Files;   // absolute names, in the order chosen
  int FilterIndex = 1;
  bool ReadOnly = false;
};

// One request for the browse-for-folder dialog.
struct TFolderDialogRequest {
  QString Title;       // shown above the folders when not empty
  QString Folder;      // the folder selected when the dialog opens
  QString RootFolder;  // where browsing starts when Folder is empty
  bool OnlyDirs = true;
};

struct TFolderDialogResult {
  bool Accepted = false;
  QString Folder;       // the chosen folder's absolute path
};

// One choice of the Paste Special dialog: what the clipboard holds and what pasting it gives.
struct TPasteSpecialEntry {
  QString FormatName;  // "Formatted Text (RTF)"
  QString ResultText;  // "text with font and paragraph formatting"
};

// The Insert Object dialog's answer: a new blank picture, or an object made from a file (a
// picture file as the picture; any other file, or any file with DisplayAsIcon, as its icon).
struct TInsertObjectAnswer {
  bool Accepted = false;
  bool CreateNew = false;
  QString FileName;
  bool DisplayAsIcon = false;
};

// One request for the print dialog: the page range offered and chosen (from 1), copies and
// collation, on the process's printer. The dialog offers all pages or a page range only.
struct TPrintDialogRequest {
  int MinPage = 1, MaxPage = 1;
  int FromPage = 1, ToPage = 1;
  int Copies = 1;
  bool Collate = false;
};

struct TPrintDialogResult {
  bool Accepted = false;
  QString PrinterName;  // the printer chosen; empty: the selected one
  bool PageRange = false;  // false: all pages
  int FromPage = 1, ToPage = 1;
  int Copies = 1;
  bool Collate = false;
};

// Page-setup dialog flags, with the values of the classic page-setup API.
enum : unsigned {
  PSD_DEFAULTMINMARGINS = 0x0, PSD_MINMARGINS = 0x1, PSD_MARGINS = 0x2,
  PSD_INTHOUSANDTHSOFINCHES = 0x4, PSD_INHUNDREDTHSOFMILLIMETERS = 0x8,
  PSD_DISABLEMARGINS = 0x10, PSD_DISABLEPRINTER = 0x20, PSD_NOWARNING = 0x80,
  PSD_DISABLEORIENTATION = 0x100, PSD_DISABLEPAPER = 0x200, PSD_RETURNDEFAULT = 0x400,
  PSD_SHOWHELP = 0x800, PSD_DISABLEPAGEPAINTING = 0x80000,
};

// One exchange with the page-setup dialog: values in the unit its flags name (thousandths of an
// inch or hundredths of a millimetre), as left, top, right, bottom and width, height.
struct TPageSetupRequest {
  unsigned Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
  int Margins[4] = {0, 0, 0, 0};
  int MinMargins[4] = {0, 0, 0, 0};
  int PaperWidth = 0, PaperHeight = 0;
  QString PrinterName;  // the printer it opens on
  bool Portrait = true;
};

struct TPageSetupResult {
  bool Accepted = false;
  TPageSetupRequest Values;  // what the user chose, in the same form
};

class TDialogService {
public:
  virtual ~TDialogService() = default;
  // Shows a modal message box; returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const QString& text, const QString& caption, unsigned flags) = 0;
  // The font dialog, opened with font and color; true when confirmed, with the choice in them
  // (the face name kept as given unless another was chosen). A service that is never asked for
  // a font need not answer: by default the user cancels.
  virtual bool FontDialog(QFont& font, QColor& color) { return false; }
  virtual TFileDialogResult OpenFileDialog(const TFileDialogRequest& request) = 0;
  virtual TFileDialogResult SaveFileDialog(const TFileDialogRequest& request) = 0;
  virtual void Beep(unsigned kind = MB_BEEP_DEFAULT) = 0;
  // The browse-for-folder dialog. A service that is never asked to browse need not answer:
  // by default the user cancels.
  virtual TFolderDialogResult BrowseFolderDialog(const TFolderDialogRequest& request) { return {}; }
  // The Paste Special dialog over the entries the clipboard offers: the index chosen, -1 for
  // Cancel. A service that is never asked need not answer: by default the user cancels.
  virtual int PasteSpecialDialog(const QList<TPasteSpecialEntry>& entries) { return -1; }
  virtual TInsertObjectAnswer InsertObjectDialog() { return {}; }
  // The print and page-setup dialogs; by default the user cancels.
  virtual TPrintDialogResult PrintDialog(const TPrintDialogRequest& request) { return {}; }
  virtual TPageSetupResult PageSetupDialog(const TPageSetupRequest& request) { return {}; }
};

// The service the program uses. Starts as the Qt service; tests install their own.
TDialogService& Dialogs();
// Installs a service (not owned); nullptr restores the Qt service.
void SetDialogs(TDialogService* service);

// Converts "Description|pattern;pattern|..." into Qt's "Description (pattern pattern)" filters,
// for a dialog that shows only the description. The patterns are translated: see
// DialogPatternsToQt.
QStringList DialogFilterToQt(const QString& filter);
// Stored patterns ("*.*;read*.*") as the dialog matches them, separated by blanks: "*.*" is
// every file, a final ".*" also takes names without an extension, letters match in either case.
QString DialogPatternsToQt(const QString& patterns);
