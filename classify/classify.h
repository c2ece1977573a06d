#pragma once
// The pattern classifiers: pure functions that turn a number item, a few
// digit symbols or a sum into the 14-character string of one pattern group
// ("A" to "E"), one character per category A to N.
//
// All of them keep no state, show nothing and never fail; they may be called
// as often as a caller likes.  "Blanks" that are trimmed are spaces only.
// An empty number text or symbol lies in no category set.

#include <QString>

#include <cstdint>

namespace classify {

// Flag string ("1"/"0" per category) of the number item `a1` in pattern
// group `a2`.  Only characters 1-2 and 4-5 of `a1` are read (first and
// second number, each trimmed); the order of the two numbers matters.
// Returns the empty text when `a2` is not exactly one of "A".."E".
QString gf_rq1(const QString& a1, const QString& a2);

// Count string of the first two characters of `a1` read as digit symbols:
// character k is how many of them ("0".."2") lie in the digit set of
// category k.  Fourteen "0" when the two symbols are equal (two empty ones
// included) or `a2` names no pattern group.
QString gf_rq4(const QString& a1, const QString& a2);

// Count string ("0".."3" per category) of the first three characters of
// `a1`.  `a3` = 1 classifies only triples with exactly two equal symbols,
// `a3` = 2 only triples of three different symbols; every other triple,
// group or `a3` gives fourteen "0".
QString gf_rq5(const QString& a1, const QString& a2, int a3);

// Flag string of the sum text `a1` ("03".."30", blanks around it ignored)
// in pattern group `a2`; the empty text for any other `a2`.  A text that is
// no sum text gives fourteen "0".
QString gf_k3hz(const QString& a1, const QString& a2);

// Converts between a sum text ("03".."30") and its one-character sum code
// ("a".."z", "+", "@").  `a2` = 1: code to sum text; any other value: sum
// text to code.  Exact comparison (no trimming); the empty text when `a1`
// is not in the table for that direction.
QString f_h18(const QString& a1, int a2);

// Mode 1: the trimmed `ls_a1` when it is one of the digit texts "0".."9",
// otherwise the empty text.  Any other mode gives the empty text.
QString f_1_11zh(const QString& ls_a1, int li_a);

// The same, for a group letter written as a literal ("A"): saves the
// conversion of the letter into a QString on every call.
QString gf_rq1(const QString& a1, const char* a2);
QString gf_rq4(const QString& a1, const char* a2);
QString gf_rq5(const QString& a1, const char* a2, int a3);
QString gf_k3hz(const QString& a1, const char* a2);

// The whole-number value of a number item wherever the analysis adds one
// up: its digits with the commas removed, read as a 64-bit number ("03,07"
// is 307); anything else (empty, other characters, out of range) is 0.
std::int64_t wholeNumber(const QString& text);

}  // namespace classify

using classify::f_1_11zh;
using classify::f_h18;
using classify::gf_k3hz;
using classify::gf_rq1;
using classify::gf_rq4;
using classify::gf_rq5;
using classify::wholeNumber;
