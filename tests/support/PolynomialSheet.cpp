// A worksheet page holding a polynomial or synthetic-division wizard, its polynomial typed into
// line 0 and its commands given through the page, for the polynomial wizards' tests.
#include "support/PolynomialSheet.h"

#include "app/MessageCatalogue.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"
#include "support/AnswerText.h"
#include "wizard/WizardPage.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/algebra/WizardPolynomialSynDivision.h"

namespace TestSupport {

QString MessageTextOf(int code)
{
    return MessageText(code);
}

// Builds the page from the given data, or a fresh one from the factory when data is null. The edit
// settings are in place before the text is typed, and an empty text leaves the first line as the
// page made it.
template <class W>
PolynomialSheet<W>::PolynomialSheet(int topic, const QString &typed, int visibility, bool real,
                                    WizardData *data)
    : factory(WizardType(topic))
{
    window.kind = 0;
    page.reset(data ? PaperForWizardData(&factory, data, nullptr, &window)
                    : PaperForWizard(&factory, nullptr, &window));
    check.Watch(*page->data);
    // Null when the page's wizard is not a W.
    wizard = dynamic_cast<W *>(page->wizard);
    page->data->EditSettings().visibilityLevel = visibility;
    page->data->EditSettings().realArithmetic = real;
    if (!typed.isEmpty())
        page->SetFirstLineText(typed);
}

// Expects the root of the first line to have the dividend's brackets as first child and the
// divisor's as last, each holding a placeholder. An empty text, or one that yields no tree, leaves
// its placeholder standing.
template <class W>
void PolynomialSheet<W>::SetDivision(const QString &dividend, const QString &divisor)
{
    Tree_Object *line = page->data->FirstLine();
    Node_Object *division = line->root;
    Node_Object *brackets[] = {division->firstChild, division->lastChild};
    const QString texts[] = {dividend, divisor};
    for (int i = 0; i < 2; ++i) {
        if (texts[i].isEmpty())
            continue;
        TextParser parser(texts[i], line);
        parser.Normalize();
        parser.Parse();
        Node_Object *tree = parser.Result();
        if (!tree)
            continue;
        // The whole new tree must belong to this line before it is hung into it.
        Node_Object::SetOwnerRecursive(line, tree);
        Node_Object *placeholder = brackets[i]->firstChild;
        line->ReplaceNode(placeholder, tree, false);
        // Comes after the replacement, when the placeholder is no longer part of the line's tree.
        line->ReleaseSubtree(placeholder, tree);
    }
    // Done once after both replacements, since the cursor and the measures have to fit the new
    // nodes.
    line->PlaceCursorIn(line->root);
    line->Measure();
}

template <class W>
PolynomialSheet<W>::~PolynomialSheet()
{
    // The page was given pointers to the factory and the window, so it goes first, while all other
    // members still exist.
    page.reset();
}

template <class W>
void PolynomialSheet<W>::Press()
{
    page->Simplify();
}

template <class W>
void PolynomialSheet<W>::PressAll()
{
    page->SimplifyAll();
}

// Counts the last press too, the one that added nothing: line counts 1, 3, 4, 4 return 3. A result
// equal to bound can also mean that the lines were still growing.
template <class W>
int PolynomialSheet<W>::PressUntilStill(int bound)
{
    for (int press = 1; press <= bound; ++press) {
        const int before = LineCount();
        Press();
        if (LineCount() == before)
            return press;
    }
    return bound;
}

// Includes hidden lines unless shownOnly is set, so positions in this list match Line's index only
// without it.
template <class W>
QStringList PolynomialSheet<W>::Lines(bool shownOnly) const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (!shownOnly || line->visible)
            lines << AnswerText::Write(line->root);
    return lines;
}

template <class W>
QString PolynomialSheet<W>::Last() const
{
    const Tree_Object *last = page->data->LastLine();
    return last ? AnswerText::Write(last->root) : QString();
}

template <class W>
Tree_Object *PolynomialSheet<W>::Line(int index) const
{
    // An index out of range gives null, which Explained relies on. The sign is tested before the
    // cast to size_t, where a negative index would turn into a huge one.
    return index >= 0 && index < LineCount() ? page->data->lines[size_t(index)].get() : nullptr;
}

template <class W>
int PolynomialSheet<W>::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

template <class W>
QStringList PolynomialSheet<W>::Messages() const
{
    return recorder.texts();
}

// One html text per explanation, joined by line breaks. A missing line gives an empty string, and
// entries without an Explanation are skipped.
template <class W>
QString PolynomialSheet<W>::Explained(int index) const
{
    QStringList texts;
    if (const Tree_Object *line = Line(index))
        for (size_t i = 0; i < line->explanations.size(); ++i)
            if (const Explanation *step = Explanation::Of(line, i))
                texts << step->html;
    return texts.join(QLatin1Char('\n'));
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A test for another wizard needs its own line.
template class PolynomialSheet<WizardPolynomial>;
template class PolynomialSheet<WizardPolynomialSynDivision>;

} // namespace TestSupport
