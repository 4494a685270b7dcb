// The "ProblemTemplate" element of a template file: its reader and its writer.
#include "document/template/ProblemTemplateXml.h"

#include "document/NodeXml.h"
#include "document/ProblemXml.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/RangeText.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/TreeHelpers.h"

#include <QDomDocument>
#include <QDomElement>

namespace ProblemTemplateXml {

namespace {

void AppendText(QDomDocument &document, QDomElement &parent, const QString &tag,
                const QString &text)
{
    QDomElement child = document.createElement(tag);
    child.appendChild(document.createTextNode(text));
    parent.appendChild(child);
}

void ReadRanges(ProblemTemplate &record, const QDomElement &ranges)
{
    for (QDomElement range = ranges.firstChildElement(QStringLiteral("range")); !range.isNull();
         range = range.nextSiblingElement(QStringLiteral("range"))) {
        VariableRange variable;
        variable.variable = range.attribute(QStringLiteral("var"));
        // A damaged range text keeps what was read before the damage, and
        // the text itself, so that neither the page nor a draw takes the
        // part for the whole.
        const QString text = range.attribute(QStringLiteral("r"));
        if (ParseRangeList(text, variable.ranges) != -1)
            variable.unreadText = text;
        variable.exclude = range.attribute(QStringLiteral("exclude"));
        record.variables.push_back(std::move(variable));
    }
}

} // namespace

void WriteProblemTemplate(const ProblemTemplate &record, QDomDocument &document,
                          QDomElement &parent)
{
    QDomElement element = document.createElement(QStringLiteral("ProblemTemplate"));
    AppendText(document, element, QStringLiteral("name"), record.name);
    AppendText(document, element, QStringLiteral("description"), record.description);
    parent.appendChild(element);
    if (record.expression) {
        QDomElement node = NodeToXml(record.expression, document);
        AppendNodeChildrenXml(record.expression, document, node);
        element.appendChild(node);
    }
    QDomElement ranges = document.createElement(QStringLiteral("ranges"));
    for (const VariableRange &variable : record.variables) {
        QDomElement range = document.createElement(QStringLiteral("range"));
        range.setAttribute(QStringLiteral("var"), variable.variable);
        // A text that was read without being understood is written back as
        // it was, never as the part of it that read.
        range.setAttribute(QStringLiteral("r"), variable.unreadText.isEmpty()
                                                    ? RangeListText(variable.ranges)
                                                    : variable.unreadText);
        range.setAttribute(QStringLiteral("exclude"), variable.exclude);
        ranges.appendChild(range);
    }
    element.appendChild(ranges);
}

bool ReadProblemTemplate(ProblemTemplate &record, const QDomElement &element, QString &error,
                         const PageWindow *captionWindow)
{
    Data lines(nullptr);
    int position = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("node")) {
            // Later lines must read too, though only the first is the expression.
            if (!ProblemXml::ReadLine(lines, child, position, error, captionWindow))
                return false;
            ++position;
        } else if (tag == QLatin1String("description")) {
            record.description = child.text();
        } else if (tag == QLatin1String("name")) {
            record.name = child.text();
        } else if (tag == QLatin1String("ranges")) {
            ReadRanges(record, child);
        }
    }
    if (position > 0) {
        record.SetExpression(OwnerlessCopy(lines.FirstLine()->root));
    }
    return true;
}

} // namespace ProblemTemplateXml
