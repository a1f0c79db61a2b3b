// Saving and copying from the real window: the curve table of a run against veltrano-curve's
// rows, the pictures in their own pixels, the extension of a typed name, and failing writes that
// leave nothing broken behind, also when the disc fills up in the middle of a file.

#include "Unit1.h"
#include "model/curvetable.h"
#include "window_support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSaving : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup() { m_form.reset(); }

    void tableOfARunHasTheCommandLinesRows();
    void picturesInTheirOwnPixels();
    void failingWritesLeaveNothingAndSayWhy_data();
    void failingWritesLeaveNothingAndSayWhy();
    void writesPastASizeLimitLeaveNoBrokenFile_data();
    void writesPastASizeLimitLeaveNoBrokenFile();
    void typedNameGetsItsExtension_data();
    void typedNameGetsItsExtension();
    void ctrlSSavesTheCurvePicture();

  private:
    QStringList saveInChildWithSizeLimit(const std::function<void()>& save, rlim_t limit);
    void shortRun();

    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_dir;
    QString m_answer;    // what the file dialog answers
    QString m_suggested; // what it was offered
    QStringList m_warnings;
};

void TestSaving::init()
{
    QLocale::setDefault(QLocale::c());
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    m_warnings.clear();
    m_form->chooseSaveFile = [this](const QString& name, const QString&) {
        m_suggested = name;
        return m_answer;
    };
    m_form->showWarning = [this](const QString& message) { m_warnings << message; };
    QVERIFY(support::showWithInformationClosed(*m_form));
}

static QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSaving::tableOfARunHasTheCommandLinesRows()
{
    const auto steps =
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    m_answer = m_dir.filePath(QStringLiteral("lauf.csv"));
    m_form->behaviour.SaveCurveTableClick();
    QVERIFY(m_warnings.isEmpty());
    QVERIFY(m_suggested.startsWith(QStringLiteral("veltrano-kurve-20")));
    QVERIFY(m_suggested.endsWith(QStringLiteral(".csv")));
    const QList<QByteArray> table = contents(m_answer).split('\n');
    const QList<QByteArray> cli = QByteArray::fromStdString(model::stepTable(steps)).split('\n');
    QCOMPARE(table.size(), cli.size());
    for (qsizetype i = 1; i + 1 < table.size(); ++i) {
        QVERIFY2(table[i].startsWith("1," + cli[i] + ",25,280,"), table[i].constData());
        QVERIFY2(table[i].endsWith(",20,0,100,"), table[i].constData());
    }
}

// The curve picture is the panel as shown (white, heading, baseline and curve, no "X") in
// 440 x 280 pixels; the double one repeats every pixel as a 2 x 2 block.
void TestSaving::picturesInTheirOwnPixels()
{
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    m_answer = m_dir.filePath(QStringLiteral("kurve.png"));
    m_form->behaviour.SaveCurvePictureClick(false);
    const QImage single(m_answer);
    QCOMPARE(single.size(), QSize(440, 280));
    const support::Layer drawn = support::layerOf(m_form->ui.PaintBox2);
    for (const auto& [p, colour] : drawn)
        QCOMPARE(single.pixel(p.first, p.second), colour);
    QCOMPARE(single.pixel(425, 12), qRgb(255, 255, 255)); // where the "X" shows in the window

    m_answer = m_dir.filePath(QStringLiteral("kurve2.png"));
    m_form->behaviour.SaveCurvePictureClick(true);
    const QImage twice(m_answer);
    QCOMPARE(twice.size(), QSize(880, 560));
    for (int y = 0; y < 280; y += 7)
        for (int x = 0; x < 440; x += 3)
            for (int d = 0; d < 4; ++d)
                QCOMPARE(twice.pixel(2 * x + d % 2, 2 * y + d / 2), single.pixel(x, y));

    m_answer = m_dir.filePath(QStringLiteral("ansicht.png"));
    m_form->behaviour.SaveViewPictureClick();
    QCOMPARE(QImage(m_answer).size(), QSize(968, 520));

    m_form->behaviour.CopyCurveClick();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             single.convertToFormat(QImage::Format_RGB32));
}

void TestSaving::failingWritesLeaveNothingAndSayWhy_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder as name")
        << QStringLiteral("ordner.csv") << QStringLiteral("Der Name ist der eines Ordners");
    QTest::newRow("a folder that does not exist")
        << QStringLiteral("fehlt/kurve.csv") << QStringLiteral("Den Ordner gibt es nicht");
}

void TestSaving::failingWritesLeaveNothingAndSayWhy()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QDir(m_dir.path()).mkpath(QStringLiteral("ordner.csv"));
    m_answer = m_dir.filePath(target);
    const QStringList before =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_form->behaviour.SaveCurveTableClick();
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings[0],
             QStringLiteral("„%1“ konnte nicht gespeichert werden: %2").arg(m_answer, reason));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The window is as it was: a run still works.
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QVERIFY(m_form->behaviour.stepCount() > 0);
}

// A path that leaves the view after a few steps: a table of about a kilobyte.
void TestSaving::shortRun()
{
    m_form->behaviour.PaintBox3MouseDown(512, 260);
    m_form->behaviour.PaintBox3MouseMove(519, 262);
    m_form->behaviour.PaintBox3MouseUp(519, 262);
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
}

// Runs save in a child process whose files cannot grow past limit bytes: a write beyond fails
// (EFBIG; SIGXFSZ is ignored, so it does not end the process), as on a full disc. Returns the
// messages the child showed.
QStringList TestSaving::saveInChildWithSizeLimit(const std::function<void()>& save, rlim_t limit)
{
    int fds[2] = {-1, -1};
    if (pipe(fds) != 0)
        return {QStringLiteral("pipe failed")};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        save();
        const QByteArray out = m_warnings.join(QLatin1Char('\n')).toUtf8();
        const bool sent = write(fds[1], out.constData(), static_cast<std::size_t>(out.size())) ==
                          static_cast<ssize_t>(out.size());
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    QByteArray received;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<qsizetype>(n));
    close(fds[0]);
    int status = -1;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {QStringLiteral("the child ended with status %1").arg(status)};
    return received.isEmpty() ? QStringList()
                              : QString::fromUtf8(received).split(QLatin1Char('\n'));
}

void TestSaving::writesPastASizeLimitLeaveNoBrokenFile_data()
{
    QTest::addColumn<int>("what"); // 0 the curve picture, 1 a short run's table, 2 a whole run's
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("limit");
    // The picture (about 5 kB) and the short table (about 1 kB) fit the toolkit's write buffer
    // and are written only when it is flushed; the whole run's table (about 70 kB) is not.
    for (const bool existing : {false, true}) {
        const char* over = existing ? ", over an old file" : ", new";
        QTest::addRow("small picture%s", over) << 0 << existing << 2048;
        QTest::addRow("small table%s", over) << 1 << existing << 512;
        QTest::addRow("large table%s", over) << 2 << existing << 32768;
    }
}

void TestSaving::writesPastASizeLimitLeaveNoBrokenFile()
{
    QFETCH(int, what);
    QFETCH(bool, existing);
    QFETCH(int, limit);
    if (what == 1)
        shortRun();
    else
        QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    const QString name = what == 0 ? QStringLiteral("kurve.png") : QStringLiteral("kurve.csv");
    const QTemporaryDir dir;
    m_answer = dir.filePath(name);
    const QByteArray old = "alte Datei, bleibt ganz\n";
    if (existing) {
        QFile f(m_answer);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    // Without the limit the file is larger than it: the save must fail.
    const QStringList warnings = saveInChildWithSizeLimit(
        [this, what] {
            if (what == 0)
                m_form->behaviour.SaveCurvePictureClick(false);
            else
                m_form->behaviour.SaveCurveTableClick();
        },
        static_cast<rlim_t>(limit));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(m_answer), qPrintable(warnings[0]));
    QVERIFY2(warnings[0].endsWith(QStringLiteral("Die Datei würde größer, als das System erlaubt")),
             qPrintable(warnings[0]));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (existing) {
        QCOMPARE(left, QStringList{name});
        QCOMPARE(contents(m_answer), old);
    } else {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
    // The same save without the limit writes the whole file.
    if (what == 0)
        m_form->behaviour.SaveCurvePictureClick(false);
    else
        m_form->behaviour.SaveCurveTableClick();
    QVERIFY(m_warnings.isEmpty());
    QVERIFY(contents(m_answer).size() > limit);
    if (what == 0)
        QCOMPARE(QImage(m_answer).size(), QSize(440, 280));
    else
        QVERIFY(contents(m_answer).endsWith(",20,0,100,\n"));
}

// A name typed without an extension gets its type's; a name with one keeps it.
void TestSaving::typedNameGetsItsExtension_data()
{
    QTest::addColumn<int>("what"); // 0 the curve picture, 1 the table, 2 the view
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("picture") << 0 << "kurve"
                             << "kurve.png";
    QTest::newRow("table") << 1 << "tabelle"
                           << "tabelle.csv";
    QTest::newRow("view") << 2 << "ansicht"
                          << "ansicht.png";
    QTest::newRow("with extension") << 0 << "bild.png"
                                    << "bild.png";
    QTest::newRow("another extension") << 1 << "werte.txt"
                                       << "werte.txt";
    QTest::newRow("dot in a folder's name") << 1 << "ordner.alt/daten"
                                            << "ordner.alt/daten.csv";
}

void TestSaving::typedNameGetsItsExtension()
{
    QFETCH(int, what);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("ordner.alt")));
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    m_answer = m_dir.filePath(typed);
    if (what == 0)
        m_form->behaviour.SaveCurvePictureClick(false);
    else if (what == 1)
        m_form->behaviour.SaveCurveTableClick();
    else
        m_form->behaviour.SaveViewPictureClick();
    QVERIFY(m_warnings.isEmpty());
    QVERIFY2(QFile::exists(m_dir.filePath(written)), qPrintable(written));
    if (typed != written)
        QVERIFY(!QFile::exists(m_answer));
    QFile::remove(m_dir.filePath(written));
}

void TestSaving::ctrlSSavesTheCurvePicture()
{
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    m_answer = m_dir.filePath(QStringLiteral("taste.png"));
    QTest::keyClick(m_form->ui.Button3, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(QImage(m_answer).size(), QSize(440, 280));
    QVERIFY(m_suggested.endsWith(QStringLiteral(".png")));
}

QTEST_MAIN(TestSaving)
#include "test_saving.moc"
