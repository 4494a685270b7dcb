// Lookup of the program's embedded images by file name.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The embedded image of that file name ("SplashScreen.png"); a null image
// when the collection has no such name.
QImage EmbeddedImage(const QString &name);
bool HasEmbeddedImage(const QString &name);
// The same as a pixmap (needs the GUI application); an empty pixmap for an
// unknown name. Every window, toolbar and dialog takes its pictures here.
QPixmap qPixmapFromMimeSource(const QString &name);
