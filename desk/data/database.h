#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/desk_error.h"
#include "data/money.h"
#include "frame/variant.h"

namespace desk {

using Value = arap::Variant;

/// A value bound to a parameter of a statement. Money is bound as its stored integer, Empty, Null and Missing as NULL,
/// a boolean as 1 or 0, a date as the text yyyy-mm-dd.
class Bind {
 public:
  enum class Type : std::uint8_t { Null, Integer, Real, Text };
  Bind() = default;
  Bind(const Value& vValue);
  Bind(Money amount) : type_(Type::Integer), integer_(amount.units) {}
  Bind(std::int32_t nValue) : type_(Type::Integer), integer_(nValue) {}
  Bind(std::int64_t nValue) : type_(Type::Integer), integer_(nValue) {}
  Bind(double dValue) : type_(Type::Real), real_(dValue) {}
  Bind(std::string_view sValue) : type_(Type::Text), text_(sValue) {}
  Bind(const std::string& sValue) : type_(Type::Text), text_(sValue) {}
  Bind(const char* sValue) : type_(Type::Text), text_(sValue) {}

  Type type() const { return type_; }
  std::int64_t integer() const { return integer_; }
  double real() const { return real_; }
  const std::string& text() const { return text_; }

 private:
  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
};
using Binds = std::vector<Bind>;

/// The result of a query, as stored: a money column still holds its scaled integer. An integer that a 32-bit number
/// can't hold comes as a double, or as text where a double would not be exact. NULL is Null.
class Rows {
 public:
  using Columns = std::vector<std::string>;
  Rows() = default;
  Rows(std::shared_ptr<const Columns> columns, std::vector<Value> cells)
      : columns_(std::move(columns)), cells_(std::move(cells)) {}

  bool empty() const { return cells_.empty(); }
  std::size_t size() const { return column_count() == 0 ? 0 : cells_.size() / column_count(); }
  std::size_t column_count() const { return columns_ ? columns_->size() : 0; }
  const std::shared_ptr<const Columns>& columns() const { return columns_; }
  /// -1 when there is no such column; without regard to case.
  int find_column(std::string_view sColumn) const;

  /// Row and column count from 0. Raise DeskError for a row or column that isn't there.
  const Value& at(std::size_t nRow, std::size_t nColumn) const;
  const Value& at(std::size_t nRow, std::string_view sColumn) const;
  /// NULL reads as 0 and "" here.
  Money money(std::size_t nRow, std::string_view sColumn) const;
  std::int32_t integer(std::size_t nRow, std::string_view sColumn) const;
  double real(std::size_t nRow, std::string_view sColumn) const;
  std::string text(std::size_t nRow, std::string_view sColumn) const;

  std::vector<Value>& cells() { return cells_; }

 private:
  std::shared_ptr<const Columns> columns_;
  std::vector<Value> cells_;
};

/// Where a book lies: in a file of its own, or in a database of a server.
enum class EngineKind : std::uint8_t { File, Server };

class Engine;

/// One connection to one book; used by one thread. Statements are prepared once and kept by their text, the least
/// recently used one goes first. Needs a QCoreApplication.
class Database {
 public:
  struct Options {
    int nBusyTimeoutMs = 5000;
    std::size_t nCachedStatements = 128;
  };

  /// Makes a new book with its tables; no rows. An address is a file, or postgresql://user:password@host:port/name.
  /// Raises DeskError when there is something at the address already.
  static std::unique_ptr<Database> create(const std::string& sAddress) { return create(sAddress, Options()); }
  static std::unique_ptr<Database> create(const std::string& sAddress, Options options);
  /// Raises DeskError: MissingFile (also for a server that doesn't answer), NotABook, WrongVersion, Locked.
  static std::unique_ptr<Database> open(const std::string& sAddress) { return open(sAddress, Options()); }
  static std::unique_ptr<Database> open(const std::string& sAddress, Options options);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one statement in the SQL of SQLite, which the engine of the book spells its own way, parameters as "?". All
  /// rows are fetched. A lock of another seat is waited for, as long as the options say. For the texts of the
  /// original server see sql_dialect.h. A new key comes back through "INSERT ... RETURNING FItemID".
  Rows query(std::string_view sSql, const Binds& binds = {});
  /// The same for a statement without a result; answers the number of rows changed.
  std::int64_t exec(std::string_view sSql, const Binds& binds = {});
  /// Runs statements separated by ";" one by one, without parameters.
  void exec_script(std::string_view sScript);
  /// One statement in the engine's own words, without parameters.
  void run_as_it_stands(std::string_view sSql);

  /// First column of the first row; vDefault when there is no row.
  Value value(std::string_view sSql, const Binds& binds = {}, const Value& vDefault = {});

  /// The address, without a password.
  const std::string& path() const { return path_; }
  EngineKind kind() const;
  const Options& options() const { return options_; }
  bool in_transaction() const { return depth_ > 0; }
  /// Ends the ReadView that is open, if one is.
  void end_view();
  std::size_t cached_statements() const;

  /// Hears every statement before it runs.
  using StatementHook = std::function<void(std::string_view sSql)>;
  void set_statement_hook(StatementHook hook) { statement_hook_ = std::move(hook); }

 private:
  friend class Transaction;
  friend class ReadView;
  struct Connection;
  Database(const std::string& sAddress, Options options);
  void connect(bool bCreate);
  void check_is_book();
  template <class Work>
  auto in_turn(std::string_view sSql, Work&& work);

  Options options_;
  std::unique_ptr<Engine> engine_;
  std::string path_;
  std::unique_ptr<Connection> connection_;
  StatementHook statement_hook_;
  int depth_ = 0;
  bool spoiled_ = false;  // the transaction can only go back
  bool viewing_ = false;  // a ReadView is open
};

/// A write transaction: rolled back unless commit() was called. A book has one at a time, over all seats, so what it
/// reads stays true until it ends; others wait for their turn. One inside another is a savepoint. Never held while a
/// message box waits.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  Database& database_;
  int level_;
  bool open_ = true;
};

/// One state of the book for all that is read while it lives, whatever other seats store meanwhile; a rule that asks
/// once a row waits for the engine's locks once instead of once a row. Ends by itself before this seat writes, and must
/// be ended before a user is asked something. Inside a transaction or another view, and on a server, it does nothing.
class ReadView {
 public:
  explicit ReadView(Database& database);
  ~ReadView();
  ReadView(const ReadView&) = delete;
  ReadView& operator=(const ReadView&) = delete;

 private:
  Database& database_;
  bool own_ = false;
};

}  // namespace desk
