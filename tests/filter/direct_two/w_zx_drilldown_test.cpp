/*
 * Two lookups on a merged pattern table are checked here through the window's grid signals. A
 * click on a dw_8 row fills dw_13 with counts, while a double-click lists in dw_12 the issues that
 * followed rows of the same pattern. A click in dw_12 then repeats that search with a longer key
 * and puts its result into dw_13. The expected lists are worked out from the source grid itself,
 * so no draw values are fixed in the tests.
 */
#include "filter/grid_objects.h"
#include "zx_fixture.h"

namespace {

class ZxDrillDownTest : public ZxTest {
 protected:
  // A merge table of the newest 101 draws from the first pattern table.
  w_zx* mergedWindow() {
    // 300 draws exceed the 101 the mode keeps, so the table has its full height. The mode has to
    // be chosen before cbx_1, which is refused without one.
    store(300);
    w_zx* w = openZx();
    chooseMode(w, "数据A");
    w->cbx_1->click();
    w->mergeBoxes()[0]->click();
    w->cb_3->click();
    EXPECT_EQ(w->dw_8->rowCount(), 101);
    dialogs->boxes.clear();
    return w;
  }

  static QString key(const rt::DataWindow* dw, int r, int columns) {
    QString k;
    for (int i = 0; i < columns; ++i) k += dw->text(r, filter::kCategoryColumns[i]);
    return k;
  }
  // Issues of the rows right below every row 1..n-1 with row r's key.
  static QStringList expectedBelow(const rt::DataWindow* dw, int r, int columns) {
    QStringList out;
    // The last row has nothing below it, so the loop stops one short. Row r matches itself and
    // contributes its own successor.
    for (int i = 1; i < dw->rowCount(); ++i)
      if (key(dw, i, columns) == key(dw, r, columns)) out << dw->text(i + 1, "ls_issue");
    return out;
  }
};

TEST_F(ZxDrillDownTest, MergeClickCountsEveryColumn) {
  w_zx* w = mergedWindow();
  emit w->dw_8->clicked(0, QString());
  EXPECT_EQ(w->dw_13->rowCount(), 0);
  emit w->dw_8->clicked(7, QStringLiteral("ls_b2"));
  ASSERT_EQ(w->dw_13->rowCount(), 13);
  EXPECT_EQ(w->dw_13->text(13, "ls_issue"), QStringLiteral("12出现次数"));
  for (const char* c : filter::kCategoryColumns) {
    // Rows 1 and 2 split the 101 merged rows between them in each category column.
    EXPECT_EQ(w->dw_13->text(1, c).toInt() + w->dw_13->text(2, c).toInt(), 101) << c;
    for (int r = 3; r <= 13; ++r) EXPECT_FALSE(w->dw_13->item(r, c).has_value()) << c;
  }
  int abc = 0;
  for (int r = 1; r <= 13; ++r) abc += w->dw_13->text(r, "ls_b8").toInt();
  EXPECT_EQ(abc, 101);
  EXPECT_TRUE(dialogs->boxes.isEmpty());
}

TEST_F(ZxDrillDownTest, DoubleClickThenDetailClick) {
  w_zx* w = mergedWindow();
  emit w->dw_8->doubleClicked(0, QString());
  EXPECT_TRUE(dialogs->boxes.isEmpty());

  const int clicked = 10;
  emit w->dw_8->doubleClicked(clicked, QStringLiteral("ls_a1"));
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].title, QStringLiteral("【技术型态】"));
  EXPECT_EQ(dialogs->boxes[0].text, key(w->dw_8, clicked, 4));
  const QStringList below = expectedBelow(w->dw_8, clicked, 4);
  EXPECT_EQ(w->dw_12->grid().column("ls_issue"), below);
  // Row 10 matches its own key, so the issue of row 11 has to be listed.
  EXPECT_TRUE(below.contains(w->dw_8->text(clicked + 1, "ls_issue")));
  EXPECT_EQ(w->dw_13->rowCount(), 0);  // the double-click leaves dw_13 alone
  ASSERT_GE(w->dw_12->rowCount(), 1);

  // A rebuilt merge table leaves the technical-pattern rows as they were.
  w->mergeBoxes()[1]->click();
  w->cb_3->click();
  EXPECT_EQ(w->dw_12->grid().column("ls_issue"), below);

  dialogs->boxes.clear();
  emit w->dw_12->clicked(1, QString());
  ASSERT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(dialogs->boxes[0].text, key(w->dw_12, 1, 14));
  EXPECT_EQ(w->dw_13->grid().column("ls_issue"), expectedBelow(w->dw_12, 1, 14));
  // Row 0 is no data row: no second box appears and dw_13 keeps its list.
  emit w->dw_12->clicked(0, QString());
  EXPECT_EQ(dialogs->boxes.size(), 1);
  EXPECT_EQ(w->dw_13->grid().column("ls_issue"), expectedBelow(w->dw_12, 1, 14));
}

}  // namespace
