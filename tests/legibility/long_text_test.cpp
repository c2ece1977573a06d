// A text far longer than its box, a whole file imported as one item, is
// drawn as the box shows it, the start and an ellipsis, by measuring only
// the part that can show; the item itself stays whole.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

#include "filter/grid_objects.h"
#include "runtime/controls.h"
#include "runtime/datawindow.h"
#include "runtime/fonts.h"
#include "runtime/grid_model.h"
#include "runtime/item_text.h"
#include "runtime/text_fit.h"
#include "windows_fixture.h"

namespace {

// Records the texts a widget draws, line by line: each line's pieces
// joined from left to right, keyed by their baseline.
class TextRecorder : public QPaintEngine {
 public:
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QPointF at = transform_.map(p);
    pieces_[qRound(at.y())].emplace(at.x(), item.text());
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  void drawRects(const QRectF*, int) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  Type type() const override { return QPaintEngine::User; }

  // The text drawn on the line whose baseline lies in [top, bottom).
  QString lineIn(int top, int bottom) const {
    QString out;
    for (auto it = pieces_.lower_bound(top); it != pieces_.end() && it->first < bottom; ++it)
      for (const auto& [x, text] : it->second) out += text;
    return out;
  }

 private:
  QTransform transform_;
  std::map<int, std::multimap<qreal, QString>> pieces_;
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextRecorder engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
};

// A base of pairs without a blank or a line break, `chars` long.
QString baseWithoutBreaks(qsizetype chars) {
  const QString pairs = QStringLiteral("01,02,03,04,05,06,07,08,09,10,11,");
  return pairs.repeated(chars / pairs.size() + 1).left(chars);
}

QFont smallest(QFont f) {
  f.setPixelSize(rt::kMinTextPx);
  return f;
}

class LongText : public ::testing::Test {
 protected:
  void SetUp() override { rt::applyUiLook(); }
};

// The number list of the filter windows after importing a file of ten
// million characters without blanks: the row draws the start of the item
// elided as Qt elides the whole text, the short row beside it is whole,
// and the grid still holds, and exports, every character.
TEST_F(LongText, AGridCellDrawsTheElidedStartOfAHugeItem) {
  const QString item = baseWithoutBreaks(10'000'000);
  rt::DataWindow dw;
  dw.setDataObject(filter::dw_hm());
  dw.resize(200, 150);
  ASSERT_EQ(dw.grid().importString(item + u'\n' + QStringLiteral("01,02"), 1), 2);
  dw.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dw));

  RecordingDevice device(dw.viewport()->size());
  dw.viewport()->render(&device);
  const auto line = [&](int row) {
    return device.engine.lineIn(dw.rowViewportPosition(row),
                                dw.rowViewportPosition(row) + dw.rowHeight(row));
  };
  const QRect cell = dw.visualRect(dw.gridModel()->index(0, 0));
  const int width = rt::ShownTextDelegate::textWidth(&dw, cell.width());
  // A hundred thousand characters are still far more than the cell holds.
  const QString expected =
      QFontMetrics(smallest(dw.font())).elidedText(item.left(100'000), Qt::ElideRight, width);
  ASSERT_TRUE(expected.endsWith(QChar(0x2026)));
  ASSERT_GT(expected.size(), 4);
  EXPECT_EQ(line(0), expected);
  EXPECT_EQ(line(1), QStringLiteral("01,02"));
  EXPECT_EQ(dw.fitCell(0, item).text, expected);

  EXPECT_EQ(dw.text(1, "ls_issue"), item);
  EXPECT_EQ(dw.grid().toText(), item + QStringLiteral("\r\n01,02\r\n"));
}

// A list box entry as long: the entry draws its start past the list's
// edge, however far the list is scrolled, and keeps its whole text.
TEST_F(LongText, AListEntryDrawsItsStartToTheEdgeOfTheList) {
  const QString item = baseWithoutBreaks(10'000'000);
  rt::ListBox box;
  box.resize(200, 120);
  box.addItem(QStringLiteral("开奖号码"));
  box.addItem(item);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QListWidget* view = box.view();
  for (const int scrolled : {0, 300}) {
    SCOPED_TRACE(scrolled);
    view->horizontalScrollBar()->setValue(scrolled);
    QApplication::processEvents();
    RecordingDevice device(view->viewport()->size());
    view->viewport()->render(&device);
    const QRect first = view->visualItemRect(view->item(0));
    const QRect entry = view->visualItemRect(view->item(1));
    EXPECT_EQ(device.engine.lineIn(first.top(), first.bottom() + 1), QStringLiteral("开奖号码"));
    const QString drawn = device.engine.lineIn(entry.top(), entry.bottom() + 1);
    ASSERT_TRUE(drawn.endsWith(QChar(0x2026)));
    const QString start = drawn.chopped(1);
    EXPECT_TRUE(item.startsWith(start));
    EXPECT_LE(start.size(), rt::kMaxShownChars);
    // The start reaches the list's right edge: what shows is what the whole
    // text would show.
    EXPECT_GT(entry.left() + QFontMetricsF(view->font()).horizontalAdvance(start),
              view->viewport()->width());
  }
  EXPECT_EQ(box.text(2), item);
}

// ---------------------------------------------------------------- the rule

struct Long {
  const char* name;
  QString unit;  // repeated to 20,000 characters and more
  Qt::TextElideMode mode;
};
void PrintTo(const Long& c, std::ostream* os) { *os << c.name; }

class LongTextFit : public ::testing::TestWithParam<Long> {
 protected:
  void SetUp() override { rt::applyUiLook(); }
};

// However narrow its glyphs and whatever end is kept, a text much longer
// than its box is drawn at the smallest size and elided exactly as Qt
// elides the whole text, in boxes from a few pixels to wider than any
// grid column or list box of the program (394 px).
TEST_P(LongTextFit, IsDrawnAsTheElisionOfTheWholeText) {
  const Long& c = GetParam();
  QString text;
  while (text.size() < 20'000) text += c.unit;
  const QFont font = rt::uiFont(10);
  for (const int width : {1, 20, 88, 394, 600}) {
    SCOPED_TRACE(width);
    const rt::FittedText fitted = rt::fitText(font, text, width, INT_MAX, c.mode);
    EXPECT_EQ(fitted.font.pixelSize(), rt::kMinTextPx);
    EXPECT_TRUE(fitted.elided);
    EXPECT_EQ(fitted.text, QFontMetrics(smallest(font)).elidedText(text, c.mode, width));
    EXPECT_EQ(rt::fittingFont(font, text, width).pixelSize(), rt::kMinTextPx);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextFit,
    ::testing::Values(Long{"pairs", "01,02,03,", Qt::ElideRight},
                      Long{"pairsEnd", "01,02,03,", Qt::ElideLeft},
                      Long{"pairsMiddle", "01,02,03,", Qt::ElideMiddle},
                      Long{"chinese", "备注形态", Qt::ElideRight},
                      Long{"narrowest", "i.l", Qt::ElideRight},
                      Long{"narrowestEnd", "i.l", Qt::ElideLeft},
                      // The face's narrowest glyph that takes room.
                      Long{"lowMacron", QString(QChar(0x02CD)), Qt::ElideRight},
                      Long{"lowMacronMiddle", QString(QChar(0x02CD)), Qt::ElideMiddle},
                      Long{"pairsOfSurrogates", QString::fromUcs4(U"\U00020000a"), Qt::ElideRight}),
    [](const ::testing::TestParamInfo<Long>& i) { return std::string(i.param.name); });

TEST_F(LongText, ATextThatFitsIsDrawnWhole) {
  const QFont font = rt::uiFont(10);
  for (const QString& text :
       {QStringLiteral("01,02"), QStringLiteral("20140822037"), QString(200, u'i')}) {
    const int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    for (const Qt::TextElideMode mode : {Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle}) {
      EXPECT_EQ(rt::visiblePart(font, text, width, mode), text);
      const rt::FittedText fitted = rt::fitText(font, text, width, INT_MAX, mode);
      EXPECT_EQ(fitted.text, text);
      EXPECT_FALSE(fitted.elided);
      EXPECT_EQ(fitted.font.pixelSize(), font.pixelSize());
    }
  }
}

// Cut wherever the box ends, a text of characters beyond the basic plane
// keeps every pair whole, at either end.
TEST_F(LongText, NoSurrogatePairIsCutInTwo) {
  const QFont font = rt::uiFont(10);
  const QString pair = QString::fromUcs4(U"\U00020000");
  for (const int lead : {0, 1}) {
    QString text = QString(lead, u'a');
    while (text.size() < 3 * rt::kMaxShownChars) text += pair;
    text += QString(lead, u'b');
    for (int width = 0; width <= 120; ++width)
      for (const Qt::TextElideMode mode :
           {Qt::ElideRight, Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideNone}) {
        const QString part = rt::visiblePart(font, text, width, mode);
        ASSERT_LT(part.size(), text.size());
        for (qsizetype i = 0; i < part.size(); ++i) {
          const bool paired = part[i].isHighSurrogate()
                                  ? i + 1 < part.size() && part[i + 1].isLowSurrogate()
                              : part[i].isLowSurrogate() ? i > 0 && part[i - 1].isHighSurrogate()
                                                         : true;
          ASSERT_TRUE(paired) << "lead " << lead << " width " << width << " mode " << mode << " at "
                              << i;
        }
      }
  }
}

// Marks that take no room never fill a box: the part stops at the bound,
// and the ellipsis says there is more.
TEST_F(LongText, ZeroWidthMarksStopAtTheBoundWithAnEllipsis) {
  const QFont font = rt::uiFont(10);
  const QString text = u'a' + QString(100'000, QChar(0x200B));
  const rt::FittedText fitted = rt::fitText(font, text, 88);
  EXPECT_TRUE(fitted.elided);
  EXPECT_TRUE(fitted.text.startsWith(u'a'));
  EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
  EXPECT_LE(fitted.text.size(), rt::kMaxShownChars + 1);
}

// The bound is no limit in practice: its characters in the face's
// narrowest glyphs are wider than any grid column or list box of the
// program.
class LongTextBound : public legibility::WindowsTest {
 protected:
  void SetUp() override {
    legibility::WindowsTest::SetUp();
    rt::applyUiLook();
  }
};

TEST_F(LongTextBound, ExceedsTheWidestBoxOfAnyWindow) {
  const QFontMetricsF fm(smallest(rt::uiFont(9)));
  qreal narrowest = 1e9;  // pixels per character (UTF-16 unit)
  // Scripts without a shaper's tables in any face draw all the same, with
  // a warning per script and face.
  QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
  for (char32_t u = 0x20; u <= 0x10FFFF; ++u) {
    if (!QChar::isPrint(u) || QChar::isMark(u) || QChar::category(u) == QChar::Other_Format)
      continue;
    const QString s = QString::fromUcs4(&u, 1);
    const qreal w = fm.horizontalAdvance(s);
    if (w > 0) narrowest = std::min(narrowest, w / s.size());
  }
  QLoggingCategory::setFilterRules(QString());
  int widest = 0;
  QString where;
  for (const auto& maker : legibility::allWindows()) {
    std::unique_ptr<QWidget> w(maker.make());
    for (rt::DataWindow* dw : w->findChildren<rt::DataWindow*>())
      for (int s = 0; s < dw->gridModel()->columnCount(); ++s)
        if (dw->columnWidth(s) > widest) {
          widest = dw->columnWidth(s);
          where = maker.name + "/" + dw->objectName();
        }
    for (rt::ListBox* lb : w->findChildren<rt::ListBox*>())
      if (lb->width() > widest) {
        widest = lb->width();
        where = maker.name + "/" + lb->objectName();
      }
  }
  ASSERT_GT(widest, 0);
  EXPECT_GT(rt::kMaxShownChars * narrowest, widest)
      << where.toStdString() << " is " << widest << " px; the narrowest glyph " << narrowest;
}

}  // namespace
