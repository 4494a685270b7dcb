// One clickable line of text on the start page.
#pragma once

#include <QString>
#include <QWidget>

class StartPageTopics : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE setText)
public:
    StartPageTopics(const QString &text, QWidget *parent);
    // An empty line, for the forms that give it its text afterwards.
    explicit StartPageTopics(QWidget *parent = nullptr);

    QString Text() const { return text; }
    // The pointer is over the line, which shows it underlined.
    bool Hovered() const { return hovered; }
    void setText(const QString &value);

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
    bool hovered = false;
};
