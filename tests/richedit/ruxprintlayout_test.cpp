// The editor and its print object: the editor keeps the one it is given for its whole life and
// wraps to the printer with the object's device and body width.
#include <gtest/gtest.h>

#include <QImage>

#include "richedit/ruxrichedit.h"

namespace {

// A print object whose page and life a test can see.
class TTestLayout final : public TRuxPrintLayout {
public:
  explicit TTestLayout(bool& destroyed) : Destroyed(destroyed) {}
  ~TTestLayout() override { Destroyed = true; }
  QMargins Margins() const override { return {}; }
  void SetMargins(const QMargins&) override {}
  TPrinterOrientation Orientation() const override { return poPortrait; }
  void SetOrientation(TPrinterOrientation) override {}
  QPaintDevice* TargetDevice() const override { return Device; }
  int BodyWidthTwips() const override { return Width; }

  bool& Destroyed;
  QPaintDevice* Device = nullptr;
  int Width = 0;
};

QString LongParagraph() {
  QString para;
  for (int i = 0; i < 30; ++i) para += QStringLiteral("w%1 ").arg(i);
  return para;
}

}  // namespace

TEST(RuxRichEditPrintLayout, OwnedForTheEditorsLifeAndGivesThePrinterWidth) {
  bool destroyed = false;
  QImage device(10, 10, QImage::Format_RGB32);
  {
    TRuxRichEdit e;
    EXPECT_EQ(e.PrintLayout(), nullptr);
    auto layout = std::make_unique<TTestLayout>(destroyed);
    TTestLayout* seen = layout.get();
    e.SetPrintLayout(std::move(layout));
    EXPECT_EQ(e.PrintLayout(), seen);
    e.SetTextValue(LongParagraph());

    e.SetWordWrapTo(wwtPrinter);  // the object has no printer page yet
    EXPECT_EQ(e.GetWordWrap(), wwtNone);
    EXPECT_EQ(e.GetLineCount(), 1);

    seen->Device = &device;
    seen->Width = 1440;  // one inch
    e.SetWordWrapTo(wwtPrinter);
    EXPECT_EQ(e.GetWordWrap(), wwtPrinter);
    EXPECT_GT(e.GetLineCount(), 3);
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
}
