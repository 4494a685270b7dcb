// The element of a worksheet page in a workspace file: "Problem", or "wizard" with its topic; its
// reader and its writer, one function for each child element.
#include "document/files/PageElement.h"

#include "document/NodeXml.h"
#include "document/PageWizard.h"

#include <QStringList>

namespace {

// A child element holding a text; a null text leaves it without one.
void AppendText(QDomDocument &document, QDomElement &parent, const QString &tag,
                const QString &text)
{
    QDomElement element = document.createElement(tag);
    if (!text.isNull())
        element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

// A value that is not set writes no element, so ReadParameters leaves it unset again. A 0 that is
// set is written, which keeps the two cases apart.
void AppendNumber(QDomDocument &document, QDomElement &parent, const QString &tag,
                  const std::optional<int> &value)
{
    if (value)
        AppendText(document, parent, tag, QString::number(*value));
}

} // namespace

// --- Reading ------------------------------------------------------------------------

PageContents PageElement::Read(const QDomElement &page)
{
    // Each known child becomes one item with its kind and the one matching field filled; the other
    // fields keep their defaults. The order of the items is the order of the children, and
    // repeated children each give an item.
    PageContents contents;
    contents.wizard = page.tagName() == QLatin1String("wizard");
    if (contents.wizard)
        contents.wizardType = page.attribute(QStringLiteral("type"));
    for (QDomElement child = page.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        PageItem item;
        if (tag == QLatin1String("node")) {
            item.kind = PageItem::Kind::Line;
            item.line = ReadLine(child);
        } else if (tag == QLatin1String("count")) {
            item.kind = PageItem::Kind::Count;
            // A text such as "abc" is listed as damaged in either case. Without a "steps"
            // attribute the item is dropped; with one it is kept, holding 0 steps and the
            // commands.
            if (!ReadCount(child, item.count)) {
                // A damaged count: the page says so, and still makes again
                // the commands the count names.
                contents.damagedCounts << child.text();
                if (!item.count.namesCommands)
                    continue;
            }
        } else if (tag == QLatin1String("visibility")) {
            item.kind = PageItem::Kind::Visibility;
            item.visibility = ReadVisibility(child);
        } else if (tag == QLatin1String("solved")) {
            item.kind = PageItem::Kind::Solved;
            item.solved = ReadSolved(child);
        } else if (tag == QLatin1String("name")) {
            item.kind = PageItem::Kind::Name;
            item.name = ReadName(child);
        } else if (tag == QLatin1String("parameters")) {
            item.kind = PageItem::Kind::Parameters;
            item.parameters = ReadParameters(child);
        } else {
            // Skips the push below, so an unknown child does not turn into an item of the default
            // kind, Name.
            continue;
        }
        contents.items.push_back(item);
    }
    return contents;
}

QString PageElement::ReadName(const QDomElement &name)
{
    return name.text();
}

PageSolved PageElement::ReadSolved(const QDomElement &solved)
{
    PageSolved read;
    const QString text = solved.text();
    // The special texts leave solveFor empty: "yg" sets only graphing, and "(LCM)" and "(GCF)" set
    // only listMode. A text such as "x,y" goes to solveFor unchanged.
    read.graphing = text == QLatin1String("yg");
    if (text == QLatin1String("(LCM)"))
        read.listMode = 1;
    else if (text == QLatin1String("(GCF)"))
        read.listMode = 2;
    else if (!read.graphing)
        read.solveFor = text;
    return read;
}

int PageElement::ReadVisibility(const QDomElement &visibility)
{
    // A text that is no number converts to 0, so it gives level 0. "9" is brought down to 4 and
    // "-3" up to 0.
    return qBound(0, visibility.text().toInt(), 4);
}

PageParameters PageElement::ReadParameters(const QDomElement &parameters)
{
    PageParameters read;
    for (QDomElement child = parameters.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // A child whose text is no number still counts as present, with the value 0. When a child
        // is repeated, the last one wins.
        const int value = child.text().toInt();
        const QString tag = child.tagName();
        if (tag == QLatin1String("reals"))
            read.reals = value;
        else if (tag == QLatin1String("equations"))
            read.equations = value;
        else if (tag == QLatin1String("quadratic"))
            read.quadratic = value;
        else if (tag == QLatin1String("notation"))
            read.notation = value;
        else if (tag == QLatin1String("angle"))
            read.angle = value;
    }
    return read;
}

PageLine PageElement::ReadLine(const QDomElement &node)
{
    PageLine read;
    // A QDomElement is a handle to a shared node, so this keeps the line's element without copying
    // its subtree.
    read.tree = node;
    read.transformed = node.attribute(QStringLiteral("transformed")) == QLatin1String("1");
    // A reference into the result: what is filled in below is already part of what is returned.
    TransformationSearch::Found &made = read.made;
    bool number = false;
    // Only one command is read; "manipulation" takes precedence when both attributes are there.
    if (node.hasAttribute(QStringLiteral("manipulation"))) {
        made.kind = TransformationSearch::Kind::Manipulation;
        made.code = node.attribute(QStringLiteral("manipulation")).toInt(&number);
    } else if (node.hasAttribute(QStringLiteral("conversion"))) {
        made.kind = TransformationSearch::Kind::Conversion;
        made.code = node.attribute(QStringLiteral("conversion")).toInt(&number);
    }
    // Reached when neither attribute is there or the code is no number. The kind may already be
    // set by then, so the whole record is reset and no kind is left without a valid code.
    if (!number) {
        made = TransformationSearch::Found();
        return read;
    }
    const QString part = node.attribute(QStringLiteral("part"));
    // "0.2.1" gives the positions 0, 2, 1. A missing attribute gives an empty target, which
    // matches a writer that leaves "part" out for one.
    for (const QString &position : part.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        made.target << position.toInt();
    // A missing attribute reads as 0, the value for which WriteLine writes no factor.
    made.factor = node.attribute(QStringLiteral("factor")).toInt();
    return read;
}

bool PageElement::ReadCount(const QDomElement &count, PageCount &read)
{
    bool number = false;
    // A damaged count must not replay for hours.
    const int steps = qMin(count.text().toInt(&number), int(PageWizard::kMaxSolutionSteps));
    // The fields are filled before the check, so that a caller can still use the commands when the
    // result is false.
    read.steps = 0;
    read.namesCommands = count.hasAttribute(QStringLiteral("steps"));
    read.commands = count.attribute(QStringLiteral("steps"));
    // The upper bound above does not catch negative numbers, so they are refused here.
    if (!number || steps < 0)
        return false;
    read.steps = steps;
    return true;
}

// --- Writing ------------------------------------------------------------------------

QDomElement PageElement::Append(QDomDocument &document, QDomElement &parent, bool wizard,
                                const QString &wizardType, const QString &name)
{
    // The returned handle refers to the node already placed under parent, so children the caller
    // adds to it go into the document. The name goes in first, ahead of whatever the other writers
    // append.
    QDomElement page =
        document.createElement(wizard ? QStringLiteral("wizard") : QStringLiteral("Problem"));
    // The untranslated title, so that the worksheet opens in every language.
    if (wizard)
        page.setAttribute(QStringLiteral("type"), wizardType);
    QDomElement nameElement = document.createElement(QStringLiteral("name"));
    nameElement.appendChild(document.createTextNode(name));
    page.appendChild(nameElement);
    parent.appendChild(page);
    return page;
}

void PageElement::WriteSolved(QDomDocument &document, QDomElement &page, const QString &solved)
{
    AppendText(document, page, QStringLiteral("solved"), solved);
}

void PageElement::WriteVisibility(QDomDocument &document, QDomElement &page, int level)
{
    // The level is written as given; the limit of 0 to 4 is applied when it is read.
    AppendText(document, page, QStringLiteral("visibility"), QString::number(level));
}

void PageElement::WriteParameters(QDomDocument &document, QDomElement &page,
                                  const PageParameters &parameters)
{
    // The element is appended even when no value is set, and then it has no children.
    QDomElement element = document.createElement(QStringLiteral("parameters"));
    AppendNumber(document, element, QStringLiteral("reals"), parameters.reals);
    AppendNumber(document, element, QStringLiteral("equations"), parameters.equations);
    AppendNumber(document, element, QStringLiteral("quadratic"), parameters.quadratic);
    AppendNumber(document, element, QStringLiteral("notation"), parameters.notation);
    AppendNumber(document, element, QStringLiteral("angle"), parameters.angle);
    page.appendChild(element);
}

void PageElement::WriteLine(QDomDocument &document, QDomElement &page, const PageSavedLine &line)
{
    QDomElement node = TreeToXml(line.tree, document);
    if (line.transformed) {
        // Read back as the user's transformation, not as a line he typed.
        node.setAttribute(QStringLiteral("transformed"), 1);
        // The command that made it, as new attributes that readers which do
        // not know them pass over.
        const TransformationSearch::Found &made = line.made;
        // A transformed line whose command is not known keeps only the "transformed" mark, and
        // ReadLine gives it back with kind None.
        if (made.kind != TransformationSearch::Kind::None) {
            // A manipulation with code 12, target 0, 2 and factor 3 gives manipulation="12",
            // part="0.2" and factor="3". The kind lies in the attribute's name, so the code alone
            // would not tell which of the two it is.
            node.setAttribute(made.kind == TransformationSearch::Kind::Manipulation
                                  ? QStringLiteral("manipulation")
                                  : QStringLiteral("conversion"),
                              made.code);
            if (!made.target.isEmpty()) {
                QStringList positions;
                for (const int position : made.target)
                    positions << QString::number(position);
                node.setAttribute(QStringLiteral("part"), positions.join(QLatin1Char('.')));
            }
            if (made.factor != 0)
                node.setAttribute(QStringLiteral("factor"), made.factor);
        }
    }
    // The node has to come before its count, because the reader keeps document order and a count
    // replays after the line it follows.
    page.appendChild(node);
    QDomElement count = document.createElement(QStringLiteral("count"));
    count.appendChild(document.createTextNode(QString::number(line.count)));
    // ReadCount takes the mere presence of "steps" as a sign that commands are named, so an empty
    // text must not write the attribute.
    if (!line.commands.isEmpty())
        count.setAttribute(QStringLiteral("steps"), line.commands);
    page.appendChild(count);
}
