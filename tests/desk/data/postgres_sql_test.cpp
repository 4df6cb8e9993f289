#include "data/postgres_sql.h"

#include <gtest/gtest.h>

#include "temp_book.h"

namespace desk {
namespace {

using testing::kind_of_failure;

TEST(PostgresSqlTest, WordsAreSpelledTheServersWayOutsideTexts) {
  EXPECT_EQ(postgres_sql("SELECT 'a like b' WHERE FName LIKE ? AND instr(\"FRight\", 'x') > 0"),
            "SELECT 'a like b' WHERE FName ILIKE ? AND strpos(\"fright\", 'x') > 0");
}

TEST(PostgresSqlTest, AParameterBehindASignIsANumber) {
  EXPECT_EQ(postgres_sql("WHERE FAmount = - ?"), "WHERE FAmount = - CAST(? AS NUMERIC)");
  EXPECT_EQ(postgres_sql("WHERE FAmount - ? > 0"), "WHERE FAmount - ? > 0");
}

TEST(PostgresSqlTest, ATextThatStandsInForANumberMakesTheNumberAText) {
  EXPECT_EQ(postgres_sql("coalesce(a.FDepartmentID, '') = ?"), "coalesce(CAST(a.FDepartmentID AS TEXT), '') = ?");
  EXPECT_EQ(postgres_sql("COALESCE(SUM(FAmount), 0)"), "COALESCE(SUM(FAmount), 0)");
}

TEST(PostgresSqlTest, ATableCountsItsKeysOnAndSortsByBytes) {
  EXPECT_EQ(postgres_sql("CREATE TABLE t_Log (FLogID INTEGER PRIMARY KEY, FText TEXT NOT NULL)"),
            "CREATE TABLE t_Log (FLogID INTEGER DEFAULT desk_next_key('t_log', 'flogid') PRIMARY KEY, "
            "FText TEXT COLLATE \"C\" NOT NULL)");
  EXPECT_EQ(postgres_sql("SELECT Text FROM t"), "SELECT Text FROM t");
}

TEST(PostgresAddressTest, AnAddressWithoutANameIsRefusedAndAPasswordIsNeverShown) {
  EXPECT_EQ(kind_of_failure([] { Database::open("postgresql://u:secret@127.0.0.1:1/"); }), ErrorKind::BadValue);
  try {
    Database::open("postgresql://u:secret@127.0.0.1:1/books");
    FAIL() << "nobody listens there";
  } catch (const DeskError& error) {
    EXPECT_EQ(error.kind(), ErrorKind::MissingFile);
    EXPECT_EQ(error.where(), "postgresql://u@127.0.0.1:1/books");
    EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
  }
}

/// What a server does and a file doesn't.
class ServerBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::on_server()) GTEST_SKIP() << "no server in this run";
  }
  testing::TempFolder folder;
};

TEST_F(ServerBookTest, IsMadeOnceAndFoundByItsNameOnly) {
  const std::string sAddress = testing::server() + "/made%20once";
  EXPECT_EQ(kind_of_failure([&] { Database::open(sAddress); }), ErrorKind::MissingFile);
  create_demo(*Database::create(sAddress));
  EXPECT_EQ(kind_of_failure([&] { Database::create(sAddress); }), ErrorKind::Other);
  EXPECT_EQ(Database::open(sAddress)->query("SELECT FNumber FROM t_Currency").size(), 3u);
}

TEST_F(ServerBookTest, IsRefusedWhenItsTablesAreOfAnotherVersionOrNotOurs) {
  Database::create(folder.book("one"))->exec("UPDATE t_Book SET FVersion = 99");
  EXPECT_EQ(kind_of_failure([&] { Database::open(folder.book("one")); }), ErrorKind::WrongVersion);
  Database::create(folder.book("two"))->exec_script("DROP TABLE t_Book");
  EXPECT_EQ(kind_of_failure([&] { Database::open(folder.book("two")); }), ErrorKind::NotABook);
}

TEST_F(ServerBookTest, CountsKeysOnBehindThoseThatWereGiven) {
  const auto book = Database::create(folder.book("one"));
  book->exec_script("INSERT INTO t_Organization (FItemID, FNumber, FName) VALUES (7, 'a', 'a')");
  for (const char* sNumber : {"b", "c"})
    book->exec("INSERT INTO t_Organization (FNumber, FName) VALUES (?, 'x')", {sNumber});
  EXPECT_EQ(book->query("SELECT FItemID FROM t_Organization WHERE FNumber = 'c'").integer(0, "FItemID"), 9);
}

TEST_F(ServerBookTest, ATransactionWithAFailedStatementCantBeCommitted) {
  const auto book = Database::create(folder.book("one"));
  Transaction transaction(*book);
  book->exec("INSERT INTO t_Settle VALUES (1, '01', 'x')");
  EXPECT_EQ(kind_of_failure([&] { book->exec("INSERT INTO t_Settle VALUES (2, '01', 'y')"); }), ErrorKind::Constraint);
  EXPECT_THROW(transaction.commit(), DeskError);
}

TEST_F(ServerBookTest, AddsAmountsOfEverySizeExactly) {
  const auto book = Database::create(folder.book("one"));
  for (const int n : {1, 2}) {
    book->exec(
        "INSERT INTO ICSale (FBillNo, FDate, FDueDate, FCustID, FAmountFor, FAmount) VALUES (?, '', '', ?, ?, ?)",
        {std::to_string(n), n, Money{9007199254740993}, Money{1}});
  }
  const Rows rows = book->query("SELECT SUM(FAmountFor) AS a, SUM(FAmount) AS b FROM ICSale");
  EXPECT_EQ(rows.money(0, "a").units, 18014398509481986);
  EXPECT_EQ(rows.integer(0, "b"), 2);
}

}  // namespace
}  // namespace desk
