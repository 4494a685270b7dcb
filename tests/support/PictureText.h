// Formula pictures of explanation steps written as one line of text, and parsed lines to build them
// from, for tests.
#pragma once

#include <QString>

#include <memory>

class Explanation;
class ExplainNode;
class Tree_Object;

// The format follows TreeText: <sign><type name>[ text][(<child>, ...)],
// where a letter's text is its full name ("T_1" is written T1), a number's
// its digits, an operator's its sign, a function's its name ("sinInv" for an
// inverse), and brackets add their characters:
// Parenthesis[|] for bars made from characters, Abs for absolute values.
namespace PictureText {

// The text of a box tree; "null" for none.
QString Write(const ExplainNode *box);
// Picture k of the step, counted from 1 like its "IMAGEk" tag; "missing"
// when the step has no such picture.
QString Picture(const Explanation &step, int k);

// A line (no page, no window) whose expression is the formula in the linear
// input syntax, read as the explanation formulas are (no repairs).
std::unique_ptr<Tree_Object> Parsed(const QString &formula);

} // namespace PictureText
