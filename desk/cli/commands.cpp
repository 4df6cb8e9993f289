#include "cli/commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "cli/bench_settle.h"
#include "cli/player.h"
#include "cli/show.h"
#include "data/demo.h"
#include "data/import_csv.h"
#include "services/seat_host.h"

namespace desk {

namespace {

struct Choices {
  std::string sBook;
  std::string sFile;
  std::string sToday;
  std::string sUser;
  std::string sWhat;
  std::string sFolder;
  std::vector<std::string> map;
  bool bDemo = false;
  bool bTrace = false;
  bool bJson = false;
  int nInvoices = 0;
  int nWaitSeconds = 5;
};

std::unique_ptr<Database> open_book(const Choices& choices) {
  Database::Options options;
  options.nBusyTimeoutMs = choices.nWaitSeconds * 1000;
  return Database::open(choices.sBook, options);
}

std::string today_of(const Choices& choices) { return choices.sToday.empty() ? system_date() : choices.sToday; }

int new_book(const Choices& choices, std::ostream& out) {
  const auto database = Database::create(choices.sBook);
  if (choices.bDemo) {
    create_demo(*database, today_of(choices));
  } else {
    create_masters(*database, today_of(choices));
  }
  out << "book " << database->path() << " made" << (choices.bDemo ? " with demo partners and open bills\n" : "\n");
  return kExitDone;
}

[[noreturn]] void refuse_import_key(const std::string& sKey) {
  std::string sKeys;
  for (const std::string_view sKnown : import_keys()) sKeys.append(sKeys.empty() ? "" : ", ").append(sKnown);
  throw CLI::ValidationError("--map", "\"" + sKey + "\" is none of " + sKeys);
}

ImportMapping mapping_of(const std::vector<std::string>& pairs) {
  const auto aKeys = import_keys();
  ImportMapping mapping;
  for (const std::string& sPair : pairs) {
    const std::size_t nEquals = sPair.find('=');
    if (nEquals == std::string::npos || nEquals == 0 || nEquals + 1 == sPair.size())
      throw CLI::ValidationError("--map", "write what the column holds and its header: --map number=InvoiceNo");
    const std::string sKey = sPair.substr(0, nEquals);
    if (std::ranges::find(aKeys, sKey) == aKeys.end()) refuse_import_key(sKey);
    mapping[sKey] = sPair.substr(nEquals + 1);
  }
  return mapping;
}

int import_file(const Choices& choices, std::ostream& out, std::ostream& err) {
  const ImportMapping mapping = mapping_of(choices.map);
  const auto database = open_book(choices);
  const ImportResult result = import_invoices(*database, choices.sFile, mapping);
  out << "imported " << result.nImported << " invoices, total " << result.total.text() << ", " << result.nNewPartners
      << " new customers; " << result.aSkipped.size() << " were already in the book\n";
  for (const ImportLine& line : result.aBad) err << choices.sFile << ":" << line.nLine << ": " << line.sReason << '\n';
  return result.aBad.empty() ? kExitDone : kExitData;
}

std::string text_of_file(const std::string& sPath) {
  std::ifstream file(sPath, std::ios::binary);
  if (!file) throw DeskError(ErrorKind::MissingFile, "The scenario can't be read", sPath, "Check the path");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int play_file(const Choices& choices, std::ostream& out) {
  const Scenario scenario = ParseScenario(text_of_file(choices.sFile), choices.sFile);
  const auto database = open_book(choices);
  Session session(*database, choices.sUser.empty() ? first_user(*database) : choices.sUser);
  ScenarioPlayer player(session, out, {today_of(choices), choices.bTrace});
  player.play(scenario);
  out << "done: everything went as " << choices.sFile << " says\n";
  return kExitDone;
}

int bench(const Choices& choices, std::ostream& out) {
  const SettleTimes times = bench_settle(choices.nInvoices, choices.sFolder);
  if (choices.bJson) {
    nlohmann::ordered_json line{{"n", times.nInvoices},
                                {"settle_s", times.dSettleSeconds},
                                {"setup_s", times.dSetupSeconds},
                                {"rss_mb", times.dRssMb}};
    out << line.dump() << '\n';
  } else {
    out << times.nInvoices << " invoices settled in " << times.dSettleSeconds << " s (processor " << times.dCpuSeconds
        << " s, set-up " << times.dSetupSeconds << " s, memory " << times.dRssMb << " MB)\n";
  }
  return kExitDone;
}

void add_new(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("new", "Make a new company book");
  command
      ->add_option("BOOK", choices.sBook,
                   "File of the book, or postgresql://user:password@host:port/name; it must not exist")
      ->required();
  command->add_flag("--demo", choices.bDemo, "With partners and open bills to try things on");
  command->add_option("--today", choices.sToday, "Date that gives the current period, yyyy-mm-dd");
}

void add_wait(CLI::App& command, Choices& choices) {
  command
      .add_option("--wait", choices.nWaitSeconds,
                  "Seconds to wait for a book that another program writes; 5 by default")
      ->check(CLI::Range(0, 3600));
}

void add_import(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("import", "Import open sales invoices from a CSV file");
  command->add_option("BOOK", choices.sBook, "File of the book, or its address on a server")->required();
  command->add_option("FILE", choices.sFile, "CSV file with a header line")->required();
  command
      ->add_option("--map", choices.map, "Headers of the columns: number=COLUMN,customer=COLUMN,date=,duedate=,amount=")
      ->delimiter(',');
  add_wait(*command, choices);
}

void add_play(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("play", "Play a scenario on a book and write what happened");
  command->add_option("BOOK", choices.sBook, "File of the book, or its address on a server")->required();
  command->add_option("SCENARIO", choices.sFile, "File with one command a line")->required();
  command->add_flag("--trace", choices.bTrace, "With every event, call, SQL text and message");
  command->add_option("--user", choices.sUser, "Who is logged in; the book's first user by default");
  command->add_option("--today", choices.sToday, "Date of new bills, yyyy-mm-dd; the system's date by default");
  add_wait(*command, choices);
}

void add_show(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("show", "Print a list of the book");
  command->add_option("BOOK", choices.sBook, "File of the book, or its address on a server")->required();
  command->add_option("WHAT", choices.sWhat, "receivables, payables, bills, types, invoices, opening, tasks or log")
      ->required()
      ->check(CLI::IsMember({"receivables", "payables", "bills", "types", "invoices", "opening", "tasks", "log"}));
  command->add_flag("--json", choices.bJson, "As a JSON array");
  add_wait(*command, choices);
}

void add_bench(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("bench", "Measure the desk");
  command->require_subcommand(1);
  CLI::App* settle = command->add_subcommand("settle", "Settle N open invoices with one receipt");
  settle->add_option("N", choices.nInvoices, "Number of invoices")->required()->check(CLI::Range(1, 10'000'000));
  settle->add_flag("--json", choices.bJson, "As one JSON object");
  settle->add_option("--folder", choices.sFolder, "Where the book of the measurement lies");
}

void add_open(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("open", "Work on a book in windows");
  command->add_option("BOOK", choices.sBook, "File of the book, or its address on a server")->required();
  command->add_option("--user", choices.sUser, "Who is logged in; the book's first user by default");
  command->add_option("--today", choices.sToday, "Date of new bills, yyyy-mm-dd; the system's date by default");
}

void add_picture(CLI::App& app, Choices& choices) {
  CLI::App* command = app.add_subcommand("picture", "Leave a picture of the windows with the last bill open");
  command->add_option("BOOK", choices.sBook, "File of the book")->required();
  command->add_option("FILE", choices.sFile, "Where the picture goes, a PNG file")->required();
  command->add_option("--bill", choices.sWhat, "receipt or payment; receipt by default")
      ->check(CLI::IsMember({"receipt", "payment"}));
  command->add_option("--user", choices.sUser, "Who is logged in; the book's first user by default");
}

int run_windows(const CLI::App& app, const Choices& choices, const WindowCommands& windows) {
  const auto database = Database::open(choices.sBook);
  const std::string sUser = choices.sUser.empty() ? first_user(*database) : choices.sUser;
  if (app.got_subcommand("open")) return windows.open(*database, sUser, today_of(choices));
  windows.picture(*database, sUser, choices.sWhat.empty() ? "receipt" : choices.sWhat, choices.sFile);
  return kExitDone;
}

int dispatch(const CLI::App& app, const Choices& choices, std::ostream& out, std::ostream& err) {
  if (app.got_subcommand("new")) return new_book(choices, out);
  if (app.got_subcommand("import")) return import_file(choices, out, err);
  if (app.got_subcommand("play")) return play_file(choices, out);
  if (app.got_subcommand("show")) {
    const auto database = open_book(choices);
    show_list(*database, choices.sWhat, choices.bJson, out);
    return kExitDone;
  }
  return bench(choices, out);
}

// An error is one line, whatever it was made of.
int told(std::ostream& err, std::string sText, ExitCode code) {
  for (char& c : sText) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  err << "desk: " << sText << '\n';
  return code;
}

}  // namespace

int run_command_line(std::vector<std::string> args, std::ostream& out, std::ostream& err,
                     const WindowCommands& windows) {
  CLI::App app("desk: a small receivables and payables office on the command line", "desk");
  app.require_subcommand(1);
  app.footer("Exit codes: 0 done, 1 refused or not as expected, 2 wrong use, 3 bad data or file.");
  Choices choices;
  add_new(app, choices);
  add_import(app, choices);
  add_play(app, choices);
  add_show(app, choices);
  add_bench(app, choices);
  if (windows.open) add_open(app, choices);
  if (windows.picture) add_picture(app, choices);
  try {
    std::reverse(args.begin(), args.end());  // the parser takes them from the back
    app.parse(args);
    const auto is_chosen = [&](bool bThere, const char* sName) { return bThere && app.got_subcommand(sName); };
    if (is_chosen(static_cast<bool>(windows.open), "open") || is_chosen(static_cast<bool>(windows.picture), "picture"))
      return run_windows(app, choices, windows);
    return dispatch(app, choices, out, err);
  } catch (const CLI::Success& success) {
    return app.exit(success, out, err);
  } catch (const CLI::ParseError& error) {
    return told(err, std::string(error.what()) + " (see desk --help)", kExitUsage);
  } catch (const ScenarioError& error) {
    return told(err, error.what(), error.kind() == ScenarioError::Kind::Syntax ? kExitUsage : kExitRefused);
  } catch (const DeskError& error) {
    return told(err, error.what(), kExitData);
  } catch (const arap::AutomationError& error) {
    return told(err, error.description(), kExitRefused);
  }
}

}  // namespace desk
