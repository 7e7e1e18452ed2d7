// No control is cut at the window's start size, nor in the pop-up at its minimum size.
// A control is cut when
// - a label, button, check box, radio item or spin edit is narrower or lower than its
//   minimumSizeHint(), the least room its style needs to show its whole text;
// - a group's title runs past the group's edge;
// - an edit leaves less than 12 average characters of its font for its text, once its
//   frame and its own buttons are taken off, or cannot show whole, with the caret after
//   it, the widest text it is made for (the address box: "255.255.255.255");
// - it runs outside one of the widgets that hold it. Inside a scroll area it may run
//   below the area's bottom (the page scrolls down to it), never past its right edge;
// - a control stacked above it covers its text;
// - a tool bar hides some of its buttons behind its extension button.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include <string>
#include <vector>

#include "tidbits_fixture.h"

namespace cuebench::test {
namespace {

constexpr int EDIT_CHARACTERS = 12;

// Edits made for texts whose characters are wider than the average one.
struct WidestText {
  const char* edit;
  const char* text;
};
constexpr WidestText WIDEST_TEXTS[] = {{"IPEdit", "255.255.255.255"}};

QString text_of(const QWidget& w) {
  if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
  if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
  return {};
}

// Its objectName, or for an unnamed part (a radio item, a caption) the nearest named
// widget that holds it; its class and its text.
std::string name_of(const QWidget& w) {
  QString name = w.objectName();
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
    const QWidget* p = w.parentWidget();
    while (p && (p->objectName().isEmpty() || p->objectName().startsWith(QLatin1String("qt_")))) p = p->parentWidget();
    name = QStringLiteral("(unnamed in %1)").arg(p ? p->objectName() : QStringLiteral("?"));
  }
  return ustr(QStringLiteral("%1 %2 \"%3\"").arg(name, QString::fromLatin1(w.metaObject()->className()), text_of(w)));
}

std::string size_text(QSize s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

// A button without text (an arrow, an icon) has no text to cut.
bool shows_text(const QWidget& w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return !b->text().isEmpty();
  return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

// A line edit of its own, not the text part of a spin edit.
bool is_edit(const QWidget& w) {
  return qobject_cast<const QLineEdit*>(&w) && !qobject_cast<const QAbstractSpinBox*>(w.parentWidget());
}

// What a line edit keeps clear at each side of its text, inside its contents.
constexpr int EDIT_TEXT_INSET = 2;

// The width an edit leaves for its text: its contents less its text margins, the
// pixels it keeps clear at each side, and its visible buttons (the file chooser's).
int edit_text_room(const QLineEdit& e) {
  QStyleOptionFrame option;
  option.initFrom(&e);
  option.rect = e.rect();
  option.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &e) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = e.style()->subElementRect(QStyle::SE_LineEditContents, &option, &e);
  const QMargins margins = e.textMargins();
  int room = contents.width() - margins.left() - margins.right() - 2 * EDIT_TEXT_INSET;
  for (const QWidget* part : e.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (part->isVisible()) room -= part->width();
  return room;
}

// Where a control's text is painted: a label's text sits inside its box by its alignment.
QRect text_rect(const QWidget& w) {
  if (auto* l = qobject_cast<const QLabel*>(&w))
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), l->minimumSizeHint().boundedTo(l->size()),
                               l->contentsRect()).translated(l->pos());
  return w.geometry();
}

bool is_scrolled_content_holder(const QWidget& w) {
  auto* area = qobject_cast<const QScrollArea*>(w.parentWidget());
  return area && area->viewport() == &w;
}

class Faults {
public:
  void add(const QWidget& w, const std::string& what) { lines_.push_back(name_of(w) + ": " + what); }
  bool empty() const { return lines_.empty(); }
  std::string text() const {
    std::string all;
    for (const std::string& l : lines_) all += "\n  " + l;
    return all;
  }

private:
  std::vector<std::string> lines_;
};

void check_inside_holders(const QWidget& w, Faults& faults) {
  for (const QWidget* holder = w.parentWidget(); holder; holder = holder->parentWidget()) {
    const QRect there(w.mapTo(holder, QPoint(0, 0)), w.size());
    const QRect room = holder->rect();
    if (is_scrolled_content_holder(*holder)) {
      // The page scrolls down to it, but nothing should need a sideways scroll.
      if (there.left() < room.left() || there.right() > room.right())
        faults.add(w, "runs past the right edge of its scroll area (" + std::to_string(there.right() + 1) + " of " +
                          std::to_string(room.width()) + " pixels)");
      return;
    }
    if (!room.contains(there)) {
      faults.add(w, "runs outside " + name_of(*holder) + ": at " + std::to_string(there.left()) + "," +
                        std::to_string(there.top()) + " size " + size_text(there.size()) + " in " +
                        size_text(room.size()));
      return;
    }
    if (holder->isWindow()) return;
  }
}

// Siblings later in the list are painted over the earlier ones.
void check_not_covered(const QWidget& w, Faults& faults) {
  const QWidget* holder = w.parentWidget();
  if (!holder) return;
  const QRect text = text_rect(w);
  if (text.isEmpty()) return;
  const QObjectList& siblings = holder->children();
  for (qsizetype k = siblings.indexOf(&w) + 1; k < siblings.size(); ++k) {
    auto* above = qobject_cast<const QWidget*>(siblings[k]);
    if (above && above->isVisible() && !above->isWindow() && above->geometry().intersects(text))
      faults.add(w, "its text is covered by " + name_of(*above));
  }
}

// A group's title is drawn by the group itself, at the place its style gives it.
void check_group_title(const QGroupBox& g, Faults& faults) {
  if (g.title().isEmpty()) return;
  QStyleOptionGroupBox option;
  option.initFrom(&g);
  option.text = g.title();
  option.textAlignment = g.alignment();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (g.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g.isFlat()) option.features |= QStyleOptionFrame::Flat;
  const QRect title = g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
  if (!g.rect().contains(title))
    faults.add(g, "its title needs " + std::to_string(title.right() + 1) + " of its " + std::to_string(g.width()) +
                      " pixels");
}

void check_control(const QWidget& w, Faults& faults) {
  if (w.objectName() == QLatin1String("qt_toolbar_ext_button")) {
    faults.add(w, "the tool bar hides buttons behind its extension button");
    return;
  }
  if (auto* g = qobject_cast<const QGroupBox*>(&w)) check_group_title(*g, faults);
  const bool text = shows_text(w), edit = is_edit(w);
  if (!text && !edit) return;
  if (text) {
    const QSize hint = w.minimumSizeHint();
    if (w.width() < hint.width() || w.height() < hint.height())
      faults.add(w, "size " + size_text(w.size()) + " is below its minimumSizeHint " + size_text(hint));
  }
  if (edit) {
    const auto& e = static_cast<const QLineEdit&>(w);
    const int characters = EDIT_CHARACTERS;
    const int room = edit_text_room(e), needed = characters * e.fontMetrics().averageCharWidth();
    if (room < needed)
      faults.add(w, "width " + std::to_string(w.width()) + " leaves " + std::to_string(room) + " pixels for text, " +
                        std::to_string(needed) + " needed for " + std::to_string(characters) + " characters");
    for (const WidestText& t : WIDEST_TEXTS) {
      if (w.objectName() != QLatin1String(t.edit)) continue;
      const int whole = e.fontMetrics().horizontalAdvance(QString::fromLatin1(t.text)) + 1; // and the caret
      if (room < whole)
        faults.add(w, "width " + std::to_string(w.width()) + " leaves " + std::to_string(room) + " pixels for text, " +
                          std::to_string(whole) + " needed for \"" + t.text + "\"");
    }
  }
  check_inside_holders(w, faults);
  check_not_covered(w, faults);
}

// Every visible control of the window as it is shown now.
void expect_nothing_cut(QWidget& window, const std::string& where) {
  QCoreApplication::processEvents(); // let the layouts settle
  Faults faults;
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (w->isVisible()) check_control(*w, faults);
  if (!faults.empty()) ADD_FAILURE() << "Cut " << where << ":" << faults.text();
}

using Layout = TidbitsTest;

TEST_F(Layout, NoPageCutsAControlAtTheStartSize) {
  TForm1& f = form();
  f.show();
  ASSERT_EQ(f.size(), QSize(450, 470)); // a first start
  QTabWidget& pages = tabs();
  auto* setup = child<QTabWidget>("SetupPageControl");
  for (int page = 0; page < pages.count(); ++page) {
    pages.setCurrentIndex(page);
    const std::string caption = ustr(pages.tabText(page));
    if (pages.widget(page) != child<QWidget>("SetupTabSheet")) {
      expect_nothing_cut(f, "on the " + caption + " tab");
      continue;
    }
    for (int inner = 0; inner < setup->count(); ++inner) {
      setup->setCurrentIndex(inner);
      expect_nothing_cut(f, "on the Setup tab's " + ustr(setup->tabText(inner)) + " page");
    }
  }
}

TEST_F(Layout, ThePopupCutsNoControlAtItsMinimumSize) {
  bool opened = false;
  open_titled_popup([&](QDialog& popup) {
    opened = true;
    ASSERT_EQ(popup.size(), QSize(220, 140)); // its default and minimum size
    expect_nothing_cut(popup, "in the pop-up as opened");
    // A resize lays it out by the other rule.
    popup.resize(240, 150);
    popup.resize(220, 140);
    expect_nothing_cut(popup, "in the pop-up resized back to its minimum");
  });
  EXPECT_TRUE(opened);
}

} // namespace
} // namespace cuebench::test
