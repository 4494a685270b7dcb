// The dialog in which the user picks the block of twenty problems to import from a long old
// worksheet.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QRadioButton;

namespace Ui {
class ImportOldProblemsDialog;
}

// Shown without waiting; its modality keeps input away from the window
// behind it. OK hands the chosen block and the worksheet's lines to the
// import; OK and Cancel close the dialog, which then deletes itself.
class ImportOldProblemsDialog : public QWidget
{
    Q_OBJECT
public:
    using Import = std::function<void(int block, const QStringList &lines)>;

    // One button per block of the worksheet whose line counter is count.
    ImportOldProblemsDialog(QWidget *parent, const QStringList &lines, int count, Import import);
    ~ImportOldProblemsDialog() override;

    int SelectedBlock() const { return selected; }
    QList<QRadioButton *> BlockButtons() const;

    std::unique_ptr<Ui::ImportOldProblemsDialog> form;

private slots:
    void OkPressed();
    void CancelPressed();
    void HelpPressed();
    void RadioClicked(int id);

private:
    QStringList lines;
    Import import;
    QButtonGroup *blocks; // a child of the dialog
    int selected = 0;
};
