#pragma once
// The window's text pages: the information page, the tip and the list of sources, as rich text on
// white in the language in force. The text is laid out anew at every size the window is drawn at,
// so it stays sharp when the layout is scaled; it can be selected and copied, and a screen reader
// reads it. The pages' layout is the controller's (controller/text_pages.h); the two framed stars
// of the information page are drawn from the star pictures the window holds.

#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;
namespace controller
{
struct StarIllustration;
}

class TextPageWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Page page READ page WRITE setPage)

  public:
    enum Page { Information, Tip, Sources };
    Q_ENUM(Page)

    explicit TextPageWidget(QWidget* parent = nullptr);

    Page page() const { return m_page; }
    void setPage(Page page);

    // The page's blocks of text, each in its own rectangle of the page.
    QList<QLabel*> texts() const { return m_texts; }

    // A page's text in the language in force, as rich text: what the window shows.
    static QString html(Page page, int part = 0);

    // The page's framed star `index` as the window paints it, at `scale` picture pixels to a
    // layout pixel; empty where the page has no such star.
    QImage illustration(int index, int scale) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QLabel* addText(const QRect& bounds, int pixelSize, bool bold, Qt::Alignment alignment);
    void build();
    void fill();
    void paintIllustration(QPainter& painter,
                           const controller::StarIllustration& illustration) const;

    Page m_page = Information;
    QList<QLabel*> m_texts;
    QList<QWidget*> m_parts;
};
