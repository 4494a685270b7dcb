// A picture of a widget that a test showed, kept for a look when asked for.
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace TestSupport {
void KeepPicture(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUELVAR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
} // namespace TestSupport
