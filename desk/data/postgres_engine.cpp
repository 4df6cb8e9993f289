#include <QUrl>
#include <algorithm>
#include <array>

#include "data/connection.h"
#include "data/engine.h"
#include "data/postgres_sql.h"
#include "frame/conversions.h"

namespace desk {
namespace {

// Advisory locks of a book: the turn to write is one number, a seat another with its own number behind it.
constexpr std::string_view kTakeTurn = "SELECT pg_advisory_xact_lock(1145393986)";

/// What a key counts on with is one more than the greatest, as in a file; whoever asks has the turn to write.
constexpr const char* kNextKey = R"sql(
CREATE FUNCTION desk_next_key(sTable TEXT, sColumn TEXT) RETURNS INTEGER LANGUAGE plpgsql VOLATILE AS $$
DECLARE nKey INTEGER;
BEGIN
  PERFORM pg_advisory_xact_lock(1145393986);
  EXECUTE format('SELECT COALESCE(MAX(%I), 0) + 1 FROM %I', sColumn, sTable) INTO nKey;
  RETURN nKey;
END $$
)sql";

bool is_no_database(const QSqlError& error) {
  // The server gives no code with a connection that it refuses.
  const QString sText = error.databaseText();
  return sText.contains(QStringLiteral("database \"")) && sText.contains(QStringLiteral("does not exist"));
}

/// A database of a server is one book; many seats work on it at once.
class PostgresEngine final : public Engine {
 public:
  explicit PostgresEngine(const std::string& sAddress) : url_(QString::fromStdString(sAddress)) {
    const QString sName = url_.path(QUrl::FullyDecoded).mid(1);
    if (!url_.isValid() || sName.isEmpty() || sName.contains(u'/')) {
      throw DeskError(ErrorKind::BadValue, "The book's address can't be read", shown(),
                      "Write postgresql://user:password@host:port/name");
    }
    name_ = sName;
  }

  EngineKind kind() const override { return EngineKind::Server; }
  std::string shown() const override { return url_.toString(QUrl::RemovePassword).toStdString(); }
  QString driver() const override { return QStringLiteral("QPSQL"); }
  void address(QSqlDatabase& database) const override { address(database, name_); }

  void make_place() override {
    NamedConnection own(driver());
    address(own.database, name_);
    if (own.database.open()) {
      QSqlQuery query(own.database);
      query.exec(QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relnamespace = current_schema()::regnamespace"));
      if (query.next() && query.value(0).toInt() == 0) return;
      throw DeskError(ErrorKind::Other, "There is something in that database already", shown(), "Choose another name");
    }
    if (!is_no_database(own.database.lastError())) throw_error(own.database.lastError(), shown());
    on_server(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0"));
    made_ = true;
  }
  void remove_place() override {
    if (made_) on_server(QStringLiteral("DROP DATABASE IF EXISTS %1"));
  }
  void refuse_missing() const override {}  // the connection tells it

  void start(Database& database, bool bCreate) const override {
    database.run_as_it_stands("SET client_min_messages = warning");
    // 0 would be no limit.
    database.run_as_it_stands("SET lock_timeout = " + std::to_string(std::max(1, database.options().nBusyTimeoutMs)));
    if (!bCreate) return;
    database.run_as_it_stands("CREATE TABLE t_Book (FApplication INTEGER NOT NULL, FVersion INTEGER NOT NULL)");
    database.run_as_it_stands("CREATE SEQUENCE s_Seat AS INTEGER CYCLE");
    database.run_as_it_stands(kNextKey);
  }
  Marks marks(Database& database) const override {
    if (database.query("SELECT 1 FROM pg_class WHERE relname = 't_book'").empty()) return {};
    const Rows rows = database.query("SELECT FApplication, FVersion FROM t_Book");
    return rows.empty() ? Marks{} : Marks{rows.integer(0, "FApplication"), rows.integer(0, "FVersion")};
  }
  void set_marks(Database& database, Marks marks) const override {
    database.exec("INSERT INTO t_Book VALUES (?, ?)", {marks.nApplication, marks.nVersion});
  }

  std::string spelled(std::string_view sSql) const override { return postgres_sql(sSql); }
  std::string column_name(const std::string& sName) const override { return name_in_tables(sName); }
  bool can_prepare(std::string_view sSql) const override {
    static constexpr std::array<std::string_view, 5> kPreparable = {"select", "insert", "update", "delete", "with"};
    const std::size_t nFirst = std::min(sSql.find_first_not_of(" \t\r\n("), sSql.size());
    return std::ranges::any_of(kPreparable, [&](std::string_view sWord) {
      return arap::EqualsNoCase(sSql.substr(nFirst, sWord.size()), sWord);
    });
  }
  void begin(Database& database) const override {
    database.exec("BEGIN");
    try {
      database.query(kTakeTurn);
    } catch (const DeskError&) {
      database.exec("ROLLBACK");
      throw;
    }
  }
  bool failure_spoils_transaction() const override { return true; }
  bool waits_by_itself() const override { return true; }
  bool locks_each_read() const override { return false; }

  [[noreturn]] void throw_error(const QSqlError& error, const std::string& sWhere) const override {
    const std::string sState = error.nativeErrorCode().toStdString();
    const std::string sServer = first_line(error.databaseText());
    const auto is = [&sState](std::string_view sStart) { return sState.starts_with(sStart); };
    if (is("55P03") || is("40")) {
      throw DeskError(ErrorKind::Locked, "The book is locked by another program", sWhere,
                      "Wait until the other one has finished, then try again");
    }
    if (is("53100"))
      throw DeskError(ErrorKind::DiskFull, "The disk is full; nothing was changed", sWhere, "Make room and try again");
    if (is("25006") || is("42501")) {
      throw DeskError(ErrorKind::ReadOnly, "The book can't be written: " + sServer, sWhere,
                      "Check the user's rights on the server");
    }
    if (is("23")) throw DeskError(ErrorKind::Constraint, "The book refuses the change: " + sServer, sWhere);
    if (is("42P01"))
      throw DeskError(ErrorKind::Damaged, "The book lacks a table: " + sServer, sWhere, "Go back to a backup copy");
    if (is("XX001") || is("XX002"))
      throw DeskError(ErrorKind::Damaged, "The book is damaged: " + sServer, sWhere, "Go back to a backup copy");
    if (is_no_database(error) && error.type() == QSqlError::ConnectionError)
      throw DeskError(ErrorKind::MissingFile, "There is no such book", sWhere, "Check the name, or make a new book");
    if (is("08") || is("57P") || error.type() == QSqlError::ConnectionError || !is_connected(error)) {
      throw DeskError(ErrorKind::MissingFile, "The book's server doesn't answer: " + sServer, sWhere,
                      "Check the address and that the server runs, then try again");
    }
    throw DeskError(ErrorKind::Other, "The database refuses the statement: " + sServer, sWhere);
  }

 private:
  void address(QSqlDatabase& database, const QString& sName) const {
    database.setHostName(url_.host());
    database.setPort(url_.port(5432));
    database.setUserName(url_.userName(QUrl::FullyDecoded));
    database.setPassword(url_.password(QUrl::FullyDecoded));
    database.setDatabaseName(sName);
    database.setConnectOptions(QStringLiteral("connect_timeout=10"));
    database.setNumericalPrecisionPolicy(QSql::HighPrecision);
  }
  /// A statement about this database as a whole, which none of its own connections can run.
  void on_server(const QString& sTemplate) const {
    NamedConnection server(driver());
    address(server.database, QStringLiteral("postgres"));
    if (!server.database.open()) throw_error(server.database.lastError(), shown());
    QSqlQuery query(server.database);
    const QString sQuoted = u'"' + QString(name_).replace(u'"', QStringLiteral("\"\"")) + u'"';
    if (!query.exec(sTemplate.arg(sQuoted))) throw_error(query.lastError(), shown());
  }
  static bool is_connected(const QSqlError& error) {
    return !error.nativeErrorCode().isEmpty() || !error.databaseText().contains(QStringLiteral("connection"));
  }
  static std::string first_line(const QString& sText) { return sText.section(u'\n', 0, 0).trimmed().toStdString(); }

  QUrl url_;
  QString name_;
  bool made_ = false;
};

}  // namespace

std::unique_ptr<Engine> make_postgres_engine(const std::string& sAddress) {
  return std::make_unique<PostgresEngine>(sAddress);
}

}  // namespace desk
