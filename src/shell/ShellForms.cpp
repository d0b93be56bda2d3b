/*
 * Registers the three built shell windows, then a placeholder for each listed name that no
 * registered form holds yet. A form already registered under that name is kept and no placeholder
 * is made for it.
 */
#include "shell/ShellForms.h"

#include "session/Session.h"
#include "shell/PlaceholderWindow.h"
#include "shell/qvz1.h"
#include "shell/qvz2.h"
#include "shell/qvz6.h"

namespace vz::shell {

void RegisterForms(Session& s) {
  s.forms.make<qvz1>(s);
  s.forms.make<qvz2>(s);
  s.forms.make<qvz6>(s);
  for (const PlaceholderSpec& p : PlaceholderWindows())
    if (!s.forms.find(QString::fromUtf8(p.name)))
      s.forms.make<PlaceholderWindow>(s, QString::fromUtf8(p.name), QString::fromUtf8(p.caption));
}

}  // namespace vz::shell
