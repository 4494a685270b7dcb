// One clickable line of text on the start page.
#pragma once

#include <QString>
#include <QWidget>

class StartPageTopics : public QWidget
{
    Q_OBJECT
public:
    StartPageTopics(const QString &text, QWidget *parent);

    QString Text() const { return text; }

signals:
    // A press and release of the mouse inside the line.
    void Clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString text;
};
