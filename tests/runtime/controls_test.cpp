// The controls: code-set values fire nothing, the user's actions fire the
// right signal with 1-based indexes; layout tables place controls.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "runtime/fonts.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/grid_object.h"
#include "runtime/layout.h"
#include "runtime/units.h"

using namespace rt;

namespace {

// A shown top-level holder so that focus and clicks behave as on screen.
// Children are made first, then show() shows them all.
struct Host {
  // Tests declare their Host before the controls that take &h.w as parent. Locals are destroyed in
  // reverse order, so the controls are gone before this widget is; declared the other way round,
  // the parent would delete controls that live on the stack.
  QWidget w;
  Host() { w.resize(600, 400); }
  void show() {
    // Showing the window comes first: a widget gets real focus events once its window is exposed
    // and active, and the tests count such events.
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    // activateWindow() is a request that the window system may answer later or not at all; setting
    // the active window in Qt as well lets setFocus() take effect at once.
    QApplication::setActiveWindow(&w);
  }
};

}  // namespace

// Eight controls are filled, spied on and then changed by code alone. The spies come after the
// filling, so they count what the later setters, focus moves and resets emit, and that must be
// nothing.
TEST(Controls, CodeSetValuesFireNoHandler) {
  Host h;
  CheckBox cbx(&h.w);
  SingleLineEdit sle(&h.w);
  MultiLineEdit mle(&h.w);
  DropDownListBox ddlb(&h.w);
  Tab tab(&h.w);
  DatePicker dp(&h.w);
  ListBox lb(&h.w);
  EditMask em(&h.w);
  for (auto* p : {new TabPage, new TabPage}) tab.addPage(p);
  h.show();
  ddlb.addItem("01");
  ddlb.addItem("02");
  lb.addItem("a");
  lb.addItem("b");

  // One spy for each control, on the signal that a user's change would fire.
  QSignalSpy c1(&cbx, &CheckBox::clicked), c2(&sle, &SingleLineEdit::modified),
      c3(&mle, &MultiLineEdit::modified), c4(&ddlb, &DropDownListBox::selectionChanged),
      c5(&tab, &Tab::selectionChanged), c6(&dp, &DatePicker::valueChanged),
      c7(&lb, &ListBox::selectionChanged), c8(&em, &EditMask::modified);

  cbx.setChecked(true);
  sle.setText("x");
  mle.setText("y");
  // Selections count from 1, so 2 picks "02", the last entry; the tab and the list below are set
  // to their second entry in the same way.
  ddlb.selectItem(2);
  tab.selectTab(2);
  dp.setValue(QDate(2014, 8, 22));
  lb.selectItem(2);
  em.setText("12");
  // Leaving the edits after code changes is no user modification.
  sle.setFocus();
  // The round sle, mle, em, sle makes each of the three edits lose the focus once after its text
  // was set, which is the moment an edit could report a modification.
  mle.setFocus();
  em.setFocus();
  sle.setFocus();
  // Pending events are run before the counts are read, so that a signal fired late would be
  // noticed too.
  QApplication::processEvents();
  // The resets run while the spies still listen: dropping entries, the selected one included, is
  // no selection change either.
  ddlb.reset();
  lb.reset();

  for (QSignalSpy* s : {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8}) EXPECT_EQ(s->count(), 0);
  // The tab shows that the setters did work, so the zero counts do not come from calls without
  // effect.
  EXPECT_EQ(tab.selectedTab(), 2);
  EXPECT_EQ(ddlb.totalItems(), 0);
  EXPECT_EQ(ddlb.text(), "");
  // An index of 0 stands for no selection, which is what a reset list has.
  EXPECT_EQ(lb.selectedIndex(), 0);
}

// Covers the lookups by index and by text with their answers for a miss, then one choice by
// keyboard, then a sorted list.
TEST(Controls, DropDownListIndexesAndUserChoice) {
  Host h;
  DropDownListBox d(&h.w);
  h.show();
  for (QString s : {"100", "200", "300"}) d.addItem(s);
  // Items added to a list with nothing selected leave nothing selected.
  EXPECT_EQ(d.selectedIndex(), 0);
  EXPECT_EQ(d.text(), "");
  // There are three entries, so 4 is out of range: the call answers -1.
  EXPECT_EQ(d.selectItem(4), -1);
  // The beginning of an entry is enough: "2" finds "200", selects it and returns its index 2.
  EXPECT_EQ(d.selectItem(QString("2")), 2);
  EXPECT_EQ(d.text(), "200");
  // findItem() answers 0 when nothing matches, a value no entry can have since indexes start at 1.
  EXPECT_EQ(d.findItem("9"), 0);
  EXPECT_EQ(d.text(3), "300");
  // Index 0 is no entry, and its text is empty.
  EXPECT_EQ(d.text(0), "");

  // The spy starts after the selections by code. Entry 2 is still selected here, so one Down key
  // goes to entry 3, and 3 is the signal's argument.
  QSignalSpy spy(&d, &DropDownListBox::selectionChanged);
  d.setFocus();
  QTest::keyClick(&d, Qt::Key_Down);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
  EXPECT_EQ(d.text(), "300");

  DropDownListBox sorted(&h.w);
  sorted.setSorted(true);
  // Added as b, c, a, the entries are indexed in sorted order: 1 is "a" and 3 is "c".
  for (QString s : {"b", "c", "a"}) sorted.addItem(s);
  EXPECT_EQ(sorted.text(1), "a");
  EXPECT_EQ(sorted.text(3), "c");
}

// With editing allowed, the text need not be one of the entries: "250" is typed into a list that
// holds "100".
TEST(Controls, EditableDropDownTextAndModified) {
  Host h;
  DropDownListBox d(&h.w);
  d.setAllowEdit(true);
  h.show();
  d.addItem("100");
  EXPECT_EQ(d.text(), "");
  QSignalSpy mod(&d, &DropDownListBox::modified);
  d.setFocus();
  QTest::keyClicks(&d, "250");
  // Enter completes the typing while the focus stays, and that alone has to report the
  // modification.
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(d.text(), "250");
  EXPECT_EQ(mod.count(), 1);
  EXPECT_EQ(d.totalItems(), 1);  // typing adds no item
}

// Follows one edit from gaining the focus to losing it. Enter and leaving are both occasions to
// report a change, yet one change may be reported once.
TEST(Controls, SingleLineEditModifiedOnceAfterUserChange) {
  Host h;
  SingleLineEdit e(&h.w), other(&h.w);
  e.setLimit(2);
  e.setUpperCase(true);
  h.show();
  // Another edit takes the focus before the spies exist, so that e gains it exactly once while
  // they count.
  other.setFocus();
  QSignalSpy mod(&e, &SingleLineEdit::modified), gf(&e, &SingleLineEdit::getFocus),
      lf(&e, &SingleLineEdit::loseFocus);
  e.setFocus();
  // The limit of 2 drops the "c" and the rest is raised to capitals as it is typed: "abc" becomes
  // "AB".
  QTest::keyClicks(&e, "abc");
  EXPECT_EQ(e.text(), "AB");
  QTest::keyClick(&e, Qt::Key_Return);
  other.setFocus();  // leaving after Enter is not a second modification
  QApplication::processEvents();
  EXPECT_EQ(mod.count(), 1);
  EXPECT_EQ(gf.count(), 1);
  EXPECT_EQ(lf.count(), 1);
}

TEST(Controls, MultiLineEditModifiedOnLeavingAndLimit) {
  Host h;
  MultiLineEdit m(&h.w);
  SingleLineEdit other(&h.w);
  m.setLimit(5);
  h.show();
  QSignalSpy mod(&m, &MultiLineEdit::modified);
  m.setFocus();
  // Seven characters are typed against a limit of 5, so "f" and "g" are refused.
  QTest::keyClicks(&m, "abcdefg");
  EXPECT_EQ(m.text(), "abcde");
  // Here leaving the edit is what reports the change, as no other key or call in this test
  // completes it.
  other.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(mod.count(), 1);
  // With the limit at 0 the 11 characters of the next text stay whole.
  m.setLimit(0);
  m.setText("line1\nline2");
  // Positions count from 1 and the line break takes one: "line1" is 1 to 5, the break is 6, so
  // "line2" starts at 7 and is 5 long.
  m.selectText(7, 5);
  EXPECT_EQ(m.selectedText(), "line2");
}

namespace {

// `chars` characters of items "01,02,03,…" run together, no blank between.
QString runOfItems(qsizetype chars, QChar joint = u',') {
  QString s;
  // Each step appends three characters, so the text overshoots by two at most before it is cut;
  // the reserve covers that.
  s.reserve(chars + 3);
  // The numbers go from 01 to 11 and start again. For 5 characters the loop makes "01,02," and the
  // cut leaves "01,02".
  for (int k = 0; s.size() < chars; k = (k + 1) % 11)
    s += QString::number(k + 1).rightJustified(2, u'0') + joint;
  s.truncate(chars);
  return s;
}

// `n` short items "01,02 03,04 …", each followed by a blank.
QString shortItems(int n) {
  QString s;
  // Each item is six characters with its blank, the first ones being "01,04 02,05 ", so 400 items
  // are 2,400 characters. The text ends with a blank, which the search for an item's end in the
  // wrap test relies on.
  for (int k = 0; k < n; ++k)
    s += QStringLiteral("%1,%2 ")
             .arg(k % 11 + 1, 2, 10, QChar(u'0'))
             .arg((k + 3) % 11 + 1, 2, 10, QChar(u'0'));
  return s;
}

// One line as the layout broke it, copied out so that a test can compare it with the text and the
// edit's width.
struct LaidOutLine {
  // The start is counted from the beginning of the document, not of the paragraph, so it can index
  // the whole text.
  int start, length;
  // The room the text itself takes, not the room the line was offered.
  qreal width;
  QTextOption::WrapMode wrap;
};

// Every line of the edit as its document layout lays it out.
QList<LaidOutLine> laidOutLines(MultiLineEdit& m) {
  QList<LaidOutLine> out;
  QTextDocument* doc = m.document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    // A plain text document's layout works on demand, so a paragraph that was never asked for may
    // have no lines yet. The call has to come before its lines are read.
    doc->documentLayout()->blockBoundingRect(b);  // lays the block out
    const QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i)
      out.push_back({b.position() + l->lineAt(i).textStart(), l->lineAt(i).textLength(),
                     l->lineAt(i).naturalTextWidth(), l->textOption().wrapMode()});
  }
  return out;
}

// The edit at the size of the filter windows' result edit.
struct ResultEdit {
  // The host stands before the edit because members are built in this order and the edit needs the
  // host's widget as its parent; the edit is also destroyed first.
  Host h;
  MultiLineEdit m{&h.w};
  ResultEdit() {
    // The size is fixed before anything is shown or filled, so each text is laid out at the final
    // width.
    m.setGeometry(10, 10, 213, 183);
    h.show();
  }
};

}  // namespace

// Puts texts of both sorts through one edit and checks where the lines break, that none is too
// wide and that no character is lost.
TEST(Controls, MultiLineEditWrapsBetweenItemsUnlessARunIsTooLongForIt) {
  ResultEdit e;
  MultiLineEdit& m = e.m;
  // The lines have the viewport to themselves, which is narrower than the edit by its frame and
  // scroll bar. It is measured once the edit is shown.
  const qreal width = m.viewport()->width();
  struct Case {
    const char* what;
    QString text;
    // True where the text has a run so long that the edit must break it at any character. The
    // 120-character run is wider than a line yet still short enough for the wrap between words.
    bool anywhere;
  };
  // In turn on one edit: each text finds the edit in the other wrap.
  const Case cases[] = {
      {"short items", shortItems(400), false},
      {"one long item", runOfItems(5000), true},
      {"short items in lines", (shortItems(30) + '\n').repeated(5), false},
      {"a long item among short ones", shortItems(40) + runOfItems(3000) + ' ' + shortItems(40),
       true},
      {"one item longer than a line", runOfItems(120) + ' ' + shortItems(100), false},
      {"items joined by no-break spaces", runOfItems(5000, QChar::Nbsp), true},
      {"short items again", shortItems(400), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.setText(c.text);
    const QList<LaidOutLine> lines = laidOutLines(m);
    // More than three lines prove that the text really wrapped; otherwise the checks below would
    // have nothing to look at.
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines.first().wrap,
              c.anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    int covered = 0;
    for (const LaidOutLine& l : lines) {
      EXPECT_LE(l.width, width);
      // Between items: a line begins the text, a paragraph or an item, or
      // inside an item too wide for a whole line.
      if (!c.anywhere && l.start > 0 && !QStringLiteral(" \n").contains(c.text[l.start - 1])) {
        // Finds the item around the line's start. With no separator before it, lastIndexOf() gives
        // -1 and the item starts at 0: a line beginning within the 120-character run gives from 0
        // and to 120, so the whole run is measured.
        const qsizetype from = c.text.lastIndexOf(QRegularExpression("[ \n]"), l.start) + 1;
        // A separator is always found here, as each text of the cases wrapped between words ends
        // with a blank or a line break.
        const qsizetype to = c.text.indexOf(QRegularExpression("[ \n]"), l.start);
        EXPECT_GT(QFontMetricsF(m.font()).horizontalAdvance(c.text.mid(from, to - from)), width)
            << "a line begins inside an item at " << l.start;
      }
      // Lengths are summed to show that the lines leave no gap.
      covered += l.length;
    }
    // Nothing is cut: the lines hold every character but the paragraphs'
    // ends, and the text, its selection and its copy are whole (the text
    // and the copy give no-break spaces back as blanks, the selection not).
    EXPECT_EQ(covered + m.document()->blockCount() - 1, c.text.size());
    const QString whole = QString(c.text).replace(QChar::Nbsp, u' ');
    EXPECT_EQ(m.text(), whole);
    // The whole text is selected from position 1; copy() below takes this selection, so it has to
    // come first.
    m.selectText(1, int(c.text.size()));
    // Paragraph breaks must come back as line feeds here, where QTextCursor::selectedText() itself
    // would give the separator U+2029.
    EXPECT_EQ(m.selectedText(), c.text);
    m.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
  }
}

// One edit goes through pastes, typing, deleting, undo and joining of lines. After each change the
// wrap must fit the text as it now is, wherever in the document the long run lies.
TEST(Controls, MultiLineEditUserPasteOfALongRunWrapsAnywhereUntilNoneIsLeft) {
  ResultEdit e;
  MultiLineEdit& m = e.m;
  // Reads the wrap of the first line, which stays short until the last steps are done. A long run
  // further down must therefore change the wrap of the whole document.
  const auto wrap = [&m] { return laidOutLines(m).first().wrap; };
  QSignalSpy mod(&m, &MultiLineEdit::modified);
  m.setText("01,02 03,04\n05,06\n07,08");
  m.setFocus();
  const QString first = runOfItems(4000), second = runOfItems(2500);
  // The user pastes a long run at the end of the second line, then one at
  // the start of the third.
  QGuiApplication::clipboard()->setText(first);
  // The first line and its break take 12 positions and "05,06" takes 13 to 17, so 18 with length 0
  // puts the cursor at the end of the second line.
  m.selectText(18, 0);
  QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(m.text(), "01,02 03,04\n05,06" + first + "\n07,08");
  EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
  QGuiApplication::clipboard()->setText(second);
  // The paste moved the second line's break from 18 to 18 plus the run's length; the third line
  // starts one further on.
  m.selectText(int(19 + first.size()), 0);
  QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
  const QString both = "01,02 03,04\n05,06" + first + "\n" + second + "07,08";
  EXPECT_EQ(m.text(), both);

  // The steps build on each other: each one starts from the text the one before left, and its
  // positions are counted in that text.
  struct Step {
    const char* what;
    std::function<void()> edit;
    QString text;
    QTextOption::WrapMode wrap;
  };
  const Step steps[] = {
      {"a blank typed in the first line",
       [&] {
         // Position 6 is the blank between the two items, so the typed one makes two and moves
         // everything after it by one.
         m.selectText(6, 0);
         QTest::keyClick(&m, Qt::Key_Space);
       },
       "01,02  03,04\n05,06" + first + "\n" + second + "07,08", QTextOption::WrapAnywhere},
      {"the first run cut to a short one, the second left",
       [&] {
         // The first run now starts at 19. Selecting from 20 for all but five of its characters
         // keeps the first one and the last four.
         m.selectText(20, int(first.size()) - 5);
         QTest::keyClick(&m, Qt::Key_Delete);
       },
       "01,02  03,04\n05,06" + first.left(1) + first.right(4) + "\n" + second + "07,08",
       QTextOption::WrapAnywhere},
      {"the second run broken by blanks",
       [&] {
         // The second run starts at 25. The blanks go in from the back so that one does not shift
         // the place of the next. The pieces are 800, 700, 700 and, with "07,08" joined on, 305
         // characters, short enough for the wrap between words.
         for (int at : {2200, 1500, 800}) {
           m.selectText(25 + at, 0);
           QTest::keyClick(&m, Qt::Key_Space);
         }
       },
       "01,02  03,04\n05,06" + first.left(1) + first.right(4) + "\n" + second.left(800) + ' ' +
           second.mid(800, 700) + ' ' + second.mid(1500, 700) + ' ' + second.mid(2200) + "07,08",
       QTextOption::WrapAtWordBoundaryOrAnywhere},
      {"the blanks undone",
       [&] {
         // Each blank was typed at a place of its own and so is its own undo step. Undoing the
         // three restores one run of 2,505 characters, and the wrap must go back with it.
         for (int k = 0; k < 3; ++k) QTest::keyClick(&m, Qt::Key_Z, Qt::ControlModifier);
       },
       "01,02  03,04\n05,06" + first.left(1) + first.right(4) + "\n" + second + "07,08",
       QTextOption::WrapAnywhere},
      {"the lines joined",
       [&] {
         // The cursor stands at the start of the third line. The first Backspace removes the line
         // break, the second the last character before it, which is why the expected text keeps
         // three of the four characters.
         m.selectText(int(24 + 1), 0);
         QTest::keyClick(&m, Qt::Key_Backspace);
         QTest::keyClick(&m, Qt::Key_Backspace);
       },
       "01,02  03,04\n05,06" + first.left(1) + first.right(4).left(3) + second + "07,08",
       QTextOption::WrapAnywhere},
      {"all of it replaced by a paste of short items",
       [&] {
         QGuiApplication::clipboard()->setText("09,10 11,01");
         // Selecting everything first makes the paste replace the text, so no long run is left.
         QTest::keyClick(&m, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
       },
       "09,10 11,01", QTextOption::WrapAtWordBoundaryOrAnywhere},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.edit();
    EXPECT_EQ(m.text(), s.text);
    EXPECT_EQ(wrap(), s.wrap);
  }
  // All the edits happened within one stay in the field, so leaving it reports a single
  // modification, and the text set by code at the start adds none.
  m.clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(mod.count(), 1);
}

// The wrap between words costs about the square of a run's length: some
// seconds for these 300,000 characters in the result edit, against a tenth
// of a second wrapping anywhere. Each way of filling the edit has the whole
// text laid out and painted well within the bound; without wrap the run is
// one line.
TEST(Controls, MultiLineEditLaysOutALongRunInAboutItsLength) {
  const QString item = runOfItems(300'000);
  // The paste goes through the clipboard and the key press, the way a user's does, and not through
  // setText().
  const auto paste = [&item](MultiLineEdit& m) {
    QGuiApplication::clipboard()->setText(item);
    m.setFocus();
    QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
  };
  struct Case {
    const char* what;
    bool wrap;
    std::function<void(MultiLineEdit&)> fill;
  };
  const Case cases[] = {
      {"set by code", true, [&item](MultiLineEdit& m) { m.setText(item); }},
      {"pasted by the user", true, paste},
      {"set without wrap", false, [&item](MultiLineEdit& m) { m.setText(item); }},
      {"pasted without wrap", false, paste},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new edit for each case, so that no layout left from an earlier fill helps or hinders the
    // next.
    ResultEdit e;
    // The second argument decides the wrap: true stands for a line that scrolls sideways and never
    // breaks, false for wrapped lines.
    e.m.setScrollBars(true, !c.wrap);
    QElapsedTimer timer;
    // The clock starts once the edit is on screen, so making the window is not part of the
    // measured time.
    timer.start();
    c.fill(e.m);
    const QList<LaidOutLine> lines = laidOutLines(e.m);
    // Grabbing paints the edit, which brings the cost of drawing the lines into the measurement.
    e.m.grab();
    // The bound lies between the two costs named above, far over a tenth of a second but under
    // some seconds, so a slower machine does not fail the test by itself.
    EXPECT_LT(timer.elapsed(), 1500);
    // Over 1,000 lines for 300,000 characters means fewer than 300 in a line on average, so the
    // run was really broken to the edit's width.
    if (c.wrap)
      EXPECT_GT(lines.size(), 1000);
    else
      EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(e.m.text(), item);
  }
}

// The same edit filled again and again, by code and by the user: each new
// text is laid out in its own wrap whatever the edit held before, so none
// costs more than a fresh edit's fill, and each shows in the wrap it needs.
TEST(Controls, MultiLineEditRefilledLaysOutEachTextInItsOwnWrap) {
  // The two long texts differ in length and separator, so a text left over from the step before
  // cannot pass for the new one.
  const QString longA = runOfItems(300'000), longB = runOfItems(200'000, u';');
  // 2,000 items of six characters: 12,000 in all, with no run longer than five.
  const QString items = shortItems(2000);
  ResultEdit e;
  MultiLineEdit& m = e.m;
  // Both helpers return a function that holds its own copy of the text, as it is run later from
  // the table of steps.
  const auto set = [&m](const QString& t) { return [&m, t] { m.setText(t); }; };
  const auto paste = [&m](const QString& t) {
    return [&m, t] {
      QGuiApplication::clipboard()->setText(t);
      m.setFocus();
      // The paste replaces the selected text as one undo step. That is what lets a single undo
      // bring back the short items, and a single redo the long text.
      QTest::keyClick(&m, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(&m, Qt::Key_V, Qt::ControlModifier);
    };
  };
  // The order of the steps matters: each names the change from the text before it, and the undo
  // and redo steps depend on the paste just made.
  struct Step {
    const char* what;
    std::function<void()> fill;
    QString text;
  };
  const Step steps[] = {
      {"long set into the empty edit", set(longA), longA},
      {"long set after long", set(longB), longB},
      {"the same long set again", set(longB), longB},
      {"short set after long", set(items), items},
      {"long set after short", set(longA), longA},
      {"long pasted over long", paste(longB), longB},
      {"short pasted over long", paste(items), items},
      {"long pasted over short", paste(longA), longA},
      {"the paste undone", [&m] { QTest::keySequence(&m, QKeySequence::Undo); }, items},
      {"the undo redone", [&m] { QTest::keySequence(&m, QKeySequence::Redo); }, longA},
      {"long set after a user's long", set(longB), longB},
      {"emptied, then long",
       [&m, &longA] {
         // Emptying in between takes the long run away, so the next fill starts from an edit
         // without one.
         m.setText(QString());
         m.setText(longA);
       },
       longA},
      {"QPlainTextEdit's own set, long after long",
       [&m, &longB] { static_cast<QPlainTextEdit&>(m).setPlainText(longB); }, longB},
      {"the edit's setPlainText, short after long", [&m, &items] { m.setPlainText(items); }, items},
      {"the edit's setPlainText, long after short", [&m, &longA] { m.setPlainText(longA); }, longA},
      {"QPlainTextEdit's own clear, then long",
       [&m, &longA] {
         // clear() empties the edit without going through setText(), and the fill after it must
         // still get the right wrap in time.
         m.clear();
         m.setText(longA);
       },
       longA},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    QElapsedTimer timer;
    timer.start();
    s.fill();
    const QList<LaidOutLine> lines = laidOutLines(m);
    m.grab();
    EXPECT_LT(timer.elapsed(), 1500);
    EXPECT_EQ(m.text(), s.text);
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    // The 100,000 merely tells this test's texts apart, 200,000 and 300,000 characters against
    // 12,000. It is not the edit's own limit: runs of a few thousand already wrap anywhere.
    EXPECT_EQ(lines.first().wrap, s.text.size() > 100'000
                                      ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
}

TEST(Controls, WindowReactivationIsNoFocusChange) {
  // The edit needs no window here, since the focus events are made by hand and sent to it
  // directly.
  MultiLineEdit m;
  QSignalSpy gf(&m, &MultiLineEdit::getFocus), lf(&m, &MultiLineEdit::loseFocus);
  struct Case {
    Qt::FocusReason reason;
    // How many signals of each sort one event pair has to give: 1 where the user or the code moves
    // the focus, 0 where just the window or a popup did.
    int counted;
  } cases[] = {{Qt::MouseFocusReason, 1},
               {Qt::TabFocusReason, 1},
               {Qt::OtherFocusReason, 1},
               {Qt::ActiveWindowFocusReason, 0},
               {Qt::PopupFocusReason, 0}};
  for (const Case& c : cases) {
    gf.clear();
    lf.clear();
    // Both events carry the same reason, as the edit judges gaining and losing the focus
    // separately.
    QFocusEvent in(QEvent::FocusIn, c.reason), out(QEvent::FocusOut, c.reason);
    QApplication::sendEvent(&m, &in);
    QApplication::sendEvent(&m, &out);
    EXPECT_EQ(gf.count(), c.counted) << c.reason;
    EXPECT_EQ(lf.count(), c.counted) << c.reason;
  }
}

TEST(Controls, ButtonEnterKeyRaisesKeyEnterOnly) {
  Host h;
  CommandButton b(&h.w);
  h.show();
  b.setFocus();
  QSignalSpy key(&b, &CommandButton::keyEnter), click(&b, &CommandButton::clicked);
  // Enter is reported on its own signal and does not also press the button; the letter after it
  // reports nothing.
  QTest::keyClick(&b, Qt::Key_Return);
  QTest::keyClick(&b, Qt::Key_A);
  EXPECT_EQ(key.count(), 1);
  EXPECT_EQ(click.count(), 0);
  // The mouse shows that the button does still report clicks, so the zero above is no dead signal.
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(click.count(), 1);
}

// Dates are rewritten to the mask's separators and width: "2014/9/1" becomes "2014-09-01", and
// eight digits without separators are split up. The 30th of February keeps its text but gives a
// null date.
TEST(Controls, EditMaskDatesAndDigits) {
  struct Case {
    const char* mask;
    const char* given;
    const char* text;
    QDate date;
  } cases[] = {{"yyyy/mm/dd", "2014-09-01", "2014/09/01", QDate(2014, 9, 1)},
               {"yyyy-mm-dd", "2014/9/1", "2014-09-01", QDate(2014, 9, 1)},
               {"yyyy-mm-dd", "20141231", "2014-12-31", QDate(2014, 12, 31)},
               {"yyyy-mm-dd", "2014-02-30", "2014-02-30", QDate()}};
  for (const Case& c : cases) {
    EditMask e;
    e.setEditMask(c.mask);
    EXPECT_TRUE(e.isDateMask());
    e.setText(c.given);
    EXPECT_EQ(e.text(), c.text) << c.mask << " " << c.given;
    EXPECT_EQ(e.date(), c.date) << c.mask << " " << c.given;
  }
  EditMask d;
  d.setEditMask("yyyy/mm/dd");
  // The other direction: a date is written through the mask, with month and day filled up to two
  // digits.
  d.setDate(QDate(2014, 8, 2));
  EXPECT_EQ(d.text(), "2014/08/02");
  Host h;
  EditMask digits(&h.w);
  digits.setEditMask("##");
  h.show();
  digits.setText("1");
  EXPECT_EQ(digits.text(), "1");
  digits.setText("");
  digits.setFocus();
  // The cursor is put on the first place so that typing fills the mask from the left.
  digits.setCursorPosition(0);
  // The mask takes digits alone: "a" and "x" are skipped without using up a place, which leaves
  // "73".
  QTest::keyClicks(&digits, "a7x3");
  EXPECT_EQ(digits.text(), "73");
}

// The places not yet typed show as blanks and are left out of the text read
// back. Tabbed into, the field's text is replaced by what is typed; a click
// on the blank room puts the next digit after the last place typed.
TEST(Controls, EditMaskShowsUntypedPlacesAsBlanks) {
  struct Case {
    const char* mask;
    const char* given;
    const char* shown;
    const char* text;
  } cases[] = {{"#####", "01", "01   ", "01"},
               {"#####", "012", "012  ", "012"},
               {"#####", "", "     ", ""},
               {"##", "7", "7 ", "7"},
               {"yyyy-mm-dd", "", "    -  -  ", "--"}};
  for (const Case& c : cases) {
    EditMask e;
    e.setEditMask(c.mask);
    e.setText(c.given);
    // displayText() has the blanks for the open places, while text() leaves them out. The
    // separators of a date mask are in both, so an empty date reads "--".
    EXPECT_EQ(e.displayText(), c.shown) << c.mask << " \"" << c.given << "\"";
    EXPECT_EQ(e.text(), c.text) << c.mask << " \"" << c.given << "\"";
  }

  Host h;
  SingleLineEdit before(&h.w);
  EditMask field(&h.w);
  field.setEditMask("#####");
  field.setGeometry(10, 40, 120, 24);
  h.show();
  field.setText("01");
  before.setFocus();
  // The Tab key is pressed for real, since the way the focus arrives decides what typing does. The
  // field was made right after this edit and so comes next in the tab order.
  QTest::keyClick(&before, Qt::Key_Tab);
  ASSERT_TRUE(field.hasFocus());
  QTest::keyClicks(&field, "2");
  EXPECT_EQ(field.text(), "2");
  EXPECT_EQ(field.displayText(), "2    ");
  // The "2" before ended the replacing, so these digits are added after it: "212".
  QTest::keyClicks(&field, "12");
  EXPECT_EQ(field.text(), "212");
  // A click far right of the digits, on the blank places.
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(field.width() - 8, field.height() / 2));
  // The "x" is refused and the "3" takes the fourth place, although the click was near the right
  // end.
  QTest::keyClicks(&field, "x3");
  EXPECT_EQ(field.text(), "2123");
  EXPECT_EQ(field.displayText(), "2123 ");
  QTest::keyClick(&field, Qt::Key_Backspace);
  // Two steps back from "2123" leave "21"; the blank places do not count as something to delete.
  QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), "21");
  field.selectAll();
  QTest::keyClicks(&field, "1");
  EXPECT_EQ(field.text(), "1");
}

// The signal carries the old and the new tab, counted from 1, while the tab bar's own calls count
// from 0.
TEST(Controls, TabUserSelectionReportsOldAndNew) {
  Host h;
  Tab tab(&h.w);
  tab.resize(400, 300);
  for (QString t : {"one", "two", "three"}) {
    auto* p = new TabPage;
    p->setText(t);
    tab.addPage(p);
  }
  h.show();
  QSignalSpy spy(&tab, &Tab::selectionChanged);
  QTabBar* bar = tab.tabBar();
  // The third tab is index 2 on the bar. With tab 1 selected at the start, the signal has to say 1
  // and 3.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());  // already selected
  // This selection by code fires nothing, so the count of 2 below comes from the first and the
  // last click.
  tab.selectTab(1);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
  EXPECT_EQ(spy.at(0).at(1).toInt(), 3);
  // The code selection moved the baseline: old index is 1, not 3.
  EXPECT_EQ(spy.at(1).at(0).toInt(), 1);
  EXPECT_EQ(spy.at(1).at(1).toInt(), 2);
  // The same page under both ways of counting: 2 for the control, 1 for the bar.
  EXPECT_EQ(tab.page(2)->text(), "two");
  EXPECT_EQ(bar->tabText(1), "two");
}

// A handler may empty and refill the list while the list is still reporting the pick, and the list
// must come out of it usable.
TEST(Controls, PictureListUserChoiceAndRefillInsideHandler) {
  Host h;
  PictureListBox plb(&h.w);
  plb.resize(200, 300);
  h.show();
  std::vector<int> chosen;
  auto fill = [&] {
    plb.reset();
    for (int i = 1; i <= 3; ++i) plb.addItem(QString("entry %1").arg(i), i);
  };
  for (int i = 1; i <= 3; ++i) plb.addPicture(QString("%1.bmp").arg(i, 3, 10, QChar('0')));
  QObject::connect(&plb, &ListBox::selectionChanged, [&](int index) {
    chosen.push_back(index);
    if (index == 2) fill();  // refilling in the handler leaves nothing selected
  });
  // The handler is already connected, so this also shows that filling picks nothing.
  fill();
  EXPECT_EQ(plb.selectedIndex(), 0);
  QWidget* vp = plb.view()->viewport();
  auto clickEntry = [&](int i) {
    // The viewport is what receives the mouse in a Qt list, so the entry's centre is converted
    // from the control's coordinates to the viewport's.
    QTest::mouseClick(vp, Qt::LeftButton, {}, vp->mapFrom(&plb, plb.itemCenter(i)));
  };
  clickEntry(1);
  clickEntry(1);  // no change of selection
  clickEntry(2);
  clickEntry(2);  // selectable again at once after the refill
  // The first click on 1 counts and the second does not. The click on 2 refills and so clears the
  // selection, which makes the next click on 2 a new pick.
  EXPECT_EQ(chosen, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(plb.totalItems(), 3);
  EXPECT_EQ(plb.selectedIndex(), 0);
  plb.selectItem(3);
  // Selecting by code adds nothing to what the handler recorded.
  EXPECT_EQ(chosen.size(), 3u);
  EXPECT_EQ(plb.selectedText(), "entry 3");
}

// Qt gives a list without a current entry one of its own when the list gets
// the focus (at start, or when its window is activated again after a
// refill); that is no pick. The keyboard is.
TEST(Controls, ListReportsOnlyTheUsersPickNotQtsCurrentRow) {
  GridObject obj;
  for (const char* name : {"ls_a", "ls_b"}) {
    Column c;
    c.name = name;
    obj.columns.append(c);
  }
  Host h;
  PictureListBox plb(&h.w);
  plb.resize(200, 300);
  DataWindow dw(&h.w);
  dw.setGeometry(300, 50, 250, 200);
  dw.setDataObject(obj);
  for (int r = 0; r < 3; ++r) dw.grid().insertRow(0);
  // Row 0 means that no row is current, the state the grid has to keep when it gets the focus.
  dw.grid().setCurrentRow(0);
  plb.addPicture("1.bmp");
  auto fill = [&] {
    plb.reset();
    for (int i = 1; i <= 3; ++i) plb.addItem(QString("entry %1").arg(i), 1);
  };
  fill();
  // The spies are set up before the window is shown, so a current entry given at the very first
  // focus would be counted.
  QSignalSpy picked(&plb, &ListBox::selectionChanged), rowFocus(&dw, &DataWindow::rowFocusChanged);
  h.show();
  plb.setFocus(Qt::ActiveWindowFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(plb.view()->hasFocus());
  EXPECT_EQ(picked.count(), 0) << "the focus alone picks nothing";

  // The window loses and regains activation after the list was refilled.
  fill();
  // A second window takes the activation away and gives it back, which makes Qt send focus events
  // with the window as their reason.
  QWidget away;
  away.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&away));
  QApplication::setActiveWindow(&away);
  QApplication::processEvents();
  QApplication::setActiveWindow(&h.w);
  h.w.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(picked.count(), 0) << "re-activation after a refill picks nothing";
  EXPECT_EQ(plb.selectedIndex(), 0);

  dw.setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(rowFocus.count(), 0) << "the grid's focus alone moves no row";
  EXPECT_EQ(dw.grid().currentRow(), 0);

  // The keyboard is the user's pick: the entry moved to becomes the selected one.
  plb.setFocus(Qt::TabFocusReason);
  QTest::keyClick(plb.view(), Qt::Key_Down);
  QTest::keyClick(plb.view(), Qt::Key_Down);
  // How many of the two keys change the entry depends on where Qt's own current row stood. The
  // test therefore asks for at least one pick, and for the last one to match the selection.
  ASSERT_GE(picked.count(), 1);
  EXPECT_EQ(picked.last().at(0).toInt(), plb.selectedIndex());
  EXPECT_GE(plb.selectedIndex(), 1);
}

TEST(Controls, StaticTextAndPictureClickOnlyWhenReleasedInside) {
  Host h;
  StaticText st(&h.w);
  Picture p(&h.w);
  st.setGeometry(0, 0, 100, 20);
  p.setGeometry(0, 50, 100, 50);
  h.show();
  QSignalSpy sc(&st, &StaticText::clicked), pc(&p, &Picture::clicked);
  QTest::mouseClick(&st, Qt::LeftButton);
  QTest::mouseClick(&p, Qt::LeftButton);
  // The right button is no click for the picture.
  QTest::mouseClick(&p, Qt::RightButton);
  QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(5, 5));
  // The picture is 100 wide, so a release at 500 is far outside and the press does not become a
  // click.
  QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(500, 5));  // dragged off
  EXPECT_EQ(sc.count(), 1);
  EXPECT_EQ(pc.count(), 1);
}

// A text laid over another control: the clicks at it reach the control
// beneath while the text shows nothing and runs nothing on a click,
// whichever way its text or frame changed.
TEST(Controls, AnEmptyStaticTextWithoutHandlerLetsClicksThrough) {
  // Runs a series of changes on one text and asks after each which widget the pointer would hit,
  // then makes one real click.
  Host h;
  // Made before the text, this widget lies beneath it, as later siblings are stacked on top.
  QWidget beneath(&h.w);
  beneath.setGeometry(0, 0, 200, 100);
  StaticText st(&h.w);
  st.setGeometry(50, 20, 100, 40);
  h.show();
  // QLabel's setText(), setNum() and clear() are not virtual. Calls through this reference
  // therefore reach the label's own versions and bypass any that StaticText has.
  QLabel& label = st;
  int handled = 0;
  QMetaObject::Connection handler;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool takesClicks;
  };
  const Step steps[] = {
      {"empty", [] {}, false},
      {"a text", [&] { st.setText("x"); }, true},
      {"cleared", [&] { st.clear(); }, false},
      {"a number", [&] { st.setNum(5); }, true},
      {"an empty text", [&] { st.setText(QString()); }, false},
      {"a fraction", [&] { st.setNum(0.5); }, true},
      {"an empty text again", [&] { st.setText(QString()); }, false},
      {"a border", [&] { st.setBorder(Border::Box); }, true},
      {"no border", [&] { st.setBorder(Border::None); }, false},
      {"a frame set as a frame", [&] { st.setFrameShape(QFrame::Box); }, true},
      {"the frame taken away", [&] { st.setFrameShape(QFrame::NoFrame); }, false},
      // Changes made as to any label are seen by the paint that shows them.
      {"a label's text, shown", [&] { label.setText("y"), st.grab(); }, true},
      {"a label's clear, shown", [&] { label.clear(), st.grab(); }, false},
      {"a label's number, shown", [&] { label.setNum(7), st.grab(); }, true},
      {"a label's clear again, shown", [&] { label.clear(), st.grab(); }, false},
      {"a click handler",
       [&] { handler = QObject::connect(&st, &StaticText::clicked, [&] { ++handled; }); }, true},
      {"a text with the handler", [&] { st.setText("z"); }, true},
      {"emptied with the handler", [&] { st.setText(QString()); }, true},
      {"the handler gone",
       [&] {
         QObject::disconnect(handler);
         // Events are run between the disconnect and the check, so that a change made from the
         // event loop has taken place.
         QApplication::processEvents();
       },
       false},
      {"a double-click handler",
       [&] { handler = QObject::connect(&st, &StaticText::doubleClicked, [] {}); }, true},
      {"that handler gone",
       [&] {
         QObject::disconnect(handler);
         QApplication::processEvents();
       },
       false},
  };
  // In the host's coordinates, as childAt() expects, and inside both widgets.
  const QPoint at = st.geometry().center();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    // childAt() passes over widgets that are transparent to the mouse, so it tells who would get
    // the click. The cast gives both branches one type.
    EXPECT_EQ(h.w.childAt(at), s.takesClicks ? static_cast<QWidget*>(&st) : &beneath);
  }
  // A real click, found under the pointer as the user makes it, runs the
  // handler of an empty text.
  handler = QObject::connect(&st, &StaticText::clicked, [&] { ++handled; });
  st.setText(QString());
  // The click goes to the window, not to the text, so Qt itself has to find the widget under the
  // pointer.
  QTest::mouseClick(h.w.windowHandle(), Qt::LeftButton, {}, at);
  // The handler connected in the steps was disconnected again, so one click runs one handler.
  EXPECT_EQ(handled, 1);
}

TEST(Controls, PictureAskedByNameAtControlSizeOrOwnSize) {
  QList<QPair<QString, QSize>> asked;
  // The provider is shared by all pictures. It records each request and answers an empty size with
  // a 32 by 32 image.
  setPictureProvider([&](const QString& name, QSize size) {
    asked.append({name, size});
    QPixmap pm(size.isEmpty() ? QSize(32, 32) : size);
    pm.fill(Qt::red);
    return pm;
  });
  Picture stretched;
  stretched.resize(120, 60);
  stretched.setPictureName("\\img\\a.jpg");
  Picture own;
  own.resize(120, 60);
  // Set before the name, so that the request the name causes is already made without a size.
  own.setOriginalSize(true);
  own.setPictureName("b.bmp");
  // The provider refers to a local of this test and must be taken away before that is gone. The
  // pixmaps checked below are held by the controls.
  setPictureProvider({});
  ASSERT_FALSE(asked.isEmpty());
  EXPECT_EQ(asked.first().first, "\\img\\a.jpg");
  EXPECT_EQ(stretched.pixmap().size(), QSize(120, 60));
  EXPECT_EQ(asked.last().first, "b.bmp");
  // An empty size in the request means the picture's own size, which is why the result is 32 by 32
  // and not 120 by 60.
  EXPECT_TRUE(asked.last().second.isEmpty());
  EXPECT_EQ(own.pixmap().size(), QSize(32, 32));
}

TEST(Controls, RadioButtonsExcludeWithinTheirParentOnly) {
  Host h;
  GroupBox g1(&h.w), g2(&h.w);
  RadioButton a(&g1), b(&g1), c(&g2);
  a.setChecked(true);
  c.setChecked(true);
  // Checking b clears a, its neighbour in the same box, and leaves c in the other box alone.
  b.setChecked(true);
  EXPECT_FALSE(a.checked());
  EXPECT_TRUE(c.checked());
  // This leaves the first box with no button checked at all, as a was cleared before.
  b.setCheckedQuiet(false);
  EXPECT_FALSE(b.checked());
}

TEST(Controls, HyperLinkOpensItsAddress) {
  Host h;
  StaticHyperLink l(&h.w);
  l.setGeometry(0, 0, 100, 20);
  h.show();
  QList<QUrl> opened;
  // The opener takes the place of the real one, so the click is recorded and no browser starts. It
  // refers to a local list and is reset right after the click.
  setUrlOpener([&](const QUrl& u) { opened << u; });
  l.setUrl(QUrl("http://127.0.0.1/cqssc/haoma/down/"));
  QTest::mouseClick(&l, Qt::LeftButton);
  setUrlOpener({});
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].path(), "/cqssc/haoma/down/");
}

// ---- layout tables ----

TEST(Layout, CreatesControlsAtConvertedGeometryWithParents) {
  // clang-format off
  const ControlSpec table[] = {
      {.name = "st_1", .kind = Kind::StaticText, .text = "标题", .x = 206, .y = 80, .w = 549,
       .h = 96, .font = {.pointSize = 11, .bold = true}, .textColor = QColor(Qt::blue),
       .border = Border::Box},
      {.name = "cb_1", .kind = Kind::CommandButton, .text = "hidden", .x = 974, .y = 3056,
       .w = 457, .h = 132, .visible = false},
      {.name = "rb_1", .kind = Kind::RadioButton, .text = "r", .x = 55, .y = 188, .w = 521,
       .h = 80, .parent = "gb_6"},
      {.name = "tab_1", .kind = Kind::Tab, .x = 10, .y = 10, .w = 3000, .h = 1400, .selected = 2},
      {.name = "tabpage_1", .kind = Kind::TabPage, .text = "页一", .parent = "tab_1"},
      {.name = "tabpage_2", .kind = Kind::TabPage, .text = "页二", .parent = "tab_1"},
      {.name = "gb_6", .kind = Kind::GroupBox, .x = 5, .y = 100, .w = 1522, .h = 236,
       .parent = "tabpage_1"},
      {.name = "ddlb_1", .kind = Kind::DropDownListBox, .x = 421, .y = 216, .w = 155, .h = 1096,
       .parent = "tabpage_2", .items = {"01", "02", "03"}},
      {.name = "cbx_1", .kind = Kind::CheckBox, .text = "none", .x = 782, .y = 580, .w = 78,
       .h = 96, .backColor = QColor(Qt::black), .enabled = false, .checked = true},
  };
  // clang-format on
  QWidget win;
  ControlMap map;
  // The table names parents that come later in it: rb_1 lies in gb_6, three rows further down. The
  // tab's selected page is also given before its pages, so neither can be settled in one pass over
  // a single row.
  applyLayout(&win, table, map);

  EXPECT_EQ(map.names(), (QStringList{"st_1", "cb_1", "rb_1", "tab_1", "tabpage_1", "tabpage_2",
                                      "gb_6", "ddlb_1", "cbx_1"}));
  auto* st = map.get<StaticText>("st_1");
  EXPECT_EQ(st->geometry(), unitsToPx(206, 80, 549, 96));
  EXPECT_EQ(st->parentWidget(), &win);
  EXPECT_EQ(st->text(), "标题");
  EXPECT_TRUE(st->font().bold());
  // Layout points become pixels by the one rule of the runtime.
  EXPECT_EQ(st->font().pixelSize(), rt::pointsToPixels(11));
  EXPECT_EQ(st->palette().color(QPalette::WindowText), QColor(Qt::blue));

  // isHidden() and not isVisible(): the window is never shown in this test, so none of its
  // children could be visible.
  EXPECT_TRUE(map.get<CommandButton>("cb_1")->isHidden());
  EXPECT_FALSE(st->isHidden());

  auto* tab = map.get<Tab>("tab_1");
  EXPECT_EQ(tab->count(), 2);
  // The table's selected page counts from 1, as the control does.
  EXPECT_EQ(tab->selectedTab(), 2);
  EXPECT_EQ(tab->tabText(0), "页一");

  // Inside the box at the same place on the page.
  auto* gb = map.get<GroupBox>("gb_6");
  auto* rb = map.get<RadioButton>("rb_1");
  EXPECT_EQ(gb->parentWidget(), map.widget("tabpage_1"));
  EXPECT_EQ(rb->parentWidget(), gb);
  // The table gives the button's place on the page, not in its box. Box and button are at 5, 100
  // and 55, 188 units, and the button must still end up at 55, 188 as seen from the page.
  EXPECT_EQ(rb->mapTo(map.widget("tabpage_1"), QPoint(0, 0)),
            QPoint(unitsToPxX(55), unitsToPxY(188)));

  auto* dd = map.get<DropDownListBox>("ddlb_1");
  EXPECT_EQ(dd->parentWidget(), map.widget("tabpage_2"));
  EXPECT_EQ(dd->totalItems(), 3);
  // Entries from the table are filled in without selecting one.
  EXPECT_EQ(dd->selectedIndex(), 0);
  EXPECT_LT(dd->height(), unitsToPxY(1096));  // the list's drop height is not the box's

  auto* cbx = map.get<CheckBox>("cbx_1");
  EXPECT_TRUE(cbx->checked());
  EXPECT_FALSE(cbx->isEnabled());
  // A black control background must not swallow the box itself.
  EXPECT_EQ(cbx->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_NE(cbx->palette().color(QPalette::Base), QColor(Qt::black));

  // The first control of the table lies on top.
  const QObjectList kids = win.children();
  // children() lists siblings from back to front, so the first row of the table has the higher
  // index.
  EXPECT_GT(kids.indexOf(st), kids.indexOf(cbx));

  // A name of another kind and an unknown name both throw, so get() never hands back a null
  // pointer here.
  EXPECT_THROW(map.get<CheckBox>("st_1"), std::logic_error);
  EXPECT_THROW(map.get<CheckBox>("nope"), std::logic_error);
}

TEST(Layout, GridWithTitleBarSitsInAFrameAtTheGivenPlace) {
  GridObject obj;
  Column issue;
  issue.name = "ls_issue";
  obj.columns = {issue};
  // clang-format off
  const ControlSpec table[] = {
      {.name = "dw_11", .kind = Kind::Grid, .text = "条件验证....", .x = 4622, .y = 4, .w = 1115,
       .h = 1564, .vScroll = true, .gridObject = &obj, .titleBar = true},
      {.name = "dw_1", .kind = Kind::Grid, .x = 0, .y = 0, .w = 100, .h = 100,
       .visible = false, .gridObject = &obj},
  };
  // clang-format on
  QWidget win;
  ControlMap map;
  applyLayout(&win, table, map);
  auto* titled = map.get<DataWindow>("dw_11");
  // The title bar puts a widget between the grid and the window, and code that places or hides the
  // grid has to reckon with it.
  QWidget* frame = titled->parentWidget();
  ASSERT_NE(frame, &win);
  EXPECT_EQ(frame->parentWidget(), &win);
  // The place in the table is that of the frame, title included.
  EXPECT_EQ(frame->geometry(), unitsToPx(4622, 4, 1115, 1564));
  // Columns are found by name and counted from 1.
  EXPECT_EQ(titled->grid().columnIndex(u"ls_issue"), 1);
  auto* plain = map.get<DataWindow>("dw_1");
  EXPECT_EQ(plain->parentWidget(), &win);
  EXPECT_TRUE(plain->isHidden());
}

TEST(Layout, UnitConversion) {
  struct Case {
    // Units are not square: 4,570 of them are 1,000 pixels across but 1,143 down. Negative values
    // are rounded as well, -12 giving -3 both ways.
    int units, px, py;
  } cases[] = {{0, 0, 0}, {4570, 1000, 1143}, {2043, 447, 511}, {-12, -3, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(unitsToPxX(c.units), c.px) << c.units;
    EXPECT_EQ(unitsToPxY(c.units), c.py) << c.units;
  }
  // Neighbours laid edge to edge stay edge to edge.
  EXPECT_EQ(unitsToPx(5, 0, 535, 84).right() + 1, unitsToPx(540, 0, 521, 84).left());
}

TEST(Layout, TextOverAClickableControlGoesBehindItButStaysOverAGrid) {
  GridObject obj;
  Column c;
  c.name = "ls_issue";
  obj.columns = {c};
  // Created first, so each text would lie in front of what it overlaps.
  // clang-format off
  const ControlSpec table[] = {
      {.name = "st_1", .kind = Kind::StaticText, .text = "over the button", .x = 0, .y = 0, .w = 900, .h = 80},
      {.name = "st_2", .kind = Kind::StaticText, .text = "over the grid", .x = 0, .y = 400, .w = 900, .h = 80},
      {.name = "st_3", .kind = Kind::StaticText, .text = "alone", .x = 2000, .y = 0, .w = 400, .h = 80},
      {.name = "cb_1", .kind = Kind::CommandButton, .text = "ok", .x = 400, .y = 0, .w = 600, .h = 100},
      {.name = "dw_1", .kind = Kind::Grid, .x = 0, .y = 300, .w = 1500, .h = 800, .gridObject = &obj},
  };
  // clang-format on
  QWidget win;
  // childAt() looks inside the window's rectangle alone, so the window must be large enough to
  // hold the point asked for.
  win.resize(600, 400);
  ControlMap map;
  applyLayout(&win, table, map);
  const QObjectList& kids = win.children();  // back to front
  // st_1 covers 0 to 900 units and the button 400 to 1,000, so they overlap, and the text has to
  // go behind although its row comes first.
  EXPECT_LT(kids.indexOf(map.widget("st_1")), kids.indexOf(map.widget("cb_1")));
  // This text lies wholly within the grid, and over a grid the order of the table is kept.
  EXPECT_GT(kids.indexOf(map.widget("st_2")), kids.indexOf(map.widget("dw_1")));
  // A text that overlaps nothing keeps its place in front, so the exception does not touch the
  // other texts.
  EXPECT_GT(kids.indexOf(map.widget("st_3")), kids.indexOf(map.widget("cb_1")));
  // Where both lie, the click reaches the button.
  const QPoint both = map.widget("cb_1")->geometry().center();
  // The button's centre is about 700 units across and 50 down, inside the text's 900 by 80.
  // Without this check the last one could pass at a point where the button lies alone.
  ASSERT_TRUE(map.widget("st_1")->geometry().contains(both));
  EXPECT_EQ(win.childAt(both), map.widget("cb_1"));
}
