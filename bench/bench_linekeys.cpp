// One key on long lines and deep brackets, as the page runs it: the key, the line measured and placed, and painted.
#include "expr/Tree_Object.h"
#include "support/EditorPage.h"
#include "support/KeyScript.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Usage: bench_linekeys [keys per size]
// For sums of 10, 100 and 1,000 terms and for brackets nested 10, 40 and 80
// deep, the caret goes to the end of the line and a digit is typed and
// deleted again, key by key; each key is timed with the measuring, placing
// and painting the page does after it. The report gives the median time of
// one key per size, so that the growth with the line's size shows.

namespace {

QString SumOf(int terms)
{
    QStringList parts;
    for (int i = 0; i < terms; ++i)
        parts << (i % 2 == 0 ? QStringLiteral("+Literal a") : QStringLiteral("+Value 2"));
    return QStringLiteral("+Plus(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString NestedBrackets(int depth)
{
    return QStringLiteral("+Parenthesis(").repeated(depth) +
           QStringLiteral("+Plus(+Literal x, +Value 1)") + QStringLiteral(")").repeated(depth);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The median time of one key in microseconds.
double TimeKeys(const QString &tree, int keys)
{
    EditorPage page(tree);
    page.line->PlaceCursorAtEnd();
    const KeyInput digit = KeyScript::Typed(QLatin1Char('2'));
    const KeyInput backspace = KeyScript::Named(QStringLiteral("Backspace"));
    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const auto start = std::chrono::steady_clock::now();
        page.line->HandleKey(i % 2 == 0 ? digit : backspace);
        page.Layout();
        page.Painted();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return Median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(2, atoi(argv[1])) : 20;
    std::printf("median time of one key (typed or deleted), with measuring and painting, %d keys each\n",
                keys);
    double first = 0.0;
    for (int terms : {10, 100, 1000}) {
        const double median = TimeKeys(SumOf(terms), keys);
        if (terms == 10)
            first = median;
        std::printf("sum of %4d terms:      %10.1f us  (%.1fx the 10-term sum)\n", terms, median,
                    first > 0 ? median / first : 0.0);
    }
    for (int depth : {10, 40, 80}) {
        const double median = TimeKeys(NestedBrackets(depth), depth >= 80 ? std::min(keys, 6) : keys);
        std::printf("brackets %2d deep:      %10.1f us\n", depth, median);
    }
    return 0;
}
