// The movie player of a demo window.
#include "window/FlashControl.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

// Shows a centred text notice where a movie would play: PlayMovie stores the path and writes it
// into the label, while the loop flag is merely recorded.
FlashControl::FlashControl(QWidget *parent) : QWidget(parent), notice(new QLabel(this))
{
    // Plain text keeps a path with '<' or '&' in it from being read as markup.
    notice->setTextFormat(Qt::PlainText);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    SetLoop();
}

bool FlashControl::PlayMovie(const QString &path)
{
    movie = QDir::toNativeSeparators(path);
    notice->setText(tr("This tutor is a Flash movie. It needs the Flash Player control, "
                       "which this system does not have, so it can not be played here.\n\n%1")
                        .arg(movie));
    return true;
}

void FlashControl::SetLoop()
{
    loop = true;
}

QString FlashControl::Notice() const
{
    return notice->text();
}
