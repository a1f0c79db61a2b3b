#pragma once
// The controls of the window as the behaviour asks for them: the Qt side of
// controller::Controls, each control found in the layout under its name in the table of controls.

#include "Unit1.h"
#include "axes_layer.h"
#include "cursor_view.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <string_view>

// One of the controller's German texts (controller/texts.h) in the user's language.
QString translatedText(const char* german);

class FormControls final : public controller::Controls
{
  public:
    using Control = controller::Control;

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
    void showPicture(Control image, const model::Picture& picture) override
    {
        static_cast<PictureWidget*>(widget(image))->setPicture(toQImage(picture));
    }
    void showCurveAxes(const controller::PictureDescription& axes) override
    {
        showAxesBeneath(*paintBox(Control::Curve), axes);
    }
    void showOverlay(Control control, const controller::PictureDescription& picture) override
    {
        overlays->show(control, picture);
    }
    std::unique_ptr<CursorOverlays> overlays; // the curve cursor's (cursor_view.h)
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
    // A text of the controller, and a picture of the model, as the toolkit holds them.
    static QString text(std::string_view s);
    static QImage toQImage(const model::Picture& picture);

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
