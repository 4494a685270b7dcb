// The topic chooser's sorted list of every topic title with a filter line above it.
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class Wizard;

// Every topic of the titled chapters of the chooser's catalogue, sorted by
// title (a topic of two chapters is listed twice). The filter line jumps
// to the first title that begins with its text; a double click or Return
// on a title, or Return in the filter line, starts that topic at once.
class AlphabeticalView : public QWidget
{
    Q_OBJECT
public:
    AlphabeticalView(Wizard *chooser, QWidget *parent);

    QListWidget *list; // child of the view
    QLineEdit *filter; // child of the view

public slots:
    // Selects the first title whose beginning is text in any case and turns
    // the chooser's Next on; without one, Next goes off and the selection stays.
    void UpdateList(const QString &text);

private slots:
    void ListItemDoubleClicked(QListWidgetItem *item);
    void ListItemReturnPressed(QListWidgetItem *item);
    void SelectionChanged();
    void ReturnPressed();

protected:
    void showEvent(QShowEvent *event) override;
    // Return on the list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillList();
    // Starts the topic of a title, when one answers to it.
    void StartTitle(const QListWidgetItem *item);

    Wizard *chooser; // not owned
};
