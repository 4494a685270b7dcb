// The dialog in which a teacher chooses what a student installation offers.
#include "document/exam/EnabledFeaturesDialog.h"

#include "ui_EnabledFeaturesDialog.h"

EnabledFeaturesDialog::EnabledFeaturesDialog(QWidget *parent)
    : QDialog(parent), form(std::make_unique<Ui::EnabledFeaturesDialog>())
{
    form->setupUi(this);
}

// The widgets are the dialog's children; only the form record is ours.
EnabledFeaturesDialog::~EnabledFeaturesDialog() = default;

StudentFeatures EnabledFeaturesDialog::Choice() const
{
    StudentFeatures choice;
    if (form->noTransformationsRB->isChecked())
        choice.level = StudentFeatures::NoTransformations;
    else if (form->noFinalSolutionRB->isChecked())
        choice.level = StudentFeatures::NoFinalSolution;
    else if (form->neitherStepsNorExplanationsRB->isChecked())
        choice.level = StudentFeatures::NoStepsNorExplanations;
    choice.saving = form->savingCB->isChecked();
    choice.printing = form->printingCB->isChecked();
    choice.saveSettings = form->saveSettingsCB->isChecked();
    return choice;
}

void EnabledFeaturesDialog::languageChange()
{
    form->retranslateUi(this);
}
