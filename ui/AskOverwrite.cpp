// The question before a file is replaced.
#include "ui/AskOverwrite.h"

#include "app/ProductIdentity.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>

QMessageBox::StandardButton AskOverwrite(const QString &fileName, QWidget *parent)
{
    // The name is filled in after the lookup, so the translation is found by the constant text.
    const QString text =
        QCoreApplication::translate("ApplicationDialogMessage",
                                    "%1 already exists.\nDo you want to overwrite it?")
            .arg(fileName);
    MessageBox box(ProgramCaption, text, QMessageBox::Warning, QMessageBox::Yes,
                   QMessageBox::No | QMessageBox::Default,
                   QMessageBox::Cancel | QMessageBox::Escape, parent);
    // The cast checks nothing. Callers should replace the file only on Yes, since No and Cancel
    // both come back as ordinary values.
    return static_cast<QMessageBox::StandardButton>(box.Run());
}
