// Step texts of the matrix rules: opposite, sums, products, powers, determinants and inverses.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationMatrix.h"

#include "explain/Explanation.h"
#include "explain/MatrixStepFinders.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Symbol_Object.h"

#include <QCoreApplication>

namespace {

// Every public text opens with this tag and closes with kCenterEnd, so a method that returns early
// has to append the closing tag on that path as well.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
// Non-breaking spaces, because HTML collapses ordinary ones and the letter values would lose the
// gaps between them.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// The context is passed in, since one method may draw on a translation group with another name
// than the class. Qt looks the text up by context, source and comment, and gives back the source
// itself when no translation is found, so editing a source literal detaches it from its existing
// translations.
QString Translate(const char *context, const char *source, const char *comment = nullptr)
{
    return QCoreApplication::translate(context, source, comment);
}

// A picture of a node made for the text only; the node is deleted.
QString PictureOf(Explanation &step, Node_Object *node)
{
    // The picture has to be taken while the node still exists. The tag is a string of its own and
    // outlives the node; the caller's pointer must not be used after this call.
    const QString tag = step.AddNodeImage(node);
    Node_Object::DeleteSubtree(node);
    return tag;
}

// Nodes built for a picture are given the same owner as the step's target. With no target the
// owner is null, and the helpers pass that null on.
Tree_Object *LineOf(Explanation &step)
{
    return step.target ? step.target->owner : nullptr;
}

// The new node belongs to the caller, who either hangs it under a parent or hands it to PictureOf;
// deleting the root of the finished picture then deletes the letter too.
Node_Object *Letter(Explanation &step, const char *name)
{
    return new Literal_Object(QLatin1String(name), LineOf(step), false);
}

// Inserting after the current last child keeps the children in the order of the calls. Returning
// the child lets a caller build on it or set its sign in the same expression.
Node_Object *Append(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
    return child;
}

// A product of two letters, with the sign given.
Node_Object *LetterProduct(Explanation &step, const char *a, const char *b, char sign)
{
    // The sign is set on the product as a whole and not on either letter, so that inside a sum it
    // decides whether the term is added or subtracted.
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, LineOf(step));
    Append(product, Letter(step, a));
    Append(product, Letter(step, b));
    product->sign = sign;
    return product;
}

// The 2 by 2 matrix of four letters, entries with the signs given.
Node_Object *LetterMatrix(Explanation &step, const char *const names[4], const char signs[4])
{
    // Names and signs are read row by row: the entry in row i, column j has index 2 * i + j, so i
    // = 1, j = 0 takes index 2, the third name. The sign goes on the letter itself.
    auto *matrix = new Matrix_Object(2, 2, LineOf(step), false);
    for (int i = 0; i < 2; ++i) {
        Node_Object *row = Append(matrix, new Row_Object(2, LineOf(step), false));
        for (int j = 0; j < 2; ++j)
            Append(row, Letter(step, names[2 * i + j]))->sign = signs[2 * i + j];
    }
    return matrix;
}

// a·d − b·c in letters.
Node_Object *LetterDeterminant(Explanation &step)
{
    // A difference is a Plus node whose later term carries a minus sign; there is no separate node
    // for subtraction here. DeterminantOfTwo reads its result in the same shape.
    auto *sum = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, LineOf(step));
    Append(sum, LetterProduct(step, "a", "d", '+'));
    Append(sum, LetterProduct(step, "b", "c", '-'));
    return sum;
}

// "letter = value" as a picture; value is copied.
QString LetterEquals(Explanation &step, const char *name, const Node_Object *value)
{
    // Parsing a complete equation such as a=0 supplies the relation and its left side ready made;
    // the 0 only holds the place that the value takes below.
    Node_Object *equation = step.ParseFormula(QStringLiteral("%1=0").arg(QLatin1String(name)));
    if (!equation || !value)
        return QString();
    // A copy is used because the value still belongs to the step's own tree, while PictureOf
    // deletes the whole equation once it is drawn.
    Node_Object *copy = value->CloneSubtree();
    // The copy must start as a free-standing node, with no link to the parent or neighbours of the
    // original, before it is given its owner and put into the equation.
    copy->parent = copy->previous = copy->next = nullptr;
    Node_Object::SetOwnerRecursive(LineOf(step), copy);
    // In the parsed equation the left side is the letter, so the last child is the 0 to be
    // replaced.
    Node_Object *zero = equation->lastChild;
    Node_Object::ReplaceBy(zero, copy, true);
    return PictureOf(step, equation);
}

// The example lines a = .., b = .. and c = .., d = .. after the text.
void AppendLetterValues(Explanation &step, const Node_Object *a, const Node_Object *b,
                        const Node_Object *c, const Node_Object *d)
{
    // The introduction to the example has to come first, since the values are appended to the end
    // of the same html. They stand two to a line, a with b and c with d, like the rows of the
    // matrix.
    ExplanationGeneral::InOurExample(&step);
    step.html +=
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(kIndent + LetterEquals(step, "a", a) + kIndent + LetterEquals(step, "b", b),
                 kIndent + LetterEquals(step, "c", c) + kIndent + LetterEquals(step, "d", d));
}

// Picks the first or last factor of a term of a·d − b·c. For the term 3·4 it gives 3, or 4 when
// last is true. A term that is not a Multiply node is returned itself, whichever end is asked for.
Node_Object *Factor(const Node_Object *product, bool last)
{
    // A null term is passed on as null, and LetterEquals turns that into an empty string, so the
    // letter is left out of the example line.
    if (!product)
        return nullptr;
    // The cast only matches the return type: the callers here hand the node on as const and copy
    // it before drawing, so the tree is not changed through it.
    if (product->type != NodeType::Multiply)
        return const_cast<Node_Object *>(product);
    return last ? product->lastChild : product->firstChild;
}

} // namespace

// Draws the same node twice, once with its sign turned back and once as it stands, so no copy of
// the old entry is needed.
void ExplanationMatrix::Opposite(Explanation &step, Node_Object *entry)
{
    // The entry is shown as it was and as it is now; a zero keeps its sign,
    // so its picture before shows −0.
    const char now = entry->sign;
    // The entry is a live node of the caller, so the turned sign may last only for one picture. An
    // entry that is now −5 is drawn as 5, gets its minus back and is drawn again as −5. Without
    // the restoring line the step would alter the result itself.
    entry->sign = now == '-' ? '+' : '-';
    const QString before = step.AddNodeImage(entry);
    entry->sign = now;
    const QString after = step.AddNodeImage(entry);
    step.html += kCenter +
                 Translate("ExplanationMatrixSimplify",
                           "<p>In order to find the opposite of a matrix,</p><p>we need to change "
                           "the sign of every entry.</p><p>In our example, entry %1 is changed "
                           "into %2.</p>",
                           "NOTE: %1 and %2 are expressions.")
                     .arg(before)
                     .arg(after) +
                 kCenterEnd;
}

// Row and column count from 0, as the finder takes them, and the wording adds 1: row 0 and column
// 1 read as the first row and the second column. The entry is only drawn and stays with its
// caller.
void ExplanationMatrix::Add(Explanation &step, int row, int column, Node_Object *entry)
{
    step.finder = MatrixStepFinders::Add(step, row, column);
    step.html +=
        kCenter +
        Translate("ExplanationMatrixAdd",
                  "<p>In order to add matrices,</p><p>we need to add corresponding entries "
                  "together.</p><p>For the entry in %1 and %2, we add %3.</p>",
                  "NOTE: %1 is a phrase like 'the first row', translated in context "
                  "'ExplanationGeneral'. %2 is a phrase like 'the second column', translated in "
                  "context 'ExplanationGeneral'. %3 is the matrix value in this place.")
            .arg(ExplanationGeneral::OrdinalRow(row + 1))
            .arg(ExplanationGeneral::OrdinalColumn(column + 1))
            .arg(step.AddNodeImage(entry)) +
        kCenterEnd;
}

// Unlike Add, this gets no row or column from its caller and works them out from the position of
// step.target. If the target is missing or does not lie two levels deep, no finder is set and only
// the text is written.
void ExplanationMatrix::MultiplyScalar(Explanation &step, Node_Object *scalar, Node_Object *element)
{
    // The step is recorded on the entry it made: its row and column are its place.
    if (const Node_Object *entry = step.target; entry && entry->parent && entry->parent->parent) {
        // The place is the number of earlier siblings, counted from 0: one entry before it gives
        // column 1, and two rows before its own give row 2.
        int column = 0;
        for (const Node_Object *m = entry->previous; m; m = m->previous)
            ++column;
        int row = 0;
        for (const Node_Object *m = entry->parent->previous; m; m = m->previous)
            ++row;
        step.finder = MatrixStepFinders::MultiplyScalar(step, row, column);
    }
    // Drawn before the long expression below, so that the scalar's picture is surely made before
    // the element's; the order in which the operands of one expression are evaluated is not
    // something to lean on.
    const QString scalarPicture = step.AddNodeImage(scalar);
    step.html += kCenter +
                 Translate("ExplanationMatrixMulScalar",
                           "<p>In order to multiply a matrix by a scalar,</p><p>we need to "
                           "multiply every entry by the scalar.</p><p>This entry is obtained by "
                           "multiplying %1 by %2.</p>",
                           "NOTE: %1 is a scalar number and %2 is a matrix element.")
                     .arg(scalarPicture)
                     .arg(step.AddNodeImage(element)) +
                 kCenterEnd;
}

// The factors are rows × inner and inner × columns, so one inner size serves both and the result
// is rows × columns. Row and column give the place of the entry being explained, counted from 0.
void ExplanationMatrix::MultiplyMatrices(Explanation &step, int rows, int inner, int columns,
                                         int row, int column)
{
    step.finder = MatrixStepFinders::MultiplyMatrices(step, row, column, inner);
    step.html += kCenter;
    // The paragraph on sizes is left out only when all three numbers agree, that is, when both
    // factors are square and of one size. Multiplying 2 × 3 by 3 × 4 gets it, with the numbers 2,
    // 3, 3, 4, 2, 4; multiplying 2 × 2 by 2 × 2 does not.
    if (rows != inner || columns != inner) {
        // Each placeholder gets a picture of its own, even where a number repeats, and the
        // separate statements fix the order in which the pictures are made.
        auto number = [&step](int n) { return step.AddFormulaImage(QString::number(n)); };
        const QString r = number(rows);
        const QString n1 = number(inner);
        const QString n2 = number(inner);
        const QString c = number(columns);
        const QString r2 = number(rows);
        const QString c2 = number(columns);
        step.html +=
            Translate("ExplanationMatrixMulMatrix",
                      "<p>The result of multiplying a matrix with %1 rows and %2 columns</p><p>by "
                      "a matrix with %3 rows and %4 columns</p><p>is a new matrix with %5 rows and "
                      "%6 columns.</p>",
                      "NOTE: %1 is the number of rows of a matrix and %2 is the number of columns "
                      "of this matrix. %3 is the number of rows of another matrix and %4 is the "
                      "number of columns of this other matrix. %5 is the number of rows of the "
                      "resulting matrix and %6 is the number of columns of this resulting matrix. ")
                .arg(r, n1, n2, c, r2, c2) +
            QStringLiteral("<p> <br> </p>");
    }
    // Each chained arg fills the lowest-numbered marker still left, so the calls must stay in the
    // order %1 to %4. The position appears here as plain digits, unlike the sizes above, which are
    // pictures.
    step.html +=
        Translate("ExplanationMatrixMulMatrix",
                  "<p>In order to obtain the entry (%1,%2) of the new matrix</p><p>we need to add "
                  "the products of the respective elements of:</p><p>%3 of the first matrix "
                  "and</p><p>%4 of the second matrix.</p>",
                  "NOTE: %1 and %2 are the element position in the matrix. %3 is a phrase like "
                  "'the first row', translated in context 'ExplanationGeneral'. %4 is a phrase "
                  "like 'the second column', translated in context 'ExplanationGeneral'.")
            .arg(row + 1)
            .arg(column + 1)
            .arg(ExplanationGeneral::OrdinalRow(row + 1))
            .arg(ExplanationGeneral::OrdinalColumn(column + 1)) +
        kCenterEnd;
}

// Only three wordings exist. Any exponent other than 0 and 2 ends up with the text for the cube,
// so the explanation fits only when the caller passes 0, 2 or 3.
void ExplanationMatrix::Power(Explanation &step, int exponent)
{
    if (exponent == 0) {
        step.html += kCenter +
                     Translate("ExplanationMatrixPower",
                               "<p>A square matrix to the power 0</p><p>is the identity matrix "
                               "of the same size.</p>") +
                     kCenterEnd;
        // The identity text is complete, with its centre tag closed, and must not run on into the
        // texts about repeated multiplication.
        return;
    }
    step.html +=
        kCenter +
        (exponent == 2 ? Translate("ExplanationMatrixPower",
                                   "<p>In order to compute the square of a matrix</p><p>we need "
                                   "to multiply it by itself twice.</p>")
                       : Translate("ExplanationMatrixPower",
                                   "<p>In order to compute the cube of a matrix</p><p>we need to "
                                   "multiply it by itself 3 times.</p>")) +
        kCenterEnd;
}

// Writes the old entry, an equals sign and the new one. Both nodes are drawn with AddNodeImage and
// not with PictureOf, because they belong to the caller and must survive the call.
void ExplanationMatrix::EntryValue(Explanation &step, Node_Object *before, Node_Object *after)
{
    const QString old = step.AddNodeImage(before);
    step.html +=
        kCenter + QStringLiteral("<p>%1 = %2</p>").arg(old, step.AddNodeImage(after)) + kCenterEnd;
}

// The determinant of a single entry is that entry, so the result node can be drawn as it is and
// the matrix is not needed.
void ExplanationMatrix::DeterminantOfOne(Explanation &step, Node_Object *result)
{
    step.html += kCenter +
                 Translate("ExplanationMatrixDetSimplify",
                           "<p>The determinant of a %1 by %2 matrix is the entry</p>",
                           "NOTE: %1 and %2 are the matrix dimension (in this case is '1'x'1')")
                     .arg(QStringLiteral("1"), QStringLiteral("1")) +
                 QStringLiteral("<p>%1.</p>").arg(step.AddNodeImage(result)) + kCenterEnd;
}

// Shows the rule in letters, then the values the letters have in the example. Those values are
// read back from the result, which must therefore still be the written-out sum of two products and
// not yet a number.
void ExplanationMatrix::DeterminantOfTwo(Explanation &step, Node_Object *result)
{
    static const char *const kNames[4] = {"a", "b", "c", "d"};
    static const char kSigns[4] = {'+', '+', '+', '+'};
    // Either term may be absent: a null result or a missing child leads to null terms, which
    // Factor and LetterEquals accept.
    const Node_Object *first = result ? result->firstChild : nullptr;
    const Node_Object *second = first ? first->next : nullptr;
    // Both letter pictures are temporary trees that PictureOf deletes as soon as they are drawn,
    // so only their tags reach the text.
    const QString matrix = PictureOf(step, LetterMatrix(step, kNames, kSigns));
    const QString formula = PictureOf(step, LetterDeterminant(step));
    step.html += kCenter +
                 Translate("ExplanationMatrixDetSimplify",
                           "<p>The determinant of a %1 by %2 matrix %3</p><p>is equal to %4.</p>",
                           "NOTE: %1 and %2 are the matrix dimension (in this case '2'x'2'). %3 "
                           "is the matrix and %4 is the determinant.")
                     .arg(QStringLiteral("2"), QStringLiteral("2"), matrix, formula) +
                 kCenterEnd;
    // The letters come back in the order a, b, c, d from a result laid out as a·d − b·c. For 3·4 −
    // 2·5 the first term gives a = 3 and d = 4, the second b = 2 and c = 5. Changing the order of
    // the factors where the result is built would mislabel them here.
    AppendLetterValues(step, Factor(first, false), Factor(second, false), Factor(second, true),
                       Factor(first, true));
}

// Explains one term of the expansion along the top row. Column counts from 1 here, unlike the
// positions given to Add and MultiplyMatrices, so it goes into the wording without adding 1. The
// term is the product of the element, its first child, and the minor, its last child.
void ExplanationMatrix::DeterminantByRow(Explanation &step, int column, bool zero,
                                         Node_Object *term)
{
    // The number of terms in the sum around this one is handed to the finder; a term that has no
    // parent falls back to its own column number.
    step.finder = MatrixStepFinders::DeterminantByRow(
        step, column, term && term->parent ? term->parent->childCount : column, zero);
    const char *context = "ExplanationMatrixDetByRow";
    step.html +=
        kCenter + Translate(context, "<p>When calculating a determinant, each element of the top "
                                     "row</p><p>of the matrix is multiplied by the determinant of "
                                     "the sub-matrix</p><p>obtained by removing the row and column "
                                     "containing that element.</p>");
    // For a zero element the whole term is drawn as it stands and neither minor nor sign is
    // discussed. This branch closes the centre tag itself, because the closing tag at the end of
    // the method is not reached.
    if (zero) {
        step.html += Translate(context,
                               "<p>In our example, %1 is zero, hence the corresponding "
                               "product</p><p>will be zero, and we can ignore it in the "
                               "determinant calculation.</p><p>This term would be:</p><p>%2.</p>",
                               "NOTE: %1 is a phrase like 'the first element', translated in "
                               "context 'ExplanationGeneral'. %2 is an expression.")
                         .arg(ExplanationGeneral::OrdinalElement(column))
                         .arg(step.AddNodeImage(term)) +
                     kCenterEnd;
        return;
    }
    // The minor is shown as a bracketed matrix.
    const Node_Object *minor = term->lastChild;
    // A minor is square, so its number of rows serves for both dimensions. From here on the term
    // must not be null and must have its two children.
    auto *shown = new Matrix_Object(minor->childCount, minor->childCount, LineOf(step), false);
    for (const Node_Object *row = minor->firstChild; row; row = row->next) {
        // The rows are copied because the minor remains part of the recorded term, while the
        // matrix shown is deleted after drawing.
        Node_Object *copy = row->CloneSubtree();
        copy->parent = copy->previous = copy->next = nullptr;
        Node_Object::SetOwnerRecursive(LineOf(step), copy);
        Append(shown, copy);
    }
    const QString element = step.AddNodeImage(term->firstChild);
    const QString minorPicture = PictureOf(step, shown);
    // The sign follows from the parity of the column: column 1 or 3 gives a positive product,
    // column 2 a negative one. Both wordings contain the same marker, so the single arg after the
    // choice fills whichever was taken. The removed row is fixed as 1, since the expansion runs
    // along the top row.
    step.html +=
        Translate(context,
                  "<p>In our example, %1 %2 is multiplied by the determinant of the "
                  "matrix</p><p>remaining after row %3 and column %4 are removed from the "
                  "original matrix:</p><p>%5.</p>",
                  "NOTE: %1 is a phrase like 'the first element', translated in context "
                  "'ExplanationGeneral'. %2 is an element of the matrix. %3 and %4 are the row "
                  "and column numbers. %5 is a matrix.")
            .arg(ExplanationGeneral::OrdinalElement(column), element, QStringLiteral("1"),
                 QString::number(column), minorPicture) +
        Translate(context,
                  "<p>In order to calculate the determinant, we need to sum up all the "
                  "products</p><p>according to the following rule: If the product is in 'odd' "
                  "position (1st, 3rd, etc)</p><p>then its sign is positive; otherwise it is "
                  "negative.</p>") +
        (column % 2 == 1
             ? Translate(context,
                         "<p>In our example, the product is in position %1, therefore its sign "
                         "is positive.</p>",
                         "NOTE: %1 is the column number.")
             : Translate(context,
                         "<p>In our example, the product is in position %1, therefore its sign "
                         "is negative.</p>",
                         "NOTE: %1 is the column number."))
            .arg(column) +
        kCenterEnd;
}

// The form of start depends on size: the inverted entry for 1, the filled-in formula for 2, and
// from 3 on the augmented matrix with which elimination begins. Size and start have to match,
// since the branches follow child pointers without checking them.
void ExplanationMatrix::InverseStart(Explanation &step, int size, Node_Object *start)
{
    const char *context = "ExplanationMatrixInverse";
    if (size == 1) {
        step.html += kCenter +
                     Translate(context,
                               "<p>The inverse of a %1 by %2 matrix is obtained by inverting its "
                               "entry</p><p>%3.</p>",
                               "NOTE: %1 and %2 are the matrix dimension (in this case is "
                               "'1'x'1').")
                         .arg(QStringLiteral("1"), QStringLiteral("1"), step.AddNodeImage(start)) +
                     kCenterEnd;
        return;
    }
    if (size == 2) {
        // start is (1/(a·d − b·c))·[d −b; −c a].
        const Node_Object *denominator = start->firstChild->lastChild;
        // The denominator must still be the written-out difference, as its two terms are where the
        // values of a, b, c and d are read from.
        const Node_Object *first = denominator->firstChild;
        const Node_Object *second = first->next;
        static const char *const kNames[4] = {"a", "b", "c", "d"};
        static const char kPlain[4] = {'+', '+', '+', '+'};
        // The formula exchanges the diagonal entries and negates the other two. Read row by row
        // together with the signs, this gives d, −b in the first row and −c, a in the second.
        static const char *const kSwapped[4] = {"d", "b", "c", "a"};
        static const char kSwappedSigns[4] = {'+', '-', '-', '+'};
        const QString matrix = PictureOf(step, LetterMatrix(step, kNames, kPlain));
        Node_Object *formula =
            new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, LineOf(step));
        Node_Object *fraction = step.ParseFormula(QStringLiteral("1/(a*d-b*c)"));
        if (fraction) {
            // A null predecessor makes the fraction the first child, so the matrix appended next
            // stands to its right. If parsing gave nothing, the formula is drawn with the matrix
            // alone.
            Node_Object::InsertChildAfter(fraction, formula, nullptr);
        }
        Append(formula, LetterMatrix(step, kSwapped, kSwappedSigns));
        // Deletes the product together with the fraction and the matrix hung under it, so neither
        // needs deleting separately.
        const QString formulaPicture = PictureOf(step, formula);
        step.html += kCenter +
                     Translate(context,
                               "<p>The inverse of the %1 by %2 matrix</p><p>%3,</p><p>can be "
                               "obtained by the formula:</p><p>%4.</p>",
                               "NOTE: %1 and %2 are the matrix dimensions (in this case '2'x'2'. "
                               "%3 is the matrix and %4 is the formula to apply to the matrix to "
                               "get the inverse.")
                         .arg(QStringLiteral("2"), QStringLiteral("2"), matrix, formulaPicture) +
                     kCenterEnd;
        // Same reading as in DeterminantOfTwo, taken from the denominator: 1/(3·4 − 2·5) gives a =
        // 3, b = 2, c = 5 and d = 4.
        AppendLetterValues(step, Factor(first, false), Factor(second, false), Factor(second, true),
                           Factor(first, true));
        return;
    }
    // The matrix to invert is the left half of the augmented matrix.
    auto *matrix = new Matrix_Object(size, size, LineOf(step), false);
    for (const Node_Object *row = start->firstChild; row; row = row->next) {
        Node_Object *copy = Append(matrix, new Row_Object(size, LineOf(step), false));
        int j = 0;
        // Stopping at size leaves out the identity on the right. With size 3, entries 0 to 2 of
        // each row are copied and those from 3 on are skipped.
        for (const Node_Object *entry = row->firstChild; entry && j < size;
             entry = entry->next, ++j) {
            // The originals stay in the augmented matrix of the step; only the copies are deleted
            // with the picture.
            Node_Object *entryCopy = entry->CloneSubtree();
            entryCopy->parent = entryCopy->previous = entryCopy->next = nullptr;
            Node_Object::SetOwnerRecursive(LineOf(step), entryCopy);
            Append(copy, entryCopy);
        }
    }
    step.html +=
        kCenter +
        Translate(context,
                  "<p>In order to compute the inverse of the matrix</p><p>%1,</p><p>we "
                  "start by placing the identity matrix beside the original "
                  "one.</p><p>In the following steps we will use elimination by "
                  "rows,</p><p>until we obtain the identity matrix on the left.</p><p>Then "
                  "the matrix on the right will be the inverse.</p>",
                  "NOTE: %1 is the matrix to be inverted.")
            .arg(PictureOf(step, matrix)) +
        kCenterEnd;
}

// Pivot and sourceRow count from 0. The pivot lies on the diagonal, so one number gives both its
// row and its column: pivot 0 with sourceRow 2 reads as moving the third row up to the first
// place, for position (1,1). The row passed in must have an entry at index pivot, as that entry is
// drawn.
void ExplanationMatrix::InverseMoveRow(Explanation &step, int pivot, int sourceRow,
                                       Node_Object *row)
{
    step.finder = MatrixStepFinders::InverseMoveRow(sourceRow);
    step.html +=
        kCenter +
        Translate("ExplanationMatrixInverseMoveRow",
                  "<p>We move %1 up to %2</p><p>in order to have a non-zero entry in position "
                  "(%3,%4).</p><p>In our example, the non-zero entry is %5.</p>",
                  "NOTE: %1 is a phrase like 'the first row', translated in context "
                  "'ExplanationGeneral'. %2 is a phrase like 'the first place', translated in "
                  "context 'ExplanationGeneral'. %3 and %4 are the positions (in numbers) where "
                  "to place the non-zero entry. %1 is the expression of the moved entry. The "
                  "first line is read like 'We move the third row up to the first place'.")
            .arg(ExplanationGeneral::OrdinalRow(sourceRow + 1),
                 ExplanationGeneral::OrdinalPlace(pivot + 1), QString::number(pivot + 1),
                 QString::number(pivot + 1), step.AddNodeImage(row->ChildAt(pivot))) +
        kCenterEnd;
}

// The divisor is the diagonal entry of the pivot row, so dividing turns it into 1. With pivot 1
// and divisor 8 the text speaks of the second row, its second coefficient 8 and position (2,2).
void ExplanationMatrix::InverseDivide(Explanation &step, int pivot, Node_Object *divisor)
{
    const QString divisorPicture = step.AddNodeImage(divisor);
    step.html +=
        kCenter +
        Translate("ExplanationMatrixInverseDivide",
                  "<p>We divide %1 by %2 %3</p><p>in order to have entry %4 in the (%5,%6) "
                  "position.</p>",
                  "NOTE: %1 is a string like \"the first row\", translated in context "
                  "'ExplanationGeneral'. %2 is a string like \"its second coefficient\", "
                  "translated in context 'ExplanationGeneral'. %3 is the coefficient's value, %4 "
                  "is \"1\", and %5 and %6 are the coefficient position in the matrix. An example "
                  "of the string could be: \"We divide the first row by its second coefficient 8 "
                  "in order to have entry 1 in the (2,3) position.\".")
            .arg(ExplanationGeneral::OrdinalRow(pivot + 1),
                 ExplanationGeneral::OrdinalCoefficient(pivot + 1), divisorPicture,
                 step.AddFormulaImage(QStringLiteral("1")), QString::number(pivot + 1),
                 QString::number(pivot + 1)) +
        kCenterEnd;
}

// Explains clearing one entry of the pivot column. The promised 0 depends on the pivot entry
// already being 1, as InverseDivide describes, and on factor being the entry to clear: with pivot
// 0, row 2 and factor 5, position (3,1) becomes 5 − 5·1 = 0.
void ExplanationMatrix::InverseSubtract(Explanation &step, int pivot, int row, Node_Object *factor)
{
    // The finder gets the pivot row, the one being multiplied; the row that changes appears only
    // in the wording.
    step.finder = MatrixStepFinders::InverseSubtract(pivot);
    const QString zero = step.AddFormulaImage(QStringLiteral("0"));
    const QString factorPicture = step.AddNodeImage(factor);
    step.html +=
        kCenter +
        Translate("ExplanationMatrixInverseSubtract",
                  "<p>In order to make a %1 entry appear in position (%2,%3)</p><p>we multiply %4 "
                  "by %5 and subtract it from %6.</p>",
                  "NOTE: %1 is '0'. %2 and %3 are the position (in numbers) where to place the "
                  "'0'. %4 is a phrase like 'the first row', translated in context "
                  "'ExplanationGeneral'. %5 is a coefficient value. %6 is a phrase like 'the "
                  "second row', translated in context 'ExplanationGeneral'. ")
            .arg(zero, QString::number(row + 1), QString::number(pivot + 1),
                 ExplanationGeneral::OrdinalRow(pivot + 1), factorPicture,
                 ExplanationGeneral::OrdinalRow(row + 1)) +
        kCenterEnd;
}

// The claim holds because every row operation acted on both halves: the operations that turn the
// given matrix into the identity turn the identity into its inverse. It is therefore true only
// once the left half is fully reduced.
void ExplanationMatrix::InverseEnd(Explanation &step)
{
    step.html += kCenter +
                 Translate("ExplanationMatrixInverseEnd",
                           "<p>Now that the left-hand side of the diagram</p><p>shows the identity "
                           "matrix, the matrix on the right</p><p>is the inverse of the given "
                           "matrix.</p>") +
                 kCenterEnd;
}

// Multiplying in one order is enough as a check, because for square matrices a product equal to
// the identity in one order is equal to it in the other as well.
void ExplanationMatrix::InverseCheck(Explanation &step)
{
    step.finder = MatrixStepFinders::InverseCheck();
    step.html += kCenter +
                 Translate("ExplanationMatrixInverseCheck",
                           "<p>In order to verify the result is the inverse,</p><p>we multiply the "
                           "original matrix by it.</p><p>This product should be equal to the "
                           "identity matrix.</p>") +
                 kCenterEnd;
}
