#pragma once
// A construction firm's stock catalogue: sixteen items of steel, cement and
// site materials, three categories, the issuing and the sales departments,
// written into the open stock book as the program saves them.

#include "inventory/GroupLists.h"
#include "inventory/StockFiles.h"
#include "session/Session.h"

#include <QString>
#include <QStringList>

namespace vz::inventory::testing {

inline void FillFirmStock(Session& s) {
  StockBook book(s.files, s.st);
  const QStringList names = {"螺纹钢", "圆钢", "角钢", "槽钢", "工字钢", "钢板", "镀锌管", "焊管",
                             "水泥", "黄砂", "碎石", "红砖", "木方", "胶合板", "扣件", "脚手架钢管"};
  // Sizes with the signs and letters a size holds beside its figures (Φ δ ×
  // ± ≥ № ″ ㎡ μ Ⅱ), which a printout must keep in one word with them.
  const QStringList specs = {"HRB400 Φ25", "Q235 Φ12", "L50×5", "[10", "№20a", "δ=10±0.5", "DN50 2″", "DN100",
                             "P.O 42.5", "中砂μf2.6", "5-31.5", "MU10≥10MPa", "50×100", "18mm 2.98㎡", "直角Ⅱ型",
                             "Φ48×3.5"};
  const QStringList units = {"吨", "吨", "吨", "吨", "吨", "吨", "米", "米",
                             "吨", "吨", "吨", "块", "根", "张", "套", "米"};
  for (int i = 0; i < names.size(); ++i)
    book.addItem({QString::number(1001 + i), names[i], specs[i], units[i], 120.5 * (i + 1) + 0.25 * i});
  GroupFile chb(s.files, s.st);
  GroupEntry a, b, c;
  a.number = 1; a.name = QStringLiteral("钢材"); a.firstCode = CategoryCodeField("1001"); a.lastCode = CategoryCodeField("1008");
  b.number = 2; b.name = QStringLiteral("地材及水泥"); b.firstCode = CategoryCodeField("1009"); b.lastCode = CategoryCodeField("1012");
  c.number = 3; c.name = QStringLiteral("周转材料及低值易耗品"); c.firstCode = CategoryCodeField("1013"); c.lastCode = CategoryCodeField("1099");
  chb.save(GroupKind::Categories, {a, b, c});
  auto Department = [](int number, const QString& name) {
    GroupEntry e;
    e.number = number;
    e.name = name;
    return e;
  };
  chb.save(GroupKind::IssueDepartments, {Department(3, QStringLiteral("第一项目部")), Department(4, QStringLiteral("第二项目部")),
                                         Department(7, QStringLiteral("机械队"))});
  chb.save(GroupKind::SalesDepartments, {Department(5, QStringLiteral("门市部")), Department(6, QStringLiteral("批发部"))});
}

}  // namespace vz::inventory::testing
