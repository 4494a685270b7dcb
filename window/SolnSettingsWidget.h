// The solution settings window: how quadratic equations and systems are solved, the arithmetic, the
// notation of inequality solutions, the angle unit and the graph after a solution.
#pragma once

#include <QWidget>

#include <initializer_list>

class ApplicationWindow;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

class SolnSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    // Builds the window over the main window with its current choices,
    // shows it and deletes itself when closed.
    explicit SolnSettingsWidget(ApplicationWindow *window);
    ~SolnSettingsWidget() override;

    // The five choice groups in their order: quadratic method, system
    // method, arithmetic, inequality notation, angle units.
    enum Group { Quadratic, System, Arithmetic, Notation, Angle, GroupCount };
    QButtonGroup *Choices(Group group) const { return groups[group]; }
    QGroupBox *Box(Group group) const { return boxes[group]; }
    QCheckBox *GraphBox() const { return graph; }

public slots:
    // Stores the changed choices (a changed method first asks the
    // worksheet to start its problem again) and closes the window.
    void okPressed();
    void cancelPressed();
    // The default choices in the controls; nothing is stored before OK.
    void resetPressed();

private:
    struct Choice
    {
        const char *text;
        int id;
    };
    // A titled group of radio buttons, each with its id; the button of
    // value is checked. Hidden unless the package value shows it.
    void AddGroup(Group group, const char *title, std::initializer_list<Choice> choices, int value,
                  const char *packageKey);
    // The chosen id; the window's value while no button is checked.
    int Chosen(Group group, int current) const;

    ApplicationWindow *window; // not owned
    QButtonGroup *groups[GroupCount] = {};
    QGroupBox *boxes[GroupCount] = {};
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *reset = nullptr;
    QCheckBox *graph = nullptr;
};
