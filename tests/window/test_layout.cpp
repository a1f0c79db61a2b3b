// The window as built from its stored layout, its pictures, and the state after start-up.

#include "Unit1.h"
#include "language.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{

// Every control of the layout, parents' children from bottom to top.
struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    QRect bounds;
    bool shown; // its own visibility at start (inside a hidden panel it may still be "shown")
    const char* text;
    int fontPx; // 0: no text of its own
    bool bold;
};

const char* const kAnyText = "*";

const std::vector<Control> kControls = {
    {"Image1", "PictureWidget", "ClientArea", {128, 768, 520, 520}, false, "", 0, false},
    {"Image2", "PictureWidget", "ClientArea", {128, 768, 520, 520}, false, "", 0, false},
    {"Image3", "PictureWidget", "ClientArea", {8, 8, 520, 520}, true, "", 0, false},
    {"PaintBox3", "PaintBoxWidget", "ClientArea", {8, 8, 520, 520}, true, "", 0, false},
    {"Shape1", "ShapeWidget", "ClientArea", {16, 760, 40, 40}, false, "", 0, false},
    {"Panel2", "PanelWidget", "ClientArea", {536, 8, 440, 280}, true, "", 0, false},
    {"Panel1", "PanelWidget", "ClientArea", {8, 536, 521, 185}, true, "", 0, false},
    {"Panel4", "PanelWidget", "ClientArea", {536, 296, 441, 232}, true, "", 0, false},
    {"Panel5", "PanelWidget", "ClientArea", {984, 8, 137, 521}, true, "", 0, false},
    {"Panel8", "PanelWidget", "ClientArea", {536, 536, 169, 185}, true, "", 0, false},
    {"Panel9", "PanelWidget", "ClientArea", {712, 536, 265, 185}, true, "", 0, false},
    {"Panel10", "PanelWidget", "ClientArea", {984, 536, 137, 185}, true, "", 0, false},
    {"Panel11", "PanelWidget", "ClientArea", {536, 296, 441, 232}, false, "", 0, false},
    {"Panel6", "PanelWidget", "ClientArea", {8, 536, 521, 185}, false, "", 0, false},
    {"Panel7", "PanelWidget", "ClientArea", {8, 536, 521, 201}, false, "", 0, false},
    {"Panel3", "PanelWidget", "ClientArea", {8, 8, 1113, 737}, true, "", 0, false},

    {"PaintBox2", "PaintBoxWidget", "Panel2", {0, 0, 440, 280}, true, "", 0, false},
    {"Label8",
     "LabelWidget",
     "Panel2",
     {160, 8, 136, 16},
     true,
     "Radialgeschwindigkeit",
     13,
     false},
    {"Button1", "QPushButton", "Panel2", {418, 4, 17, 17}, true, "X", 11, true},

    {"Shape4", "ShapeWidget", "Panel1", {22, 75, 297, 27}, true, "", 0, false},
    {"Shape6", "ShapeWidget", "Panel1", {334, 75, 150, 27}, true, "", 0, false},
    {"Label6", "LabelWidget", "Panel1", {24, 126, 98, 16}, true, "Radius Planet", 13, true},
    {"Label7",
     "LabelWidget",
     "Panel1",
     {272, 126, 218, 16},
     true,
     "Rotationsgeschwindigkeit Stern",
     13,
     true},
    {"Button3", "QPushButton", "Panel1", {22, 24, 75, 25}, true, "START", 13, true},
    {"Button2", "QPushButton", "Panel1", {402, 24, 75, 25}, true, "ENDE", 13, true},
    {"Button4", "QPushButton", "Panel1", {310, 24, 75, 25}, true, "Löschen", 13, true},
    {"Button6", "QPushButton", "Panel1", {122, 24, 75, 25}, true, "Pause", 13, true},
    {"Button7", "QPushButton", "Panel1", {122, 24, 75, 25}, false, "Weiter", 13, true},
    {"CheckBox1",
     "QCheckBox",
     "Panel1",
     {38, 76, 275, 25},
     true,
     " Randverdunkelung (limb darkening)",
     13,
     true},
    {"CheckBox2", "QCheckBox", "Panel1", {350, 76, 130, 25}, true, " Achsen", 13, true},
    {"Button8", "QPushButton", "Panel1", {218, 24, 75, 25}, true, "zurück", 13, true},
    {"ScrollBar2", "QScrollBar", "Panel1", {22, 149, 161, 12}, true, "", 0, false},
    {"Edit3", "QLineEdit", "Panel1", {192, 145, 41, 19}, true, "100 %", 11, false},
    {"ScrollBar1", "QScrollBar", "Panel1", {272, 149, 161, 12}, true, "", 0, false},
    {"Edit4", "QLineEdit", "Panel1", {440, 145, 41, 19}, true, "100 %", 11, false},

    {"Image4", "PictureWidget", "Panel4", {8, 32, 425, 182}, false, "", 0, false},
    {"Image5", "PictureWidget", "Panel4", {8, 24, 425, 201}, false, "", 0, false},
    {"Image6", "PictureWidget", "Panel4", {8, 24, 425, 200}, false, "", 0, false},
    {"Image7", "PictureWidget", "Panel4", {8, 24, 425, 200}, false, "", 0, false},
    {"Image8", "PictureWidget", "Panel4", {8, 24, 425, 200}, false, "", 0, false},
    {"Image9", "PictureWidget", "Panel4", {8, 24, 425, 206}, false, "", 0, false},
    {"Image10", "PictureWidget", "Panel4", {8, 24, 425, 200}, false, "", 0, false},
    {"Image11", "PictureWidget", "Panel4", {8, 24, 425, 200}, false, "", 0, false},
    {"Image12", "PictureWidget", "Panel4", {8, 24, 425, 205}, false, "", 0, false},
    {"Image13", "PictureWidget", "Panel4", {8, 24, 425, 205}, false, "", 0, false},
    {"Button10", "QPushButton", "Panel4", {4, 4, 75, 17}, true, "Messwerte", 11, false},
    {"Button11", "QPushButton", "Panel4", {420, 4, 17, 17}, true, "X", 11, true},

    {"Shape3", "ShapeWidget", "Panel5", {1, 1, 135, 49}, true, "", 0, false},
    {"Label9",
     "LabelWidget",
     "Panel5",
     {24, 8, 95, 32},
     true,
     "Exoplaneten  - Beispiele -",
     13,
     true},
    {"Label10", "LabelWidget", "Panel5", {24, 72, 64, 16}, true, " prograd ", 13, true},
    {"Label11", "LabelWidget", "Panel5", {24, 272, 73, 16}, true, " retrograd ", 13, true},
    // The examples in the order the panel shows them, top to bottom, also to a screen reader.
    {"RadioButton8", "QRadioButton", "Panel5", {16, 104, 113, 17}, true, "XO-4b", 13, true},
    {"RadioButton1", "QRadioButton", "Panel5", {16, 128, 113, 17}, true, "HD 189733 b", 13, true},
    {"RadioButton2", "QRadioButton", "Panel5", {16, 152, 113, 17}, true, "XO-3 b", 13, true},
    {"RadioButton4", "QRadioButton", "Panel5", {16, 176, 113, 17}, true, "WASP 3 b", 13, true},
    {"RadioButton9", "QRadioButton", "Panel5", {16, 200, 97, 17}, true, "HAT-P-3", 13, true},
    {"RadioButton6", "QRadioButton", "Panel5", {16, 304, 113, 17}, true, "HAT-P-18 b", 13, true},
    {"RadioButton10", "QRadioButton", "Panel5", {16, 328, 113, 17}, true, "HAT-P-14 b", 13, true},
    {"RadioButton5", "QRadioButton", "Panel5", {16, 352, 113, 17}, true, "WASP 8 b", 13, true},
    {"RadioButton7", "QRadioButton", "Panel5", {16, 376, 113, 17}, true, "WASP 17 b", 13, true},
    {"RadioButton3", "QRadioButton", "Panel5", {16, 400, 113, 17}, true, "WASP 79 b", 13, true},

    {"Button5", "QPushButton", "Panel8", {38, 24, 91, 25}, true, "Info", 13, true},
    {"Button13", "QPushButton", "Panel8", {38, 118, 91, 25}, true, "Quellen", 13, true},
    {"Button12", "QPushButton", "Panel8", {38, 70, 91, 25}, true, "Tipp", 13, true},
    {"Button18", "QPushButton", "Panel8", {38, 152, 91, 25}, true, "Rätsel", 13, true},

    // The puzzle's panel, shown over the measured-data panel while a puzzle is on.
    {"Label15", "LabelWidget", "Panel11", {12, 16, 72, 16}, true, "Rätsel Nr.", 13, true},
    {"Edit5", "QLineEdit", "Panel11", {92, 13, 49, 22}, true, "", 13, true},
    {"Button19", "QPushButton", "Panel11", {152, 12, 99, 25}, true, "Neues Rätsel", 13, true},
    {"Button20", "QPushButton", "Panel11", {260, 12, 81, 25}, true, "Auflösen", 13, true},
    {"Button21", "QPushButton", "Panel11", {350, 12, 81, 25}, true, "Beenden", 13, true},
    {"Label16", "LabelWidget", "Panel11", {12, 56, 100, 15}, true, "", 13, true},
    {"Label17", "LabelWidget", "Panel11", {12, 80, 100, 15}, true, "", 13, false},
    {"Label18", "LabelWidget", "Panel11", {12, 128, 100, 15}, true, "", 13, false},
    {"Label19", "LabelWidget", "Panel11", {12, 152, 100, 15}, true, "", 13, false},
    {"Label20", "LabelWidget", "Panel11", {12, 176, 100, 15}, true, "", 13, false},

    {"Shape2", "ShapeWidget", "Panel9", {1, 1, 263, 48}, true, "", 0, false},
    {"Label1",
     "LabelWidget",
     "Panel9",
     {24, 72, 132, 32},
     true,
     "Stoßparameter b (impact parameter)",
     13,
     true},
    {"Label2",
     "LabelWidget",
     "Panel9",
     {26, 128, 119, 32},
     true,
     "Winkel   (spin-orbit angle)",
     13,
     true},
    {"Label4", "LabelWidget", "Panel9", {215, 136, 30, 16}, true, "Grad", 13, false},
    {"Label3", "LabelWidget", "Panel9", {79, 125, 10, 20}, true, "λ", 16, true},
    {"Label12",
     "LabelWidget",
     "Panel9",
     {40, 24, 180, 16},
     true,
     "Bahnparameter Exoplanet",
     13,
     true},
    {"Label13", "LabelWidget", "Panel9", {96, 8, 67, 16}, true, "Ausgabe:", 13, true},
    {"Edit1", "QLineEdit", "Panel9", {168, 76, 41, 22}, true, "", 13, true},
    {"Edit2", "QLineEdit", "Panel9", {168, 132, 41, 22}, true, "", 13, true},

    // The tempo panel, in the free place below the examples and under the pages that open.
    {"Shape5", "ShapeWidget", "Panel10", {1, 1, 135, 49}, true, "", 0, false},
    {"Label14", "LabelWidget", "Panel10", {46, 17, 44, 16}, true, "Tempo", 13, true},
    {"RadioButton11", "QRadioButton", "Panel10", {16, 58, 113, 17}, true, "langsam", 13, true},
    {"RadioButton12", "QRadioButton", "Panel10", {16, 77, 113, 17}, true, "normal", 13, true},
    {"RadioButton13", "QRadioButton", "Panel10", {16, 96, 113, 17}, true, "schnell", 13, true},
    {"RadioButton14", "QRadioButton", "Panel10", {16, 115, 113, 17}, true, "sofort", 13, true},
    {"Button16", "QPushButton", "Panel10", {8, 146, 58, 25}, true, "Schritt", 13, true},
    {"Button17", "QPushButton", "Panel10", {71, 146, 58, 25}, true, "Vollbild", 13, true},

    {"Image15", "TextPageWidget", "Panel6", {48, 27, 426, 138}, true, "", 0, false},
    {"Button14", "QPushButton", "Panel6", {450, 27, 25, 25}, true, "X", 19, true},

    {"Image16", "TextPageWidget", "Panel7", {8, 0, 486, 201}, true, "", 0, false},
    {"Button15", "QPushButton", "Panel7", {496, 0, 25, 25}, true, "X", 19, true},

    {"Label5", "LabelWidget", "Panel3", {896, 712, 145, 16}, true, kAnyText, 13, false},
    {"Image14", "TextPageWidget", "Panel3", {64, 24, 980, 663}, true, "", 0, false},
    {"Button9", "QPushButton", "Panel3", {472, 700, 161, 25}, true, "Infobox schließen", 13, true},
    {"LanguageSwitch", "QLabel", "Panel3", {648, 700, 232, 25}, true, kAnyText, 13, true},
};

QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

QStringList childNames(QWidget* parent)
{
    QStringList names;
    for (QObject* child : parent->children())
        if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    return names;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { m_stored = std::make_unique<TForm1>(controller::Tempo::Sofort); }
    void cleanupTestCase() { m_stored.reset(); }
    void init() { QLocale::setDefault(QLocale::c()); }

    void controls_data();
    void controls();
    void everyControlOnceAndInOrder();
    void tableOfControlsMatchesTheLayout();
    void colours_data();
    void colours();
    void wrappedLabelsBreakAsTheLayoutShows_data();
    void wrappedLabelsBreakAsTheLayoutShows();
    void tabOrder();
    void everyControlIsNamedForEveryUser();
    void buttonsTakeEnterAndSpace();
    void pictures_data();
    void pictures();
    void window();
    void reducedWhenSmallerThanTheLayout();
    void startState();
    void impactParameterFollowsTheLocale_data();
    void impactParameterFollowsTheLocale();
    void formActivateRunsOnce();
    void qtTextsAreGerman();

  private:
    // The window as built from the stored layout, never shown: for the walks that only read.
    std::unique_ptr<TForm1> m_stored;
};

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPx");
    QTest::addColumn<bool>("bold");
    for (const Control& c : kControls)
        QTest::newRow(c.name) << QString::fromLatin1(c.kind) << QString::fromLatin1(c.parent)
                              << c.bounds << c.shown << QString::fromUtf8(c.text) << c.fontPx
                              << c.bold;
}

void TestLayout::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, bounds);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, fontPx);
    QFETCH(bool, bold);

    auto* control = m_stored->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->isHidden(), !shown);
    if (text == QLatin1String(kAnyText))
        QVERIFY(!textOf(control).isEmpty());
    else
        QCOMPARE(textOf(control), text);

    if (auto* label = qobject_cast<LabelWidget*>(control)) {
        // A label keeps its place and sizes itself to its text; a wrapping one keeps its width.
        QCOMPARE(control->pos(), bounds.topLeft());
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->lines())
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        QCOMPARE(label->height(), metrics.height() * static_cast<int>(label->lines().size()));
        if (label->wordWrap())
            QCOMPARE(label->width(), bounds.width());
    } else {
        QCOMPARE(control->geometry(), bounds);
    }

    if (fontPx > 0) {
        QCOMPARE(control->font().pixelSize(), fontPx);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    }
}

void TestLayout::everyControlOnceAndInOrder()
{
    TForm1& form = *m_stored;
    // Per parent, the children from bottom to top as the layout lists them: graphic controls
    // first, then the windowed ones, later ones over earlier ones.
    std::map<QString, QStringList> expected;
    for (const Control& c : kControls)
        expected[QString::fromLatin1(c.parent)] << QString::fromLatin1(c.name);
    int total = 0;
    for (const auto& [parentName, names] : expected) {
        auto* parent = form.findChild<QWidget*>(parentName);
        QVERIFY(parent);
        QCOMPARE(childNames(parent), names);
        total += names.size();
    }
    // The 76 of the original layout, the tempo panel's 9, and the puzzle's 12 (its button in the
    // help panel, its panel and the panel's 10), the language switch, and Achsen with its frame.
    QCOMPARE(total, 100);
}

void TestLayout::colours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QColor>("expected");
    const QColor white(0xFF, 0xFF, 0xFF), black(0, 0, 0), dark(0x3F, 0x3F, 0x3F),
        header(0xF0, 0xF0, 0xF0);
    auto row = [](const char* tag, const char* control, const char* what, QColor c) {
        QTest::newRow(tag) << QString::fromLatin1(control) << QString::fromLatin1(what) << c;
    };
    row("window", "Form1", "background", QColor(0x4F, 0x4F, 0x4F));
    row("window font", "Form1", "font", white);
    row("Panel2", "Panel2", "background", white);
    row("Panel1", "Panel1", "background", dark);
    row("Panel4", "Panel4", "background", dark);
    row("Panel5", "Panel5", "background", dark);
    row("Panel8", "Panel8", "background", dark);
    row("Panel9", "Panel9", "background", dark);
    row("Panel6", "Panel6", "background", QColor(0x5D, 0x5D, 0x5D));
    row("Panel7", "Panel7", "background", dark);
    row("Panel3", "Panel3", "background", dark);
    row("curve heading on white", "Label8", "background", white);
    row("curve heading black", "Label8", "font", black);
    row("examples heading box", "Label9", "background", header);
    row("examples heading black", "Label9", "font", black);
    row("output heading box", "Label12", "background", header);
    row("output title box", "Label13", "background", header);
    row("labels on a panel take its colour", "Label6", "background", dark);
    row("white label", "Label7", "font", white);
    row("lambda white", "Label3", "font", white);
    row("credit line white", "Label5", "font", white);
    row("check box caption white", "CheckBox1", "font", white);
    row("radio captions in the panel's white", "RadioButton5", "font", white);
    row("edit text black", "Edit1", "text", black);
    row("edit field white", "Edit1", "base", white);
    row("marker fill", "Shape1", "brush", QColor(0x46, 0x46, 0x46));
    row("marker outline", "Shape1", "pen", black);
    row("examples header fill", "Shape3", "brush", header);
    row("output header fill", "Shape2", "brush", header);
    row("output header outline", "Shape2", "pen", black);
    row("check box frame", "Shape4", "pen", white);
    row("axes caption white", "CheckBox2", "font", white);
    row("axes frame", "Shape6", "pen", white);
}

void TestLayout::colours()
{
    QFETCH(QString, control);
    QFETCH(QString, what);
    QFETCH(QColor, expected);
    QWidget* w =
        control == QLatin1String("Form1") ? m_stored.get() : m_stored->findChild<QWidget*>(control);
    QVERIFY(w);
    QColor actual;
    if (what == QLatin1String("background"))
        actual = w->palette().color(QPalette::Window);
    else if (what == QLatin1String("font"))
        actual = w->palette().color(QPalette::WindowText);
    else if (what == QLatin1String("text"))
        actual = w->palette().color(QPalette::Text);
    else if (what == QLatin1String("base"))
        actual = w->palette().color(QPalette::Base);
    else if (what == QLatin1String("brush"))
        actual = qobject_cast<ShapeWidget*>(w)->brushColor();
    else
        actual = qobject_cast<ShapeWidget*>(w)->penColor();
    QCOMPARE(actual, expected);
}

void TestLayout::wrappedLabelsBreakAsTheLayoutShows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    // Label3's lambda stands in the blanks after "Winkel", so that word is alone on its line.
    QTest::newRow("angle") << "Label2" << QStringList{"Winkel", "(spin-orbit angle)"};
    QTest::newRow("impact parameter")
        << "Label1" << QStringList{QStringLiteral("Stoßparameter b"), "(impact parameter)"};
    QTest::newRow("examples") << "Label9" << QStringList{"Exoplaneten", "- Beispiele -"};
}

void TestLayout::wrappedLabelsBreakAsTheLayoutShows()
{
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    QCOMPARE(m_stored->findChild<LabelWidget*>(label)->lines(), lines);
}

// Every control that takes input or shows a value says what it is to a screen reader; where the
// caption does not say what it does, a tooltip does; the read-only fields have their labels.
void TestLayout::everyControlIsNamedForEveryUser()
{
    TForm1& form = *m_stored;
    QList<QWidget*> controls;
    for (QWidget* w : form.ui.ClientArea->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QScrollBar*>(w) || qobject_cast<PaintBoxWidget*>(w))
            controls << w;
    // + the puzzle's 4 buttons, 1 field; + Achsen
    QCOMPARE(controls.size(), 17 + 1 + 14 + 4 + 2 + 2 + 5 + 1);
    for (QWidget* w : controls) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QString name =
            w->accessibleName().isEmpty() && button ? button->text() : w->accessibleName();
        QVERIFY2(!name.trimmed().isEmpty() && name != QStringLiteral("X"),
                 qPrintable(w->objectName()));
        QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
    }
    for (QWidget* w :
         {static_cast<QWidget*>(form.ui.Button1), static_cast<QWidget*>(form.ui.Button11),
          static_cast<QWidget*>(form.ui.Button14), static_cast<QWidget*>(form.ui.Button15),
          static_cast<QWidget*>(form.ui.Edit1), static_cast<QWidget*>(form.ui.Edit2),
          static_cast<QWidget*>(form.ui.Edit3), static_cast<QWidget*>(form.ui.Edit4)})
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
    // Every button and box the class uses says what it does; the pictures with text say it too.
    for (QWidget* w : form.ui.ClientArea->findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w))
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
    for (int n = 4; n <= 16; ++n) {
        auto* picture = form.findChild<QWidget*>(QStringLiteral("Image%1").arg(n));
        QVERIFY2(!picture->accessibleName().isEmpty() &&
                     !picture->accessibleDescription().isEmpty(),
                 qPrintable(picture->objectName()));
    }
    QVERIFY(form.ui.PaintBox2->toolTip().contains(QStringLiteral("Rechtsklick")));
    QVERIFY(form.ui.PaintBox2->toolTip().contains(QStringLiteral("langer Druck")));
    QCOMPARE(form.ui.Label1->buddy(), form.ui.Edit1);
    QCOMPARE(form.ui.Label2->buddy(), form.ui.Edit2);
    QCOMPARE(form.ui.Label6->buddy(), form.ui.Edit3);
    QCOMPARE(form.ui.Label7->buddy(), form.ui.Edit4);
}

// The controller's table of controls and the stored layout name the same controls: every table
// entry is a control of its kind in the layout, every control of the layout that raises an event
// is in the table, and the layout's radio groups are the table's.
void TestLayout::tableOfControlsMatchesTheLayout()
{
    using controller::ControlKind;
    TForm1& form = *m_stored;
    const std::map<ControlKind, const char*> classes{
        {ControlKind::Button, "QPushButton"},      {ControlKind::CheckBox, "QCheckBox"},
        {ControlKind::Edit, "QLineEdit"},          {ControlKind::Image, "PictureWidget"},
        {ControlKind::Label, "LabelWidget"},       {ControlKind::Panel, "PanelWidget"},
        {ControlKind::PaintBox, "PaintBoxWidget"}, {ControlKind::RadioButton, "QRadioButton"},
        {ControlKind::ScrollBar, "QScrollBar"},    {ControlKind::Shape, "ShapeWidget"},
    };
    for (const controller::ControlEntry& entry : controller::kControlTable) {
        const QString name = QString::fromLatin1(entry.name);
        QWidget* w = form.findChild<QWidget*>(name);
        QVERIFY2(w != nullptr, qPrintable(name + " is not in the layout"));
        QCOMPARE(w->metaObject()->className(), classes.at(entry.kind));
    }
    // A read-only field raises nothing; every other control a user acts on raises an event.
    for (QWidget* w : form.ui.ClientArea->findChildren<QWidget*>()) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QScrollBar*>(w) && !edit)
            continue;
        const std::optional<controller::Control> control =
            controller::findControl(w->objectName().toStdString());
        QVERIFY2(control, qPrintable(w->objectName() + " is not in the table of controls"));
        const controller::ControlEvent event = controller::entryOf(*control).event;
        QCOMPARE(event == controller::ControlEvent::None, edit != nullptr && edit->isReadOnly());
    }
    const std::pair<QButtonGroup*, controller::ControlGroup> groups[] = {
        {form.ui.ExampleGroup, controller::ControlGroup::Examples},
        {form.ui.TempoGroup, controller::ControlGroup::Tempo},
    };
    for (const auto& [buttons, group] : groups) {
        QSet<QString> inLayout;
        for (QAbstractButton* b : buttons->buttons())
            inLayout << b->objectName();
        QSet<QString> inTable;
        for (int i = 0; i < controller::groupSize(group); ++i)
            inTable << controller::controlName(controller::groupMember(group, i));
        QCOMPARE(inTable, inLayout);
    }
}

void TestLayout::tabOrder()
{
    TForm1& form = *m_stored;
    const QStringList expected{
        "Button1",       "Button3",        "Button2",       "Button4",       "Button6",
        "Button7",       "CheckBox1",      "CheckBox2",     "Button8",       "ScrollBar2",
        "Edit3",         "ScrollBar1",     "Edit4",         "Button10",      "Button11",
        "RadioButton1",  "RadioButton2",   "RadioButton3",  "RadioButton4",  "RadioButton5",
        "RadioButton6",  "RadioButton7",   "RadioButton8",  "RadioButton9",  "RadioButton10",
        "Button9",       "LanguageSwitch", "Button5",       "Button13",      "Button12",
        "Button18",      "Edit1",          "Edit2",         "Button14",      "Button15",
        "RadioButton11", "RadioButton12",  "RadioButton13", "RadioButton14", "Button16",
        "Button17",      "Edit5",          "Button19",      "Button20",      "Button21"};
    QStringList chain;
    QWidget* w = form.ui.Button1;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form.ui.Button1);
    QCOMPARE(chain, expected);
    // Panels, pictures, labels, shapes and paint boxes take no focus.
    for (auto* panel : form.findChildren<PanelWidget*>())
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.ui.PaintBox3->focusPolicy(), Qt::NoFocus);
}

void TestLayout::buttonsTakeEnterAndSpace()
{
    TForm1 form(controller::Tempo::Sofort);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The focused push button is pressed by Return, Enter and Space alike.
    form.ui.Button12->setFocus();
    QTest::keyClick(form.ui.Button12, Qt::Key_Return);
    QVERIFY(form.ui.Panel6->isVisible()); // "Tipp"
    form.ui.Button14->setFocus();
    QTest::keyClick(form.ui.Button14, Qt::Key_Space);
    QVERIFY(form.ui.Panel6->isHidden()); // its "X"
    form.ui.Button13->setFocus();
    QTest::keyClick(form.ui.Button13, Qt::Key_Enter);
    QVERIFY(form.ui.Panel7->isVisible()); // "Quellen"
    for (auto* button : form.findChildren<QPushButton*>())
        QVERIFY2(button->autoDefault(), qPrintable(button->objectName()));
}

void TestLayout::pictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("stretched");
    QTest::newRow("Image4") << "Image4" << QSize(425, 182) << true;
    QTest::newRow("Image5") << "Image5" << QSize(425, 201) << true;
    QTest::newRow("Image6") << "Image6" << QSize(425, 200) << false;
    QTest::newRow("Image7") << "Image7" << QSize(425, 200) << false;
    QTest::newRow("Image8") << "Image8" << QSize(425, 200) << false;
    QTest::newRow("Image9") << "Image9" << QSize(425, 206) << false;
    QTest::newRow("Image10") << "Image10" << QSize(425, 200) << false;
    QTest::newRow("Image11") << "Image11" << QSize(425, 200) << false;
    QTest::newRow("Image12") << "Image12" << QSize(425, 205) << false;
    QTest::newRow("Image13") << "Image13" << QSize(425, 205) << false;
}

void TestLayout::pictures()
{
    QFETCH(QString, control);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, stretched);
    // The embedded file itself (a vector picture drawn for its control's size), and what the
    // control holds.
    auto* picture = m_stored->findChild<PictureWidget*>(control);
    const QString file = picture->source();
    QVERIFY2(file.startsWith(QStringLiteral(":/assets/%1.").arg(control)), qPrintable(file));
    const QSize fileSize = file.endsWith(QLatin1String(".svg"))
                               ? QSvgRenderer(file).viewBox().size()
                               : QImage(file).size();
    QCOMPARE(fileSize, pictureSize);
    QCOMPARE(picture->picture().size(), pictureSize);
    QCOMPARE(picture->stretch(), stretched);
    // Shown whole inside its panel's bevel, and clear of the buttons above it ("Messwerte" and
    // its "X"), which would cover the title, in either language.
    const QRect panel = picture->parentWidget()->rect();
    QVERIFY(panel.adjusted(1, 1, -1, -1).contains(picture->geometry()));
    for (const char* code : {"de", "en"}) {
        language::apply(QString::fromLatin1(code));
        QApplication::processEvents();
        for (const QPushButton* button : {m_stored->ui.Button10, m_stored->ui.Button11})
            QVERIFY2(!button->geometry().intersects(picture->geometry()),
                     qPrintable(QStringLiteral("%1 over %2 (%3)")
                                    .arg(button->text(), control, QString::fromLatin1(code))));
    }
    language::apply(QStringLiteral("de"));
    QApplication::processEvents();
}

void TestLayout::window()
{
    TForm1 form(controller::Tempo::Sofort);
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Veltrano Effekt"));
    const QImage icon(QStringLiteral(":/assets/icon32.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    // The two star pictures held by the hidden Image1 and Image2.
    QCOMPARE(form.behaviour.plainStar(), model::makeStarPicture(model::StarKind::Plain));
    QCOMPARE(form.behaviour.limbStar(), model::makeStarPicture(model::StarKind::LimbDarkened));
    QCOMPARE(form.ui.Image2->picture().size(), QSize(520, 520));
    QCOMPARE(form.ui.Image1->picture().size(), QSize(520, 520));
}

void TestLayout::reducedWhenSmallerThanTheLayout()
{
    TForm1 form(controller::Tempo::Sofort);
    form.resize(800, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The whole layout, reduced to fit the window: nothing to scroll to, nothing cut off.
    QTRY_VERIFY(form.scaledView());
    QCOMPARE(form.scaleFactor(), std::min(800 / 1121.0, 600 / 745.0));
    QVERIFY(form.ui.ScrollBox->isHidden());
    QVERIFY(form.ui.ClientArea->isVisible());
    QCOMPARE(form.ui.ClientArea->size(), QSize(1121, 745));
    // Hidden controls do not count: with the information page closed the visible controls end
    // at 721; the sources reach to 737 while they show.
    QTest::mouseClick(form.ui.Button9, Qt::LeftButton);
    QCOMPARE(form.ui.ClientArea->size(), QSize(1121, 721));
    form.ui.Button13->click();
    QCOMPARE(form.ui.ClientArea->height(), 737);
    form.ui.Button15->click();
    QCOMPARE(form.ui.ClientArea->height(), 721);
    QCOMPARE(form.ui.Image3->size(), QSize(520, 520));
    QCOMPARE(form.ui.PaintBox3->size(), QSize(520, 520));

    // Large enough: unscaled, and reduced again below the layout's size in either direction.
    for (const auto& [size, reduced] : {std::pair{QSize(1400, 1000), false},
                                        {QSize(1121, 745), false},
                                        {QSize(1121, 744), true},
                                        {QSize(1120, 900), true},
                                        {QSize(1200, 800), false}}) {
        form.resize(size);
        QTRY_COMPARE(form.scaledView() != nullptr, reduced);
        QCOMPARE(form.ui.ScrollBox->isVisible(), !reduced);
        QTRY_VERIFY2(!form.ui.ScrollBox->horizontalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY(!form.ui.ScrollBox->verticalScrollBar()->isVisible());
        QCOMPARE(form.scaleFactor() < 1, reduced);
    }
}

void TestLayout::startState()
{
    TForm1 form(controller::Tempo::Sofort);
    // FormCreate, before the window is shown.
    QCOMPARE(form.behaviour.TransitState.PlanetRadius, 20);
    QCOMPARE(form.behaviour.TransitState.Paused, false);
    QCOMPARE(form.behaviour.TransitState.StartX, 0);

    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const model::TransitState& s = form.behaviour.TransitState;
    QCOMPARE(s.StartX, 25);
    QCOMPARE(s.StartY, 280);
    QCOMPARE(s.EndX, 1168);
    QCOMPARE(s.EndY, -380);
    QVERIFY(std::abs(s.ImpactParameter - 0.500960) < 5e-7);
    QCOMPARE(s.PathAngle, 0.0);
    QCOMPARE(s.SpinOrbitAngle, 0.0);
    QCOMPARE(s.ExampleAngle, 0.0);
    QCOMPARE(s.PlanetX, 0);
    QCOMPARE(s.Dragging, false);

    QVERIFY(form.isMaximized());
    QVERIFY(form.ui.Shape1->isVisible());
    QCOMPARE(form.ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    QCOMPARE(form.behaviour.view(),
             form.behaviour.plainStar()); // the plain star at (0, 0), not blended
    QCOMPARE(form.ui.Edit1->text(), QStringLiteral("0.50"));
    QCOMPARE(form.ui.Edit2->text(), QStringLiteral("30"));
    QCOMPARE(form.ui.Edit3->text(), QStringLiteral("100 %"));
    QCOMPARE(form.ui.Edit4->text(), QStringLiteral("100 %"));
    QCOMPARE(form.ui.ScrollBar2->value(), 20);
    QCOMPARE(form.ui.ScrollBar1->value(), 100);
    QVERIFY(!form.ui.CheckBox1->isChecked());
    QCOMPARE(form.ui.ExampleGroup->checkedButton(), nullptr);
    QVERIFY(form.ui.Button6->isVisible());
    QVERIFY(form.ui.Button7->isHidden());
    QVERIFY(form.ui.Panel3->isVisible());
    QVERIFY(form.ui.Panel6->isHidden());
    QVERIFY(form.ui.Panel7->isHidden());
    for (int i = 4; i <= 13; ++i)
        QVERIFY(
            form.ui.ClientArea->findChild<QWidget*>(QStringLiteral("Image%1").arg(i))->isHidden());
    // The information page covers the window: the keyboard is there, not on START beneath.
    QCOMPARE(form.ui.ClientArea->focusWidget(), form.ui.Button9);
}

void TestLayout::impactParameterFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("edit1");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0,50";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.50";
}

void TestLayout::impactParameterFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, edit1);
    QLocale::setDefault(locale);
    TForm1 form(controller::Tempo::Sofort);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.ui.Edit1->text(), edit1);
    QCOMPARE(form.ui.Edit2->text(), QStringLiteral("30")); // a fixed text
}

void TestLayout::formActivateRunsOnce()
{
    TForm1 form(controller::Tempo::Sofort);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Something the user did since: a path and an output that activation must not reset.
    form.behaviour.TransitState.StartX = 100;
    form.ui.Edit2->setText(QStringLiteral("45,0"));
    form.ui.Shape1->move(200, 200);

    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showMinimized();
    form.showNormal();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();

    QCOMPARE(form.behaviour.TransitState.StartX, 100);
    QCOMPARE(form.ui.Edit2->text(), QStringLiteral("45,0"));
    QCOMPARE(form.ui.Shape1->pos(), QPoint(200, 200));
}

// Qt's own dialogs speak German: the save dialog's buttons and labels, a message box's buttons.
void TestLayout::qtTextsAreGerman()
{
    QVERIFY(language::useQtTexts(QLocale(QLocale::German, QLocale::Germany)));
    QFileDialog dialog(nullptr, QStringLiteral("Speichern unter"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    const auto shown = [](QAbstractButton* b) { return b->text().remove(u'&'); };
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Save)), QStringLiteral("Speichern"));
    QCOMPARE(shown(buttons->button(QDialogButtonBox::Cancel)), QStringLiteral("Abbrechen"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veltrano Effekt"), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(shown(box.button(QMessageBox::Yes)), QStringLiteral("Ja"));
    QCOMPARE(shown(box.button(QMessageBox::Cancel)), QStringLiteral("Abbrechen"));
    QVERIFY(language::useQtTexts(QLocale(QLocale::German))); // a second call replaces the first
    QVERIFY(!language::useQtTexts(QLocale(QLocale::Zulu))); // no translation: the German texts stay
    QMessageBox no(QMessageBox::Question, QString(), QString(), QMessageBox::No);
    QCOMPARE(shown(no.button(QMessageBox::No)), QStringLiteral("Nein"));
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
