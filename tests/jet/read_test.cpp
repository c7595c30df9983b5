/*
 * Checks what the engine reads against known values: samples, tables written by the fixture, and
 * records and nodes put together by hand. The handmade bytes cover forms that the samples lack,
 * mainly of Jet 3, and go straight to Row, IndexPage and the text decoders rather than through
 * SQL.
 */
#include "platform/jet/index/index_tree.h"
#include "platform/jet/storage/text_codec.h"
#include "platform/jet/table/catalog.h"
#include "platform/jet/table/row.h"
#include "tests/support/databases.h"

namespace jet {
namespace {

using namespace support;
using enum ColumnType;

TEST(Read, EverySampleAsTheOtherReadersDo) {
  SKIP_WITHOUT_SAMPLES();
  const std::pair<const char*, const char16_t*> samples[] = {
      {"jet3-nopassword-1997.mdb", u""},       {"jet3-relationships.mdb", u""},
      {"jet4-nopassword-2000.mdb", u""},       {"jet4-overflow-rows.mdb", u""},
      {"jet4-password-2000.mdb", u"password"}, {"jet4-password-2003.mdb", u"password"},
      {"jet4-rc4-encoded.mdb", u""},           {"jet4-password-systables.mdb", u"ucanaccess"},
      {"jet4-relationships.mdb", u""},         {"jet4-twolevel-index.mdb", u""},
  };
  for (const auto& [sample, password] : samples) EXPECT_TRUE(TestFile(sample, password).IsSound()) << sample;
}

TEST(Read, GivesBackEveryValueThatWasWritten) {
  // Covers the lowest integers, nulls, and empty text, which must stay distinct from null. The
  // Boolean in the row of nulls is false, not null. The last memo takes 14006 bytes in UTF-16,
  // more than three pages, and its "end" shows that the tail isn't lost.
  const std::vector<fixture::Row> rows = {
      {-2147483648, -32768, -0.5, Date{45000.75}, true, u"l·l, \"ç\"\r\n", u"inline"},
      {Null(), Null(), Null(), Null(), false, Null(), Null()},
      {0, 0, 0.0, Date{2}, false, u"", u""},
      {1, 1, 1e300, Date{36526}, true, u"Ольга 日本", std::u16string(900, u'é')},    // a row of its own
      {2, 2, 0.1, Date{36526.5}, true, u"ab", std::u16string(7000, u'ж') + u"end"},  // a chain of rows
  };
  fixture::Table values = {u"t",
                           {{u"l", kLong},
                            {u"i", kInteger},
                            {u"d", kDouble},
                            {u"w", kDateTime},
                            {u"b", kBoolean},
                            {u"t", kText},
                            {u"m", kMemo}}};
  // So many columns that the definition takes several pages.
  fixture::Table wide = {u"wide", {}};
  fixture::Row wide_row;
  // The names alone make 6490 characters, or 12980 bytes in UTF-16, more than three pages of 4096.
  // Each value is its column's number, so columns that change places are noticed.
  for (int i = 0; i < 200; ++i) {
    wide.columns.push_back({std::u16string(30, u'c') + runtime::NumberText(i), kLong});
    wide_row.emplace_back(i);
  }
  const TestFile file(fixture::Database{{values.WithRows(rows), wide.WithRows({wide_row})}});

  EXPECT_TRUE(file.Select(u"select * from t") == rows);
  EXPECT_TRUE(file.Select(u"select * from wide").front() == wide_row);
  EXPECT_TRUE(file.IsSound());
}

TEST(Read, ALibraryTooLargeForInlineMapsAndOneLevelIndexes) {
  const TestFile file(fixture::Library{.readers = 5000, .loans = 60000, .password = kPassword});
  // Makes sure that the library really is past 512 pages; a smaller one would pass without testing
  // the larger maps.
  EXPECT_GT(file.Original().size() / 4096, 512U);
  EXPECT_EQ(file.SelectIds(u"select idprestamo from prestamos").size(), 60000U);
  EXPECT_TRUE(file.IsSound());
}

TEST(Read, TextEncodings) {
  // After the mark 0xFF 0xFE a character takes one byte, and a zero switches to two bytes and
  // back. So 0x16 0x04 is Ж and 0xAC 0x20 is €, while 'a', 0xE7 and 'z' are single bytes.
  const Bytes mixed = {0xFF, 0xFE, 'a', 0xE7, 0, 0x16, 0x04, 0xAC, 0x20, 0, 'z'};
  EXPECT_EQ(DecodeText(mixed, Header()), u"açЖ€z");
  EXPECT_EQ(DecodeCodePage(Bytes{'a', 0x80, 0x81, 0xE9}, 1252), u"a€\u0081é");  // 0x81 is undefined
  EXPECT_EQ(DecodeCodePage(Bytes{0xC6}, 1251), u"Ж");
  EXPECT_EQ(FaultOf([] { DecodeCodePage(Bytes{0xC6}, 9); }), Fault::kUnknownCodePage);
}

// No sample has a Jet 3 row longer than 256 bytes, a Decimal or a GUID.
TEST(Read, AJet3RowWithJumpsAndTheRarerTypes) {
  SKIP_WITHOUT_SAMPLES();
  const File file = File::OpenForReading(SamplesFolder() / "jet3-nopassword-1997.mdb");
  const Pager pager(file, u"");
  const auto column = [](ColumnType type, std::uint16_t number) {
    return Column{.name = {}, .type = type, .number = number, .variable_slot = number, .scale = 3};
  };

  Bytes record = {4};
  record.insert(record.end(), 255, 'a');                                             // at 1
  AppendBytes(record, Bytes{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0});  // at 256
  for (std::uint8_t byte = 0; byte < 16; ++byte) record.push_back(byte);             // at 273
  record.insert(record.end(), 220, 'z');                                             // at 289, up to 509
  // The ends and starts of the values, last first, as single bytes. The jump entry 1 says that
  // from value 1 on 256 is added, so 17 means 273 and 0 means 256; 0xFF is an unused jump. The
  // mask 15 marks all four columns as present.
  AppendBytes(record,
              Bytes{509 - 256, 289 - 256, 273 - 256, 0, 1, /*jumps*/ 0xFF, 1, /*count*/ 4, /*mask*/ 15});
  const Row row(pager, record);

  EXPECT_EQ(ToText(row.Get(column(kText, 0))), std::u16string(255, u'a'));
  // 0x80 is the sign. The four-byte words come highest first, each with its low byte first: 1 and
  // 4 make 4294967296 + 4, and scale 3 gives 4294967.300, shown without the zeros.
  EXPECT_EQ(ToText(row.Get(column(kNumeric, 1))), u"-4294967.3");
  // The first three groups are stored low byte first, the last eight bytes in order.
  EXPECT_EQ(ToText(row.Get(column(kGuid, 2))), u"{03020100-0504-0706-0809-0A0B0C0D0E0F}");
  EXPECT_EQ(ToText(row.Get(column(kText, 3))), std::u16string(220, u'z'));
  EXPECT_TRUE(IsNull(row.Get(column(kText, 4))));  // added after the row was written
}

// In Jet 3 the byte after a node's one-byte prefix length is its level, not more of the length.
TEST(Read, AJet3NodeKeepsItsLevelApartFromItsPrefix) {
  SKIP_WITHOUT_SAMPLES();
  const TestFile file("jet3-nopassword-1997.mdb");
  const File source = File::OpenForReading(file.Path());
  // Writes into the test's own copy of the sample, so the page can be changed without harm to the
  // original.
  File draft = File::OpenForWriting(file.Path());
  Pager pager(source, u"");
  pager.BeginChanges(draft);

  IndexPage node = {.number = 10, .table = 9, .level = 1, .entries = {}};
  // Both entries begin with 0x7F, 7 and differ in the third byte, so the shared prefix is 2 bytes
  // long.
  node.entries.Add(Bytes{0x7F, 7, 1, 0, 0, 1, 0, 0, 0, 0, 20});
  node.entries.Add(Bytes{0x7F, 7, 2, 0, 0, 1, 1, 0, 0, 0, 21});
  node.Write(pager);

  // Low byte 2 is the prefix length, high byte 1 the level. Read as one number it would be a
  // prefix of 258 bytes, and the second entry below would come back wrong.
  EXPECT_EQ(U16(pager.Read(10), 0x14), 0x0102);
  EXPECT_TRUE(std::ranges::equal(IndexPage::Read(pager, 10, 9).entries[1], node.entries[1]));
}

}  // namespace
}  // namespace jet
