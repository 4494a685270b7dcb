// The document type shared by workspace and exam documents.
#include "document/files/DocumentType.h"

#include "app/ProductIdentity.h"

QString DocumentTypeName()
{
    QString name = ProgramName + QStringLiteral("5.1");
    name.remove(QLatin1Char(' '));
    return name;
}
