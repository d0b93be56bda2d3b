/*
 * Plays a line-based test script against the program and writes a transcript to out_. Commands
 * that need no running program (restart, print-log, answer, expect-file, expect-bytes) are handled
 * first. The rest name FORM or FORM.CONTROL and either check what is shown or act through the
 * host's ScriptInput. A failed check prints FAILED and play goes on, but the final status becomes
 * 1. A line that cannot be played prints CANNOT PLAY and stops the script with 2, and an exception
 * stops it with 1. TraceProcedures wraps each event procedure so that a trace stream logs every
 * procedure with its script line.
 */
#include "ui/ScriptPlayer.h"

#include "ui/UserInput.h"  // KeyCodeOf

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <type_traits>

namespace vz::ui {

namespace {

// TEXT: a double-quoted string with \" \\ \n, or the text as it stands.
std::optional<QString> ParseText(const QString& raw, QString* error) {
  // Unquoted text is returned whole, blanks and any '#' included. Only a quoted string ends at its
  // closing quote and may be followed by a comment. Example: "a\"b" # x gives a"b.
  if (!raw.startsWith(u'"')) return raw;
  QString out;
  int i = 1;
  for (; i < raw.size(); ++i) {
    QChar c = raw[i];
    if (c == u'"') break;
    // A backslash as the last character is kept as it is. The loop then runs out without a closing
    // quote, so the line is refused.
    if (c == u'\\' && i + 1 < raw.size()) {
      QChar n = raw[++i];
      if (n == u'"' || n == u'\\') out += n;
      else if (n == u'n') out += u'\n';
      else {
        *error = QStringLiteral("unknown escape \\%1").arg(n);
        return std::nullopt;
      }
      continue;
    }
    out += c;
  }
  // Reaching the end means no unescaped quote closed the string.
  if (i >= raw.size()) {
    *error = QStringLiteral("missing closing quote");
    return std::nullopt;
  }
  // After the closing quote, only blanks or a '#' comment may follow.
  QString after = raw.mid(i + 1).trimmed();
  if (!after.isEmpty() && !after.startsWith(u'#')) {
    *error = QStringLiteral("text after the closing quote");
    return std::nullopt;
  }
  return out;
}

// Splits off the first word; rest is what follows the one blank after it.
QString TakeWord(const QString& s, QString* rest) {
  // The split is at the first single blank only, so further blanks stay at the front of rest.
  // Example: "type  X" gives "type" and " X".
  int sp = int(s.indexOf(u' '));
  if (sp < 0) {
    *rest = QString();
    return s;
  }
  *rest = s.mid(sp + 1);
  return s.left(sp);
}

QString LeftTrimmed(const QString& s) {
  int i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
  return s.mid(i);
}

// An argument that is not TEXT: blanks and a trailing comment dropped.
QString Plain(const QString& s) {
  QString t = s;
  // A comment needs a blank before its '#', so "#5" stays whole while "12 # pages" gives "12".
  int hash = int(t.indexOf(QStringLiteral(" #")));
  if (hash >= 0) t = t.left(hash);
  return t.trimmed();
}

// Turns a key name into a key code and shift mask. Shift+ and Ctrl+ prefixes may be stacked in any
// order and case: "ctrl+Shift+Tab" gives Key::Tab with both masks set.
std::optional<std::pair<int, int>> KeyByName(QString name) {
  int shift = 0;
  for (;;) {
    // The length test keeps a bare "Shift+" or "Ctrl+" from being stripped to nothing. It then
    // fails the lookup below.
    if (name.startsWith(QStringLiteral("Shift+"), Qt::CaseInsensitive) && name.size() > 6) {
      shift |= ShiftMask;
      name = name.mid(6);
    } else if (name.startsWith(QStringLiteral("Ctrl+"), Qt::CaseInsensitive) && name.size() > 5) {
      shift |= CtrlMask;
      name = name.mid(5);
    } else {
      break;
    }
  }
  static const std::map<QString, int> names = {
      {"enter", Key::Return},    {"return", Key::Return}, {"escape", Key::Escape}, {"esc", Key::Escape},
      {"tab", Key::Tab},         {"up", Key::Up},         {"down", Key::Down},     {"left", Key::Left},
      {"right", Key::Right},     {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
      {"home", Key::Home},       {"end", Key::End},       {"delete", Key::Delete}, {"del", Key::Delete},
      {"backspace", Key::Back},  {"space", Key::Space},   {"shift", Key::Shift},   {"ctrl", Key::Control},
      {"control", Key::Control}, {"insert", Key::Insert},
  };
  QString lower = name.toLower();
  if (auto it = names.find(lower); it != names.end()) {
    // Naming a modifier key also sets its own mask, since the key is held while it is pressed.
    if (it->second == Key::Shift) shift |= ShiftMask;
    if (it->second == Key::Control) shift |= CtrlMask;
    return std::pair{it->second, shift};
  }
  // "f1" to "f12" count up from Key::F1. "f13", "f0" or "fx" fall through to the next test.
  if (lower.size() >= 2 && lower[0] == u'f') {
    bool ok = false;
    int n = lower.mid(1).toInt(&ok);
    if (ok && n >= 1 && n <= 12) return std::pair{Key::F1 + n - 1, shift};
  }
  // A single character reaches this point only with a modifier prefix, such as "Ctrl+A". KeyCodeOf
  // may add its own Shift for a capital or a shifted mark.
  if (name.size() == 1 && shift) {
    int s = 0;
    int code = user::KeyCodeOf(name[0], &s);
    return std::pair{code, shift | s};
  }
  return std::nullopt;
}

// The text a transcript may show: a password box shows its mask.
QString Visible(const Control& c) {
  // A masked box shows one mask character per character typed, so a transcript gives the entry's
  // length but never its text.
  if (c.kind() == Kind::TextBox) {
    auto& t = static_cast<const TextBox&>(c);
    if (!t.passwordChar().isNull()) return QString(t.text().size(), t.passwordChar());
  }
  return c.displayText();
}

// A list item's text with its leading blanks and marks put aside.
QString WithoutMarks(const QString& s) {
  // Skips every character that is not a letter or digit. Example: "  > Cash" gives "Cash".
  int i = 0;
  while (i < s.size() && !s[i].isLetterOrNumber()) ++i;
  return s.mid(i);
}

// Blanks between the digits are allowed. An odd digit count, or a non-hex character (which fromHex
// skips), leaves the byte count at something other than half the digit count, so ok turns false.
QByteArray ParseHex(QString s, bool* ok) {
  s.remove(u' ');
  *ok = s.size() % 2 == 0;
  QByteArray r = QByteArray::fromHex(s.toLatin1());
  if (r.size() * 2 != s.size()) *ok = false;
  return r;
}

// "what: why", or what alone when there is no why.
QString Joined(const QString& what, const QString& why) { return why.isEmpty() ? what : what + QStringLiteral(": ") + why; }

using Note = std::function<void(const QString&)>;

// The procedure bound to ev, if any, made to tell `note` its name and its
// first `shown` values (all when -1) before it runs.
template <class... A>
void Traced(Event<A...>& ev, const QString& name, const Note& note, int shown = -1) {
  // An event with no procedure stays empty, so tracing never adds a handler where the program has
  // none.
  if (!ev) return;
  // The original procedure moves into the wrapper. The note is made before the procedure runs, so
  // it comes ahead of the procedures this one sets off.
  ev = [inner = std::move(ev), name, note, shown](A... a) {
    QStringList line{name, QString::number(a)...};
    // shown counts values after the name. Example: shown 2 on (button, shift, x, y) gives "name
    // button shift".
    note(line.mid(0, shown < 0 ? line.size() : shown + 1).join(u' '));
    inner(std::forward<A>(a)...);
  };
}

// Every event of a control or of a control array.
template <class T>
void TracedEvents(T& x, const QString& prefix, const Note& note) {
  Traced(x.Click, prefix + QStringLiteral("Click"), note);
  Traced(x.DblClick, prefix + QStringLiteral("DblClick"), note);
  Traced(x.GotFocus, prefix + QStringLiteral("GotFocus"), note);
  Traced(x.LostFocus, prefix + QStringLiteral("LostFocus"), note);
  Traced(x.Change, prefix + QStringLiteral("Change"), note);
  Traced(x.Scroll, prefix + QStringLiteral("Scroll"), note);
  Traced(x.KeyDown, prefix + QStringLiteral("KeyDown"), note);
  Traced(x.KeyUp, prefix + QStringLiteral("KeyUp"), note);
  Traced(x.KeyPress, prefix + QStringLiteral("KeyPress"), note);
  // The mouse's button and shift (an array's index first), not the point:
  // each player picks its own point in the control, and no window looks at it.
  const int mouseValues = std::is_base_of_v<ControlArrayBase, T> ? 3 : 2;
  Traced(x.MouseDown, prefix + QStringLiteral("MouseDown"), note, mouseValues);
  Traced(x.MouseUp, prefix + QStringLiteral("MouseUp"), note, mouseValues);
  Traced(x.MouseMove, prefix + QStringLiteral("MouseMove"), note, mouseValues);
}

}  // namespace

// The form hook keeps any earlier handler and calls it after the note. The set makes sure each
// control array is wrapped once, however many of its members the forms list.
void TraceProcedures(FormRegistry& forms, const Note& note) {
  // The form's own procedures, from where the window model runs them; a
  // mouse procedure's button and shift, not its point, as the controls'.
  forms.onFormProcedure = [inner = std::move(forms.onFormProcedure), note](Form& f, const QString& procedure,
                                                                           const QList<int>& values) {
    // Only a Form_Mouse procedure is cut to its first two values. Every other form procedure shows
    // all of its values.
    const qsizetype shown = procedure.startsWith(QStringLiteral("Form_Mouse")) ? 2 : values.size();
    QStringList line{f.name() + u'.' + procedure};
    for (qsizetype i = 0; i < shown && i < values.size(); ++i) line << QString::number(values[i]);
    note(line.join(u' '));
    if (inner) inner(f, procedure, values);
  };
  std::set<ControlArrayBase*> arrays;
  for (Form* f : forms.all()) {
    for (Control* c : f->controls()) {
      TracedEvents(*c, f->name() + u'.' + c->path() + u'.', note);
      if (ControlArrayBase* a = c->array(); a && arrays.insert(a).second)
        TracedEvents(*a, f->name() + u'.' + a->name() + u'.', note);
    }
  }
}

// Reports finished jobs in the order they were started. It stops at the first job that has not
// ended, so a later finished job waits until the jobs before it end.
std::vector<int> ScriptHost::takeFinishedPrintJobs() {
  std::vector<int> r;
  const auto& jobs = printer_.jobs();
  while (reportedJobs_ < jobs.size() && jobs[reportedJobs_].ended) r.push_back(jobs[reportedJobs_++].pageCount);
  return r;
}

// loggedLines_ is the count already handed out, so each call returns only the lines added since
// the last one.
QStringList ScriptHost::takePrintLog() {
  QStringList all = printer_.printLog();
  QStringList r = all.mid(loggedLines_);
  loggedLines_ = all.size();
  return r;
}

// Every dialog box the program opens goes into the transcript. A scripted answer that the box
// cannot take fails the current line.
ScriptPlayer::ScriptPlayer(ScriptHost& host, QTextStream& out) : host_(host), out_(out) {
  host_.dialogs().onBox = [this](const DialogRecord& r) {
    say(r.transcriptLine());
    if (!r.mismatch.isEmpty()) fail(QStringLiteral("the answer %1 does not fit this box").arg(r.mismatch));
  };
}

// Drops the hook, so the host's dialogs never call into a destroyed player.
ScriptPlayer::~ScriptPlayer() { host_.dialogs().onBox = nullptr; }

void ScriptPlayer::say(const QString& line) {
  out_ << line << '\n';
  out_.flush();
}

// Sets failed_, so play goes on with the next line but ends with status 1.
void ScriptPlayer::fail(const QString& why) {
  failed_ = true;
  say(QStringLiteral("FAILED line %1: %2\n  %3").arg(lineNo_).arg(line_.trimmed(), why));
}

// Returning Unplayable makes play stop with status 2 after this line.
ScriptPlayer::Outcome ScriptPlayer::unplayable(const QString& why) {
  say(QStringLiteral("CANNOT PLAY line %1: %2\n  %3").arg(lineNo_).arg(line_.trimmed(), why));
  return Outcome::Unplayable;
}

// Runs a start or restart. With a trace open, it hooks every window set the host builds during the
// start. The rollback puts onBuilt back afterwards.
void ScriptPlayer::starting(const std::function<void()>& start) {
  if (!trace_) {
    start();
    return;
  }
  const auto attach = [this](FormRegistry& forms) {
    // Each trace line holds the script line number, a tab and the procedure with its values.
    TraceProcedures(forms, [this](const QString& procedure) { *trace_ << lineNo_ << '\t' << procedure << '\n'; });
  };
  const int builds = host_.builds();
  const QScopedValueRollback<std::function<void(FormRegistry&)>> traced(host_.onBuilt, attach);
  start();
  // A host that does not say when its windows are built: traced from here.
  if (host_.builds() == builds) attach(host_.forms());
}

QString ScriptPlayer::focusElsewhere(const QString& target, Control& c) {
  Form* active = host_.forms().activeForm();
  Control* has = active ? active->activeControl() : nullptr;
  if (active == &c.form() && has == &c && user::reachable(c)) return host_.input().focusDisagreement(c);
  const QString where = has ? active->name() + u'.' + has->path()
                        : active ? QStringLiteral("no control of %1").arg(active->name())
                                 : QStringLiteral("no window");
  return QStringLiteral("%1 does not have the focus (it is on %2)").arg(target, where);
}

void ScriptPlayer::afterAction() {
  for (int pages : host_.takeFinishedPrintJobs()) say(QStringLiteral("print: %1 pages").arg(pages));
  // endedSaid_ makes "ended" appear once per run. restart clears it.
  if (host_.forms().ended() && !endedSaid_) {
    endedSaid_ = true;
    say(QStringLiteral("ended"));
  }
}

// Returns the host's ScriptEnd status when one is thrown, 1 after an exception or a failed check,
// 2 after an unplayable line, and 0 otherwise.
int ScriptPlayer::play(const QString& script) {
  QStringList lines = script.split(u'\n');
  std::optional<int> endStatus;  // a host ended the script (ScriptEnd)
  auto guarded = [&](auto&& action) -> bool {
    try {
      action();
      return true;
    } catch (const ScriptEnd& e) {
      endStatus = e.status;
      return false;
    } catch (const std::exception& e) {
      say(QStringLiteral("stopped: %1").arg(QString::fromUtf8(e.what())));
      failed_ = true;
      // The program is told to quit after an error. A second exception from quitting is swallowed
      // so the stop is still reported.
      try {
        host_.quit();
      } catch (...) {
      }
      return false;
    }
  };
  // An orderly stop (an error out of the program, as a file that cannot be
  // read or written) ends the script there with status 1: the program has
  // ended, so the lines after it could only be reported as unplayable.
  if (!guarded([&] { starting([&] { host_.start(); }); })) {
    if (endStatus) return *endStatus;
    afterAction();
    return 1;
  }
  afterAction();
  for (const QString& raw : lines) {
    // Blank lines and comment lines still count, so lineNo_ matches the line numbers in the file.
    ++lineNo_;
    line_ = raw;
    // Drops the carriage return of a CRLF file.
    if (line_.endsWith(u'\r')) line_.chop(1);
    QString t = line_.trimmed();
    if (t.isEmpty() || t.startsWith(u'#')) continue;
    Outcome o = Outcome::Ok;
    const bool ran = guarded([&] { o = playLine(line_); });
    // A ScriptEnd returns at once, before any print jobs or the end are reported.
    if (endStatus) return *endStatus;
    // A fault that the program did not show turns a played line into an unplayable one. It is
    // taken even when the line threw, so it is not left over for the next line.
    if (const QString fault = host_.input().takeFault(); ran && !fault.isEmpty()) o = unplayable(fault);
    afterAction();
    if (!ran) return 1;
    if (o == Outcome::Unplayable) return 2;
  }
  return failed_ ? 1 : 0;
}

ScriptPlayer::Outcome ScriptPlayer::playLine(const QString& rawLine) {
  QString line = LeftTrimmed(rawLine);
  QString rest;
  QString cmd = TakeWord(line, &rest);
  FormRegistry& forms = host_.forms();

  // --- commands that need no running program ---------------------------
  if (cmd == QLatin1String("restart")) {
    starting([&] { host_.restart(); });
    endedSaid_ = false;
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("print-log")) {
    for (const QString& l : host_.takePrintLog()) say(l);
    return Outcome::Ok;
  }
  // Hands the answer to the scripted dialogs for a box the program opens later. Only input carries
  // text, in TEXT form.
  if (cmd == QLatin1String("answer")) {
    QString arg;
    QString kind = TakeWord(LeftTrimmed(rest), &arg);
    ScriptedDialogs& d = host_.dialogs();
    if (kind == QLatin1String("yes")) d.yes();
    else if (kind == QLatin1String("no")) d.no();
    else if (kind == QLatin1String("ok")) d.ok();
    else if (kind == QLatin1String("cancel")) d.cancel();
    else if (kind == QLatin1String("input-cancel")) d.inputCancel();
    else if (kind == QLatin1String("input")) {
      QString err;
      auto text = ParseText(arg, &err);
      if (!text) return unplayable(err);
      d.input(*text);
    } else {
      return unplayable(QStringLiteral("answer takes yes, no, ok, cancel, input TEXT or input-cancel"));
    }
    return Outcome::Ok;
  }
  // Backslashes become slashes, so paths written with either separator work on every platform.
  if (cmd == QLatin1String("expect-file") || cmd == QLatin1String("expect-bytes")) {
    QString arg;
    QString path = TakeWord(rest, &arg);
    path.replace(u'\\', u'/');
    QFileInfo info(path);
    if (cmd == QLatin1String("expect-file")) {
      QString want = Plain(arg);
      bool ok = false;
      qint64 size = want.toLongLong(&ok);
      // A negative size stands for missing. Example: "-1" passes when the file does not exist.
      if (!ok && want != QLatin1String("missing") && want != QLatin1String("folder"))
        return unplayable(QStringLiteral("expect-file takes a size, missing or folder"));
      QString found = !info.exists() ? QStringLiteral("missing")
                      : info.isDir() ? QStringLiteral("folder")
                                     : QString::number(info.size());
      QString wanted = ok ? (size < 0 ? QStringLiteral("missing") : QString::number(size)) : want;
      if (found != wanted) fail(QStringLiteral("found %1").arg(found));
      return Outcome::Ok;
    }
    QString hex;
    QString offText = TakeWord(Plain(arg), &hex);
    bool okOff = false, okHex = false;
    qint64 offset = offText.toLongLong(&okOff);
    QByteArray want = ParseHex(hex, &okHex);
    // An empty hex string is refused, as is a negative offset.
    if (!okOff || !okHex || offset < 0 || want.isEmpty())
      return unplayable(QStringLiteral("expect-bytes takes a path, an offset and hex digits"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      fail(QStringLiteral("cannot read %1").arg(path));
      return Outcome::Ok;
    }
    QByteArray found;
    // A seek that fails, or a file shorter than offset plus length, leaves fewer bytes than
    // wanted, so the check fails and shows the bytes that were found.
    if (f.seek(offset)) found = f.read(want.size());
    if (found != want) fail(QStringLiteral("found %1").arg(QString::fromLatin1(found.toHex(' '))));
    return Outcome::Ok;
  }

  // --- the rest act on or look at the windows ----------------------------
  static const QStringList known = {"type",   "clear",     "key",    "click",          "dblclick",
                                    "mousedown", "mouseup", "mousemove", "select",     "dblselect",
                                    "scroll", "check",     "menu",   "expect",         "expect-visible",
                                    "expect-hidden", "expect-focus", "show"};
  // Unknown commands are reported before the ended check, so a typing slip in a command is named
  // as such even after the program has ended.
  if (!known.contains(cmd)) return unplayable(QStringLiteral("unknown command %1").arg(cmd));
  if (forms.ended()) return unplayable(QStringLiteral("the program has ended"));

  // The path is made of captions joined by '/', such as "File/Open". It is looked up in the active
  // window's menu bar, or else in the first visible window that has one. Only visible items match,
  // compared with blanks trimmed.
  if (cmd == QLatin1String("menu")) {
    QStringList path = Plain(rest).split(u'/');
    Form* owner = forms.activeForm();
    if (!owner || owner->menuBar().empty()) {
      owner = nullptr;
      for (Form* f : forms.all())
        if (f->visible() && !f->menuBar().empty()) {
          owner = f;
          break;
        }
    }
    if (!owner) return unplayable(QStringLiteral("no window with a menu is on show"));
    std::vector<MenuItem*> level = owner->menuBar();
    MenuItem* item = nullptr;
    for (const QString& cap : path) {
      item = nullptr;
      for (MenuItem* m : level)
        if (m->plainCaption().trimmed() == cap.trimmed() && m->visible()) {
          item = m;
          break;
        }
      if (!item) return unplayable(QStringLiteral("no menu item %1").arg(cap));
      level = item->items();
    }
    host_.input().pickMenu(*item);
    return Outcome::Ok;
  }

  QString targetText;
  QString target = TakeWord(rest, &targetText);
  if (target.isEmpty()) return unplayable(QStringLiteral("%1 needs FORM.CONTROL").arg(cmd));
  int dot = int(target.indexOf(u'.'));
  QString formName = dot < 0 ? target : target.left(dot);
  Form* form = forms.find(formName);
  if (!form) return unplayable(QStringLiteral("no window %1").arg(formName));
  Control* c = nullptr;
  if (dot >= 0) {
    c = form->controlAt(target.mid(dot + 1));
    if (!c) return unplayable(QStringLiteral("no control %1 in %2").arg(target.mid(dot + 1), formName));
  }
  // With no control named, only the window has to be visible.
  auto onShow = [&] { return form->visible() && (!c || c->shown()); };

  // --- looking -----------------------------------------------------------
  if (cmd == QLatin1String("expect-visible") || cmd == QLatin1String("expect-hidden")) {
    bool want = cmd == QLatin1String("expect-visible");
    if (onShow() != want) fail(want ? QStringLiteral("it is hidden") : QStringLiteral("it is visible"));
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("expect-focus")) {
    if (!c) return unplayable(QStringLiteral("expect-focus needs FORM.CONTROL"));
    Control* has = form->activeControl();
    // A hidden window counts as having no focused control.
    if (has != c || !form->visible())
      fail(QStringLiteral("the focus is on %1").arg(has && form->visible() ? formName + u'.' + has->path()
                                                                           : QStringLiteral("no control of %1").arg(formName)));
    else if (QString other = host_.input().focusDisagreement(*c); !other.isEmpty())
      fail(other);
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("expect")) {
    if (!c) return unplayable(QStringLiteral("expect needs FORM.CONTROL"));
    QString err;
    auto want = ParseText(targetText, &err);
    if (!want) return unplayable(err);
    // The comparison uses the real text, but the report shows Visible, so a password box's text
    // never reaches the transcript.
    if (c->displayText() != *want) fail(QStringLiteral("found \"%1\"").arg(OneLine(Visible(*c))));
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("show")) {
    auto showOne = [&](Control& x) {
      QString name = formName + u'.' + x.path();
      if (x.kind() == Kind::ListBox) {
        auto& l = static_cast<ListBox&>(x);
        for (int i = 0; i < l.listCount(); ++i) say(QStringLiteral("%1[%2] = %3").arg(name).arg(i).arg(OneLine(l.list(i))));
        return;
      }
      say(QStringLiteral("%1 = %2").arg(name, OneLine(Visible(x))));
    };
    if (c) {
      showOne(*c);
    } else {
      // Without a control, every shown control that has display text is listed, menus excepted. A
      // control with empty text is skipped, but a list is always listed, item by item.
      for (Control* x : form->controls())
        if (x->kind() != Kind::Menu && x->shown() && x->hasDisplayText() &&
            (x->kind() == Kind::ListBox || !x->displayText().isEmpty()))
          showOne(*x);
    }
    return Outcome::Ok;
  }

  // --- acting --------------------------------------------------------------
  if (!onShow()) return unplayable(QStringLiteral("%1 is not on show").arg(target));
  ScriptInput& in = host_.input();
  static const std::map<QString, ScriptInput::Mouse> mice = {
      {"click", ScriptInput::Mouse::Click}, {"dblclick", ScriptInput::Mouse::DblClick},
      {"mousedown", ScriptInput::Mouse::Down}, {"mouseup", ScriptInput::Mouse::Up},
      {"mousemove", ScriptInput::Mouse::Move}};
  const auto mouse = mice.find(cmd);
  // A bare window name takes only the mouse commands. These act on the window's own surface.
  if (!c) {
    if (mouse == mice.end()) return unplayable(QStringLiteral("%1 needs FORM.CONTROL").arg(cmd));
    in.mouse(*form, mouse->second);
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("type") || cmd == QLatin1String("clear")) {
    if (c->kind() != Kind::TextBox) return unplayable(QStringLiteral("%1 is not a text box").arg(target));
    auto& box = static_cast<TextBox&>(*c);
    if (cmd == QLatin1String("clear")) {
      if (!in.clear(box)) fail(Joined(QStringLiteral("the box did not keep the focus"), focusElsewhere(target, box)));
      return Outcome::Ok;
    }
    QString err;
    auto text = ParseText(targetText, &err);
    if (!text) return unplayable(err);
    if (!in.type(box, *text))
      fail(Joined(QStringLiteral("the typing did not all reach the box"), focusElsewhere(target, box)));
    return Outcome::Ok;
  }
  if (cmd == QLatin1String("key")) {
    if (!c->takesFocus()) return unplayable(QStringLiteral("%1 takes no keys").arg(target));
    QString name = targetText;
    // A single character is kept exactly, '#' included. Anything longer loses its blanks and
    // comment.
    if (name.size() != 1) name = Plain(name);
    // A lone blank is not typed. It goes through KeyByName, finds no name, and is refused as an
    // unknown key, so Space has to be named.
    const bool typed = name.size() == 1 && name != QLatin1String(" ");
    std::optional<std::pair<int, int>> key;
    if (!typed) {
      key = KeyByName(name);
      if (!key) return unplayable(QStringLiteral("unknown key %1").arg(name));
    }
    // A key goes where the focus is: the script gives the control the focus
    // first, as a user does.
    if (const QString elsewhere = focusElsewhere(target, *c); !elsewhere.isEmpty()) return unplayable(elsewhere);
    const bool sent = typed ? in.typeChar(*c, name[0]) : in.pressKey(*c, key->first, key->second);
    if (!sent) return unplayable(Joined(QStringLiteral("the key did not reach %1").arg(target), focusElsewhere(target, *c)));
    return Outcome::Ok;
  }
  if (mouse != mice.end()) in.mouse(*c, mouse->second);
  else if (cmd == QLatin1String("check")) {
    if (c->kind() != Kind::CheckBox && c->kind() != Kind::OptionButton)
      return unplayable(QStringLiteral("%1 is not a check box or option button").arg(target));
    in.check(*c);
  } else if (cmd == QLatin1String("scroll")) {
    if (c->kind() != Kind::VScrollBar) return unplayable(QStringLiteral("%1 is not a scroll bar").arg(target));
    bool ok = false;
    int v = Plain(targetText).toInt(&ok);
    if (!ok) return unplayable(QStringLiteral("scroll needs a whole number"));
    in.scroll(static_cast<VScrollBar&>(*c), v);
  } else if (cmd == QLatin1String("select") || cmd == QLatin1String("dblselect")) {
    if (c->kind() != Kind::ListBox) return unplayable(QStringLiteral("%1 is not a list").arg(target));
    auto& list = static_cast<ListBox&>(*c);
    // A quoted argument is kept whole for ParseText. Otherwise the argument is a number, used as
    // an index, or plain text.
    QString arg = targetText.startsWith(u'"') ? targetText : Plain(targetText);
    bool isNumber = false;
    int index = arg.toInt(&isNumber);
    if (!isNumber) {
      QString err;
      auto text = ParseText(arg, &err);
      if (!text) return unplayable(err);
      index = -1;
      for (int i = 0; i < list.listCount() && index < 0; ++i)
        if (WithoutMarks(list.list(i)).startsWith(*text) || list.list(i).startsWith(*text)) index = i;
      if (index < 0) return unplayable(QStringLiteral("no item beginning with \"%1\"").arg(*text));
    } else if (index < 0 || index >= list.listCount()) {
      return unplayable(QStringLiteral("no item %1 (the list holds %2)").arg(index).arg(list.listCount()));
    }
    in.select(list, index, cmd == QLatin1String("dblselect"));
  }
  return Outcome::Ok;
}

}  // namespace vz::ui
