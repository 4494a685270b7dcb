// Lookup of the program's embedded images by file name.
#pragma once

#include <QBitmap>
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
// The shape of a picture as QPixmap::mask() gives it (every pixel that is
// not wholly transparent is inside; a null bitmap for a picture without an
// alpha channel), eight pixels at a time: the splash screen and the start
// page take their shapes at start-up.
QBitmap PictureMask(const QPixmap &pixmap);
