// What one column operation differs in from the others, for the base that draws its form and
// writes its result line.
#include "wizard/basicops/ColumnOperation.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Symbol_Object.h"

#include <QCoreApplication>

QString ColumnOperation::TranslatedTitle() const
{
    return QCoreApplication::translate(context, title.source, title.comment);
}

QString ColumnOperation::OriginalTitle() const
{
    return QString::fromLatin1(title.source);
}

QString ColumnOperation::TranslatedSubTitle() const
{
    return QCoreApplication::translate(context, subTitle.source, subTitle.comment);
}

Node_Object *ColumnOperation::NewOperatorNode(Tree_Object *owner) const
{
    return new Symbol_Object(QString::fromLatin1(nodeText), nodeType, owner);
}

bool ColumnOperation::IsOperatorNode(const Node_Object *node) const
{
    return node && node->type == nodeType;
}
