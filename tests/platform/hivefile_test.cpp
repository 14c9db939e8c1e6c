// The hive text format: what it writes, what it reads back, and which files it refuses.
#include <gtest/gtest.h>

#include "platform/hivefile.h"

namespace {
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");
}

TEST(HiveFile, WritesEveryTypeAndEscapeAndReadsItBack) {
  THive hive(kRoot);
  THiveKey& key = hive.AddKey(QStringLiteral("Software\\Marrowick\\Qor\\3.0"));
  key.Set(QStringLiteral("Text"), THiveValue::String(QStringLiteral("a\\b\"c\r\n\td\x01" "\u00e9")));
  key.Set(QStringLiteral("Answer"), THiveValue::Number(42));
  key.Set(QStringLiteral("Minus"), THiveValue::Number(0xFFFFFFFFu));
  key.Set(QStringLiteral("Bytes"), THiveValue::Binary(QByteArray::fromHex("d0020000")));
  key.Set(QStringLiteral("Empty"), THiveValue::Binary(QByteArray()));
  key.Set(QStringLiteral("Odd \"name\""), THiveValue::String(QString()));
  hive.AddKey(QStringLiteral("Software\\Other"));

  const QByteArray text = FormatHive(hive);
  EXPECT_EQ(text,
            "; Qor registry hive\n"
            "\n[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n"
            "\"Text\"=\"a\\\\b\\\"c\\r\\n\\td\\x01\xc3\xa9\"\n"
            "\"Answer\"=dword:0000002a\n"
            "\"Minus\"=dword:ffffffff\n"
            "\"Bytes\"=hex:d0,02,00,00\n"
            "\"Empty\"=hex:\n"
            "\"Odd \\\"name\\\"\"=\"\"\n"
            "\n[HKEY_CURRENT_USER\\Software\\Other]\n");

  const auto back = ParseHive(text, kRoot);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Keys.size(), 2u);
  EXPECT_EQ(back->Keys[0].Path, key.Path);
  EXPECT_EQ(back->Keys[0].Values, key.Values);
  EXPECT_EQ(FormatHive(*back), text);
}

TEST(HiveFile, AcceptsCommentsBlankLinesAndHandEditedForms) {
  const QByteArray text =
      "; Qor registry hive\n"
      "; a comment\n\n"
      "[HKEY_CURRENT_USER\\A]\r\n"
      "\"X\"=dword:0000000A\n"
      "\"X\"=dword:0000000b\n"  // a repeated name: the last one counts
      "[HKEY_CURRENT_USER\\A\\B\\C]\n";
  const auto hive = ParseHive(text, kRoot);
  ASSERT_TRUE(hive);
  EXPECT_EQ(hive->FindKey("A")->Find("X")->Dword, 11u);
  EXPECT_TRUE(hive->KeyExists("A\\B"));  // implied by its subkey
  EXPECT_FALSE(hive->KeyExists("A\\C"));
  EXPECT_EQ(hive->SubKeyNames("A"), QStringList{"B"});
  EXPECT_EQ(hive->SubKeyNames(""), QStringList{"A"});
}

TEST(HiveFile, RefusesDamagedText) {
  struct Case { const char* why; QByteArray text; };
  const QByteArray head = "; Qor registry hive\n[HKEY_CURRENT_USER\\K]\n";
  const Case cases[] = {
      {"empty file", ""},
      {"garbage", "\x7f" "ELF\x02\x01\x01\n"},
      {"header missing", "[HKEY_CURRENT_USER\\K]\n\"A\"=dword:00000001\n"},
      {"cut off inside a value", head + "\"A\"=hex:d0,02"},
      {"cut off after a complete value but before its line feed", head + "\"A\"=dword:00000001"},
      {"short dword", head + "\"A\"=dword:0001\n"},
      {"long dword", head + "\"A\"=dword:000000001\n"},
      {"bad hex pair", head + "\"A\"=hex:d0,2\n"},
      {"trailing comma", head + "\"A\"=hex:d0,\n"},
      {"unknown escape", head + "\"A\"=\"\\q\"\n"},
      {"short \\x escape", head + "\"A\"=\"\\x1\"\n"},
      {"unterminated string", head + "\"A\"=\"abc\n"},
      {"text after the string", head + "\"A\"=\"abc\" x\n"},
      {"unknown type", head + "\"A\"=qword:0000000000000001\n"},
      {"missing =", head + "\"A\" dword:00000001\n"},
      {"value before a section", "; Qor registry hive\n\"A\"=dword:00000001\n"},
      {"another root", "; Qor registry hive\n[HKEY_LOCAL_MACHINE\\K]\n"},
      {"root name prefix only", "; Qor registry hive\n[HKEY_CURRENT_USERX\\K]\n"},
      {"empty key part", "; Qor registry hive\n[HKEY_CURRENT_USER\\A\\\\B]\n"},
      {"unclosed section", "; Qor registry hive\n[HKEY_CURRENT_USER\\A\n"},
      {"stray line", head + "A=1\n"},
      {"not UTF-8", head + "\"A\"=\"\xff\xfe\"\n"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseHive(c.text, kRoot, &error)) << c.why;
    EXPECT_FALSE(error.isEmpty()) << c.why;
  }
}
