// The string vector selector: k boxes out of n strings, never the same string twice.
#include "document/StringVectorSelector.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Lists the entries in the order the box shows them, so a comparison checks the sorting as well as
// the contents.
QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Picks text in the box as the user does, through its activation.
void Choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY(index >= 0);
    // Setting the index from code does not emit textActivated, which Qt reserves for the user's
    // own choice. Both steps are needed: the index changes what the box shows, and the signal
    // tells the dialog about it.
    box->setCurrentIndex(index);
    emit box->textActivated(text);
}

} // namespace

// The tests watch one rule: a string is either shown by one box or free, and each box lists its
// own string plus the free ones in sorted order. A choice therefore changes the lists of the other
// boxes too, and chosen has to follow the boxes index by index.
class TestStringVectorSelector : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheFirstSortedStrings();
    void choosingMovesTheStringBetweenBoxes();
    void rechoosingTheShownStringChangesNothing();
    void insertSortedKeepsOrder_data();
    void insertSortedKeepsOrder();
    void threeBoxesStayDisjoint();
};

void TestStringVectorSelector::startsWithTheFirstSortedStrings()
{
    // Sorted, the strings are x, y and z. The two boxes take x and y, z stays free, and so both
    // lists contain z.
    StringVectorSelector dialog(nullptr, QStringLiteral("Solve for"), {"z", "x", "y"}, 2);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.boxes.size(), 2);
    QCOMPARE(dialog.boxes.at(0)->currentText(), QStringLiteral("x"));
    QCOMPARE(dialog.boxes.at(1)->currentText(), QStringLiteral("y"));
    QCOMPARE(Items(dialog.boxes.at(0)), QStringList({"x", "z"}));
    QCOMPARE(Items(dialog.boxes.at(1)), QStringList({"y", "z"}));
    QCOMPARE(dialog.chosen, QVector<QString>({"x", "y"}));
    QVERIFY(dialog.minimumWidth() >= 300);
    QCOMPARE(dialog.okButton->text(), QStringLiteral("OK"));
}

void TestStringVectorSelector::choosingMovesTheStringBetweenBoxes()
{
    StringVectorSelector dialog(nullptr, QStringLiteral("Solve for"), {"z", "x", "y"}, 2);
    // Taking z in box 0 sets x free, so box 0 keeps both entries while box 1 swaps z for x.
    Choose(dialog.boxes.at(0), QStringLiteral("z"));
    QCOMPARE(dialog.chosen, QVector<QString>({"z", "y"}));
    QCOMPARE(Items(dialog.boxes.at(0)), QStringList({"x", "z"}));
    // Box 1 loses z, gets x back and still shows y.
    QCOMPARE(Items(dialog.boxes.at(1)), QStringList({"x", "y"}));
    QCOMPARE(dialog.boxes.at(1)->currentText(), QStringLiteral("y"));
    dialog.okButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestStringVectorSelector::rechoosingTheShownStringChangesNothing()
{
    StringVectorSelector dialog(nullptr, QStringLiteral("Solve for"), {"b", "a", "c", "d"}, 2);
    // The sorted strings a, b, c and d leave c and d free, so the lists at the start are a, c, d
    // and b, c, d.
    const QStringList first = Items(dialog.boxes.at(0));
    const QStringList second = Items(dialog.boxes.at(1));
    // Box 1 already shows b. Treating this as a move could add b to the other box or enter it
    // twice.
    Choose(dialog.boxes.at(1), QStringLiteral("b"));
    QCOMPARE(Items(dialog.boxes.at(0)), first);
    QCOMPARE(Items(dialog.boxes.at(1)), second);
    QCOMPARE(dialog.chosen, QVector<QString>({"a", "b"}));
}

void TestStringVectorSelector::insertSortedKeepsOrder_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("middle") << QStringList{"a", "c"} << "b" << QStringList{"a", "b", "c"};
    QTest::newRow("first") << QStringList{"b", "c"} << "a" << QStringList{"a", "b", "c"};
    QTest::newRow("last") << QStringList{"a", "b"} << "c" << QStringList{"a", "b", "c"};
    QTest::newRow("empty") << QStringList() << "a" << QStringList{"a"};
    // An equal text is inserted and not dropped, so the function itself does not keep the entries
    // unique.
    QTest::newRow("after equals") << QStringList{"a", "b", "c"} << "b" << QStringList{"a", "b", "b", "c"};
    // The order follows character codes and not the alphabet of a language: B is 66, C is 67 and a
    // is 97, so C goes between B and a.
    QTest::newRow("capitals first") << QStringList{"B", "a"} << "C" << QStringList{"B", "C", "a"};
    // clang-format on
}

void TestStringVectorSelector::insertSortedKeepsOrder()
{
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QComboBox box;
    box.addItems(items);
    StringVectorSelector::InsertSorted(&box, text);
    QCOMPARE(Items(&box), expected);
}

void TestStringVectorSelector::threeBoxesStayDisjoint()
{
    StringVectorSelector dialog(nullptr, QStringLiteral("Solve for"), {"u", "v", "w", "x", "y"}, 3);
    // The boxes start with u, v and w. This choice frees w for box 0, whose choice then frees u
    // for box 1, so the three calls work only in this order. At the end v and x are free.
    Choose(dialog.boxes.at(2), QStringLiteral("y"));
    Choose(dialog.boxes.at(0), QStringLiteral("w"));
    Choose(dialog.boxes.at(1), QStringLiteral("u"));
    QCOMPARE(dialog.chosen, QVector<QString>({"w", "u", "y"}));
    for (int i = 0; i < 3; ++i) {
        const QStringList items = Items(dialog.boxes.at(i));
        QCOMPARE(dialog.boxes.at(i)->currentText(), dialog.chosen.at(i));
        // Its own choice and the free strings v and x, in order.
        QStringList expected = {"v", "x", dialog.chosen.at(i)};
        // The box's own string was appended last and has to be sorted in: box 0 expects v, w, x,
        // box 1 expects u, v, x and box 2 expects v, x, y.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(items, expected);
    }
}

QTEST_MAIN(TestStringVectorSelector)
#include "tst_stringvectorselector.moc"
