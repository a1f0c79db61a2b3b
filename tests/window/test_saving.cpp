// Saving and copying from the real window: the curve table of a run against veltrano-curve's
// rows, the pictures in their own pixels, the extension and format of a typed name, no file
// replaced unasked, failing writes that leave nothing broken behind (also when the disc fills up
// in the middle of a file), the folder the dialog opens in, and the question before runs that
// were never saved are lost.

#include "Unit1.h"
#include "language.h"
#include "model/curvetable.h"
#include "window_support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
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
    void initTestCase();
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
    void existingFileIsReplacedOnlyWhenTheUserAgrees_data();
    void existingFileIsReplacedOnlyWhenTheUserAgrees();
    void dialogOpensInTheFolderChosenLast();
    void namesInTheUsersLanguage();
    void closingAsksBeforeUnsavedRunsAreLost_data();
    void closingAsksBeforeUnsavedRunsAreLost();
    void doubleClickOnAClosingXDoesNotReachWhatLiesBeneath();

  private:
    QStringList saveInChildWithSizeLimit(const std::function<void()>& save, rlim_t limit);
    void shortRun();

    void stubQuestions(TForm1& form);

    std::unique_ptr<TForm1> m_form;
    QTemporaryDir m_dir;
    QTemporaryDir m_settings; // what the window remembers, instead of the user's own settings
    QString m_answer;         // what the file dialog answers
    QString m_suggested;      // what it was offered
    QStringList m_warnings;
    QStringList m_overwriteAsked; // the files whose replacement was asked for
    bool m_overwrite = true;      // the answer
    int m_unsavedQuestions = 0;
    controller::UnsavedAnswer m_unsavedAnswer = controller::UnsavedAnswer::Discard;
    // The window's own file dialog, before the tests answered it.
    std::function<QString(const QString&, const QString&)> m_fileDialog;
};

void TestSaving::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestSaving::stubQuestions(TForm1& form)
{
    form.confirmOverwrite = [this](const QString& path) {
        m_overwriteAsked << path;
        return m_overwrite;
    };
    form.askUnsavedCurves = [this] {
        ++m_unsavedQuestions;
        return m_unsavedAnswer;
    };
}

void TestSaving::init()
{
    QLocale::setDefault(QLocale::c());
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    m_warnings.clear();
    m_overwriteAsked.clear();
    m_overwrite = true;
    m_unsavedQuestions = 0;
    m_unsavedAnswer = controller::UnsavedAnswer::Discard;
    stubQuestions(*m_form);
    m_fileDialog = m_form->chooseSaveFile;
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
    QTest::addColumn<QString>("named"); // the file the message names
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder as name")
        << QStringLiteral("ordner.csv") << QStringLiteral("ordner.csv")
        << QStringLiteral("Der Name ist der eines Ordners");
    QTest::newRow("a folder that does not exist")
        << QStringLiteral("fehlt/kurve.csv") << QStringLiteral("fehlt/kurve.csv")
        << QStringLiteral("Den Ordner gibt es nicht");
    QTest::newRow("spaces only") << QStringLiteral("   ") << QStringLiteral("   .csv")
                                 << QStringLiteral("Der Name ist leer oder besteht nur aus "
                                                   "Leerzeichen");
    // A folder that exists and takes no new file; whoever is not the superuser may not write
    // there at all.
    QTest::newRow("a folder that takes no files")
        << QStringLiteral("/proc/kurve.csv") << QStringLiteral("/proc/kurve.csv")
        << (geteuid() == 0 ? QStringLiteral("Der Ordner nimmt keine neuen Dateien an")
                           : QStringLiteral("Keine Berechtigung, dort zu schreiben"));
}

void TestSaving::failingWritesLeaveNothingAndSayWhy()
{
    QFETCH(QString, target);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QDir(m_dir.path()).mkpath(QStringLiteral("ordner.csv"));
    const QDir dir(m_dir.path());
    m_answer = dir.filePath(target);
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_form->behaviour.SaveCurveTableClick();
    QCOMPARE(m_warnings.size(), 1);
    QCOMPARE(m_warnings[0], QStringLiteral("„%1“ konnte nicht gespeichert werden: %2")
                                .arg(dir.filePath(named), reason));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // The window is as it was: a run still works.
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QVERIFY(m_form->behaviour.stepCount() > 0);
}

// A path that leaves the view after a few steps: a table of about a kilobyte.
void TestSaving::shortRun()
{
    m_form->behaviour.pathMouseDown(512, 260);
    m_form->behaviour.pathMouseMove(519, 262);
    m_form->behaviour.pathMouseUp(519, 262);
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

// A name typed without an extension gets its type's. A picture is written in the format its
// extension names where the toolkit writes it, else it gets ".png"; a table keeps any extension
// but a picture's. No file holds other data than its name says.
void TestSaving::typedNameGetsItsExtension_data()
{
    QTest::addColumn<int>("what"); // 0 the curve picture, 1 the table, 2 the view
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start"); // how the file's data begin
    const QByteArray png("\x89PNG\r\n", 6);
    const QByteArray csv("run,");
    QTest::newRow("picture") << 0 << "kurve"
                             << "kurve.png" << png;
    QTest::newRow("table") << 1 << "tabelle"
                           << "tabelle.csv" << csv;
    QTest::newRow("view") << 2 << "ansicht"
                          << "ansicht.png" << png;
    QTest::newRow("with extension") << 0 << "bild.png"
                                    << "bild.png" << png;
    QTest::newRow("another extension") << 1 << "werte.txt"
                                       << "werte.txt" << csv;
    QTest::newRow("dot in a folder's name") << 1 << "ordner.alt/daten"
                                            << "ordner.alt/daten.csv" << csv;
    QTest::newRow("picture named as a table") << 0 << "z.csv"
                                              << "z.csv.png" << png;
    QTest::newRow("picture as JPEG") << 0 << "y.jpg"
                                     << "y.jpg" << QByteArray("\xFF\xD8\xFF", 3);
    QTest::newRow("view as BMP, capitals") << 2 << "V.BMP"
                                           << "V.BMP" << QByteArray("BM");
    QTest::newRow("table named as a picture") << 1 << "werte.png"
                                              << "werte.png.csv" << csv;
}

void TestSaving::typedNameGetsItsExtension()
{
    QFETCH(int, what);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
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
    QVERIFY2(contents(m_dir.filePath(written)).startsWith(start), qPrintable(written));
    if (what != 1)
        QVERIFY(!QImage(m_dir.filePath(written)).isNull());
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

// A file that exists is replaced only when the user agrees, whether the name was typed whole or
// got its extension from the window; the question names the file that would go.
void TestSaving::existingFileIsReplacedOnlyWhenTheUserAgrees_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("agree");
    for (const bool table : {false, true})
        for (const bool whole : {false, true})
            for (const bool agree : {false, true})
                QTest::addRow("%s, %s, %s", table ? "table" : "picture",
                              whole ? "typed whole" : "no extension typed",
                              agree ? "replace" : "keep")
                    << table << QString(whole ? (table ? "exist.csv" : "exist.png") : "exist")
                    << agree;
}

void TestSaving::existingFileIsReplacedOnlyWhenTheUserAgrees()
{
    QFETCH(bool, table);
    QFETCH(QString, typed);
    QFETCH(bool, agree);
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    const QString file = m_dir.filePath(table ? "exist.csv" : "exist.png");
    const QByteArray old = "alte Datei\n";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    m_answer = m_dir.filePath(typed);
    m_overwrite = agree;
    if (table)
        m_form->behaviour.SaveCurveTableClick();
    else
        m_form->behaviour.SaveCurvePictureClick(false);
    QCOMPARE(m_overwriteAsked, QStringList{file});
    QVERIFY(m_warnings.isEmpty());
    QCOMPARE(contents(file) == old, !agree);
    // Kept, the runs are still unsaved: closing asks.
    QCOMPARE(m_form->behaviour.unsavedCurves(), !agree);
    QFile::remove(file);
}

// The file dialog opens where the user saved last, in the session and after a new start; the
// first time in the home folder.
void TestSaving::dialogOpensInTheFolderChosenLast()
{
    const QString folder = m_dir.filePath(QStringLiteral("merken"));
    QVERIFY(QDir().mkpath(folder));
    // Answers the dialog as soon as it shows: notes its folder, and chooses `file` or cancels.
    QString opened;
    const auto answer = [&opened](const QString& file) {
        QTimer::singleShot(0, [&opened, file] {
            QFileDialog* dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog)
                return;
            opened = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept(); // as "Save" does
            }
        });
    };
    const QString filter = QStringLiteral("Tabelle (*.csv)");
    answer(folder + QStringLiteral("/lauf.csv"));
    QCOMPARE(m_fileDialog(QStringLiteral("kurve.csv"), filter), folder + "/lauf.csv");
    QCOMPARE(opened, QDir::homePath());
    answer({});
    QCOMPARE(m_fileDialog(QStringLiteral("kurve.csv"), filter), QString());
    QCOMPARE(opened, folder);

    TForm1 next(controller::Tempo::Sofort); // the next start
    answer({});
    next.chooseSaveFile(QStringLiteral("kurve.csv"), filter);
    QCOMPARE(opened, folder);
    QVERIFY(QFile::exists(m_settings.filePath(QStringLiteral("veltrano/veltrano.ini"))));
}

// In English the files are offered under English names.
void TestSaving::namesInTheUsersLanguage()
{
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    language::apply(QStringLiteral("en"));
    const struct {
        std::function<void()> save;
        const char* name;
    } cases[] = {
        {[this] { m_form->behaviour.SaveCurvePictureClick(false); }, "veltrano-curve-20"},
        {[this] { m_form->behaviour.SaveCurvePictureClick(true); }, "veltrano-curve-double-20"},
        {[this] { m_form->behaviour.SaveCurveTableClick(); }, "veltrano-curve-20"},
        {[this] { m_form->behaviour.SaveViewPictureClick(); }, "veltrano-view-20"},
    };
    m_answer.clear(); // the dialog is cancelled
    for (const auto& c : cases) {
        c.save();
        QVERIFY2(m_suggested.startsWith(QLatin1String(c.name)), qPrintable(m_suggested));
    }
    language::apply(QStringLiteral("de"));
    QVERIFY(m_warnings.isEmpty());
}

// ENDE and the window's close button ask before runs that were never saved are lost; the
// answer decides whether the window closes and the program ends.
void TestSaving::closingAsksBeforeUnsavedRunsAreLost_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    using controller::UnsavedAnswer;
    for (const bool closeButton : {false, true}) {
        const char* how = closeButton ? "close button" : "ENDE";
        QTest::addRow("%s, save", how) << closeButton << int(UnsavedAnswer::Save) << true;
        QTest::addRow("%s, discard", how) << closeButton << int(UnsavedAnswer::Discard) << true;
        QTest::addRow("%s, cancel", how) << closeButton << int(UnsavedAnswer::Cancel) << false;
    }
}

void TestSaving::closingAsksBeforeUnsavedRunsAreLost()
{
    QFETCH(bool, closeButton);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    const QSignalSpy ended(m_form.get(), &TForm1::programEndRequested);
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    m_unsavedAnswer = static_cast<controller::UnsavedAnswer>(answer);
    m_answer = m_dir.filePath(QStringLiteral("beim-schluss.csv"));
    QFile::remove(m_answer);
    if (closeButton)
        m_form->close();
    else
        QTest::mouseClick(m_form->ui.Button2, Qt::LeftButton);
    QCOMPARE(m_unsavedQuestions, 1);
    QCOMPARE(m_form->isVisible(), !closes);
    QCOMPARE(ended.size(), closes ? 1 : 0);
    QCOMPARE(QFile::exists(m_answer), answer == int(controller::UnsavedAnswer::Save));
    if (closes)
        return;
    // Kept: saved as a table, the window closes without a question.
    m_form->behaviour.SaveCurveTableClick();
    m_form->close();
    QCOMPARE(m_unsavedQuestions, 1);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(ended.size(), 1);
}

// The tip's "X" lies over ENDE: a double click on it closes the tip and nothing else.
void TestSaving::doubleClickOnAClosingXDoesNotReachWhatLiesBeneath()
{
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QTest::mouseClick(m_form->ui.Button12, Qt::LeftButton); // the tip
    QVERIFY(m_form->ui.Panel6->isVisible());
    const QPoint x = m_form->ui.Button14->mapTo(m_form.get(), m_form->ui.Button14->rect().center());
    QCOMPARE(m_form->childAt(x), m_form->ui.Button14);
    m_form->ui.Panel6->hide();
    QCOMPARE(m_form->childAt(x), m_form->ui.Button2); // ENDE lies beneath
    m_form->ui.Panel6->show();
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, x);
    QVERIFY(!m_form->ui.Panel6->isVisible());
    QCOMPARE(m_unsavedQuestions, 0);
    QVERIFY(m_form->isVisible());
    // A click of its own on ENDE still ends the program.
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, x, 1000);
    QCOMPARE(m_unsavedQuestions, 1);
}

QTEST_MAIN(TestSaving)
#include "test_saving.moc"
