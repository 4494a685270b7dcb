// The elements a problem writes into its page element: solve state, visibility, solution parameters
// and lines; and its MathML.
#include "document/ProblemXml.h"

#include "app/LogCategories.h"
#include "document/NodeXml.h"
#include "document/files/PageElement.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"

#include <QDebug>
#include <QStringList>

namespace {

// Turns a problem's list of lines into the elements of its page element and back. Writing goes
// from one saved line to the next: IsSavedLine decides which lines are stored, and SavedLine adds
// the ReplayCount and StepCommands that stand for the generated lines after it. Reading takes one
// element at a time through ReadLine, which parses a tree and gives it to an existing or new line.
// The functions keep no state of their own between calls; everything lives in the Data passed in.
bool IsSystem(const Tree_Object *line)
{
    return line && line->root && line->root->type == NodeType::Forest;
}

} // namespace

// The first matching test wins, so a system being solved in check mode comes before the LCM and
// GCF marks, and those come before the variable solved for.
QString ProblemXml::SolvedText(const Data &problem, bool solveMode)
{
    if (IsSystem(problem.FirstLine()) && IsSystem(problem.LastLine()) && solveMode &&
        problem.CheckMode())
        return QLatin1String("");
    if (problem.LcmMode())
        return QStringLiteral("(LCM)");
    if (problem.GcfMode())
        return QStringLiteral("(GCF)");
    // Null is reserved for an element without text, so a missing variable is turned into an empty
    // text here.
    if (solveMode)
        return problem.SolveFor().isNull() ? QLatin1String("") : problem.SolveFor();
    // Graph mode with only the first line present falls through to the null text.
    if (problem.GraphMode() && problem.lines.size() > 1)
        return QStringLiteral("yg");
    return QString(); // an element without text
}

void ProblemXml::WriteSolved(const Data &problem, bool solveMode, QDomDocument &document,
                             QDomElement &page)
{
    PageElement::WriteSolved(document, page, SolvedText(problem, solveMode));
    PageElement::WriteVisibility(document, page, problem.UserSettings().visibilityLevel);
}

PageParameters ProblemXml::Parameters(const Data &problem)
{
    // All five fields are set, so a written element leaves none out; the two switches become 1 or
    // 0, which ApplyParameters turns back with a test against 0.
    PageParameters parameters;
    parameters.reals = problem.UserSettings().realArithmetic ? 1 : 0;
    parameters.equations = problem.UserSettings().systemMethod;
    parameters.quadratic = problem.UserSettings().quadraticMethod;
    parameters.notation = problem.UserSettings().intervalNotation ? 1 : 0;
    parameters.angle = problem.UserSettings().angleUnit;
    return parameters;
}

void ProblemXml::WriteSolutionParameters(const Data &problem, QDomDocument &document,
                                         QDomElement &page)
{
    PageElement::WriteParameters(document, page, Parameters(problem));
}

bool ProblemXml::MadeByTransformation(const Tree_Object &line)
{
    // Simplify's automatic Expand, LCM and GCF rounds take the mark off the
    // last line even when they add nothing; the line is still the user's.
    return line.transformed || line.origin.command == LineOrigin::Command::Manipulation ||
           line.origin.command == LineOrigin::Command::Conversion;
}

// The line is fetched before index is compared with 0, so index must be valid even for the first
// line: the problem may not be empty.
bool ProblemXml::IsSavedLine(const Data &problem, int index)
{
    const Tree_Object *line = problem.lines[index].get();
    return index == 0 || line->typed || MadeByTransformation(*line);
}

int ProblemXml::ReplayCount(const Data &problem, int index)
{
    int count = 0;
    const int last = problem.LastIndex();
    while (index < last && !IsSavedLine(problem, index + 1)) {
        if (problem.lines[index]->visible)
            ++count;
        ++index;
    }
    return count;
}

// Builds the letters in the order the commands ran. Two lines made by one Simplify, then one made
// by Check, give "sc"; if Solve all then made nothing on the last line, the result is "scA".
QString ProblemXml::StepCommands(const Data &problem, int index)
{
    QString steps;
    const int last = problem.LastIndex();
    const auto nothingAfter = [&steps](const Tree_Object &line) {
        const QChar letter = StepLetter(line.origin.nothingAfter);
        if (!letter.isNull())
            steps += letter.toUpper();
    };
    // The saved line is not generated, so its own command adds no letter, but a command that made
    // nothing after it does.
    nothingAfter(*problem.lines[index]);
    // Starts true so that a saved line with no generated lines after it still returns its
    // capitals.
    bool ended = true;
    while (index < last && !IsSavedLine(problem, index + 1)) {
        const Tree_Object &line = *problem.lines[++index];
        const QChar letter = StepLetter(line.origin.command);
        // A line of no known command, or a run cut short, is left to the
        // reader's own choice of command.
        if (letter.isNull())
            return QString();
        // A command may make several lines; only the one that ends the step adds the letter, so
        // each run counts once.
        ended = line.origin.endsStep;
        if (ended)
            steps += letter;
        nothingAfter(line);
    }
    // If the last generated line does not end its step, the letters gathered so far are dropped
    // too.
    return ended ? steps : QString();
}

// Manipulation, Conversion and None have no letter and give a null QChar. StepCommands gives up
// when a generated line has none, but simply skips a missing letter for a command that made
// nothing.
QChar ProblemXml::StepLetter(LineOrigin::Command command)
{
    switch (command) {
    case LineOrigin::Command::Simplify:
        return QLatin1Char('s');
    case LineOrigin::Command::SimplifyAll:
        return QLatin1Char('a');
    case LineOrigin::Command::Check:
        return QLatin1Char('c');
    case LineOrigin::Command::Graph:
        return QLatin1Char('g');
    default:
        return QChar();
    }
}

// Capitals and small letters give the same command, so a caller that must know whether the step
// made lines has to look at the letter's case itself. Characters outside Latin-1 become 0 and end
// up as None.
LineOrigin::Command ProblemXml::StepCommand(QChar letter)
{
    switch (letter.toLower().toLatin1()) {
    case 's':
        return LineOrigin::Command::Simplify;
    case 'a':
        return LineOrigin::Command::SimplifyAll;
    case 'c':
        return LineOrigin::Command::Check;
    case 'g':
        return LineOrigin::Command::Graph;
    default:
        return LineOrigin::Command::None;
    }
}

PageSavedLine ProblemXml::SavedLine(const Data &problem, int index)
{
    const Tree_Object *line = problem.lines[index].get();
    PageSavedLine saved;
    saved.tree = line->root;
    // The first line has no line above it to be made from, so it is stored as not transformed
    // whatever its origin says.
    saved.transformed = index > 0 && MadeByTransformation(*line);
    const LineOrigin &origin = line->origin;
    // A line can carry the transformed mark with another command as its origin; then only the mark
    // is stored and "made" keeps its defaults.
    if (saved.transformed && (origin.command == LineOrigin::Command::Manipulation ||
                              origin.command == LineOrigin::Command::Conversion)) {
        saved.made.kind = origin.command == LineOrigin::Command::Manipulation
                              ? TransformationSearch::Kind::Manipulation
                              : TransformationSearch::Kind::Conversion;
        saved.made.code = origin.code;
        saved.made.target = origin.part;
        saved.made.factor = origin.factor;
    }
    saved.count = ReplayCount(problem, index);
    saved.commands = StepCommands(problem, index);
    return saved;
}

void ProblemXml::WriteLines(const Data &problem, QDomDocument &document, QDomElement &page)
{
    const int last = problem.LastIndex();
    for (int index = 0; index <= last;) {
        PageElement::WriteLine(document, page, SavedLine(problem, index));
        ++index;
        while (index <= last && !IsSavedLine(problem, index))
            ++index;
    }
}

bool ProblemXml::ReadLine(Data &problem, const QDomElement &element, int position, QString &error,
                          const PageWindow *captionWindow)
{
    Tree_Object *line = nullptr;
    bool appended = false;
    if (position == 0 && problem.FirstLine()) {
        line = problem.FirstLine();
    } else if (position == 0) {
        // A problem without lines gets its first one before the element is parsed, so this line
        // stays in the problem even when parsing fails.
        line = new Tree_Object(0, 200, nullptr, problem.host, nullptr);
        problem.AppendLine(line, true);
        appended = true;
    } else {
        const int below = problem.LastVisibleIndex();
        line = problem.NewLine(below, below);
        if (!line) {
            error = QStringLiteral("Unexpected error");
            return false;
        }
        Node_Object::SetOwnerRecursive(line, line->root);
    }
    Node_Object *tree = ReadNodeTreeXml(line, element, error, captionWindow);
    if (!tree) {
        // Only a line from NewLine is deleted here: it has not been appended yet. At position 0
        // the line is already in the problem's list and must stay.
        if (position > 0 && !appended)
            delete line;
        return false;
    }
    // A later line joins the list only after its tree was read, so a failed read leaves the list
    // as it was.
    if (position > 0)
        problem.AppendLine(line, true);
    // The tree the line held (a copy of the line above, or the old first
    // line) goes with all its nodes, not only its root; the tree read keeps
    // the sign the file gives it.
    line->TakeTree(tree);
    // Has to follow TakeTree, so that the cursor lands in the tree just read and not in the one it
    // replaces.
    line->PlaceCursorAtEnd();
    if (problem.host)
        problem.host->UpdateProblem(line);
    return true;
}

// Makes the round trip in memory with the same writer and reader as the file, then compares the
// trees. A missing tree, or one that cannot be read back, counts as different.
bool ProblemXml::ReadsBackAs(Node_Object *tree, Node_Object *saved)
{
    if (!tree || !saved)
        return false;
    QDomDocument document;
    const QDomElement element = TreeToXml(tree, document);
    // The reader needs a line to read for; this one has no host and lives until the tree read has
    // been deleted.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    QString error;
    Node_Object *read = ReadNodeTreeXml(&scratch, element, error);
    const bool same = read && EqualTrees(read, saved);
    Node_Object::DeleteSubtree(read);
    return same;
}

// Each field is tested for presence before its value, so a stored 0 switches a setting off while
// an absent field leaves it alone.
void ProblemXml::ApplyParameters(Data &problem, const PageParameters &parameters)
{
    if (parameters.reals)
        problem.EditSettings().realArithmetic = *parameters.reals != 0;
    if (parameters.equations)
        problem.EditSettings().systemMethod = *parameters.equations;
    if (parameters.quadratic)
        problem.EditSettings().quadraticMethod = *parameters.quadratic;
    if (parameters.notation)
        problem.EditSettings().intervalNotation = *parameters.notation != 0;
    if (parameters.angle)
        problem.EditSettings().angleUnit = *parameters.angle;
}

void ProblemXml::MathMLDocument(const Data &problem, QDomDocument &document)
{
    // The document is put together as text and parsed in one go, so markup that does not parse in
    // one line costs the whole document. With no visible line the "mathml" root is still written.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mathml>");
    for (const auto &line : problem.lines) {
        if (!line->visible || !line->root)
            continue;
        text += QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">") +
                line->root->ToMathML() + QStringLiteral("</math>");
    }
    text += QStringLiteral("\n</mathml>");
    QString message;
    int row = 0;
    int column = 0;
    // False turns namespace processing off, so "xmlns" is kept as an ordinary attribute.
    if (!document.setContent(text, false, &message, &row, &column)) {
        qCWarning(lcMathml).noquote()
            << QStringLiteral("Error setting mathml content in QDomDocument Message: ") + message +
                   QStringLiteral(" LineNo: ") + QString::number(row) +
                   QStringLiteral(" Column: ") + QString::number(column);
        // Assigning a new document drops whatever a failed parse or the caller left in it.
        document = QDomDocument();
    }
}
