// The window in English: every text of the layout is translated and fits its control, the switch
// offers the other language, and a change of language during a paced run changes every text and
// nothing of the run. Back in German, every text is as before.
#include "Unit1.h"
#include "language.h"
#include "page_numbers.h"
#include "tests/support/beside.h"
#include "textpages.h"
#include "window_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QtTest>
#include <map>
#include <memory>

using namespace support;

namespace
{

// The texts of the layout's controls that show one: buttons, check box, radio buttons, labels.
std::map<QString, QString> texts(TForm1& form)
{
    std::map<QString, QString> result;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            result[w->objectName()] = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            result[w->objectName()] = l->text();
    }
    return result;
}

// A text page's blocks as plain text, one paragraph a line, soft hyphens and no-break spaces gone.
QStringList paragraphs(const TextPageWidget* page)
{
    QStringList lines;
    for (const QLabel* text : page->texts()) {
        QTextDocument doc;
        doc.setHtml(text->text());
        for (QString line : doc.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            line.remove(QChar(0x00AD));
            line.replace(QChar::Nbsp, QLatin1Char(' '));
            lines << line.simplified();
        }
    }
    return lines;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        language::apply(QStringLiteral("de"));
        m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    }
    void cleanup()
    {
        m_form.reset();
        language::apply(QStringLiteral("de"));
    }
    void englishIsCompiledIn();
    void everyTextFitsItsControlInEnglish();
    void switchingDuringARunChangesOnlyTheTexts();
    void puzzlePanelFollowsTheLanguage();
    void comparisonPictureFollowsTheLanguage();
    void textPagesFollowTheLanguageAndFit();
    void keysCloseThePageAfterTheSwitch_data();
    void keysCloseThePageAfterTheSwitch();

  private:
    std::unique_ptr<TForm1> m_form;
};

void TestLanguage::englishIsCompiledIn()
{
    QCOMPARE(language::available(), QStringList({"de", "en"}));
    QCOMPARE(language::name(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(language::name(QStringLiteral("en")), QStringLiteral("English"));
    QCOMPARE(language::startLanguage({"veltrano", "--lang", "en"}), QStringLiteral("en"));
    QCOMPARE(language::startLanguage({"veltrano", "--lang=en_GB"}), QStringLiteral("en"));
    qputenv("VELTRANO_LANG", "en");
    QCOMPARE(language::startLanguage({"veltrano", "--lang", "xx"}), QStringLiteral("en"));
    qputenv("VELTRANO_LANG", "de");
    QCOMPARE(language::startLanguage({"veltrano"}), QStringLiteral("de"));
    qunsetenv("VELTRANO_LANG");
    // The switch offers the language not in force as a link.
    QVERIFY(m_form->ui.LanguageSwitch->text().contains(QLatin1String("href=\"en\"")));
    language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents(); // the windows hear of the change in posted events
    QVERIFY(m_form->ui.LanguageSwitch->text().contains(QLatin1String("href=\"de\"")));
    QVERIFY(!m_form->ui.LanguageSwitch->text().contains(QLatin1String("href=\"en\"")));
}

// Measured against the controls' rectangles: a button's text inside its frame, a check box's or
// radio button's indicator and text inside the control, a label (which takes its text's size)
// inside its panel and clear of every other control it did not touch in German.
void TestLanguage::everyTextFitsItsControlInEnglish()
{
    QVERIFY(showWithInformationClosed(*m_form));
    // A run and the curve cursor on one of its steps: the cursor's readout shows as well.
    m_form->behaviour.clicked(controller::Control::Start);
    m_form->behaviour.curveMouseDown(220, 150);
    QVERIFY(m_form->ui.Label21->isVisible());
    std::map<QString, QRect> german;
    const auto labels = m_form->findChildren<LabelWidget*>();
    for (LabelWidget* l : labels)
        german[l->objectName()] = l->geometry();
    language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QCOMPARE(m_form->ui.Button3->text(), QStringLiteral("START"));
    QCOMPARE(m_form->ui.Button9->text(), QStringLiteral("Close info box"));

    for (auto* b : m_form->findChildren<QPushButton*>()) {
        const int room = b->width() - 4; // the frame and a pixel of air on each side
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= room, qPrintable(b->text()));
    }
    for (auto* b : m_form->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
    for (LabelWidget* l : labels) {
        const QRect r = l->geometry();
        QVERIFY2(QRect(QPoint(0, 0), l->parentWidget()->size()).contains(r), qPrintable(l->text()));
        for (QObject* o : l->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == l || other->isHidden() ||
                other->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (other->inherits("ShapeWidget") || other->inherits("PictureWidget"))
                continue; // frames and pictures behind a label
            const QRect before =
                german.count(other->objectName()) ? german[other->objectName()] : other->geometry();
            if (german[l->objectName()].intersects(before))
                continue;
            QVERIFY2(!r.intersects(other->geometry()),
                     qPrintable(l->text() + QStringLiteral(" / ") + other->objectName()));
        }
    }
}

// During a paced run ("schnell") the language changes twice: every text of the layout follows at
// once, b and lambda take the language's separator, and the run goes on at its tempo to the
// curve an uninterrupted run draws.
void TestLanguage::switchingDuringARunChangesOnlyTheTexts()
{
    QVERIFY(showWithInformationClosed(*m_form));
    QTest::mouseClick(m_form->ui.RadioButton1, Qt::LeftButton, {}, QPoint(4, 8));  // HD 189733 b
    QTest::mouseClick(m_form->ui.RadioButton13, Qt::LeftButton, {}, QPoint(4, 8)); // schnell
    QCOMPARE(m_form->behaviour.tempo(), controller::Tempo::Schnell);
    const auto expected =
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    const auto germanTexts = texts(*m_form);
    QCOMPARE(m_form->ui.Edit1->text(), QStringLiteral("0,69"));

    std::map<QString, QString> englishTexts;
    std::map<QString, QString> translated;
    int stepsAtSwitch = 0;
    QString edit1;
    QString edit2;
    whenSteps(*m_form, 40, [&] {
        stepsAtSwitch = m_form->behaviour.stepCount();
        language::apply(QStringLiteral("en"));
        QCoreApplication::processEvents();
        englishTexts = texts(*m_form);
        for (const auto& [name, german] : germanTexts)
            translated[name] = QCoreApplication::translate("TForm1", german.toUtf8().constData());
        edit1 = m_form->ui.Edit1->text();
        edit2 = m_form->ui.Edit2->text();
        whenSteps(*m_form, 80, [&] {
            QCOMPARE(m_form->behaviour.runDepth(), 1);
            QCOMPARE(m_form->behaviour.tempo(), controller::Tempo::Schnell);
            language::apply(QStringLiteral("de"));
        });
    });
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);

    QVERIFY(stepsAtSwitch >= 40);
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(layerOf(m_form->ui.PaintBox2), curveOf(expected));
    QCOMPARE(m_form->behaviour.tempo(), controller::Tempo::Schnell);
    QVERIFY(m_form->ui.RadioButton13->isChecked());
    QCOMPARE(edit1, QStringLiteral("0.69"));
    QCOMPARE(edit2, QStringLiteral("0.87"));

    // Every text shows its translation, the language switch its own; most texts differ from the
    // German ones (the planets' names, "START", "Pause", "X" do not).
    int changed = 0;
    for (const auto& [name, german] : germanTexts) {
        if (name != QLatin1String("LanguageSwitch"))
            QCOMPARE(englishTexts[name], translated[name]);
        if (englishTexts[name] != german)
            ++changed;
    }
    QVERIFY2(changed > 20, qPrintable(QString::number(changed)));
    // Back in German: every text as at the start.
    QCOMPARE(texts(*m_form), germanTexts);
    QCOMPARE(m_form->ui.Edit1->text(), QStringLiteral("0,69"));
}

// The puzzle panel's lines, made by the controller with numbers in them, are written again in the
// new language, and the longest of them (an example's solution, an attempt) fit the panel.
void TestLanguage::puzzlePanelFollowsTheLanguage()
{
    QVERIFY(showWithInformationClosed(*m_form));
    m_form->behaviour.StartPuzzle(7); // an example planet: the solution names it
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton);
    QTest::mouseClick(m_form->ui.Button20, Qt::LeftButton); // Auflösen
    QVERIFY(m_form->ui.Label16->text().startsWith(QStringLiteral("Lösung (HD 189733 b): b = 0,")));
    QVERIFY(m_form->ui.Label18->text().startsWith(QStringLiteral("Versuch 1: Abstand ")));

    language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QVERIFY2(
        m_form->ui.Label16->text().startsWith(QStringLiteral("Solution (HD 189733 b): b = 0.")),
        qPrintable(m_form->ui.Label16->text()));
    QVERIFY(m_form->ui.Label17->text().startsWith(QStringLiteral("Last attempt: b off by ")));
    QVERIFY(m_form->ui.Label18->text().startsWith(QStringLiteral("Attempt 1: distance ")));
    QCOMPARE(m_form->ui.Button20->text(), QStringLiteral("Solve"));
    const QRect panel(QPoint(0, 0), m_form->ui.Panel11->size());
    for (QLabel* line : {m_form->ui.Label16, m_form->ui.Label17, m_form->ui.Label18}) {
        const QRect text(line->geometry().topLeft(),
                         QSize(line->fontMetrics().horizontalAdvance(line->text()),
                               line->fontMetrics().height()));
        QVERIFY2(panel.contains(text), qPrintable(line->text()));
    }

    language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QVERIFY(m_form->ui.Label16->text().startsWith(QStringLiteral("Lösung (HD 189733 b): b = 0,")));
}

// The comparison picture on show changes with the language at once: in English it is the English
// file, drawn as its vector picture at the control's size; back in German, the German one.
void TestLanguage::comparisonPictureFollowsTheLanguage()
{
    QVERIFY(showWithInformationClosed(*m_form));
    QTest::mouseClick(m_form->ui.RadioButton1, Qt::LeftButton); // HD 189733 b
    QTest::mouseClick(m_form->ui.Button10, Qt::LeftButton);     // "Messwerte"
    auto* picture = m_form->findChild<PictureWidget*>(QStringLiteral("Image5"));
    QVERIFY(picture->isVisible());
    const auto shown = [picture] {
        return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [picture](const QString& file) {
        QImage image(picture->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(file).render(&painter, QRectF(image.rect()));
        return image;
    };
    const QString german = QStringLiteral(":/assets/Image5.svg");
    const QString english = QStringLiteral(":/assets/en/Image5.svg");
    QCOMPARE(picture->shownFile(), german);
    QCOMPARE(shown(), drawn(german));

    language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    QCOMPARE(picture->shownFile(), english);
    QVERIFY(drawn(english) != drawn(german));
    QCOMPARE(shown(), drawn(english));

    language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    QCOMPARE(picture->shownFile(), german);
    QCOMPARE(shown(), drawn(german));
}

// The information page says in German what it said as a picture, with WASP 17 b's swing computed;
// a screen reader gets its text. Every block of the three pages fits its rectangle in German, and
// in English every block is translated and fits as well; back in German the open page is German
// again at once.
void TestLanguage::textPagesFollowTheLanguageAndFit()
{
    TextPageWidget* pages[] = {m_form->ui.Image14, m_form->ui.Image15, m_form->ui.Image16};
    QFile file(QString::fromStdString(testsupport::besideThisProgram(VELTRANO_INFORMATION_DE)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString swing = QLocale(QLocale::German).toString(pages::kWasp17SwingOverK, 'f', 1);
    const QStringList before = QString::fromUtf8(file.readAll())
                                   .replace(QStringLiteral("%1"), swing)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs(m_form->ui.Image14), before);
    QVERIFY(swing.contains(QRegularExpression(QStringLiteral("^[1-9],\\d$"))));
    const QLabel* left = m_form->ui.Image14->texts().at(1);
    QVERIFY(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(left))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("Worum geht es?")));
    std::map<const QLabel*, QString> german;
    for (const TextPageWidget* page : pages)
        for (const QLabel* text : page->texts()) {
            german[text] = text->text();
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                     qPrintable(page->objectName() +
                                QStringLiteral(": needs %1 of %2 px: ")
                                    .arg(text->heightForWidth(text->width()))
                                    .arg(text->height()) +
                                text->text().left(60)));
        }

    language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    for (const TextPageWidget* page : pages)
        for (const QLabel* text : page->texts()) {
            const QString what = page->objectName() + QStringLiteral(": ") + text->text().left(60);
            QVERIFY2(text->text() != german[text], qPrintable(what));
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(what));
        }
    QVERIFY(paragraphs(m_form->ui.Image14)
                .at(1)
                .contains(QLocale(QLocale::English).toString(pages::kWasp17SwingOverK, 'f', 1) +
                          QStringLiteral(" times as much")));
    const QString sources = paragraphs(m_form->ui.Image16).join(QLatin1Char('\n'));
    QVERIFY(sources.contains(QStringLiteral("(measurements, λ)")));
    QVERIFY(!sources.contains(QStringLiteral("Geometrie")));

    language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    for (const TextPageWidget* page : pages)
        for (const QLabel* text : page->texts())
            QCOMPARE(text->text(), german[text]);
}

// A click on "English" in the switch leaves the keyboard on "Infobox schließen": Enter or Space
// closes the page in the new language, and does not switch back.
void TestLanguage::keysCloseThePageAfterTheSwitch_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestLanguage::keysCloseThePageAfterTheSwitch()
{
    QFETCH(int, key);
    m_form->resize(1200, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QLabel* languages = m_form->ui.LanguageSwitch;
    const QFontMetrics metrics(languages->font());
    const QPoint english(metrics.horizontalAdvance(QStringLiteral("Deutsch | ")) +
                             metrics.horizontalAdvance(QStringLiteral("English")) / 2,
                         languages->height() / 2);
    QTest::mouseClick(languages, Qt::LeftButton, {}, english);
    QTRY_COMPARE(m_form->ui.Button9->text(), QStringLiteral("Close info box"));
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button9);
    QTest::keyClick(m_form->windowHandle(), static_cast<Qt::Key>(key));
    QVERIFY(m_form->ui.Panel3->isHidden());
    QCOMPARE(language::current(), QStringLiteral("en"));
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button3);
}

QTEST_MAIN(TestLanguage)

#include "test_language.moc"
