// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of whole processes and of the window, each a median over repeats:
//   - veltrano-curve as a process on the start-up path;
//   - the window's start to its first painted frame, from the process's start and from main();
//   - one full run in the window, with the star view's repaints;
//   - the window's peak resident memory, and its resident memory after 1 and after 100 runs;
//   - a paced run at each tempo, and at "normal" in full screen: the crossing time against the
//     nominal one, the step interval's median, 99th percentile and maximum, and the processor
//     time as a share of the wall time;
//   - the memory of 200 runs kept on the curve panel, and the peak of saving their table.
//
//   veltrano-window-bench [--repeats N] [--window-runs N] [--start-only] [--smoke]
//   veltrano-window-bench --kept-runs N     (only the figure of N kept runs)
//
// --start-only prints the start figures and nothing else, for work on the start. --smoke goes
// through every figure once, as briefly as it can (one repeat, two runs, two kept runs, the
// paced runs at "schnell" and "sofort" only, full screen at "sofort"): a check that the
// benchmark still works, whose figures mean little.
//
// The window runs on the offscreen platform with a 1920 x 1080 screen at 96 dpi, shown
// maximised as the program shows it. Each start is a process of its own (this program started
// again with --child-first-frame), so the start is cold for the program though warm for the disk
// cache; the runs and the memory figures come from one further process (--child-runs), used as
// a user would.

#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

// CLOCK_MONOTONIC is one clock for all processes of the machine, so a child's readings can be
// set against the moment its parent started it.
long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A line "VmRSS:    12345 kB" of /proc/self/status, in kB.
long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    return -1;
}

// User and system time of this process so far, in seconds.
double processorSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// ---------------------------------------------------------------------------------------------
// Child: start the window and stop at its first painted frame.

class FirstPaint : public QObject
{
  public:
    long long frameNs = 0;
    double frameCpu = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && frameNs == 0 && watched->isWidgetType()) {
            frameNs = -1;
            // Everything of one frame is painted and put on the screen within the handling of
            // one event; what is queued now runs once that frame is complete.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    frameNs = nowNs();
                    frameCpu = processorSeconds();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

int firstFrame(int argc, char** argv)
{
    const long long mainNs = nowNs();
    QApplication app(argc, argv);
    const long long appNs = nowNs();
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaint probe;
    app.installEventFilter(&probe);
    TForm1 form; // as the program's start builds it
    const long long formNs = nowNs();
    form.showMaximized();
    app.exec();
    std::printf("main %lld app %lld form %lld frame %lld cpu %.3f size %dx%d\n", mainNs, appNs,
                formNs, probe.frameNs, probe.frameCpu * 1000, form.width(), form.height());
    return probe.frameNs > 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// Child: runs of the start-up path in the shown window, and the memory they leave.

class PaintCounter : public QObject
{
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The window shown maximised, the information page closed as the user does first, at "sofort":
// the run as fast as the machine can.
void showAtSofort(TForm1& form)
{
    form.showMaximized();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.ui.Button9->click();
    form.ui.RadioButton14->click();
    QCoreApplication::processEvents();
}

int runs(int argc, char** argv, int count)
{
    QApplication app(argc, argv);
    TForm1 form;
    showAtSofort(form);

    PaintCounter view;
    form.ui.Image3->installEventFilter(&view);
    std::vector<double> wallMs, paints;
    long rssAfterFirst = 0;
    int steps = 0;
    for (int i = 1; i <= count; ++i) {
        const int stepsBefore = form.behaviour.stepCount();
        const int paintsBefore = view.paints;
        QElapsedTimer clock;
        clock.start();
        form.ui.Button1->click(); // "X": an empty curve panel, and an empty table of its steps
        form.ui.Button3->click(); // returns when the run has ended
        wallMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents(); // the main loop between two runs
        paints.push_back(view.paints - paintsBefore);
        steps = form.behaviour.stepCount() - stepsBefore;
        if (i == 1)
            rssAfterFirst = statusKb("VmRSS");
    }
    const long rssAfterAll = statusKb("VmRSS");
    std::printf("steps %d first %.3f median %.3f min %.3f max %.3f paints %.0f rss1 %ld rssN %ld "
                "hwm %ld\n",
                steps, wallMs.front(), median(wallMs),
                *std::min_element(wallMs.begin(), wallMs.end()),
                *std::max_element(wallMs.begin(), wallMs.end()), median(paints), rssAfterFirst,
                rssAfterAll, statusKb("VmHWM"));
    return 0;
}

// Child: runs that stay on the curve panel, as in a lesson that never clears it, then their table
// saved ("Kurve als Tabelle speichern …"): the memory the kept runs hold, and the peak of the save.
int keptRuns(int argc, char** argv, int count)
{
    QApplication app(argc, argv);
    TForm1 form;
    showAtSofort(form);
    const long before = statusKb("VmRSS");
    for (int i = 1; i <= count; ++i) {
        form.ui.Button3->click();
        QCoreApplication::processEvents();
    }
    const long after = statusKb("VmRSS");
    const long peakRuns = statusKb("VmHWM");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kurve.csv"));
    form.chooseSaveFile = [&file](const QString&, const QString&) { return file; };
    QString warning;
    form.showWarning = [&warning](const QString& message) { warning = message; };
    form.behaviour.SaveCurveTableClick();
    if (!warning.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(warning));
        return 1;
    }
    std::printf("kept %d rss0 %ld rssN %ld hwmRuns %ld hwmSave %ld table %lld\n", count, before,
                after, peakRuns, statusKb("VmHWM"), static_cast<long long>(QFileInfo(file).size()));
    return 0;
}

// One run of the start-up path at a tempo (0 langsam ... 3 sofort): when each step was taken,
// and the processor time of the whole run, repaints included.
int pacedRun(int argc, char** argv, int tempo, bool fullScreen)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.showMaximized();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.ui.Button9->click();
    if (fullScreen) {
        form.ui.Button17->click(); // "Vollbild"
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    QAbstractButton* tempi[] = {form.ui.RadioButton11, form.ui.RadioButton12, form.ui.RadioButton13,
                                form.ui.RadioButton14};
    tempi[tempo]->click();
    QCoreApplication::processEvents();

    std::vector<long long> stepNs;
    stepNs.reserve(2000);
    form.behaviour.setStepObserver([&] { stepNs.push_back(nowNs()); });
    const double cpu0 = processorSeconds();
    const long long wall0 = nowNs();
    form.ui.Button3->click(); // returns when the run has ended
    const long long wall = nowNs() - wall0;
    const double cpu = processorSeconds() - cpu0;

    std::vector<double> intervalMs;
    for (std::size_t i = 1; i < stepNs.size(); ++i)
        intervalMs.push_back(static_cast<double>(stepNs[i] - stepNs[i - 1]) / 1e6);
    std::sort(intervalMs.begin(), intervalMs.end());
    const double p99 = intervalMs.empty() ? 0 : intervalMs[(intervalMs.size() * 99) / 100];
    std::printf("steps %zu crossing %.3f median %.3f p99 %.3f max %.3f cpu %.4f wall %.3f\n",
                stepNs.size(), static_cast<double>(stepNs.back() - stepNs.front()) / 1e9,
                median(intervalMs), p99, intervalMs.empty() ? 0 : intervalMs.back(), cpu,
                static_cast<double>(wall) / 1e9);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Parent

struct Child {
    long long startNs = 0;
    long long endNs = 0;
    std::string out;
    int status = -1;
};

// Starts a program and waits for it; its standard output is kept, or dropped.
Child spawnAndWait(const std::vector<std::string>& args, bool keepOutput)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keepOutput) {
        if (pipe(fds) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        // The platform's notes on standard error come along and are shown only on a failure.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
    } else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    Child child;
    pid_t pid = 0;
    child.startNs = nowNs();
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "veltrano-window-bench: cannot start %s: %s\n", argv[0],
                     std::strerror(rc));
        std::exit(1);
    }
    if (keepOutput) {
        close(fds[1]);
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                child.out.append(buffer, static_cast<std::size_t>(n));
        close(fds[0]);
    }
    while (waitpid(pid, &child.status, 0) < 0 && errno == EINTR) {
    }
    child.endNs = nowNs();
    if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != 0) {
        std::fprintf(stderr, "veltrano-window-bench: %s failed\n%s", argv[0], child.out.c_str());
        std::exit(1);
    }
    return child;
}

std::string selfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "veltrano-window-bench";
    path[n] = '\0';
    return path;
}

// The offscreen platform with one screen of a common desktop size, for every child. The screen's
// file is written once per process, however many figures ask for it.
void useOffscreenScreen()
{
    static char file[] = "/tmp/veltrano-bench-screen-XXXXXX";
    static bool written = false;
    if (written)
        return;
    written = true;
    const int fd = mkstemp(file);
    const char json[] = R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                        R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    if (fd < 0 || write(fd, json, sizeof json - 1) != static_cast<ssize_t>(sizeof json - 1)) {
        std::perror("veltrano-window-bench: screen file");
        std::exit(1);
    }
    close(fd);
    setenv("QT_QPA_PLATFORM", (std::string("offscreen:configfile=") + file).c_str(), 1);
    std::atexit([] { unlink(file); });
}

// The tempi: a paced run of the start-up path each, in a process of its own.
int pacedFigures(const std::string& self, bool smoke)
{
    const char* names[] = {"langsam", "normal", "schnell", "sofort"};
    const double nominalMs[] = {20.0, 8.0, 2.5, 0.0};
    std::printf("paced runs in the window (start-up path; crossing = first to last step)\n");
    // The four tempi in the window, then "normal" in full screen on the 1920 x 1080 screen (in a
    // smoke run the two fast tempi, then "sofort" in full screen).
    for (int row = smoke ? 2 : 0; row < 5; ++row) {
        const int tempo = row < 4 ? row : smoke ? 3 : 1;
        const bool full = row == 4;
        const Child c = spawnAndWait(
            {self, "--child-paced", std::to_string(tempo), full ? "full" : "window"}, true);
        std::size_t steps = 0;
        double crossing = 0, med = 0, p99 = 0, hi = 0, cpu = 0, wall = 0;
        const char* line = std::strstr(c.out.c_str(), "steps ");
        if (!line ||
            std::sscanf(line, "steps %zu crossing %lf median %lf p99 %lf max %lf cpu %lf wall %lf",
                        &steps, &crossing, &med, &p99, &hi, &cpu, &wall) != 7) {
            std::fprintf(stderr, "veltrano-window-bench: unexpected output: %s\n", c.out.c_str());
            return 1;
        }
        const double nominal = static_cast<double>(steps - 1) * nominalMs[tempo] / 1000;
        const std::string name = std::string(names[tempo]) + (full ? ", full screen" : "");
        std::printf("  %-8s crossing %7.3f s", name.c_str(), crossing);
        if (nominal > 0)
            std::printf(" (nominal %.3f s, ratio %.4f; target within 3 %%)", nominal,
                        crossing / nominal);
        std::printf("\n           step interval median %.3f ms, p99 %.3f ms, max %.3f ms", med, p99,
                    hi);
        if (nominal > 0)
            std::printf(" (target p99 <= %.1f ms)", nominalMs[tempo] + 4);
        std::printf("\n           processor %.1f %% of one core over the run's %.3f s%s\n",
                    100 * cpu / wall, wall,
                    tempo != 1 ? ""
                    : full     ? " (target <= 30 %)"
                               : " (target <= 15 %)");
    }
    return 0;
}

// Memory of runs kept on the curve panel, per run, and the peak of saving their table.
int keptFigures(const std::string& self, int count)
{
    useOffscreenScreen();
    const Child r = spawnAndWait({self, "--child-kept", std::to_string(count)}, true);
    long rss0 = 0, rssN = 0, hwmRuns = 0, hwmSave = 0;
    long long table = 0;
    int kept = 0;
    const char* line = std::strstr(r.out.c_str(), "kept ");
    if (!line || std::sscanf(line, "kept %d rss0 %ld rssN %ld hwmRuns %ld hwmSave %ld table %lld",
                             &kept, &rss0, &rssN, &hwmRuns, &hwmSave, &table) != 6) {
        std::fprintf(stderr, "veltrano-window-bench: unexpected output: %s\n", r.out.c_str());
        return 1;
    }
    std::printf("runs kept on the curve panel (start-up path, %d runs, never cleared)\n", kept);
    std::printf("  resident before / after the runs        %7.1f / %.1f MB   (%.1f kB per run)\n",
                static_cast<double>(rss0) / 1024, static_cast<double>(rssN) / 1024,
                static_cast<double>(rssN - rss0) / kept);
    std::printf("  peak resident after the runs / the save %7.1f / %.1f MB   (table %.1f MB)\n",
                static_cast<double>(hwmRuns) / 1024, static_cast<double>(hwmSave) / 1024,
                static_cast<double>(table) / (1024 * 1024));
    return 0;
}

int harness(int repeats, int runCount, int keptCount, bool startOnly, bool smoke)
{
    useOffscreenScreen();
    const std::string self = selfPath();
    // veltrano-curve lies in the build's top folder, one above this program's.
    const std::string curve = self.substr(0, self.rfind('/') + 1) + "../veltrano-curve";

    // veltrano-curve: the whole process, its CSV written to /dev/null.
    std::vector<double> curveMs;
    for (int i = 0; i < repeats; ++i) {
        const Child c = spawnAndWait({curve, "--path", "25", "280", "1168", "-380"}, false);
        curveMs.push_back(static_cast<double>(c.endNs - c.startNs) / 1e6);
    }
    std::printf("veltrano-curve --path 25 280 1168 -380 (whole process, %d runs)\n", repeats);
    std::printf("  wall time                        median %7.1f ms   (min %.1f, max %.1f)\n",
                median(curveMs), *std::min_element(curveMs.begin(), curveMs.end()),
                *std::max_element(curveMs.begin(), curveMs.end()));

    // The window's start, one process per repeat.
    std::vector<double> fromStart, fromMain, appMs, formMs, showMs, cpuMs;
    std::string size;
    for (int i = 0; i < repeats; ++i) {
        const Child c = spawnAndWait({self, "--child-first-frame"}, true);
        long long mainNs = 0, appNs = 0, formNs = 0, frameNs = 0;
        double cpu = 0;
        char sz[32] = "";
        const char* line = std::strstr(c.out.c_str(), "main ");
        if (!line || std::sscanf(line, "main %lld app %lld form %lld frame %lld cpu %lf size %31s",
                                 &mainNs, &appNs, &formNs, &frameNs, &cpu, sz) != 6) {
            std::fprintf(stderr, "veltrano-window-bench: unexpected output: %s\n", c.out.c_str());
            return 1;
        }
        size = sz;
        fromStart.push_back(static_cast<double>(frameNs - c.startNs) / 1e6);
        fromMain.push_back(static_cast<double>(frameNs - mainNs) / 1e6);
        appMs.push_back(static_cast<double>(appNs - mainNs) / 1e6);
        formMs.push_back(static_cast<double>(formNs - appNs) / 1e6);
        showMs.push_back(static_cast<double>(frameNs - formNs) / 1e6);
        cpuMs.push_back(cpu);
    }
    std::printf("window start to its first painted frame (offscreen, maximised %s, %d "
                "processes)\n",
                size.c_str(), repeats);
    std::printf("  process start to first frame     median %7.1f ms   (target < 300 ms; min "
                "%.1f, max %.1f)\n",
                median(fromStart), *std::min_element(fromStart.begin(), fromStart.end()),
                *std::max_element(fromStart.begin(), fromStart.end()));
    std::printf("  main() to first frame            median %7.1f ms\n", median(fromMain));
    std::printf("    application object             median %7.1f ms\n", median(appMs));
    std::printf("    window built (layout, pictures) median %6.1f ms\n", median(formMs));
    std::printf("    shown and painted              median %7.1f ms\n", median(showMs));
    // Wall time grows with whatever else the machine runs; the processor time much less so.
    std::printf("  processor time to first frame    median %7.1f ms   (user and system)\n",
                median(cpuMs));
    if (startOnly)
        return 0;

    // Runs and memory, in one process used as a user would.
    const Child r = spawnAndWait({self, "--child-runs", std::to_string(runCount)}, true);
    int steps = 0;
    double first = 0, med = 0, lo = 0, hi = 0, paints = 0;
    long rss1 = 0, rssN = 0, hwm = 0;
    const char* line = std::strstr(r.out.c_str(), "steps ");
    if (!line ||
        std::sscanf(line,
                    "steps %d first %lf median %lf min %lf max %lf paints %lf rss1 %ld rssN %ld "
                    "hwm %ld",
                    &steps, &first, &med, &lo, &hi, &paints, &rss1, &rssN, &hwm) != 9) {
        std::fprintf(stderr, "veltrano-window-bench: unexpected output: %s\n", r.out.c_str());
        return 1;
    }
    std::printf("one full run in the window (start-up path, %d steps, %d runs)\n", steps, runCount);
    std::printf("  wall time                        median %7.1f ms   (first %.1f, min %.1f, max "
                "%.1f)\n",
                med, first, lo, hi);
    std::printf("  star-view repaints per run       median %7.0f\n", paints);
    std::printf("memory of the window process\n");
    std::printf("  peak resident (VmHWM)                   %7.1f MB   (target < 80 MB)\n",
                static_cast<double>(hwm) / 1024);
    std::printf("  resident after 1 run (VmRSS)            %7.1f MB\n",
                static_cast<double>(rss1) / 1024);
    std::printf("  resident after %d runs (VmRSS)         %7.1f MB   (%+.2f MB; target within "
                "2 MB)\n",
                runCount, static_cast<double>(rssN) / 1024,
                static_cast<double>(rssN - rss1) / 1024);
    if (keptFigures(self, keptCount) != 0)
        return 1;
    return pacedFigures(self, smoke);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child-first-frame") == 0)
        return firstFrame(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--child-paced") == 0)
        return pacedRun(argc, argv, std::clamp(std::atoi(argv[2]), 0, 3),
                        argc >= 4 && std::strcmp(argv[3], "full") == 0);
    if (argc >= 3 && std::strcmp(argv[1], "--child-runs") == 0)
        return runs(argc, argv, std::max(1, std::atoi(argv[2])));
    if (argc >= 3 && std::strcmp(argv[1], "--child-kept") == 0)
        return keptRuns(argc, argv, std::max(1, std::atoi(argv[2])));
    if (argc >= 3 && std::strcmp(argv[1], "--kept-runs") == 0)
        return keptFigures(selfPath(), std::max(1, std::atoi(argv[2])));
    int repeats = 20, runCount = 100, keptCount = 200;
    bool startOnly = false, smoke = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--start-only") == 0)
            startOnly = true;
        else if (std::strcmp(argv[i], "--smoke") == 0) {
            smoke = true;
            repeats = 1;
            runCount = keptCount = 2;
        } else if (i + 1 < argc && std::strcmp(argv[i], "--repeats") == 0)
            repeats = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--window-runs") == 0)
            runCount = std::max(1, std::atoi(argv[++i]));
    }
    return harness(repeats, runCount, keptCount, startOnly, smoke);
}
