// The CSV tables: splitting lines into fields, line ends and blank lines, lookups by id, and the
// authored tables themselves.
#include <gtest/gtest.h>

#include "data/BuyGoldData.h"
#include "data/HCSVFile.h"
#include "data/LevelData.h"
#include "data/PropData.h"
#include "data/UINameUtil.h"
#include "data_files.h"

namespace {

using data_test::DataTest;

struct SplitCase {
  const char* line;
  std::vector<std::string> fields;
};

TEST(CsvSplit, FieldsQuotesAndSeparators) {
  const SplitCase cases[] = {
      {"1,\"a, \"\"b\"\"\",3", {"1", "a, \"b\"", "3"}},  // quoted separator and doubled quote
      {"4,5,", {"4", "5", ""}},                          // a trailing separator ends in an empty field
      {"", {}},
      {",", {"", ""}},
      {"only", {"only"}},
      {"\"open, never closed", {"open, never closed"}},
      {"\"q\"tail,x", {"qtail", "x"}},  // text after the closing quote joins the field
      {"a,,b", {"a", "", "b"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(HCSVFile::splitLine(c.line), c.fields);
  }
}

class CsvFile : public DataTest {};

TEST_F(CsvFile, LineEndsAndBlankLinesDoNotChangeTheRows) {
  const char* variants[] = {
      "id,price\n1,60\n2,80\n",
      "id,price\r\n1,60\r\n2,80\r\n",
      "\n\nid,price\n\n1,60\r\n\r\n\n2,80",
  };
  for (const char* text : variants) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    writeResource("CSV/t.csv", text);
    HCSVFile csv;
    EXPECT_TRUE(csv.openFile("CSV/t.csv"));
    ASSERT_EQ(csv.getRowCount(), 3);
    EXPECT_EQ(csv.getColumnCount(), 2);
    EXPECT_EQ(csv.getData(0, 0), "id");  // the header is still row 0
    EXPECT_EQ(csvInt(csv.getData(2, 1)), 80);
    EXPECT_EQ(csv.getData(2, 1), "80");  // no carriage return left in the last field
    EXPECT_EQ(csv.getData(3, 0), "");
    EXPECT_EQ(csv.getData(1, 2), "");
    EXPECT_EQ(csv.getData(-1, 0), "");
  }
}

TEST_F(CsvFile, MissingFileIsAnEmptyTable) {
  HCSVFile csv;
  EXPECT_TRUE(csv.openFile("CSV/none.csv"));
  EXPECT_EQ(csv.getRowCount(), 0);
  EXPECT_EQ(csv.getColumnCount(), 0);
  EXPECT_TRUE(logged("CSV/none.csv"));
}

TEST(CsvNumbers, CRules) {
  EXPECT_EQ(csvInt("  -12abc"), -12);
  EXPECT_EQ(csvInt("x12"), 0);
  EXPECT_EQ(csvInt(""), 0);
  EXPECT_EQ(csvInt("99999999999999999999"), INT_MAX);
  EXPECT_FLOAT_EQ(csvFloat("12.5\r"), 12.5f);
  EXPECT_FLOAT_EQ(csvFloat("1e300"), FLT_MAX);
  EXPECT_FLOAT_EQ(csvFloat("nan"), 0.f);
}

struct Row {
  int id = 0;
  int value = 0;
};

TEST(CsvLookup, FirstMatchThenLastRowThenZeros) {
  const std::vector<Row> rows = {{1, 10}, {2, 20}, {2, 21}, {3, 30}};
  EXPECT_EQ(lookupById(rows, 2).value, 20);   // first match wins
  EXPECT_EQ(lookupById(rows, 99).value, 30);  // missing id: the last row
  EXPECT_EQ(lookupById(rows, 0).value, 30);
  EXPECT_EQ(lookupById(std::vector<Row>{}, 1).value, 0);
}

TEST_F(CsvFile, TablesSkipTheirHeaderAndSortLevelsIntoPages) {
  writeResource("CSV/Point.csv",
                "id,x,y,image,page\r\n\r\n1,100.5,960,1,1\r\n2,200,810,1,1\r\n3,300,660,2,2\r\n"
                "4,0,0,1,31\r\n5,0,0,1,0\r\n");
  writeResource("CSV/worlds.csv", "id,needStars\n1,0\n2,30\n");
  writeResource("CSV/level.csv", "1,2,3,4,5,6,7,8\n\n2,2,3,4,5,6,7,8\n");
  LevelData data;
  data.initData();
  data.initLevelData();
  data.initWorldsData();
  ASSERT_EQ(data.GetUserLevelData().size(), 5u);
  EXPECT_FLOAT_EQ(data.GetUserLevelDataByID(1).x, 100.5f);
  EXPECT_EQ(data.GetUserLevelDataByID(3).image, 2);
  EXPECT_EQ(data.GetMapLevelData(1).size(), 2u);
  ASSERT_EQ(data.GetMapLevelData(2).size(), 1u);
  EXPECT_EQ(data.GetMapLevelData(2)[0].id, 3);
  // Rows whose page lies outside 1..30 are only in the full list.
  size_t onPages = 0;
  for (int page = 1; page <= 30; ++page) onPages += data.GetMapLevelData(page).size();
  EXPECT_EQ(onPages, 3u);
  EXPECT_EQ(data.GetWorldsDataByID(9).needStars, 30);  // missing area: the last row
  ASSERT_EQ(data.GetLevelData().size(), 2u);           // no header in level.csv
  EXPECT_EQ(data.GetLevelData()[1].values[6], 8);

  // A table that is missing gives zero rows and zero lookups.
  EXPECT_EQ(data.GetProbabilityDataByLevel(4).id, 0);
  writeResource("CSV/Point.csv", "changed,later\n9,9,9,9,9\n");
  data.initData();  // already loaded: nothing changes
  EXPECT_EQ(data.GetUserLevelData().size(), 5u);
}

// A page number far beyond the map (the map counts pages around a level's page) is read as no
// page, with a logged line; the row stays in the full list.
TEST_F(CsvFile, APageBeyondTheMapIsReadAsNoPage) {
  writeResource("CSV/Point.csv", "id,x,y,image,page\n1,0,0,1,2147483647\n2,0,0,1,-2147483648\n3,0,0,1,31\n");
  LevelData data;
  data.initData();
  ASSERT_EQ(data.GetUserLevelData().size(), 3u);
  EXPECT_EQ(data.GetUserLevelDataByID(1).page, 0);
  EXPECT_EQ(data.GetUserLevelDataByID(2).page, 0);
  EXPECT_EQ(data.GetUserLevelDataByID(3).page, 31);
  EXPECT_TRUE(logged("level 1 is on page 2147483647, which the map does not have"));
}

TEST_F(CsvFile, TutorialTextsFirstKeyWins) {
  writeResource("CSV/Tutorial.csv", "greet,\"Hello, pets!\"\r\nbye,See you\r\ngreet,second\r\n");
  UINameUtil names;
  names.initData();
  EXPECT_EQ(names.getUIName("greet"), "Hello, pets!");
  EXPECT_EQ(names.getUIName("bye"), "See you");
  EXPECT_EQ(names.getUIName("hello"), "");
}

TEST_F(CsvFile, PackTableKeepsPriceText) {
  writeResource("CSV/gold.csv", "id,price,coins,bonus\n1,0.99,140,0\n2,\"1,99\",800,-5\n");
  BuyGoldData packs;
  EXPECT_EQ(packs.GetBuyGoldByID(2).priceText, "1,99");
  EXPECT_EQ(packs.GetBuyGoldByID(2).bonus, -5);
  EXPECT_EQ(packs.GetBuyGoldByID(7).id, 2);
  writeResource("CSV/prop.csv", "");
  PropData props;
  EXPECT_EQ(props.GetPropByID(1).price, 0);
}

// The authored tables, as the map, the shops and the tutorial read them.
TEST(AuthoredTables, LoadWithTheirHeaderRules) {
  pc::FileUtils::shared().setSearchFolders({PETCHAIN_AUTHORED_DIR});
  LevelData* data = LevelData::SharedLevelData();
  ASSERT_EQ(data->GetUserLevelData().size(), 180u);
  EXPECT_EQ(data->GetUserLevelDataByID(1).page, 1);
  EXPECT_EQ(data->GetUserLevelDataByID(181).id, 180);  // the level after the last is the last
  EXPECT_EQ(data->GetMapLevelData(0).size(), 180u);
  EXPECT_TRUE(data->GetMapLevelData(31).empty());
  for (int area = 1; area <= 9; ++area) {
    int levels = 0;
    for (int page = 3 * area - 2; page <= 3 * area; ++page) {
      for (const UserLevelData& row : data->GetMapLevelData(page)) {
        EXPECT_GE(row.id, 20 * area - 19);
        EXPECT_LE(row.id, 20 * area);
        ++levels;
      }
    }
    EXPECT_EQ(levels, 20) << "area " << area;
    EXPECT_LT(data->GetWorldsDataByID(area).needStars, data->GetWorldsDataByID(area + 1).needStars);
  }
  EXPECT_EQ(data->GetWorldsDataByID(1).needStars, 0);
  EXPECT_EQ(data->GetLevelData().size(), 180u);        // every line is data
  EXPECT_EQ(data->GetProbabilityData().size(), 180u);  // the header is skipped
  EXPECT_EQ(data->GetProbabilityDataByLevel(12).id, 12);

  for (int boost = 1; boost <= 3; ++boost) EXPECT_GT(PropData::SharedPropData()->GetPropByID(boost).price, 0);
  // The level-12 guide gives 70 coins to buy the first boost with.
  EXPECT_LE(PropData::SharedPropData()->GetPropByID(1).price, 70);
  for (int pack = 1; pack <= 5; ++pack) {
    BuyGold row = BuyGoldData::SharedBuyGoldData()->GetBuyGoldByID(pack);
    EXPECT_EQ(row.coins, BuyGoldData::coinsForProduct(skuIdArr[pack - 1])) << "pack " << pack;
    EXPECT_FALSE(row.priceText.empty());
  }

  UINameUtil* names = UINameUtil::sharedUINameUtil();
  names->initData();
  EXPECT_EQ(names->getUIName("tut_1_1"),
            "Slide your finger across three pets of one colour, then let go!");
  EXPECT_EQ(names->getUIName("no such key"), "");
  pc::FileUtils::shared().setSearchFolders({PETCHAIN_GENERATED_DIR, PETCHAIN_AUTHORED_DIR});
}

}  // namespace
