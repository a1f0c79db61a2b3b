#include "form_controls.h"

#include <QButtonGroup>
#include <QTimer>

using controller::Control;

// One of the controller's German texts (controller/texts.h) in the user's language.
QString translatedText(const char* german)
{
    return QCoreApplication::translate(controller::kTextContext, german);
}

QImage FormControls::toQImage(const model::Picture& picture)
{
    if (picture.empty())
        return {};
    const QImage packed(picture.data(), picture.width(), picture.height(), picture.bytesPerLine(),
                        QImage::Format_RGB888);
    return packed.convertToFormat(QImage::Format_RGB32); // a copy of its own
}

QString FormControls::text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

FormControls::FormControls(TForm1& form) : m_form(form)
{
    m_clock.start();
    for (int i = 0; i < controller::kControlCount; ++i) {
        const char* name = controller::controlName(static_cast<Control>(i));
        m_widgets[i] = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (m_widgets[i] == nullptr)
            qFatal("Das Steuerelement %s fehlt im Layout.", name);
    }
    overlays = std::make_unique<CursorOverlays>(widget(Control::Curve), widget(Control::StarView),
                                                form.ui.Panel2);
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
