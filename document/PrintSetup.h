// The print setup dialog: title, explanations, range and font size, and the printout itself.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QString>

#include <memory>

class GraphData;
class PageWindow;
class Paper;
class QButtonGroup;
class QPainter;
namespace Ui {
class PrintSetup;
}

// A horizontal line at y across the painter's window.
void DrawPageRule(int y, QPainter &painter);

class PrintSetup : public QDialog
{
    Q_OBJECT
public:
    enum Range { AllWorksheets = 0, CurrentWorksheet = 1 };
    enum FontSize { LargeFonts = 0, NormalFonts = 1, SmallFonts = 2 };

    // Over the main window's pages (owner may be null: nothing but a graph
    // can then be printed), or over graph when a graph window prints.
    PrintSetup(PageWindow *owner, QWidget *parent, GraphData *graph = nullptr);
    ~PrintSetup() override;

    // The title, boxed in the upper half of the page's width; answers the
    // box's bottom.
    int PrintTitle(QPainter &painter);
    // Scales the painter so that a page of contentsWidth fits the paper at
    // the chosen font size; sets pageWidth.
    void ScaleForPage(QPainter &painter, int contentsWidth);

    bool ExplanationsChosen() const;
    Range ChosenRange() const;
    FontSize ChosenFontSize() const;
    void SetExplanations(bool on);
    void SetRange(Range range);
    void SetFontSize(FontSize size);
    void SetTitle(const QString &text);

public slots:
    // Starts the printer and prints the chosen pages; false when the
    // printer cannot be started (a box says so) or no PDF file was named.
    bool OkPressed();
    // The system's print dialog on the printer, without a page range.
    void AdvancedPressed();
    void CancelPressed();

public:
    // --- Fields, in declaration order ------------------------------------------
    int pageWidth = 0; // the printer's viewport width while printing
    PageWindow *owner; // not owned; may be null
    GraphData *graph;  // not owned; null unless a graph window prints
    QString title;
    QPrinter printer{QPrinter::ScreenResolution};

private:
    // With no printer installed the printout goes to a PDF file the user
    // names; false when he names none.
    bool ChooseOutput();
    // One worksheet page, scaled, with or without its explanations.
    void PrintOnePage(QPainter &painter, Paper *page);
    // The problems of a problem set or exam, one below the other.
    void PrintProblems(QPainter &painter);

    std::unique_ptr<Ui::PrintSetup> form;
    QButtonGroup *rangeGroup;
    QButtonGroup *fontGroup;
};
