#include "Unit1.h"

#include "axes_layer.h"
#include "controller/front_end.h"
#include "controller/texts.h"
#include "language.h"
#include "picture_painter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QImageWriter>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <string>
#include <utility>

using controller::Control;

namespace
{

// The layout's font sizes in points become pixel sizes (controller::pointsToPixels), so that the
// texts keep the size the layout was made for on every screen, as the star view keeps its
// 520 x 520 pixels.
void setFontSizesInPixels(QWidget* root)
{
    auto convert = [](QWidget* widget) {
        QFont font = widget->font();
        if (font.pointSizeF() <= 0)
            return; // already in pixels, or inherited from a converted parent
        font.setPixelSize(controller::pointsToPixels(font.pointSizeF()));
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

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// One of the controller's German texts (controller/texts.h) in the user's language.
QString translatedText(const char* german)
{
    return QCoreApplication::translate(controller::kTextContext, german);
}

// "„file“ konnte nicht gespeichert werden: reason", in the user's language.
QString notSaved(const QString& path, const QString& reason)
{
    return translatedText(controller::texts::kNotSaved).arg(path, reason);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The controls, as the behaviour asks for them

class FormControls final : public controller::Controls
{
  public:
    explicit FormControls(TForm1& form);

    void setVisible(Control control, bool visible) override
    {
        widget(control)->setVisible(visible);
    }
    void setText(Control control, std::string_view s) override
    {
        m_programText[static_cast<int>(control)] = text(s);
        if (auto* edit = qobject_cast<QLineEdit*>(widget(control)))
            edit->setText(text(s));
        else
            static_cast<LabelWidget*>(widget(control))->setText(text(s));
    }
    bool shown(Control control) const override { return !widget(control)->isHidden(); }
    std::string shownText(Control control) const override
    {
        if (auto* edit = qobject_cast<QLineEdit*>(widget(control)))
            return edit->text().toStdString();
        return static_cast<LabelWidget*>(widget(control))->text().toStdString();
    }
    std::string layoutText(std::string_view german) const override
    {
        return QCoreApplication::translate("TForm1", std::string(german).c_str()).toStdString();
    }
    void restoreText(Control field) override
    {
        static_cast<QLineEdit*>(widget(field))->setText(m_programText[static_cast<int>(field)]);
    }
    void setFocus(Control control) override { widget(control)->setFocus(); }
    bool focused(Control control) const override { return widget(control)->hasFocus(); }
    bool checked(Control control) const override
    {
        return static_cast<QAbstractButton*>(widget(control))->isChecked();
    }
    void setChecked(Control control, bool checked) override;
    int position(Control control) const override
    {
        return static_cast<QScrollBar*>(widget(control))->value();
    }
    void setPosition(Control control, int position) override
    {
        static_cast<QScrollBar*>(widget(control))->setValue(position);
    }
    void setBounds(Control control, int left, int top, int width, int height) override
    {
        widget(control)->setGeometry(left, top, width, height);
    }
    void setPen(Control box, controller::Rgb colour) override
    {
        paintBox(box)->setPenColor(QColor(colour.r, colour.g, colour.b));
    }
    void moveTo(Control box, int x, int y) override { paintBox(box)->MoveTo(x, y); }
    void lineTo(Control box, int x, int y) override { paintBox(box)->LineTo(x, y); }
    void clearLayer(Control box) override { paintBox(box)->clearLayer(); }
    void refresh(Control box) override { paintBox(box)->Refresh(); }
    void showCurveAxes(const controller::PictureDescription& axes) override
    {
        showAxesBeneath(*paintBox(Control::Curve), axes);
    }
    void showPicture(Control image, const model::Picture& picture) override
    {
        static_cast<PictureWidget*>(widget(image))->setPicture(toQImage(picture));
    }
    std::string_view decimalSeparator() const override
    {
        m_separator = QLocale().decimalPoint().toStdString();
        return m_separator;
    }
    // Processing pending messages: every event that is waiting is handled, including the
    // repaints of what has changed, and control returns at once without waiting for new events.
    void processMessages() override { QCoreApplication::processEvents(); }
    void waitForEvent(controller::Micros deadline) override;
    controller::Micros now() const override
    {
        return m_form.clock ? m_form.clock() : m_clock.nsecsElapsed() / 1000;
    }
    bool saveExport(controller::Export what, std::string_view suggestedName,
                    std::string_view table) override;
    controller::UnsavedAnswer askUnsavedCurves() override { return m_form.askUnsavedCurves(); }
    void copyCurvePicture() override
    {
        QGuiApplication::clipboard()->setImage(m_form.curvePicture());
    }
    void showMessage(std::string_view s) override
    {
        m_form.showWarning(
            QCoreApplication::translate(controller::kTextContext, std::string(s).c_str()));
    }
    std::string translated(std::string_view german) const override
    {
        return QCoreApplication::translate(controller::kTextContext, std::string(german).c_str())
            .toStdString();
    }
    void setFullScreen(bool on) override { m_form.setScaledFullScreen(on); }
    void closeWindow() override { m_form.close(); }
    void endProgram() override { m_form.endProgram(); }

    QWidget* widget(Control control) const { return m_widgets[static_cast<int>(control)]; }

  private:
    PaintBoxWidget* paintBox(Control box) const
    {
        return static_cast<PaintBoxWidget*>(widget(box));
    }

    TForm1& m_form;
    std::array<QWidget*, controller::kControlCount> m_widgets{};
    QElapsedTimer m_clock;
    mutable std::string m_separator;
    std::array<QString, controller::kControlCount> m_programText; // what setText gave each
};

FormControls::FormControls(TForm1& form) : m_form(form)
{
    m_clock.start();
    for (int i = 0; i < controller::kControlCount; ++i) {
        const char* name = controller::controlName(static_cast<Control>(i));
        m_widgets[i] = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (m_widgets[i] == nullptr)
            qFatal("Das Steuerelement %s fehlt im Layout.", name);
    }
}

namespace
{

// Why a write failed, in the user's words: the system's error number names what a user can act
// on; anything else keeps the toolkit's text.
QString writeFailure(int error, const QString& otherwise)
{
    switch (error) {
    case ENOSPC:
        return TForm1::tr("Auf dem Datenträger ist kein Platz mehr");
    case EDQUOT:
        return TForm1::tr("Der zugeteilte Speicherplatz ist aufgebraucht");
    case EFBIG:
        return TForm1::tr("Die Datei würde größer, als das System erlaubt");
    case EROFS:
        return TForm1::tr("Der Datenträger ist schreibgeschützt");
    case EACCES:
    case EPERM:
        return TForm1::tr("Keine Berechtigung, dort zu schreiben");
    case ENOENT:
        return TForm1::tr("Den Ordner gibt es nicht");
    case ENOTDIR:
        return TForm1::tr("Ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return TForm1::tr("Der Name ist der eines Ordners");
    case ENAMETOOLONG:
        return TForm1::tr("Der Name ist zu lang");
    case EIO:
        return TForm1::tr("Der Datenträger meldet einen Ein-/Ausgabefehler");
    default:
        return otherwise;
    }
}

// The file a typed name stands for. A table keeps the extension typed, unless there is none or it
// names a picture format: then ".csv" is added. A picture is written in the format its extension
// names where the toolkit can write that one ("kurve.jpg" as JPEG); any other extension, or none,
// gets ".png" added, so that no file holds data other than its name says ("z.csv" becomes
// "z.csv.png").
struct FileToWrite {
    QString path;
    QByteArray format; // of a picture, as the toolkit names it
};

FileToWrite fileToWrite(const QString& typed, bool isTable)
{
    const QByteArray suffix = QFileInfo(typed).suffix().toLower().toLatin1();
    const bool pictureFormat =
        !suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix);
    if (isTable)
        return {pictureFormat || suffix.isEmpty() ? typed + QStringLiteral(".csv") : typed, {}};
    if (pictureFormat)
        return {typed, suffix};
    return {typed + QStringLiteral(".png"), QByteArrayLiteral("png")};
}

// Why a folder that exists takes no new file: the system says "no such file" for a file that
// cannot be made in a folder of its own (/proc), which would only puzzle.
QString folderRefuses(const QString& path, int error)
{
    if (error == ENOENT && QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return TForm1::tr("Der Ordner nimmt keine neuen Dateien an");
    return {};
}

} // namespace

// Asks for the file and writes it whole or not at all: a failure leaves no half-written file, an
// old file of the name stays as it was, and a message names the file and the reason. A file that
// exists is replaced only when the user agrees, whether its name was typed whole or got its
// extension here. Every step is checked, the flush included: a file that fits the write buffer is
// written only when it is flushed, and a failure there must not pass for success.
bool FormControls::saveExport(controller::Export what, std::string_view suggestedName,
                              std::string_view table)
{
    using controller::Export;
    const bool isTable = what == Export::CurveTable;
    const QDate today = QDate::currentDate();
    const QString name = text(
        controller::exportFileName(what, suggestedName, today.year(), today.month(), today.day()));
    const QString typed = m_form.chooseSaveFile(name, isTable ? TForm1::tr("Tabelle (*.csv)")
                                                              : TForm1::tr("Bild (*.png)"));
    if (typed.isEmpty())
        return false; // the user cancelled
    const auto [path, format] = fileToWrite(typed, isTable);
    if (QFileInfo(path).completeBaseName().trimmed().isEmpty()) {
        m_form.showWarning(
            notSaved(path, TForm1::tr("Der Name ist leer oder besteht nur aus Leerzeichen")));
        return false;
    }
    if (QFileInfo(path).isFile() && !m_form.confirmOverwrite(path))
        return false;

    QByteArray picture;
    if (!isTable) {
        QImage image = what == Export::ViewPicture ? m_form.viewPicture() : m_form.curvePicture();
        if (what == Export::CurvePictureDouble) // every pixel a sharp 2 x 2 block, for print
            image = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QBuffer buffer(&picture);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format.constData())) {
            m_form.showWarning(notSaved(path, translatedText(controller::texts::kPictureNotMade)));
            return false;
        }
    }
    const char* data = isTable ? table.data() : picture.constData();
    const auto size = static_cast<qint64>(isTable ? table.size() : picture.size());

    QSaveFile file(path);
    int error = 0;
    // Each step runs only after the one before it succeeded; errno is read right after the step
    // that failed.
    const auto step = [&error](auto&& action) {
        errno = 0;
        const bool done = action();
        if (!done)
            error = errno;
        return done;
    };
    if (step([&] { return file.open(QIODevice::WriteOnly); }) &&
        step([&] { return file.write(data, size) == size; }) &&
        step([&] { return file.flush() && file.error() == QFileDevice::NoError; }) &&
        step([&] { return file.commit(); }))
        return true;
    if (error == 0 && QFileInfo(path).isDir())
        error = EISDIR; // the toolkit refuses it before the system is asked
    QString reason = folderRefuses(path, error);
    if (reason.isEmpty())
        reason = writeFailure(error, file.errorString());
    file.cancelWriting(); // the temporary file goes; an old file of the name was never touched
    m_form.showWarning(notSaved(path, reason));
    return false;
}

// Sleeps in the event loop: a timer for the deadline wakes it if no other event comes first.
void FormControls::waitForEvent(controller::Micros deadline)
{
    if (deadline == controller::kNoDeadline) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    const controller::Micros left = deadline - now();
    if (left <= 0)
        return;
    if (m_form.clock) { // a clock of its own: no timer could wake the wait
        QCoreApplication::processEvents();
        return;
    }
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(static_cast<int>((left + 500) / 1000)); // the nearest whole millisecond
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The program's changes of a state raise no signal: the behaviour's rule raises the change
// event, as on every front end. A user's click raises it through the signal the control is
// connected by.
void FormControls::setChecked(Control control, bool checked)
{
    controller::setCheckState(
        m_form.behaviour, control, checked, [this](Control c) { return this->checked(c); },
        [this](Control c, bool on) {
            auto* button = static_cast<QAbstractButton*>(widget(c));
            const QSignalBlocker silent(button);
            QButtonGroup* group = button->group();
            // An exclusive group keeps one button selected; it lets go only while it is not
            // exclusive.
            if (group != nullptr && !on)
                group->setExclusive(false);
            button->setChecked(on);
            if (group != nullptr && !on)
                group->setExclusive(true);
        });
}

TForm1::TForm1(controller::Tempo startTempo, QWidget* parent)
    : QWidget(parent), m_controls(buildControls(this)), behaviour(*m_controls, startTempo)
{
    setFontSizesInPixels(this);
    move(161, 294); // the window's place when it is not maximised
    fitNormalGeometry();
    setWindowIcon(QIcon(QPixmap::fromImage(loadAsset(QStringLiteral(":/assets/icon32.png")))));
    ui.Shape1->showLinesOf(ui.PaintBox3);
    // The window scrolls as far as its visible controls reach: hidden ones do not count.
    for (QWidget* child : ui.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
    fitScrollExtent();
    connectHandlers();
    fitButtonTexts(); // the program may start in another language than the layout's
    showLanguages();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && ui.ClientArea->isAncestorOf(now))
            behaviour.FocusArrived(ui.Panel3->isAncestorOf(now));
    });
    behaviour.FormCreate();
}

// The controls come first: the layout builds them before the behaviour is given them.
std::unique_ptr<FormControls> TForm1::buildControls(TForm1* form)
{
    form->setObjectName(QStringLiteral("Form1"));
    form->ui.setupUi(form); // every control, from the stored layout
    return std::make_unique<FormControls>(*form);
}

namespace
{
// Where the window keeps what it remembers between starts: the folder files were last saved to.
QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("veltrano"),
                     QStringLiteral("veltrano"));
}
const QString kSaveFolderKey = QStringLiteral("saveFolder");
} // namespace

// The dialog opens in the folder chosen last, in this session or before; the home folder the
// first time, or when that folder is gone. Whether to replace a file that exists is asked after
// the dialog (saveExport), once its name is whole.
QString TForm1::askSaveFile(const QString& suggestedName, const QString& filter)
{
    if (m_saveFolder.isEmpty()) {
        const QString kept = settings().value(kSaveFolderKey).toString();
        m_saveFolder = !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
    }
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Speichern unter"), QDir(m_saveFolder).filePath(suggestedName), filter, nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty()) {
        m_saveFolder = QFileInfo(chosen).absolutePath();
        settings().setValue(kSaveFolderKey, m_saveFolder);
    }
    return chosen;
}

bool TForm1::askOverwrite(const QString& path)
{
    return QMessageBox::question(this, QStringLiteral("Veltrano Effekt"),
                                 tr("„%1“ existiert bereits. Überschreiben?").arg(path)) ==
           QMessageBox::Yes;
}

// Save, Discard and Cancel with the controller's texts, in the places the platform gives them;
// Escape or the dialog's close button is Cancel.
controller::UnsavedAnswer TForm1::askUnsaved()
{
    using controller::UnsavedAnswer;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veltrano Effekt"),
                    translatedText(controller::texts::kDiscardCurves),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    const std::array<std::pair<QMessageBox::StandardButton, UnsavedAnswer>, 3> answers{{
        {QMessageBox::Save, UnsavedAnswer::Save},
        {QMessageBox::Discard, UnsavedAnswer::Discard},
        {QMessageBox::Cancel, UnsavedAnswer::Cancel},
    }};
    for (const auto& [button, answer] : answers)
        box.button(button)->setText(
            translatedText(controller::texts::kUnsavedAnswers[static_cast<int>(answer)]));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [button, answer] : answers)
        if (chosen == button)
            return answer;
    return UnsavedAnswer::Cancel;
}

void TForm1::warn(const QString& message)
{
    QMessageBox::warning(this, QStringLiteral("Veltrano Effekt"), message);
}

// The saved pictures, painted from the behaviour's descriptions; a control's pixels are what the
// control paints.
namespace
{
QImage painted(const FormControls& controls, const controller::PictureDescription& picture)
{
    return paintedPicture(picture, [&controls](QPainter& p, Control control, const QRectF& box) {
        QWidget* widget = controls.widget(control);
        p.save();
        p.translate(box.topLeft());
        p.scale(box.width() / widget->width(), box.height() / widget->height());
        widget->render(&p, QPoint(), QRegion(), {});
        p.restore();
    });
}
} // namespace

QImage TForm1::curvePicture() const { return painted(*m_controls, behaviour.curvePicture()); }

QImage TForm1::viewPicture() const { return painted(*m_controls, behaviour.viewPicture()); }

// ---------------------------------------------------------------------------------------------
// Full screen: the controls' area, unchanged, shown through a graphics view that scales it by one
// factor. Text is drawn at the scaled size; pictures and the paint boxes' layers are scaled
// without smoothing, every pixel a sharp block. A point of the screen maps back to the control
// pixel that covers it.

namespace
{
// The layout's working area, which full screen fits to the screen.
constexpr QSize kLayoutSize(controller::kLayoutWidth, controller::kLayoutHeight);
} // namespace

class ScaledView : public QGraphicsView
{
  public:
    ScaledView(QWidget* parent, std::function<void(double)> factorChanged)
        : QGraphicsView(parent), m_proxy(new QGraphicsProxyWidget),
          m_factorChanged(std::move(factorChanged))
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The view passes the keys on to the control that has the focus inside it.
        setFocusPolicy(Qt::StrongFocus);
        setBackgroundBrush(parent->palette().color(QPalette::Window));
        setRenderHints(QPainter::TextAntialiasing); // the controls choose how pictures scale
        setAlignment(Qt::AlignCenter);
        auto* scene = new QGraphicsScene(this);
        scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(kLayoutSize)));
        scene->addItem(m_proxy);
        setScene(scene);
    }
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    double factor() const { return transform().m11(); }
    // A press or release of a mouse button is being handled by the view, and by the control in
    // it that the view passed it to.
    bool handlingMouse() const { return m_handlingMouse; }

  protected:
    bool viewportEvent(QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return QGraphicsView::viewportEvent(event);
        const bool outer = m_handlingMouse;
        m_handlingMouse = true;
        const bool handled = QGraphicsView::viewportEvent(event);
        m_handlingMouse = outer;
        return handled;
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        const double f = std::min(static_cast<double>(viewport()->width()) / kLayoutSize.width(),
                                  static_cast<double>(viewport()->height()) / kLayoutSize.height());
        setTransform(QTransform::fromScale(f, f));
        m_factorChanged(f);
    }

  private:
    QGraphicsProxyWidget* m_proxy;
    std::function<void(double)> m_factorChanged;
    bool m_handlingMouse = false;
};

// In full screen a click reaches its control through the view, which goes on handling the click
// after the control's handler returns; until then the scene holds the mouse for that control. A
// handler that runs long (a transit run, which lets the window's messages through) would keep
// that hold, and every later click would go to the control first clicked. So the handler of a
// click made through the view runs once the view is done with the click.
void TForm1::whenClickHandled(std::function<void()> handler)
{
    if (m_scaled && static_cast<ScaledView*>(m_scaled)->handlingMouse())
        QMetaObject::invokeMethod(this, std::move(handler), Qt::QueuedConnection);
    else
        handler();
}

double TForm1::scaleFactor() const
{
    return m_throughView ? static_cast<ScaledView*>(m_scaled)->factor() : 1.0;
}

bool TForm1::layoutFits() const
{
    return width() >= kLayoutSize.width() && height() >= kLayoutSize.height();
}

// The switch happens from the event loop, never inside the handler that asks for it. The view,
// its scene and its proxy are made once and kept: a run started by a click in full screen keeps
// the view's handling of that click on the stack, and leaving full screen inside the run must
// not delete what that handling goes on with when the run returns.
void TForm1::setScaledFullScreen(bool on)
{
    m_fullScreenWanted = on;
    arrangeSoon();
}

void TForm1::arrangeSoon()
{
    if (m_switchPending)
        return;
    m_switchPending = true;
    QMetaObject::invokeMethod(this, &TForm1::arrange, Qt::QueuedConnection);
}

// A window smaller than the layout (a small screen, maximised or not) shows the whole layout
// reduced, as full screen does; one that holds it shows it unscaled.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_fullScreenOn && m_throughView == layoutFits())
        arrangeSoon();
}

void TForm1::arrange()
{
    m_switchPending = false;
    // A window closed meanwhile stays closed: showing it again would bring back a window whose
    // program is ending.
    if (isHidden())
        return;
    const bool full = m_fullScreenWanted;
    if (full != m_fullScreenOn) {
        m_fullScreenOn = full;
        if (full) {
            showFullScreen();
        } else {
            showNormal();
            showMaximized();
        }
    }
    // Out of full screen the window's size decides: as it is now, and again whenever it changes
    // (resizeEvent), as when the window system has maximised it.
    const bool throughView = full || !layoutFits();
    // The control that has the focus, or will have it when the window is active, keeps it.
    QWidget* focus = m_throughView ? ui.ClientArea->focusWidget() : focusWidget();
    if (focus && !ui.ClientArea->isAncestorOf(focus))
        focus = nullptr;
    if (throughView && !m_scaled) {
        m_scaled = new ScaledView(this, [this](double f) {
            if (m_fullScreenOn)
                scaleSmallPrint(f);
        });
        m_scaled->hide();
        ui.FormLayout->addWidget(m_scaled);
    }
    auto* view = static_cast<ScaledView*>(m_scaled);
    if (throughView && !m_throughView) {
        QWidget* area = ui.ScrollBox->takeWidget();
        // Shown through the view the area is a window of its own and inherits nothing from the
        // form: it takes the form's colours and font with it.
        area->setPalette(palette());
        area->setFont(font());
        ui.ScrollBox->hide();
        view->proxy()->setWidget(area);
        m_throughView = true;
        view->show();
        // The scene learns of the window's activation only from the view's activation events,
        // and the window is active already: without this, no control in it could take the focus.
        if (isActiveWindow() && !view->scene()->isActive()) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(view->scene(), &activate);
        }
        view->setFocus();
    } else if (!throughView && m_throughView) {
        QWidget* area = view->proxy()->widget();
        view->proxy()->setWidget(nullptr);
        m_throughView = false;
        view->hide();
        ui.ScrollBox->setWidget(area);
        area->show();
        ui.ScrollBox->show();
    }
    scaleSmallPrint(m_fullScreenOn ? view->factor() : 1.0);
    if (focus)
        focus->setFocus();
}

// Not maximised, the window takes the place and size the layout stores, within the screen's
// free area and with room for the frame: on a screen too small for them it is moved towards the
// screen's top left corner and made smaller, and shows the layout reduced.
void TForm1::fitNormalGeometry()
{
    constexpr QSize kFrame(1214 - 1198, 1140 - 1101); // the stored outer size less the inner
    const QRect free = screen()->availableGeometry();
    const QSize inner = size().boundedTo(free.size() - kFrame);
    resize(inner);
    const QSize outer = inner + kFrame;
    move(std::clamp(pos().x(), free.left(), free.right() + 1 - outer.width()),
         std::clamp(pos().y(), free.top(), free.bottom() + 1 - outer.height()));
}

// Menus, tooltips, message boxes and the file dialog are windows of their own, outside the
// scaled view: in full screen their texts grow by the layout's factor, so that they stay readable
// from the back of the room as the controls do.
void TForm1::scaleSmallPrint(double factor)
{
    static const QFont base = QApplication::font();
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(base.pixelSize() * factor)));
    for (const char* kind : {"QMenu", "QDialog"})
        QApplication::setFont(font, kind);
    QToolTip::setFont(font);
}

TForm1::~TForm1() = default;

// Escape in an input field leaves it with its old text; it belongs to the field, not to full
// screen.
namespace
{
class FieldKeys final : public QObject
{
  public:
    FieldKeys(QObject* parent, controller::Window& behaviour, Control field)
        : QObject(parent), m_behaviour(behaviour), m_field(field)
    {
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool escape =
            (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (!escape)
            return QObject::eventFilter(watched, event);
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_behaviour.EditEscape(m_field);
        return event->type() == QEvent::KeyPress;
    }

  private:
    controller::Window& m_behaviour;
    Control m_field;
};

// A label with links takes the press on a link without accepting it (only selectable text
// accepts it). In the window the release still reaches the label; in full screen the view passes
// the release only to a control that accepted the press, and the link would never be followed.
// So the label's press counts as accepted.
class LinkPresses final : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return QObject::eventFilter(watched, event);
        watched->event(event); // the label's own handling: it notes the link under the mouse
        event->accept();
        return true;
    }
};
} // namespace

namespace
{
// The second press of a double click goes to whatever lies under the mouse once the first click
// has been handled. Where the first click closed a panel (the tip's "X" lies over ENDE), that is
// a control the user never aimed at: a double click counts only on the control that took its
// first press (or one inside or around it, where a press is passed on to the parent).
class DoubleClickGuard final : public QObject
{
  public:
    explicit DoubleClickGuard(QWidget* area) : QObject(area), m_area(area) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if ((t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) ||
            !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != m_area && !m_area->isAncestorOf(widget))
            return QObject::eventFilter(watched, event);
        if (t == QEvent::MouseButtonDblClick && m_pressed && widget != m_pressed &&
            !widget->isAncestorOf(m_pressed) && !m_pressed->isAncestorOf(widget))
            return true; // the release that follows finds no button pressed
        m_pressed = widget;
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* m_area;
    QPointer<QWidget> m_pressed;
};
} // namespace

void TForm1::connectHandlers()
{
    qApp->installEventFilter(new DoubleClickGuard(ui.ClientArea));
    controller::Window* b = &behaviour;
    connectControls();
    // Every mouse button acts alike on the star view.
    connect(
        ui.PaintBox3, &PaintBoxWidget::mouseDown, this,
        [b](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { b->PaintBox3MouseDown(x, y); });
    connect(ui.PaintBox3, &PaintBoxWidget::mouseMove, this,
            [b](Qt::KeyboardModifiers, int x, int y) { b->PaintBox3MouseMove(x, y); });
    connect(
        ui.PaintBox3, &PaintBoxWidget::mouseUp, this,
        [b](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { b->PaintBox3MouseUp(x, y); });
    // The curve panel's menu (right click or a long press); Ctrl+S saves the curve as a picture.
    ui.PaintBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.PaintBox2->setLongPressOpensMenu(true); // on a tablet: a finger held still
    connect(ui.PaintBox2, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& at) {
        QMenu menu(this);
        for (std::size_t i = 0; i < controller::kCurveMenuSize; ++i) {
            const auto entry = static_cast<controller::CurveMenuEntry>(i);
            menu.addAction(translatedText(controller::curveMenuText(entry)), this,
                           [b, entry] { controller::chooseCurveMenuEntry(*b, entry); });
        }
        menu.exec(ui.PaintBox2->mapToGlobal(at));
    });
    auto* save = new QShortcut(QKeySequence::Save, ui.ClientArea);
    connect(save, &QShortcut::activated, this, [b] { b->SaveCurvePictureClick(false); });
    connect(ui.LanguageSwitch, &QLabel::linkActivated, this,
            [](const QString& code) { language::apply(code); });
    ui.LanguageSwitch->installEventFilter(new LinkPresses(ui.LanguageSwitch));
    connectKeys();
}

// A click on a button and the change of a check box run once the view is done with the click
// (whenClickHandled); a radio button raises its change when it becomes selected, a scroll bar
// whenever its position changes, by the user's hand or the program's.
void TForm1::connectControls()
{
    controller::Window* b = &behaviour;
    for (const controller::ControlEntry& entry : controller::kControlTable) {
        const Control control = entry.control;
        QWidget* w = m_controls->widget(control);
        switch (entry.event) {
        case controller::ControlEvent::Click:
            connect(
                static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [this, b, control] { whenClickHandled([b, control] { b->clicked(control); }); });
            break;
        case controller::ControlEvent::Change:
            if (auto* bar = qobject_cast<QScrollBar*>(w))
                connect(bar, &QScrollBar::valueChanged, this,
                        [b, control] { b->changed(control); });
            else
                connect(static_cast<QAbstractButton*>(w), &QAbstractButton::toggled, this,
                        [this, b, control,
                         radio = entry.kind == controller::ControlKind::RadioButton](bool on) {
                            if (on || !radio)
                                whenClickHandled([b, control] { b->changed(control); });
                        });
            break;
        case controller::ControlEvent::Enter: {
            auto* edit = static_cast<QLineEdit*>(w);
            connect(edit, &QLineEdit::returnPressed, this,
                    [b, edit, control] { b->entered(control, edit->text().toStdString()); });
            edit->installEventFilter(new FieldKeys(edit, behaviour, control));
            break;
        }
        case controller::ControlEvent::None:
            break;
        }
    }
}

void TForm1::connectKeys()
{
    controller::Window* b = &behaviour;
    // The keys act wherever the focus is in the window, also in full screen, where the controls
    // are shown through a graphics view: so they belong to the controls' own area. None of them
    // is a key that a control of the window uses itself.
    const std::array<std::pair<QKeySequence, controller::Key>, 9> keys{{
        {QKeySequence(Qt::Key_P), controller::Key::P},
        {QKeySequence(Qt::Key_S), controller::Key::S},
        {QKeySequence(Qt::Key_Plus), controller::Key::Plus},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), controller::Key::Plus},
        {QKeySequence(Qt::Key_Minus), controller::Key::Minus},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), controller::Key::Minus},
        {QKeySequence(Qt::Key_A), controller::Key::A},
        {QKeySequence(Qt::Key_F11), controller::Key::F11},
        {QKeySequence(Qt::Key_Escape), controller::Key::Escape},
    }};
    for (const auto& [sequence, key] : keys) {
        auto* shortcut = new QShortcut(sequence, ui.ClientArea);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [b, key = key] { b->FormKeyPress(key); });
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        fitScrollExtent();
    return QWidget::eventFilter(watched, event);
}

void TForm1::fitScrollExtent()
{
    // The marker moves with the planet, also off the star view; it lies on the view and never
    // reaches beyond it as far as the window is concerned.
    int bottom = 0;
    for (QWidget* child : ui.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && child != ui.Shape1)
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    ui.ClientArea->resize(ui.ClientArea->width(), bottom);
}

// The window's activation handler runs once, when the window is first shown and activated.
// Showing comes first; on platforms without activation events the show alone triggers it.
bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        behaviour.FormActivate();
    }
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        behaviour.FormActivate();
    }
}

// A new language: every text of the layout, the language switch and the numbers are shown again
// in it, at once, also during a run, which goes on as it was.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui.retranslateUi(this);
    fitButtonTexts();
    showLanguages();
    behaviour.LanguageChange();
}

void TForm1::fitButtonTexts()
{
    constexpr int kSmallest = 9; // pixels
    for (QPushButton* button : ui.ClientArea->findChildren<QPushButton*>()) {
        QVariant layoutSize = button->property("layoutPixelSize");
        if (!layoutSize.isValid()) {
            layoutSize = button->font().pixelSize();
            button->setProperty("layoutPixelSize", layoutSize);
        }
        QFont font = button->font();
        int size = layoutSize.toInt();
        font.setPixelSize(size);
        // The frame and a pixel of air on each side, and room for the text drawn a little wider
        // when the layout is shown scaled.
        const int room = button->width() - 8;
        while (size > kSmallest && QFontMetrics(font).horizontalAdvance(button->text()) > room)
            font.setPixelSize(--size);
        if (font != button->font())
            button->setFont(font);
    }
}

void TForm1::showLanguages()
{
    QStringList entries;
    for (const QString& code : language::available()) {
        const QString name = language::name(code).toHtmlEscaped();
        entries << (code == language::current()
                        ? name
                        : QStringLiteral("<a href=\"%1\" style=\"color:#ffffff\">%2</a>")
                              .arg(code, name));
    }
    ui.LanguageSwitch->setText(entries.join(QStringLiteral(" | ")));
}

// ENDE and the window's close button alike: the behaviour decides whether the window may close.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!behaviour.FormCloseQuery()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    behaviour.FormClose();
}
