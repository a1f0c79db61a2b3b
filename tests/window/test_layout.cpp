// The window as built from its stored layout, its pictures, and the state after start-up.

#include "Unit1.h"
#include "controller/front_end.h"
#include "cursor_view.h"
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

// The layout's widgets as the build reads them from Unit1.ui (controller/layout.h, written by
// scripts/layout_table.py): the window must place each as the layout says.
using controller::LayoutKind;
using controller::LayoutWidget;
using controller::layout::kWidgets;

QString nameOf(const LayoutWidget& w)
{
    return QString::fromUtf8(w.name.data(), static_cast<qsizetype>(w.name.size()));
}

QString parentName(const LayoutWidget& w)
{
    return w.parent < 0 ? QStringLiteral("ClientArea") : nameOf(kWidgets[w.parent]);
}

// Its rectangle in its parent's pixels, as the window places it.
QRect boundsInParent(const LayoutWidget& w)
{
    const QPoint origin =
        w.parent < 0 ? QPoint(0, 0) : QPoint(kWidgets[w.parent].x, kWidgets[w.parent].y);
    return {QPoint(w.x, w.y) - origin, QSize(w.width, w.height)};
}

// The colour of the nearest widget beneath it that has one of its own, else the window's.
controller::Rgb colourBeneath(const LayoutWidget& w)
{
    for (int i = w.parent; i >= 0; i = kWidgets[i].parent)
        if (kWidgets[i].hasColour)
            return kWidgets[i].colour;
    return controller::layout::kWindowColour;
}

// The kind of a widget of the window, as the layout's table tells kinds apart.
LayoutKind kindOf(const QWidget* w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (cls == QLatin1String("ShapeWidget"))
        return qobject_cast<const ShapeWidget*>(w)->shape() == ShapeWidget::Circle
                   ? LayoutKind::Circle
                   : LayoutKind::Shape;
    const std::pair<const char*, LayoutKind> kinds[] = {
        {"PanelWidget", LayoutKind::Panel},       {"LabelWidget", LayoutKind::Label},
        {"QPushButton", LayoutKind::Button},      {"PictureWidget", LayoutKind::Picture},
        {"PaintBoxWidget", LayoutKind::PaintBox}, {"QLineEdit", LayoutKind::Edit},
        {"TextPageWidget", LayoutKind::TextPage},
    };
    for (const auto& [name, kind] : kinds)
        if (cls == QLatin1String(name))
            return kind;
    return LayoutKind::Other;
}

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
        if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")) &&
            !dynamic_cast<OverlayWidget*>(child)) // the curve cursor's, over the layout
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
    QTest::addColumn<int>("index");
    for (const LayoutWidget& w : kWidgets)
        QTest::newRow(qPrintable(nameOf(w))) << static_cast<int>(&w - kWidgets);
}

void TestLayout::controls()
{
    QFETCH(int, index);
    const LayoutWidget& expected = kWidgets[index];
    auto* control = m_stored->findChild<QWidget*>(nameOf(expected));
    QVERIFY(control);
    QCOMPARE(kindOf(control), expected.kind);
    QCOMPARE(control->parentWidget()->objectName(), parentName(expected));
    QCOMPARE(control->isHidden(), !expected.visible);
    // The language switch, empty in the layout, shows the languages the program speaks.
    if (expected.name == "LanguageSwitch")
        QVERIFY(!textOf(control).isEmpty());
    else
        QCOMPARE(textOf(control), QString::fromUtf8(expected.text.data(),
                                                    static_cast<qsizetype>(expected.text.size())));

    const QRect bounds = boundsInParent(expected);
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

    // The layout's points as pixels, its own or its parent's.
    QCOMPARE(control->font().pixelSize(), controller::pointsToPixels(expected.pointSize));
    QCOMPARE(control->font().bold(), expected.bold);
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
}

void TestLayout::everyControlOnceAndInOrder()
{
    TForm1& form = *m_stored;
    // Per parent, the children from bottom to top as the layout lists them: graphic controls
    // first, then the windowed ones, later ones over earlier ones.
    std::map<QString, QStringList> expected;
    for (const LayoutWidget& w : kWidgets)
        expected[parentName(w)] << nameOf(w);
    qsizetype total = 0;
    for (const auto& [parentName, names] : expected) {
        auto* parent = form.findChild<QWidget*>(parentName);
        QVERIFY(parent);
        QCOMPARE(childNames(parent), names);
        total += names.size();
    }
    QCOMPARE(total, static_cast<qsizetype>(std::size(kWidgets)));
}

void TestLayout::colours_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QColor>("expected");
    auto row = [](const QString& tag, const QString& control, const char* what, QColor c) {
        QTest::newRow(qPrintable(tag)) << control << QString::fromLatin1(what) << c;
    };
    const auto qt = [](controller::Rgb c) { return QColor(c.r, c.g, c.b); };
    row("window", "Form1", "background", qt(controller::layout::kWindowColour));
    row("window font", "Form1", "font", qt(controller::layout::kWindowTextColour));
    // Every panel's, label's and shape's colours as the layout gives them.
    for (const LayoutWidget& w : kWidgets) {
        const QString name = nameOf(w);
        const bool shape = w.kind == LayoutKind::Shape || w.kind == LayoutKind::Circle;
        if (w.kind != LayoutKind::Panel && w.kind != LayoutKind::Label && !shape)
            continue;
        if (w.hasColour)
            row(name + " colour", name, shape ? "brush" : "background", qt(w.colour));
        else if (w.kind == LayoutKind::Label) // it takes the colour of what it lies on
            row(name + " colour", name, "background", qt(colourBeneath(w)));
        row(name + " font", name, shape ? "pen" : "font", qt(w.fontColour));
    }
    // What the layout sets in a control's palette.
    const QColor white(0xFF, 0xFF, 0xFF), black(0, 0, 0);
    row("check box caption white", "CheckBox1", "font", white);
    row("axes caption white", "CheckBox2", "font", white);
    row("radio captions in the panel's white", "RadioButton5", "font", white);
    row("edit text black", "Edit1", "text", black);
    row("edit field white", "Edit1", "base", white);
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
        "Button1",       "PaintBox2",     "Button3",        "Button2",       "Button4",
        "Button6",       "Button7",       "CheckBox1",      "CheckBox2",     "Button8",
        "ScrollBar2",    "Edit3",         "ScrollBar1",     "Edit4",         "Button10",
        "Button11",      "RadioButton1",  "RadioButton2",   "RadioButton3",  "RadioButton4",
        "RadioButton5",  "RadioButton6",  "RadioButton7",   "RadioButton8",  "RadioButton9",
        "RadioButton10", "Button9",       "LanguageSwitch", "Button5",       "Button13",
        "Button12",      "Button18",      "Edit1",          "Edit2",         "Button14",
        "Button15",      "RadioButton11", "RadioButton12",  "RadioButton13", "RadioButton14",
        "Button16",      "Button17",      "Edit5",          "Button19",      "Button20",
        "Button21"};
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
