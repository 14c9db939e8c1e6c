// SPDX-License-Identifier: GPL-3.0-or-later
// The hive text format: what it writes, what it reads back, and which files it refuses.
#include <gtest/gtest.h>

#include "platform/hivefile.h"

namespace {
// Keys are added and looked up by paths without this root. In the text each section line starts
// with it, and the parser is told which root to expect.
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");
}

TEST(HiveFile, WritesEveryTypeAndEscapeAndReadsItBack) {
  THive hive(kRoot);
  THiveKey& key = hive.AddKey(QStringLiteral("Software\\Marrowick\\Qor\\3.0"));
  // One string covers the escapes: backslash, quote, carriage return, line feed, tab and a control
  // character, which comes out as \x01. The accented letter is not escaped but written as its two
  // UTF-8 bytes, c3 a9.
  key.Set(QStringLiteral("Text"), THiveValue::String(QStringLiteral("a\\b\"c\r\n\td\x01" "\u00e9")));
  key.Set(QStringLiteral("Answer"), THiveValue::Number(42));
  // All 32 bits set is the pattern of -1; it must be written as ffffffff, without a sign.
  key.Set(QStringLiteral("Minus"), THiveValue::Number(0xFFFFFFFFu));
  key.Set(QStringLiteral("Bytes"), THiveValue::Binary(QByteArray::fromHex("d0020000")));
  // An empty binary value is written as hex: and an empty string as "", so the two types stay
  // apart when read back.
  key.Set(QStringLiteral("Empty"), THiveValue::Binary(QByteArray()));
  key.Set(QStringLiteral("Odd \"name\""), THiveValue::String(QString()));
  // A key without values still gets its section line; otherwise it would be lost on the way
  // through the file.
  hive.AddKey(QStringLiteral("Software\\Other"));

  // The comparison is byte for byte, so it also pins the order of keys and values, the lower-case
  // digits and the blank lines. A change in the writer that alters any of these fails here.
  const QByteArray text = FormatHive(hive);
  EXPECT_EQ(text,
            "; Qor registry hive 2\n"
            "\n[HKEY_CURRENT_USER\\Software\\Marrowick\\Qor\\3.0]\n"
            "\"Text\"=\"a\\\\b\\\"c\\r\\n\\td\\x01\xc3\xa9\"\n"
            "\"Answer\"=dword:0000002a\n"
            "\"Minus\"=dword:ffffffff\n"
            "\"Bytes\"=hex:d0,02,00,00\n"
            "\"Empty\"=hex:\n"
            "\"Odd \\\"name\\\"\"=\"\"\n"
            "\n[HKEY_CURRENT_USER\\Software\\Other]\n"
            "\n; end of hive\n");

  const auto back = ParseHive(text, kRoot);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Keys.size(), 2u);
  EXPECT_EQ(back->Keys[0].Path, key.Path);
  EXPECT_EQ(back->Keys[0].Values, key.Values);
  // Writing the parsed hive again also covers the second key, which the checks above only count.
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
  // The text mixes line endings and digit case, and X must end as 0x0b, that is 11.
  const auto hive = ParseHive(text, kRoot);
  ASSERT_TRUE(hive);
  EXPECT_EQ(hive->FindKey("A")->Find("X")->Dword, 11u);
  EXPECT_TRUE(hive->KeyExists("A\\B"));  // implied by its subkey
  EXPECT_FALSE(hive->KeyExists("A\\C"));
  // Only the direct children are listed: B, not B\C. The empty path stands for the root itself.
  EXPECT_EQ(hive->SubKeyNames("A"), QStringList{"B"});
  EXPECT_EQ(hive->SubKeyNames(""), QStringList{"A"});
}

TEST(HiveFile, RefusesDamagedText) {
  struct Case { const char* why; QByteArray text; };
  // This header is the earlier form, which needs no end line. A case built on it is therefore
  // refused for its own damage and not for a missing end line.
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
    // Declared anew for each case, so a message left by an earlier one cannot satisfy the check
    // that a refusal explains itself.
    QString error;
    EXPECT_FALSE(ParseHive(c.text, kRoot, &error)) << c.why;
    EXPECT_FALSE(error.isEmpty()) << c.why;
  }
}

// A cut at any offset, line ends included, is seen: only the whole text parses.
TEST(HiveFile, EveryCutOfAHiveIsRefused) {
  THive hive(kRoot);
  THiveKey& key = hive.AddKey(QStringLiteral("Software\\A"));
  key.Set(QStringLiteral("One"), THiveValue::Number(1));
  key.Set(QStringLiteral("Two"), THiveValue::String(QStringLiteral("two")));
  hive.AddKey(QStringLiteral("Software\\B")).Set(QStringLiteral("Three"), THiveValue::Binary("\x03"));
  const QByteArray text = FormatHive(hive);
  ASSERT_TRUE(ParseHive(text, kRoot));
  // The cuts run from the empty text to the one that lacks just the final line feed, which must be
  // refused too even though its end line can be read.
  for (qsizetype n = 0; n < text.size(); ++n)
    EXPECT_FALSE(ParseHive(text.left(n), kRoot)) << "cut at " << n << ": " << text.left(n).toStdString();
  EXPECT_FALSE(ParseHive(text + "[HKEY_CURRENT_USER\\C]\n", kRoot)) << "text after the end line";
}

TEST(HiveFile, EarlierFormWithoutEndLineIsReadAndMarked) {
  const QByteArray earlier = "; Qor registry hive\n[HKEY_CURRENT_USER\\K]\n\"A\"=dword:00000001\n";
  bool earlierForm = false;
  const auto hive = ParseHive(earlier, kRoot, nullptr, &earlierForm);
  ASSERT_TRUE(hive);
  EXPECT_TRUE(earlierForm);
  EXPECT_EQ(hive->FindKey("K")->Find("A")->Dword, 1u);
  // The flag still holds true from the first parse, so the parser has to clear it and not merely
  // leave it alone. Formatting a hive read from the earlier form writes the current one.
  ASSERT_TRUE(ParseHive(FormatHive(*hive), kRoot, nullptr, &earlierForm));
  EXPECT_FALSE(earlierForm);
  // The current form without its end line is a cut file, also right after its header.
  EXPECT_FALSE(ParseHive("; Qor registry hive 2\n[HKEY_CURRENT_USER\\K]\n", kRoot));
  EXPECT_FALSE(ParseHive("; Qor registry hive 2\n", kRoot));
}

TEST(HiveFile, AcceptsAByteOrderMark) {
  // Both forms are tried behind the mark, the earlier one with CR LF line ends; the mark must not
  // hide the header.
  for (const QByteArray& text : {QByteArray("; Qor registry hive 2\n[HKEY_CURRENT_USER\\K]\n\"A\"=\"x\"\n; end of hive\n"),
                                QByteArray("; Qor registry hive\r\n[HKEY_CURRENT_USER\\K]\r\n\"A\"=\"x\"\r\n")}) {
    QString error;
    const auto hive = ParseHive("\xEF\xBB\xBF" + text, kRoot, &error);
    ASSERT_TRUE(hive) << error.toStdString();
    EXPECT_EQ(hive->FindKey("K")->Find("A")->Text, "x");
  }
  // Behind the mark nothing is left, so this is refused just as an empty file is.
  EXPECT_FALSE(ParseHive("\xEF\xBB\xBF", kRoot));
}

// Many keys and many values of one key: each found by name, in file order.
TEST(HiveFile, ManyKeysAndValuesKeepOrderAndLookUp) {
  THive hive(kRoot);
  for (int i = 0; i < 2000; ++i) hive.AddKey(QStringLiteral("Many\\K%1").arg(i)).Set("V", THiveValue::Number(quint32(i)));
  THiveKey& wide = hive.AddKey(QStringLiteral("Wide"));
  for (int i = 0; i < 2000; ++i) wide.Set(QStringLiteral("V%1").arg(i), THiveValue::Number(quint32(i)));
  // Setting an existing name replaces its value in place and adds no entry: 2000 values remain,
  // and removing V3 leaves 1999.
  wide.Set(QStringLiteral("V5"), THiveValue::Number(55));
  EXPECT_TRUE(wide.Remove(QStringLiteral("V3")));
  EXPECT_FALSE(wide.Remove(QStringLiteral("V3")));
  const auto back = ParseHive(FormatHive(hive), kRoot);
  ASSERT_TRUE(back);
  // The 2000 subkeys and Wide make 2001. Many has no section of its own and is not counted, though
  // its subkeys can be listed.
  EXPECT_EQ(back->Keys.size(), 2001u);
  EXPECT_EQ(back->FindKey("Many\\K1234")->Find("V")->Dword, 1234u);
  EXPECT_EQ(back->SubKeyNames("Many").size(), 2000);
  // File order puts K7 at index 7; sorting by letters would put K1003 there.
  EXPECT_EQ(back->SubKeyNames("Many")[7], "K7");
  const THiveKey* w = back->FindKey("Wide");
  ASSERT_EQ(w->Values.size(), 1999u);
  // With V3 gone the later values move up by one, so index 3 holds V4. The lookups by name below
  // must still reach the right entries, up to the last.
  EXPECT_EQ(w->Values[3].first, "V4");
  EXPECT_EQ(w->Find("V5")->Dword, 55u);
  EXPECT_EQ(w->Find("V3"), nullptr);
  EXPECT_EQ(w->Find("V1999")->Dword, 1999u);
}
