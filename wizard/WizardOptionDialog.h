// The small window in which a wizard asks for the one choice its inputs cannot express.
#pragma once

#include "wizard/WizardType.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class WizardObject;

namespace Ui {
class WizardOptionDialog;
}

// The axes of the ellipse topic 38 (four choices) and the opening of the
// parabola topics 25 and 26 (vertical or horizontal); any other topic gets
// an empty group. The wizard creates it on its page when it needs the
// choice and goes on when WizardObject::OptionSelected arrives: the window
// is modal while shown but does not block its caller. OK delivers the
// checked option (0 at first) and hides the window; closing it any other
// way delivers nothing. The hidden window is deleted with the page.
class WizardOptionDialog : public QWidget
{
    Q_OBJECT
public:
    // Builds the window over parent (the wizard's page) and shows it with
    // option 0 checked and OK focused.
    WizardOptionDialog(QWidget *parent, WizardObject *wizard, WizardType topic);
    ~WizardOptionDialog() override;

public slots:
    // The option clicked: stored, checked and focused.
    void Select(int option);
    // Hands the option to the wizard and hides the window.
    void okClicked();

protected:
    // Enter presses OK; Escape closes the window, which delivers nothing.
    void keyPressEvent(QKeyEvent *event) override;

public:
    std::unique_ptr<Ui::WizardOptionDialog> form;
    int option = 0;
    WizardType topic;
    QGroupBox *optionGroup;        // the form's, titled "Select an option"
    QButtonGroup *buttons;         // the radio buttons, numbered from 0
    QPointer<WizardObject> wizard; // notified by OK; not owned
    QPushButton *okButton;         // the form's
};
