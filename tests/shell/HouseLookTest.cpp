// Every working window shows the same banner: a band across the whole
// window at the top of a page, BannerHeight high, the gold rule under it and
// a title centred across it in the window-title font; nothing of the page's
// work starts above the rule.

#include "ShellFixture.h"

#include "ui/Style.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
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

// A control's place on its window: its own place plus its frames'.
QRect PlaceOnWindow(const ui::Control& c) {
  QRect r(c.left(), c.top(), c.width(), c.height());
  for (const ui::Frame* f = c.container(); f; f = f->container()) r.translate(f->left(), f->top());
  return r;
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

// The banner's second line (the company, the period, the unit) starts at
// one place on every banner of every window and page: its first label
// stands BannerLineLeft from the window's left. The pay table's unit
// heading keeps the place its design gives it (120 twips).
TEST_F(HouseLookTest, EveryBannerLineStartsAtOnePlace) {
  ProgramRun run;
  const QStringList designed = {"qvz10.lc34"};
  int lines = 0;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    for (const ui::Control* band : f->controls()) {
      if (!IsBannerBand(*band, f->width())) continue;
      const ui::Control* first = nullptr;
      for (const ui::Control* c : f->controls())
        if (c->kind() == ui::Kind::Label && PageOf(*c) == PageOf(*band) && c->top() == style::BannerLineTop &&
            (!first || c->left() < first->left()))
          first = c;
      if (!first || designed.contains(f->name() + "." + first->name())) continue;
      ++lines;
      EXPECT_EQ(PlaceOnWindow(*first).left(), style::BannerLineLeft) << first->path().toStdString();
    }
  }
  EXPECT_GT(lines, 15);
}

// One face: every window and every page of it (a frame over the whole
// window) or area filling most of it is the house face (only raised cards
// stand out in the panel colour); option buttons and check boxes take the
// colour of what they stand on, never a block of their own.
TEST_F(HouseLookTest, EveryWindowAndPageIsTheHouseFace) {
  ProgramRun run;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    EXPECT_EQ(f->backColor(), style::Face);
    for (const ui::Control* c : f->controls()) {
      const bool page = c->left() == 0 && c->top() == 0 && c->width() == f->width() && !c->container();
      const bool most = 3 * c->width() * c->height() >= 2 * f->width() * f->height();
      if (c->kind() == ui::Kind::Frame && (page || most) &&
          !static_cast<const ui::Frame*>(c)->raised()) {
        EXPECT_EQ(c->backColor(), style::Face) << c->path().toStdString();
      }
      if (c->kind() == ui::Kind::OptionButton || c->kind() == ui::Kind::CheckBox) {
        const ui::Color under = c->container() ? c->container()->backColor() : f->backColor();
        EXPECT_EQ(c->backColor(), under) << c->path().toStdString();
      }
    }
  }
}

// The module password screens share one form: a page with the house banner
// (the panel's title on it, the company on its second line) and one card
// centred under it, the prompt, the box and the two buttons in the same
// places on the card.
TEST_F(HouseLookTest, ModulePasswordScreensShareOneForm) {
  ProgramRun run;
  struct Screen {
    const char* form;
    const char* page;
    const char* title;
    const char* ok;
  };
  const Screen screens[] = {{"qvz7", "Fm8", "bq10", "an2"},
                            {"qvz11", "fm4", "bq8", "an6"},
                            {"qvz14", "fm4", "bq2", "an5"}};
  std::vector<QRect> first;
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.form);
    const ui::Form& form = run.s.forms.get(QString::fromLatin1(sc.form));
    auto find = [&](const QString& name) -> const ui::Control* {
      for (const ui::Control* c : form.controls())
        if (c->name() == name && c->index() < 0) return c;
      ADD_FAILURE() << "no " << name.toStdString();
      return nullptr;
    };
    const ui::Control* page = find(QString::fromLatin1(sc.page));
    const ui::Control* title = find(QString::fromLatin1(sc.title));
    const ui::Control* company = find(QStringLiteral("lbPwCompany"));
    ASSERT_TRUE(page && title && company);
    EXPECT_EQ(QRect(page->left(), page->top(), page->width(), page->height()),
              QRect(0, 0, form.width(), form.height()));
    EXPECT_EQ(title->container(), page);
    EXPECT_EQ(title->font(), style::WindowTitleFont);
    EXPECT_EQ(company->container(), page);
    EXPECT_EQ(company->top(), style::BannerLineTop);
    EXPECT_EQ(company->font(), style::CompanyFont);

    const ui::Control* card = nullptr;
    for (const ui::Control* c : form.controls())
      if (c->container() == page && c->kind() == ui::Kind::Shape && c->backColor() == style::Panel)
        card = c;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->left() * 2 + card->width(), form.width()) << "the card is centred";
    EXPECT_GT(card->top(), style::BannerHeight + style::RuleWidth);
    std::vector<QRect> places;
    for (const char* name : {"bq6", "wb29", sc.ok, "bq7"}) {
      const ui::Control* c = find(QString::fromLatin1(name));
      ASSERT_TRUE(c);
      EXPECT_EQ(c->container(), page);
      places.push_back(QRect(c->left() - card->left(), c->top() - card->top(), c->width(), c->height()));
    }
    places.push_back(QRect(0, 0, card->width(), card->height()));
    if (first.empty()) first = places;
    EXPECT_EQ(places, first);
  }
}

// A label that names a box stands on the box's line: its middle on the
// box's middle, so that its text reads level with the box's (within a pixel
// and a half: places given in twips round to whole pixels). A box of two
// lines with a label for each is no such pair.
TEST_F(HouseLookTest, LabelsStandCentredOnTheirBoxes) {
  ProgramRun run;
  for (const ui::Form* f : run.s.forms.all()) {
    SCOPED_TRACE(f->name().toStdString());
    for (const ui::Control* box : f->controls()) {
      if (box->kind() != ui::Kind::TextBox) continue;
      for (const ui::Control* c : f->controls()) {
        if (c->kind() != ui::Kind::Label || c->container() != box->container()) continue;
        const auto* label = static_cast<const ui::Label*>(c);
        if (label->wordWrap() || label->gridPart() != ui::GridPart::None) continue;
        // Just left of the box, on its line.
        const int gap = box->left() - (c->left() + c->width());
        const int overlap = std::min(c->top() + c->height(), box->top() + box->height()) -
                            std::max(c->top(), box->top());
        if (gap < -2 || gap > 12 || overlap * 2 < std::min(c->height(), box->height()) ||
            box->height() >= 2 * c->height())
          continue;
        EXPECT_NEAR(2 * c->top() + c->height(), 2 * box->top() + box->height(), 3)
            << c->path().toStdString() << " beside " << box->path().toStdString();
      }
    }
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

// Nothing stands on a grid's frame: a box, list, button or label that
// reaches into an outline (an unfilled shape with a border, not a page's)
// lies wholly inside it or clear of its edges. A pick list, shown only
// while it is used, opens over what lies there; a ruled cell shares its
// edges with the rules it meets.
TEST_F(HouseLookTest, NothingStandsOnAGridsFrame) {
  ProgramRun run;
  int outlines = 0;
  for (const ui::Form* f : run.s.forms.all()) {
    for (const ui::Control* o : f->controls()) {
      if (o->kind() != ui::Kind::Shape) continue;
      const auto& shape = static_cast<const ui::Shape&>(*o);
      if (shape.borderWidth() == 0 || !shape.transparent() || shape.filled()) continue;
      const QRect frame = PlaceOnWindow(*o);
      if (frame.left() <= 0 && frame.right() >= f->width() - 1) continue;
      ++outlines;
      for (const ui::Control* c : f->controls()) {
        const ui::Kind k = c->kind();
        if (RootPageOf(*c) != RootPageOf(*o) || !c->visible() ||
            (k != ui::Kind::TextBox && k != ui::Kind::ListBox && k != ui::Kind::CommandButton &&
             k != ui::Kind::Label))
          continue;
        if (k == ui::Kind::Label && static_cast<const ui::Label*>(c)->border()) continue;
        const QRect r = PlaceOnWindow(*c);
        EXPECT_TRUE(!r.intersects(frame) || frame.contains(r))
            << f->name().toStdString() << ": " << c->path().toStdString() << " on the edge of "
            << o->path().toStdString();
      }
    }
  }
  EXPECT_GT(outlines, 10);
}

// Ruled cells side by side (one's right edge on or just before the other's
// left edge) start and end on one line or clearly apart: a step of a single
// pixel between their tops or bottoms is places rounded two ways.
TEST_F(HouseLookTest, RuledCellsSideBySideMeetWithoutASteppedEdge) {
  ProgramRun run;
  int pairs = 0;
  for (const ui::Form* f : run.s.forms.all()) {
    std::vector<const ui::Control*> ruled;
    for (const ui::Control* c : f->controls())
      if (c->kind() == ui::Kind::Label && static_cast<const ui::Label*>(c)->border()) ruled.push_back(c);
    for (const ui::Control* a : ruled)
      for (const ui::Control* b : ruled) {
        const QRect ra = PlaceOnWindow(*a), rb = PlaceOnWindow(*b);
        if (RootPageOf(*a) != RootPageOf(*b) || rb.left() - ra.right() < 0 || rb.left() - ra.right() > 1 ||
            ra.bottom() < rb.top() || rb.bottom() < ra.top())
          continue;
        ++pairs;
        EXPECT_NE(std::abs(ra.top() - rb.top()), 1) << a->path().toStdString() << " / " << b->path().toStdString();
        EXPECT_NE(std::abs(ra.bottom() - rb.bottom()), 1)
            << a->path().toStdString() << " / " << b->path().toStdString();
      }
  }
  EXPECT_GT(pairs, 0);
}

}  // namespace
}  // namespace vz::test
