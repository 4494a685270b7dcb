// The start-up splash screen: picture, level caption with version, one progress line.
#pragma once

#include <QColor>
#include <QSplashScreen>

class QLabel;

class QuelvarSplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    // cx, cy: the centre of the default screen; the picture is placed
    // around it with its top-left corner at (cx - 293, cy - 195).
    QuelvarSplashScreen(int cx, int cy);
    ~QuelvarSplashScreen() override;

    // The caption label's rich text for a level caption (with %1 for the
    // name) and a version; empty caption when the level caption is empty.
    static QString CaptionText(const QString &levelCaption, const QString &name,
                               const QString &version);
    QString captionText() const;
    // The progress line as the base class gets it.
    QString messageText() const { return message(); }

public slots:
    // Every progress message goes through here with one fixed look; the
    // alignment and colour arguments exist for the base's callers and are
    // not used.
    void showMessage(const QString &message, int alignment = Qt::AlignLeft,
                     const QColor &color = Qt::black);

private:
    QLabel *caption;
};
