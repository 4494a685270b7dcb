// The start page: a picture panel with links to the first commands, shown over the main window.
#include "window/StartPage.h"

#include "ui/EmbeddedImages.h"
#include "window/ApplicationWindow.h"
#include "window/StartPageTopics.h"

#include "ui_StartPage.h"

#include <QBitmap>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

StartPage::StartPage(ApplicationWindow *window)
    : QWidget(window), ui(new Ui::StartPage), mainWindow(window)
{
    mainWindow->DisableAllActions();
    ui->setupUi(this);

    // The picture is drawn as the resource keeps it; its two captions are
    // painted over it with every drawing of the page (paintEvent), which
    // gives the look of captions painted onto the picture without a copy of
    // it.
    picture = qPixmapFromMimeSource(QStringLiteral("StartPage.png"));
    setFixedSize(picture.size());
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(picture));
    setPalette(background);
    setAutoFillBackground(true);
    // The transparent corners are not part of the page.
    if (picture.hasAlphaChannel())
        setMask(PictureMask(picture));

    // The form places the texts; the page's own style gives them their looks.
    const QColor red(199, 24, 24);
    const QColor grey(155, 155, 155);
    for (QLabel *title : {ui->gettingStartedLabel, ui->supportLabel})
        SetLabelStyle(title, title->geometry(), 18, red);
    topics = {ui->newWorksheetLink, ui->openWorksheetLink, ui->manualLink, ui->questionLink,
              ui->supportArea};
    for (StartPageTopics *topic : topics)
        SetLabelStyle(topic, topic->geometry(), 12, topic == ui->supportArea ? QColor() : grey);
    SetLabelStyle(ui->tickBox, ui->tickBox->geometry(), 8, QColor(172, 172, 172));
    QPalette button = ui->closeButton->palette();
    button.setColor(QPalette::Button, button.color(QPalette::Base));
    ui->closeButton->setPalette(button);
    connect(ui->supportArea, &StartPageTopics::Clicked, this, &StartPage::SupportAreaPressed);

    move((mainWindow->width() - width()) / 2, (mainWindow->height() - height()) / 2);
    show();
    raise();
}

StartPage::~StartPage()
{
    mainWindow->RestoreActions();
    delete ui;
}

void StartPage::paintEvent(QPaintEvent *)
{
    // The captions' sizes are points of the picture they belong to: at its
    // dots per inch, which need not be the screen's.
    const auto captionFont = [this](int points) {
        QFont font(QStringLiteral("Verdana"));
        font.setPointSizeF(points * qreal(picture.logicalDpiY()) / logicalDpiY());
        return font;
    };
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.setFont(captionFont(13));
    painter.drawText(QRect(0, 0, 650, 28), Qt::AlignCenter, tr("Welcome Page"));
    painter.setPen(QColor(107, 107, 107));
    painter.setFont(captionFont(10));
    painter.drawText(QRect(70, 437, 130, 45), Qt::AlignCenter, tr("Get Free\nTechnical Support"));
}

QPushButton *StartPage::CloseButton() const
{
    return ui->closeButton;
}

QCheckBox *StartPage::TickBox() const
{
    return ui->tickBox;
}

void StartPage::SetLabelStyle(QWidget *widget, const QRect &geometry, int pointSize,
                              const QColor &color)
{
    widget->setGeometry(geometry);
    if (color.isValid()) {
        QPalette text = widget->palette();
        text.setColor(QPalette::WindowText, color);
        widget->setPalette(text);
    }
    widget->setFont(QFont(QStringLiteral("Verdana"), pointSize, QFont::Normal));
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
    mainWindow->SetShowStartPage(ui->tickBox->isChecked());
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
    mainWindow->Help();
}

void StartPage::Topic8Pressed()
{
    ClosePressed();
    mainWindow->TechSupport();
}

void StartPage::SupportAreaPressed()
{
    mainWindow->TechSupport();
    ClosePressed();
}
