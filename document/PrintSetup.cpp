// The print setup dialog: title, explanations, range and font size, and the printout itself.
#include "document/PrintSetup.h"

#include "app/LogCategories.h"
#include "app/ProductIdentity.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "graph/GraphData.h"
#include "ui/MessageBox.h"

#include "ui_PrintSetup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QtDebug>

namespace {

// The display colour of operators, which printing in grey scale turns black.
const int kOperatorColour = 1;

// Workspaces of problems: a problem set, an exam taken, an exam opened by a teacher.
bool IsProblemWorkspace(int kind)
{
    return kind == kProblemSetWorkspace || kind == kStudentExamWorkspace ||
           kind == kTeacherExamWorkspace;
}

} // namespace

void DrawPageRule(int y, QPainter &painter)
{
    painter.drawLine(0, y, painter.window().width(), y);
}

PrintSetup::PrintSetup(PageWindow *owner, QWidget *parent, GraphData *graph)
    : QDialog(parent), owner(owner), graph(graph), form(std::make_unique<Ui::PrintSetup>())
{
    form->setupUi(this);
    setWindowTitle(tr("%1 - Print setup").arg(ProgramFullName));
    rangeGroup = new QButtonGroup(this);
    rangeGroup->addButton(form->allButton, AllWorksheets);
    rangeGroup->addButton(form->currentButton, CurrentWorksheet);
    fontGroup = new QButtonGroup(this);
    fontGroup->addButton(form->largeButton, LargeFonts);
    fontGroup->addButton(form->normalButton, NormalFonts);
    fontGroup->addButton(form->smallButton, SmallFonts);

    const bool problems = owner && IsProblemWorkspace(owner->WorkspaceKind());
    SetRange(problems ? AllWorksheets : CurrentWorksheet);
    SetFontSize(problems ? SmallFonts : NormalFonts);
    form->explanationBox->setChecked(false);
    form->explanationBox->setEnabled(!graph && !problems);

    connect(form->optionsButton, &QPushButton::clicked, this, &PrintSetup::AdvancedPressed);
    connect(form->printButton, &QPushButton::clicked, this, [this] {
        OkPressed();
        accept();
    });
    connect(form->cancelButton, &QPushButton::clicked, this, &PrintSetup::CancelPressed);
}

PrintSetup::~PrintSetup() = default;

bool PrintSetup::ExplanationsChosen() const
{
    return form->explanationBox->isEnabled() && form->explanationBox->isChecked();
}

PrintSetup::Range PrintSetup::ChosenRange() const
{
    return rangeGroup->checkedId() == AllWorksheets ? AllWorksheets : CurrentWorksheet;
}

PrintSetup::FontSize PrintSetup::ChosenFontSize() const
{
    const int id = fontGroup->checkedId();
    return id == LargeFonts ? LargeFonts : id == SmallFonts ? SmallFonts : NormalFonts;
}

void PrintSetup::SetExplanations(bool on)
{
    form->explanationBox->setChecked(on);
}

void PrintSetup::SetRange(Range range)
{
    rangeGroup->button(range)->setChecked(true);
}

void PrintSetup::SetFontSize(FontSize size)
{
    fontGroup->button(size)->setChecked(true);
}

void PrintSetup::SetTitle(const QString &text)
{
    form->titleEdit->setText(text);
}

void PrintSetup::AdvancedPressed()
{
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.exec();
}

void PrintSetup::CancelPressed()
{
    reject();
}

int PrintSetup::PrintTitle(QPainter &painter)
{
    painter.save();
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int width = pageWidth / 2;
    const int lines = metrics.horizontalAdvance(title) > width ? 2 : 1;
    const QRect box(10, 10, width, metrics.height() * lines);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, title);
    painter.restore();
    return box.bottom() + 1;
}

void PrintSetup::ScaleForPage(QPainter &painter, int contentsWidth)
{
    const QRect viewport = painter.viewport();
    const int w = viewport.width();
    const int h = viewport.height();
    pageWidth = w;
    if (w > contentsWidth) {
        painter.setWindow(0, 0, w, h);
        painter.setViewport(viewport.x(), viewport.y(), w, h);
        switch (ChosenFontSize()) {
        case LargeFonts:
            break;
        case NormalFonts:
            painter.setWindow(0, 0, w * 5 / 4, h * 5 / 4);
            painter.setViewport(0, 0, w * 5 / 4, h * 5 / 4);
            painter.scale(0.8, 0.8);
            break;
        case SmallFonts:
            painter.setWindow(0, 0, w * 5 / 3, h * 5 / 3);
            painter.setViewport(0, 0, w * 5 / 3, h * 5 / 3);
            painter.scale(0.6, 0.6);
            break;
        }
    } else {
        const int scaledHeight = h * contentsWidth / std::max(1, w);
        painter.setWindow(0, 0, contentsWidth, scaledHeight);
        painter.setViewport(0, 0, contentsWidth, scaledHeight);
        const qreal factor = static_cast<qreal>(w) / contentsWidth;
        painter.scale(factor, factor);
    }
}

void PrintSetup::PrintOnePage(QPainter &painter, Paper *page)
{
    painter.resetTransform();
    ScaleForPage(painter, page->ContentsWidth());
    // The pages of problem sets and exams print no title of their own: it
    // stands above the page.
    if (owner && IsProblemWorkspace(owner->WorkspaceKind()) && !title.isEmpty())
        painter.translate(0, PrintTitle(painter));
    if (ExplanationsChosen())
        page->PrintWithExplanations(painter, printer, *this);
    else
        page->Print(painter, printer, *this);
}

void PrintSetup::PrintProblems(QPainter &painter)
{
    painter.translate(40, 40);
    painter.translate(45, 0);
    Paper *first = owner->PageAt(0);
    if (first)
        ScaleForPage(painter, first->ContentsWidth());
    // The scale comes from the title page, which is narrower than the
    // problems' answer grids: at large fonts their last column would run off
    // the paper. The printout is made smaller until the widest page fits
    // between the margin it starts at and one as wide as the paper's top
    // margin.
    int widest = 0;
    for (int i = 0; i < owner->PageCount(); ++i)
        if (Paper *page = owner->PageAt(i))
            widest = std::max(widest, page->ContentsWidth());
    const QTransform placed = painter.combinedTransform();
    const qreal left = placed.map(QPointF(0, 0)).x();
    const qreal right = placed.map(QPointF(widest, 0)).x();
    const qreal end = painter.device()->width() - placed.map(QPointF(0, 0)).y();
    if (right > end && end > left) {
        const qreal factor = (end - left) / (right - left);
        painter.scale(factor, factor);
    }
    // Each printer page starts where the first did.
    const QTransform pageTop = painter.worldTransform();
    QFont nameFont(QStringLiteral("Arial"), 18);
    nameFont.setBold(true);
    const QFontMetrics nameMetrics(nameFont);
    // The title heads the printout; the first name stands below it.
    if (!title.isEmpty())
        painter.translate(0, PrintTitle(painter) + 10 + nameMetrics.ascent());
    const int paperHeight = painter.device()->height();
    bool pageHolds = false; // something is printed on this printer page
    for (int i = 0; i < owner->PageCount(); ++i) {
        Paper *page = owner->PageAt(i);
        if (!page)
            continue;
        // The problems stand one below the other; one that does not fit in
        // what is left of the paper starts a new printer page.
        const qreal bottom =
            painter.combinedTransform().map(QPointF(0, page->ContentsHeight())).y();
        if (pageHolds && bottom > paperHeight) {
            printer.newPage();
            painter.setWorldTransform(pageTop);
        }
        pageHolds = true;
        // Black, whatever colour the lines above were painted in.
        painter.setPen(Qt::black);
        painter.setFont(nameFont);
        painter.drawText(QPoint(0, 0), page->WorksheetName());
        const QFont font = owner->Font(0);
        painter.setFont(font);
        page->PrintWithExplanations(painter, printer, *this);
        painter.translate(0, QFontMetrics(font).height() + page->ContentsHeight() + 70);
    }
}

bool PrintSetup::ChooseOutput()
{
    // A printer that names no file prints on a printer of the system. Without
    // one Qt falls back to PDF, but with no file nothing can be written.
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
        return true;
    const QString name = graph ? graph->windowTitle() : QString();
    const QString file =
        owner
            ? owner->AskPdfFileName(name)
            : QFileDialog::getSaveFileName(this, tr("Print to PDF"), name + QStringLiteral(".pdf"),
                                           tr("PDF Document") + QStringLiteral(" (*.pdf)"));
    if (file.isEmpty())
        return false;
    printer.setOutputFileName(file);
    return true;
}

bool PrintSetup::OkPressed()
{
    title = form->titleEdit->text();
    if (!ChooseOutput())
        return false;
    // The document's own title, which a PDF viewer shows.
    if (!title.isEmpty())
        printer.setDocName(title);
    const QColor operatorColour = owner ? owner->ColorEntry(kOperatorColour) : QColor();
    if (owner && printer.colorMode() == QPrinter::GrayScale)
        owner->SetColor(kOperatorColour, Qt::black);
    const auto restoreColour = [&] {
        if (owner)
            owner->SetColor(kOperatorColour, operatorColour);
    };

    QPainter painter;
    if (!painter.begin(&printer)) {
        qCDebug(lcPrint, "Print cancelled");
        restoreColour();
        const QString file = printer.outputFileName();
        MessageBox::Warning(
            this, ProgramCaption,
            file.isEmpty() ? tr("The printer %1 could not be started.").arg(printer.printerName())
                           : tr("The printout could not be written to %1.")
                                 .arg(QDir::toNativeSeparators(file)));
        return false;
    }
    if (graph) {
        pageWidth = painter.viewport().width();
        graph->PrintPage(painter, printer, title);
        PrintTitle(painter);
    } else if (owner) {
        if (ChosenRange() == CurrentWorksheet) {
            if (Paper *page = owner->CurrentPage())
                PrintOnePage(painter, page);
        } else if (IsProblemWorkspace(owner->WorkspaceKind())) {
            PrintProblems(painter);
        } else {
            bool first = true;
            for (int i = 0; i < owner->PageCount(); ++i) {
                Paper *page = owner->PageAt(i);
                if (!page)
                    continue;
                if (!first)
                    printer.newPage();
                first = false;
                PrintOnePage(painter, page);
            }
        }
    }
    painter.end();
    restoreColour();
    return true;
}
