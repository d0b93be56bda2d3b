#pragma once
// The rules every writer of the stock month files keeps: CHM (stock items,
// with the month totals in the record at the item counter), CHD (document
// lines) and the inventory month table lpfs. No widgets here.
//
//   StockBook book(s.files, s.st);
//   int r = book.addItem(fields);          // the totals record moves up first
//   book.blankItem(r);                     // deleted in place
//   book.compactItems();                   // through BHM, counter after
//   book.writeCodeOrderLinks(book.itemsSortedByCode());
//
// Codes. An item code is stored trimmed, cut to its 8-byte field at a
// character boundary and right-aligned: blanks stand in front of it. Codes
// are ordered character by character on the stored 8 characters (a blank
// sorts before every digit and letter), so a shorter code of digits comes
// before a longer one: 1, 2, 10, 12, 99, 100, and A1 after 99. The category
// bounds are kept filled on the right instead; processing tests an item
// against them with its trimmed code filled on the right the same way, so
// item 1500 lies in the range 1000 .. 1999.
//
// Whole after a crash (every step below leaves the next start a book that is
// as before or as after the change):
// - adding an item: the totals record is copied one place up (beyond the
//   counter, unseen), synced; the new counter goes into lpfs, synced; only
//   then is the item written over the old totals place. Between the last two
//   steps the old place holds a record with a blank code, which every reader
//   takes for a deleted item and the next compaction drops.
// - compacting CHM: first a file that is right under both counters (the live
//   items and the totals, then blank records up to the old counter, where the
//   totals stand again) replaces CHM; the new counter goes into lpfs; then a
//   second replacement drops the tail. Blank records read as deleted items.
// - compacting CHD: the live lines replace CHD, then the counter goes into
//   lpfs; under the old counter the records past the file's end read as
//   deleted lines.
// - changes that make processing due raise the flag before they write.

#include "store/RecordFiles.h"
#include "store/Records.h"
#include "store/SharedState.h"

#include <QHash>
#include <QString>

#include <unordered_set>
#include <vector>

namespace vz::inventory {

inline constexpr int kItemCodeBytes = 8;
inline constexpr int kItemSpecBytes = 12;
inline constexpr int kMaxStockItems = 20000;
inline constexpr int kMaxDocumentLines = 20000;

// The code as the entry box shows it: trimmed and cut to 8 bytes (FitByteWidth).
QString FitItemCode(const QString& typed);
// The stored form: FitItemCode, right-aligned in 8 bytes (blanks in front).
QString ItemCodeField(const QString& typed);
// Ordinal comparison of two codes in their stored form.
bool CodeLess(const QString& a, const QString& b);
// Sets an item's name, specification and unit as the catalogue writes them:
// blank-filled also when empty.
void SetItemTexts(store::InventoryItemRecord& rec, const QString& name, const QString& spec,
                  const QString& unit);

// The descriptive fields of a catalogue item.
struct ItemFields {
  QString code, name, spec, unit;
  double plannedPrice = 0;
};

// One row of the catalogue: an item's descriptive fields as stored.
struct CatalogueRow {
  QString code, name, spec, unit;  // code: 8 characters as stored
  double price = 0;
  int record = 0;  // CHM record number
};

class StockBook {
 public:
  StockBook(store::RecordFiles& files, store::SharedState& st) : files_(files), st_(st) {}

  // Records 1 .. itemCount() are items (blank-coded ones deleted).
  int itemCount() const { return st_.invItemNextRec > 1 ? st_.invItemNextRec - 1 : 0; }
  int lineCount() const { return st_.invDocLineNextRec > 1 ? st_.invDocLineNextRec - 1 : 0; }
  store::InventoryItemRecord item(int recNo) const;
  void putItem(int recNo, const store::InventoryItemRecord& rec);
  store::InventoryDocumentLine line(int recNo) const;

  bool catalogueFull() const { return itemCount() >= kMaxStockItems; }
  // Appends an item with zero figures; returns its record number. The caller
  // checks catalogueFull() first.
  int addItem(const ItemFields& f);
  // Deletes an item in place: code, name, spec, unit blank and every figure 0.
  void blankItem(int recNo);
  // Drops the deleted items (and nothing else) from CHM through BHM and
  // stores the new counter; the totals record follows the live items.
  void compactItems();

  // Records 1 .. itemCount() in ascending code order (stable).
  std::vector<int> itemsSortedByCode() const;
  // The items in code order as the links in CHM give them; when the links are
  // not a permutation of 1 .. itemCount(), the order taken from the codes.
  std::vector<int> itemsInLinkOrder() const;
  // The live items (blank codes left out) in the order of `order`, or in the
  // order the links give (see itemsInLinkOrder) when `order` is empty; each
  // record is read once.
  std::vector<CatalogueRow> catalogueRows(const std::vector<int>& order = {}) const;
  // sortPosition of record p = order[p - 1], for every record, in one write.
  void writeCodeOrderLinks(const std::vector<int>& order);

  // Codes (stored form) of the live lines of the month's CHD.
  std::unordered_set<QString> codesInDocuments() const;
  // An item is in use while it has figures that carry over (opening or
  // closing stock, year sums) or a live document line of the month names it.
  bool itemInUse(const store::InventoryItemRecord& rec,
                 const std::unordered_set<QString>& documentCodes) const;

  // A document of the month's list: its number as stored (6 characters)
  // and the record of its first line.
  struct ListedDocument {
    QString number;
    int firstRecord = 0;
  };
  // Every run of consecutive lines with the same trimmed number, stably
  // sorted by the stored numbers (so 2, 9, 10 for right-aligned digits).
  std::vector<ListedDocument> documentList() const;

  // Whether `count` more lines fit the month (at most 20,000).
  bool documentRoomFor(int count) const;
  // Appends lines at the counter (each holding its own record number in the
  // code-order link) and stores the new counter; returns the first record.
  // Processing is made due first; the lines go out in one write and reach
  // the disk before the counter takes them in.
  int appendLines(std::vector<store::InventoryDocumentLine> lines);
  // Rewrites a stored document: record records[i] takes the header and the
  // values of lines[i] (its links and unit cost stay); the records beyond
  // the lines are blanked. Processing is made due first; the run of records
  // goes out in one write. Returns whether a record was blanked.
  bool rewriteLines(const std::vector<int>& records,
                    const std::vector<store::InventoryDocumentLine>& lines);
  // Blanks the records of a document (one write); processing made due first.
  void deleteLines(const std::vector<int>& records);

  // Deletes a document line in place (the fields of a deleted line blank).
  static void BlankLine(store::InventoryDocumentLine& rec);
  void blankLine(int recNo);
  // Drops the lines with a blank code from CHD through BHD and stores the new
  // counter.
  void compactDocuments();

  // lpfs record invMonthIndex: the counters, read, changed and written back.
  void storeItemCounter(int next);
  void storeDocumentCounter(int next);
  // lpfs record 2 controlValue and invProcessingPending together.
  void setProcessingDue(bool due);
  // Processing due, on disk before the change that calls for it is written
  // (nothing is written when the flag is already raised).
  void raiseProcessingDue();

 private:
  store::RecordFiles& files_;
  store::SharedState& st_;
};

}  // namespace vz::inventory
