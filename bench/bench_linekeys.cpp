// One key on long lines and deep brackets, as the page runs it: the key, the line measured and
// placed, and painted.
#include "expr/Tree_Object.h"
#include "support/EditorPage.h"
#include "support/KeyScript.h"

#include <QGuiApplication>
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
// one key per size, so that the growth with the line's size shows, and of
// its three phases: the key itself (with the measuring the page asks for
// while the key is handled), measuring and placing, and painting the view.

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

struct KeyTimes
{
    double total = 0.0;
    double key = 0.0;
    double layout = 0.0;
    double paint = 0.0;
};

// The median times of one key in microseconds, whole and by phase.
KeyTimes TimeKeys(const QString &tree, int keys)
{
    EditorPage page(tree);
    page.line->PlaceCursorAtEnd();
    const KeyInput digit = KeyScript::Typed(QLatin1Char('2'));
    const KeyInput backspace = KeyScript::Named(QStringLiteral("Backspace"));
    std::vector<double> totals, keyTimes, layouts, paints;
    using Clock = std::chrono::steady_clock;
    const auto micro = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    };
    for (int i = 0; i < keys; ++i) {
        const auto start = Clock::now();
        page.line->HandleKey(i % 2 == 0 ? digit : backspace);
        const auto keyed = Clock::now();
        page.Layout();
        const auto placed = Clock::now();
        page.Painted();
        const auto end = Clock::now();
        totals.push_back(micro(start, end));
        keyTimes.push_back(micro(start, keyed));
        layouts.push_back(micro(keyed, placed));
        paints.push_back(micro(placed, end));
    }
    return {Median(totals), Median(keyTimes), Median(layouts), Median(paints)};
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(2, atoi(argv[1])) : 20;
    std::printf(
        "median time of one key (typed or deleted) in microseconds, with the measuring and\n"
        "painting the page does after it, %d keys each\n",
        keys);
    std::printf("%-22s %10s %21s %10s %10s %10s\n", "", "key in all", "", "key", "measure",
                "paint");
    const auto report = [](const char *label, const KeyTimes &times, double first) {
        char growth[32] = "";
        if (first > 0)
            std::snprintf(growth, sizeof growth, "(%.1fx the first)", times.total / first);
        std::printf("%-22s %10.1f %21s %10.1f %10.1f %10.1f\n", label, times.total, growth,
                    times.key, times.layout, times.paint);
    };
    double first = 0.0;
    for (int terms : {10, 100, 1000}) {
        const KeyTimes times = TimeKeys(SumOf(terms), keys);
        if (terms == 10)
            first = times.total;
        report(qPrintable(QStringLiteral("sum of %1 terms").arg(terms)), times, first);
    }
    first = 0.0;
    for (int depth : {10, 40, 80}) {
        const KeyTimes times =
            TimeKeys(NestedBrackets(depth), depth >= 80 ? std::min(keys, 6) : keys);
        if (depth == 10)
            first = times.total;
        report(qPrintable(QStringLiteral("brackets %1 deep").arg(depth)), times, first);
    }
    return 0;
}
