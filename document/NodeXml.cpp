// The "node" element of one expression tree: its writer and its reader.
#include "document/NodeXml.h"

#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Log_Object.h"
#include "expr/nodes/MatrixDet_Object.h"
#include "expr/nodes/MatrixInv_Object.h"
#include "expr/nodes/Matrix_Object.h"
#include "expr/nodes/Mixed_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Row_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Trig_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Converts expression trees to nested "node" elements and back. Writing goes through TreeToXml,
// which makes the root's element and adds the descendants recursively. Reading goes through
// TreeReader, which lets NodeFromXml build one node at a time, attaches the children and checks
// the structure on the way. The two sides share a fixed order: the type is an element's first
// child and the sign its second. A failed read sets the error text, deletes what was built and
// returns null, so a caller gets a whole tree or none.
QString UnexpectedError()
{
    return QCoreApplication::translate("Paper", "Unexpected error");
}

// A literal's text as the file's captions are translated: the name of the
// page element it stands in is the translator's note. The line's page's
// window translates, else captionWindow.
QString TranslatedLiteral(const Tree_Object *line, const QDomElement &element, const QString &text,
                          const PageWindow *captionWindow)
{
    const PageWindow *window = nullptr;
    // A null line or a host that is not a page leaves the window null, and the caller's
    // captionWindow is tried next. With neither, the text is returned untranslated.
    if (const auto *page = line ? dynamic_cast<const Paper *>(line->host) : nullptr)
        window = page->mainWindow;
    if (!window)
        window = captionWindow;
    if (!window)
        return text;
    // Climbs out of the nested expression elements to the first ancestor that is not a "node"; the
    // text of its "name" child becomes the note, or an empty string if there is none.
    QDomNode holder = element.parentNode();
    while (holder.isElement() && holder.toElement().tagName() == QLatin1String("node"))
        holder = holder.parentNode();
    const QString note = holder.isElement()
                             ? holder.toElement().firstChildElement(QStringLiteral("name")).text()
                             : QString();
    return window->TranslateFileCaption(text, note, false);
}

// The text of a number as the program writes it: digits in the C locale's
// form, the infinity sign, or nothing yet (a number being typed).
bool IsNumberText(const QString &text)
{
    if (text.isEmpty() || text == QString(QChar(0x221E)))
        return true;
    bool number = false;
    const double value = text.toDouble(&number);
    return number && std::isfinite(value);
}

bool PackageSwitch(const char *key)
{
    return PackageValues()[QLatin1String(key)].toBool();
}

// Equality is a relation too but does not count here, so x = y < z passes the check for double
// inequalities and a < b < c does not.
bool IsInequality(const Node_Object *node)
{
    return node->Category() == NodeCategory::Relation && node->type != NodeType::Equal;
}

// A missing or unreadable attribute gives 0, the same as a written "0". Where that difference
// matters, the caller must ask hasAttribute as well.
int IntAttribute(const QDomElement &element, const char *name)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).toInt(&ok);
    return ok ? value : 0;
}

void AppendTextChild(QDomDocument &document, QDomElement &element, const QString &tag,
                     const QString &text)
{
    QDomElement child = document.createElement(tag);
    child.appendChild(document.createTextNode(text));
    element.appendChild(child);
}

// The number of children each kind of node needs to be drawn and edited;
// a tree read from outside is refused unless every node has them.
bool HasItsParts(const Node_Object *node)
{
    // Checked once a node's children have been attached, since the count is final only then.
    const int count = node->childCount;
    switch (node->type) {
    case NodeType::Literal:
    case NodeType::Value:
    case NodeType::Terminal:
        return count == 0;
    case NodeType::Parenthesis:
    case NodeType::Abs:
    case NodeType::Trig:
        return count == 1;
    case NodeType::Equal:
    case NodeType::LessThan:
    case NodeType::GreaterThan:
    case NodeType::LessThanOrEqual:
    case NodeType::GreaterThanOrEqual:
    case NodeType::Dive:
    case NodeType::Power:
    case NodeType::Root:
    case NodeType::Log:
    case NodeType::Mixed:
        // A root needs both children even when its index is not displayed; showLastChild changes
        // the display, not the count.
        return count == 2;
    case NodeType::Plus:
    case NodeType::Multiply:
    case NodeType::Divide:
    case NodeType::Forest:
    case NodeType::MatrixRow:
        return count >= 1;
    case NodeType::Matrix:
    case NodeType::MatrixDet:
    case NodeType::MatrixInv:
        if (count < 1)
            return false;
        // A matrix must consist of rows alone; one other child refuses the whole tree.
        for (const Node_Object *row = node->firstChild; row; row = row->next) {
            if (row->type != NodeType::MatrixRow)
                return false;
        }
        return true;
    default:
        return true;
    }
}

// A matrix row only stands in a matrix.
bool FitsParent(const Node_Object *child, const Node_Object *parent)
{
    // The comparison works in both directions: a row outside a matrix is refused, and so is
    // anything but a row directly inside one.
    const bool matrix = parent->type == NodeType::Matrix || parent->type == NodeType::MatrixDet ||
                        parent->type == NodeType::MatrixInv;
    return (child->type == NodeType::MatrixRow) == matrix;
}

// The read of one subtree with the bounds that keep it safe.
class TreeReader
{
public:
    // The error is held by reference, so the caller's string must outlive the reader.
    TreeReader(Tree_Object *line, const PageWindow *captionWindow, QString &error)
        : line(line), captionWindow(captionWindow), error(error)
    {
    }

    // Reads depth first. Until it returns, each level owns its node with the children attached so
    // far, and deletes them on failure; the null it returns makes the level above do the same. On
    // success the ownership passes to the caller.
    Node_Object *Read(const QDomElement &element, int depth)
    {
        if (element.isNull() || element.tagName() != QLatin1String("node")) {
            error = UnexpectedError();
            return nullptr;
        }
        // The depth limit bounds the recursion, the node limit the size of the tree as a whole,
        // since the counter is shared by all levels. The root has depth 0, so a node at depth
        // kMaxDepth is still accepted.
        if (depth > NodeXml::kMaxDepth || ++nodes > NodeXml::kMaxNodes) {
            error = QCoreApplication::translate("Paper", "The expression is too large.");
            return nullptr;
        }
        Node_Object *node = NodeFromXml(line, element, error, captionWindow);
        if (!node)
            return nullptr;
        // FitsParent compares a node with its parent, which the root lacks, so a row at the top is
        // caught here.
        if (depth == 0 && node->type == NodeType::MatrixRow) {
            error = UnexpectedError();
            Node_Object::DeleteSubtree(node);
            return nullptr;
        }
        // Refused before its children are read, as none of them could make it acceptable.
        if (!PackageSwitch("type/system") && node->type == NodeType::Forest) {
            Refuse(kNoSystem);
            Node_Object::DeleteSubtree(node);
            return nullptr;
        }
        // Children are picked by tag name, which passes over the "type" and "sign" elements.
        for (QDomElement child = element.firstChildElement(QStringLiteral("node")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("node"))) {
            Node_Object *read = Read(child, depth + 1);
            if (!read) {
                Node_Object::DeleteSubtree(node);
                return nullptr;
            }
            // Tested before the child is attached, so the two subtrees must be deleted separately.
            // After InsertChildAfter the child belongs to the node, and deleting the node is
            // enough.
            if (!PackageSwitch("type/double-inequality") && IsInequality(node) &&
                IsInequality(read)) {
                Refuse(kNoDoubleInequality);
                Node_Object::DeleteSubtree(read);
                Node_Object::DeleteSubtree(node);
                return nullptr;
            }
            // Inserting after the last child keeps the order of the file, which matters for
            // operands such as those of a fraction or a power.
            Node_Object::InsertChildAfter(read, node, node->lastChild);
            if (!FitsParent(read, node)) {
                error = UnexpectedError();
                Node_Object::DeleteSubtree(node);
                return nullptr;
            }
        }
        if (!HasItsParts(node)) {
            error = UnexpectedError();
            Node_Object::DeleteSubtree(node);
            return nullptr;
        }
        return node;
    }

private:
    // A structure the package switches off: the catalogue says why.
    void Refuse(int code) { error = MessageText(code); }

    Tree_Object *line;
    const PageWindow *captionWindow;
    QString &error;
    int nodes = 0;
};

// The closing bracket of each bracket kind, by the kind's number.
constexpr char kClosingBrackets[] = {')', ']', '}', '|'};

// The kind number of a closing bracket, -1 for a character no kind closes with.
int ClosingKind(char close)
{
    // The index in the table is the kind: ']' gives 1 and '|' gives 3.
    for (int kind = 0; kind < int(sizeof kClosingBrackets); ++kind) {
        if (kClosingBrackets[kind] == close)
            return kind;
    }
    return -1;
}

// A matrix side read from an attribute, or -1 when it is out of bounds.
int MatrixSide(const QDomElement &element, const char *name)
{
    // A missing attribute counts as side 0 and is accepted here; a negative or too large one gives
    // -1, on which NodeFromXml refuses the element.
    const int side = IntAttribute(element, name);
    return side < 0 || side > NodeXml::kMaxMatrixSide ? -1 : side;
}

// The comma of a point (x, y), which the tree holds as a product.
bool IsPointComma(Node_Object *node)
{
    // The cast gives null for a node that is not a Symbol_Object, which then counts as an ordinary
    // product.
    const auto *symbol = dynamic_cast<const Symbol_Object *>(node);
    return symbol && symbol->text == QLatin1String(",");
}

} // namespace

// Writes a single node without its children. The type must stay the first child and the sign the
// second, because NodeFromXml and ReadSignXml find them by position; anything new belongs in an
// attribute or after them.
QDomElement NodeToXml(Node_Object *node, QDomDocument &document)
{
    QDomElement element = document.createElement(QStringLiteral("node"));
    if (node->owner && node->owner->transformed)
        element.setAttribute(QStringLiteral("transformed"), 1);
    AppendTextChild(document, element, QStringLiteral("type"), NodeTypeName(node->type));
    AppendTextChild(document, element, QStringLiteral("sign"), node->SignText());
    switch (node->type) {
    // These kinds share one attribute. NodeFromXml uses the text for Literal and Value and looks
    // for "ln" in Log, but rebuilds Undefined and Terminal without it.
    case NodeType::Undefined:
    case NodeType::Literal:
    case NodeType::Value:
    case NodeType::Terminal:
    // A natural logarithm keeps its name: without it "ln" would come back as "log".
    case NodeType::Log:
        element.setAttribute(QStringLiteral("string"), node->String());
        break;
    case NodeType::Root:
        // NodeFromXml puts this back into indexVisible, so a hidden index stays hidden.
        element.setAttribute(QStringLiteral("showLastChild"), node->ShowLastChild() ? 1 : 0);
        break;
    case NodeType::Multiply:
        // The two coordinates of a point are joined by a comma that is a
        // product in the tree; without its text it would come back as the
        // product's dot, and (1, 1) would read (1 · 1).
        if (IsPointComma(node))
            element.setAttribute(QStringLiteral("string"), QStringLiteral(","));
        break;
    case NodeType::Parenthesis:
    case NodeType::Abs: {
        const int style = node->Style();
        element.setAttribute(QStringLiteral("style"), style);
        // The kind names both brackets of a pair; a half-open interval such
        // as (a, b] closes with another kind's bracket, which must be kept.
        const int closing = ClosingKind(static_cast<Par_Object *>(node)->close);
        // Written only where the pair is mixed: (a, b] has style 0 and closing kind 1 and gets
        // closeStyle 1, while (a, b) gets none. A closing character outside the table is not
        // written.
        if (closing >= 0 && closing != style)
            element.setAttribute(QStringLiteral("closeStyle"), closing);
        break;
    }
    case NodeType::Trig:
        element.setAttribute(QStringLiteral("string"), node->String());
        element.setAttribute(QStringLiteral("showLastChild"), node->ShowLastChild() ? 1 : 0);
        break;
    case NodeType::MatrixRow:
        element.setAttribute(QStringLiteral("ncols"), static_cast<Row_Object *>(node)->columns);
        break;
    case NodeType::Matrix:
    case NodeType::MatrixDet:
    case NodeType::MatrixInv: {
        // The cast relies on determinants and inverses being matrix objects too.
        auto *matrix = static_cast<Matrix_Object *>(node);
        element.setAttribute(QStringLiteral("nrows"), matrix->rows);
        element.setAttribute(QStringLiteral("ncols"), matrix->columns);
        break;
    }
    default:
        break;
    }
    return element;
}

// Goes depth first and keeps the order of the children, on which the reader depends. A QDomElement
// is a handle to a shared node, so the child's element can still be filled after it has been
// appended.
void AppendNodeChildrenXml(Node_Object *node, QDomDocument &document, QDomElement &element)
{
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        QDomElement childElement = NodeToXml(child, document);
        element.appendChild(childElement);
        AppendNodeChildrenXml(child, document, childElement);
    }
}

// The element is created by the document but not yet inserted in it; the caller appends it where
// it belongs.
QDomElement TreeToXml(Node_Object *root, QDomDocument &document)
{
    QDomElement element = NodeToXml(root, document);
    AppendNodeChildrenXml(root, document, element);
    return element;
}

// Each call uses a new reader, so the node limit applies to one tree and not to the file. The
// caller owns the returned tree; on null, error holds the reason.
Node_Object *ReadNodeTreeXml(Tree_Object *line, const QDomElement &element, QString &error,
                             const PageWindow *captionWindow)
{
    return TreeReader(line, captionWindow, error).Read(element, 0);
}

void ReadSignXml(const QDomElement &element, Node_Object *node)
{
    // Looks at the second child alone. If that is not a "sign" element, or its text starts with
    // neither sign, the node keeps the sign its constructor gave it.
    const QDomElement sign = element.firstChild().nextSibling().toElement();
    if (sign.isNull() || sign.tagName() != QLatin1String("sign"))
        return;
    // Only the two signs are taken: every rule relies on a node's sign being one of them.
    const QString text = sign.text();
    if (text.startsWith(QLatin1Char('-')))
        node->sign = '-';
    else if (text.startsWith(QLatin1Char('+')))
        node->sign = '+';
}

// Builds one node without reading its child nodes, which is why the count of children is not
// checked here. Each return of null sets error first; a returned node belongs to the caller.
Node_Object *NodeFromXml(Tree_Object *line, const QDomElement &element, QString &error,
                         const PageWindow *captionWindow)
{
    const QDomElement typeElement = element.firstChild().toElement();
    if (typeElement.isNull() || typeElement.tagName() != QLatin1String("type")) {
        error = UnexpectedError();
        return nullptr;
    }
    const QString typeText = typeElement.text();
    const QString text = element.attribute(QStringLiteral("string"));
    // Checked before the switch, so the limit holds for any type, even one that ignores the text.
    if (text.length() > NodeXml::kMaxTextLength) {
        error = QCoreApplication::translate("Paper", "The expression is too large.");
        return nullptr;
    }
    Node_Object *node = nullptr;
    // Turned off for relations, sums, divisions, systems, matrix rows and undefined nodes: these
    // keep their constructor's sign, although NodeToXml writes a sign for them too.
    bool readSign = true;
    switch (NodeTypeFromName(typeText)) {
    case NodeType::Undefined:
        node = new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, line);
        readSign = false;
        break;
    case NodeType::Literal: {
        // The presence of "tr" decides, not its value. The special names below are compared with
        // the translated text.
        const QString name = element.hasAttribute(QStringLiteral("tr"))
                                 ? TranslatedLiteral(line, element, text, captionWindow)
                                 : text;
        // "Im" becomes the literal i and "Ex" the literal e, but only where the package switches
        // that on; otherwise they remain ordinary names.
        if (name == QLatin1String("Im") && PackageSwitch("type/Literal/Im"))
            node = new Literal_Object(QChar('i'), line);
        else if (name == QLatin1String("Ex") && PackageSwitch("type/Literal/Ex"))
            node = new Literal_Object(QChar('e'), line);
        else
            node = new Literal_Object(name, line, true);
        break;
    }
    case NodeType::Value:
        // Read as 0 it would make another problem than the file holds.
        if (!IsNumberText(text)) {
            error = QCoreApplication::translate("Paper", "Unreadable number '%1'").arg(text);
            return nullptr;
        }
        node = new Value_Object(text, line);
        break;
    case NodeType::Terminal:
        node = new Terminal_Object(line);
        break;
    case NodeType::Equal:
        node = new Equation(QStringLiteral("="), NodeType::Equal, line);
        readSign = false;
        break;
    case NodeType::Plus:
        node = new Symbol_Object(QStringLiteral("+"), NodeType::Plus, line);
        readSign = false;
        break;
    case NodeType::Multiply:
        // A comma is the one text taken over; any other, or none, gives the usual product sign.
        node = new Symbol_Object(text == QLatin1String(",") ? text : QStringLiteral("*"),
                                 NodeType::Multiply, line);
        break;
    case NodeType::Dive:
        node = new Dive_Object(line);
        break;
    case NodeType::Root: {
        auto *root = new Root_Object(line, false);
        root->indexVisible = IntAttribute(element, "showLastChild") != 0;
        node = root;
        break;
    }
    case NodeType::Parenthesis:
    case NodeType::Abs: {
        auto *bracket = new Par_Object(IntAttribute(element, "style"), line, false);
        // Bars stay a pair: only brackets close with another kind.
        const int closing = IntAttribute(element, "closeStyle");
        // The attribute must really be present: IntAttribute gives 0 when it is missing, which
        // would turn [a, b] into [a, b). The limit of 3 keeps the bar, kind 3, from closing a
        // bracket.
        if (bracket->type == NodeType::Parenthesis && element.hasAttribute("closeStyle") &&
            closing >= 0 && closing < 3)
            bracket->close = kClosingBrackets[closing];
        node = bracket;
        break;
    }
    case NodeType::Power:
        node = new Pow_Object(line);
        break;
    case NodeType::Log: {
        auto *log = new Log_Object(line);
        // Both fields are set together, as the name is what is written back and natural marks the
        // kind. Any other text leaves the logarithm as constructed.
        if (text == QLatin1String("ln")) {
            log->name = text;
            log->natural = true;
        }
        node = log;
        break;
    }
    case NodeType::Forest:
        node = new Forest_Object(line, false);
        readSign = false;
        break;
    case NodeType::LessThan:
        node = new Equation(QStringLiteral("<"), NodeType::LessThan, line);
        readSign = false;
        break;
    case NodeType::GreaterThan:
        node = new Equation(QStringLiteral(">"), NodeType::GreaterThan, line);
        readSign = false;
        break;
    case NodeType::LessThanOrEqual:
        node = new Equation(QStringLiteral("<="), NodeType::LessThanOrEqual, line);
        readSign = false;
        break;
    case NodeType::GreaterThanOrEqual:
        node = new Equation(QStringLiteral(">="), NodeType::GreaterThanOrEqual, line);
        readSign = false;
        break;
    case NodeType::Mixed:
        node = new Mixed_Object(line, false);
        break;
    case NodeType::Divide:
        node = new Symbol_Object(QStringLiteral("/:"), NodeType::Divide, line);
        readSign = false;
        break;
    case NodeType::Trig:
        node = new Trig_Object(text, line, false);
        break;
    case NodeType::MatrixRow: {
        const int columns = MatrixSide(element, "ncols");
        // A side out of bounds leaves node null, and the check after the switch reports the
        // expression as too large. The matrix cases use the same way out.
        if (columns >= 0)
            node = new Row_Object(columns, line, false);
        readSign = false;
        break;
    }
    case NodeType::Matrix:
    case NodeType::MatrixDet:
    case NodeType::MatrixInv: {
        const int rows = MatrixSide(element, "nrows");
        const int columns = MatrixSide(element, "ncols");
        if (rows < 0 || columns < 0)
            break;
        // The three kinds share the checks of their sides, so the type is looked up again to
        // choose the class.
        const int type = NodeTypeFromName(typeText);
        if (type == NodeType::Matrix)
            node = new Matrix_Object(rows, columns, line, false);
        else if (type == NodeType::MatrixDet)
            node = new MatrixDet_Object(rows, columns, line, false);
        else
            node = new MatrixInv_Object(rows, columns, line);
        break;
    }
    default:
        // The message names the type from the file, so the user learns which element could not be
        // read.
        error = QCoreApplication::translate("Paper", "Unknown type '%1'")
                    .arg(NormalizeNodeTypeName(typeText));
        return nullptr;
    }
    if (!node) {
        error = QCoreApplication::translate("Paper", "The expression is too large.");
        return nullptr;
    }
    if (readSign)
        ReadSignXml(element, node);
    return node;
}
