/*
 * Tests the conversions between UTF-8 bytes and UTF-16 text done by fromUtf8, toUtf8, utf8Length
 * and appendUtf8. Decoding never fails: each byte that is not part of a valid sequence becomes the
 * lone surrogate 0xDC00 plus that byte. Encoding turns those units back into the same byte, so any
 * byte string round-trips and utf8Length equals its byte count. Other lone surrogates encode as
 * the replacement character.
 */
#include "platform/utf.h"

#include <gtest/gtest.h>

#include <random>

namespace tessaline::platform {
namespace {

TEST(Utf, EverySingleByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string bytes(1, static_cast<char>(b));
    const std::u16string text = fromUtf8(bytes);
    // Bytes below 0x80 are ASCII. Any other single byte is a broken sequence and is escaped, e.g.
    // 0xC3 alone decodes to 0xDCC3.
    const char16_t want = b < 0x80 ? char16_t(b) : char16_t(0xDC00 + b);
    EXPECT_EQ(text, std::u16string(1, want));
    EXPECT_EQ(toUtf8(text), bytes);
  }
}

// Random byte strings, biased towards lead and continuation bytes so that
// valid, truncated and broken multi-byte sequences all turn up often.
TEST(Utf, RandomByteStringsRoundTrip) {
  constexpr unsigned char kPieces[] = {0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F,
                                       0x98, 0x80, 0xED, 0xA0, 0xF4, 0x90, 'a'};
  // A fixed seed makes the 5000 rounds the same on every run, so a failing round number can be run
  // again.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> length(0, 24), anyByte(0, 255), coin(0, 1);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes;
    for (int n = length(random); n > 0; --n)
      bytes.push_back(static_cast<char>(coin(random) ? anyByte(random) : kPieces[piece(random)]));
    const std::u16string text = fromUtf8(bytes);
    ASSERT_EQ(toUtf8(text), bytes) << "round " << round;
    // Each escape unit encodes to one byte, so utf8Length must equal the input size even for
    // broken input.
    ASSERT_EQ(utf8Length(text), bytes.size()) << "round " << round;
  }
}

struct DecodeRow {
  const char* name;
  std::string_view bytes;
  std::u16string_view want;
};

// Every byte of an invalid sequence is escaped on its own, continuation bytes included, e.g.
// overlong "\xC0\x80" gives 0xDCC0 0xDC80. A following valid byte such as 'z' still decodes
// normally.
constexpr DecodeRow kDecodeRows[] = {
    {"ascii", "abc", u"abc"},
    {"two bytes", "\xC3\xA9", u"\u00E9"},
    {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
    {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"overlong two", "\xC0\x80", u"\xDCC0\xDC80"},
    {"overlong three", "\xE0\x80\xAF", u"\xDCE0\xDC80\xDCAF"},
    {"overlong four", "\xF0\x8F\xBF\xBF", u"\xDCF0\xDC8F\xDCBF\xDCBF"},
    {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
    {"truncated at end", "a\xE2\x82", u"a\xDCE2\xDC82"},
    {"truncated before ascii", "\xF0\x9F\x98z", u"\xDCF0\xDC9F\xDC98z"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
    {"lead F5", "\xF5\x80\x80\x80", u"\xDCF5\xDC80\xDC80\xDC80"},
    {"lone continuation", "\x80z", u"\xDC80z"},
};

TEST(Utf, DecodesValidAndEscapesInvalidSequences) {
  for (const DecodeRow& row : kDecodeRows) {
    SCOPED_TRACE(row.name);
    const std::u16string text = fromUtf8(row.bytes);
    EXPECT_EQ(text, row.want);
    EXPECT_EQ(toUtf8(text), row.bytes);
    EXPECT_EQ(utf8Length(text), row.bytes.size());
  }
}

struct EncodeRow {
  const char* name;
  std::u16string_view text;
  std::string_view want;
};

// Only units 0xDC80 to 0xDCFF count as escaped bytes. Every other unpaired surrogate, such as a
// high one not followed by a low one or a low one before a high one, gives the three replacement
// bytes EF BF BD.
constexpr EncodeRow kEncodeRows[] = {
    {"lone high surrogate", u"a\xD800", "a\xEF\xBF\xBD"},
    {"high surrogate before a letter", u"\xD83Dz", "\xEF\xBF\xBDz"},
    {"low surrogate outside the escapes", u"\xDC7F", "\xEF\xBF\xBD"},
    {"reversed pair", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"escaped bytes", u"\xDC80\xDCFF", "\x80\xFF"},
    {"pair", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
};

TEST(Utf, EncodesEscapesAsBytesAndOtherLoneSurrogatesAsReplacement) {
  for (const EncodeRow& row : kEncodeRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(toUtf8(row.text), row.want);
    EXPECT_EQ(utf8Length(row.text), row.want.size());
  }
}

// ASCII is narrowed in runs of sixteen and four units: every length around
// those, with one other unit at every place of the text or none.
TEST(Utf, EncodesAsciiRunsOfEveryLengthAroundOtherUnits) {
  struct Other {
    char16_t unit;
    std::string_view bytes;
  };
  // One unit that needs two bytes, one escape unit, and 0x7F, the highest unit that still narrows
  // to a single byte.
  constexpr Other kOthers[] = {{u'\u00E9', "\xC3\xA9"}, {u'\xDC80', "\x80"}, {u'\u007F', "\x7F"}};
  // Lengths up to 40 span more than two runs of sixteen, so every remainder after runs of sixteen
  // and of four occurs both before and after the other unit.
  for (std::size_t length = 0; length <= 40; ++length) {
    for (const Other& other : kOthers) {
      for (std::size_t at = 0; at <= length; ++at) {
        SCOPED_TRACE("length " + std::to_string(length) + ", at " + std::to_string(at));
        std::u16string text;
        std::string want;
        for (std::size_t i = 0; i <= length; ++i) {
          const char letter = static_cast<char>('a' + i % 26);
          // at == length places no other unit, so every length is also tried as pure ASCII; i runs
          // up to length only to cover that case.
          if (i == at && at < length) {
            text.push_back(other.unit);
            want += other.bytes;
          } else if (i < length) {
            text.push_back(static_cast<char16_t>(letter));
            want.push_back(letter);
          }
        }
        // Starting from "x" checks that appendUtf8 appends behind existing content instead of
        // replacing it.
        std::string out = "x";
        appendUtf8(out, text);
        ASSERT_EQ(out, "x" + want);
      }
    }
  }
}

}  // namespace
}  // namespace tessaline::platform
