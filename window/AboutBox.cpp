// The About dialog.
#include "window/AboutBox.h"

#include "app/ProductIdentity.h"
#include "ui/EmbeddedImages.h"

#include "ui_AboutBox.h"

#include <QPainter>
#include <QPalette>

namespace {
const char *const kCopyright = "Copyright &copy; 2026 Quelvar Software";
} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    // Closing the box deletes it, so each opening builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About %1").arg(ProgramName));
    setWindowIcon(QIcon(qPixmapFromMimeSource(QStringLiteral("appIcon.png"))));

    // The picture's rounded corners are transparent, and a window is only
    // see-through where a compositor runs; elsewhere they would come out
    // black, so the picture lies on the dialog's own colour.
    const QPixmap picture = qPixmapFromMimeSource(QStringLiteral("AboutBox.png"));
    QPixmap flat(picture.size());
    flat.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&flat);
        painter.drawPixmap(0, 0, picture);
    }
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(flat));
    setPalette(background);
    setAutoFillBackground(true);

    ui->mainLabel->setText(MainText());
    ui->closeButton->setText(tr("Close"));
    QPalette button = ui->closeButton->palette();
    button.setColor(QPalette::Button, button.color(QPalette::Base));
    ui->closeButton->setPalette(button);
    // The box keeps the picture's size unless its texts need more room: the
    // layout keeps the Close button below the text with any fonts.
    setFixedSize(sizeHint().expandedTo(picture.size()));
}

AboutBox::~AboutBox()
{
    delete ui;
}

QString AboutBox::MainText()
{
    // The level caption holds the program name as %1 on a line of its own.
    QString title = ProgramLevelCaption;
    if (title.contains(QLatin1String("%1")))
        title = title.arg(QStringLiteral("<font size=+4 color=#c71818>%1</font>").arg(ProgramName));
    title.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<html><font color=#7b7b7b><p><font size=+2>%1</font></p>"
                          "<p><font size=-3>%2<br>%3</font></p></font></html>")
        .arg(title, tr("version %1").arg(ProgramVersion), QLatin1String(kCopyright));
}
