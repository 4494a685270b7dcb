// Cut, copy, paste and delete on the page: copied parts of a line travel as a small XML document of
// one node tree, or as plain text.
#include "document/Paper.h"

#include "app/ProductIdentity.h"
#include "document/NodeXml.h"
#include "document/PageWizard.h"
#include "document/files/GuardedXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteSelection.h"
#include "expr/edit/TextParser.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDomDocument>
#include <QKeyEvent>

namespace {

enum ClipboardCode { kCut = 27, kCopy = 28, kPaste = 29, kDelete = 30 };

// Longer clipboard texts are refused before they are read: no expression
// the editor makes comes near it.
const int kMaxClipboardText = 1000000;

void ShowPasteError(const QString &reason)
{
    MessageBox::Critical(
        ProgramCaption,
        QCoreApplication::translate("Paper", "Error pasting expression.\n\n%2.").arg(reason));
}

} // namespace

QString Paper::ClipboardDocument(Node_Object *tree)
{
    QDomDocument document(QStringLiteral("QuelvarProblem"));
    document.appendChild(TreeToXml(tree, document));
    return document.toString(1);
}

void Paper::ClipboardOp(int code)
{
    // A wizard's value box with the focus takes a paste under its own rules.
    if (code == kPaste && wizard && wizard->PasteFromClipboard())
        return;
    if (!editable && code != kCopy)
        return;
    if (code == kCopy && wizard && wizard->CopyToClipboard())
        return;
    MarkChanged();
    Tree_Object *line = data->CurrentLine();
    if (!line)
        return;
    TakeSnapshot(line);
    switch (code) {
    case kDelete: {
        // Exactly what the Delete key does to the selection, undo state included.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &key);
        return;
    }
    case kCopy:
    case kCut:
        line->CopySelectionToClipboard();
        if (!line->clipboard)
            break;
        if (code == kCut)
            DeleteSelection(line);
        QApplication::clipboard()->setText(ClipboardDocument(line->clipboard),
                                           QClipboard::Clipboard);
        Node_Object::DeleteSubtree(line->clipboard);
        line->clipboard = nullptr;
        break;
    case kPaste:
        if (Node_Object *tree = ClipboardTree(line)) {
            Node_Object::DeleteSubtree(line->clipboard);
            line->clipboard = tree;
            line->PasteTree();
        }
        break;
    default:
        break;
    }
    line = data->CurrentLine();
    if (!line)
        return;
    line->selectionRect = QRect();
    line->ClearMarksBelow(line->root);
    UpdateProblem(line);
    PushIfChanged(line);
}

Node_Object *Paper::ClipboardTree(Tree_Object *line)
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        return nullptr;
    if (text.size() > kMaxClipboardText) {
        ShowPasteError(tr("The expression is too large."));
        return nullptr;
    }
    QDomDocument document;
    const GuardedXml::Outcome read = GuardedXml::Parse(document, text);
    if (read == GuardedXml::Outcome::TooDeep) {
        ShowPasteError(
            tr("The expression nests more than %1 levels deep").arg(GuardedXml::kMaxDepth));
        return nullptr;
    }
    if (read == GuardedXml::Outcome::Parsed) {
        const QDomElement element = document.documentElement();
        if (element.tagName() != QLatin1String("node"))
            return nullptr;
        QString error;
        Node_Object *tree = ReadNodeTreeXml(line, element, error);
        if (!tree)
            ShowPasteError(error);
        return tree;
    }
    TextParser parser(text, line);
    // What the parser does not read (skipped, or dropped by the repairs) is
    // left out of the pasted line; the user is told which characters those
    // were.
    const QString unread = parser.UnreadCharacters();
    if (!parser.Normalize())
        return nullptr;
    if (!unread.isEmpty()) {
        QStringList quoted;
        for (const QChar c : unread)
            quoted << QLatin1Char('\'') + QString(c) + QLatin1Char('\'');
        const QString reason = unread.size() == 1
                                   ? tr("The character %1 can not be read and has been left out",
                                        "NOTE: %1 is the character in single quotes.")
                                   : tr("The characters %1 can not be read and have been left out",
                                        "NOTE: %1 lists the characters, each in single quotes.");
        ShowPasteError(reason.arg(quoted.join(QStringLiteral(", "))));
    }
    parser.Parse();
    Node_Object *tree = parser.Result();
    if (tree)
        Node_Object::SetOwnerRecursive(line, tree);
    return tree;
}
