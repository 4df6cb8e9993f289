#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <memory>
#include <string>
#include <string_view>

#include "data/database.h"

/// What the two engines of a book don't share; all else is one SQL, that of SQLite. Included by the data layer only.
namespace desk {

/// One of the engines, for one book.
class Engine {
 public:
  /// A book's address "postgresql://user:password@host:port/name", or else its file. Raises DeskError for an address
  /// that can't be read.
  static std::unique_ptr<Engine> of(const std::string& sAddress);
  virtual ~Engine() = default;

  virtual EngineKind kind() const = 0;
  /// The address as it may be shown: without a password.
  virtual std::string shown() const = 0;
  virtual QString driver() const = 0;
  /// Fills in file or server.
  virtual void address(QSqlDatabase& database) const = 0;

  /// Makes the place for a new book, empty. Raises DeskError when there is something already.
  virtual void make_place() = 0;
  /// Takes the place away again, after a failure.
  virtual void remove_place() = 0;
  /// Raises DeskError when there is no such place.
  virtual void refuse_missing() const = 0;

  /// What a new connection is told before anything else; bCreate in an empty place, before the tables.
  virtual void start(Database& database, bool bCreate) const = 0;
  /// The marks of a book; a place that isn't ours has others.
  struct Marks {
    std::int32_t nApplication = 0;
    std::int32_t nVersion = 0;
  };
  virtual Marks marks(Database& database) const = 0;
  virtual void set_marks(Database& database, Marks marks) const = 0;

  /// A statement as this engine spells it.
  virtual std::string spelled(std::string_view sSql) const = 0;
  /// The name of a result's column as the tables spell it.
  virtual std::string column_name(const std::string& sName) const = 0;
  /// Whether the engine can compile such a statement ahead; others run as they stand.
  virtual bool can_prepare(std::string_view sSql) const = 0;
  /// Begins a write transaction that no other can stand beside, and waits for its turn.
  virtual void begin(Database& database) const = 0;
  /// True when a failed statement spoils its transaction, so that nothing but going back is left.
  virtual bool failure_spoils_transaction() const = 0;
  /// True when the engine waits by itself for a lock of another seat; else the connection asks again and again.
  virtual bool waits_by_itself() const = 0;

  /// True when every read takes a lock of its own, which a view of many reads saves.
  virtual bool locks_each_read() const = 0;

  /// Tells a failed statement as a DeskError that says what to do. `sWhere` is the book or the statement.
  [[noreturn]] virtual void throw_error(const QSqlError& error, const std::string& sWhere) const = 0;
};

std::unique_ptr<Engine> make_sqlite_engine(const std::string& sPath);
std::unique_ptr<Engine> make_postgres_engine(const std::string& sAddress);

}  // namespace desk
