// Every working window shows the same banner: a band across the whole
// window at the top of a page, BannerHeight high, the gold rule under it and
// a title centred across it in the window-title font; nothing of the page's
// work starts above the rule.

#include "ShellFixture.h"

#include "ui/Style.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace vz::test {
namespace {

namespace style = ui::style;

bool IsBannerBand(const ui::Control& c, int formWidth) {
  return c.kind() == ui::Kind::Shape && c.left() == 0 && c.top() == 0 && c.width() == formWidth &&
         c.backColor() == style::Banner;
}

// The page a control lies on: its frame, or the form for the form's own.
const void* PageOf(const ui::Control& c) {
  return c.container() ? static_cast<const void*>(c.container()) : static_cast<const void*>(&c.form());
}

class HouseLookTest : public ShellTest {};

TEST_F(HouseLookTest, EveryWorkingWindowHasTheHouseBanner) {
  ProgramRun run;
  // The login and the main window carry the program's own banner.
  const QStringList working = {"qvz3", "qvz4", "qvz5", "qvz6", "qvz7", "qvz8", "qvz9",
                               "qvz10", "qvz11", "qvz12", "qvz13", "qvz14", "qvz15"};
  for (const QString& name : working) {
    SCOPED_TRACE(name.toStdString());
    ui::Form& form = run.s.forms.get(name);
    int banners = 0;
    for (const ui::Control* band : form.controls()) {
      if (!IsBannerBand(*band, form.width())) continue;
      ++banners;
      EXPECT_EQ(band->height(), style::BannerHeight) << band->path().toStdString();
      const void* page = PageOf(*band);
      bool rule = false, title = false;
      for (const ui::Control* c : form.controls()) {
        if (PageOf(*c) != page || c == band) continue;
        if (c->kind() == ui::Kind::Line) {
          const auto& line = static_cast<const ui::Line&>(*c);
          if (line.x1() == 0 && line.x2() == form.width() && line.y1() == line.y2() &&
              line.y1() > band->height() - 2 && line.y1() <= band->height() + 2 &&
              line.borderColor() == style::Accent)
            rule = true;
        }
        if (c->kind() == ui::Kind::Label && c->left() == 0 && c->width() == form.width() &&
            c->top() < band->height() && c->font() == style::WindowTitleFont &&
            static_cast<const ui::Label*>(c)->alignment() == ui::Alignment::Center)
          title = true;
        // Work (boxes, lists, buttons, grids) starts under the rule.
        const bool work = c->kind() == ui::Kind::ListBox || c->kind() == ui::Kind::CommandButton ||
                          c->kind() == ui::Kind::VScrollBar || c->kind() == ui::Kind::Frame;
        if (work && c->visible()) {
          EXPECT_GE(c->top(), band->height() + 2) << c->path().toStdString() << " on the banner";
        }
      }
      EXPECT_TRUE(rule) << band->path().toStdString() << ": no gold rule under it";
      EXPECT_TRUE(title) << band->path().toStdString() << ": no centred title on it";
    }
    EXPECT_GT(banners, 0);
  }
}

// Every grid's heads take one look (a tinted strip, the heading blue, bold,
// at least 9 points, their lines broken by the front end) and stand as the cells of their
// column stand: the cells and the boxes of a grid's rows (a box array) under
// the nearest head above them. No label is white on the banner's blue.
TEST_F(HouseLookTest, GridHeadsInOneLookAlignedAsTheirColumns) {
  ProgramRun run;
  auto headOf = [](const ui::Control& c) -> const ui::Label* {
    if (c.kind() != ui::Kind::Label) return nullptr;
    const auto* l = static_cast<const ui::Label*>(&c);
    return l->gridPart() == ui::GridPart::Head ? l : nullptr;
  };
  // The statements' formula columns: typed as text while the statement is
  // edited, shown as amounts in its preview; their heads stand as the
  // amounts in both modes.
  const QStringList formulaColumns = {"qvz12.wb4", "qvz12.wb8", "qvz13.wb1"};
  int heads = 0;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    for (const ui::Control* c : f->controls()) {
      if (c->kind() == ui::Kind::Label && !static_cast<const ui::Label*>(c)->transparent()) {
        EXPECT_NE(c->backColor(), style::Banner) << c->path().toStdString() << " on the banner's blue";
      }
      const ui::Label* head = headOf(*c);
      if (!head) continue;
      ++heads;
      EXPECT_EQ(head->backColor(), style::Tint) << c->path().toStdString();
      EXPECT_FALSE(head->transparent()) << c->path().toStdString();
      EXPECT_EQ(head->foreColor(), style::Heading) << c->path().toStdString();
      EXPECT_TRUE(head->font().bold) << c->path().toStdString();
      // As large as the other grids' heads: never a note-sized head.
      EXPECT_GE(head->font().size, 9) << c->path().toStdString();
    }
    for (const ui::Control* d : f->controls()) {
      ui::Alignment align;
      if (formulaColumns.contains(f->name() + "." + d->name())) continue;
      if (d->kind() == ui::Kind::TextBox && d->index() >= 0) {
        align = static_cast<const ui::TextBox*>(d)->alignment();
      } else if (d->kind() == ui::Kind::Label &&
                 static_cast<const ui::Label*>(d)->gridPart() == ui::GridPart::Cell) {
        align = static_cast<const ui::Label*>(d)->alignment();
      } else {
        continue;
      }
      const ui::Label* nearest = nullptr;
      for (const ui::Control* c : f->controls()) {
        const ui::Label* head = headOf(*c);
        if (head && PageOf(*c) == PageOf(*d) && c->top() + c->height() <= d->top() &&
            c->left() <= d->left() && d->left() + d->width() <= c->left() + c->width() &&
            (!nearest || c->top() > nearest->top()))
          nearest = head;
      }
      if (nearest) {
        EXPECT_EQ(align, nearest->alignment())
            << d->path().toStdString() << " under " << nearest->path().toStdString();
      }
    }
  }
  EXPECT_GT(heads, 0);
}

// Numbers stand right in the fixed-pitch font: every box and every grid cell
// that stands right.
TEST_F(HouseLookTest, NumbersStandRightInTheFixedPitchFont) {
  ProgramRun run;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    for (const ui::Control* c : f->controls()) {
      bool right = false;
      if (c->kind() == ui::Kind::TextBox)
        right = static_cast<const ui::TextBox*>(c)->alignment() == ui::Alignment::Right;
      if (c->kind() == ui::Kind::Label && static_cast<const ui::Label*>(c)->gridPart() == ui::GridPart::Cell)
        right = static_cast<const ui::Label*>(c)->alignment() == ui::Alignment::Right;
      if (right) {
        EXPECT_EQ(c->font().name, ui::FixedFontName) << c->path().toStdString();
      }
    }
  }
}

// A control's place on its window: its own place plus its frames'.
QRect PlaceOnWindow(const ui::Control& c) {
  QRect r(c.left(), c.top(), c.width(), c.height());
  for (const ui::Frame* f = c.container(); f; f = f->container()) r.translate(f->left(), f->top());
  return r;
}

// Every panel and list keeps a margin from the window's sides, as the
// sheets and grids do: only a page (a frame across the whole window) and
// the banner reach the edge.
TEST_F(HouseLookTest, PanelsAndListsKeepAMarginFromTheWindowsSides) {
  ProgramRun run;
  constexpr int kMargin = 6;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    for (const ui::Control* c : f->controls()) {
      if (c->kind() != ui::Kind::ListBox && c->kind() != ui::Kind::Frame) continue;
      const QRect r = PlaceOnWindow(*c);
      if (r.left() <= 0 && r.right() >= f->width() - 1) continue;  // a page
      EXPECT_GE(r.left(), kMargin) << c->path().toStdString();
      EXPECT_LE(r.right(), f->width() - 1 - kMargin) << c->path().toStdString();
    }
  }
}

// The page a control stands on: its outermost frame, or the form.
const void* RootPageOf(const ui::Control& c) {
  const ui::Frame* root = c.container();
  while (root && root->container()) root = root->container();
  return root ? static_cast<const void*>(root) : static_cast<const void*>(&c.form());
}

// The cells a grid's scroll bar moves: the grid cells (cell labels and the
// boxes of a box array) on the bar's page, left of the bar, whose middle
// lies beside it.
std::vector<const ui::Control*> CellsBeside(const ui::Form& f, const ui::Control& bar) {
  const QRect b = PlaceOnWindow(bar);
  std::vector<const ui::Control*> cells;
  for (const ui::Control* c : f.controls()) {
    const bool cell = (c->kind() == ui::Kind::TextBox && c->index() >= 0) ||
                      (c->kind() == ui::Kind::Label &&
                       static_cast<const ui::Label*>(c)->gridPart() == ui::GridPart::Cell);
    if (!cell || RootPageOf(*c) != RootPageOf(bar)) continue;
    const QRect r = PlaceOnWindow(*c);
    if (r.right() < b.left() && r.center().y() >= b.top() && r.center().y() <= b.bottom()) cells.push_back(c);
  }
  return cells;
}

// Every grid's scroll bar stands inside the grid's frame with the rows it
// moves: an outlined frame or an outline drawn on its page round the bar
// and the rows. A click on its arrows moves one row, a click in its track
// the rows on view, but where the window's design gives the track another
// step.
TEST_F(HouseLookTest, EveryGridsScrollBarStandsInItsFrameAndPagesByItsRows) {
  ProgramRun run;
  const std::map<QString, int> designedSteps = {{"qvz10.gd", 12}, {"qvz14.gd5", 3}, {"qvz14.gd3", 8}};
  int bars = 0;
  for (const ui::Form* f : run.s.forms.all()) {
    for (const ui::Control* bar : f->controls()) {
      if (bar->kind() != ui::Kind::VScrollBar) continue;
      ++bars;
      const QString name = f->name() + "." + bar->name();
      SCOPED_TRACE(name.toStdString());
      const std::vector<const ui::Control*> cells = CellsBeside(*f, *bar);
      // The rows on view: the most cells of one column (an array) beside it.
      std::map<QString, int> perColumn;
      for (const ui::Control* c : cells) ++perColumn[c->index() >= 0 ? c->name() : QString()];
      int rows = 0;
      for (const auto& [column, count] : perColumn)
        if (!column.isEmpty()) rows = std::max(rows, count);
      if (cells.empty()) {
        ADD_FAILURE() << "no rows beside the bar";
        continue;
      }
      const auto& sb = static_cast<const ui::VScrollBar&>(*bar);
      EXPECT_EQ(sb.smallChange(), 1);
      const auto designed = designedSteps.find(name);
      EXPECT_EQ(sb.largeChange(), designed != designedSteps.end() ? designed->second : rows);

      QRect grid = PlaceOnWindow(*bar);
      for (const ui::Control* c : cells) grid |= PlaceOnWindow(*c);
      bool framed = false;
      for (const ui::Control* c : f->controls()) {
        const QRect r = PlaceOnWindow(*c);
        // A page reaches the window's sides: it frames nothing.
        if (RootPageOf(*c) != RootPageOf(*bar) || !r.contains(grid) || (r.left() <= 0 && r.right() >= f->width() - 1))
          continue;
        if (c->kind() == ui::Kind::Frame) framed = framed || static_cast<const ui::Frame*>(c)->border();
        if (c->kind() == ui::Kind::Shape) framed = framed || static_cast<const ui::Shape*>(c)->borderWidth() > 0;
      }
      EXPECT_TRUE(framed) << "the bar and its rows stand in no frame";
    }
  }
  EXPECT_GT(bars, 10);
}

}  // namespace
}  // namespace vz::test
