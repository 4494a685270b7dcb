// The program's main window.
#include "window/ApplicationWindow.h"

#include "app/EmbeddedImages.h"
#include "app/MessageBox.h"
#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "window/TabWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QStatusBar>
#include <QTimer>

ApplicationWindow::ApplicationWindow(QWidget *parent) : QMainWindow(parent) {}

ApplicationWindow::~ApplicationWindow() = default;

void ApplicationWindow::UpdateSelectionActions(bool hasSelection, bool wholeSelection)
{
    editActions.Update(hasSelection, wholeSelection);
}

QColor ApplicationWindow::ColorEntry(int index) const
{
    return colorTable.Entry(index);
}

void ApplicationWindow::SetColor(int index, const QColor &color)
{
    colorTable.SetEntry(index, color);
}

QFont ApplicationWindow::Font(int index) const
{
    return fontTable.Entry(index);
}

void ApplicationWindow::SetFont(const QFont &font)
{
    fontTable.SetEntry(0, font);
}

ApplicationWindow::ApplicationWindow(const WindowStart &start)
    : QMainWindow(nullptr)
{
    setWindowIcon(qPixmapFromMimeSource(QStringLiteral("appIcon.png")));
    teacher = PackageValues()[QStringLiteral("teacher")].toBool();
    workspaceFileName = tr("Unnamed file");
    unnamed = true;
    chooserState.fill(false);
    chooserState[0] = true;
    if (!start.geometry)
        setMinimumSize(640, 480);
    setCaptionMain();

    start.progress(QCoreApplication::translate("ApplicationInitialization", "Loading actions..."));
    start.progress(QCoreApplication::translate("ApplicationInitialization", "Building menus..."));
    start.progress(QCoreApplication::translate("ApplicationInitialization", "Building toolbars..."));
    start.progress(QCoreApplication::translate("ApplicationInitialization", "Loading settings..."));
    // Without stored settings the window opens maximized.
    int width = -1;
    int height = -1;
    InitFontTable();
    defaultAnswers = PackageValues()[QStringLiteral("editor/advanced/answers")].toInt();

    blinkTimer = new QTimer(this);
    blinkTimer->setSingleShot(true);
    connect(blinkTimer, &QTimer::timeout, this, &ApplicationWindow::BlinkCursor);

    if (start.geometry) {
        const QString &geometry = *start.geometry;
        // A part that is not a number reads as 0, which means maximized.
        width = geometry.section('x', 0, 0).toInt();
        height = geometry.section('x', 1, 1).toInt();
    }
    if (width > 0 && height > 0) {
        show();
        resize(width, height);
    } else {
        showMaximized();
    }
    setFocus();
    start.finish(this);
    activateWindow();
}

void ApplicationWindow::InitFontTable()
{
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("None"));
    fontTable = FontTable();
}

void ApplicationWindow::RestartBlinkTimer()
{
    if (blinkTimer)
        blinkTimer->start(500);
}

void ApplicationWindow::ShowStatusMessage(const QString &text)
{
    statusBar()->showMessage(text, 2000);
}

void ApplicationWindow::ClearStatusBar()
{
    statusBar()->clearMessage();
}

void ApplicationWindow::UpdateStatusBar(const QString &text)
{
    statusBar()->showMessage(text);
}

Paper *ApplicationWindow::PageAt(int index) const
{
    return tabWidget ? qobject_cast<Paper *>(tabWidget->widget(index)) : nullptr;
}

QString ApplicationWindow::PageTitle(Paper *page) const
{
    if (!page)
        return QString();
    if (!page->worksheetName.isEmpty() || !tabWidget)
        return page->worksheetName;
    return tabWidget->tabText(tabWidget->indexOf(page));
}

QString ApplicationWindow::WorkspaceBaseName() const
{
    const int slash = qMax(workspaceFileName.lastIndexOf('/'), workspaceFileName.lastIndexOf('\\'));
    return workspaceFileName.mid(slash + 1);
}

QString ApplicationWindow::ExamName() const
{
    if (!examTitle.isEmpty())
        return examTitle;
    const QString name = WorkspaceBaseName();
    const int dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

QString ApplicationWindow::ToolBarName(int index)
{
    switch (index) {
    case 1:
        return QCoreApplication::translate("ToolbarStandard", "Standard toolbar");
    case 2:
        return QCoreApplication::translate("ToolbarEditor", "Editor toolbar");
    case 3:
        return QCoreApplication::translate("ToolbarMath", "Math toolbar");
    case 4:
        return QCoreApplication::translate("ToolbarAdvanced", "Advanced toolbar");
    default:
        return QStringLiteral("unknown toolbar");
    }
}

void ApplicationWindow::setCaptionMain()
{
    if (!tabWidget)
        setWindowTitle(ProgramWindowCaption);
    else
        setWindowTitle(QStringLiteral("%1 - %2").arg(WorkspaceBaseName(), ProgramWindowCaption));
}

void ApplicationWindow::BlinkCursor()
{
    auto *page = tabWidget ? qobject_cast<Paper *>(tabWidget->currentWidget()) : nullptr;
    if (!page) {
        RestartBlinkTimer();
        return;
    }
    page->caretOn = !page->caretOn;
    page->viewport()->update();
    if (page->style)
        RestartBlinkTimer();
}

void ApplicationWindow::CreateWorkspaceTabs()
{
    tabWidget = new TabWidget(this);
    tabWidget->blockSignals(true);
    workspaceFileName = tr("Unnamed Workspace");
    unnamed = true;
    setCaptionMain();
    tabWidget->AddProblemPage();
    tabWidget->show();
    tabWidget->blockSignals(false);
    saved = false;
}

void ApplicationWindow::NewWorksheet()
{
    if (!tabWidget) {
        workspaceKind = 0;
        CreateWorkspaceTabs();
        return;
    }
    // Problem sets, templates and exams add their own kind of page.
    if (workspaceKind == 0) {
        tabWidget->blockSignals(true);
        tabWidget->AddProblemPage();
        tabWidget->blockSignals(false);
    }
}

void ApplicationWindow::OpenWorkspaceTabs(WizardFactory *factory)
{
    // Without a topic there is nothing to open.
    if (!factory)
        return;
}

void ApplicationWindow::NewExam() {}

void ApplicationWindow::NewTemplate() {}

void ApplicationWindow::InstantiateTemplateFile(const QString &file)
{
    Q_UNUSED(file);
}

void ApplicationWindow::ImportProblemFile(const QString &file)
{
    Q_UNUSED(file);
}

void ApplicationWindow::OpenFile(const QString &file, const QString &caption, const QString &context, bool readOnly)
{
    Q_UNUSED(file);
    Q_UNUSED(caption);
    Q_UNUSED(context);
    Q_UNUSED(readOnly);
}

void ApplicationWindow::RemoveWorksheet()
{
    if (!tabWidget)
        return;
    if (!(workspaceKind == 0 || (workspaceKind == 2 && tabWidget->currentIndex() != 0)))
        return;
    auto *page = qobject_cast<Paper *>(tabWidget->currentWidget());
    if (tabWidget->count() > 1) {
        if (MessageBox::Ask(page, 278) != QMessageBox::Yes)
            return;
        saved = false;
        tabWidget->removeTab(tabWidget->indexOf(page));
        if (page)
            page->deleteLater();
        if (QWidget *current = tabWidget->currentWidget())
            current->setFocus();
        return;
    }
    if (MessageBox::Ask(page, 279) != QMessageBox::Yes)
        return;
    // Nothing of a worksheet workspace is kept yet, so closing it needs no
    // save question.
    tabWidget->deleteLater();
    tabWidget = nullptr;
    workspaceFileName = tr("Unnamed file");
    unnamed = true;
    setCaptionMain();
}

void ApplicationWindow::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    if (tabWidget && tabWidget->currentWidget())
        tabWidget->currentWidget()->setFocus();
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    closing = true;
    if (workspaceKind == 4 && removeTemporaryFile)
        QFile::remove(workspaceFileName);
    if (closing)
        event->accept();
    else
        event->ignore();
}
