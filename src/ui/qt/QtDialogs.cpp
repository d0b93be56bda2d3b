#include "ui/qt/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

QWidget* QtDialogs::parent() const {
  if (parentWindow) {
    if (QWidget* w = parentWindow()) return w;
  }
  return QApplication::activeWindow();
}

MsgReply QtDialogs::messageBox(const QString& text, const QString& title, MsgButtons buttons,
                               int defaultButton, MsgIcon icon) {
  if (beforeShow) beforeShow();
  QMessageBox box(parent());
  box.setWindowTitle(title.isEmpty() ? QStringLiteral("vozuziru") : title);
  box.setText(text);
  box.setIcon(IconOf(icon));
  box.setTextFormat(Qt::PlainText);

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

  if (onBox) {
    DialogRecord rec;
    rec.title = title;
    rec.prompt = text;
    rec.buttons = buttons;
    rec.defaultButton = defaultButton;
    rec.reply = reply;
    onBox(rec);
  }
  return reply;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  if (beforeShow) beforeShow();
  QInputDialog dlg(parent());
  dlg.setWindowTitle(title.isEmpty() ? QStringLiteral("vozuziru") : title);
  dlg.setLabelText(prompt);
  dlg.setInputMode(QInputDialog::TextInput);
  dlg.setTextValue(defaultText);
  dlg.setOkButtonText(ButtonText(MsgReply::Ok));
  dlg.setCancelButtonText(ButtonText(MsgReply::Cancel));
  dlg.setMinimumWidth(360);
  const bool ok = dlg.exec() == QDialog::Accepted;
  const QString reply = ok ? dlg.textValue() : QString();

  if (onBox) {
    DialogRecord rec;
    rec.input = true;
    rec.title = title;
    rec.prompt = prompt;
    rec.defaultText = defaultText;
    rec.reply = ok ? MsgReply::Ok : MsgReply::Cancel;
    rec.inputText = reply;
    onBox(rec);
  }
  return reply;
}

}  // namespace vz::ui::qt
