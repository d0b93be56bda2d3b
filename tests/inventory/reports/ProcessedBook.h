#pragma once
// A construction firm's stock book run through the book's own steps: a
// catalogue in three categories (and one item outside them), two issuing and
// two sales departments, March's documents of every kind processed, the
// month-end, April's documents processed. The book is left open on March
// with the continuous ledger asked for, as the main window leaves it when a
// past month is picked.

#include "ReportFixture.h"

#include "inventory/GroupLists.h"
#include "inventory/StockProcessing.h"

namespace vz::inventory::testing {

inline void OpenStockBookAt(Session& s, int monthIndex) {
  store::CloseInventoryFiles(s.files);
  s.st.invMonthIndex = monthIndex;
  s.st.monthsToLatest = s.st.invLatestMonthIndex - monthIndex;
  store::OpenInventoryFiles(s.st, s.files);
}

inline void BuildProcessedBook(Session& s) {
  using namespace store;
  StockMonth empty;
  WriteBook(s, {empty}, 1);
  s.st.companyName = QStringLiteral("宏达建筑工程有限公司");
  StockBook book(s.files, s.st);
  struct I {
    const char* code;
    const char16_t* name;
    const char16_t* spec;
    const char16_t* unit;
    double qty, amount;
  } const items[] = {
      // Sizes with signs and letters beside their figures (Φ × ± μ Ⅱ ≥ ℃),
      // which the printouts keep in one word with them.
      {"1001", u"螺纹钢", u"HRB400 Φ25", u"吨", 12, 49200},
      {"1002", u"圆钢", u"Q235 Φ12", u"吨", 6, 23100},
      {"1003", u"角钢", u"L50×5±0.4", u"吨", 2, 7900},
      {"1009", u"水泥", u"P.O 42.5", u"吨", 40, 14400},
      {"1010", u"黄砂", u"中砂μf2.6", u"吨", 80, 6400},
      {"1013", u"扣件", u"直角Ⅱ型", u"套", 2000, 13000},
      {"1014", u"脚手架钢管", u"Φ48×3.5", u"米", 3000, 51000},
      {"9001", u"柴油", u"0#闪点≥55℃", u"公斤", 500, 3750},
  };
  for (const I& i : items) {
    const int r = book.addItem({QString::fromLatin1(i.code), QString::fromUtf16(i.name), QString::fromUtf16(i.spec),
                                QString::fromUtf16(i.unit), 0});
    auto rec = book.item(r);
    rec.openingQty = i.qty;
    rec.openingAmount = i.amount;
    book.putItem(r, rec);
  }
  GroupFile chb(s.files, s.st);
  auto category = [](int n, const char16_t* name, const char* first, const char* last) {
    GroupEntry g;
    g.number = n;
    g.name = QString::fromUtf16(name);
    g.firstCode = CategoryCodeField(QString::fromLatin1(first));
    g.lastCode = CategoryCodeField(QString::fromLatin1(last));
    return g;
  };
  auto dept = [](int n, const char16_t* name) {
    GroupEntry g;
    g.number = n;
    g.name = QString::fromUtf16(name);
    return g;
  };
  chb.save(GroupKind::Categories, {category(1, u"钢材", "1001", "1008"), category(2, u"地材及水泥", "1009", "1012"),
                                   category(3, u"周转材料", "1013", "1099")});
  chb.save(GroupKind::IssueDepartments, {dept(3, u"第一项目部"), dept(4, u"第二项目部")});
  chb.save(GroupKind::SalesDepartments, {dept(5, u"门市部"), dept(6, u"批发部")});

  auto line = [](int kind, int month, int day, const char* number, const char* code, double qty, double price,
                 int dept = 0, double extra = 0) {
    auto l = Line(kind, day, QString::fromLatin1(number), QString::fromLatin1(code), qty, price, 0, dept);
    l.documentMonth = static_cast<int16_t>(month);
    l.extraAmount = extra;
    return l;
  };
  book.appendLines({line(1, 3, 2, "1", "1001", 20, 4080, 0, 320), line(1, 3, 2, "1", "1002", 10, 3850),
                    line(1, 3, 3, "2", "1009", 100, 355), line(2, 3, 5, "3", "1002", 2, 3850),
                    line(6, 3, 6, "4", "1001", 15, 0, 3), line(6, 3, 6, "4", "1009", 60, 0, 3),
                    line(6, 3, 8, "5", "1014", 800, 0, 4), line(7, 3, 12, "6", "1001", 1.5, 0, 3),
                    line(4, 3, 10, "7", "1002", 4, 4300, 5), line(4, 3, 11, "8", "1010", 30, 95, 6),
                    line(4, 3, 11, "9", "9001", 100, 8.2, 9), line(5, 3, 14, "10", "1002", 1, 4300, 5),
                    line(3, 3, 15, "11", "1003", 3, 3900), line(8, 3, 18, "12", "1013", 500, 6.4),
                    line(9, 3, 20, "13", "1010", -2, 80)});
  for (int d = 1; d <= 24; ++d)
    book.appendLines({line(6, 3, d, QString::number(100 + d).toLatin1().constData(), "1001", 0.5, 0, d % 2 ? 3 : 4)});
  RunProcessing(s.files, s.st);
  RunMonthEnd(s.files, s.st);
  book.appendLines({line(1, 4, 3, "1", "1001", 10, 4150), line(6, 4, 9, "2", "1001", 8, 0, 3),
                    line(4, 4, 16, "3", "1001", 1, 4500, 5)});
  RunProcessing(s.files, s.st);
  OpenStockBookAt(s, 1);
  s.st.continuousPrint = ContinuousItemLedger;
}

}  // namespace vz::inventory::testing
