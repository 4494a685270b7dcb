// A column-arithmetic wizard as a user meets it in tests: the started window with the topic opened
// from the chooser, typing, the solve commands, the table's rows, the equation and clicks.
#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class ApplicationWindow;
class Paper;
class WindowActions;
class WizardBasicOps;
class WizardBasicOpsTable;

// The cells of a table row as they read ("x36", "0.375"); "" for none.
QString TableRowText(const WizardBasicOpsTable *table, int row);

class BasicOpsSheet
{
public:
    // The started window at the visibility level given (−1: as it starts)
    // opens the topic, so that the new page takes that level.
    explicit BasicOpsSheet(const QString &title, int level = -1);
    virtual ~BasicOpsSheet();

    // The topic opened as a column-arithmetic wizard.
    bool Ready() const { return base != nullptr; }
    // The operands typed into the boxes, key by key.
    void Type(const QString &first, const QString &second);
    // Texts no key could type, as a file or another program sets them.
    void Seed(const QString &first, const QString &second);
    const WindowActions &Actions();
    void SolveStep();
    void SolveAll();
    void Explain();
    QString Row(int row) const;
    // The problem's first line as the answer writer writes it; "" without.
    QString Result() const;
    // The marked step's position in the step list; −1 without marks.
    int MarkedPosition() const;
    // A left click on the page at a point of its contents.
    void Click(QPoint contents);
    // A click at the middle of a table cell, which must be there.
    void ClickCell(int row, int column);

    std::unique_ptr<ApplicationWindow> window;
    Paper *page = nullptr;
    WizardBasicOps *base = nullptr;
};
