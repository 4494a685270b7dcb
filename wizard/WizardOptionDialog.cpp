// The small window in which a wizard asks for the one choice its inputs cannot express.
#include "wizard/WizardOptionDialog.h"

#include "app/ProductIdentity.h"
#include "wizard/WizardObject.h"

#include "ui_WizardOptionDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStringList>

namespace {

// The choices of a topic, in the order of their numbers.
QStringList OptionTexts(WizardType topic)
{
    switch (topic) {
    case WizardEllipseAxesAndCenter:
        return {WizardOptionDialog::tr("Major axis parallel to x-axis"),
                WizardOptionDialog::tr("Major axis parallel to y-axis"),
                WizardOptionDialog::tr("Minor axis parallel to x-axis"),
                WizardOptionDialog::tr("Minor axis parallel to y-axis")};
    case WizardParabolaThreePoints:
    case WizardParabolaVertexAndPoint:
        return {WizardOptionDialog::tr("Vertical parabola"),
                WizardOptionDialog::tr("Horizontal parabola")};
    default:
        return {};
    }
}

} // namespace

WizardOptionDialog::WizardOptionDialog(QWidget *parent, WizardObject *wizard, WizardType topic)
    : QWidget(parent, Qt::Dialog), form(std::make_unique<Ui::WizardOptionDialog>()), topic(topic),
      wizard(wizard)
{
    form->setupUi(this);
    setWindowTitle(ProgramCaption);
    setWindowModality(Qt::ApplicationModal);
    optionGroup = form->optionGroup;
    okButton = form->okButton;
    buttons = new QButtonGroup(this);
    const QStringList texts = OptionTexts(topic);
    for (int number = 0; number < texts.size(); ++number) {
        auto *button = new QRadioButton(texts.at(number), optionGroup);
        form->optionLayout->addWidget(button);
        buttons->addButton(button, number);
    }
    connect(buttons, &QButtonGroup::idClicked, this, &WizardOptionDialog::Select);
    connect(okButton, &QPushButton::clicked, this, &WizardOptionDialog::okClicked);
    Select(0);
    // Over the middle of the page, which a plain top-level window would not be.
    adjustSize();
    if (parent)
        move(parent->mapToGlobal(parent->rect().center()) - rect().center());
    show();
    // Asked from the keyboard (F3), the window takes the keys at once: a new
    // window is not always made the active one, and the page below is
    // blocked while this one is shown.
    raise();
    activateWindow();
    okButton->setFocus();
}

void WizardOptionDialog::keyPressEvent(QKeyEvent *event)
{
    // As in any dialog: Enter is OK, Escape closes without a choice.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        okClicked();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The widgets are the window's children; only the form record is ours.
WizardOptionDialog::~WizardOptionDialog() = default;

void WizardOptionDialog::Select(int chosen)
{
    option = chosen;
    if (QAbstractButton *button = buttons->button(chosen)) {
        button->setChecked(true);
        button->setFocus();
    }
    update();
}

void WizardOptionDialog::okClicked()
{
    // The keyboard can check another button without a click.
    if (buttons->checkedId() >= 0)
        option = buttons->checkedId();
    hide();
    // The wizard may go on solving: the window is out of the way first.
    if (wizard)
        wizard->OptionAnswered(option);
}
