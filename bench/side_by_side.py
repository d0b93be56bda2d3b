#!/usr/bin/env python3
"""side_by_side.py [--drive PATH] [--tools DIR] [--month DIR] [--runs 5]

Times what a bookkeeper does in one sitting on a full month, next to a
plain-text accounting program summing the same month.

1. Makes the full month with make_month.py (3,800 accounts, 32,766 unposted
   voucher lines), unless --month names a folder that holds one already.
2. Writes month.journal from that folder: the opening balances of the leaf
   accounts as one entry on the month's first day, then one entry a voucher.
3. Times the whole scenario as one process of vozuziru-drive: start, log in,
   open the voucher screen, correct the middle voucher, leave the screen (the
   month posts), open the level-1 comparison table, exit. Each run works on
   a fresh copy of the month; the copy is not timed. The median of --runs.
4. When `ledger` is installed (Debian package ledger), times
   `ledger -f month.journal bal` the same way and prints the ratio.

make_month.py and vzfiles.py are taken from --tools, else $VZ_TOOLS, else
../shared/tools beside the repository (or beside the main checkout when this
is a git worktree). The driver from --drive, else $VOZUZIRU_DRIVE, else
build/src/app/vozuziru-drive in the repository.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)

DATA_FOLDER = "财务数据库"

SCENARIO = """\
# start and log in
key qvz1.mm3 Enter
expect-visible qvz2
# the voucher screen: the middle voucher corrected on both lines and saved
menu 会计账务管理/记账凭证处理/记账凭证增删或修改
expect-visible qvz4.fm1
select qvz4.Li1 {middle}
clear qvz4.wb6(1)
type qvz4.wb6(1) 1234.56
key qvz4.wb6(1) Enter
clear qvz4.wb7(2)
type qvz4.wb7(2) 1234.56
key qvz4.wb7(2) Enter
answer yes
click qvz4.an1
# leaving the screen posts the month
click qvz4.an3
expect-visible qvz2
# the level-1 comparison table
menu 会计账务管理/账表查询与打印/总分类账户对照表
expect qvz9.bq29 总分类账户本期发生额及余额对照表
click qvz9.an1
expect-visible qvz2
answer yes
menu 退出
"""


def find_tools(arg):
    candidates = [arg, os.environ.get("VZ_TOOLS"), os.path.join(REPO, "..", "shared", "tools")]
    try:
        common = subprocess.run(["git", "-C", REPO, "rev-parse", "--path-format=absolute",
                                 "--git-common-dir"], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, text=True).stdout.strip()
        if common:
            candidates.append(os.path.join(os.path.dirname(common), "..", "shared", "tools"))
    except OSError:
        pass
    for c in candidates:
        if c and os.path.isfile(os.path.join(c, "make_month.py")):
            return os.path.abspath(c)
    sys.exit("side_by_side.py: no make_month.py (give --tools or set VZ_TOOLS)")


def find_drive(arg):
    cand = arg or os.environ.get("VOZUZIRU_DRIVE") or os.path.join(REPO, "build", "src", "app",
                                                                   "vozuziru-drive")
    if not os.access(cand, os.X_OK):
        sys.exit("side_by_side.py: no vozuziru-drive at %s (build first, or give --drive)" % cand)
    return os.path.abspath(cand)


def write_journal(vz, folder, path):
    """The month in the folder as a ledger journal; returns the voucher count."""
    sysf = vz.SystemFile(folder)
    _, year, month, acc_next, line_next = sysf.current_month()
    accounts = vz.read_accounts(vz.month_path(folder, "ZH", year, month), acc_next - 1)
    lines = vz.read_lines(vz.month_path(folder, "PZ", year, month), line_next - 1)
    # An account's journal name: its code and the codes of its parents, so
    # that the balance report rolls the levels up as the chart does.
    codes = {a.code for a in accounts}
    names = {}

    def name(code):
        if code not in names:
            parents = [code[:k] for k in range(1, len(code)) if code[:k] in codes]
            names[code] = ":".join(parents + [code])
        return names[code]

    out = ["; %d.%02d: %d accounts, %d voucher lines" % (year, month, len(accounts), len(lines))]
    out.append("%d/%02d/01 期初余额" % (year, month))
    opening = 0
    for i, a in enumerate(accounts):
        if vz.is_parent(accounts, i):
            continue
        c = vz.cents(a.amounts[0]) - vz.cents(a.amounts[1])
        if c:
            out.append("    %s    %.2f CNY" % (name(a.code), c / 100))
            opening += c
    if opening:
        out.append("    期初差额    %.2f CNY" % (-opening / 100))
    out.append("")
    vouchers = 0
    key = None
    for ln in lines:
        k = (ln.category, ln.number, ln.day)
        if k != key:
            key = k
            vouchers += 1
            out.append("%d/%02d/%02d (%s%d) %s" % (year, month, ln.day, ln.category.strip(),
                                                 ln.number, ln.summary.strip()))
        c = vz.cents(ln.debit) - vz.cents(ln.credit)
        out.append("    %s    %.2f CNY" % (name(ln.code), c / 100))
    out.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return vouchers


def median_time(runs, prepare, command, cwd=None):
    times = []
    for _ in range(runs):
        if prepare:
            prepare()
        t0 = time.perf_counter()
        p = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        t1 = time.perf_counter()
        if p.returncode != 0:
            sys.exit("%s failed (%d):\n%s" % (command[0], p.returncode,
                                              p.stdout.decode("utf-8", "replace")[-2000:]))
        times.append(t1 - t0)
    return statistics.median(times), times


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--drive")
    ap.add_argument("--tools")
    ap.add_argument("--month", help="a folder holding 财务数据库 made by make_month.py (kept)")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()

    tools = find_tools(args.tools)
    drive = find_drive(args.drive)
    sys.path.insert(0, tools)
    import vzfiles as vz  # noqa: E402

    work = tempfile.mkdtemp(prefix="vz-side-by-side.")
    try:
        month = args.month
        if not month:
            month = os.path.join(work, "month")
            print("making the month (make_month.py) ...", flush=True)
            p = subprocess.run([sys.executable, os.path.join(tools, "make_month.py"), month,
                                "--drive", drive, "--no-verify"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            if p.returncode != 0:
                sys.exit("make_month.py failed:\n" + p.stdout.decode("utf-8", "replace")[-2000:])
        if not os.path.isdir(os.path.join(month, DATA_FOLDER)):
            sys.exit("no %s in %s" % (DATA_FOLDER, month))
        journal = os.path.join(work, "month.journal")
        vouchers = write_journal(vz, month, journal)

        script = os.path.join(work, "scenario.vzs")
        with open(script, "w", encoding="utf-8") as f:
            f.write(SCENARIO.format(middle=max(0, vouchers // 2 - 1)))
        run = os.path.join(work, "run")

        def fresh_copy():
            shutil.rmtree(run, ignore_errors=True)
            os.makedirs(run)
            shutil.copytree(os.path.join(month, DATA_FOLDER), os.path.join(run, DATA_FOLDER))

        ours, ours_all = median_time(args.runs, fresh_copy, [drive, "-C", run, script])
        print("vozuziru-drive, the whole scenario: median %.1f ms of %d (%s)"
              % (ours * 1000, args.runs, ", ".join("%.1f" % (t * 1000) for t in ours_all)))

        ledger = shutil.which("ledger")
        if not ledger:
            print("ledger is not installed (Debian package ledger): no ratio")
            return
        theirs, theirs_all = median_time(args.runs, None, [ledger, "-f", journal, "bal"])
        print("ledger -f month.journal bal: median %.1f ms of %d (%s)"
              % (theirs * 1000, args.runs, ", ".join("%.1f" % (t * 1000) for t in theirs_all)))
        print("ratio (scenario / ledger bal): %.2f" % (ours / theirs))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
