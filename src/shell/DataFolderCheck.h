#pragma once
// What the data folder holds, judged before the login writes anything to it,
// and whether an exit may remove it.
//
// lbfs record 1 says whether the data set was started (its start month and
// current-month number, written together by the creation's last write). A
// data set that was never started holds nothing of the user's: its folder
// holds lbfs (two records, written by the login) and at most what an
// unfinished creation writes: the month tables gzfy, lpfs and gxfs with
// their first record, and the first month's files of one month, each no more
// than the creation's own bytes (the default chart, statement rows and
// payroll table; the other month files empty). Only such a folder may be
// removed by an exit.
//
// Damage (StoreError "damaged" naming the file, and nothing written or deleted):
// - lbfs missing while the folder holds other files;
// - a started lbfs that is not a whole number of records, or whose record 1
//   names an impossible start month or current month (or only one of the
//   two: they are written together);
// - lbfs says never started while the folder holds other files, and lbfs is
//   not the login's two records or the folder holds anything an unfinished
//   creation does not write.
// - of a started data set, a month table gzfy, lpfs or gxfs that is missing
//   or empty while month files of its book hold data (the start-up would
//   set the book up afresh and orphan them), that is cut inside a record,
//   or whose record 1 names no current month among its records (0,
//   negative or past the end); the damage names the table;
// - a folder where lbfs or a month table belongs.
// (The month record of the month in use and its files are the start-up's
// check, BookFiles.h.)

namespace vz::store {
class RecordFiles;
}

namespace vz::shell {

enum class DataFolderState {
  Empty,         // no folder, or an empty one
  NeverStarted,  // lbfs says never started and nothing else holds work
  Started,
};

// Throws StoreError ("damaged", naming the damaged file) for a damaged folder.
DataFolderState CheckDataFolder(store::RecordFiles& files);

// For the exits: true only for a folder CheckDataFolder finds empty or never
// started; a damaged folder is kept (never throws for damage; a failing
// system call still throws StoreError).
bool MayRemoveDataFolder(store::RecordFiles& files);

}  // namespace vz::shell
