#include "ui/qt/QtDialogs.h"

#include "ui/qt/BusyCursor.h"

#include "ui/Style.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace vz::ui::qt {

QString ButtonText(MsgReply r) {
  switch (r) {
    case MsgReply::Ok: return QStringLiteral("确定");
    case MsgReply::Cancel: return QStringLiteral("取消");
    case MsgReply::Yes: return QStringLiteral("是(&Y)");
    case MsgReply::No: return QStringLiteral("否(&N)");
  }
  return {};
}

namespace {

// A box has a title and a close box (its escape button), nothing to resize.
constexpr Qt::WindowFlags BoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

QMessageBox::ButtonRole RoleOf(MsgReply r) {
  switch (r) {
    case MsgReply::Ok: return QMessageBox::AcceptRole;
    case MsgReply::Cancel: return QMessageBox::RejectRole;
    case MsgReply::Yes: return QMessageBox::YesRole;
    case MsgReply::No: return QMessageBox::NoRole;
  }
  return QMessageBox::AcceptRole;
}

QMessageBox::Icon IconOf(MsgIcon i) {
  switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The widest line of a box's text in the box's label font, in pixels.
int WidestLine(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

// A box is as wide as its text: QMessageBox wraps a long text at a width of
// its own (a third of a small screen), which cuts a line that has no place to
// break, such as a file's path. Its label is given the width of its widest
// line (short questions such as "确实要退出吗？" at least a comfortable
// 240 px), up to the screen's width less the icon and the margins; only a
// line wider than the screen still wraps.
void FitBoxToText(QMessageBox& box, const QString& text) {
  int width = WidestLine(box.font(), text);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    width = WidestLine(label->font(), text);
  int limit = 1000;
  if (const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen())
    limit = screen->availableGeometry().width() - 140;
  width = std::clamp(width + 4, 240, std::max(240, limit));
  box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(width));
}

}  // namespace

QWidget* QtDialogs::parent() const {
  if (parentWindow) {
    if (QWidget* w = parentWindow()) return w;
  }
  return QApplication::activeWindow();
}

void QtDialogs::answered(const DialogRecord& rec) const {
  if (onBox) onBox(rec);
}

MsgReply QtDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                               int defaultButton, MsgIcon icon) {
  if (beforeShow) beforeShow();
  const busy::Pause normalCursor;  // the user answers with the normal cursor
  QMessageBox box(parent());
  box.setWindowFlags(BoxFlags);
  box.setWindowTitle(WindowTitle(title));
  box.setText(text);
  box.setIcon(IconOf(icon));
  box.setTextFormat(Qt::PlainText);
  FitBoxToText(box, text);

  const std::vector<MsgReply> replies = ButtonsOf(buttons);
  const MsgReply def = DefaultReply(buttons, defaultButton);
  std::map<QAbstractButton*, MsgReply> byButton;
  QPushButton* escape = nullptr;
  for (MsgReply r : replies) {
    QPushButton* b = box.addButton(ButtonText(r), RoleOf(r));
    byButton[b] = r;
    if (r == def) box.setDefaultButton(b);
    if (r == MsgReply::Cancel || (r == MsgReply::No && !escape)) escape = b;
  }
  if (replies.size() == 1) escape = static_cast<QPushButton*>(byButton.begin()->first);
  if (escape) box.setEscapeButton(escape);
  box.exec();

  MsgReply reply = escape ? byButton[escape] : def;
  if (auto it = byButton.find(box.clickedButton()); it != byButton.end()) reply = it->second;

  DialogRecord rec = DialogRecord::Message(text, title, buttons, defaultButton);
  rec.reply = reply;
  answered(rec);
  return reply;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  if (beforeShow) beforeShow();
  const busy::Pause normalCursor;  // the user answers with the normal cursor
  // A one-line box: the prompt, the text field (its default text selected),
  // 确定 (Enter) and 取消 (Escape, or the close box).
  QDialog dlg(parent(), BoxFlags);
  dlg.setWindowTitle(WindowTitle(title));
  dlg.setObjectName(QStringLiteral("inputBox"));
  auto* layout = new QVBoxLayout(&dlg);
  layout->setContentsMargins(18, 16, 18, 14);
  layout->setSpacing(10);
  auto* label = new QLabel(prompt, &dlg);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* edit = new QLineEdit(defaultText, &dlg);
  edit->setObjectName(QStringLiteral("inputText"));
  edit->selectAll();
  layout->addWidget(edit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(ButtonText(MsgReply::Ok), &dlg);
  auto* cancel = new QPushButton(ButtonText(MsgReply::Cancel), &dlg);
  ok->setDefault(true);
  ok->setMinimumWidth(88);
  cancel->setMinimumWidth(88);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
  edit->setMinimumWidth(340);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  edit->setFocus();
  const bool accepted = dlg.exec() == QDialog::Accepted;
  const QString reply = accepted ? edit->text() : QString();

  DialogRecord rec = DialogRecord::Input(prompt, title, defaultText);
  rec.reply = accepted ? MsgReply::Ok : MsgReply::Cancel;
  rec.inputText = reply;
  answered(rec);
  return reply;
}

QString WindowTitle(const QString& title) {
  return title.isEmpty() ? style::ProgramName : title;
}

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, WindowTitle(QString()), text);
  box.setTextFormat(Qt::PlainText);
  FitBoxToText(box, text);
  box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace vz::ui::qt
