/*
 * Holds the built-in tables a new data set is seeded with, and the writers that put them into the
 * open record files. Each writer walks one constant table. For each entry it reads the target
 * record, sets only the fields that entry names and writes the record back, so untouched fields
 * keep their bytes. Texts go through FieldText, which turns an empty cell into one blank.
 * DefaultAccounts exposes the chart as QStrings built once from the same kAccounts array the
 * writer uses, so the offered defaults and the written records come from one source.
 */
#include "shell/DefaultTables.h"

#include "store/RecordFiles.h"
#include "store/Records.h"

#include <iterator>
#include <optional>

namespace vz::shell {
namespace {

using store::AccountRecord;
using store::PayrollRecord;
using store::StatementRow;

// Table cells are UTF-8 literals, and every text written or exposed passes through here. An empty
// literal gives an empty QString, which DefaultAccounts keeps as an unwritten flag.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A text to be written into a field. An empty table cell means a field of
// blanks: a single blank is blank-filled to the same bytes, and unlike an
// empty string it can never be taken for a field that was never written.
QString FieldText(const char* utf8) { return *utf8 ? U(utf8) : QStringLiteral(" "); }

// One balance-sheet row: its two captions (both always written; "" is
// written as blanks).
struct CaptionRow {
  // Entry i of kCaptions is written to statement record i+1. An empty left or right cell still
  // overwrites that caption, with blanks.
  const char* left;
  const char* right;
};

// Statement records 1..38.
constexpr CaptionRow kCaptions[] = {
    {"流动资产:", "流动负债:"},
    {"  货币资金", "  短期借款"},
    {"  短期投资", "  应付票据"},
    {"  应收票据", "  应付账款"},
    {"  应收账款", "  预收账款"},
    {"  减:坏账准备", "其中:已结算尚未完工工程款"},
    {"  应收账款净额", "  其他应付款"},
    {"  预付账款", "  应付工资"},
    {"  应收补贴款", "  应付福利费"},
    {"  其他应收款", "  应缴税金"},
    {"  存 货", "  应付利润"},
    {"  其中:已完工尚未结算款", "  其他应缴款"},
    {"  待摊费用", "  预提费用"},
    {"  待处理流动资产净损失", "  一年内到期的流动负债"},
    {"  一年内到期的长期债券投资", "  其他流动负债"},
    {"  其他流动资产", ""},
    {"  流动资产合计", "  流动负债合计"},
    {"长期投资:", "长期负债:"},
    {"  长期投资", "  长期借款"},
    {"固定资产:", "  应付债券"},
    {"  固定资产原值", "  长期应付款"},
    {"  减:累计折旧", "  其他长期负债"},
    {"  固定资产净值", "  其中:住房周转金"},
    {"  固定资产清理", ""},
    {"  工程物资", "  长期负债合计"},
    {"  在建工程", "递延税项"},
    {"  待处理固定资产净损失", "  递延税款贷项"},
    {"  固定资产合计", ""},
    {"无形资产及其他资产", "  负债合计"},
    {"  无形资产", "所有者权益"},
    {"  长期待摊费用", "  实收资本"},
    {"  其他长期资产", "  资本公积"},
    {"  其中:临时设施", "  盈余公积"},
    {"", "  其中:公益金"},
    {"  无形资产及其他资产合计", "  未分配利润"},
    {"递延税项:", "  所有者权益合计"},
    {"  递延税款借项", ""},
    {"资产合计", "负债及所有者权益合计"},
};

// Pins the table to the 38 records that WriteDefaultStatementCaptions loops over with r-1
// indexing. If a row is added or dropped without changing that loop, the build fails instead of
// reading past the array.
static_assert(std::size(kCaptions) == 38);

// One formula field of one statement record. Which side it lands on is decided by the array it
// sits in, through the left flag passed to WriteFormulas.
struct Formula {
  // 1-based statement record number, passed unchanged to files.read and files.write.
  int record;
  const char* text;  // "" is written as blanks
};

// Balance sheet, left side, in the order they are written.
constexpr Formula kLeftFormulas[] = {
    {2, "#1001#1002"},
    {5, "+1122+2202"},
    {6, "#1241"},
    {8, "+1123+2205"},
    {10, "+1231+2241"},
    {11, "#1402#1403#1406#1411#1431#1461"},
    {12, ""},
    {21, "#1601"},
    {22, "#1602"},
    {25, "#1605#1608"},
    {26, "#1604#1607"},
    {32, "#1616#1617#1618#1619"},
    {33, "#1616#1617#1618#1619"},
};

// Balance sheet, right side.
constexpr Formula kRightFormulas[] = {
    {4, "+1122+2202"},
    {5, "+1123+2205"},
    {7, "+1231+2241"},
    {8, "#2211"},
    {10, "#2221"},
    {13, "#2401"},
    {31, "#4001"},
    {32, "#4002"},
    {33, "#4101"},
    {35, "#4103#4104"},
};

// Income statement (left formula of records 41..56; 45, 49, 51 and 55 are
// not written).
constexpr Formula kIncomeFormulas[] = {
    {41, "+6001"},      {42, "-6401"}, {43, "-6601"}, {44, "-6405"},
    {46, "+6051-6402"}, {47, "-6602"}, {48, "-6603"}, {50, "+6111"},
    {52, "+6301"},      {53, "-6711"}, {54, "+6901"}, {56, "-6801"},
};

// One chart entry. Its position in kAccounts gives its record number (entry 0 is record 1), so the
// array order is the written record order.
struct AccountRow {
  const char* code;
  const char* name;
  // Written only when non-empty. Otherwise the record keeps what it held.
  const char* journal;     // "" = not written
  const char* management;  // "" = not written
};

// Account records 1..133, in code order.
constexpr AccountRow kAccounts[] = {
    {"1001", "库存现金", "R", ""},
    {"1002", "银行存款", "", ""},
    {"1122", "应收账款", "", "x"},
    {"1123", "预付账款", "", "x"},
    {"1231", "其他应收款", "", "x"},
    {"1241", "坏账准备", "", ""},
    {"124101", "应收账款", "", ""},
    {"124102", "其他应收款", "", ""},
    {"1402", "在途物资", "", ""},
    {"1403", "原材料", "", ""},
    {"140301", "主要材料", "", ""},
    {"140302", "辅助材料", "", ""},
    {"1406", "库存商品", "", ""},
    {"1411", "委托加工物资", "", ""},
    {"1431", "周转材料", "", ""},
    {"143101", "在库周转材料", "", ""},
    {"143102", "在用周转材料", "", ""},
    {"143103", "周转材料摊销", "", ""},
    {"1461", "存货跌价准备", "", ""},
    {"1531", "长期应收款", "", ""},
    {"1601", "固定资产", "", ""},
    {"160101", "房屋及建筑物", "", ""},
    {"160102", "施工机械", "", ""},
    {"160103", "运输设备", "", ""},
    {"160106", "其他固定资产", "", ""},
    {"160107", "非生产用固定资产", "", ""},
    {"160108", "土地", "", ""},
    {"1602", "累计折旧", "", ""},
    {"1603", "固定资产减值准备", "", ""},
    {"1604", "在建工程", "", ""},
    {"160401", "人工费", "", ""},
    {"160402", "材料费", "", ""},
    {"160403", "机械使用费", "", ""},
    {"160404", "其他直接费", "", ""},
    {"1605", "工程物资", "", ""},
    {"160501", "专用物资", "", ""},
    {"160502", "专用设备", "", ""},
    {"1607", "在建工程减值准备", "", ""},
    {"1608", "工程物资减值准备", "", ""},
    {"1616", "临时设施", "", ""},
    {"1617", "临时设施摊销", "", ""},
    {"1618", "临时设施清理", "", ""},
    {"1619", "临时设施减值准备", "", ""},
    {"2202", "应付账款", "", "x"},
    {"2205", "预收账款", "", "x"},
    {"220501", "预收工程款", "", "x"},
    {"220502", "预收备料款", "", "x"},
    {"220503", "预收销货款", "", "x"},
    {"2211", "应付职工薪酬", "", ""},
    {"2213", "应付福利费", "", ""},
    {"221301", "提取福利费", "", ""},
    {"221302", "医疗保险费", "", ""},
    {"221304", "工伤医疗费", "", ""},
    {"221305", "其他", "", ""},
    {"2221", "应交税费", "", ""},
    {"222101", "应交增值税", "", ""},
    {"222103", "应交营业税", "", ""},
    {"222104", "应交消费税", "", ""},
    {"222105", "应交资源税", "", ""},
    {"222106", "应交所得税", "", ""},
    {"222107", "应交土地增值税", "", ""},
    {"222108", "应交城市维护建设税", "", ""},
    {"2241", "其他应付款", "", "x"},
    {"2401", "预提费用", "", ""},
    {"4001", "实收资本", "", ""},
    {"4002", "资本公积", "", ""},
    {"400201", "资本（股本）溢价", "", ""},
    {"400202", "股权投资", "", ""},
    {"400207", "其他资本公积", "", ""},
    {"4101", "盈余公积", "", ""},
    {"410101", "法定盈余公积", "", ""},
    {"410102", "任意盈余公积", "", ""},
    {"410103", "法定公益金", "", ""},
    {"4103", "本年利润", "", ""},
    {"410301", "主营业务收入", "", ""},
    {"410302", "主营业务成本", "", ""},
    {"410303", "主营业务税金及附加", "", ""},
    {"410304", "其他业务收入", "", ""},
    {"410305", "其他业务支出", "", ""},
    {"410306", "营业费用", "", ""},
    {"410307", "管理费用", "", ""},
    {"410308", "财务费用", "", ""},
    {"410311", "营业外收入", "", ""},
    {"410312", "营业外支出", "", ""},
    {"410314", "所得税", "", ""},
    {"4104", "利润分配", "", ""},
    {"410401", "提取法定盈余公积", "", ""},
    {"410402", "提取法定公益金", "", ""},
    {"410403", "提取储备基金", "", ""},
    {"410404", "提取企业发展基金", "", ""},
    {"410405", "提取职工奖励及福利基金", "", ""},
    {"410409", "提取任意盈余公积", "", ""},
    {"410410", "应付普通股股利", "", ""},
    {"410411", "转作资本的普通股股利", "", ""},
    {"410415", "未分配利润", "", ""},
    {"5201", "劳务成本", "", "z"},
    {"5401", "工程施工", "", "z"},
    {"540101", "合同成本", "", "z"},
    {"540102", "合同毛利", "", "z"},
    {"5402", "工程结算", "", "z"},
    {"5403", "机械作业", "", "z"},
    {"6001", "主营业务收入", "", ""},
    {"6051", "其他业务收入", "", ""},
    {"6111", "投资收益", "", ""},
    {"6301", "营业外收入", "", ""},
    {"6401", "主营业务成本", "", "z"},
    {"6402", "其他业务支出", "", "z"},
    {"6405", "营业税金及附加", "", "z"},
    {"6601", "销售费用", "", "z"},
    {"6602", "管理费用", "", ""},
    {"660201", "公司经费", "", ""},
    {"660202", "工会经费", "", ""},
    {"660203", "职工教育经费", "", ""},
    {"660204", "劳动保险费", "", ""},
    {"660205", "失业保险费", "", ""},
    {"660207", "税金", "", ""},
    {"660208", "技术转让开发费", "", ""},
    {"660209", "无形资产摊销", "", ""},
    {"660210", "业务招待费", "", ""},
    {"660211", "坏账准备", "", ""},
    {"660212", "存货跌价准备", "", ""},
    {"660213", "存货盘亏（减盘盈）", "", ""},
    {"660214", "上级管理费", "", ""},
    {"660215", "其他", "", ""},
    {"6603", "财务费用", "", ""},
    {"660301", "利息支出", "", ""},
    {"660302", "利息收入", "", ""},
    {"660303", "手续费", "", ""},
    {"660304", "汇兑净损失", "", ""},
    {"660305", "其他", "", ""},
    {"6711", "营业外支出", "", ""},
    {"6801", "所得税", "", ""},
    {"6901", "以前年度损益调整", "", ""},
};

// Ties the chart to kDefaultAccountCount, which bounds the writer's loop and sizes the reserve in
// DefaultAccounts. With 133 entries, the account counter the caller stores becomes 134.
static_assert(std::size(kAccounts) == kDefaultAccountCount);

// One record of the payroll item table. A null pointer or an empty
// optional means "not written"; "" is written as blanks.
struct PayrollRow {
  // Payroll record number. The numbers not listed (26..31, 33..52, 54..60, 70, 79, 80) are neither
  // read nor written.
  int record;
  const char* label;
  const char* flag;
  // Stored as itemValue only when present. For example, record 20 gets 100.0, while record 18
  // keeps whatever value it held.
  std::optional<double> value;
};

// Records 1..25, 32, 53, 61..69, 71..78, 81, in the order they are written.
const PayrollRow kPayroll[] = {
    {1, "基本工资", "*", {}},
    {2, "病假工资", "*", {}},
    {3, "加班工资", "*", {}},
    {4, "", "*", {}},
    {5, "", "*", {}},
    {6, "绩效奖", "-", {}},
    {7, "", nullptr, {}},
    {8, "", nullptr, {}},
    {9, "", nullptr, {}},
    {10, "交通补助", "1", {}},
    {11, "", "1", {}},
    {12, "", "1", {}},
    {13, "", "1", {}},
    {14, "", "2", {}},
    {15, "", "3", 21.0},
    {16, "住房公积", nullptr, 21.0},
    {17, "医疗保险", nullptr, 21.0},
    {18, "养老保险", nullptr, {}},
    {19, "企业房金", "g", {}},
    {20, "所得税", "g", 100.0},
    {21, "个人欠款", "g", 1.0},
    {22, "", "q", {}},
    {23, "", "g", {}},
    {24, "", "g", {}},
    {25, nullptr, nullptr, 1.0},
    {32, nullptr, nullptr, 0.7},
    {53, nullptr, nullptr, 0.05},
    {61, nullptr, nullptr, 0.05},
    {62, nullptr, nullptr, 0.1},
    {63, nullptr, nullptr, 0.15},
    {64, nullptr, nullptr, 0.2},
    {65, nullptr, nullptr, 0.25},
    {66, nullptr, nullptr, 0.3},
    {67, nullptr, nullptr, 0.35},
    {68, nullptr, nullptr, 0.4},
    {69, nullptr, nullptr, 0.45},
    {71, nullptr, nullptr, 500.0},
    {72, nullptr, nullptr, 1500.0},
    {73, nullptr, nullptr, 3000.0},
    {74, nullptr, nullptr, 15000.0},
    {75, nullptr, nullptr, 20000.0},
    {76, nullptr, nullptr, 20000.0},
    {77, nullptr, nullptr, 20000.0},
    {78, nullptr, nullptr, 20000.0},
    {81, nullptr, nullptr, 2000.0},
};

// Applies one formula array in order. Each step is a read-modify-write of a single record, so
// captions written earlier and the other side's formula survive. The left flag picks which formula
// field is replaced.
void WriteFormulas(store::RecordFiles& files, const Formula* begin, const Formula* end, bool left) {
  for (const Formula* f = begin; f != end; ++f) {
    auto row = files.read<StatementRow>(store::FileStatementRows, f->record);
    (left ? row.leftFormula : row.rightFormula) = FieldText(f->text);
    files.write(store::FileStatementRows, f->record, row);
  }
}

}  // namespace

// Records 1..38 are each read whole and written back with both captions replaced. For example,
// record 16 gets its left caption and a blank right one, because its right cell is empty.
void WriteDefaultStatementCaptions(store::RecordFiles& files) {
  for (int r = 1; r <= 38; ++r) {
    auto row = files.read<StatementRow>(store::FileStatementRows, r);
    row.leftCaption = FieldText(kCaptions[r - 1].left);
    row.rightCaption = FieldText(kCaptions[r - 1].right);
    // Only the first six records get a signature field. FieldText("") writes it as a single blank
    // rather than leaving the bytes it had.
    if (r <= 6) row.signatureText = FieldText("");
    files.write(store::FileStatementRows, r, row);
  }
}

void WriteDefaultAccounts(store::RecordFiles& files) {
  // Record r takes kAccounts[r-1]. The static_assert makes the loop bound equal the array length,
  // so the index stays in range.
  for (int r = 1; r <= kDefaultAccountCount; ++r) {
    const AccountRow& a = kAccounts[r - 1];
    auto rec = files.read<AccountRecord>(store::FileAccounts, r);
    rec.accountCode = FieldText(a.code);
    rec.accountName = FieldText(a.name);
    // The flags use U, not FieldText, so an empty cell leaves the field untouched instead of
    // blanking it. Only 1001 gets a journal flag, and only the rows marked x or z get a management
    // flag.
    if (*a.journal) rec.journalFlag = U(a.journal);
    if (*a.management) rec.managementFlag = U(a.management);
    files.write(store::FileAccounts, r, rec);
  }
}

// Three passes run in a fixed order: left balance-sheet formulas, right ones, then income formulas
// into the left field of records 41..56. Records 5, 8, 10, 32 and 33 appear in both balance-sheet
// passes. Each write touches one side only, so they end up with both formulas.
void WriteDefaultStatementFormulas(store::RecordFiles& files) {
  WriteFormulas(files, std::begin(kLeftFormulas), std::end(kLeftFormulas), true);
  WriteFormulas(files, std::begin(kRightFormulas), std::end(kRightFormulas), false);
  WriteFormulas(files, std::begin(kIncomeFormulas), std::end(kIncomeFormulas), true);
}

void WriteDefaultStatementRows(store::RecordFiles& files) {
  WriteDefaultStatementCaptions(files);
  WriteDefaultStatementFormulas(files);
}

// Walks kPayroll in array order, reading and writing each listed record once. Within a record, a
// null label, a null flag or an empty value each leave that field as read. Record 25, for example,
// only gets itemValue 1.0.
void WriteDefaultPayrollTable(store::RecordFiles& files) {
  for (const PayrollRow& p : kPayroll) {
    auto rec = files.read<PayrollRecord>(store::FilePayroll, p.record);
    if (p.label) rec.itemLabel = FieldText(p.label);
    if (p.flag) rec.itemFlag = FieldText(p.flag);
    if (p.value) rec.itemValue = *p.value;
    files.write(store::FilePayroll, p.record, rec);
  }
}

// Built on the first call through a function-local static, which C++ initialises once even with
// concurrent callers. Later calls return the same vector, so references to it stay valid for the
// program's life.
const std::vector<DefaultAccount>& DefaultAccounts() {
  static const std::vector<DefaultAccount> accounts = [] {
    std::vector<DefaultAccount> v;
    v.reserve(kDefaultAccountCount);
    // Empty cells stay empty here (U, not FieldText), so an empty journalFlag or managementFlag
    // means that flag is not written.
    for (const AccountRow& a : kAccounts) v.push_back({U(a.code), U(a.name), U(a.journal), U(a.management)});
    return v;
  }();
  return accounts;
}

}  // namespace vz::shell
