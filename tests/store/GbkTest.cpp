// Code page 936 text: round trips, fixed-width fields, cuts at double-byte
// boundaries, and the tables checked against the C library's converter.

#include "store/Gbk.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

using namespace vz::store;

namespace {

std::string Field(const QString& text, int width) {
  std::string out(static_cast<size_t>(width), '\x55');
  EncodeGbkField(text, out.data(), width);
  return out;
}

TEST(Gbk, KnownBytes) {
  EXPECT_EQ(EncodeGbk(QStringLiteral("财务数据库")).toStdString(),
            "\xB2\xC6\xCE\xF1\xCA\xFD\xBE\xDD\xBF\xE2");
  EXPECT_EQ(EncodeGbk(QStringLiteral("中A文")).toStdString(), "\xD6\xD0" "A" "\xCE\xC4");
  EXPECT_EQ(DecodeGbk("\xD6\xD0\xCE\xC4", 4), QStringLiteral("中文"));
  EXPECT_EQ(GbkByteCount(QStringLiteral("应收账款ab")), 10);
}

TEST(Gbk, BytesOfACharacter) {
  // The euro sign is the single byte 0x80, both ways, as in the C library.
  EXPECT_EQ(GbkBytesOf(U'€'), 1);
  EXPECT_EQ(EncodeGbk(QStringLiteral("€")).toStdString(), "\x80");
  EXPECT_EQ(DecodeGbk("\x80", 1), QStringLiteral("€"));
  EXPECT_EQ(GbkBytesOf(U'a'), 1);
  EXPECT_EQ(GbkBytesOf(U'中'), 2);
  EXPECT_EQ(GbkBytesOf(U'é'), 2);
  // No code: outside the basic plane, a lone surrogate, a character GBK lacks.
  for (char32_t c : {U'😀', U'𠀀', char32_t(0xD83D), U'\uFFFD', U'\u20A9'}) EXPECT_EQ(GbkBytesOf(c), 0) << int(c);
}

TEST(Gbk, RoundTrips) {
  for (const QString& s : {QStringLiteral(""), QStringLiteral("1001"),
                           QStringLiteral("银行存款-工商银行"), QStringLiteral("“数据处理”！（）、·"),
                           QStringLiteral("单位：元 第 3 页"), QStringLiteral("￥€")}) {
    QByteArray b = EncodeGbk(s);
    EXPECT_EQ(DecodeGbk(b.constData(), static_cast<int>(b.size())), s) << s.toStdString();
  }
}

TEST(Gbk, FieldIsBlankFilledAndReadsBackWithItsBlanks) {
  // Four Chinese characters in a 22-byte field: 8 bytes and 14 blanks.
  std::string f = Field(QStringLiteral("应收账款"), 22);
  EXPECT_EQ(f.substr(0, 8), EncodeGbk(QStringLiteral("应收账款")).toStdString());
  EXPECT_EQ(f.substr(8), std::string(14, ' '));
  EXPECT_EQ(DecodeGbkField(f.data(), 22), QStringLiteral("应收账款") + QString(14, ' '));
}

TEST(Gbk, CutNeverLeavesHalfACharacter) {
  struct Case { const char* text; int width; const char* bytes; };
  const Case cases[] = {
      {"ab中文", 3, "ab "},          // 中 would need bytes 3 and 4
      {"ab中文", 4, "ab\xD6\xD0"},
      {"ab中文", 5, "ab\xD6\xD0 "},
      {"中文", 1, " "},
      {"abcdefgh", 6, "abcdef"},
      {"a中b", 2, "a "},
  };
  for (const Case& c : cases) {
    QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(Field(text, c.width), std::string(c.bytes)) << c.text << " in " << c.width;
  }
  EXPECT_EQ(CutToByteWidth(QStringLiteral("ab中文"), 3), QStringLiteral("ab"));
  EXPECT_EQ(CutToByteWidth(QStringLiteral("ab中文"), 4), QStringLiteral("ab中"));
  EXPECT_EQ(CutToByteWidth(QStringLiteral("ab中文"), 99), QStringLiteral("ab中文"));
  EXPECT_EQ(CutToByteWidth(QStringLiteral("中"), 0), QString());
}

TEST(Gbk, ZeroBytesAndNullText) {
  // A field never written (zero bytes) reads as empty, null text, and null
  // text is written back as zero bytes; any assigned text is blank-filled.
  const char zeros[8] = {};
  QString read = DecodeGbkField(zeros, 8);
  EXPECT_TRUE(read.isEmpty());
  EXPECT_TRUE(read.isNull());
  EXPECT_EQ(Field(read, 8), std::string(8, '\0'));
  EXPECT_EQ(Field(QStringLiteral(""), 8), std::string(8, ' '));
  // Text ends at the first zero byte.
  EXPECT_EQ(DecodeGbkField("ab\0\0cd\0\0", 8), QStringLiteral("ab"));
  EXPECT_EQ(DecodeGbkField("abcdefghij\0\0\0\0\0\0", 16), QStringLiteral("abcdefghij"));
  EXPECT_EQ(DecodeGbkField("12345678\xD6\xD0\0\0\0\0\0\0", 16), QStringLiteral("12345678中"));
  EXPECT_EQ(DecodeGbkField("                ", 16), QString(16, ' '));
  EXPECT_EQ(DecodeGbkField("        x       ", 16), QStringLiteral("        x       "));
}

TEST(Gbk, DecodingIntoAFieldReusesOrReplacesItsText) {
  QString kept = QStringLiteral("旧的内容");
  QString copy = kept;  // shares the buffer: decoding must not change the copy
  DecodeGbkField("\xD6\xD0\xCE\xC4  ", 6, kept);
  EXPECT_EQ(kept, QStringLiteral("中文  "));
  EXPECT_EQ(copy, QStringLiteral("旧的内容"));
  DecodeGbkField("R", 1, kept);
  EXPECT_EQ(kept, QStringLiteral("R"));
  DecodeGbkField("\0", 1, kept);
  EXPECT_TRUE(kept.isNull());
}

// Repeated short texts come back from a cache of recent ones: each read still
// gives its own bytes' text, and changing one read text never changes the
// next read of the same bytes.
TEST(Gbk, RepeatedTextsReadTheSameAndStayApart) {
  const std::string texts[] = {Field(QStringLiteral("吨"), 4), Field(QStringLiteral("张三"), 8),
                               Field(QStringLiteral("AB12"), 4), Field(QStringLiteral("千克"), 4),
                               Field(QStringLiteral("螺纹钢筋Φ12"), 32), Field(QStringLiteral("螺纹钢筋Φ14"), 32)};
  const QString expected[] = {QStringLiteral("吨  "), QStringLiteral("张三    "), QStringLiteral("AB12"),
                              QStringLiteral("千克"), QStringLiteral("螺纹钢筋Φ12") + QString(20, u' '),
                              QStringLiteral("螺纹钢筋Φ14") + QString(20, u' ')};
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < std::size(texts); ++i) {
      QString read = DecodeGbkField(texts[i].data(), static_cast<int>(texts[i].size()));
      EXPECT_EQ(read, expected[i]) << round << " " << i;
      read[0] = u'X';  // the caller's own copy
      QString into = QStringLiteral("x");
      DecodeGbkField(texts[i].data(), static_cast<int>(texts[i].size()), into);
      EXPECT_EQ(into, expected[i]);
    }
}

TEST(Gbk, CharactersOutsideGbkAndBrokenBytes) {
  // A character GBK cannot hold is written as '?', a surrogate pair as one '?'.
  EXPECT_EQ(EncodeGbk(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")).toStdString(), "a?b");
  EXPECT_EQ(GbkByteCount(QString::fromUtf8("\xF0\x9F\x98\x80")), 1);
  EXPECT_EQ(Field(QString::fromUtf8("\xE0\xB8\x81"), 3), "?  ");  // Thai letter
  // A lone lead byte at the end and an invalid pair read as U+FFFD.
  EXPECT_EQ(DecodeGbk("a\xD6", 2), QString("a") + QChar(0xFFFD));
  EXPECT_EQ(DecodeGbk("\xFF" "a", 2), QString(QChar(0xFFFD)) + "a");
}

// The tables agree with glibc's CP936 converter for every character of the
// basic plane and every double-byte code.
TEST(Gbk, TablesAgreeWithTheConverter) {
  iconv_t enc = iconv_open("CP936", "UTF-16LE");
  iconv_t dec = iconv_open("UTF-16LE", "CP936");
  ASSERT_NE(enc, reinterpret_cast<iconv_t>(-1));
  int encodable = 0;
  for (int c = 1; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    char16_t u = static_cast<char16_t>(c);
    char out[8];
    char* ip = reinterpret_cast<char*>(&u);
    char* op = out;
    size_t il = 2, ol = sizeof out;
    iconv(enc, nullptr, nullptr, nullptr, nullptr);
    bool ok = iconv(enc, &ip, &il, &op, &ol) != static_cast<size_t>(-1);
    QByteArray mine = EncodeGbk(QString(QChar(u)));
    if (ok) {
      ++encodable;
      ASSERT_EQ(mine, QByteArray(out, static_cast<int>(op - out))) << std::hex << c;
    } else {
      ASSERT_EQ(mine, QByteArray("?")) << std::hex << c;
    }
  }
  EXPECT_GT(encodable, 21000);
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      char16_t out[4];
      char* ip = in;
      char* op = reinterpret_cast<char*>(out);
      size_t il = 2, ol = sizeof out;
      iconv(dec, nullptr, nullptr, nullptr, nullptr);
      bool ok = iconv(dec, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && il == 0 &&
                op - reinterpret_cast<char*>(out) == 2;
      if (ok) {
        ASSERT_EQ(DecodeGbk(in, 2), QString(QChar(out[0]))) << std::hex << lead << trail;
      }
    }
  }
  iconv_close(enc);
  iconv_close(dec);
}

}  // namespace

namespace {

std::string Normalized(const std::string& bytes) {
  std::string out(bytes.size(), '\x55');
  NormalizeGbkField(bytes.data(), static_cast<int>(bytes.size()), out.data());
  return out;
}

std::string ReadAndWritten(const std::string& bytes) {
  const int width = static_cast<int>(bytes.size());
  return Field(DecodeGbkField(bytes.data(), width), width);
}

}  // namespace

// A field written back without being read into a text is byte for byte what
// a read and a write give: every pair of bytes in front of a character and
// in front of the field's end, and fields that are cut, broken or long.
TEST(Gbk, NormalizedFieldIsWhatAReadAndAWriteGive) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string pair{static_cast<char>(a), static_cast<char>(b)};
      for (const std::string& bytes : {pair, pair + "\xB0\xA1", pair + "x"})
        ASSERT_EQ(Normalized(bytes), ReadAndWritten(bytes)) << a << " " << b << " of " << bytes.size();
    }
  }
  const std::string fields[] = {
      std::string(8, '\0'),
      std::string("AB\0CD   ", 8),
      std::string("\0ABCDEFG", 8),
      std::string("12345678\xD6\xD0\0\0 x\0\0", 16),
      "ABCDEFGHIJKLMNOPQ",             // eight letters at a time, then the rest
      "ABCDEFG\xD6\xD0" "CDEFGHIJK",   // a character across the first eight
      "ABCDEFGH\xFF\xFE\x80\x81",      // bytes that are no character after eight letters
      "\xD6\xD0\xCE\xC4\xD6",          // half a character at the end
      "\xA1\xA4\xA1\xAA\xA8\xBF",      // codes that share a character with another code
      std::string(18, ' '),
  };
  for (const std::string& bytes : fields) EXPECT_EQ(Normalized(bytes), ReadAndWritten(bytes)) << bytes;
}
