#include "Unit1.h"

#include "model/geometry.h"
#include "model/stepper.h"
#include "model/textform.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QShowEvent>
#include <array>
#include <cmath>
#include <string>
#include <utility>

TForm1* Form1 = nullptr;

namespace
{

// The star view lies at (8, 8) in the window: star-view point (x, y) is window point
// (x + 8, y + 8).
constexpr int kViewOffset = 8;

// The pen of the curve panel's baseline.
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The layout gives its font sizes in points for a screen of 96 pixels per inch. The window sets
// them as pixel sizes, so that the texts keep the size the layout was made for on every screen,
// as the star view keeps its 520 x 520 pixels.
void setFontSizesInPixels(QWidget* root)
{
    auto convert = [](QWidget* widget) {
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            return; // already in pixels, or inherited from a converted parent
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
        widget->setFont(font);
    };
    convert(root);
    // Parents come before their children here, so a child without a size of its own has
    // already inherited its parent's pixel size when its turn comes.
    for (QWidget* widget : root->findChildren<QWidget*>())
        convert(widget);
}

QImage toQImage(const model::Picture& picture)
{
    if (picture.empty())
        return {};
    const QImage packed(picture.data(), picture.width(), picture.height(), picture.bytesPerLine(),
                        QImage::Format_RGB888);
    return packed.convertToFormat(QImage::Format_RGB32); // a copy of its own
}

QImage loadAsset(const char* resourcePath)
{
    QImage picture(QString::fromLatin1(resourcePath));
    if (picture.isNull())
        qFatal("Das Bild %s ist nicht im Programm enthalten.", resourcePath);
    return picture;
}

// The decimal separator of the user's locale, as it stands now.
std::string decimalSeparator() { return QLocale().decimalPoint().toStdString(); }

QString text(const std::string& s) { return QString::fromStdString(s); }

// Processing pending messages: every event that is waiting is handled, including the repaints
// of what has changed, and control returns at once without waiting for new events.
void ProcessMessages() { QCoreApplication::processEvents(); }

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    ui.setupUi(this); // every control, from the stored layout
    setFontSizesInPixels(this);
    move(161, 294); // the window's place when it is not maximised
    loadPictures();
    connectHandlers();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::loadPictures()
{
    setWindowIcon(QIcon(QPixmap::fromImage(loadAsset(":/assets/icon32.png"))));
    // The star pictures are made by their rule once, at start: the run sums their exact pixel
    // values, so they are never stored in a lossy form.
    m_plainStar = model::makeStarPicture(model::StarKind::Plain);
    m_limbStar = model::makeStarPicture(model::StarKind::LimbDarkened);
    ui.Image2->setPicture(toQImage(m_plainStar));
    ui.Image1->setPicture(toQImage(m_limbStar));
}

void TForm1::connectHandlers()
{
    connect(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui.Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui.Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui.Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui.Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ui.Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(ui.Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(ui.Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(ui.Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(ui.Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(ui.Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(ui.Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(ui.Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    // A check box and a scroll bar report a change of their state whether the user or the
    // program made it, and only when the state really changes.
    connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui.ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui.PaintBox3, &PaintBoxWidget::mouseDown, this, &TForm1::PaintBox3MouseDown);
    connect(ui.PaintBox3, &PaintBoxWidget::mouseMove, this, &TForm1::PaintBox3MouseMove);
    connect(ui.PaintBox3, &PaintBoxWidget::mouseUp, this, &TForm1::PaintBox3MouseUp);
    connect(ui.ExampleGroup, &QButtonGroup::buttonToggled, this, &TForm1::ExampleToggled);
}

// An example's handler runs when its radio button becomes selected, by the user or by the
// program; deselecting runs nothing.
void TForm1::ExampleToggled(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    using Handler = void (TForm1::*)();
    const std::array<std::pair<QAbstractButton*, Handler>, 10> handlers{{
        {ui.RadioButton1, &TForm1::RadioButton1Click},
        {ui.RadioButton2, &TForm1::RadioButton2Click},
        {ui.RadioButton3, &TForm1::RadioButton3Click},
        {ui.RadioButton4, &TForm1::RadioButton4Click},
        {ui.RadioButton5, &TForm1::RadioButton5Click},
        {ui.RadioButton6, &TForm1::RadioButton6Click},
        {ui.RadioButton7, &TForm1::RadioButton7Click},
        {ui.RadioButton8, &TForm1::RadioButton8Click},
        {ui.RadioButton9, &TForm1::RadioButton9Click},
        {ui.RadioButton10, &TForm1::RadioButton10Click},
    }};
    for (const auto& [radio, handler] : handlers)
        if (radio == button)
            (this->*handler)();
}

// The window's activation handler runs once, when the window is first shown and activated.
// Showing comes first; on platforms without activation events the show alone triggers it.
bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

// ---------------------------------------------------------------------------------------------
// Routines shared by the handlers

void TForm1::PlacePlanet()
{
    const int radius = TransitState.PlanetRadius;
    ui.Shape1->setTop(TransitState.StartY - radius + kViewOffset);
    ui.Shape1->setLeft(TransitState.StartX - radius + kViewOffset);
    ui.Shape1->setHeight(2 * radius);
    ui.Shape1->setWidth(2 * radius);
}

void TForm1::HideMeasurements()
{
    for (QWidget* picture : {ui.Image4, ui.Image5, ui.Image6, ui.Image7, ui.Image8, ui.Image9,
                             ui.Image10, ui.Image11, ui.Image12, ui.Image13})
        picture->hide();
}

void TForm1::UnselectExamples()
{
    // An exclusive group keeps one button selected; it lets go only while it is not exclusive.
    ui.ExampleGroup->setExclusive(false);
    for (QAbstractButton* radio : ui.ExampleGroup->buttons())
        radio->setChecked(false);
    ui.ExampleGroup->setExclusive(true);
}

void TForm1::ShowStar(const model::Picture& star)
{
    ++m_starRebuilds;
    m_view = model::ShowStar(star, ui.ScrollBar1->value());
    ShowView();
}

void TForm1::ShowView() { ui.Image3->setPicture(toQImage(m_view)); }

void TForm1::DrawPath()
{
    ui.PaintBox3->MoveTo(TransitState.StartX, TransitState.StartY);
    ui.PaintBox3->LineTo(TransitState.EndX, TransitState.EndY);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void TForm1::FormCreate()
{
    // Painting is double-buffered already: Qt composes every repaint of the window off-screen
    // and puts it on the screen in one step.
    TransitState.Paused = false;
    TransitState.PlanetRadius = 20; // ScrollBar2 at 20 and "100 %" in Edit3 stand for it
}

void TForm1::FormActivate()
{
    ui.Button3->setFocus();
    m_view = m_plainStar; // the plain star itself, at (0, 0), not blended
    ShowView();
    TransitState.StartX = 25;
    TransitState.StartY = 280;
    ui.PaintBox3->Refresh();
    ui.Shape1->show();
    PlacePlanet();
    const model::EndPoint end = model::SetDefaultPath(TransitState.StartX, TransitState.StartY);
    TransitState.EndX = end.x;
    TransitState.EndY = end.y;
    DrawPath();
    TransitState.ImpactParameter = model::CalcImpactParameter(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    ui.Edit1->setText(
        text(model::formatFixed(TransitState.ImpactParameter, 2, decimalSeparator())));
    ui.Edit2->setText(QStringLiteral("30"));
}

// ---------------------------------------------------------------------------------------------
// Information, tip, sources and measured data

void TForm1::Button5Click() { ui.Panel3->show(); }

void TForm1::Button9Click()
{
    ui.Panel3->hide();
    // The repaint of what the page uncovers shows the star view without any line: lines drawn
    // there before are gone with the page, so the view shows only the path drawn next.
    ui.PaintBox3->clearLayer();
    ProcessMessages();
    DrawPath();
    PlacePlanet();
}

void TForm1::Button12Click() { ui.Panel6->show(); }

void TForm1::Button14Click() { ui.Panel6->hide(); }

void TForm1::Button13Click() { ui.Panel7->show(); }

void TForm1::Button15Click() { ui.Panel7->hide(); }

// Shows the measured-data picture of the selected example. The radio buttons form one group,
// so at most one is selected, and every change of selection hides the pictures first.
void TForm1::Button10Click()
{
    const std::array<std::pair<QRadioButton*, PictureWidget*>, 10> pictureOf{{
        {ui.RadioButton8, ui.Image4},
        {ui.RadioButton1, ui.Image5},
        {ui.RadioButton2, ui.Image6},
        {ui.RadioButton4, ui.Image7},
        {ui.RadioButton6, ui.Image8},
        {ui.RadioButton5, ui.Image9},
        {ui.RadioButton7, ui.Image10},
        {ui.RadioButton3, ui.Image11},
        {ui.RadioButton9, ui.Image12},
        {ui.RadioButton10, ui.Image13},
    }};
    for (const auto& [radio, picture] : pictureOf)
        if (radio->isChecked())
            picture->show();
}

void TForm1::Button11Click() { HideMeasurements(); }

// ---------------------------------------------------------------------------------------------
// Star view

void TForm1::CheckBox1Click()
{
    ShowStar(ui.CheckBox1->isChecked() ? m_limbStar : m_plainStar);
    // The repaint of the rebuilt view wipes the path line; it is drawn again below.
    ui.PaintBox3->clearLayer();
    ProcessMessages();
    DrawPath();
}

void TForm1::ScrollBar1Change()
{
    ShowStar(ui.CheckBox1->isChecked() ? m_limbStar : m_plainStar);
    ui.Edit4->setText(text(model::percentText(ui.ScrollBar1->value())));
    ui.PaintBox3->clearLayer();
    ProcessMessages();
    DrawPath();
}

// ---------------------------------------------------------------------------------------------
// Transit run

void TForm1::Button3Click()
{
    ui.Button7->hide();
    ui.Button6->show();
    TransitState.Paused = false;
    DrawPath();
    // A path whose end point is its start point has no direction to move the planet in; such a
    // path is not run at all.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY))
        return;
    RunTransit();
}

// The run lets the window handle its messages twice in every step, so every handler can act in
// the middle of it; the path, the planet radius and the star view are read afresh at every step.
void TForm1::RunTransit()
{
    ++m_runDepth;
    PaintBoxWidget* curve = ui.PaintBox2;
    curve->setPenColor(kSilver); // the baseline, 102 pixels down over the panel's width
    curve->MoveTo(0, 94);
    curve->LineTo(440, 196);
    curve->setPenColor(Qt::black);

    double t = 0.0;
    bool firstStep = true;
    for (;;) {
        // A drag can leave a path without direction in the middle of a run; the run cannot go
        // on along it and ends here.
        if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                                TransitState.EndY))
            break;
        const model::StepSums sums = model::beginStep(TransitState, m_view, t);
        ProcessMessages();
        const int radius = TransitState.PlanetRadius; // as it stands after the messages
        ui.Shape1->setLeft(TransitState.PlanetX - radius + kViewOffset);
        ui.Shape1->setTop(TransitState.PlanetY - radius + kViewOffset);
        const model::CurvePoint point = model::curvePoint(radius, sums.w, t);
        if (firstStep)
            curve->MoveTo(point.x, point.y);
        curve->LineTo(point.x, point.y);
        PauseWait();
        t += model::kStepT;
        firstStep = false;
        ++m_steps;
        if (model::outsideView(TransitState.PlanetX, TransitState.PlanetY))
            break;
    }
    DrawPath();
    PlacePlanet();
    --m_runDepth;
    if (m_runDepth == 0 && m_endAfterRun)
        emit programEndRequested();
}

// While paused the run sleeps until the next event arrives instead of asking for messages over
// and over: the same behaviour, without keeping a processor busy.
void TForm1::PauseWait()
{
    ProcessMessages();
    while (TransitState.Paused)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// ---------------------------------------------------------------------------------------------
// Run controls and planet size

void TForm1::Button6Click()
{
    TransitState.Paused = true;
    ui.Button6->hide();
    ui.Button7->show();
}

void TForm1::Button7Click()
{
    TransitState.Paused = false;
    ui.Button7->hide();
    ui.Button6->show();
}

void TForm1::Button8Click()
{
    ui.Button7->hide();
    ui.Button6->show();
    TransitState.Paused = false;
    TransitState.PlanetX = 2000; // outside the view: a run ends at the end of its step
    PlacePlanet();
    DrawPath();
}

void TForm1::Button2Click()
{
    TransitState.Paused = false;
    TransitState.PlanetX = 1000; // outside the view: a run ends at the end of its step
    close();
}

// Closing the window ends the program, but never under a run that is still on the stack: the
// run is ended as ENDE ends it (a paused run would otherwise wait for ever behind the closed
// window), and the program ends once the run has returned.
void TForm1::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_runDepth > 0) {
        TransitState.Paused = false;
        TransitState.PlanetX = 1000;
        m_endAfterRun = true;
        return;
    }
    emit programEndRequested();
}

void TForm1::Button4Click()
{
    ui.PaintBox2->Refresh();
    ui.PaintBox3->Refresh();
}

void TForm1::Button1Click() { ui.PaintBox2->Refresh(); }

void TForm1::ScrollBar2Change()
{
    TransitState.PlanetRadius = ui.ScrollBar2->value();
    PlacePlanet();
    ui.Edit3->setText(text(model::radiusText(TransitState.PlanetRadius)));
}

// ---------------------------------------------------------------------------------------------
// Path input with the mouse

void TForm1::BlankOutputFields()
{
    const QString blank = text(std::string(model::kBlankField));
    ui.Edit1->setText(blank);
    ui.Edit2->setText(blank);
}

// A press anywhere on the view outside the marker begins a new path at the press point. Every
// button acts alike. While a button is held the view keeps the mouse, so moves and the release
// arrive here even outside the view, with coordinates that may be negative or beyond 519.
void TForm1::PaintBox3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    HideMeasurements();
    UnselectExamples(); // no example handler runs
    BlankOutputFields();
    ui.PaintBox3->Refresh(); // the previous path line vanishes
    TransitState.Dragging = true;
    TransitState.StartX = X;
    TransitState.StartY = Y;
    TransitState.EndX = 500; // EndY keeps its value
    PlacePlanet();
}

void TForm1::PaintBox3MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    if (!TransitState.Dragging)
        return;
    ui.PaintBox3->Refresh(); // erases the line of the previous move: one line shows
    ui.PaintBox3->MoveTo(TransitState.StartX, TransitState.StartY);
    ui.PaintBox3->LineTo(X, Y);
    TransitState.EndX = X;
    TransitState.EndY = Y;
    // With the pointer back on the start point the path has no direction, and b and lambda
    // have no value: the fields stay empty until the pointer moves off it again.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY)) {
        BlankOutputFields();
        return;
    }
    TransitState.ImpactParameter = model::CalcImpactParameter(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    TransitState.SpinOrbitAngle = model::CalcSpinOrbitAngle(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    const std::string separator = decimalSeparator();
    ui.Edit1->setText(text(model::formatFixed(TransitState.ImpactParameter, 2, separator)));
    ui.Edit2->setText(text(model::formatFixed(TransitState.SpinOrbitAngle, 1, separator)));
}

// The release fixes the end point; b and lambda keep what the last move showed. An end point in
// the start point's column (a vertical drag, or a click at x = 500, where the press put EndX) is
// moved one pixel to the right and one down.
void TForm1::PaintBox3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    TransitState.Dragging = false;
    if (TransitState.EndX == TransitState.StartX) {
        TransitState.EndX = X + 1;
        TransitState.EndY = Y + 1;
    } else {
        TransitState.EndX = X;
        TransitState.EndY = Y;
    }
    // A click without movement, or a release that lands on the start point, leaves a path
    // without direction: no b and no lambda belong to it, and START does not run it.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY))
        BlankOutputFields();
    DrawPath(); // over what shows, without a refresh first
}

// ---------------------------------------------------------------------------------------------
// Example catalogue

// The steps of every example, with the data of its catalogue entry. Ticking the check box and
// moving the scroll bars run their handlers only when the state really changes, so settings
// that stand already cost no rebuild of the star view.
void TForm1::LoadExample(const model::CatalogueEntry& entry)
{
    ui.PaintBox2->Refresh(); // the curve panel is cleared
    HideMeasurements();
    ui.CheckBox1->setChecked(true); // limb darkening on; draws the old path if it rebuilds
    ProcessMessages();
    TransitState.StartX = entry.startX;
    TransitState.StartY = entry.startY;
    TransitState.ExampleAngle = entry.lambdaDeg;
    ui.Edit2->setText(text(model::formatGeneral(TransitState.ExampleAngle, decimalSeparator())));
    ui.Edit1->setText(text(std::string(entry.bText))); // the catalogue's text, always a comma
    const model::AnglePath path = model::SetPathFromAngle(TransitState.StartX, TransitState.StartY,
                                                          TransitState.ExampleAngle);
    TransitState.PathAngle = path.pathAngle;
    TransitState.EndX = path.endX;
    TransitState.EndY = path.endY;
    PlacePlanet();
    ui.ScrollBar1->setValue(100); // rotation speed 100 %
    ui.ScrollBar2->setValue(20);  // planet radius 20 pixels
    ProcessMessages();
    ui.PaintBox3->Refresh();
    DrawPath();
}

void TForm1::RadioButton1Click() { LoadExample(*model::findByRadioButton(1)); }
void TForm1::RadioButton2Click() { LoadExample(*model::findByRadioButton(2)); }
void TForm1::RadioButton3Click() { LoadExample(*model::findByRadioButton(3)); }
void TForm1::RadioButton4Click() { LoadExample(*model::findByRadioButton(4)); }
void TForm1::RadioButton5Click() { LoadExample(*model::findByRadioButton(5)); }
void TForm1::RadioButton6Click() { LoadExample(*model::findByRadioButton(6)); }
void TForm1::RadioButton7Click() { LoadExample(*model::findByRadioButton(7)); }
void TForm1::RadioButton8Click() { LoadExample(*model::findByRadioButton(8)); }
void TForm1::RadioButton9Click() { LoadExample(*model::findByRadioButton(9)); }
void TForm1::RadioButton10Click() { LoadExample(*model::findByRadioButton(10)); }
