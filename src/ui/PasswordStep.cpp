#include "ui/PasswordStep.h"

#include "store/Gbk.h"
#include "store/PasswordField.h"

namespace vz::ui {

void SetUpPasswordBox(TextBox& box) {
  box.setMaxLength(store::kPasswordFieldBytes);
  box.setPasswordChar(QChar('*'));
}

bool PasswordFieldHolds(const QString& entry) {
  const QString kept = store::CutToByteWidth(entry, store::kPasswordFieldBytes);
  const QByteArray bytes = store::EncodeGbk(kept);
  return store::DecodeGbk(bytes.constData(), static_cast<int>(bytes.size())) == kept;
}

bool TakePasswordEntry(TextBox& box, const QString& storedField) {
  const bool accepted = store::PasswordMatches(storedField, box.text());
  box.setText(QString());
  if (!accepted) box.SetFocus();
  return accepted;
}

std::optional<QString> TakeNewPassword(TextBox& box) {
  const QString entry = box.text();
  box.setText(QString());
  if (!PasswordFieldHolds(entry)) {
    box.SetFocus();
    return std::nullopt;
  }
  return store::PasswordFieldText(entry);
}

}  // namespace vz::ui
