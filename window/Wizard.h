// The topic chooser: the window in which the user picks the topic of a new wizard worksheet.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

class AlphabeticalView;
class ApplicationWindow;
class ChapterView;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class WizardFactory;

namespace Ui {
class Wizard;
}

// Shows the window's wizard catalogue by chapter and alphabetically. It is
// modal for the application while shown, opens at (40, 40), and deletes
// itself when it closes; closing writes the current tab and the open
// chapters back into the main window's chooser state, which the next
// chooser opens with.
class Wizard : public QWidget
{
    Q_OBJECT
public:
    // The flags of the state: 0 the chapter tab is current, 1 to 20 the
    // first 20 chapters are open.
    using ChooserState = std::array<bool, 21>;

    // Builds the window from the main window's catalogue, restores the
    // state's tab and open chapters and shows itself.
    Wizard(ApplicationWindow *mainWindow, ChooserState &state);
    ~Wizard() override;

    // Hides the chooser, has the main window open a worksheet of the
    // factory's topic and closes the chooser.
    void StartWizard(WizardFactory *factory);
    // The factory of a topic title in the main window's catalogue; null
    // when none answers to it.
    WizardFactory *FactoryOfTitle(const QString &title) const;

public slots:
    void HelpClicked();
    // The chapter tab's selected item (a chapter opens or closes), or the
    // alphabetical tab's current title.
    void NextClicked();
    void CancelClicked();
    void tabChanged(QWidget *page);
    // Topic items start their wizard; chapter items open and close by the view.
    void ChapterItemDblClicked(QTreeWidgetItem *item);
    void ChapterItemReturnPressed(QTreeWidgetItem *item);
    // Next is on for a topic or a closed chapter, off for an open chapter or nothing.
    void ChapterItemChanged(QTreeWidgetItem *item);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the chooser as Cancel does.
    void keyPressEvent(QKeyEvent *event) override;

public:
    ApplicationWindow *mainWindow; // the parent
    std::unique_ptr<Ui::Wizard> form;
    // The form's widgets and the two views, children of the window.
    QLabel *titleLabel;
    QPushButton *nextButton;
    QPushButton *cancelButton;
    QTabWidget *tabs;
    ChapterView *chapterView;
    AlphabeticalView *alphabeticalView;

private:
    ChooserState &state; // the main window's
};
