// SPDX-License-Identifier: GPL-3.0-or-later
// The find and replace dialog components: small forms that stay on top, collect the text to
// look for (with its history), the match options and the direction, and raise events; the
// owner does the searching.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>

#include "richedit/ruxrichedit.h"  // TFindOption, TFindOptions

class QCheckBox;
class QComboBox;
class QPushButton;

// The controls the two forms share, under each form's own names. Replace and ReplaceAll (and
// the replacement box) are null on the find form.
struct TSearchFormControls {
  QDialog* Form = nullptr;
  QComboBox* FindCB = nullptr;
  QComboBox* ReplaceCB = nullptr;
  QCheckBox* MatchWordCB = nullptr;
  QCheckBox* MatchCaseCB = nullptr;
  QPushButton* FindNextBtn = nullptr;
  QPushButton* FindBackBtn = nullptr;
  QPushButton* ReplaceBtn = nullptr;
  QPushButton* ReplaceAllBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

class TCustomFindForm : public QDialog {
  Q_OBJECT
public:
  explicit TCustomFindForm(QWidget* parent = nullptr);
  TSearchFormControls Controls();

  QComboBox* FDFindTextCB1;
  QCheckBox* FDMatchWordCB1;
  QCheckBox* FDMatchCaseCB1;
  QPushButton* FDFindNextBtn1;
  QPushButton* FDFindBackBtn1;
  QPushButton* FDCancelBtn1;

protected:
  void showEvent(QShowEvent* event) override;
};

class TCustomReplaceForm : public QDialog {
  Q_OBJECT
public:
  explicit TCustomReplaceForm(QWidget* parent = nullptr);
  TSearchFormControls Controls();

  QComboBox* RDFindTextCB1;
  QComboBox* RDReplaceTextCB1;
  QCheckBox* RDMatchWordCB1;
  QCheckBox* RDMatchCaseCB1;
  QPushButton* RDFindNextBtn1;
  QPushButton* RDFindBackBtn1;
  QPushButton* RDReplaceBtn1;
  QPushButton* RDReplaceAllBtn1;
  QPushButton* RDCancelBtn1;

protected:
  void showEvent(QShowEvent* event) override;
};

// The find component. It owns its form for its whole life, so the form keeps its ticks, lists
// and typed texts between showings; the properties read from and write to the form.
class TCustomFindDialog : public QObject {
  Q_OBJECT
public:
  using TNotifyEvent = std::function<void(QObject* Sender)>;

  explicit TCustomFindDialog(QWidget* owner = nullptr);
  ~TCustomFindDialog() override;

  QString GetCaption() const;
  void SetCaption(const QString& caption);
  QString GetFindText() const;
  void SetFindText(const QString& text);
  TFindOptions GetOptions() const { return FOptions; }
  // Shows or hides and enables the match boxes as the options ask, ticks them after
  // frMatchCase and frWholeWord (so the boxes always show what the search will use), and makes
  // Find Next the default button when frDown is set, Find Back otherwise.
  void SetOptions(TFindOptions options);
  // The history of the find box, most recent first; no length limit.
  QStringList GetHistoryItems() const;
  void SetHistoryItems(const QStringList& items);
  int GetItemIndex() const;
  void SetItemIndex(int index);
  QPoint DialogPos() const { return FDialogPos; }
  void SetDialogPos(QPoint pos) { FDialogPos = pos; }
  bool KeepOpen = false;

  TNotifyEvent OnFindNext, OnFindBack, OnClose;

  // Shows the form without making it modal; ShowModal returns the form's result.
  void Show();
  int ShowModal();
  void Close();
  QDialog* Form() const { return FControls.Form; }

  // The button handlers, as the form's buttons run them.
  void FindForward();
  void FindBackward();

protected:
  // The replace component builds its own form.
  TCustomFindDialog(QWidget* owner, const TSearchFormControls& controls);
  // Moves the box's text to the top of its list, once.
  static void UpdateHistory(QComboBox* box);
  virtual void UpdateHistories();
  void Loaded();
  void DoClose();
  void FinishClick();

  TSearchFormControls FControls;
  QPointer<QDialog> FFormGuard;
  TFindOptions FOptions = frDown;
  QPoint FDialogPos{0, 0};
};

class TCustomReplaceDialog : public TCustomFindDialog {
  Q_OBJECT
public:
  explicit TCustomReplaceDialog(QWidget* owner = nullptr);

  QString GetReplaceText() const;
  void SetReplaceText(const QString& text);
  QStringList GetFindHistoryItems() const { return GetHistoryItems(); }
  void SetFindHistoryItems(const QStringList& items) { SetHistoryItems(items); }
  QStringList GetReplaceHistoryItems() const;
  void SetReplaceHistoryItems(const QStringList& items);
  int GetFindItemIndex() const { return GetItemIndex(); }
  void SetFindItemIndex(int index) { SetItemIndex(index); }
  int GetReplaceItemIndex() const;
  void SetReplaceItemIndex(int index);

  TNotifyEvent OnReplace, OnReplaceAll;

  void Replace();
  void ReplaceAll();

protected:
  void UpdateHistories() override;
};
