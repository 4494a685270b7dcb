// The start page: a picture panel with links to the first commands, shown over the main window.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class ApplicationWindow;
class QCheckBox;
class QPushButton;
class StartPageTopics;

namespace Ui {
class StartPage;
}

class StartPage : public QWidget
{
    Q_OBJECT
public:
    // Disables the window's actions and shows itself centred over the window.
    explicit StartPage(ApplicationWindow *mainWindow);
    // The window's actions come back with the page's going.
    ~StartPage() override;

    QPushButton *CloseButton() const;
    QCheckBox *TickBox() const;
    // The links in their order: new worksheet, open worksheet, manual,
    // question, then the support area.
    QList<StartPageTopics *> Topics() const { return topics; }

    // Places the widget and gives it the page's font ("Verdana", normal
    // weight) at the size and, when valid, the text colour.
    static void SetLabelStyle(QWidget *widget, const QRect &geometry, int pointSize,
                              const QColor &color);

protected:
    // The captions over the picture.
    void paintEvent(QPaintEvent *event) override;

private slots:
    void ClosePressed();
    void TickBoxPressed();
    void Topic1Pressed();
    void Topic2Pressed();
    void Topic6Pressed();
    void Topic8Pressed();

private:
    // The painted support caption is a link of its own.
    void SupportAreaPressed();

    Ui::StartPage *ui;
    ApplicationWindow *mainWindow;
    QPixmap picture; // the resource's, shared
    QList<StartPageTopics *> topics;
};
