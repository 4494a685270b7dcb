// A dialog that picks k different strings out of n with k drop-down boxes, no string chosen twice.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QPushButton;

namespace Ui {
class StringVectorSelector;
}

class StringVectorSelector : public QDialog
{
    Q_OBJECT
public:
    // Shows itself with takeCount boxes holding the first sorted strings;
    // the caller runs it with exec(). takeCount must be at least 1 and
    // smaller than the number of strings.
    StringVectorSelector(QWidget *parent, const QString &title, const QStringList &strings,
                         int takeCount);
    ~StringVectorSelector() override;

    // Box i's string, in box order; read after the dialog was accepted.
    QVector<QString> chosen;
    QVector<QComboBox *> boxes;
    QPushButton *okButton = nullptr;

    // Inserts text after every item not greater than it, so the box stays sorted.
    static void InsertSorted(QComboBox *box, const QString &text);

private slots:
    void selectedString(const QString &selected);

private:
    Ui::StringVectorSelector *ui;
};
