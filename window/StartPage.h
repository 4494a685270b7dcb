// The start page: a picture panel with links to the first commands, shown over the main window.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class ApplicationWindow;
class QCheckBox;
class QLabel;
class QPushButton;
class StartPageTopics;

class StartPage : public QWidget
{
    Q_OBJECT
public:
    // Disables the window's actions and shows itself centred over the window.
    explicit StartPage(ApplicationWindow *mainWindow);
    // The window's actions come back with the page's going.
    ~StartPage() override;

    QPushButton *CloseButton() const { return closeButton; }
    QCheckBox *TickBox() const { return tickBox; }
    // The links in their order: new worksheet, open worksheet, manual,
    // question, then the support area.
    QList<StartPageTopics *> Topics() const { return topics; }

    static void SetLabelStyle(QWidget *widget, const QRect &geometry, int pointSize, const QColor &color);
    static QLabel *AddLabel(QWidget *parent, const QString &text, const QRect &geometry, const QColor &color);
    static StartPageTopics *AddTopic(const QString &text, QWidget *parent, const QRect &geometry,
                                     const QColor &color);

private slots:
    void ClosePressed();
    void TickBoxPressed();
    void Topic1Pressed();
    void Topic2Pressed();
    void Topic6Pressed();
    void Topic8Pressed();

private:
    ApplicationWindow *mainWindow;
    QPushButton *closeButton;
    QCheckBox *tickBox;
    QList<StartPageTopics *> topics;
};
