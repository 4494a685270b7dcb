// The start page: a picture panel with links to the first commands, shown over the main window.
#include "window/StartPage.h"

#include "app/EmbeddedImages.h"
#include "window/ApplicationWindow.h"
#include "window/StartPageTopics.h"

#include <QAction>
#include <QBitmap>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

StartPage::StartPage(ApplicationWindow *window) : QWidget(window), mainWindow(window)
{
    mainWindow->DisableAllActions();

    QPixmap picture = qPixmapFromMimeSource(QStringLiteral("StartPage.png"));
    {
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Verdana"), 13));
        painter.drawText(QRect(0, 0, 650, 28), Qt::AlignCenter, tr("Welcome Page"));
        painter.setPen(QColor(107, 107, 107));
        painter.setFont(QFont(QStringLiteral("Verdana"), 10));
        painter.drawText(QRect(70, 437, 130, 45), Qt::AlignCenter, tr("Get Free\nTechnical Support"));
    }
    setFixedSize(picture.size());
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(picture));
    setPalette(background);
    setAutoFillBackground(true);
    // The transparent corners are not part of the page.
    if (picture.hasAlphaChannel())
        setMask(picture.mask());

    const QColor red(199, 24, 24);
    const QColor grey(155, 155, 155);
    AddLabel(this, tr("Getting started"), QRect(320, 80, 270, 30), red);
    topics << AddTopic(tr("New worksheet"), this, QRect(360, 120, 230, 20), grey);
    topics << AddTopic(tr("Open worksheet"), this, QRect(360, 145, 230, 20), grey);
    AddLabel(this, tr("Support"), QRect(320, 180, 270, 30), red);
    topics << AddTopic(tr("Manual"), this, QRect(360, 220, 230, 20), grey);
    topics << AddTopic(tr("Ask us a question"), this, QRect(360, 245, 230, 20), grey);
    connect(topics.at(0), &StartPageTopics::Clicked, this, &StartPage::Topic1Pressed);
    connect(topics.at(1), &StartPageTopics::Clicked, this, &StartPage::Topic2Pressed);
    connect(topics.at(2), &StartPageTopics::Clicked, this, &StartPage::Topic6Pressed);
    connect(topics.at(3), &StartPageTopics::Clicked, this, &StartPage::Topic8Pressed);

    tickBox = new QCheckBox(tr("Don't show this again", "NOTE: 'this' refers to the 'Welcome Page'. Take this into "
                                                        "account when defining the gender in your own language."),
                            this);
    SetLabelStyle(tickBox, QRect(30, 406, 230, 20), 8, QColor(172, 172, 172));
    connect(tickBox, &QCheckBox::pressed, this, &StartPage::TickBoxPressed);

    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setGeometry(530, 406, 91, 25);
    QPalette button = closeButton->palette();
    button.setColor(QPalette::Button, button.color(QPalette::Base));
    closeButton->setPalette(button);
    connect(closeButton, &QPushButton::clicked, this, &StartPage::ClosePressed);

    // The painted support caption is a link of its own.
    StartPageTopics *support = AddTopic(QString(), this, QRect(21, 437, 182, 45), QColor());
    topics << support;
    connect(support, &StartPageTopics::Clicked, this, [this] {
        mainWindow->TechSupport();
        ClosePressed();
    });

    move((mainWindow->width() - width()) / 2, (mainWindow->height() - height()) / 2);
    show();
    raise();
}

StartPage::~StartPage()
{
    mainWindow->RestoreActions();
}

void StartPage::SetLabelStyle(QWidget *widget, const QRect &geometry, int pointSize, const QColor &color)
{
    widget->setGeometry(geometry);
    if (color.isValid()) {
        QPalette text = widget->palette();
        text.setColor(QPalette::WindowText, color);
        widget->setPalette(text);
    }
    widget->setFont(QFont(QStringLiteral("Verdana"), pointSize, QFont::Normal));
}

QLabel *StartPage::AddLabel(QWidget *parent, const QString &text, const QRect &geometry, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    SetLabelStyle(label, geometry, 18, color);
    return label;
}

StartPageTopics *StartPage::AddTopic(const QString &text, QWidget *parent, const QRect &geometry, const QColor &color)
{
    auto *topic = new StartPageTopics(text, parent);
    SetLabelStyle(topic, geometry, 12, color);
    return topic;
}

void StartPage::ClosePressed()
{
    hide();
    deleteLater();
    mainWindow->StartPageClosed();
}

void StartPage::TickBoxPressed()
{
    // The box has not toggled yet: ticking it turns the flag off.
    mainWindow->showStartPage = tickBox->isChecked();
}

void StartPage::Topic1Pressed()
{
    ClosePressed();
    mainWindow->NewWorksheet();
}

void StartPage::Topic2Pressed()
{
    ClosePressed();
    mainWindow->OpenWorkspace();
}

void StartPage::Topic6Pressed()
{
    ClosePressed();
    mainWindow->Actions().manual->trigger();
}

void StartPage::Topic8Pressed()
{
    ClosePressed();
    if (QAction *support = mainWindow->Actions().support)
        support->trigger();
}
