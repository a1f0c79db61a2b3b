// The controls' events, the star view's mouse, the curve panel's menu and the keys, passed to the
// behaviour.
#include "Unit1.h"
#include "controller/front_end.h"
#include "form_controls.h"
#include "language.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <array>
#include <utility>

using controller::Control;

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
    connect(ui.PaintBox3, &PaintBoxWidget::mouseDown, this,
            [b](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { b->pathMouseDown(x, y); });
    connect(ui.PaintBox3, &PaintBoxWidget::mouseMove, this,
            [b](Qt::KeyboardModifiers, int x, int y) { b->pathMouseMove(x, y); });
    connect(ui.PaintBox3, &PaintBoxWidget::mouseUp, this,
            [b](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { b->pathMouseUp(x, y); });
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
    connectCurveCursor(ui.PaintBox2, behaviour, m_controls->overlays->curve());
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
        {QKeySequence(Qt::Key_A), controller::Key::A},
        {QKeySequence(Qt::Key_P), controller::Key::P},
        {QKeySequence(Qt::Key_S), controller::Key::S},
        {QKeySequence(Qt::Key_Plus), controller::Key::Plus},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), controller::Key::Plus},
        {QKeySequence(Qt::Key_Minus), controller::Key::Minus},
        {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), controller::Key::Minus},
        {QKeySequence(Qt::Key_F11), controller::Key::F11},
        {QKeySequence(Qt::Key_Escape), controller::Key::Escape},
    }};
    for (const auto& [sequence, key] : keys) {
        auto* shortcut = new QShortcut(sequence, ui.ClientArea);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [b, key = key] { b->FormKeyPress(key); });
    }
}
