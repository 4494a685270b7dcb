// The "Information" tab of a problem set or exam: its title, its introduction and the default
// number of answers.
#include "document/exam/ProblemPaperZero.h"

#include "app/PackageValues.h"
#include "document/PageWindow.h"
#include "document/exam/DefaultTextEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTextCursor>

namespace {

// Shows the title and introduction of a problem set and, while editing, a spin box for the default
// number of answers. An editing page uses text boxes and a viewing page labels; most methods
// branch on which of the two was made. Changes in a text box come back through its signal to
// TextChanged, which fits the box, marks the window as changed and lays the page out. The spin box
// writes to the package's values, except when SetAnswerCount sets it from code.
const char *const kAnswersKey = "editor/advanced/answers";

int PackageAnswerCount()
{
    return PackageValues()[QLatin1String(kAnswersKey)].toInt();
}

QFont PageFont(const QString &family, int points)
{
    QFont font(family, points, QFont::Normal, false);
    return font;
}

// Equal minimum and maximum sizes pin the widget, and resize applies the size at once, so that
// Layout can read the height straight away.
void FixSize(QWidget *widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumSize(width, height);
    widget->resize(width, height);
}

} // namespace

// Makes either the edit boxes with the answer box or the two labels, never both. The signals are
// connected after the first values are set, so that building the page does not count as a change
// by the teacher.
ProblemPaperZero::ProblemPaperZero(QWidget *parent, PageWindow *window, bool editable)
    : Paper(parent, window)
{
    leftMargin = 150;
    this->editable = editable;
    if (editable) {
        const char *comment =
            "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.";
        titleEdit = new DefaultTextEdit(this, tr("Enter the exam title here.", comment));
        introEdit = new DefaultTextEdit(this, tr("Enter the exam introduction here.", comment));

        titleEdit->setFont(PageFont(QStringLiteral("SanSerif"), 14));
        // Tab leaves the one-line title for the next control, whereas in the introduction, set to
        // false below, it types a tab into the text.
        titleEdit->setTabChangesFocus(true);
        FixSize(titleEdit, 600, 32);
        titleEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        titleEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(titleEdit, &QTextEdit::textChanged, this, &ProblemPaperZero::titleChanged);

        introEdit->setFont(PageFont(QStringLiteral("SanSerif"), 10));
        introEdit->setTabChangesFocus(false);
        FixSize(introEdit, 600, 250);
        introEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        introEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        introEdit->hasMinimumHeight = true;
        introEdit->minimumHeight = 250;
        connect(introEdit, &QTextEdit::textChanged, this, &ProblemPaperZero::introChanged);

        answerBox = new QGroupBox(viewport());
        auto *row = new QHBoxLayout(answerBox);
        auto *label = new QLabel(tr("Default number of answers per problem:"), answerBox);
        label->setFont(PageFont(QStringLiteral("SanSerif"), 10));
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        colours.setColor(QPalette::Window, Qt::white);
        label->setPalette(colours);
        answerSpin = new QSpinBox(answerBox);
        answerSpin->setRange(0, 9);
        // The spin box clamps to its range of 0 to 9 while answerCount below takes the number as
        // it is: a package number of 12 shows as 9.
        answerSpin->setValue(PackageAnswerCount());
        row->addWidget(label);
        row->addWidget(answerSpin);
        row->addSpacing(0);
        answerBox->setAutoFillBackground(true);
        QPalette boxColours = answerBox->palette();
        boxColours.setColor(QPalette::Window, Qt::white);
        answerBox->setPalette(boxColours);
        answerBox->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid black; }"));
        answerBox->setMinimumSize(330, 45);
        answerBox->adjustSize();
        answerCount = PackageAnswerCount();
        connect(answerSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &ProblemPaperZero::answerCountChanged);

        // Only starting places: the Layout call at the end moves everything below the title.
        AddChild(titleEdit, 30, 30);
        AddChild(introEdit, 30, 100);
        AddChild(answerBox, 30, 365);
    } else {
        titleLabel = new QLabel(viewport());
        introLabel = new QLabel(viewport());
        titleLabel->setFont(PageFont(QStringLiteral("Arial"), 14));
        FixSize(titleLabel, 600, 32);
        introLabel->setFont(PageFont(QStringLiteral("Arial"), 10));
        FixSize(introLabel, 600, 250);
        introLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        introLabel->setWordWrap(true);
        for (QLabel *label : {titleLabel, introLabel}) {
            label->setAutoFillBackground(true);
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, Qt::white);
            label->setPalette(colours);
        }
        AddChild(titleLabel, 30, 30);
        AddChild(introLabel, 30, 100);
        clearFocus();
        // Neither Tab nor a click can bring the focus to a viewing page, since there is nothing on
        // it to type into.
        setFocusPolicy(Qt::NoFocus);
        viewport()->setFocusPolicy(Qt::NoFocus);
    }
    Layout();
}

void ProblemPaperZero::UpdateActions() {}

// Empties the two texts and leaves the number of answers alone. A viewing page keeps what it
// shows.
void ProblemPaperZero::NewProblem()
{
    if (!editable)
        return;
    titleEdit->clear();
    introEdit->clear();
    Layout();
}

// Adds nothing to the element; the texts can be had from Title and Introduction.
void ProblemPaperZero::SaveXml(QDomDocument &document, QDomElement &parent)
{
    Q_UNUSED(document);
    Q_UNUSED(parent);
}

void ProblemPaperZero::Layout()
{
    if (titleEdit) {
        const QPoint title = ChildPos(titleEdit);
        // Each part hangs 15 below the one above, using its present height. With the title at 30
        // and 32 high, the introduction goes to 30 + 32 + 15 = 77, and at 250 high it puts the
        // answer box at 77 + 250 + 15 = 342.
        MoveChild(introEdit, 30, title.y() + titleEdit->height() + 15);
        const QPoint intro = ChildPos(introEdit);
        MoveChild(answerBox, 30, intro.y() + introEdit->height() + 15);
        const QPoint box = ChildPos(answerBox);
        ResizeContents(ContentsWidth(), box.y() + answerBox->height() + 10);
    } else {
        const QPoint title = ChildPos(titleLabel);
        MoveChild(introLabel, 30, title.y() + titleLabel->height() + 15);
        const QPoint intro = ChildPos(introLabel);
        ResizeContents(ContentsWidth(), intro.y() + introLabel->height() + 10);
    }
}

// An edit box announces the new text itself, and titleChanged does the layout, so this returns
// early. A label sends no such signal and needs the call to Layout here.
void ProblemPaperZero::SetTitle(const QString &text)
{
    if (titleEdit) {
        titleEdit->setPlainText(text);
        return;
    }
    titleLabel->setText(text);
    Layout();
}

void ProblemPaperZero::SetIntroduction(const QString &text)
{
    if (introEdit) {
        introEdit->setPlainText(text);
        return;
    }
    introLabel->setText(text);
    Layout();
}

QString ProblemPaperZero::Title() const
{
    return titleEdit ? titleEdit->toPlainText() : titleLabel->text();
}

QString ProblemPaperZero::Introduction() const
{
    return introEdit ? introEdit->toPlainText() : introLabel->text();
}

void ProblemPaperZero::TextChanged(DefaultTextEdit *box)
{
    // Fitting comes before Layout, which places the parts below by this box's height.
    box->FitToText();
    if (mainWindow)
        mainWindow->MarkChanged();
    Layout();
    viewport()->update();
    box->viewport()->update();
}

void ProblemPaperZero::titleChanged()
{
    if (!titleEdit)
        return;
    TextChanged(titleEdit);
    titleEdit->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
}

void ProblemPaperZero::introChanged()
{
    if (introEdit)
        TextChanged(introEdit);
}

void ProblemPaperZero::answerCountChanged(int newValue)
{
    // A value set from code must not overwrite the package's number or mark the window as changed.
    // The flag holds for one signal and is cleared at the end.
    if (!loadingCount) {
        PackageValues()[QLatin1String(kAnswersKey)] = newValue;
        answerCount = newValue;
        if (mainWindow) {
            mainWindow->MarkChanged();
            mainWindow->SetDefaultAnswers(newValue);
        }
    }
    loadingCount = false;
}

// Shows a number without treating it as the teacher's change. answerCount takes n even outside the
// spin box's range, and on a page without a spin box that is all that happens.
void ProblemPaperZero::SetAnswerCount(int n)
{
    answerCount = n;
    if (answerSpin && answerSpin->value() != n) {
        // setValue emits valueChanged before it returns, so the flag has to be up first. Going
        // from 4 to 6, answerCountChanged runs inside the call, sees the flag, and stores nothing.
        loadingCount = true;
        answerSpin->setValue(n);
        // A value outside the spin box's range may leave it unchanged, and
        // then no signal clears the flag.
        loadingCount = false;
    }
}

// Typing on the page itself goes to the end of the title, and the focus moves there, so that the
// following keys reach the box directly.
void ProblemPaperZero::keyPressEvent(QKeyEvent *event)
{
    if (!editable)
        return;
    const int key = event->key();
    // Keys that produce no text, such as the arrows, are dropped here, as they would only pull the
    // focus into the title.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_CapsLock || key == Qt::Key_unknown || event->text().isEmpty())
        return;
    titleEdit->setFocus();
    titleEdit->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
    titleEdit->insertPlainText(event->text());
}

void ProblemPaperZero::drawContents(QPainter *painter, int cx, int cy, int cw, int ch)
{
    painter->fillRect(cx, cy, cw, ch, Qt::white);
}

void ProblemPaperZero::contentsMousePressEvent(QMouseEvent *event)
{
    // A viewing page ignores clicks altogether and does not pass them to the base class.
    if (editable)
        Paper::contentsMousePressEvent(event);
}

void ProblemPaperZero::contentsMouseDoubleClickEvent(QMouseEvent *event)
{
    if (editable)
        Paper::contentsMouseDoubleClickEvent(event);
}

void ProblemPaperZero::Print(QPainter &painter, QPrinter &, PrintSetup &)
{
    // The cast gives both branches of the choice one type, as an edit box and a label have only
    // the base class in common.
    const QWidget *title = titleEdit ? static_cast<QWidget *>(titleEdit) : titleLabel;
    const QWidget *intro = introEdit ? static_cast<QWidget *>(introEdit) : introLabel;
    painter.setFont(PageFont(QStringLiteral("Arial"), 14));
    // The text is drawn anew, not the widget, wrapped to the rectangle the widget takes on the
    // page. Prompts and the answer box therefore stay off the paper.
    painter.drawText(QRect(ChildPos(title), title->size()), Qt::AlignLeft | Qt::TextWordWrap,
                     Title());
    painter.setFont(PageFont(QStringLiteral("Arial"), 10));
    painter.drawText(QRect(ChildPos(intro), intro->size()), Qt::AlignLeft | Qt::TextWordWrap,
                     Introduction());
}

void ProblemPaperZero::PrintWithExplanations(QPainter &painter, QPrinter &printer,
                                             PrintSetup &setup)
{
    Print(painter, printer, setup);
}
