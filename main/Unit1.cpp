#include "Unit1.h"

#include "form_controls.h"
#include "language.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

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

} // namespace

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
    // The behaviour hears where the focus went: the control of its table that the widget is or
    // lies within.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || !ui.ClientArea->isAncestorOf(now))
            return;
        std::optional<Control> on;
        for (QWidget* w = now; w != ui.ClientArea && !on; w = w->parentWidget())
            on = controller::findControl(w->objectName().toStdString());
        behaviour.FocusArrived(on);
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

TForm1::~TForm1() = default;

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
