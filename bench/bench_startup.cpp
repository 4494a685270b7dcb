// Start-up of the whole program, from exec to a shown main window and back, beside a bare Qt
// window: wall time, CPU time and peak memory per start.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// Usage: bench_startup [--compare OLD_PROGRAM] [runs] [PROGRAM]
// Starts the program (by default the quelvar built beside this benchmark)
// the given number of times (default 21) with QUELVAR_QUIT_AFTER_START, on
// the offscreen platform, in a home folder of its own that a first, untimed
// start has set up as a user's would be. Each start is timed from the spawn
// to its exit: wall time, user + system CPU time and peak resident memory.
// The report gives the minimum and the median of each.
// The yardstick, bare_window (BareWindow.cpp: a Qt Widgets window with a
// menu bar, a tool bar and a text edit, shown and ended the same way), is
// started in turns with the program, so that both see the same load; a line
// gives the program's medians over the yardstick's.
// With --compare, an older build of the program is started in the same
// turns; the last line gives the ratio of the medians, the old build's over
// this one's.
// The programs inherit this benchmark's CPU affinity: run it under
// `taskset -c N` to measure on one core.

namespace {

struct Start
{
    double wall = 0.0;   // ms
    double cpu = 0.0;    // ms, user + system
    double user = 0.0;   // ms
    double system = 0.0; // ms
    double peak = 0.0;   // MiB
    int exitCode = -1;
};

double Milliseconds(const timeval &time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

// One start of program in home; exitCode -1 when it could not be started.
Start RunOnce(const QByteArray &program, const std::vector<QByteArray> &environment)
{
    Start start;
    std::vector<char *> envp;
    for (const QByteArray &entry : environment)
        envp.push_back(const_cast<char *>(entry.constData()));
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The program's diagnostics would cost the terminal's time, not its own.
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return start;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return start;
    }
    const auto end = std::chrono::steady_clock::now();
    start.wall = std::chrono::duration<double, std::milli>(end - begin).count();
    start.user = Milliseconds(usage.ru_utime);
    start.system = Milliseconds(usage.ru_stime);
    start.cpu = start.user + start.system;
    start.peak = usage.ru_maxrss / 1024.0;
    start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return start;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double Minimum(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

struct Report
{
    std::vector<double> wall, cpu, user, system, peak;
    int failures = 0;

    void Add(const Start &start)
    {
        if (start.exitCode != 0) {
            ++failures;
            return;
        }
        wall.push_back(start.wall);
        cpu.push_back(start.cpu);
        user.push_back(start.user);
        system.push_back(start.system);
        peak.push_back(start.peak);
    }
};

void Print(const char *title, const QString &program, const Report &report)
{
    std::printf("%s %s: %zu starts", title, qPrintable(program), report.wall.size());
    if (report.failures)
        std::printf(", %d FAILED", report.failures);
    std::printf("\n");
    std::printf("  wall        min %7.1f ms  median %7.1f ms\n", Minimum(report.wall),
                Median(report.wall));
    std::printf("  user+system min %7.1f ms  median %7.1f ms  (user %.1f + system %.1f)\n",
                Minimum(report.cpu), Median(report.cpu), Median(report.user),
                Median(report.system));
    std::printf("  peak memory min %7.1f MiB median %7.1f MiB\n", Minimum(report.peak),
                Median(report.peak));
}

// The environment of a user with an existing home folder, on the offscreen
// platform, asking the program to quit once its window is up.
std::vector<QByteArray> StartEnvironment(const QString &home)
{
    std::vector<QByteArray> environment;
    const QList<QByteArray> replaced{
        "HOME=",           "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
        "XDG_CACHE_HOME=", "QT_QPA_PLATFORM=", "QUELVAR_QUIT_AFTER_START="};
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const bool isReplaced =
            std::any_of(replaced.begin(), replaced.end(),
                        [&text](const QByteArray &name) { return text.startsWith(name); });
        if (!isReplaced)
            environment.push_back(text);
    }
    environment.push_back("HOME=" + QFile::encodeName(home));
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("QUELVAR_QUIT_AFTER_START=1");
    return environment;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString old;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--compare")) {
        old = arguments.at(1);
        arguments = arguments.mid(2);
    }
    const int runs = !arguments.isEmpty() ? std::max(1, arguments.at(0).toInt()) : 21;
    const QString program =
        arguments.size() > 1 ? arguments.at(1) : QStringLiteral(QUELVAR_PROGRAM_DIR "/quelvar");
    for (const QString &path : {program, old}) {
        if (!path.isEmpty() && !QFileInfo(path).isExecutable()) {
            std::fprintf(stderr, "no program at %s\n", qPrintable(path));
            return 1;
        }
    }

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no home folder for the starts\n");
        return 1;
    }
    const std::vector<QByteArray> environment = StartEnvironment(home.path());
    const QByteArray programPath = QFile::encodeName(QFileInfo(program).absoluteFilePath());
    const QByteArray oldPath =
        old.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(old).absoluteFilePath());
    const QByteArray barePath = QFile::encodeName(QStringLiteral(QUELVAR_BARE_WINDOW));

    // The first start of a user writes the settings and the data folder;
    // it is not timed, and it warms the file cache for every program.
    for (const QByteArray &path : {barePath, programPath, oldPath}) {
        if (path.isEmpty())
            continue;
        const Start first = RunOnce(path, environment);
        if (first.exitCode != 0) {
            std::fprintf(stderr, "%s ended with %d at its first start\n", path.constData(),
                         first.exitCode);
            return 1;
        }
    }

    Report own;
    Report other;
    Report bare;
    for (int run = 0; run < runs; ++run) {
        bare.Add(RunOnce(barePath, environment));
        if (!oldPath.isEmpty())
            other.Add(RunOnce(oldPath, environment));
        own.Add(RunOnce(programPath, environment));
    }
    Print("bare window", QString::fromLocal8Bit(barePath), bare);
    if (!old.isEmpty())
        Print("old build", old, other);
    Print(old.isEmpty() ? "program" : "this build", program, own);
    if (!own.wall.empty() && !bare.wall.empty())
        std::printf(
            "over the bare window: median wall %.2fx, user+system %.2fx, peak memory %.2fx\n",
            Median(own.wall) / Median(bare.wall), Median(own.cpu) / Median(bare.cpu),
            Median(own.peak) / Median(bare.peak));
    if (!old.isEmpty() && !own.wall.empty() && !other.wall.empty())
        std::printf(
            "median wall %.2fx lower than the old build's, user+system %.2fx, peak memory %.2fx\n",
            Median(other.wall) / Median(own.wall), Median(other.cpu) / Median(own.cpu),
            Median(other.peak) / Median(own.peak));
    return own.failures || other.failures || bare.failures ? 2 : 0;
}
