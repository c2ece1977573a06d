#include "classify.h"

#include <array>
#include <utility>
#include <bit>
#include <cstring>
#include <cstdint>
#include <string_view>

// The category sets are kept exactly as the classifiers have always stored
// them (irregular ones included: a digit among letters, an upper-case code,
// a set of four).  At compile time each table of 14 sets is turned into a
// per-character bit mask (bit k-1 set when the set of category k holds the
// character), so a call is one or two array lookups per symbol; the result
// of a well-formed input is a shared copy of a string built once.

namespace classify {
namespace {

using Sets = std::array<std::string_view, 14>;
using Masks = std::array<std::uint16_t, 128>;

constexpr Masks masksOf(const Sets& sets) {
  Masks m{};
  for (int k = 0; k < 14; ++k)
    for (char c : sets[k])
      m[static_cast<unsigned char>(c) & 0x7f] |= static_cast<std::uint16_t>(1u << k);
  return m;
}

// Mask of one QChar: codes outside ASCII are in no set.
inline std::uint16_t lookup(const Masks& m, QChar c) {
  const char16_t u = c.unicode();
  return u < 128 ? m[u] : 0;
}

// Blanks are spaces; tabs and other white space are kept.
QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.sliced(b, e - b);
}

// Characters [from, from + n) of `s`, as far as they exist.
QStringView part(QStringView s, qsizetype from, qsizetype n) {
  if (from >= s.size()) return {};
  return s.sliced(from, qMin(n, s.size() - from));
}

const QString& emptyText() {
  static const QString e = QStringLiteral("");
  return e;
}

const QString& zeros14() {
  static const QString z(14, u'0');
  return z;
}

// Fourteen characters from per-category counts given as up to three bit
// masks: character k is the number of masks with bit k-1 set.  The digits
// are summed four UTF-16 lanes at a time in 64-bit words (no lane exceeds
// 3, so no carry crosses into the next) and copied in one go.
constexpr std::array<std::uint64_t, 16> nibbleLanes = [] {
  std::array<std::uint64_t, 16> t{};
  for (int n = 0; n < 16; ++n)
    for (int b = 0; b < 4; ++b)
      if (n & (1 << b)) t[n] |= std::uint64_t(1) << (16 * b);
  return t;
}();

QString countString(std::uint16_t m1, std::uint16_t m2 = 0, std::uint16_t m3 = 0) {
  QString out(14, Qt::Uninitialized);
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t zeroDigits = 0x0030003000300030ull;
    std::uint64_t lanes[4];
    for (int q = 0; q < 4; ++q) {
      const int shift = 4 * q;
      lanes[q] = zeroDigits + nibbleLanes[(m1 >> shift) & 15] + nibbleLanes[(m2 >> shift) & 15] +
                 nibbleLanes[(m3 >> shift) & 15];
    }
    std::memcpy(out.data(), lanes, 14 * sizeof(char16_t));
  } else {
    QChar* d = out.data();
    for (int k = 0; k < 14; ++k)
      d[k] = QChar(u'0' + ((m1 >> k) & 1) + ((m2 >> k) & 1) + ((m3 >> k) & 1));
  }
  return out;
}

// Group letter "A".."E" -> 0..4, anything else -> -1 (exact, no trimming).
int groupIndex(const QString& a2) {
  if (a2.size() != 1) return -1;
  const char16_t c = a2.at(0).unicode();
  return (c >= u'A' && c <= u'E') ? int(c - u'A') : -1;
}

int groupIndex(const char* a2) {
  if (!a2 || a2[0] < 'A' || a2[0] > 'E' || a2[1] != '\0') return -1;
  return a2[0] - 'A';
}

// ---------------------------------------------------------------- gf_rq1
namespace rq1 {

// Letter codes of the number texts "01".."11".
constexpr std::string_view letterCodes = "abcdefghijk";

constexpr Sets ls_a = {"afijb", "bhija", "cbeha", "gdefh", "bdija", "bchjd", "bcdfi",
                       "acdje", "bfgjh", "fghkd", "degjc", "cegif", "cfgah", "ckghb"};
constexpr Sets ls_b = {"efgab", "dfiac", "bdkif", "egijd", "bdfje", "khiag", "bejah",
                       "dhjai", "bcekj", "cefia", "cgjaf", "cfghb", "cdeha", "chi9d"};
constexpr Sets ls_a2 = {"bkhia", "bgiad", "cghab", "efhad", "cfgie", "bcdaj", "cdefh",
                        "bdfga", "bcejf", "eijad", "bfhkc", "dhijb", "dkgjh", "dfjag"};
constexpr Sets ls_b2 = {"bcdfa", "bceja", "efhjb", "defac", "chjad", "beghf", "dghae",
                        "bgjah", "bdhia", "kdeij", "bfiag", "cfgkd", "dgijf", "egkc"};
constexpr Sets ls_a3 = {"cefak", "bcfid", "bdkag", "eijaf", "bdfje", "cdhia", "dehjb",
                        "bchjd", "cdegh", "efgij", "cgjad", "kghab", "beghc", "gkijf"};
constexpr Sets ls_b3 = {"bdfke", "kcghd", "cfgjb", "dfgia", "chijg", "begjf", "deijc",
                        "bceid", "bdjae", "dghab", "bfikj", "efhai", "cdeag", "efgaj"};
constexpr Sets ls_a4 = {"bckgd", "bdeaf", "dfgak", "cdgak", "efhki", "bdfja", "cfhja",
                        "bhjac", "bcfie", "cdeig", "bghik", "egijb", "cijad", "dhijc"};
constexpr Sets ls_b4 = {"befjd", "degja", "bkgaf", "begij", "keiaf", "ghjae", "fhiab",
                        "dhijc", "cfjah", "cefgi", "bcija", "bcehj", "cdfkg", "kghib"};
constexpr Sets ls_a5 = {"eijak", "dhjac", "dfhib", "behig", "bdfke", "fghjA", "befga",
                        "bdgjh", "cefji", "cehaf", "bcija", "cgiab", "cdegf", "bcghj"};
constexpr Sets ls_b5 = {"dfgib", "bdfac", "bhiad", "bgije", "fhjag", "bcdha", "cghji",
                        "cdjak", "degka", "befgd", "deijb", "cekia", "cegah", "bckji"};

struct Group {
  const Sets* first;
  const Sets* second;
  Masks firstMasks;
  Masks secondMasks;
};

constexpr std::array<Group, 5> groups = {{
    {&ls_a, &ls_b, masksOf(ls_a), masksOf(ls_b)},
    {&ls_a2, &ls_b2, masksOf(ls_a2), masksOf(ls_b2)},
    {&ls_a3, &ls_b3, masksOf(ls_a3), masksOf(ls_b3)},
    {&ls_a4, &ls_b4, masksOf(ls_a4), masksOf(ls_b4)},
    {&ls_a5, &ls_b5, masksOf(ls_a5), masksOf(ls_b5)},
}};

// Letter code of a number text "01".."11", or 0 when it is none of them.
char letterCode(QStringView t) {
  if (t.size() != 2) return 0;
  const char16_t c0 = t[0].unicode(), c1 = t[1].unicode();
  if (c0 == u'0' && c1 >= u'1' && c1 <= u'9') return letterCodes[c1 - u'1'];
  if (c0 == u'1' && (c1 == u'0' || c1 == u'1')) return letterCodes[9 + (c1 - u'0')];
  return 0;
}

// Categories whose set contains `code` as text.  A code of several
// characters (an unrecognised number text) is searched for as a plain
// substring; the empty code is in no set.
std::uint16_t setsContaining(const Sets& sets, const Masks& masks, QStringView code) {
  if (code.isEmpty()) return 0;
  if (code.size() == 1) return lookup(masks, code[0]);
  char buf[2];
  if (code.size() > 2) return 0;  // longer than any number text slice
  for (qsizetype i = 0; i < code.size(); ++i) {
    const char16_t u = code[i].unicode();
    if (u >= 128) return 0;
    buf[i] = char(u);
  }
  const std::string_view needle(buf, size_t(code.size()));
  std::uint16_t m = 0;
  for (int k = 0; k < 14; ++k)
    if (sets[k].find(needle) != std::string_view::npos) m |= std::uint16_t(1u << k);
  return m;
}

std::uint16_t numberMask(const Sets& sets, const Masks& masks, QStringView text) {
  if (const char code = letterCode(text)) return masks[static_cast<unsigned char>(code)];
  const QStringView t = trimBlanks(text);
  if (const char code = letterCode(t)) return masks[static_cast<unsigned char>(code)];
  return setsContaining(sets, masks, t);
}

}  // namespace rq1

// ------------------------------------------------------- gf_rq4 / gf_rq5
namespace digits {

constexpr Sets ls_a = {"1237", "1245", "1260", "1289", "1340", "1358", "1369",
                       "1468", "1479", "1567", "1590", "1780", "2348", "2356"};
constexpr Sets ls_a2 = {"2390", "2469", "2470", "2579", "2580", "2678", "3459",
                        "3467", "3789", "3680", "4560", "4578", "4890", "5689"};
constexpr Sets ls_a3 = {"6790", "1250", "1450", "1380", "1690", "1670", "1290",
                        "1470", "1356", "1245", "1589", "1579", "1578", "1237"};
constexpr Sets ls_a4 = {"1349", "1269", "1268", "1468", "1467", "1248", "1789",
                        "3590", "3570", "5680", "2590", "4570", "2360", "3460"};
constexpr Sets ls_a5 = {"2340", "3790", "2460", "6790", "2780", "4890", "2359",
                        "2358", "3458", "3457", "2567", "4569", "2458", "5789"};
// The triple classifier's group "E" differs in category A only.
constexpr Sets ls_a5_triple = {"1340", "3790", "2460", "6790", "2780", "4890", "2359",
                               "2358", "3458", "3457", "2567", "4569", "2458", "5789"};

constexpr std::array<Masks, 5> pairGroups = {masksOf(ls_a), masksOf(ls_a2), masksOf(ls_a3),
                                             masksOf(ls_a4), masksOf(ls_a5)};
constexpr std::array<Masks, 5> tripleGroups = {masksOf(ls_a), masksOf(ls_a2), masksOf(ls_a3),
                                               masksOf(ls_a4), masksOf(ls_a5_triple)};

// The i-th symbol of `a1`; an absent symbol is the empty text, told apart
// from every real character by a value no QChar holds.
inline int symbol(const QString& a1, qsizetype i) {
  return i < a1.size() ? int(a1.at(i).unicode()) : -1;
}

inline std::uint16_t symbolMask(const Masks& m, int s) { return (s >= 0 && s < 128) ? m[s] : 0; }

}  // namespace digits

// -------------------------------------------------------- gf_k3hz / f_h18
namespace sums {

// The 28 rows of the sum code table, sum text and sum code, 3 to 30.
struct Row {
  std::string_view text;
  char code;
};
constexpr std::array<Row, 28> sumCodes = {{
    {"03", 'a'}, {"04", 'b'}, {"05", 'c'}, {"06", 'd'}, {"07", 'e'}, {"08", 'f'}, {"09", 'g'},
    {"10", 'h'}, {"11", 'i'}, {"12", 'j'}, {"13", 'k'}, {"14", 'l'}, {"15", 'm'}, {"16", 'n'},
    {"17", 'o'}, {"18", 'p'}, {"19", 'q'}, {"20", 'r'}, {"21", 's'}, {"22", 't'}, {"23", 'u'},
    {"24", 'v'}, {"25", 'w'}, {"26", 'x'}, {"27", 'y'}, {"28", 'z'}, {"29", '+'}, {"30", '@'},
}};

constexpr Sets groupA = {"apns", "bdet", "cfju", "dkvl", "egiw", "flox", "gnyo",
                         "bfgx", "hdcy", "dgiz", "ijk+", "lfd@", "hmnq", "cdgr"};
constexpr Sets groupB = {"oehu", "aivj", "pbwc", "dexf", "ayom", "glzn", "beqd",
                         "airo", "cdse", "gktm", "dkun", "ajkv", "onbw", "dglx"};
constexpr Sets groupC = {"giza", "af+d", "d@gi", "qcno", "redm", "sbfn", "tcno",
                         "uafg", "vdea", "wcbo", "xhik", "yjae", "zidm", "+nlk"};
constexpr Sets groupD = {"nfgr", "adcs", "aiht", "lnou", "akov", "dcew", "ihxn",
                         "jpay", "bdzg", "jno+", "hm@n", "efkq", "glpr", "agds"};
constexpr Sets groupE = {"ce+i", "dfg@", "oiqj", "nmkr", "hgsd", "fotk", "gukl",
                         "ijn",  "dfh",  "kmo",  "igh",  "pdc",  "kla",  "chl"};

constexpr std::array<Masks, 5> groups = {masksOf(groupA), masksOf(groupB), masksOf(groupC),
                                         masksOf(groupD), masksOf(groupE)};

// The lookups below compute a row from the text; they rely on the table
// standing in this order.
constexpr bool tableInOrder() {
  for (int i = 0; i < 28; ++i) {
    const int sum = i + 3;
    if (sumCodes[i].text[0] != char('0' + sum / 10) || sumCodes[i].text[1] != char('0' + sum % 10))
      return false;
    const char code = i < 26 ? char('a' + i) : (i == 26 ? '+' : '@');
    if (sumCodes[i].code != code) return false;
  }
  return true;
}
static_assert(tableInOrder());

// Row index 0..27 of a sum text (exact), or -1.
int rowOfText(QStringView t) {
  if (t.size() != 2) return -1;
  const char16_t c0 = t[0].unicode(), c1 = t[1].unicode();
  if (c0 < u'0' || c0 > u'9' || c1 < u'0' || c1 > u'9') return -1;
  const int sum = int(c0 - u'0') * 10 + int(c1 - u'0');
  return (sum >= 3 && sum <= 30) ? sum - 3 : -1;
}

// Row index 0..27 of a sum code (exact), or -1.
int rowOfCode(QStringView t) {
  if (t.size() != 1) return -1;
  const char16_t c = t[0].unicode();
  if (c >= u'a' && c <= u'z') return int(c - u'a');
  if (c == u'+') return 26;
  if (c == u'@') return 27;
  return -1;
}

}  // namespace sums

// The results of the common inputs are built once and handed out shared
// (a QString copy only counts a reference): the pattern tables classify
// every draw of the history in every group, and a fresh 14-character string
// per call cost more than the classification itself.

// gf_rq1 of two number texts "01".."11", by group and their letter indices.
const QString& rq1Shared(int g, int first, int second) {
  static const std::array<std::array<QString, 121>, 5> table = [] {
    std::array<std::array<QString, 121>, 5> t;
    for (int grp = 0; grp < 5; ++grp) {
      const rq1::Group& gr = rq1::groups[size_t(grp)];
      for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j)
          t[size_t(grp)][size_t(i * 11 + j)] =
              countString(gr.firstMasks[size_t(rq1::letterCodes[size_t(i)])] &
                          gr.secondMasks[size_t(rq1::letterCodes[size_t(j)])]);
    }
    return t;
  }();
  return table[size_t(g)][size_t(first * 11 + second)];
}

QString rq1Of(const QString& a1, int g) {
  if (g < 0) return emptyText();
  const rq1::Group& grp = rq1::groups[g];
  const QStringView item(a1);
  const QStringView n1 = part(item, 0, 2), n2 = part(item, 3, 2);
  const char c1 = rq1::letterCode(n1), c2 = rq1::letterCode(n2);
  if (c1 && c2) return rq1Shared(g, c1 - 'a', c2 - 'a');
  const std::uint16_t m = rq1::numberMask(*grp.first, grp.firstMasks, n1) &
                          rq1::numberMask(*grp.second, grp.secondMasks, n2);
  return countString(m);
}

// The digit sets hold digits only: a symbol is one of "0".."9" (0..9) or
// lies in no set (10).
inline int digitIndex(int s) { return (s >= '0' && s <= '9') ? s - '0' : 10; }
constexpr char digitOf(int i) { return i < 10 ? char('0' + i) : '\0'; }

// Counts add up regardless of order, so the tables are keyed by the sorted
// digit indices.
const QString& pairShared(int g, int i, int j) {
  static const std::array<std::array<QString, 121>, 5> table = [] {
    std::array<std::array<QString, 121>, 5> t;
    for (int grp = 0; grp < 5; ++grp)
      for (int a = 0; a < 11; ++a)
        for (int b = a; b < 11; ++b) {
          const Masks& m = digits::pairGroups[size_t(grp)];
          t[size_t(grp)][size_t(a * 11 + b)] =
              countString(digits::symbolMask(m, digitOf(a)), digits::symbolMask(m, digitOf(b)));
        }
    return t;
  }();
  if (i > j) std::swap(i, j);
  return table[size_t(g)][size_t(i * 11 + j)];
}

const QString& tripleShared(int g, int i, int j, int k) {
  static const std::array<std::array<QString, 1331>, 5> table = [] {
    std::array<std::array<QString, 1331>, 5> t;
    for (int grp = 0; grp < 5; ++grp)
      for (int a = 0; a < 11; ++a)
        for (int b = a; b < 11; ++b)
          for (int c = b; c < 11; ++c) {
            const Masks& m = digits::tripleGroups[size_t(grp)];
            t[size_t(grp)][size_t(a * 121 + b * 11 + c)] =
                countString(digits::symbolMask(m, digitOf(a)), digits::symbolMask(m, digitOf(b)),
                            digits::symbolMask(m, digitOf(c)));
          }
    return t;
  }();
  if (i > j) std::swap(i, j);
  if (j > k) std::swap(j, k);
  if (i > j) std::swap(i, j);
  return table[size_t(g)][size_t(i * 121 + j * 11 + k)];
}

QString rq4Of(const QString& a1, int g) {
  const int s1 = digits::symbol(a1, 0), s2 = digits::symbol(a1, 1);
  if (s1 == s2 || g < 0) return zeros14();
  return pairShared(g, digitIndex(s1), digitIndex(s2));
}

QString rq5Of(const QString& a1, int g, int a3) {
  const int s1 = digits::symbol(a1, 0), s2 = digits::symbol(a1, 1), s3 = digits::symbol(a1, 2);
  const int equalPairs = (s1 == s2) + (s1 == s3) + (s2 == s3);
  // Exactly two equal symbols make one equal pair; all three equal make three.
  const bool qualifies = (a3 == 1 && equalPairs == 1) || (a3 == 2 && equalPairs == 0);
  if (!qualifies || g < 0) return zeros14();
  return tripleShared(g, digitIndex(s1), digitIndex(s2), digitIndex(s3));
}

QString k3hzOf(const QString& a1, int g) {
  if (g < 0) return emptyText();
  const int row = sums::rowOfText(trimBlanks(a1));
  if (row < 0) return zeros14();
  static const std::array<std::array<QString, 28>, 5> table = [] {
    std::array<std::array<QString, 28>, 5> t;
    for (int grp = 0; grp < 5; ++grp)
      for (int r = 0; r < 28; ++r)
        t[size_t(grp)][size_t(r)] = countString(
            sums::groups[size_t(grp)][static_cast<unsigned char>(sums::sumCodes[size_t(r)].code)]);
    return t;
  }();
  return table[size_t(g)][size_t(row)];
}

}  // namespace

QString gf_rq1(const QString& a1, const QString& a2) { return rq1Of(a1, groupIndex(a2)); }
QString gf_rq1(const QString& a1, const char* a2) { return rq1Of(a1, groupIndex(a2)); }
QString gf_rq4(const QString& a1, const QString& a2) { return rq4Of(a1, groupIndex(a2)); }
QString gf_rq4(const QString& a1, const char* a2) { return rq4Of(a1, groupIndex(a2)); }
QString gf_rq5(const QString& a1, const QString& a2, int a3) {
  return rq5Of(a1, groupIndex(a2), a3);
}
QString gf_rq5(const QString& a1, const char* a2, int a3) { return rq5Of(a1, groupIndex(a2), a3); }
QString gf_k3hz(const QString& a1, const QString& a2) { return k3hzOf(a1, groupIndex(a2)); }
QString gf_k3hz(const QString& a1, const char* a2) { return k3hzOf(a1, groupIndex(a2)); }

QString f_h18(const QString& a1, int a2) {
  struct Texts {
    std::array<QString, 28> sumText, sumCode;
  };
  static const Texts texts = [] {
    Texts t;
    for (size_t r = 0; r < 28; ++r) {
      t.sumText[r] = QString::fromLatin1(sums::sumCodes[r].text.data(), 2);
      t.sumCode[r] = QString(QChar(QLatin1Char(sums::sumCodes[r].code)));
    }
    return t;
  }();
  if (a2 == 1) {
    const int row = sums::rowOfCode(a1);
    if (row < 0) return emptyText();
    return texts.sumText[size_t(row)];
  }
  const int row = sums::rowOfText(a1);
  if (row < 0) return emptyText();
  return texts.sumCode[size_t(row)];
}

QString f_1_11zh(const QString& ls_a1, int li_a) {
  static const std::array<QString, 10> digitTexts = [] {
    std::array<QString, 10> t;
    for (int d = 0; d < 10; ++d) t[size_t(d)] = QString(QChar(u'0' + d));
    return t;
  }();
  if (li_a != 1) return emptyText();
  const QStringView t = trimBlanks(ls_a1);
  if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'9')
    return digitTexts[size_t(t[0].unicode() - u'0')];
  return emptyText();
}

std::int64_t wholeNumber(const QString& text) {
  std::int64_t v = 0;
  bool any = false;
  for (QChar c : text) {
    if (c == u',') continue;
    if (c < u'0' || c > u'9') return 0;
    const int digit = c.unicode() - u'0';
    if (v > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return 0;
    v = v * 10 + digit;
    any = true;
  }
  return any ? v : 0;
}

}  // namespace classify
