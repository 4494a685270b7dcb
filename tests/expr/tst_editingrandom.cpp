// Long random runs of keys, deletions, drags, cuts, pastes and editor commands keep every line
// consistent.
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteSelection.h"
#include "expr/edit/TextParser.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/KeyScript.h"
#include "support/MessageBoxRecorder.h"
#include "support/TreeText.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

using TestSupport::MessageBoxRecorder;

namespace {

// Lines the runs start from, besides the empty line.
const QStringList kStartTexts{
    QStringLiteral("2x+3=y-1"),     QStringLiteral("(a+b)/(c-1)+x^2"), QStringLiteral("x^2+3x-4"),
    QStringLiteral("1<x<3"),        QStringLiteral("-x+2y-3z"),        QStringLiteral("12*34+5/6"),
    QStringLiteral("x+y=3\ny-x=1"), QStringLiteral("|x-2|+[a-(b+c)]"),
};

// Trees the page may put into the clipboard before a paste.
const QStringList kPasteTexts{
    QStringLiteral("a+b"), QStringLiteral("-x"),      QStringLiteral("x=1"),
    QStringLiteral("2y"),  QStringLiteral("(x+1)^2"), QStringLiteral("1/2"),
    QStringLiteral("a<b"), QStringLiteral("x;y"),     QStringLiteral("7"),
};

// Normalize has to accept the text before Parse may run on the same parser. A null result means
// that nothing was built, and both callers test for it before they delete the tree they would
// replace. The result belongs to the caller, who attaches it to the line or its clipboard.
Node_Object *Parse(const QString &text, Tree_Object *owner)
{
    TextParser parser(text, owner);
    if (!parser.Normalize())
        return nullptr;
    parser.Parse();
    return parser.Result();
}

// One line on a fake page, with the page's mouse and clipboard actions rewritten as direct calls
// on the line. The order of the members matters: paper is built from the address of window, so
// window must be declared before it and is destroyed after it.
struct Page
{
    explicit Page(const QString &text)
    {
        line = new Tree_Object(20, 60, &window, &paper, nullptr);
        paper.data->AppendLine(line, true);
        // Answers the question for a matrix size at once with 2 by 2, so a random command that
        // asks for it can go on without a user.
        paper.matrixSizeAnswer = [](bool, int &rows, int &columns) {
            rows = columns = 2;
            return true;
        };
        if (!text.isEmpty()) {
            if (Node_Object *root = Parse(text, line)) {
                Node_Object::DeleteSubtree(line->root);
                line->root = root;
                // Both pointers may still lead into the subtree just deleted, so they are cleared
                // before PlaceCursorAtEnd looks for a place in the new tree.
                line->cursorNode = line->currentNode = nullptr;
                line->PlaceCursorAtEnd();
            }
        }
        Layout();
        paper.busy = 1; // refusals are not shown while the page is busy
    }

    // Measure comes first because MoveTo places the line with the sizes it has then. The position
    // is the one given to the constructor, so the line stays put while its size changes, and Drag
    // finds a current rectangle.
    void Layout()
    {
        line->Measure();
        line->MoveTo(20, 60);
    }

    // The image is thrown away and no pixel is compared; what counts is that painting gets through
    // whatever tree and selection the line holds.
    void Paint()
    {
        QImage image(800, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        line->Paint(&painter);
    }

    // A drag over a random part of the line's rectangle, as the page runs it.
    void Drag(QRandomGenerator &random)
    {
        const QRect frame = line->rect;
        if (frame.width() < 2 || frame.height() < 2)
            return;
        // Both corners stay inside the frame and the second is never left of or above the first.
        // With a frame from 20 to 69, left is drawn from 20 to 69; if it is 60, right is 60 plus 0
        // to 9. The added 1 keeps the bound above zero when left falls on the last column.
        const int left = frame.left() + random.bounded(frame.width());
        const int right = left + random.bounded(frame.right() - left + 1);
        const int top = frame.top() + random.bounded(frame.height());
        const int bottom = top + random.bounded(frame.bottom() - top + 1);
        line->SelectInRect(false, QRect(QPoint(left, top), QPoint(right, bottom)));
        Paint();
        line->SelectRange(line->root);
        line->FinishMouseSelection();
        Paint();
        line->selectionRect = QRect();
        line->UpdateSelectionActions();
    }

    // The page's Cut, Copy and Paste, which need a selection to cut or copy.
    void Cut()
    {
        // Without a real selection nothing is cut and the clipboard keeps its tree. The copy must
        // be taken before DeleteSelection removes the nodes it is made from.
        if (!SelectionIsReal(line) || !line->selectionStart)
            return;
        line->CopySelectionToClipboard();
        DeleteSelection(line);
        line->ClearMarks();
    }

    void Copy()
    {
        if (SelectionIsReal(line) && line->selectionStart)
            line->CopySelectionToClipboard();
    }

    // An empty text pastes what an earlier cut, copy or paste left in the clipboard, if anything.
    // Any other text first replaces the clipboard, whose old tree is deleted only once the new one
    // has been parsed.
    void Paste(const QString &text)
    {
        if (!text.isEmpty()) {
            Node_Object *tree = Parse(text, line);
            if (!tree)
                return;
            Node_Object::DeleteSubtree(line->clipboard);
            line->clipboard = tree;
        }
        if (line->clipboard)
            line->PasteTree();
        line->ClearMarks();
    }

    MessageBoxRecorder recorder;
    FakeWindow window;
    FakePage paper{&window};
    Tree_Object *line = nullptr; // owned by the page's problem
};

} // namespace

// Drives a line through seeded random actions and checks its tree after each one. Each data row
// gives a start text and a seed, so a failing row can be run again with the same draws.
class EditingRandomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEditingKeepsLinesConsistent_data();
    void randomEditingKeepsLinesConsistent();
};

// QtTest calls this once before the first row, so the switches hold for every row and round.
void EditingRandomTest::initTestCase()
{
    PackageValues()[QStringLiteral("type/system")] = true;
    PackageValues()[QStringLiteral("type/double-inequality")] = true;
    PackageValues()[QStringLiteral("editor/advanced/power")] = true;
    PackageValues()[QStringLiteral("action/LessThan")] = true;
    PackageValues()[QStringLiteral("action/GreaterThan")] = true;
    PackageValues()[QStringLiteral("action/Abs")] = true;
}

void EditingRandomTest::randomEditingKeepsLinesConsistent_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("empty line") << QString() << quint32(20261214);
    for (int i = 0; i < kStartTexts.size(); ++i)
        QTest::addRow("start %d", i) << kStartTexts.at(i) << quint32(7919 * (i + 1));
    // clang-format on
}

void EditingRandomTest::randomEditingKeepsLinesConsistent()
{
    QFETCH(QString, start);
    QFETCH(quint32, seed);
    const QStringList keys = KeyScript::RandomKeys(true);
    QRandomGenerator random(seed);
    // The generator lives outside the loop: the second round starts from the same text on a new
    // page but goes on with later random numbers, so it takes other steps.
    for (int round = 0; round < 2; ++round) {
        Page page(start);
        // Checked before the first step, so that a bad start is not blamed on an action.
        QCOMPARE(KeyScript::Consistency(page.line), QString());
        for (int step = 0; step < 100; ++step) {
            QString action;
            // The draw is 0 to 19, which sets the weights: ten in twenty for a key, three for a
            // deletion, two for a drag, one each for cut, copy and paste, and two for a command.
            const int kind = random.bounded(20);
            if (kind < 10) {
                action = KeyScript::RandomKey(random, keys);
                KeyScript::Type(page.line, action);
            } else if (kind < 13) {
                action =
                    random.bounded(2) ? QStringLiteral("{Backspace}") : QStringLiteral("{Delete}");
                KeyScript::Type(page.line, action);
            } else if (kind < 15) {
                action = QStringLiteral("drag");
                page.Drag(random);
            } else if (kind == 15) {
                action = QStringLiteral("cut");
                page.Cut();
            } else if (kind == 16) {
                action = QStringLiteral("copy");
                page.Copy();
            } else if (kind == 17) {
                const QString text =
                    random.bounded(2) ? KeyScript::RandomKey(random, kPasteTexts) : QString();
                action = QStringLiteral("paste ") + text;
                page.Paste(text);
            } else {
                int code = 1 + random.bounded(40);
                action = QStringLiteral("command %1").arg(code);
                page.line->InsertObject(code);
            }
            page.Layout();
            QString problem = KeyScript::Consistency(page.line);
            // Ownership is looked at only when the line is otherwise consistent, so the first
            // problem found is the one reported.
            if (problem.isEmpty() && !TreeText::OwnedBy(page.line->root, page.line))
                problem = QStringLiteral("a node of another owner");
            if (!problem.isEmpty())
                QFAIL(qPrintable(QStringLiteral("round %1, step %2 (%3): %4 in %5")
                                     .arg(round)
                                     .arg(step)
                                     .arg(action, problem, TreeText::Write(page.line->root))));
        }
        page.Paint();
    }
}

QTEST_MAIN(EditingRandomTest)
#include "tst_editingrandom.moc"
