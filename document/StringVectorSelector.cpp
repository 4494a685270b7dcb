// A dialog that picks k different strings out of n with k drop-down boxes, no string chosen twice.
#include "document/StringVectorSelector.h"

#include "ui_StringVectorSelector.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

// Lets the user pick several different strings, one per drop-down box. The rule kept throughout is
// that each box lists its own choice and the strings no box has chosen, in sorted order. The
// constructor sets this up, and selectedString restores it after each pick by exchanging the old
// and new string in the other boxes. The strings must differ from one another, since boxes are
// told apart by the text they show.
StringVectorSelector::StringVectorSelector(QWidget *parent, const QString &title,
                                           const QStringList &strings, int takeCount)
    : QDialog(parent), ui(new Ui::StringVectorSelector)
{
    // A caller that asks for nothing, or for every string, has broken its contract.
    if (takeCount == 0)
        qFatal("StringListSelector::StringListSelector: takeCount is zero.");
    if (takeCount >= strings.size())
        qFatal("StringListSelector::StringListSelector: takeCount (%d) is greater or equal than "
               "the number of "
               "possible strings (%ld).",
               takeCount, static_cast<long>(strings.size()));
    ui->setupUi(this);
    okButton = ui->okButton;
    ui->group->setTitle(title);

    QStringList sorted = strings;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < takeCount; ++i) {
        auto *box = new QComboBox(ui->group);
        box->addItem(sorted.at(i));
        box->setCurrentIndex(0);
        ui->boxRow->addWidget(box);
        boxes.append(box);
        chosen.append(sorted.at(i));
        // textActivated is sent only for a user's pick, so changes made to the boxes in code do
        // not call the slot.
        connect(box, &QComboBox::textActivated, this, &StringVectorSelector::selectedString);
    }
    // Adds the unchosen strings: A, B, C, D with two boxes gives A, C, D and B, C, D.
    for (QComboBox *box : boxes)
        for (int i = takeCount; i < sorted.size(); ++i)
            InsertSorted(box, sorted.at(i));

    show();
    okButton->setFocus();
}

StringVectorSelector::~StringVectorSelector()
{
    delete ui;
}

// Needs a box already sorted by the same comparison; an empty box gets the text at index 0.
void StringVectorSelector::InsertSorted(QComboBox *box, const QString &text)
{
    int index = 0;
    while (index < box->count() && !(text < box->itemText(index)))
        ++index;
    box->insertItem(index, text);
}

void StringVectorSelector::selectedString(const QString &selected)
{
    int changed = -1;
    for (int i = 0; i < boxes.size() && changed < 0; ++i)
        if (boxes.at(i)->currentText() == selected)
            changed = i;
    if (changed < 0)
        return;
    // If the first box goes from A to C in that example, the other loses C and gains A, leaving A,
    // B, D.
    const QString previous = chosen.at(changed);
    for (int i = 0; i < boxes.size(); ++i) {
        if (i == changed)
            continue;
        QComboBox *box = boxes.at(i);
        const int at = box->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0) {
            // The box keeps showing its own choice while the item goes.
            const QString own = box->currentText();
            box->removeItem(at);
            // Found again by text, because removing an item above it shifts its index.
            box->setCurrentIndex(box->findText(own, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        // Picking the same string again frees nothing, so nothing is put back.
        if (previous != selected)
            InsertSorted(box, previous);
    }
    chosen[changed] = selected;
}
