// Phrases shared by explanation texts: openings, value lists, ordinals, columns, the rule line.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationGeneral.h"

#include "explain/Explanation.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// Four non-breaking spaces, since HTML would collapse ordinary ones. The IsEqualTo lines put them
// before each variable name to set those lines in from the surrounding text.
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// The source is held in the table itself, an array whose address names
// its text for the program's life: tr() keeps its translation as a
// literal's. (A note is still a pointer, so a noted phrase is asked anew.)
struct Phrase
{
    // Sixty-four chars must hold the text and its terminating zero. The longest entries now, such
    // as the one for hundred-thousandths, take 56 characters plus the zero. A longer literal does
    // not compile, so the size has to grow with the texts.
    char source[64];
    // The translator's note, or null where the entry has none. It is part of the key a translation
    // is found by, so a reader of a table with notes must hand it to tr() together with the
    // source.
    const char *comment;
};

using Table = Phrase[9];

// Entry n - 1 holds the phrase for n, so the order of the lines is their meaning. The macros just
// mark the texts for the translation tools; the lookup waits until OrdinalSolution passes an entry
// to tr().
const Table kSolutions = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth solution"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth solution"), nullptr},
};

// Whole phrases are kept rather than an ordinal plus a noun, because in many languages the ordinal
// changes with the gender of the noun it stands by.
const Table kTerms = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth term"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth term"), nullptr},
};

// Read by OrdinalRow with n - 1; the tenth row and later ones are worded there with a number.
const Table kRows = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth row"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth row"), nullptr},
};

// Columns counted by position, as in a matrix or table. Columns named by their decimal value have
// their own tables, kPlaceValueColumns and kDecimalPlaceColumns.
const Table kColumns = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth column"), nullptr},
};

// Read by OrdinalElement, with the same one-based numbering as the other ordinals.
const Table kElements = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth element"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth element"), nullptr},
};

// Read by OrdinalPlace. These are positions in an order, not the decimal places of a number.
const Table kPlaces = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the first place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the second place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the third place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fourth place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the fifth place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the sixth place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the seventh place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the eighth place"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ninth place"), nullptr},
};

// The NOOP3 macro expands to a braced pair of source and note, which is why these entries have no
// braces of their own. The note has to stay the same text here and in the lookup, or the
// translation is not found.
const Table kCoefficients = {
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its first coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its second coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its third coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its fourth coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its fifth coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its sixth coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its seventh coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its eighth coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
    QT_TRANSLATE_NOOP3("ExplanationGeneral", "its ninth coefficient",
                       "NOTE: \'its\' refers to \'the row\'"),
};

// Entry n stands for the power n - 1 of ten: n = 1 is the ones column and n = 4 the thousands
// column, 10^3. Counting runs leftward from the decimal point.
const Table kPlaceValueColumns = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ones column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the tens column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundreds column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the thousands column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ten thousands column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundred thousands column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the millions column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ten millions column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundred millions column"), nullptr},
};

// Counted rightward from the decimal point, beginning at the tenths. There is no ones column on
// this side, so n = 3 is the thousandths, 10^-3, while n = 3 in kPlaceValueColumns is the
// hundreds.
const Table kDecimalPlaceColumns = {
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the tenths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundredths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the thousandths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ten thousandths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundred thousandths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the millionths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the ten millionths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the hundred millionths column"), nullptr},
    {QT_TRANSLATE_NOOP("ExplanationGeneral", "the thousands millionths column"), nullptr},
};

// Same order of places as kPlaceValueColumns, but with a digit in front. The %n is filled by tr()
// itself, which also picks the plural form by that number; QString::arg would leave it standing.
const Table kPlaceValueCounts = {
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> ones",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> tens",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> hundreds",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> thousands",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> ten-thousands",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> hundred-thousands",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> millions",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> ten-millions",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> hundred-millions",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 ones "
                         "from 0 ones.' or 'We need to subtract 3 hundreds from 5 hundreds.'"),
};

// The counterpart of kPlaceValueCounts to the right of the point, in the order of
// kDecimalPlaceColumns. The two tables carry different notes, so each entry must be looked up with
// its own.
const Table kDecimalPlaceCounts = {
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> tenths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> hundredths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> thousandths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> ten-thousandths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> hundred-thousandths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral", "<font color=#d10000><b>%n</b></font> millionths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> ten-millionths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> hundred-millionths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
    QT_TRANSLATE_N_NOOP3("ExplanationGeneral",
                         "<font color=#d10000><b>%n</b></font> thousand-millionths",
                         "NOTE: This is used for explaining the process of subtracting numbers. "
                         "Typically, the explanation will show: 'We need to subtract 9 tenths "
                         "from 0 tenths.' or 'We need to subtract 3 hundred-millionths from 5 "
                         "hundred-millionths.'"),
};

// Guards the n - 1 index into a Table, so the 9 here must match the array length in Table. Zero,
// negative numbers and 10 upward fail the test and get the numbered wording of the caller.
bool InTable(int n)
{
    return n >= 1 && n <= 9;
}

// The value as pictured in a list: the content of a bracket, not the bracket.
Node_Object *ListedValue(Node_Object *value)
{
    // The callers test value for null first, so this one does no test of its own.
    return StepNodes::Inside(value);
}

// QChar::digitValue, answered here for ASCII, of which templates are made
// nearly always: only '0' to '9' have a value there.
int DigitValue(QChar c)
{
    const unsigned u = c.unicode();
    // The subtraction is unsigned, so a character below '0' wraps to a huge number and one
    // comparison checks both ends. '7' gives 55 - 48 = 7; 'A' gives 17 and so -1.
    if (u < 128)
        return u - u'0' < 10 ? int(u - u'0') : -1;
    // Digits of other scripts count as well, because the one-argument QString::arg accepts them in
    // an escape. ReadMultiEscape differs here and takes ASCII digits alone.
    return c.digitValue();
}

// An escape of a template: where its '%' stands, where the text after it
// goes on, and its number.
struct Escape
{
    // Offsets in QChars from the start of the template. The escape covers at up to but not
    // including after: in "ab%1c" at is 2, after is 4 and number is 1.
    int at;
    int after;
    int number;
};

// Room for the escapes of any template but a freak one.
using Escapes = QVarLengthArray<Escape, 16>;

// The escape whose '%' is at percent, read as QString::arg reads it: an
// optional 'L', then one digit or two. Returns its number, or -1 when the
// '%' starts none; after is where the search for the next '%' goes on.
int ReadEscape(const QChar *percent, const QChar *end, const QChar *&after)
{
    const QChar *c = percent + 1;
    // The 'L' is stepped over and not reported, so a %L1 and a %1 give the same number and are
    // replaced alike.
    if (c != end && c->unicode() == u'L')
        ++c;
    if (c == end) {
        // A '%' or "%L" at the very end has nothing left to read; setting after to end stops the
        // caller's search.
        after = end;
        return -1;
    }
    int escape = DigitValue(*c);
    if (escape == -1) {
        // The search resumes at the character that failed, not behind it, since it may be a '%'
        // itself. In "%%1" the first '%' fails on the second, which is then found as the start of
        // %1.
        after = c;
        return -1;
    }
    ++c;
    // At most one more digit belongs to the number: "%12" is escape 12, while "%123" is escape 12
    // followed by a literal 3.
    if (c != end) {
        const int second = DigitValue(*c);
        if (second != -1) {
            escape = 10 * escape + second;
            ++c;
        }
    }
    after = c;
    return escape;
}

// The escape whose '%' is at percent, read as QString::arg reads it for
// several arguments: an optional 'L', then a run of ASCII digits whose
// number, counted in wrapping unsigned arithmetic, is at most 999. Returns
// the number, or -1 when the '%' starts none; then after is left alone.
int ReadMultiEscape(const QChar *percent, const QChar *end, const QChar *&after)
{
    const QChar *c = percent + 1;
    if (c != end && c->unicode() == u'L')
        ++c;
    if (c == end)
        return -1;
    // Unsigned again, so characters below '0' wrap and fail the same test as those above '9'.
    unsigned escape = unsigned(c->unicode()) - u'0';
    if (escape >= 10)
        return -1;
    // The run is read to its end before the size is judged, so "%123" is escape 123 here, where
    // ReadEscape would stop at 12. The two readers cannot stand in for each other.
    for (++c; c != end; ++c) {
        const unsigned digit = unsigned(c->unicode()) - u'0';
        if (digit >= 10)
            break;
        escape = escape * 10 + digit;
    }
    // A number that is too large makes the whole run plain text: "%1000" is not taken as %100 with
    // a 0 behind it.
    if (escape > 999)
        return -1;
    after = c;
    return int(escape);
}

// Calls the walk of the template for each escape found, in order: a '%' in
// the last place starts none, and the search goes on after a whole escape
// or after the '%' of a failed one.
template <typename Found>
void ForEachMultiEscape(const QString &text, Found found)
{
    const QChar *begin = text.constData();
    // Points at the last character, not past it. For an empty text it is not used, because indexOf
    // finds no '%' and the loop is not entered.
    const QChar *last = begin + text.size() - 1;
    for (int at = text.indexOf(QLatin1Char('%')); at >= 0;) {
        const QChar *percent = begin + at;
        if (percent >= last)
            return;
        // Preset for the failing case, in which ReadMultiEscape leaves after alone: the search
        // then goes on directly behind this '%', so a second '%' that follows it is still looked
        // at.
        const QChar *after = percent + 1;
        const int escape = ReadMultiEscape(percent, last + 1, after);
        // The pointers handed over lead into the characters of text, so they hold as long as text
        // is not changed; AppendArgs turns them into offsets at once.
        if (escape != -1)
            found(percent, after, escape);
        // When an escape reached the end of the text there is nothing left to search, and -1 ends
        // the loop.
        at = after > last ? -1 : text.indexOf(QLatin1Char('%'), int(after - begin));
    }
}

// QString::arg takes its number of arguments at compile time, so each list length needs its own
// call. Passing them in one call matters: with chained calls, a "%1" inside an earlier value would
// be taken for an escape by the next. The list must have two to six entries.
void ArgsByQt(QString &out, const QString &text, std::initializer_list<QStringView> args)
{
    const QStringView *a = args.begin();
    switch (args.size()) {
    case 2:
        out += text.arg(a[0], a[1]);
        break;
    case 3:
        out += text.arg(a[0], a[1], a[2]);
        break;
    case 4:
        out += text.arg(a[0], a[1], a[2], a[3]);
        break;
    case 5:
        out += text.arg(a[0], a[1], a[2], a[3], a[4]);
        break;
    default:
        Q_ASSERT(args.size() == 6);
        out += text.arg(a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
    }
}

} // namespace

// The long step templates hold an escape or two among hundreds of
// characters: the '%' signs are found with the string's fast search rather
// than by QString::arg's walk over every character, once, with the escapes
// kept; the pieces then go straight into out instead of through a copy of
// the whole template.
void ExplanationGeneral::AppendArg(QString &out, const QString &text, const QString &a)
{
    // The pointers lead into the buffer of text while out grows, so out must be a different string
    // object from text.
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    Escapes escapes;
    // Escape numbers start at 0, so -1 can mean that none has been found yet.
    int lowest = -1;
    for (int at = text.indexOf(QLatin1Char('%')); at >= 0;) {
        const QChar *after = nullptr;
        const int escape = ReadEscape(begin + at, end, after);
        if (escape != -1) {
            // All escapes are kept, since the lowest number is known for certain just at the end
            // of the walk: in "%2 and %1" the first one seen is not the one to replace.
            escapes.append({at, int(after - begin), escape});
            if (lowest == -1 || escape < lowest)
                lowest = escape;
        }
        at = after == end ? -1 : text.indexOf(QLatin1Char('%'), int(after - begin));
    }
    if (lowest == -1) {
        // No escape: QString::arg's own warning and result.
        out += text.arg(a);
        return;
    }
    int from = 0;
    for (const Escape &escape : escapes) {
        // As with QString::arg, every escape with the lowest number is replaced and the others
        // stay for a later call. from is not moved here, so a skipped escape is copied with the
        // text around it: "%2, %1, %1" with A becomes "%2, A, A".
        if (escape.number != lowest)
            continue;
        out.append(begin + from, escape.at - from);
        // The value goes to out and is not searched again, so a '%' in it stays as it is.
        out += a;
        from = escape.after;
    }
    // Copies the text behind the last replaced escape, along with escapes of higher numbers in it.
    out.append(begin + from, text.size() - from);
}

// QString::arg(int) writes a plain escape as QString::number does and a
// %L one in the locale's way; a template with a %L, or one that might be,
// is left to it.
void ExplanationGeneral::AppendArg(QString &out, const QString &text, int n)
{
    // The test is for a "%L" at any place, even one that is not the escape to be replaced. Such a
    // template just takes the slower way; the result is that of QString::arg in both cases.
    if (text.contains(QLatin1String("%L")))
        out += text.arg(n);
    else
        AppendArg(out, text, QString::number(n));
}

// As AppendArg, for the lines that name several things at once.
void ExplanationGeneral::AppendArgs(QString &out, const QString &text,
                                    std::initializer_list<QStringView> args)
{
    // The template is walked once; its escapes are kept for the copy.
    const QChar *begin = text.constData();
    Escapes escapes;
    // The escapes are recorded in the order they stand in the text, which the copy below relies on
    // as it moves forward through the template.
    ForEachMultiEscape(text, [&](const QChar *percent, const QChar *after, int escape) {
        escapes.append({int(percent - begin), int(after - begin), escape});
    });
    // The lowest distinct escape numbers, one for each argument, in order.
    const int wanted = int(args.size());
    // Kept in ascending order without duplicates, with count entries in use. Six is the longest
    // list ArgsByQt can take too, so both limits must be raised together.
    int lowest[6];
    int count = 0;
    for (const Escape &found : escapes) {
        const int escape = found.number;
        int at = 0;
        // Finds the place of the number among those kept. With two arguments and the escapes 3, 1,
        // 2 the array goes from [3] to [1, 3] and then to [1, 2].
        while (at < count && lowest[at] < escape)
            ++at;
        // Skips a number above all those kept when the array is full, and one already present. The
        // test at < count comes first, so that an unset entry is not read.
        if (at == wanted || (at < count && lowest[at] == escape))
            continue;
        // Once there are as many numbers as arguments, count stays put, and the shift below pushes
        // the largest one out to make room.
        count = std::min(count + 1, wanted);
        for (int i = count - 1; i > at; --i)
            lowest[i] = lowest[i - 1];
        lowest[at] = escape;
    }
    // Counts distinct numbers, not places: "%1 and %1" has one, too few for two arguments.
    if (count < wanted) {
        // Fewer escapes than arguments: QString::arg's own warning and result.
        ArgsByQt(out, text, args);
        return;
    }
    int from = 0;
    for (const Escape &found : escapes) {
        for (int k = 0; k < wanted; ++k) {
            // The rank of a number picks the argument, not its place in the text, so a translation
            // may put %2 before %1. Ranks also allow gaps: with %2 and %5 the first argument goes
            // to %2 and the second to %5.
            if (lowest[k] == found.number) {
                out.append(begin + from, found.at - from);
                const QStringView a = args.begin()[k];
                out.append(a.data(), int(a.size()));
                // Moves on past a replaced escape. One with a number outside lowest finds no
                // match, leaves from where it is and is copied as plain text with the next piece.
                from = found.after;
                break;
            }
        }
    }
    out.append(begin + from, text.size() - from);
}

// Starts the step's text afresh and returns the step's own string, so that a builder appends
// straight into it. Whatever the step's html held before is lost. The reference is good as long as
// the step lives.
QString &ExplanationGeneral::NewText(Explanation *step, int room)
{
    step->html.clear();
    // Comes after clear(), which may give up the buffer and with it the reserved room. The room is
    // counted in characters and is a hint: a longer text still fits, at the cost of a new
    // allocation.
    step->html.reserve(room);
    return step->html;
}

// Appends to what the step already says, so it belongs after NewText and the rule, and before the
// IsEqualTo lines it introduces.
void ExplanationGeneral::InOurExample(Explanation *step)
{
    step->html += tr("<p>In our example,</p>");
}

// A null value adds nothing at all, neither a line nor a picture. Otherwise the value is turned
// into a picture first, and the wording is left to IsEqualToPicture.
void ExplanationGeneral::IsEqualTo(Explanation *step, const QString &name, Node_Object *value)
{
    if (!value)
        return;
    IsEqualToPicture(step, name, step->AddNodeImage(ListedValue(value)));
}

// For callers that already have the picture's text. Both name and picture enter the HTML as they
// are, so a name may carry markup and has to be valid HTML.
void ExplanationGeneral::IsEqualToPicture(Explanation *step, const QString &name,
                                          const QString &picture)
{
    // kIndent + name is a string builder expression in this file, not a QString; the explicit
    // QString gives the view characters to point at. That temporary lives until the end of the
    // statement, long enough for the call.
    AppendArgs(step->html,
               tr("<p>%1 is equal to %2.</p>",
                  "NOTE: %1 is the variable name and %2 is the value of the variable."),
               {QString(kIndent + name), picture});
}

// Writes both equalities as one translated text, because the first ends with "and" and languages
// differ in how they join the two. If one value is null, nothing is written for the other either.
void ExplanationGeneral::IsEqualTo2(Explanation *step, const QString &name1, Node_Object *value1,
                                    const QString &name2, Node_Object *value2)
{
    if (!value1 || !value2)
        return;
    // The null test stands before this, so no picture is asked for when the line will not be
    // written. The locals own the characters that the views passed to AppendArgs refer to.
    const QString picture1 = step->AddNodeImage(ListedValue(value1));
    const QString picture2 = step->AddNodeImage(ListedValue(value2));
    AppendArgs(step->html,
               tr("<p>%1 is equal to %2 and</p><p>%3 is equal to %4.</p>",
                  "NOTE: %1 and %3 are variables names and %2 and %4 are the value of the "
                  "variables."),
               {QString(kIndent + name1), picture1, QString(kIndent + name2), picture2});
}

// All three values must be present, or the step is left unchanged. Names and pictures alternate in
// the list to match %1 to %6, which uses up the six arguments AppendArgs can take.
void ExplanationGeneral::IsEqualTo3(Explanation *step, const QString &name1, Node_Object *value1,
                                    const QString &name2, Node_Object *value2, const QString &name3,
                                    Node_Object *value3)
{
    if (!value1 || !value2 || !value3)
        return;
    const QString picture1 = step->AddNodeImage(ListedValue(value1));
    const QString picture2 = step->AddNodeImage(ListedValue(value2));
    const QString picture3 = step->AddNodeImage(ListedValue(value3));
    AppendArgs(step->html,
               tr("<p>%1 is equal to %2,</p><p>%3 is equal to %4 and</p><p>%5 is equal to "
                  "%6.</p>",
                  "NOTE: %1, %3 and %5 are variables names and %2, %4 and %6 are the value of "
                  "the variables."),
               {QString(kIndent + name1), picture1, QString(kIndent + name2), picture2,
                QString(kIndent + name3), picture3});
}

// With link set, the noun becomes an anchor to #EQUATION. The linked and plain wordings are
// separate whole texts, so a translation can place the anchor where its own word order needs it.
// Numbers other than 1 to 3 take the default, such as "the 4th equation".
QString ExplanationGeneral::OrdinalEquation(int n, bool link)
{
    if (link) {
        switch (n) {
        case 1:
            return tr("the first <a href = \"#EQUATION\">equation</a>");
        case 2:
            return tr("the second <a href = \"#EQUATION\">equation</a>");
        case 3:
            return tr("the third <a href = \"#EQUATION\">equation</a>");
        default:
            return tr("the %1th <a href = \"#EQUATION\">equation</a>").arg(n);
        }
    }
    switch (n) {
    case 1:
        return tr("the first equation");
    case 2:
        return tr("the second equation");
    case 3:
        return tr("the third equation");
    default:
        return tr("the %1th equation").arg(n);
    }
}

QString ExplanationGeneral::OrdinalSolution(int n)
{
    // The source is taken from the table's own array rather than through a copy, since its address
    // identifies the phrase. The number in the fallback is filled in after the lookup, so one
    // translation serves all values of n.
    return InTable(n) ? tr(kSolutions[n - 1].source) : tr("the %1th solution").arg(n);
}

QString ExplanationGeneral::OrdinalTerm(int n)
{
    return InTable(n) ? tr(kTerms[n - 1].source) : tr("the %1th term").arg(n);
}

QString ExplanationGeneral::OrdinalRow(int n)
{
    // For n = 2 this reads kRows[1], "the second row"; for n = 12 it gives "the 12th row".
    return InTable(n) ? tr(kRows[n - 1].source) : tr("the %1th row").arg(n);
}

QString ExplanationGeneral::OrdinalColumn(int n)
{
    return InTable(n) ? tr(kColumns[n - 1].source) : tr("the %1th column").arg(n);
}

QString ExplanationGeneral::OrdinalElement(int n)
{
    return InTable(n) ? tr(kElements[n - 1].source) : tr("the %1th element").arg(n);
}

QString ExplanationGeneral::OrdinalPlace(int n)
{
    return InTable(n) ? tr(kPlaces[n - 1].source) : tr("the %1th place").arg(n);
}

QString ExplanationGeneral::OrdinalCoefficient(int n)
{
    if (InTable(n))
        return tr(kCoefficients[n - 1].source, kCoefficients[n - 1].comment);
    return tr("its %1th coefficient", "NOTE: 'its' refers to 'the row'").arg(n);
}

// n counts from 1 at the ones column. beforePoint has an effect just outside the table: n = 10
// gives "the 10th column before decimal point" with it and "the 10th column" without, while n = 2
// is "the tens column" either way.
QString ExplanationGeneral::PlaceValueColumn(int n, bool beforePoint)
{
    if (InTable(n))
        return tr(kPlaceValueColumns[n - 1].source);
    if (beforePoint)
        return tr("the %1th column before decimal point").arg(n);
    return tr("the %1th column").arg(n);
}

// n counts from 1 at the tenths. The fallback names the decimal point without asking, because n
// here is a place to the right of it.
QString ExplanationGeneral::DecimalPlaceColumn(int n)
{
    if (InTable(n))
        return tr(kDecimalPlaceColumns[n - 1].source);
    return tr("the %1th column after decimal point").arg(n);
}

// Beware of the names: n is the column, but %n in the texts is the digit, which tr() takes as its
// count. PlaceValueCount(3, 5, true) reads kPlaceValueCounts[2] and gives "5 hundreds" with the 5
// in bold red.
QString ExplanationGeneral::PlaceValueCount(int n, int digit, bool beforePoint)
{
    if (InTable(n))
        return tr(kPlaceValueCounts[n - 1].source, kPlaceValueCounts[n - 1].comment, digit);
    // Two fillings in a fixed order: tr() puts the digit in for %n and chooses the plural form,
    // then arg() puts the column in for %1. Digit 7 in column 10 gives "7 in the 10th column
    // before decimal point".
    if (beforePoint)
        return tr("<font color=#d10000><b>%n</b></font> in the %1th column before decimal point",
                  "NOTE: %n is a digit and %1 is the column position.", digit)
            .arg(n);
    return tr("<font color=#d10000><b>%n</b></font> in the %1th column",
              "NOTE: %n is a digit and %1 is the column position.", digit)
        .arg(n);
}

// Works as PlaceValueCount does, with places counted from the tenths: n = 2 and digit 4 give "4
// hundredths".
QString ExplanationGeneral::DecimalPlaceCount(int n, int digit)
{
    if (InTable(n))
        return tr(kDecimalPlaceCounts[n - 1].source, kDecimalPlaceCounts[n - 1].comment, digit);
    return tr("<font color=#d10000><b>%n</b></font> in the %1th column after decimal point",
              "NOTE: %n is a digit and %1 is the column position.", digit)
        .arg(n);
}

QString ExplanationGeneral::RuleApplied(const QString &formula)
{
    // Kept in a named string because its length is needed for the reservation and its characters
    // for the copy afterwards.
    const QString text =
        tr("<p>The following rule is applied:</p><p>%1</p>", "NOTE: %1 is a formula");
    QString rule;
    // Enough for the whole result when the formula is placed once, since the %1 it replaces is
    // counted as well; the append then needs no further allocation.
    rule.reserve(text.size() + formula.size());
    // The formula is inserted as HTML, unescaped, and is not searched for escapes.
    AppendArg(rule, text, formula);
    return rule;
}
