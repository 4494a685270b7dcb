// The movie player of a demo window.
#pragma once

#include <QWidget>

class QLabel;

// Demo movies are Flash movies, played on Windows by the Flash Player
// control. This system has no such control, so the player keeps the movie's
// settings and tells the user why nothing plays.
class FlashControl : public QWidget
{
    Q_OBJECT
public:
    explicit FlashControl(QWidget *parent = nullptr);

    // Loads the movie to start on its own; always true.
    bool PlayMovie(const QString &path);
    void SetLoop();

    QString Movie() const { return movie; }
    bool Loop() const { return loop; }
    QString Notice() const;

private:
    QLabel *notice;
    QString movie;
    bool loop = false;
};
