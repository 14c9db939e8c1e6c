// SPDX-License-Identifier: GPL-3.0-or-later
// File > Send...: the message the mail client gets, and which results the user is told about.
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "mainform_fixture.h"
#include "platform/mailclient.h"
#include "richedit/ruxrichedit.h"

namespace {

struct TSentMail {
  QString Subject, Body;
};

// Records every message and answers with the next scripted result (0 when none is left).
class TRecordingMailer {
public:
  TRecordingMailer() {
    SetMailSender([this](const QString& subject, const QString& body) {
      Sent.push_back({subject, body});
      if (Results.empty()) return 0;
      const int r = Results.front();
      Results.erase(Results.begin());
      return r;
    });
  }
  ~TRecordingMailer() { SetMailSender(nullptr); }
  std::vector<TSentMail> Sent;
  std::vector<int> Results;
};

class SendMailTest : public MainFormTest {
protected:
  TRecordingMailer Mailer;
};

TEST_F(SendMailTest, SubjectIsTheTitleAndBodyTheWholeText) {
  QTemporaryDir dir;
  const struct {
    const char* Name;
    TViewType Kind;
    QString FileName;  // empty: never saved
    QString Typed;     // paragraphs separated by "\r"
    QString Subject, Body;
  } cases[] = {
    {"untitled plain text", vtPlainText, {}, "one\rtwo", "untitled", "one\r\ntwo\r\n"},
    {"saved rich text", vtRichText, dir.filePath("letter.rtf"), "Dear\r\rall\r", "letter.rtf", "Dear\r\n\r\nall\r\n"},
    {"empty document", vtPlainText, dir.filePath("empty.txt"), "", "empty.txt", ""},
  };
  for (const auto& c : cases) {
    TFileTabSheet& doc = Docs->Add(c.Kind, c.FileName);
    doc.InsertText(c.Typed);
    Mailer.Sent.clear();
    Item("FileSendItem")->trigger();
    ASSERT_EQ(Mailer.Sent.size(), 1u) << c.Name;
    EXPECT_EQ(Mailer.Sent[0].Subject, c.Subject) << c.Name;
    EXPECT_EQ(Mailer.Sent[0].Body, c.Body) << c.Name;
  }
  EXPECT_TRUE(Dialogs.Messages.empty());
}

// A picture has no text of its own: the mail names it where it stands.
TEST_F(SendMailTest, PictureIsNamedInTheBody) {
  TFileTabSheet& doc = Docs->Add(vtRichText);
  doc.InsertText(QStringLiteral("see  here"));
  doc.FEditor->SetSel(4, 4);
  QImage red(12, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(doc.FEditor->InsertBitmap(red));
  Item("FileSendItem")->trigger();
  ASSERT_EQ(Mailer.Sent.size(), 1u);
  EXPECT_EQ(Mailer.Sent[0].Body, QStringLiteral("see [picture] here\r\n"));
}

// Wrapping shows more lines than the text has; the mail carries the text's own lines, however
// long they are.
TEST_F(SendMailTest, BodyKeepsLongLinesWhole) {
  TFileTabSheet& doc = Docs->Add(vtPlainText);
  doc.FEditor->resize(120, 200);
  doc.SetWordWrap(wwtWindow);
  const QString line(40000, u'w');
  doc.InsertText(QStringLiteral("short words that wrap in a narrow window\r") + line);
  ASSERT_GT(doc.FEditor->GetLineCount(), 2);
  Item("FileSendItem")->trigger();
  ASSERT_EQ(Mailer.Sent.size(), 1u);
  EXPECT_EQ(Mailer.Sent[0].Body, QStringLiteral("short words that wrap in a narrow window\r\n") + line + QStringLiteral("\r\n"));
}

TEST_F(SendMailTest, OnlyRealFailuresAreReported) {
  const struct {
    int Result;
    const char* Warning;  // nullptr: silent
  } cases[] = {
    {MAIL_SUCCESS, nullptr},
    {MAIL_USER_ABORT, nullptr},  // cancelled, or no mail client installed
    {3, "An error was encountered when sending mail.  MAPI returned an error code of 3."},
    {MAIL_FAILURE, "An error was encountered when sending mail.  MAPI returned an error code of 2."},
  };
  TFileTabSheet& doc = Docs->Add(vtPlainText);
  doc.InsertText(QStringLiteral("text"));
  for (const auto& c : cases) {
    Dialogs.Messages.clear();
    Mailer.Results = {c.Result};
    if (c.Warning) Dialogs.Answer(IDOK);
    Item("FileSendItem")->trigger();
    if (!c.Warning) {
      EXPECT_TRUE(Dialogs.Messages.empty()) << c.Result;
      continue;
    }
    ASSERT_EQ(Dialogs.Messages.size(), 1u) << c.Result;
    EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromLatin1(c.Warning));
    EXPECT_EQ(Dialogs.Messages[0].Caption, Config.AppTitle + QStringLiteral(" - File | Send"));
    EXPECT_EQ(Dialogs.Messages[0].Flags, unsigned(MB_OK | MB_ICONWARNING));
  }
  // The document is left as it was.
  EXPECT_EQ(doc.FEditor->Text(), QStringLiteral("text"));
  EXPECT_TRUE(doc.GetModified());
}

TEST_F(SendMailTest, WithoutADocumentNothingIsSent) {
  Item("FileSendItem")->trigger();
  EXPECT_TRUE(Mailer.Sent.empty());
  EXPECT_TRUE(Dialogs.Messages.empty());
}

}  // namespace
