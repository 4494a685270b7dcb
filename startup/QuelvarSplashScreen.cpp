// The start-up splash screen: picture, level caption with version, one progress line.
#include "startup/QuelvarSplashScreen.h"

#include "app/ProductIdentity.h"
#include "ui/EmbeddedImages.h"

#include <QBitmap>
#include <QLabel>

QuelvarSplashScreen::QuelvarSplashScreen(int cx, int cy) : QSplashScreen(QPixmap())
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    const QPixmap picture = qPixmapFromMimeSource(QStringLiteral("SplashScreen.png"));
    move(cx - 293, cy - 195);
    setPixmap(picture);
    // The picture's transparent corners become the window's shape.
    const QBitmap mask = PictureMask(picture);
    if (!mask.isNull())
        setMask(mask);

    caption = new QLabel(this);
    // The text comes last: the label lays out its rich text once, in its
    // own font, instead of again at each setting after it.
    caption->setTextFormat(Qt::RichText);
    caption->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Normal));
    caption->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    caption->setGeometry(109, 106, 400, 200);
    caption->setText(CaptionText(ProgramLevelCaption, ProgramName, QStringLiteral("5.1")));
}

QuelvarSplashScreen::~QuelvarSplashScreen() = default;

QString QuelvarSplashScreen::CaptionText(const QString &levelCaption, const QString &name,
                                         const QString &version)
{
    QString title;
    if (!levelCaption.isEmpty())
        title = levelCaption
                    .arg(QStringLiteral("<font size=+2 color=#c71818>") + name +
                         QStringLiteral("</font>"))
                    .replace('\n', QStringLiteral("<br>"));
    return QStringLiteral(
               "<html><font color=#7b7b7b><p>%1</p><p><font size=-2>%2</font></p></font></html>")
        .arg(title, version);
}

QString QuelvarSplashScreen::captionText() const
{
    return caption->text();
}

void QuelvarSplashScreen::showMessage(const QString &message, int alignment, const QColor &color)
{
    Q_UNUSED(alignment);
    Q_UNUSED(color);
    // The trailing blanks and line break keep the text off the right and
    // bottom edges of the rounded picture.
    QSplashScreen::showMessage(message + QString(8, ' ') + QChar(0x00A0) + '\n',
                               Qt::AlignRight | Qt::AlignBottom, QColor(160, 160, 160));
}
