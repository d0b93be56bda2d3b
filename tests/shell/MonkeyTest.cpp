// A seeded random user: after a log-in and the start of a data set it does
// thousands of random things to the window on show (typing odd text, keys,
// clicks, list picks, scrolling, check boxes, menu picks of the main window)
// and answers every message and input box at random. No exception may escape
// a user action (the disk is fine, so even a StoreError is a fault), and the
// data files must stay consistent: checked every 200 steps, at the end and
// before every restart of the program on the same folder (which must log in
// again and leave the latest month's chart and management file as they were).
// Seeds differ in their start: a new data set of March 2010, a folder of 30
// months, or a fresh folder whose start month is left to the random user.
//
// VZ_MONKEY_STEPS=100000 runs a long walk (default: a short one per seed);
// VZ_MONKEY_SEED=n runs that seed only.

#include "PanelsFixture.h"

#include "ledger/accounts/qvz3.h"
#include "store/Gbk.h"
#include "store/RecordCodec.h"
#include "store/StoreError.h"

#include <QDir>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

namespace vz::test {
namespace {

using Rng = std::mt19937;

int Pick(Rng& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
bool Chance(Rng& rng, int percent) { return Pick(rng, 100) < percent; }

// Odd text a user might type into any box.
QString RandomText(Rng& rng) {
  static const QStringList pieces = {
      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
      QStringLiteral("9"), QStringLiteral("1001"), QStringLiteral("100101"), QStringLiteral("10010101"),
      QStringLiteral("2010.03"), QStringLiteral("2011.1"), QStringLiteral("-"), QStringLiteral("."),
      QStringLiteral("e"), QStringLiteral(" "), QStringLiteral("   "), QStringLiteral("中文"),
      QStringLiteral("现金科目名称很长很长很长"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
      QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("１２３"), QStringLiteral("０."),
      QStringLiteral("99999999999999"), QStringLiteral("-32769"), QStringLiteral("32768"),
      QStringLiteral("1,000.5"), QStringLiteral("abc"), QStringLiteral("\""), QStringLiteral("'"),
      QStringLiteral("\n"), QStringLiteral("1e13"), QStringLiteral("0.005"), QStringLiteral("-0"),
      QStringLiteral("&H7FFF"), QStringLiteral("😀"), QStringLiteral("\u00A0"), QStringLiteral("\t"),
      QStringLiteral("\b"), QStringLiteral("\x1b"),
  };
  QString s;
  const int n = Chance(rng, 10) ? 20 + Pick(rng, 60) : 1 + Pick(rng, 4);
  for (int i = 0; i < n; ++i) s += pieces[Pick(rng, int(pieces.size()))];
  return s;
}

// Answers every box at random and keeps the last few for the failure report.
class MonkeyDialogs : public ui::Dialogs {
 public:
  explicit MonkeyDialogs(Rng& rng) : rng_(rng) {}
  ui::MsgReply messageBox(const QString& text, const QString& title, ui::MsgButtons buttons, int,
                          ui::MsgIcon) override {
    const auto replies = ui::ButtonsOf(buttons);
    const ui::MsgReply r = replies[size_t(Pick(rng_, int(replies.size())))];
    note(QStringLiteral("box %1 | %2 -> %3").arg(title, ui::OneLine(text), QString::fromLatin1(ui::ReplyName(r))));
    return r;
  }
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
    QString r;
    if (!fixedInput.isEmpty()) {
      r = fixedInput;
      fixedInput.clear();
    } else switch (Pick(rng_, 4)) {
      case 0: r = QString(); break;  // cancel
      case 1: r = defaultText; break;
      case 2: r = QStringLiteral("2010.03"); break;
      default: r = RandomText(rng_); break;
    }
    note(QStringLiteral("input %1 | %2 -> \"%3\"").arg(title, ui::OneLine(prompt), ui::OneLine(r)));
    return r;
  }
  std::function<void(const QString&)> note;
  QString fixedInput;  // the reply to the next input box, when not empty

 private:
  Rng& rng_;
};

struct MonkeyRun {
  MonkeyRun(Rng& rng) : dialogs(rng), s(dialogs, printer) { BuildAllForms(s); }
  MonkeyDialogs dialogs;
  common::RecordingPrintTarget printer;
  Session s;
};

template <class R>
std::vector<R> ReadAll(const QString& path) {
  const QByteArray bytes = FileBytes(path);
  std::vector<R> out;
  for (qsizetype at = 0; at + R::kLength <= bytes.size(); at += R::kLength)
    out.push_back(store::DecodeRecord<R>(bytes.constData() + at));
  return out;
}

qint64 RecordsIn(const QString& path, int length) { return QFileInfo(path).size() / length; }

// An amount a bookkeeper could have entered: finite and within the
// thirteen digits an amount box takes.
bool PlainAmount(double x) { return std::isfinite(x) && std::fabs(x) < 1e14; }

// What is wrong with the data files ("" when nothing).
QString CheckDataFiles(int level1Length) {
  using namespace store;
  QStringList faults;
  for (const QString& f : DataFiles()) {
    bool temporary = f == QLatin1String(SystemFileTempName) || f.endsWith(QLatin1String(".tmp"));
    for (const char* stem : {StemVouchersTemp, StemAssetsTemp, StemInventoryItemsTemp, StemInventoryDocumentsTemp})
      if (f.startsWith(QLatin1String(stem))) temporary = true;
    if (temporary) faults << QStringLiteral("temporary left: ") + f;
  }

  const auto lbfs = ReadAll<SystemRecord>(DataPath(SystemFileName));
  if (lbfs.size() < 2) return faults.join(u'\n');  // not started
  const int months = lbfs[0].settingValue;
  if (lbfs[0].periodMonth == 0 && months == 0) return faults.join(u'\n');
  if (months < 1 || months > int(lbfs.size()))
    faults << QStringLiteral("lbfs current month record %1 of %2").arg(months).arg(lbfs.size());
  for (int n = 1; n <= std::min<int>(months, int(lbfs.size())); ++n) {
    const SystemRecord& m = lbfs[size_t(n - 1)];
    if (m.accountNextRecord == 0) continue;  // purged
    const QString zh = MonthFilePath(QLatin1String(StemAccounts), m.periodYear, m.periodMonth);
    const QString pz = MonthFilePath(QLatin1String(StemVouchers), m.periodYear, m.periodMonth);
    const int accounts = m.accountNextRecord - 1;
    if (accounts < 0 || accounts > RecordsIn(zh, AccountRecord::kLength)) {
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(zh).arg(m.accountNextRecord);
      continue;
    }
    if (m.voucherNextRecord > 1 && m.voucherNextRecord - 1 > RecordsIn(pz, VoucherLine::kLength))
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(pz).arg(m.voucherNextRecord);
    const auto chart = ReadAll<AccountRecord>(zh);
    QString previous;
    QStringList seen;
    for (int r = 0; r < accounts; ++r) {
      const QString code = chart[size_t(r)].accountCode.trimmed();
      const QString where = QStringLiteral("%1 record %2 (%3)").arg(zh).arg(r + 1).arg(code);
      if (r > 0 && !(previous < code)) faults << where + QStringLiteral(": not after ") + previous;
      const int len = int(code.size());
      if (len != level1Length && len != level1Length + 2 && len != level1Length + 4)
        faults << where + QStringLiteral(": code length");
      else if (len > level1Length && !seen.contains(code.left(len - 2)))
        faults << where + QStringLiteral(": parent missing before it");
      seen << code;
      previous = code;
      const AccountRecord& a = chart[size_t(r)];
      for (double x : {a.openingDebit, a.openingCredit, a.monthDebit, a.monthCredit, a.priorDebit, a.priorCredit,
                       a.closingDebit, a.closingCredit})
        if (!PlainAmount(x)) faults << where + QStringLiteral(": amount %1").arg(x);
    }
    // The units and items of the management file.
    const QString hg = MonthFilePath(QLatin1String(StemManagement), m.periodYear, m.periodMonth);
    const auto mgmt = ReadAll<ManagementRecord>(hg);
    if (!mgmt.empty()) {
      const int units = mgmt[0].unitNextRecord - 1, items = mgmt[0].itemNextRecord - 1;
      if (units > int(mgmt.size()) || items > int(mgmt.size()))
        faults << QStringLiteral("%1: counters %2, %3 beyond the file").arg(hg).arg(units + 1).arg(items + 1);
      for (int r = 0; r < std::min<int>(std::max(units, items), int(mgmt.size())); ++r) {
        const ManagementRecord& u = mgmt[size_t(r)];
        for (double x : {u.unitOpening, u.unitMonthDebit, u.unitMonthCredit, u.unitClosing, u.itemPriorDebit,
                         u.itemPriorCredit})
          if (!PlainAmount(x)) faults << QStringLiteral("%1 record %2: amount %3").arg(hg).arg(r + 1).arg(x);
      }
    }
  }
  // The other books' month tables: current record within the table, each
  // month's counter within its file.
  const auto gzfy = ReadAll<AssetMonthRecord>(DataPath(AssetMonthsFileName));
  if (!gzfy.empty() && gzfy[0].currentMonthRecord > int(gzfy.size()))
    faults << QStringLiteral("gzfy current record %1 of %2").arg(gzfy[0].currentMonthRecord).arg(gzfy.size());
  for (size_t n = 0; !gzfy.empty() && n < size_t(std::max<int>(0, gzfy[0].currentMonthRecord)) && n < gzfy.size(); ++n) {
    const QString p = MonthFilePath(QLatin1String(StemAssets), gzfy[n].periodYear, gzfy[n].periodMonth);
    if (gzfy[n].assetNextRecord > 1 && gzfy[n].assetNextRecord - 1 > RecordsIn(p, AssetRecord::kLength))
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(p).arg(gzfy[n].assetNextRecord);
  }
  const auto lpfs = ReadAll<InventoryMonthRecord>(DataPath(InventoryMonthsFileName));
  if (!lpfs.empty() && lpfs[0].controlValue > int(lpfs.size()))
    faults << QStringLiteral("lpfs current record %1 of %2").arg(lpfs[0].controlValue).arg(lpfs.size());
  for (size_t n = 0; !lpfs.empty() && n < size_t(std::max<int>(0, lpfs[0].controlValue)) && n < lpfs.size(); ++n) {
    const InventoryMonthRecord& m = lpfs[n];
    const QString items = MonthFilePath(QLatin1String(StemInventoryItems), m.periodYear, m.periodMonth);
    const QString lines = MonthFilePath(QLatin1String(StemInventoryDocuments), m.periodYear, m.periodMonth);
    if (m.itemNextRecord > 1 && m.itemNextRecord - 1 > RecordsIn(items, InventoryItemRecord::kLength))
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(items).arg(m.itemNextRecord);
    if (m.documentNextRecord > 1 && m.documentNextRecord - 1 > RecordsIn(lines, InventoryDocumentLine::kLength))
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(lines).arg(m.documentNextRecord);
  }
  const auto gxfs = ReadAll<PayrollMonthRecord>(DataPath(PayrollMonthsFileName));
  if (!gxfs.empty() && gxfs[0].controlValue > int(gxfs.size()))
    faults << QStringLiteral("gxfs current record %1 of %2").arg(gxfs[0].controlValue).arg(gxfs.size());
  for (size_t n = 0; !gxfs.empty() && n < size_t(std::max<int>(0, gxfs[0].controlValue)) && n < gxfs.size(); ++n) {
    const QString p = MonthFilePath(QLatin1String(StemPayroll), gxfs[n].periodYear, gxfs[n].periodMonth);
    if (gxfs[n].entryNextRecord > 1 && gxfs[n].entryNextRecord - 1 > RecordsIn(p, PayrollRecord::kLength))
      faults << QStringLiteral("%1: counter %2 beyond the file").arg(p).arg(gxfs[n].entryNextRecord);
  }
  return faults.join(u'\n');
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed), seed_(seed) {}

  // Runs `steps` random actions; returns "" or what went wrong.
  QString walk(int steps) {
    WorkFolder folder;
    if (QString e = guarded([&] { startFresh(); }); !e.isEmpty()) return e;
    for (step_ = 1; step_ <= steps; ++step_) {
      if (QString e = guarded([&] { act(); }); !e.isEmpty()) return e;
      if (step_ % 200 == 0 || step_ == steps) {
        if (QString e = CheckDataFiles(4); !e.isEmpty()) return report(QStringLiteral("inconsistent files:\n") + e);
      }
    }
    // The program starts again on what is left (restart() fails unless it
    // logs in).
    if (QString e = guarded([&] { restart(); }); !e.isEmpty()) return e;
    if (QString e = CheckDataFiles(4); !e.isEmpty()) return report(QStringLiteral("inconsistent files:\n") + e);
    run_.reset();
    return {};
  }
  int restarts() const { return restarts_; }

 private:
  template <class F>
  QString guarded(F&& f) {
    try {
      f();
      return {};
    } catch (const store::StoreError& e) {
      return report(QStringLiteral("StoreError escaped: ") + QString::fromStdString(e.what()) + QStringLiteral(" [") +
                    e.path + QStringLiteral("]"));
    } catch (const std::exception& e) {
      return report(QStringLiteral("exception escaped: ") + QString::fromStdString(e.what()));
    }
  }

  QString report(const QString& what) {
    QString r = QStringLiteral("seed %1, step %2: %3\nlast actions:\n").arg(seed_).arg(step_).arg(what);
    for (const QString& a : trail_) r += QStringLiteral("  ") + a + u'\n';
    return r;
  }

  void note(const QString& a) {
    if (std::getenv("VZ_MONKEY_TRACE")) std::fprintf(stderr, "%d %s\n", step_, qPrintable(a));
    trail_.push_back(a);
    if (trail_.size() > 40) trail_.pop_front();
  }

  void newRun() {
    run_.reset();
    run_ = std::make_unique<MonkeyRun>(rng_);
    run_->dialogs.note = [this](const QString& a) { note(a); };
  }

  void startFresh() {
    // Every fourth seed (from 2) begins on a folder of many months, where the
    // month lists, past months, the reverse carry-forward and the history
    // purge have something to work on.
    if (seed_ % 4 == 2) {
      PrepareFolder(2008, 11, 30);
      note(QStringLiteral("prepared 30 months from 2008.11"));
      restart();
      return;
    }
    newRun();
    StartProgram(run_->s);
    ui::user::pressKey(run_->s.forms.get<shell::qvz1>(QStringLiteral("qvz1")).mm3, ui::Key::Return);
    // Every fourth seed leaves the start month to the random user (its
    // input boxes get 2010.03 now and then, and odd replies otherwise).
    if (seed_ % 4 == 0) return;
    note(QStringLiteral("start data set 2010.03"));
    startDataSet();
  }

  // 初始设置/起用年月 answered with 2010.03 (the first input box only).
  void startDataSet() {
    auto& main = run_->s.forms.get<shell::qvz2>(QStringLiteral("qvz2"));
    run_->dialogs.fixedInput = QStringLiteral("2010.03");
    ui::user::pickMenu(main.menuItem(QStringLiteral("cd152")));
    if (run_->s.st.acctMonthIndex != 1) throw std::runtime_error("the data set did not start");
  }

  // Ends the program as the process would end and starts it on the same folder.
  void restart() {
    ++restarts_;
    note(QStringLiteral("restart"));
    if (QString e = CheckDataFiles(4); !e.isEmpty())
      throw std::runtime_error(("inconsistent files before a restart:\n" + e).toStdString());
    const QStringList kept = latestLedgerFiles();
    std::vector<QByteArray> before;
    for (const QString& f : kept) before.push_back(FileBytes(f));
    newRun();
    StartProgram(run_->s);
    auto& login = run_->s.forms.get<shell::qvz1>(QStringLiteral("qvz1"));
    const auto lbfs = ReadAll<store::SystemRecord>(store::DataPath(QLatin1String(store::SystemFileName)));
    QString password = lbfs.empty() ? QString() : lbfs[0].password;
    while (password.endsWith(u' ')) password.chop(1);
    login.mm3.setText(password);
    ui::user::pressKey(login.mm3, ui::Key::Return);
    if (!run_->s.forms.get(QStringLiteral("qvz2")).visible())
      throw std::runtime_error("could not log in after a restart");
    // The start-up keeps the latest month's chart and management file as
    // they were (the history purge only takes older months).
    for (qsizetype i = 0; i < kept.size(); ++i)
      if (FileBytes(kept[i]) != before[size_t(i)])
        throw std::runtime_error(("the start-up changed " + kept[i]).toStdString());
  }

  // The chart and management file of the latest ledger month.
  static QStringList latestLedgerFiles() {
    using namespace store;
    const auto lbfs = ReadAll<SystemRecord>(DataPath(QLatin1String(SystemFileName)));
    if (lbfs.empty() || lbfs[0].settingValue < 1 || lbfs[0].settingValue > int(lbfs.size())) return {};
    const SystemRecord& m = lbfs[size_t(lbfs[0].settingValue - 1)];
    return {MonthFilePath(QLatin1String(StemAccounts), m.periodYear, m.periodMonth),
            MonthFilePath(QLatin1String(StemManagement), m.periodYear, m.periodMonth)};
  }

  void act() {
    Session& s = run_->s;
    ui::Form* form = s.ended() ? nullptr : s.forms.activeForm();
    if (!form || !form->visible()) {
      restart();
      return;
    }
    if (form->name() == QLatin1String("qvz1") && Chance(rng_, 20)) {  // the login window: log in
      restart();
      return;
    }
    if (Chance(rng_, 1)) {
      restart();
      return;
    }
    if (form->name() == QLatin1String("qvz3") && Chance(rng_, 8) && chartBurst(static_cast<ledger::qvz3&>(*form)))
      return;
    if (form->name() != QLatin1String("qvz1") && Chance(rng_, 30) && passwordBurst(*form)) return;
    if (form->name() == QLatin1String("qvz4") && Chance(rng_, 10) && voucherBurst(*form)) return;
    if (form->name() != QLatin1String("qvz1") && Chance(rng_, 4) && fillBurst(*form)) return;
    // Menu picks of the main window (most often when no panel is open).
    bool panelOpen = false;
    for (ui::Control* c : form->controls())
      if (c->kind() != ui::Kind::Menu && c->takesFocus() && c->usable()) panelOpen = true;
    if (form->name() == QLatin1String("qvz2") && Chance(rng_, panelOpen ? 12 : 60)) {
      std::vector<ui::MenuItem*> items;
      for (ui::Control* c : form->controls())
        if (c->kind() == ui::Kind::Menu) {
          auto* m = static_cast<ui::MenuItem*>(c);
          if (m->items().empty() && !m->isSeparator()) items.push_back(m);
        }
      if (!items.empty()) {
        ui::MenuItem* m = items[size_t(Pick(rng_, int(items.size())))];
        // The asset, inventory and payroll windows are mostly reached
        // through their module password: give the login items a fair share.
        bool login = false;
        if (Chance(rng_, 15)) {
          static const char* const logins[] = {"cd513", "cd614", "cd71"};
          const QString name = QLatin1String(logins[Pick(rng_, 3)]);
          for (ui::MenuItem* item : items)
            if (item->name() == name) m = item, login = true;
        }
        note(QStringLiteral("menu %1 %2").arg(m->name(), m->plainCaption()));
        ui::user::pickMenu(*m);
        ui::Form* now = s.ended() ? nullptr : s.forms.activeForm();
        if (login && now && now->visible() && Chance(rng_, 70)) passwordBurst(*now);
        return;
      }
    }
    // Mostly the controls a user works with; now and then a label, frame or
    // shape (some of them answer clicks too).
    std::vector<ui::Control*> usable, inputs;
    for (ui::Control* c : form->controls())
      if (c->kind() != ui::Kind::Menu && c->usable()) {
        usable.push_back(c);
        if (c->takesFocus()) inputs.push_back(c);
      }
    if (!inputs.empty() && Chance(rng_, 85)) usable.swap(inputs);
    if (usable.empty() || Chance(rng_, 2)) {
      if (Chance(rng_, 50)) {
        note(QStringLiteral("click %1").arg(form->name()));
        ui::user::click(*form);
      } else {
        note(QStringLiteral("close %1").arg(form->name()));
        ui::user::closeWindow(*form);
      }
      return;
    }
    ui::Control& c = *usable[size_t(Pick(rng_, int(usable.size())))];
    const QString at = form->name() + u'.' + c.path();
    static const int keys[] = {ui::Key::Return, ui::Key::Return, ui::Key::Escape, ui::Key::Tab, ui::Key::Up,
                               ui::Key::Down, ui::Key::Left, ui::Key::Right, ui::Key::Delete, ui::Key::Back,
                               ui::Key::PageUp, ui::Key::PageDown, ui::Key::Home, ui::Key::End, ui::Key::Space,
                               ui::Key::F1};
    const int what = Pick(rng_, 10);
    switch (c.kind()) {
      case ui::Kind::TextBox: {
        auto& box = static_cast<ui::TextBox&>(c);
        if (what < 4) {
          const QString t = RandomText(rng_);
          note(QStringLiteral("type %1 \"%2\"").arg(at, ui::OneLine(t)));
          ui::user::type(box, t);
          return;
        }
        if (what < 5) {
          if (Chance(rng_, 50)) {
            note(QStringLiteral("clear %1").arg(at));
            ui::user::clear(box);
          } else {
            // A paste through a front end's own line edit: the text arrives
            // whole, past any KeyPress filter.
            const QString t = RandomText(rng_);
            const int caret = Pick(rng_, int(box.text().size()) + 1);
            const QString now = box.text().left(caret) + t + box.text().mid(caret);
            note(QStringLiteral("paste %1 \"%2\" at %3").arg(at, ui::OneLine(t)).arg(caret));
            ui::user::focus(box);
            if (box.hasFocus() && !box.locked()) ui::user::editText(box, now, int(caret + t.size()));
          }
          return;
        }
        break;
      }
      case ui::Kind::ListBox: {
        auto& list = static_cast<ui::ListBox&>(c);
        if (what < 5 && list.listCount() > 0) {
          const int i = Pick(rng_, list.listCount());
          const bool dbl = Chance(rng_, 25);
          note(QStringLiteral("%1 %2 %3").arg(dbl ? QStringLiteral("dblselect") : QStringLiteral("select"), at).arg(i));
          dbl ? ui::user::dblSelect(list, i) : ui::user::select(list, i);
          return;
        }
        break;
      }
      case ui::Kind::VScrollBar: {
        auto& bar = static_cast<ui::VScrollBar&>(c);
        if (what < 5) {
          const int v = bar.lowest() - 2 + Pick(rng_, bar.highest() - bar.lowest() + 5);
          note(QStringLiteral("scroll %1 %2").arg(at).arg(v));
          ui::user::scroll(bar, v);
          return;
        }
        break;
      }
      case ui::Kind::CheckBox:
      case ui::Kind::OptionButton:
        if (what < 5) {
          note(QStringLiteral("check %1").arg(at));
          ui::user::check(c);
          return;
        }
        break;
      default:
        break;
    }
    if (what < 7 && c.takesFocus()) {
      const int key = keys[Pick(rng_, int(std::size(keys)))];
      const int shift = Chance(rng_, 85) ? 0 : Chance(rng_, 50) ? ui::ShiftMask : ui::CtrlMask;
      note(QStringLiteral("key %1 %2 shift %3").arg(at).arg(key).arg(shift));
      ui::user::pressKey(c, key, shift);
    } else if (what < 8 || (what < 9 && Chance(rng_, 70))) {
      note(QStringLiteral("click %1").arg(at));
      ui::user::click(c);
    } else if (what < 9) {
      // A press or release alone (the mouse left the control between them).
      const int button = Chance(rng_, 80) ? ui::LeftButton : ui::RightButton;
      switch (Pick(rng_, 3)) {
        case 0: note(QStringLiteral("mousedown %1").arg(at)); ui::user::mouseDown(c, button); break;
        case 1: note(QStringLiteral("mouseup %1").arg(at)); ui::user::mouseUp(c, button); break;
        default: note(QStringLiteral("mousemove %1").arg(at)); ui::user::mouseMove(c, button); break;
      }
    } else {
      note(QStringLiteral("dblclick %1").arg(at));
      ui::user::dblClick(c);
    }
  }

  // The right password of a module panel: a data set's module passwords
  // start empty, so an emptied box and Enter let the user in (a changed
  // password keeps refusing, as it should).
  bool passwordBurst(ui::Form& form) {
    for (ui::Control* c : form.controls()) {
      if (c->kind() != ui::Kind::TextBox || !c->usable()) continue;
      auto& box = static_cast<ui::TextBox&>(*c);
      if (box.passwordChar().isNull() || box.locked()) continue;
      note(QStringLiteral("burst: clear %1.%2, Enter").arg(form.name(), box.path()));
      ui::user::clear(box);
      ui::user::pressKey(box, ui::Key::Return);
      return true;
    }
    return false;
  }

  // Every open box of the panel filled at once, mostly with plausible
  // figures (a number, a month, a code, a name) and now and then odd text,
  // each entry taken with Enter, then a click on one of its buttons: the
  // checks and saves of a panel run with all of its boxes set.
  bool fillBurst(ui::Form& form) {
    std::vector<ui::TextBox*> boxes;
    std::vector<ui::Control*> buttons;
    for (ui::Control* c : form.controls()) {
      if (!c->usable()) continue;
      if (c->kind() == ui::Kind::TextBox && !static_cast<ui::TextBox*>(c)->locked())
        boxes.push_back(static_cast<ui::TextBox*>(c));
      else if (c->kind() == ui::Kind::CommandButton)
        buttons.push_back(c);
    }
    if (boxes.empty()) return false;
    note(QStringLiteral("burst: fill %1 boxes of %2").arg(boxes.size()).arg(form.name()));
    for (ui::TextBox* box : boxes) {
      if (run_->s.ended() || run_->s.forms.activeForm() != &form) return true;
      if (!box->usable() || box->locked()) continue;
      QString t;
      switch (Pick(rng_, 6)) {
        case 0: t = QString::number(Pick(rng_, 100)); break;
        case 1: t = QString::number(Pick(rng_, 100000)) + QStringLiteral(".") + QString::number(Pick(rng_, 100)); break;
        case 2: t = QStringLiteral("2010.%1").arg(1 + Pick(rng_, 12)); break;
        case 3: t = QStringLiteral("10%1").arg(Pick(rng_, 100), 2, 10, QLatin1Char('0')); break;
        case 4: t = QStringLiteral("名称%1").arg(Pick(rng_, 10)); break;
        default: t = RandomText(rng_); break;
      }
      note(QStringLiteral("burst: type %1.%2 \"%3\"").arg(form.name(), box->path(), ui::OneLine(t)));
      ui::user::clear(*box);
      ui::user::type(*box, t);
      if (Chance(rng_, 60) && !run_->s.ended() && run_->s.forms.activeForm() == &form && box->usable())
        ui::user::pressKey(*box, ui::Key::Return);
    }
    if (run_->s.ended() || run_->s.forms.activeForm() != &form || buttons.empty()) return true;
    ui::Control& b = *buttons[size_t(Pick(rng_, int(buttons.size())))];
    if (b.usable()) {
      note(QStringLiteral("burst: click %1.%2").arg(form.name(), b.path()));
      ui::user::click(b);
    }
    return true;
  }

  // A two-line voucher typed as a bookkeeper would (a day, a summary, two
  // accounts of the default chart, an amount on each side, saved), so the
  // month gets vouchers and the windows that need them open. Now and then
  // the sides differ or a box gets odd text. Stops where a box is not open.
  bool voucherBurst(ui::Form& form) {
    static const char* const codes[] = {"1001", "1002", "1122", "2202", "6602", "5001", "9999"};
    const auto code = [&] { return QLatin1String(codes[Pick(rng_, int(std::size(codes)))]); };
    const QString amount = QString::number(1 + Pick(rng_, 5000));
    const QString other = Chance(rng_, 85) ? amount : RandomText(rng_);
    const struct { const char* path; QString text; } steps[] = {
        {"wb1", QString::number(1 + Pick(rng_, Chance(rng_, 90) ? 28 : 40))},
        {"wb3", QString()},
        {"wd41", QStringLiteral("摘要")},
        {"wb51", code()},
        {"wb6(1)", amount},
        {"wd42", QStringLiteral(".")},
        {"wb52", code()},
        {"wb6(2)", QString()},
        {"wb7(2)", other},
    };
    note(QStringLiteral("burst: voucher %1 / %2").arg(amount, ui::OneLine(other)));
    for (const auto& step : steps) {
      if (run_->s.ended() || run_->s.forms.activeForm() != &form) return true;
      auto* c = form.controlAt(QLatin1String(step.path));
      if (!c || c->kind() != ui::Kind::TextBox || !c->usable()) return true;
      auto& box = static_cast<ui::TextBox&>(*c);
      if (!box.locked()) {
        ui::user::clear(box);
        if (!step.text.isEmpty()) ui::user::type(box, step.text);
      }
      if (run_->s.ended() || run_->s.forms.activeForm() != &form || !box.usable()) return true;
      ui::user::pressKey(box, ui::Key::Return);
    }
    if (run_->s.ended() || run_->s.forms.activeForm() != &form) return true;
    if (auto* save = form.controlAt(QStringLiteral("an1")); save && save->usable()) {
      note(QStringLiteral("burst: click qvz4.an1"));
      ui::user::click(*save);
    }
    return true;
  }

  // A plausible piece of work on the account screen: a new code under an
  // existing account (or a new level-1 code) with a name, saved; or a pick of
  // a list line followed by a save (rename) or a deletion.
  bool chartBurst(ledger::qvz3& w) {
    if (!w.wb2.usable() || !w.Li1.usable()) return false;
    if (Chance(rng_, 30) && w.Li1.listCount() > 0) {
      const int i = Pick(rng_, w.Li1.listCount());
      note(QStringLiteral("burst: select qvz3.Li1 %1").arg(i));
      ui::user::select(w.Li1, i);
      if (Chance(rng_, 50)) {
        note(QStringLiteral("burst: click qvz3.an4"));
        ui::user::click(w.an4);
      } else {
        const QString name = RandomText(rng_);
        note(QStringLiteral("burst: type qvz3.wb1 \"%1\", click qvz3.an1").arg(ui::OneLine(name)));
        ui::user::type(w.wb1, name);
        ui::user::click(w.an1);
      }
      return true;
    }
    QString code;
    const ledger::Chart& chart = w.chart();
    if (chart.size() > 0 && Chance(rng_, 80)) {
      code = chart.code(Pick(rng_, chart.size()));
    }
    const int digits = code.isEmpty() ? 4 : 2;
    for (int k = 0; k < digits; ++k) code += QChar(u'0' + Pick(rng_, Chance(rng_, 50) ? 3 : 10));
    if (Chance(rng_, 10)) code = RandomText(rng_);
    const QString name = Chance(rng_, 70) ? QStringLiteral("科目") + code.right(2) : RandomText(rng_);
    note(QStringLiteral("burst: clear wb2, type qvz3.wb2 \"%1\" Enter, type qvz3.wb1 \"%2\" Enter, click an1")
             .arg(ui::OneLine(code), ui::OneLine(name)));
    ui::user::clear(w.wb2);
    ui::user::type(w.wb2, code);
    ui::user::pressKey(w.wb2, ui::Key::Return);
    ui::user::type(w.wb1, name);
    ui::user::pressKey(w.wb1, ui::Key::Return);
    ui::user::click(w.an1);
    return true;
  }

  Rng rng_;
  unsigned seed_;
  int step_ = 0;
  int restarts_ = 0;
  std::deque<QString> trail_;
  std::unique_ptr<MonkeyRun> run_;
};

// The check itself sees a sub-account before its parent, a counter past
// the end of the chart, an amount that is not a number and a temporary left.
TEST(MonkeyTest, FileCheckSeesFaults) {
  WorkFolder folder;
  ProgramRun run;
  run.startAndLogIn();
  run.startDataSet(QStringLiteral("2010.03"));
  run.s.files.closeAll();
  ASSERT_EQ(CheckDataFiles(4), QString());

  const QString zh = store::MonthFilePath(QLatin1String(store::StemAccounts), 2010, 3);
  auto first = ReadRecordOf<store::AccountRecord>(zh, 1);
  auto second = ReadRecordOf<store::AccountRecord>(zh, 2);
  second.accountCode = first.accountCode.trimmed() + QStringLiteral("01");
  second.openingDebit = std::nan("");
  WriteRecord(zh, 1, second);
  WriteRecord(zh, 2, first);
  QFile(store::DataPath(QStringLiteral("PZB2010.3"))).open(QIODevice::WriteOnly);
  QFile(store::DataPath(QStringLiteral("GX2010.3.tmp"))).open(QIODevice::WriteOnly);
  auto lbfs = ReadRecordOf<store::SystemRecord>(Data("lbfs"), 1);
  const int records = int(RecordsIn(zh, store::AccountRecord::kLength));
  lbfs.accountNextRecord = int16_t(records + 2);
  WriteRecord(Data("lbfs"), 1, lbfs);
  EXPECT_TRUE(CheckDataFiles(4).contains(QStringLiteral("beyond the file")));
  lbfs.accountNextRecord = int16_t(records + 1);
  WriteRecord(Data("lbfs"), 1, lbfs);

  const QString faults = CheckDataFiles(4);
  EXPECT_TRUE(faults.contains(QStringLiteral("temporary left: PZB2010.3"))) << faults.toStdString();
  EXPECT_TRUE(faults.contains(QStringLiteral("temporary left: GX2010.3.tmp"))) << faults.toStdString();
  EXPECT_TRUE(faults.contains(QStringLiteral("record 1 (") + second.accountCode.trimmed() +
                              QStringLiteral("): parent missing")))
      << faults.toStdString();
  EXPECT_TRUE(faults.contains(QStringLiteral("record 2 (") + first.accountCode.trimmed() +
                              QStringLiteral("): not after")))
      << faults.toStdString();
  EXPECT_TRUE(faults.contains(QStringLiteral(": amount nan"))) << faults.toStdString();
}

TEST(MonkeyTest, RandomUserNeverCrashesNorCorruptsTheFiles) {
  const int steps = EnvInt("VZ_MONKEY_STEPS", 3000);
  const int onlySeed = EnvInt("VZ_MONKEY_SEED", -1);
  std::vector<unsigned> seeds = {1, 2, 3, 4};
  if (onlySeed >= 0) seeds = {unsigned(onlySeed)};
  for (unsigned seed : seeds) {
    Monkey m(seed);
    const QString fault = m.walk(steps);
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    if (std::getenv("VZ_MONKEY_STEPS"))
      std::printf("seed %u: %d steps, %d restarts\n", seed, steps, m.restarts());
  }
}

}  // namespace
}  // namespace vz::test
