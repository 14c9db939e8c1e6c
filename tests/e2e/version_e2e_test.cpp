// The built qor executable carries its version block, with the version the build was made as.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/exeversion.h"

namespace {

// Reads the binary's version fields through an object and again through a static lookup, comparing
// them with fixed values except where any non-empty text will do.
TEST(Version, QorCarriesItsVersionBlock) {
  const TExeVersion50 v(QStringLiteral(QOR_BINARY_DIR "/qor"));
  EXPECT_EQ(v.GetCompanyName(), QStringLiteral("Marrowick"));
  EXPECT_EQ(v.GetProductName(), QStringLiteral("Qor"));
  EXPECT_EQ(v.GetProductVersion(), QStringLiteral("3.0"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\\.0\\.0\\.\\d+$")).match(v.GetFileVersion()).hasMatch())
      << v.GetFileVersion().toStdString();
  EXPECT_FALSE(v.GetLegalCopyright().isEmpty());
  EXPECT_FALSE(v.GetComments().isEmpty());
  uint32_t packed = 0;
  char buffer[64];
  EXPECT_GT(TExeVersion50::GetFileVersionField(QStringLiteral(QOR_BINARY_DIR "/qor"), "FileVersion", &packed,
                                               sizeof buffer, buffer), 0);
  // The shift drops the low byte, so 0x03000007 gives 0x030000 and passes.
  EXPECT_EQ(packed >> 8, 0x030000u);
}

}  // namespace
