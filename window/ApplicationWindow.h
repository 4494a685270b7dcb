// The program's main window.
#pragma once

#include "document/PageWindow.h"
#include "expr/ColorTable.h"
#include "expr/EditActions.h"
#include "expr/FontTable.h"
#include "expr/SolutionParameters.h"
#include "platform/SecretStore.h"
#include "window/ButtonChoices.h"
#include "window/ExamCommands.h"
#include "window/FileCommands.h"
#include "window/ToolBarsAndMenus.h"
#include "window/TransformationMenu.h"
#include "window/UpdateChecker.h"
#include "window/WindowActions.h"
#include "wizard/WizardCatalogue.h"

#include <QDomDocument>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DemoMenu;
class ExamLockFile;
class InstanceMutex;
class Paper;
class QAction;
class QMenu;
class QTimer;
class StartPage;
class QToolBar;
class QToolButton;
class TabWidget;
class WizardFactory;

// The help the program offers beyond its own windows, which only the
// application object can give: the manual program, the support e-mail and
// the live help page. A missing one does nothing.
struct SupportLinks
{
    std::function<void()> manual;
    std::function<void()> techSupport;
    std::function<void()> liveHelp;
};

// What the program's start-up hands the window it builds: the splash
// screen's progress line and its close, the "geometry" option, the
// loaded translation's language and the program's instance marker.
struct WindowStart
{
    std::function<void(const QString &)> progress;
    std::function<void(QWidget *)> finish;
    std::optional<QString> geometry; // unset when the option was not given
    // The demo version, with which tutors are made: a toolbar layout of its
    // own and no Live Math Help.
    bool demo = false;
    QString languageCode = QStringLiteral("en"); // of the loaded translation
    InstanceMutex *instanceMutex = nullptr;      // the named instance marker, not owned
    ExamLockFile *examLock = nullptr;            // the exam lock record, not owned
    // The audience and language options ("-student", "-lang=de" ...) that a
    // further instance is started with.
    QStringList instanceOptions;
    SupportLinks support;
};

class ApplicationWindow : public QMainWindow, public PageWindow
{
    Q_OBJECT
public:
    explicit ApplicationWindow(QWidget *parent = nullptr);
    // The program's window: builds itself while the start-up's splash
    // screen reports the steps, then shows itself.
    explicit ApplicationWindow(const WindowStart &start);
    ~ApplicationWindow() override;

    // Copies of the display colours and formula fonts.
    QColor ColorEntry(int index) const override;
    void SetColor(int index, const QColor &color) override;
    QFont Font(int index) const override;
    // Replaces font entry 0 (wizards change its size for one paint).
    void SetFont(const QFont &font);
    // The formula fonts of a fresh window (after the "Times" substitution).
    void InitFontTable();

    // Switches the edit actions for the selection of the line being edited:
    // selection state (true, true), insertion state (false, false).
    void UpdateSelectionActions(bool selecting, bool valid) override;
    // Which edit actions the selection and the page's history switch on.
    const EditActions &EditState() const { return editActions; }

    // The window's actions; a null pointer is an action the package leaves out.
    const WindowActions &Actions() const { return actions; }
    // The action states of the window's workspaces.
    void SetNoWorkspaceState();
    void SetWorksheetActions();
    // Problem sets, templates and exams, by the workspace kind.
    void SetProblemSetActions();
    // The actions of a workspace just read, by its kind.
    void SetLoadedActions();
    // Reads the window's layout and the user's choices from the settings
    // store and applies them; width and height are the stored window size
    // (-1 when it was maximized).
    void LoadSettings(int &width, int &height);
    void SaveSettings();
    // The folder of the file last chosen in a file dialog, where the next
    // one starts (in this program and in any started after it).
    void RememberLastFolder(const QString &folder);
    // Moves the window onto the screen it is on, or the main one, so that
    // its title bar can be reached.
    void KeepOnScreen();
    // The remembered choices of the split buttons.
    const ButtonChoices &Choices() const { return buttonChoices; }
    // Remembers choice (1, 2 ...) for the button as a choice read from the
    // settings is: the button runs it once the choice is applied.
    void RememberChoice(SplitButton button, int choice);
    // The tool button with a menu of choices; null when it was not built.
    QToolButton *SplitButtonOf(SplitButton button) const;
    // Makes choice (1, 2 ...) the one the button runs and remembers it;
    // nothing for a button that was not built.
    void ChangeChoice(SplitButton button, int choice);
    // The remembered choice of one button (an unknown value is choice 1),
    // and of all of them, the graph button first.
    void ApplyChoice(SplitButton button);
    void ApplyButtonChoices();
    // The button shows the action's icon and tips and runs it when released.
    void BindToolButton(QToolButton *button, QAction *action);
    // The chosen manipulation or conversion of the current page; nothing
    // without a page.
    void Transform(TransformationMenu::Kind kind, int code);
    // The recent files submenu anew from the list.
    void RebuildRecentMenu();
    QMenu *RecentMenu() const { return Bars().recentMenu; }
    QMenu *SolveForMenu() const { return Bars().solveForMenu; }
    QMenu *ProblemsMenu() const { return Bars().problemsMenu; }
    // The start page while it is shown, else null.
    StartPage *CurrentStartPage() const;
    void StartPageClosed();
    // Hides and deletes the start page at once when it is shown, so that no
    // workspace opens underneath it.
    void CloseStartPage();
    QMenu *FormulasMenu() const { return Bars().formulasMenu; }
    // The View menu's entry of toolbar 1 to 4; null when it has none.
    QAction *ToolBarEntry(int index) const
    {
        return Bars().toolBarEntries[static_cast<size_t>(index - 1)];
    }
    QAction *StatusBarEntry() const { return Bars().statusBarEntry; }
    // The start page opens at start-up.
    bool ShowsStartPage() const { return showStartPage; }
    void SetShowStartPage(bool on) { showStartPage = on; }

    // A topic wizard occupies the page (on) or has left it (off).
    void SetWizardMode(bool on) override;
    // While the start page is shown, and back when it goes.
    void DisableAllActions();
    void RestoreActions();
    void EnableAllActions(bool on) override;
    // The menu bar and toolbars; the formula toolbars only with a workspace.
    void SetMenusEnabled(bool on) override;
    void EnableAllMenus(bool on) override;
    // From the no-workspace state to the file, edit and transformation
    // actions, then the current page's own.
    void WizardExplanationClosed() override;
    // Only worksheets (kind 0) ever turn the solution commands on.
    void EnableSolveActions(bool on) override;
    void EnableVisibilityControl(bool on) override;
    void SetSolveActionsEnabled(bool on) override;
    void EnableWizardAction(WizardAction action, bool on) override;
    void EnableEditingToolBars(bool on) override;
    void SetManipulateEnabled(bool on) override;
    void SetManipulateChecked(bool on) override;
    bool ManipulateChecked() const override;

    // --- What the pages ask of the window ----------------------------------
    int WorkspaceKind() const override;
    void MarkChanged() override;
    void SetUndoEnabled(bool on) override;
    void SetRedoEnabled(bool on) override;
    // Starts the caret blink as a single shot of 500 ms.
    void RestartBlinkTimer() override;
    void StopBlinkTimer() override;
    bool BlinkTimerActive() const override;
    // Shows the text in the status bar for two seconds.
    void ShowStatusMessage(const QString &text) override;
    void ShowNextTab() override;
    int VisibilityLevel() const override;
    // Checks the level's entry of the visibility menu and gives the button
    // its icon and tip; a level outside 0 to 4 only clears the checks.
    void SetVisibilityLevel(int level) override;
    // The visibility menu: its entries are the levels 0 to 4.
    QMenu *VisibilityMenu() const { return Bars().visibilityMenu; }
    // Whether the visibility button is offered: worksheets only.
    bool VisibilityButtonShown() const { return Bars().visibilityButtonShown; }
    // The menu text of a visibility level (0 to 4).
    static QString VisibilityText(int level);
    // Page index of the tabs; null without tabs or for a bad index.
    Paper *PageAt(int index) const override;
    int PageCount() const override;
    // The page's worksheet name, else its tab text; empty for none.
    QString PageTitle(Paper *page) const;
    // The exam title, else the base name of the workspace file.
    QString ExamName() const;
    // The workspace file name without its folders.
    QString WorkspaceBaseName() const;
    QString PageTitlePrefix(Paper *page) const override;
    // The title of toolbar 1 to 4 ("unknown toolbar" for others).
    static QString ToolBarName(int index);
    TabWidget *Tabs() const { return tabWidget; }
    // The tab widget of the workspace being opened, or none once its
    // tabs were deleted.
    void SetTabs(TabWidget *tabs) { tabWidget = tabs; }
    // The current page of the tabs, null without a workspace.
    Paper *CurrentPage() const override;

    // How new problems are solved. Each setter stores one choice (a
    // negative choice as 0) and copies it into the current page's problem.
    const SolutionParameters &Parameters() const { return solutionParameters; }
    // Replaces all of them, leaving the pages as they are.
    void SetParameters(const SolutionParameters &parameters) { solutionParameters = parameters; }
    void SetAngleUnits(int unit);
    void SetQuadraticMethod(int method);
    void SetSystemMethod(int method);
    void SetArithmetics(int arithmetic);
    void SetInequalityNotation(int notation) override;
    void SetShowGraph(bool on);
    // A new page's problem is solved the window's way.
    void GiveSolutionParameters(Paper *page) const;
    // The page shown now says how its problem is solved: every setter gets its choice.
    void ShowSolutionParameters(const SolutionParameters &parameters) override;
    // The current page shows its problem again after the notation changed.
    void RefreshCurrentPage();

    // A new workspace of worksheets with its first page.
    void CreateWorkspaceTabs();
    // A new problem set "Unnamed Exam" with its editable title page; the
    // workspace kind is the caller's.
    void CreateExamTabs();
    // A new template workspace "Unnamed Template" with its first page; the
    // workspace kind is the caller's.
    void CreateTemplateTabs();
    // Removes the problem pages that show nothing the teacher wrote.
    void RemoveProblemPages();
    // "%1 was unable to open %2", and why when the reason is known, over
    // this window.
    void ShowUnableToOpen(const QString &shortName, const QString &why = QString());
    // Whether the document is refused whole before any page is made of it
    // (not XML, nesting too deep, an exam that does not decipher, beyond the
    // bounds, not for a student), and why.
    bool RefusesDocument(const QByteArray &bytes, QString &why) const;
    // A new wizard worksheet of the factory's topic; no factory, no page.
    void OpenWorkspaceTabs(WizardFactory *factory);

    // --- Workspace documents and the File commands ---------------------------
    // The XML of the open workspace (forExam: the inner document of an exam
    // file); a null document for an unknown kind.
    QDomDocument WorkspaceDocument(bool forExam);
    // Builds the tabs of a workspace document read from the file shortName;
    // true when a workspace opened. Refusals and unreadable pages are shown.
    bool LoadWorkspace(const QDomElement &root, const QString &shortName);
    // The exam file of the open workspace, and its reader.
    QDomDocument ExamDocument();
    bool OpenExamDocument(const QDomElement &root, const QString &shortName);
    // Writes the document (indentation 1, UTF-8); false after the failure
    // was shown. The saved flag is set only by a complete write.
    bool WriteDocument(const QString &name, const QDomDocument &document);
    // What Save writes for the kind: the workspace, a student's exam when
    // it may be saved, nothing for a teacher's exam view.
    void WriteWorkspaceFile(const QString &name);
    // Writes the exam file of a problem set or exam view, leaving the saved flag as it was.
    bool SaveExamFile(const QString &name);
    // A student's score went out: the exam file he opened says so from now
    // on, whether or not his answers are saved. Only the mark is written;
    // the answers in the file stay as they were last saved.
    void WriteScoreSentMark();
    // Closes the workspace without questions.
    void DiscardWorkspace();

    // --- Exams -----------------------------------------------------------------
    // The exam of the workspace: who runs the program, the exam's
    // properties and a student's account.
    const ExamSession &Exam() const { return examCommands.Session(); }
    // The exam commands, whose operations change the exam session.
    ExamCommands &Exams() { return examCommands; }
    // Writes the exam file of a problem set or teacher's exam after the
    // correct-answer check and the exam properties; false when stopped.
    bool GenerateTest();
    // Uploads the exam file to an FTP server; true once an upload ran.
    bool PublishTest();
    // Where remembered passwords and the teacher's account are kept; the
    // desktop's keyring unless a test put another store in place.
    SecretStore *Secrets();
    void SetSecrets(std::unique_ptr<SecretStore> store) { secretStore = std::move(store); }
    // A student picks an exam file to take.
    void TakeExam();
    // The student's score ("67% (2 of 3)"), empty outside a taken exam.
    QString ScoreText() const;
    QString ScoreSubject() const;
    QString ScoreBody() const;
    // Mails the grade report to the teacher, asking first when it was sent before.
    void sendScore();
    // Records a sent score, shows it (or that it went out) and finishes a
    // close that waited for it.
    void ShowScoreSubmitted(const QString &title);
    // Writes a student feature file chosen in the dialog.
    void createEnabledFeatures();
    // Starts another program instance with this one's audience and
    // language, then options, then "--" and the arguments (so a file name
    // starting with '-' is never an option).
    bool StartNewInstance(const QStringList &arguments, const QStringList &options = QStringList());
    // File dialogs; a null text when cancelled. The save dialog adds the
    // filter's extension and asks before a local file is replaced.
    QString AskOpenFileName(const QString &filter, const QString &title, const QString &start);
    QString AskSaveFileName(const QString &filter, const QString &title, const QString &start);
    // Without a printer a printout is a PDF file, asked for through the file
    // dialog hook; name is offered in the last folder (empty: the current
    // worksheet's name).
    QString AskPdfFileName(const QString &name) override;
    // The current worksheet as an XHTML page with MathML; false when nothing was written.
    bool ExportMathML(const QString &name);
    // The current page is a worksheet of formulas (not a wizard's page).
    bool CurrentPageHasMathML();
    QDomDocument PageMathMLDocument();
    // Puts the name first in the recent files (without any log-in it holds).
    void AddRecentWorkspace(const QString &name);
    QString TranslateFileCaption(const QString &caption, const QString &comment,
                                 bool keepNumber) const override;
    void SetDefaultAnswers(int count) override;

    // Tests answer the file dialogs and see the started instances here.
    using FileDialogHook = std::function<QString(bool save, const QString &title,
                                                 const QString &filter, const QString &start)>;
    using ProcessStarter =
        std::function<bool(const QString &program, const QStringList &arguments)>;
    void SetFileDialog(FileDialogHook dialog) { fileDialog = std::move(dialog); }
    void SetProcessStarter(ProcessStarter starter) { processStarter = std::move(starter); }
    // The catalogue in which saved wizard pages and the topic chooser find
    // their wizards; null for the program's own (tests put one of their own here).
    void SetWizardCatalogue(const WizardChapters *catalogue) { wizardCatalogue = catalogue; }
    const WizardChapters &WizardCatalogue() const;
    // Tests choose the text encoding of an old worksheet here (an empty
    // choice cancels).
    using EncodingChooser =
        std::function<QByteArray(const QString &file, const QList<QByteArray> &choices)>;
    void SetEncodingChooser(EncodingChooser chooser) { encodingChooser = std::move(chooser); }
    // The audience and language options a further instance is started with.
    void SetInstanceOptions(const QStringList &options) { instanceOptions = options; }
    // The manual, the support e-mail and the live help page.
    SupportLinks &Support() { return supportLinks; }
    // The workspace file: its kind, name and state, the recent files and
    // the folder file dialogs start in.
    const WorkspaceFile &File() const { return fileCommands.File(); }
    // The File commands, whose operations change the workspace file.
    FileCommands &Files() { return fileCommands; }

    // Flag 0: the topic chooser opens on its chapters; 1 to 20: open chapters.
    const std::array<bool, 21> &TopicChooserState() const { return chooserState; }
    // Solve step, Solve all, Graph and the other solving actions are on.
    bool SolveActionsOn() const { return solveActionsOn; }

    // The folder of the program's own files (the executable's folder).
    const QString &ProgramFolder() const { return programFolder; }
    void SetProgramFolder(const QString &folder) { programFolder = folder; }
    // The update server's folder address; empty for the product's own.
    void SetUpdateAddress(const QString &address) { updateAddress = address; }
    // Check for updates at start-up and offer "Don't show this message again.".
    bool AutoUpdate() const { return autoUpdate; }
    // This program's version as the update server's build file names them.
    static QString BuildText();
    // The running update check, null when none runs.
    UpdateChecker *CurrentUpdateChecker() const { return updateChecker; }
    // Arguments of an installer for this program folder and language.
    static QStringList InstallerArguments(const QString &folder, const QString &languageCode);
    // Deletes downloaded installers left from an earlier run.
    void RemoveOldInstallers();

    // The "Tutors" submenu of demo movies (made on first use).
    QMenu *DemosMenu();
    // The movie file name of a demo menu title.
    static QString DemoFileName(const QString &title);

public slots:
    // The actions follow the page that became current.
    void TabChanged(QWidget *page);
    // Commands of the current page; nothing happens without a workspace.
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void BraceA();
    void BraceB();
    void BraceC();
    void BraceAA();
    void BraceBB();
    void BraceCC();
    void ADivide();
    void BDivide();
    void CDivide();
    void APower();
    void BPower();
    void CPower();
    void Log();
    void Expo();
    void Imaginary();
    void Pi();
    void Sin();
    void Cos();
    void Tan();
    void Ln();
    void ARoot();
    void BRoot();
    void Absolute();
    void MAbsolute();
    void LessEqual();
    void GreaterEqual();
    void LessThan();
    void GreaterThan();
    void Subscript();
    void Mixed();
    void Divide();
    void Matrix();
    void Det();
    // The solution commands of the current page, under the wait cursor.
    void Simplify();
    void SimplifyAll();
    void Graph();
    // The page shows its own wait cursor.
    void GraphAll();
    // The graph split button comes back up after either graph command.
    void ReleaseGraphButton();
    void CheckSolution();
    // "Check your work" after the action toggled: on, the user gets an
    // editable copy of the current line; off, his step is compared with
    // the program's own, and the mode stays on while he goes on editing.
    void Manipulate();
    // Opens the step panel at the first step of the current line.
    void Explanation();
    // Opens the solution settings window over this one.
    void SolutionSettings();
    // The visibility menu's entry at position chosen: the page decides
    // whether its problem takes the level.
    void VisibilityChanged(int position);
    // The solve-for submenu: the page's variable (checked), and "Others..."
    // when more can be chosen; position 1 asks to solve afresh for another.
    void UpdateSolveFor(const QString &variable, bool more);
    void SetEnabledSolveFor(bool on);
    void SolveVarChanged(int position);
    void RecentWSClicked(QAction *entry);
    void ToggleStatusBar();
    // Hide a shown toolbar, show a hidden one; absent toolbars are ignored.
    void ToggleStdTB();
    void ToggleEditorTB();
    void ToggleMathTB();
    void ToggleAdvTB();
    // The toolbars back on their rows, all shown, the formula buttons on
    // their first choices.
    void ResetToolbars();
    void EditPreferences();
    // Shows the start page over the window (one at a time) and lets it show
    // at the next start again.
    void ShowWelcomePage();
    // The manual, the support e-mail and the live help page.
    void Help();
    void TechSupport();
    void Kestrix();
    // An example worksheet opened read-only, its caption translated in context.
    void ShowProblem(const QString &path, const QString &context);
    void ShowFormula(const QString &path, const QString &context);
    // Opens the About box beside the window's work.
    void About();
    // Opens the topic chooser, which starts where the last one was left.
    void WizardSlot();

    void setCaptionMain();
    void BlinkCursor();
    void ClearStatusBar();
    void UpdateStatusBar(const QString &text);

    void NewWorksheet();
    // A new problem page in an open problem set; without a workspace a new
    // problem set, another kind in a new instance.
    void addProblem();
    // A new worksheet whose first line is the determinant (taken over).
    void OpenWithDeterminant(Node_Object *determinant) override;
    void NewWorkspace();
    void OpenWorkspace();
    bool Save();
    bool SaveAs(bool asTitle = true);
    bool SaveAsMathML();
    // The Print command: the print setup over the window, while a workspace is open.
    void Print();
    // True when the workspace was closed; false leaves the window's close
    // in progress flag cleared.
    bool CloseWorkspace();
    // Writes the exam to a private temporary file and opens it in another instance.
    void PreviewExam();
    void NewExam();
    void NewTemplate();
    // Each template of the file becomes a problem page of the problem set
    // (a new one without a workspace); another kind of workspace hands the
    // file to a new instance.
    void InstantiateProblemTemplate();
    void InstantiateTemplateFile(const QString &file);
    // The same with the problems of a problem-set file (teachers only).
    void importProblems();
    void ImportProblemFile(const QString &file);
    // The problems of a worksheet of version 2.1 (".exp") become the pages
    // of a new worksheet workspace, twenty at a time: a longer file first
    // opens the dialog that picks the block.
    void ImportWorksheet();
    void ReadOldWorksheet(const QString &file);
    void OpenImportOldProblemsDialog(int count, const QStringList &lines);
    void ImportOldProblems(int block, const QStringList &lines);
    void OpenFile(const QString &file, const QString &caption, const QString &context,
                  bool readOnly);
    void RemoveWorksheet() override;

    void UpdateCheck();
    void UpdateError(const QString &text);
    void NewVersion(const QString &version, const QString &text);
    void MoreDemos();
    void NoUpdates();
    void SetAutoUpdate(bool on);
    void DownloadNewVersion();
    void DownloadDemos();
    void DownloadError(const QString &text);
    void InstallLatestVersion();
    void InstallDemos();

    void RefreshDemos();
    void ShowDemo(QAction *action);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The last words of closing: the settings are kept unless closing was
    // called off on the way.
    void FinishClose();

private:
    // The window's own choices and hooks, made before its parts below.
    EditActions editActions;
    ButtonChoices buttonChoices;
    bool showStartPage = true;
    SolutionParameters solutionParameters;
    std::unique_ptr<SecretStore> secretStore;
    FileDialogHook fileDialog;
    ProcessStarter processStarter;
    const WizardChapters *wizardCatalogue = nullptr;
    EncodingChooser encodingChooser;
    QStringList instanceOptions;
    SupportLinks supportLinks;
    std::array<bool, 21> chooserState{true};
    int visibilityLevel = kVisibilityMedium;
    bool solveActionsOn = false;
    // The worksheets' level while problem sets show answers only.
    int savedVisibilityLevel = kVisibilityMedium;
    QString programFolder;
    QString updateAddress;
    // The language code in installer names and arguments.
    QString languageCode = QStringLiteral("en");
    bool autoUpdate = true;

    // The File and exam commands' work, which reads and builds the window's
    // workspace, and the parts of its bars, each with the state it keeps.
    ExamCommands examCommands{*this};
    FileCommands fileCommands{*this};
    ToolBarsAndMenus bars{*this};
    BarHandles &Bars() { return bars.Handles(); }
    const BarHandles &Bars() const { return bars.Handles(); }
    // Shared by both constructors: actions, menus and toolbars, each
    // stage announced to progress.
    void BuildActions(const QString &languageCode,
                      const std::function<void(const QString &)> &progress);
    void BuildMenuBar();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildSolutionMenu();
    void BuildTransformationMenu();
    void BuildExamMenu();
    void BuildHelpMenu();
    void BuildToolBars();
    void BuildStandardToolBar();
    void BuildEditorToolBar();
    void BuildMathToolBar();
    void BuildAdvancedToolBar();
    QToolButton *NewSplitButton(SplitButton button, const char *name);
    // The page's editor command of that code.
    void PageEditCommand(int code);
    // A page command that may take a while: the wait cursor shows meanwhile.
    void RunWaiting(void (Paper::*command)());
    // The bytes of a read turned into the workspace; false when nothing opened.
    bool OpenDocumentBytes(const QString &name, bool readOk, const QByteArray &bytes,
                           const QString &detail);
    // The file of a problem-set command read, and the problem set ready for
    // its pages; false when the command ends here (another instance took
    // it, or the file could not be read).
    bool OpenProblemSetSource(const QString &file, const QString &command, QDomDocument &document,
                              bool &showFirst);
    void FinishProblemSetSource(bool showFirst);
    // A new tab widget for a workspace named fileName (not saved yet), its
    // signals blocked while the first pages come.
    void StartTabs(const QString &fileName);
    // The encoding in which an old worksheet's bytes are read: asked only
    // when they are neither plain ASCII nor UTF-8; empty when cancelled.
    QByteArray ChooseTextEncoding(const QString &file, const QByteArray &bytes);

    WindowActions actions;
    ColorTable colorTable;
    FontTable fontTable;
    TabWidget *tabWidget = nullptr;
    QTimer *blinkTimer = nullptr;
    QPointer<UpdateChecker> updateChecker;
    QPointer<StartPage> startPage;
    InstanceMutex *instanceMutex = nullptr; // not owned
    // The window's place, size and state as the last run left them; empty
    // on a first run.
    QByteArray savedWindowGeometry;

    // The window's new checker on the update address, its news signals
    // joined; the caller starts it.
    UpdateChecker *NewUpdateChecker();
    void OfferDownload(const QString &question, void (ApplicationWindow::*download)());
    void DownloadInstaller(bool demos);
    // The installer at path, started where Windows programs run.
    bool StartInstaller(const QString &path);
    void ShowUpdateMessage(int code, const QString &titleWord);
};
