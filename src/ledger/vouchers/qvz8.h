#pragma once
// qvz8 "会计账务管理": the month's vouchers under review.
//
//   fm1  " 记账凭证情况表": one row per voucher (qvz8Table.h), 22 rows at a
//        time over the bar gd; a click on a row's number box wb(r) opens the
//        voucher in fm2.
//   fm2  the voucher laid out as a printed voucher: seven lines over the bar
//        gg, totals, the amount in words, the signatures; 下一张 / 上一张 page
//        along the table and back to it past either end; 退 出 back to it.
//
// Opened by 凭证浏览 (35, read only) or 记账凭证审核 (22, after the
// audit/closing password): then 审核确认 writes the name in ww41 into every
// line of the shown voucher (a blank name takes the audit away), and a click
// in the empty ww41 brings back the last name confirmed.

#include "ledger/vouchers/qvz8Table.h"
#include "ui/Form.h"
#include "ui/GridWindow.h"

#include <QHash>

#include <vector>

namespace vz {
struct Session;
}

namespace vz::ledger {

class qvz8 : public ui::Form {
 public:
  static constexpr int kTableRows = 22;
  static constexpr int kViewRows = 7;

  explicit qvz8(Session& s);

  // --- fm1: the situation table ---------------------------------------
  ui::Frame fm1{this, "fm1"};
  ui::Shape fm1Band{&fm1, "fm1Band"};  // decoration
  ui::Line fm1Rule{&fm1, "fm1Rule"};   // decoration
  ui::Label bqTitle{&fm1, "bqTitle"};  // " 记账凭证情况表"
  ui::Label wq1{&fm1, "wq1"};          // company
  ui::Label wq2{&fm1, "wq2"};          // year
  ui::Label wqYear{&fm1, "wqYear"};    // "年"
  ui::Label wq3{&fm1, "wq3"};          // month
  ui::Label wqMonth{&fm1, "wqMonth"};  // "月"
  ui::Label bqUnit{&fm1, "bqUnit"};    // "单位：元 "
  ui::Label bq12{&fm1, "bq12"};        // how to open a voucher
  ui::Shape tableOutline{&fm1, "tableOutline"};  // decoration: the table's frame
  ui::ControlArray<ui::Label> head{&fm1, "head", 1, 11};  // column heads
  ui::ControlArray<ui::Label> bq1{&fm1, "bq1", 1, kTableRows};    // 月
  ui::ControlArray<ui::Label> bq2{&fm1, "bq2", 1, kTableRows};    // 日
  ui::ControlArray<ui::Label> bq3{&fm1, "bq3", 1, kTableRows};    // 类别
  ui::ControlArray<ui::TextBox> wb{&fm1, "wb", 1, kTableRows};    // 编号: click opens
  ui::ControlArray<ui::Label> bq5{&fm1, "bq5", 1, kTableRows};    // 摘要
  ui::ControlArray<ui::Label> bq6{&fm1, "bq6", 1, kTableRows};    // 借方科目
  ui::ControlArray<ui::Label> bq7{&fm1, "bq7", 1, kTableRows};    // 金额
  ui::ControlArray<ui::Label> bq8{&fm1, "bq8", 1, kTableRows};    // 贷方科目
  ui::ControlArray<ui::Label> bq9{&fm1, "bq9", 1, kTableRows};    // 金额
  ui::ControlArray<ui::Label> bq10{&fm1, "bq10", 1, kTableRows};  // 笔数
  ui::ControlArray<ui::Label> bq11{&fm1, "bq11", 1, kTableRows};  // 审核
  ui::VScrollBar gd{&fm1, "gd"};
  ui::CommandButton an4{&fm1, "an4"};  // "退 出"

  // --- fm2: the voucher view -------------------------------------------
  ui::Frame fm2{this, "fm2"};
  ui::Shape fm2Band{&fm2, "fm2Band"};  // decoration
  ui::Line fm2Rule{&fm2, "fm2Rule"};   // decoration
  ui::Label bbTitle{&fm2, "bbTitle"};  // "记 账 凭 证"
  ui::Label bq22{&fm2, "bq22"};        // company
  ui::Label bb2{&fm2, "bb2"};          // year
  ui::Label bbYear{&fm2, "bbYear"};
  ui::Label bb3{&fm2, "bb3"};          // month
  ui::Label bbMonth{&fm2, "bbMonth"};
  ui::TextBox ww1{&fm2, "ww1"};        // day
  ui::Label bbDay{&fm2, "bbDay"};
  ui::Label bbCategory{&fm2, "bbCategory"};
  ui::TextBox ww2{&fm2, "ww2"};        // category
  ui::Label bbNumber{&fm2, "bbNumber"};
  ui::TextBox ww3{&fm2, "ww3"};        // number
  ui::Shape viewOutline{&fm2, "viewOutline"};  // decoration: the lines' frame
  ui::ControlArray<ui::Label> vhead{&fm2, "vhead", 1, 5};  // column heads
  ui::ControlArray<ui::Label> xh1{&fm2, "xh1", 1, kViewRows};
  ui::ControlArray<ui::TextBox> ww4{&fm2, "ww4", 1, kViewRows};  // summary
  ui::ControlArray<ui::TextBox> ww5{&fm2, "ww5", 1, kViewRows};  // account code
  ui::ControlArray<ui::Label> ww8{&fm2, "ww8", 1, kViewRows};    // full name
  ui::ControlArray<ui::Label> ww9{&fm2, "ww9", 1, kViewRows};    // management name
  ui::ControlArray<ui::TextBox> ww6{&fm2, "ww6", 1, kViewRows};  // debit
  ui::ControlArray<ui::TextBox> ww7{&fm2, "ww7", 1, kViewRows};  // credit
  ui::VScrollBar gg{&fm2, "gg"};
  ui::Label bbTotal{&fm2, "bbTotal"};  // "           合    计"
  ui::Label bb12{&fm2, "bb12"};
  ui::Label bb13{&fm2, "bb13"};
  ui::Label bb11{&fm2, "bb11"};        // amount in words
  ui::Label bbCashier{&fm2, "bbCashier"};
  ui::Label ww44{&fm2, "ww44"};        // cashier
  ui::Label bbSupervisor{&fm2, "bbSupervisor"};
  ui::TextBox ww40{&fm2, "ww40"};      // supervisor
  ui::Label bbAuditor{&fm2, "bbAuditor"};
  ui::TextBox ww41{&fm2, "ww41"};      // auditor
  ui::Label bbPreparer{&fm2, "bbPreparer"};
  ui::TextBox ww42{&fm2, "ww42"};      // preparer
  ui::Label bbAttach{&fm2, "bbAttach"};
  ui::TextBox ww43{&fm2, "ww43"};      // attachments
  ui::Label bbSheets{&fm2, "bbSheets"};
  ui::Label bb22{&fm2, "bb22"};        // audit hint
  ui::CommandButton an6{&fm2, "an6"};  // "审核确认"
  ui::CommandButton an1{&fm2, "an1"};  // "下一张"
  ui::CommandButton an5{&fm2, "an5"};  // "上一张"
  ui::CommandButton an2{&fm2, "an2"};  // "退 出"

  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void gd_Change();
  void wb_Click(int index);
  void an4_Click();
  void gg_Change();
  void an1_Click();
  void an5_Click();
  void an2_Click();
  void an6_Click();
  void ww41_Click();

  // --- state, for the tests --------------------------------------------
  const std::vector<VoucherTableRow>& rows() const { return rows_; }
  int shownIndex() const { return shownIndex_; }  // 0-based row, -1 none
  int shownRow() const { return shownRow_; }
  const ShownVoucher& shown() const { return shown_; }

 private:
  bool auditMode() const;
  QString rowCell(int row, int column) const;
  void showTable();  // completes the rows on show, then shows them
  void openRow(int index);  // shows voucher rows_[index] in fm2
  void showViewRows();
  void clearView();
  void backToTable();

  Session& s_;
  ui::GridWindow table_;
  std::vector<VoucherTableRow> rows_;
  LeafNames names_;
  ShownVoucher shown_;
  int shownIndex_ = -1;
  int shownRow_ = 0;
  QString lastAuditorName_;  // kept while the program runs
  bool numberHint_ = true;    // "双击调阅凭证" in the empty number boxes, until a scroll or exit
};

}  // namespace vz::ledger
